// The designer's life cycle, name page, pages, levels and live numbers.
#include "designer/creation.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "designer/creation_tables.h"
#include "designer/product_names.h"
#include "platform/numbers.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

// Takes a product from the choice of office and series through the name check to its levels, parts
// and live numbers. ConfirmName is the gate: it loads the starting levels, resets the parts and
// raises _inCreation, without which SetValue, SetDesignValue and UpdateParametrs do nothing. From
// then on a level change goes through SetValue to UpdateParametrs, which alternates the number
// formulas with the compatibility rules until the levels stop moving. Moving to another office, PC
// type or series clears _creationStarted, so the next confirmation starts afresh instead of
// resuming.
constexpr int CPU = 0, GPU = 1, DISK = 5, OS = 6, LAPTOP = 7, PC = 9;

bool IsDevice(int kind) { return kind == LAPTOP || kind == PC; }

// Any kind other than a laptop is answered as a PC, so callers test IsDevice first.
size_t SlotCount(int kind) {
  return kind == LAPTOP ? CreationTables::LAPTOP_COMPONENT_KEYS.size() : CreationTables::PC_COMPONENT_KEYS.size();
}

int MotherboardSlot(int kind) {
  return kind == LAPTOP ? CreationTables::LAPTOP_MOTHERBOARD_SLOT : CreationTables::PC_MOTHERBOARD_SLOT;
}

// A rule that raised a level is followed by a recomputation; cooling and
// power levels rise one step at a time up to the researched level, so this
// many rounds always settle.
constexpr int kMaxRecomputeRounds = 64;

}  // namespace

Creation::Creation() = default;

Creation::~Creation() {
  // Instance is cleared only while it still points here, so destroying an older object does not
  // drop a newer one.
  if (Instance == this) Instance = nullptr;
}

// ---- Life cycle -----------------------------------------------------------------

void Creation::Start() {
  // The flag lets this run once: it gives each prefix except "OS" the plain order, 0, 1, 2 for
  // three series. Running it again would throw away an order stored since.
  if (!Data::GetBool("SeriesOrderUpdated")) {
    Data::SetBool("SeriesOrderUpdated", true);
    std::vector<std::string> prefixes(Variables::OfficeKeys.begin(), Variables::OfficeKeys.end());
    prefixes.push_back("StandardPC");
    prefixes.push_back("MiniPC");
    for (const std::string& p : prefixes) {
      if (p == "OS") continue;
      std::vector<int> order(ProductNames::Series(p).size());
      for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
      Data::SetIntArray(p + "SeriesOrder", order);
    }
  }
  // The clamp keeps the saved number a valid index into OfficeKeys. If that office is locked,
  // _officeID stays as it was, and Open falls back to office 0 when it is still negative.
  SelectOffice(std::clamp(Data::GetInt("FirstComponent"), 0, Variables::KIND_COUNT - 1));
  _designTip = Data::GetBoolSetting("DesignTip");
  LoadContracts();
  // The callback captures this, so it must not run once the object is gone.
  _saveSubscription = Data::ON_SAVE_ACTION.Subscribe([this] { SaveContracts(); });
}

void Creation::Open() {
  if (_officeID < 0) {
    _officeID = 0;
    _officeKey = Variables::OfficeKeys[0];
  }
  // With the flag down, the next ConfirmName loads a new design rather than resuming the one from
  // the last visit. The office and the PC type are kept.
  _creationStarted = false;
  _modelInput.clear();
  if (_officeID == OS) {
    osCreationType = -1;
    UpdateOSName();
  } else {
    _seriesOrderID = 0;
    ChangeSeries(0);
  }
  page = 0;
  _selSection = SectionNone;
  _selButton = -1;
  _inComponents = false;
  _inSystemRequirements = false;
}

void Creation::Close() {
  _clickDelay = 0.0f;
  ClickCreationSectionButton(SectionNone);
  page = 0;
}

void Creation::Update(float deltaSeconds) {
  // Both timers stop at exactly 0 however long the frame was: 0.3 left and a frame of 0.5 gives 0,
  // not -0.2.
  if (_fullScreenCooldown > 0.0f) _fullScreenCooldown = std::clamp(_fullScreenCooldown - deltaSeconds, 0.0f, 1.0f);
  if (_clickDelay > 0.0f) _clickDelay = std::clamp(_clickDelay - deltaSeconds, 0.0f, 1.0f);
  // Code that changes page need not refill it; the difference is noticed here on the next update.
  if (page != _filledPage) UpdateCreationPage();
}

// ---- Name page ------------------------------------------------------------------

std::string Creation::SeriesPrefix() const { return CreationTables::SeriesPrefix(_officeID, _pcType); }

int Creation::SeriesCount() const { return static_cast<int>(ProductNames::Series(SeriesPrefix()).size()); }

Creation::SelectResult Creation::SelectOffice(int id) {
  // This test comes before the lock and the reset, so picking the current office again keeps a
  // creation that was already started.
  if (id == _officeID) return SelectResult::Unchanged;
  if (id < 0 || id >= Variables::KIND_COUNT) return SelectResult::Unchanged;
  if (!Data::GetBool(Variables::OfficeKeys[id] + "Unlocked")) {
    if (hooks.showClosedOfficePanel) hooks.showClosedOfficePanel(id);
    return SelectResult::Locked;
  }
  // The office must be stored before ChangeSeries runs, since SeriesPrefix is built from it.
  _officeID = id;
  _officeKey = Variables::OfficeKeys[id];
  _creationStarted = false;
  if (id == OS) {
    osCreationType = -1;
    UpdateOSName();
  } else {
    _seriesOrderID = 0;
    ChangeSeries(0);
  }
  return SelectResult::Selected;
}

void Creation::SelectPCType(int id) {
  if (id == _pcType || id < 0 || id > 2) return;
  _pcType = id;
  _creationStarted = false;
  _seriesOrderID = 0;
  ChangeSeries(0);
}

// Steps through the series in display order, with one extra place after the last for typing a new
// one. With 3 series, places 0 to 2 pick existing ones and place 3 sets _selSeries to 3; an index
// equal to the count is what ConfirmName and LoadDesign read as a new series. A step past either
// end changes nothing, and 0 reads the current place again.
void Creation::ChangeSeries(int id) {
  const std::string prefix = SeriesPrefix();
  const int count = SeriesCount();
  if (count == 0) {
    _seriesEditable = true;
    _selSeries = 0;
    _seriesOrderID = 0;
    // Only a refresh with 0 clears the typed text; a step of 1 or -1 with no series to step to
    // keeps what the player wrote.
    if (id == 0) _seriesInput.clear();
    UpdateName();
    return;
  }
  if ((id > 0 && _seriesOrderID >= count) || (id < 0 && _seriesOrderID <= 0)) return;
  _seriesOrderID = std::clamp(_seriesOrderID + id, 0, count);
  if (_seriesOrderID == count) {
    _selSeries = count;
    _seriesInput.clear();
    _seriesEditable = true;
  } else {
    // _seriesOrderID is a place in the display order, _selSeries an index into the stored arrays:
    // with the order 2, 0, 1, place 0 selects series 2.
    _selSeries = ProductNames::SeriesOrder(prefix)[_seriesOrderID];
    _seriesEditable = false;
  }
  _creationStarted = false;
  UpdateName();
}

std::string Creation::SeriesInputDisplay() const {
  if (_seriesEditable) return _seriesInput;
  const std::string prefix = SeriesPrefix();
  const std::vector<std::string> series = ProductNames::Series(prefix);
  const std::vector<std::string> models = Data::GetStringArray(prefix + "SeriesLastModels");
  const size_t s = static_cast<size_t>(std::max(_selSeries, 0));
  // A list too short for the index gives an empty text, so a series without a stored last model
  // reads "Name ()".
  return (s < series.size() ? series[s] : std::string()) + " (" + (s < models.size() ? models[s] : std::string()) + ")";
}

void Creation::SetSeriesText(std::string text) {
  if (!_seriesEditable) return;
  _seriesInput = std::move(text);
  UpdateName();
}

void Creation::SetModelText(std::string text) {
  _modelInput = std::move(text);
  UpdateName();
}

void Creation::UpdateName() {
  // After a failed check _productName still holds the last valid name, so _nameCorrect has to be
  // read first. _nameMessage is a text key, which ConfirmButtonText translates.
  _nameCorrect = false;
  std::string name;
  _nameMessage = ProductNames::ValidateName(_officeID, SeriesPrefix(), _selSeries, _seriesInput, _modelInput, name);
  if (_nameMessage.empty()) {
    _productName = name;
    _nameCorrect = true;
  }
}

std::string Creation::ConfirmButtonText() const {
  if (!_nameCorrect) return LanguageController::GetCapString(_nameMessage);
  return LanguageController::GetCapString("create") + " " + _productName;
}

Creation::ConfirmResult Creation::ConfirmName() {
  UpdateName();
  if (!_nameCorrect) return ConfirmResult::NameNotCorrect;
  // An operating system is not started from here: the call asks for the processor office instead,
  // and the name has to be confirmed again.
  if (_officeID < 0 || _officeID == OS) {
    SelectOffice(CPU);
    return ConfirmResult::ProcessorSelected;
  }
  _negotiationButtonShown = Data::GetInt("OfficesUnlocked", 1) >= 2 && !IsDevice(_officeID);
  _currentNegotiationsSettings = NegotiationsSettings{};

  // Levels, parts and look are kept on this path. Editing the series or model text does not clear
  // the flag, so a mere change of name resumes the same design.
  if (_creationStarted) {
    CustomDebug::Log("Creation was already started!");
    _inCreation = true;
    if (IsDevice(_officeID)) {
      _clickDelay = 0.0f;
      ClickComponentsButton();
    } else {
      ClickCreationSectionButton(SectionCharacteristics);
    }
    return ConfirmResult::Continued;
  }

  // Lowered while levels, parts and look are replaced, so that a setter called in between cannot
  // run the rules on a half-built design.
  _inCreation = false;
  const size_t count = Variables::ComponentKeys(_officeID).size();
  const std::string prefix = SeriesPrefix();
  if (_selSeries < SeriesCount()) {
    _values = Data::GetIntArray(prefix + "SeriesValues" + std::to_string(_selSeries));
  } else {
    _values.clear();
  }
  // Saved levels may not match the number of characteristics. Missing ones become 0, surplus ones
  // are cut and negative ones are raised to 0: a saved 3, -1 for four characteristics becomes 3,
  // 0, 0, 0.
  _values.resize(count, 0);
  for (int& v : _values) v = std::max(v, 0);

  _pageChars = CreationTables::PageChars(_officeID, _pcType);
  _designChars = CreationTables::DesignChars(_officeID);
  if (hooks.designMaxValues) _designMaxValues = hooks.designMaxValues(_officeID, _pcType);
  // The tutorial's processor keeps the first chip look, the one its texts show.
  if (_officeID == CPU && !_designMaxValues.empty() && hooks.isTraining && hooks.isTraining()) _designMaxValues[0] = 0;
  ResetParts();

  LoadDesign();
  _creationStarted = true;
  // Has to be set before UpdateParametrs, which returns at once without it.
  _inCreation = true;
  _priceCategory = -1;
  UpdateParametrs();
  _selSection = SectionNone;
  _selButton = -1;
  page = 0;
  _clickDelay = 0.0f;
  if (IsDevice(_officeID)) {
    // One disk, one memory module and one graphics card to begin with.
    DiskSliderChanged(1);
    RAMSliderChanged(0);
    if (_officeID == PC) GpuSliderChanged(1);
    ClickComponentsButton();
  } else {
    ClickCreationSectionButton(SectionCharacteristics);
  }
  UpdatePriceCompetitors();
  return ConfirmResult::Started;
}

// Returns every kind to the same starting counts and heat limits, but only a laptop or PC then
// gets the per-slot vectors; for other kinds they stay empty. These vectors run in parallel, so
// they must always be sized together.
void Creation::ResetParts() {
  _componentCompanies.clear();
  _componentIDs.clear();
  _componentsSelectedArr.clear();
  _componentsValues.clear();
  _componentsSelected = false;
  _inComponents = false;
  _componentButtonIDs.clear();
  _componentTypeCompanies.clear();
  _partOffers.clear();
  _partDetails.clear();
  _chosenPart = PartPreview{};
  _partCaption.clear();
  _selComponentOffice = -1;
  _selCompanyButton = -1;
  _selComponentButton = -1;
  _selDiskButton = 0;
  _partnershipButtonEnabled = false;
  _ramSliderValue = 0;
  _disksNumber = 1;
  _ramNumber = 1;
  _gpuNumber = 1;
  _maxCpuHeatRelease = 100;
  _maxGpuHeatRelease = 100;
  _maxRAMClockLevel = -1;
  if (!IsDevice(_officeID)) return;
  const size_t slots = SlotCount(_officeID);
  _componentCompanies.assign(slots, 0);
  _componentIDs.assign(slots, 0);
  _componentsSelectedArr.assign(slots, false);
  _componentButtonIDs.assign(slots, 0);
  _componentsValues.assign(slots, std::nullopt);
  // The motherboard slot starts with an all-zero board rather than nullopt, so it has levels to
  // read before a board is chosen.
  _componentsValues[MotherboardSlot(_officeID)] = std::vector<int>(Variables::ComponentKeys(2).size(), 0);
  _ramNumber = CreationTables::LaptopRamNumberValues[0];
  // Only an all-in-one has a monitor to choose. For the other PC types the slot counts as already
  // chosen, or it would look like a missing part.
  if (_officeID == PC && _pcType != 2) _componentsSelectedArr[CreationTables::PC_MONITOR_SLOT] = true;
}

// ---- Levels -------------------------------------------------------------------------

int Creation::GetValue(int id) const { return id >= 0 && id < static_cast<int>(_values.size()) ? _values[id] : 0; }

// Only an operating system with osCreationType other than 0 has a floor above 0: its levels cannot
// drop below those in osMinValues.
int Creation::MinLevel(int id) const {
  if (_officeID == OS && osCreationType != 0 && id >= 0 && id < static_cast<int>(osMinValues.size()))
    return std::max(osMinValues[id], 0);
  return 0;
}

int Creation::MaxLevel(int id) const {
  if (_officeID < 0 || id < 0) return 0;
  const std::string& K = _officeKey;
  int researched = Data::GetInt(K + "CharLevel" + std::to_string(id));
  // Some levels are usable only together with another: a PC's 11 and 12 need level 10 above 0, its
  // level 2 needs level 0 to be 2, and a graphics card's 9 needs level 8. Otherwise the maximum is
  // 0 whatever has been researched. A new dependency also needs a pull in ClampDependentLevels, or
  // a level set earlier stays too high.
  if (_officeID == PC && (id == 11 || id == 12) && GetValue(10) == 0) researched = 0;
  if (_officeID == GPU && id == 9 && GetValue(8) == 0) researched = 0;
  if (_officeID == PC && id == 2 && GetValue(0) != 2) researched = 0;
  // An SSD is no faster than its interface carries: a SATA drive stops at
  // SATA's speed however far the research has gone.
  if (_officeID == DISK && CreationTables::IsSsdSpeedChar(id)) {
    const int64_t limit = CreationTables::SsdSpeedLimit(GetValue(0));
    while (researched > 0 && Data::ComponentValue(DISK, id, researched) > limit) --researched;
  }
  // Keeps the maximum from falling below the minimum, which std::clamp in SetValue requires; with
  // the bounds reversed its behaviour is undefined.
  return std::max(researched, MinLevel(id));
}

// Must run after the changed level is stored, because MaxLevel reads the new value through
// GetValue. It only lowers: setting a PC's level 10 to 0 brings level 11 from 3 to 0, and raising
// level 10 again does not bring the 3 back.
void Creation::ClampDependentLevels(int changed) {
  const auto pull = [&](int id) {
    if (id < static_cast<int>(_values.size())) _values[id] = std::min(_values[id], MaxLevel(id));
  };
  if (_officeID == PC && changed == 10) {
    pull(11);
    pull(12);
  }
  if (_officeID == PC && changed == 0) pull(2);
  if (_officeID == GPU && changed == 8) pull(9);
  if (_officeID == DISK && changed == 0) {
    pull(5);
    pull(6);
  }
}

void Creation::SetValue(int id, int value) {
  if (!_inCreation) {
    CustomDebug::Log("Not in creation");
    return;
  }
  if (id < 0 || id >= static_cast<int>(_values.size())) return;
  value = std::clamp(value, MinLevel(id), MaxLevel(id));
  if (_officeID == OS) {
    // Two look settings of an operating system follow its levels. Setting 1 takes the component
    // value of level 5 less one, so a value of 4 gives 3, and setting 0 takes level 4 itself.
    // SetDesignValue runs the rules while the old level is still stored; UpdateParametrs below
    // repeats them with the new one.
    if (id == 5 && _designMaxValues.size() > 1) {
      _designMaxValues[1] = std::max(Data::ComponentValue(OS, 5, value) - 1, 0);
      SetDesignValue(1, _designMaxValues[1]);
    }
    if (id == 4 && !_designMaxValues.empty()) {
      _designMaxValues[0] = value;
      SetDesignValue(0, value);
    }
  }
  _values[id] = value;
  ClampDependentLevels(id);
  UpdateParametrs();
}

void Creation::SetDesignValue(int id, int value) {
  if (!_inCreation || id < 0) return;
  // The list grows on demand and gaps are filled with 0, so an index past its end is allowed.
  if (static_cast<size_t>(id) >= _designValues.size()) _designValues.resize(id + 1, 0);
  if (_designValues[id] == value) return;
  _designValues[id] = value;
  CheckCompatibility();
}

void Creation::SetPreviewFlags(bool designAvailable, bool compatible) {
  _designAvailable = designAvailable;
  _designCompatible = compatible;
  // The flags are stored even outside a creation, so a preview may report early; the rules read
  // them once a design starts.
  if (_inCreation) CheckCompatibility();
}

void Creation::SetPcMonitorDesign(std::string design, std::vector<int> addValues) {
  _pcMonitorDesign = std::move(design);
  _pcMonitorAddValues = std::move(addValues);
}

void Creation::LoadDesign() {
  if (_officeID == PC && _pcType == 2) return;
  const std::string prefix = SeriesPrefix();
  std::string design;
  // A new series takes the single saved look of its prefix, an existing one its own entry in the
  // list. An operating system picks its entry by _osSelected instead of the series, unless
  // osCreationType is 0.
  if (Data::GetBool(prefix + "Design")) {
    if (_officeID == OS) {
      const std::vector<std::string> designs = Data::GetStringArray(prefix + "SeriesDesigns");
      design = osCreationType != 0
                   ? (_osSelected >= 0 && _osSelected < static_cast<int>(designs.size()) ? designs[_osSelected]
                                                                                         : std::string())
                   : Data::GetString(prefix + "Design");
    } else if (_selSeries >= SeriesCount()) {
      design = Data::GetString(prefix + "Design");
    } else {
      const std::vector<std::string> designs = Data::GetStringArray(prefix + "SeriesDesigns");
      if (_selSeries >= 0 && _selSeries < static_cast<int>(designs.size())) design = designs[_selSeries];
    }
  }
  // A missing flag, an index past the end of the list and a blank saved text all arrive here with
  // an empty look and get the default of the kind.
  _designString = ProductNames::IsBlank(design) ? CreationTables::DefaultDesignString(_officeID) : design;
}

// ---- Live numbers ---------------------------------------------------------------------

void Creation::ComputeNumbers() {
  const float m = Data::GetFloat("FactoryMultiplier", 1.0f);
  if (_officeID == PC) {
    AssembledParametrs r = ProductFormulas::GetPcParametrs(
        _pcType, -1, _values, _componentCompanies, _componentIDs, _gpuNumber, _ramNumber, _disksNumber, m, true,
        ContractMultipliers(), _maxRAMClockLevel, _maxCpuHeatRelease, _maxGpuHeatRelease, _componentsSelectedArr);
    _productionCost = r.cost;
    _heatRelease = r.heat;
    _technologyRate = r.technologyRate;
    _pcTechRate = r.chassisTechnologyRate;
    // ApplyCountLimits and the device rules read these part levels, so the numbers have to be
    // computed before either of them.
    _componentsValues = std::move(r.partLevels);
  } else if (_officeID == LAPTOP) {
    AssembledParametrs r = ProductFormulas::GetLaptopParametrs(
        -1, _values, _componentCompanies, _componentIDs, _ramNumber, _disksNumber, m, true, ContractMultipliers(),
        _maxRAMClockLevel, _maxCpuHeatRelease, _maxGpuHeatRelease, _componentsSelectedArr);
    _productionCost = r.cost;
    _heatRelease = r.heat;
    _technologyRate = r.technologyRate;
    _laptopTechRate = r.chassisTechnologyRate;
    _componentsValues = std::move(r.partLevels);
  } else {
    const ProductParametrs r = ProductFormulas::GetParametrs(_values, _officeID, m);
    _productionCost = r.cost;
    _heatRelease = r.heat;
    _technologyRate = r.technologyRate;
  }
}

void Creation::ApplyCountLimits() {
  if (!IsDevice(_officeID)) return;
  const size_t mbSlot = MotherboardSlot(_officeID);
  const std::vector<int> mb = mbSlot < _componentsValues.size() && _componentsValues[mbSlot]
                                  ? *_componentsValues[mbSlot]
                                  : std::vector<int>(Variables::ComponentKeys(2).size(), 0);
  const bool pc = _officeID == PC;
  // The sliders' ends follow the board; a count above them comes down.
  const DeviceCounts most = ProductFormulas::BoundDeviceCounts(pc, mb, {INT_MAX, INT_MAX, INT_MAX});
  // The same bound is asked twice: INT_MAX brings back the board's own maximum, the real counts
  // come back lowered where they exceed it. With room for 2 disks, 3 become 2 and 1 stays 1.
  const DeviceCounts now = ProductFormulas::BoundDeviceCounts(pc, mb, {_ramNumber, _disksNumber, _gpuNumber});
  _disksMax = most.disks;
  _disksNumber = now.disks;
  const int level = mb.size() > 1 ? mb[1] : 0;
  const int last =
      static_cast<int>(pc ? CreationTables::PcRamNumberValues.size() : CreationTables::LaptopRamNumberValues.size()) -
      1;
  // The memory slider moves over indexes of the RAM number table, not over module counts. The
  // clamp keeps a high board level inside the table: with 4 entries and level 6 the slider ends at
  // 3.
  _ramSliderMax = std::clamp(level, 0, last);
  _ramSliderValue = std::min(_ramSliderValue, _ramSliderMax);
  _ramNumber = now.ram;
  if (pc) {
    _gpuMax = most.gpu;
    _gpuNumber = now.gpu;
  }
}

void Creation::ComputeOsNumbers() {
  if (_officeID != OS) return;
  int64_t sum = 0;
  for (size_t i = 0; i < _values.size(); ++i) {
    // Only progress beyond the starting levels counts. A level without an entry in osMinValues is
    // measured from level 0.
    const int minLevel = i < osMinValues.size() ? osMinValues[i] : 0;
    sum += Data::ComponentTechnologyRate(OS, static_cast<int>(i), _values[i]) -
           Data::ComponentTechnologyRate(OS, static_cast<int>(i), minLevel);
  }
  _addTechRate = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
  // The price has a floor and a ceiling that _addTechRate does not share: a sum of 20 is charged
  // as 50, giving 750000, and anything from 1000 up costs 15000000.
  _osDevelopmentPrice = 15000 * static_cast<int>(std::clamp<int64_t>(sum, 50, 1000));
}

void Creation::UpdateParametrs() {
  if (!_inCreation) return;
  // The rules may raise levels (device cooling) or lower the memory clock; the
  // numbers are then computed again, so they always belong to the levels shown.
  for (int round = 0; round < kMaxRecomputeRounds; ++round) {
    ComputeNumbers();
    ApplyCountLimits();
    // Copied after the count limits and before the rules, so the comparison sees only what the
    // rules changed. If they raise cooling from 2 to 3, another round recomputes heat and cost for
    // level 3.
    const std::vector<int> values = _values;
    const int clock = _maxRAMClockLevel;
    CheckCompatibility();
    if (values == _values && clock == _maxRAMClockLevel) break;
  }
  ComputeOsNumbers();
  const std::string& K = _officeKey;
  const int maxHeat = Data::GetInt(K + "MaxHeatRelease", 100);
  const bool hotProcessor =
      CreationTables::HAS_HEAT_RELEASE[_officeID] && _officeID != GPU && !IsDevice(_officeID) && _heatRelease > maxHeat;
  // The notice appears only when the heat first passes the limit, and only once, as the setting is
  // stored before the hook is called. Heat equal to the limit does not count: with the default of
  // 100 it takes 101. _heatIconRed is updated afterwards because this test needs its previous
  // state.
  if (hotProcessor && !_heatIconRed && !Data::GetBoolSetting("HeatReleaseInfo")) {
    Data::SetBoolSetting("HeatReleaseInfo", true);
    if (hooks.showHeatReleaseInfo) hooks.showHeatReleaseInfo();
  }
  _heatIconRed = hotProcessor;
  PriceSliderChanged();
}

float Creation::TechnologyBarFill() const {
  const int maxRate = Data::GetInt(_officeKey + "MaxTechRate", 1);
  // A maximum of 0 shows a full bar instead of dividing by zero. Otherwise 50 of 200 fills 0.25,
  // and the bar never drops below 0.01.
  const float r = maxRate == 0 ? 1.0f : static_cast<float>(_technologyRate) / static_cast<float>(maxRate);
  return std::isnan(r) ? 0.01f : std::clamp(r, 0.01f, 1.0f);
}

float Creation::TechnologyBarScore() const {
  const int maxRate = Data::GetInt(_officeKey + "MaxTechRate", 1);
  const float r = maxRate == 0 ? 1.0f : static_cast<float>(_technologyRate) / static_cast<float>(maxRate);
  // Scores run from 1 to 10: a share below a tenth still scores 1, 0.25 scores 2.5, and anything
  // above the maximum stays at 10.
  if (std::isnan(r) || r < 0.1f) return 1.0f;
  return std::min(r, 1.0f) * 10.0f;
}

int64_t Creation::Bandwidth() const {
  // Widened to 64 bits before multiplying, as the product may not fit in 32. Dividing last loses
  // the least: 128 times 7000 over 8 is 112000.
  return static_cast<int64_t>(Data::ComponentValue(GPU, 1, GetValue(1))) * Data::ComponentValue(GPU, 3, GetValue(3)) /
         8;
}

std::string Creation::BandwidthText() const {
  if (_officeID != GPU) return {};
  const int64_t mb = Bandwidth();
  // Whole division drops the fraction: 1023 stays "1023mb/s", while 2047 reads "1gb/s".
  if (mb < 1024) return std::to_string(mb) + "mb/s";
  return std::to_string(mb / 1024) + "gb/s";
}

// ---- Rules --------------------------------------------------------------------------

bool Creation::CheckCompatibility() {
  // The result is true when there is at least one error, so callers must read it as "not
  // compatible".
  if (IsDevice(_officeID)) {
    DeviceDesign d;
    d.kind = _officeID;
    d.pcType = _pcType;
    // The rules work on the live levels through this pointer, so cooling and power they raise
    // change _values directly. UpdateParametrs relies on this to notice that another round is
    // needed.
    d.values = &_values;
    d.heatRelease = _heatRelease;
    d.selected = _componentsSelectedArr;
    d.companies = _componentCompanies;
    d.ids = _componentIDs;
    d.partLevels = _componentsValues;
    d.ramNumber = _ramNumber;
    d.disksNumber = _disksNumber;
    d.maxCpuHeatRelease = _maxCpuHeatRelease;
    d.maxGpuHeatRelease = _maxGpuHeatRelease;
    d.designAvailable = _designAvailable;
    d.maxRAMClockLevel = _maxRAMClockLevel;
    d.osRequirements = hooks.osSystemRequirements;
    _compatibility = CompatibilityRules::CheckDeviceCompatibility(d);
    // Unlike the levels, the memory clock limit was passed as a copy, so a lowered one is lost
    // unless it is taken back here.
    _maxRAMClockLevel = d.maxRAMClockLevel;
    return _compatibility.HasError();
  }
  _compatibility =
      CompatibilityRules::CheckCompatibility(_officeID, _values, _heatRelease, _designAvailable, _designCompatible);
  return _compatibility.HasError();
}
