// The operating-system path of the designer: naming a new system or an
// update of a series, starting its design, its licence and its price steps.
#include <algorithm>

#include "designer/creation.h"
#include "designer/creation_tables.h"
#include "designer/design_string.h"
#include "designer/developments_list.h"
#include "designer/product_names.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

constexpr int OS = 6;

std::string N(int n) { return std::to_string(n); }

std::vector<std::string> OsNames() { return Data::GetStringArray("OSNames"); }

}  // namespace

bool Creation::OsUpdateOffered() const { return Data::GetInt("OSAmount") > 0 && OsSeriesCount() > 0; }

int Creation::OsSeriesCount() const { return static_cast<int>(OsNames().size()); }

std::string Creation::OsSeriesDisplay() const {
  const std::vector<std::string> names = OsNames();
  if (_osSelected < 0 || _osSelected >= static_cast<int>(names.size())) return {};
  return names[static_cast<size_t>(_osSelected)] + " (" + Data::GetString("OSVersion" + N(_osSelected)) + ")";
}

void Creation::SelectOSCreationType(int id) {
  if (id < 0 || id > 1) return;
  // An update needs a series to continue.
  if (id == 1 && !OsUpdateOffered()) return;
  _creationStarted = false;
  if (id == osCreationType) {
    osCreationType = -1;
  } else {
    osCreationType = id;
    if (id == 1) {
      _osSelected = 0;
      ChangeOSSeries(0);
    }
  }
  UpdateOSName();
}

void Creation::ChangeOSSeries(int id) {
  const int count = OsSeriesCount();
  // A save that counts systems but lists no series has nothing to step through.
  if (count == 0) {
    _osSelected = 0;
  } else {
    const int s = (_osSelected + id) % count;
    _osSelected = s < 0 ? s + count : s;
  }
  if (id != 0) _creationStarted = false;
  UpdateOSName();
}

void Creation::SetOsNameText(std::string text) {
  _osNameInput = std::move(text);
  UpdateOSName();
}

void Creation::SetOsVersionText(std::string text) {
  _osVersionInput = std::move(text);
  UpdateOSName();
}

void Creation::SetOsCreation(int creationType, int selected, std::string seriesName, std::string versionName) {
  if (creationType != osCreationType || selected != _osSelected) _creationStarted = false;
  osCreationType = std::clamp(creationType, -1, 1);
  _osSelected = std::max(selected, 0);
  _osNameInput = std::move(seriesName);
  _osVersionInput = std::move(versionName);
  UpdateOSName();
}

void Creation::UpdateOSName() {
  _osNameCorrect = false;
  _osNameMessage.clear();
  if (osCreationType < 0) return;
  const std::vector<std::string> names = OsNames();
  if (osCreationType == 0) {
    if (ProductNames::IsBlank(_osNameInput)) {
      _osNameMessage = "enter_os_name";
      return;
    }
    if (ProductNames::IsBlank(_osVersionInput)) {
      _osNameMessage = "enter_os_version";
      return;
    }
    if (std::find(names.begin(), names.end(), _osNameInput) != names.end()) {
      _osNameMessage = "os_name_used";
      return;
    }
    _osSeriesName = _osNameInput;
  } else {
    if (ProductNames::IsBlank(_osVersionInput)) {
      _osNameMessage = "enter_os_version";
      return;
    }
    // One version of a series at a time: a running job of the series holds it.
    for (int d = 0; d < DevelopmentsList::Count(); ++d) {
      if (Data::GetInt(DevelopmentsList::OfficeKey(d)) != OS) continue;
      const int n = Data::GetInt(DevelopmentsList::ComponentKey(d), -1);
      if (n >= 0 && Data::GetInt("OSSeries" + N(n), -1) == _osSelected) {
        _osNameMessage = "os_in_development";
        return;
      }
    }
    if (_osSelected < 0 || _osSelected >= static_cast<int>(names.size())) {
      _osNameMessage = "enter_os_name";
      return;
    }
    _osSeriesName = names[static_cast<size_t>(_osSelected)];
  }
  _osVersionName = _osVersionInput;
  const std::string full = _osSeriesName + " " + _osVersionName;
  const int amount = Data::GetInt("OSAmount");
  for (int i = 0; i < amount; ++i) {
    if (Data::GetString("OSName" + N(i)) == full) {
      _osNameMessage = "version_name_used";
      return;
    }
  }
  _osFullName = full;
  _productName = full;
  _osNameCorrect = true;
}

std::string Creation::OsConfirmButtonText() const {
  if (osCreationType < 0) return LanguageController::GetCapString("designer.choose_os_path");
  if (!_osNameCorrect) return LanguageController::GetCapString(_osNameMessage);
  return LanguageController::GetCapString("create") + " " + _osFullName;
}

bool Creation::StartOSCreation() {
  UpdateOSName();
  if (_officeID != OS && SelectOffice(OS) != SelectResult::Selected) return false;
  if (!_osNameCorrect) return false;
  // A private system is never sold, so rivals have nothing to ask for.
  _negotiationButtonShown = Data::GetInt("OfficesUnlocked", 1) > 1 && _osLicenseType != 0;
  _currentNegotiationsSettings = NegotiationsSettings{};
  _inCreation = true;
  if (_creationStarted) {
    _clickDelay = 0.0f;
    ClickCreationSectionButton(SectionCharacteristics);
    return true;
  }
  LoadDesign();
  _pageChars = CreationTables::PageChars(OS, 0);
  _designChars = CreationTables::DesignChars(OS);
  const size_t count = Variables::ComponentKeys(OS).size();
  if (osCreationType == 1) {
    _values = Data::GetIntArray("OSSeriesValues" + N(_osSelected));
    _values.resize(count, 0);
    for (int& v : _values) v = std::max(v, 0);
    osMinValues = _values;
  } else {
    _values.assign(count, 0);
    osMinValues.assign(count, 0);
  }
  if (hooks.designMaxValues) _designMaxValues = hooks.designMaxValues(OS, 0);
  // The theme and wallpaper choices follow the system's dark theme and its
  // built-in wallpapers.
  if (_designMaxValues.size() > 1) {
    _designMaxValues[0] = GetValue(4);
    _designMaxValues[1] = std::max(Data::ComponentValue(OS, 5, GetValue(5)) - 1, 0);
  }
  ClampDesignValues();
  ResetParts();
  _creationStarted = true;
  _priceCategory = -1;
  // A paid system starts at the price players would expect for it.
  ComputeNumbers();
  _price = std::clamp(hooks.osRecommendedPrice ? hooks.osRecommendedPrice(_technologyRate) : kOsMinPrice, kOsMinPrice,
                      kOsMaxPrice);
  UpdateParametrs();
  _selSection = SectionNone;
  page = 0;
  _clickDelay = 0.0f;
  ClickCreationSectionButton(SectionCharacteristics);
  if (!Data::GetBoolSetting("OSInfo")) {
    Data::SetBoolSetting("OSInfo", true);
    if (hooks.showOsInfo) hooks.showOsInfo();
  }
  return true;
}

void Creation::SetDesignValues(std::vector<int> values) {
  _designValues = std::move(values);
  if (_officeID == OS) {
    ClampDesignValues();
    return;
  }
  // A look read from a save with a choice the designer does not offer
  // starts from the built-in look's choice there.
  if (_officeID < 0) return;
  const ProductDesign builtIn = DesignString::ParseForKind(_officeID, CreationTables::DefaultDesignString(_officeID));
  for (size_t i = 0; i < _designValues.size() && i < _designMaxValues.size(); ++i) {
    if (_designValues[i] >= 0 && _designValues[i] <= _designMaxValues[i]) continue;
    _designValues[i] =
        std::clamp(i < builtIn.designValues.size() ? builtIn.designValues[i] : 0, 0, std::max(_designMaxValues[i], 0));
  }
}

void Creation::ClampDesignValues() {
  // A system's choices above their highest are lowered to it; a negative
  // one (a damaged save) is the first choice.
  for (size_t i = 0; i < _designValues.size(); ++i) {
    const int hi = i < _designMaxValues.size() ? std::max(_designMaxValues[i], 0) : _designValues[i];
    _designValues[i] = std::clamp(_designValues[i], 0, std::max(hi, 0));
  }
}

void Creation::SelectOSLicenseType(int id) {
  if (id < 0 || id > 2 || id == _osLicenseType) return;
  _osLicenseType = id;
  _negotiationButtonShown = _officeID == OS && id != 0 && Data::GetInt("OfficesUnlocked", 1) > 1;
}

void Creation::AddOSPrice(int add) {
  if (!_inCreation || _officeID != OS) return;
  const int64_t p = static_cast<int64_t>(_price) + add;
  OsPriceSliderChanged(static_cast<float>(std::clamp<int64_t>(p, kOsMinPrice, kOsMaxPrice)));
}

void Creation::ClickOsSystemRequirements() {
  if (_clickDelay > 0.0f || _inSystemRequirements || _officeID != OS || !_inCreation) return;
  _inSystemRequirements = true;
  _inComponents = false;
  _selButton = -1;
  _clickDelay = 0.25f;
}
