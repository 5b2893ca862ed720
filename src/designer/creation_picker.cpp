// The part picker of a laptop or PC: the slots, the suppliers of the open
// slot (the rivals that make its kind and the player once a product of the
// kind is released), their offers with prices, the chosen part's details,
// the contracts that come with a bought rival's part, and the heat-cap and
// count sliders.
#include <algorithm>
#include <cmath>

#include "designer/characteristic_text.h"
#include "designer/creation.h"
#include "designer/creation_tables.h"
#include "platform/numbers.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/text_format.h"
#include "state/variables.h"

namespace {

constexpr int CPU = 0, GPU = 1, MOTHERBOARD = 2, RAM = 3, DISK = 5, OS = 6, LAPTOP = 7, MONITOR = 8, PC = 9;

// Suppliers of a slot: the longest rival list of a kind and the player.
constexpr size_t kSupplierButtons = 5;
// The player's own offers: the newest released products, at most this many.
constexpr int kOwnOffers = 10;
// The rival that never offers an operating system for a device, and the one
// whose systems come without a contract.
constexpr int kNoOsRival = 16, kFreeOsRival = 17;

bool IsDevice(int kind) { return kind == LAPTOP || kind == PC; }

std::string N(int n) { return std::to_string(n); }

bool Bought(int company) {
  const std::vector<int> bought = Data::GetIntArray("companies_bought");
  return std::find(bought.begin(), bought.end(), company) != bought.end();
}

// "4.5★": a rating rounded to one decimal, a whole number without decimals.
std::string RatingText(float rating) {
  return CustomMath::DecimalText(CustomMath::Round(std::isfinite(rating) ? rating : 0.0f, 1)) + "★";
}

float Ratio(int64_t value, int64_t max) {
  const float r = static_cast<float>(value) / static_cast<float>(max == 0 ? 1 : max);
  return std::isfinite(r) ? r : 0.01f;
}

}  // namespace

int Creation::SlotKindOf(int slot) const {
  if (_officeID == LAPTOP && slot >= 0 && slot < static_cast<int>(CreationTables::LAPTOP_COMPONENT_OFFICE_IDS.size()))
    return CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[static_cast<size_t>(slot)];
  if (_officeID == PC && slot >= 0 && slot < static_cast<int>(CreationTables::PC_COMPONENT_OFFICE_IDS.size()))
    return CreationTables::PC_COMPONENT_OFFICE_IDS[static_cast<size_t>(slot)];
  return -1;
}

std::string Creation::SupplierName(int company) {
  if (company < 0) return Data::GetString("CompanyName");
  if (company >= static_cast<int>(Data::COMPANY_NAMES.size())) return {};
  return Data::COMPANY_NAMES[static_cast<size_t>(company)];
}

// ---- Opening ------------------------------------------------------------------------

void Creation::ClickComponentsButton() {
  if (!IsDevice(_officeID) || !_inCreation || _clickDelay > 0.0f || _inComponents) return;
  _inComponents = true;
  _inSystemRequirements = false;
  _selButton = -1;
  const int first = (_officeID == PC && _pcType != 2) ? CreationTables::PC_MOTHERBOARD_SLOT : 0;
  SelectComponentSlot(first);
  _clickDelay = 0.25f;
}

void Creation::SelectComponentSlot(int id) {
  if (!_inComponents || _clickDelay > 0.0f || id == _selButton) return;
  const int kind = SlotKindOf(id);
  if (kind < 0) return;
  _selButton = id;
  _selComponentOffice = kind;
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];

  // Suppliers: the rivals that have made the kind, in their fixed order, then the player.
  std::vector<int> companies;
  for (int c : Data::GetIntArray(K + "Companies")) {
    if (c < 0 || c >= Data::COMPANY_COUNT) continue;
    if (kind == OS && c == kNoOsRival) continue;
    if (Data::GetComponentsNumber(kind, c) > 0) companies.push_back(c);
  }
  if (Data::GetInt(K + "RealAmount") > 0) companies.push_back(-1);
  if (companies.size() > kSupplierButtons) CustomDebug::LogError("Too many companies: " + N(int(companies.size())));
  _componentTypeCompanies = companies;

  const int firstDisk =
      _officeID == LAPTOP ? CreationTables::LAPTOP_FIRST_DISK_SLOT : CreationTables::PC_FIRST_DISK_SLOT;
  if (id == firstDisk) {
    const float delay = _clickDelay;
    ClickDiskButton(0);
    _clickDelay = delay;
  }

  int supplier = 0;
  const size_t s = static_cast<size_t>(id);
  if (!_componentsSelectedArr[s]) {
    _componentsSelectedArr[s] = true;
    CheckComponentsSelected();
  } else {
    const auto at = std::find(companies.begin(), companies.end(), _componentCompanies[s]);
    supplier = at == companies.end() ? 0 : static_cast<int>(at - companies.begin());
  }
  if (companies.empty()) {
    // Nobody makes the kind yet.
    _selCompanyButton = -1;
    _partOffers.clear();
    _partCaption.clear();
    EmptyOpenSlot();
  } else {
    SelectComponentCompany(supplier);
  }
  _clickDelay = 0.25f;
}

void Creation::ClickDiskButton(int id) {
  if (id < 0 || id > 2 || id == _selDiskButton) return;
  _selDiskButton = id;
  const int firstDisk =
      _officeID == LAPTOP ? CreationTables::LAPTOP_FIRST_DISK_SLOT : CreationTables::PC_FIRST_DISK_SLOT;
  if (_creationStarted && _inComponents) {
    _clickDelay = 0.0f;
    SelectComponentSlot(firstDisk + id);
  }
}

void Creation::EmptyOpenSlot() {
  // The slot holds no part and counts as unfilled until one is chosen.
  _componentsSelectedArr[static_cast<size_t>(_selButton)] = false;
  CheckComponentsSelected();
  _partDetails.clear();
  _chosenPart = PartPreview{};
  _partnershipButtonEnabled = false;
  UpdateParametrs();
}

// ---- Offers -------------------------------------------------------------------------

void Creation::SelectComponentCompany(int id) {
  const int slot = _selButton;
  const int kind = SlotKindOf(slot);
  if (kind < 0 || id < 0 || id >= static_cast<int>(_componentTypeCompanies.size())) return;
  const size_t s = static_cast<size_t>(slot);
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
  const int c = _componentTypeCompanies[static_cast<size_t>(id)];
  const int previous = _componentCompanies[s];
  _selCompanyButton = id;
  _componentCompanies[s] = c;
  _partCaption = LanguageController::GetCapString(kind == OS ? "developer" : "manufacturer") + ": " + SupplierName(c);

  const int maxRate = Data::GetInt(K + "MaxTechRate", 1);
  _partOffers.clear();
  if (c < 0) {
    const int count = std::clamp(Data::GetInt(K + "RealAmount"), 0, kOwnOffers);
    CustomDebug::Log("Components length: " + N(count));
    CustomDebug::Log("Components total number: " + N(Data::GetInt(K + "Amount")));
    for (int n = Data::GetInt(K + "Amount") - 1; n >= 0 && static_cast<int>(_partOffers.size()) < count; --n) {
      if (!Data::GetBool(K + "DevFinished" + N(n))) continue;
      PartOffer o;
      o.id = n;
      const bool gpu = kind == GPU;
      const int price = Data::GetInt(K + (gpu ? "PriceNoCooling" : "Price") + N(n));
      const int cost = Data::GetInt(K + (gpu ? "ProductionCostNoCooling" : "ProductionCost") + N(n));
      o.priceText = CustomMath::Money(price) + " (" + CustomMath::Money(cost) + ") | " +
                    RatingText(Data::GetFloat(K + "Rating" + N(n)));
      o.name = Data::GetString(K + "Name" + N(n));
      o.techFill = std::clamp(Ratio(Data::GetInt(K + "TechnologyRate" + N(n), 1), maxRate), 0.01f, 1.0f);
      _partOffers.push_back(std::move(o));
    }
  } else {
    const std::vector<int> onSale = Data::GetIntArray("Company" + N(c) + K + "OnSale");
    CustomDebug::Log("Components length: " + N(static_cast<int>(onSale.size())));
    const bool bought = Bought(c);
    for (int n : onSale) {
      const NewsComponent& r = Data::GetNewComponent(kind, c, n);
      const float m = Contracts.Get({kind, c, n}, 1.0f);
      const std::vector<int32_t> add = r.add_values();
      const int base = kind == GPU && !add.empty() ? add[0] : r.price;
      PartOffer o;
      o.id = n;
      if (m < 1.0f) {
        o.priceText =
            CustomMath::Money(base) + " (" + CustomMath::Money(Num::FloatToInt(m * static_cast<float>(base))) + ")";
      } else if (bought) {
        o.priceText =
            CustomMath::Money(base) + " (" + CustomMath::Money(kind == OS ? 0 : Num::FloatToInt(base * 0.5f)) + ")";
      } else {
        o.priceText = CustomMath::Money(base);
      }
      o.priceText += " | " + RatingText(r.rating);
      o.name = r.name;
      o.techFill = std::clamp(Ratio(r.technology_rate, maxRate), 0.01f, 1.0f);
      _partOffers.push_back(std::move(o));
    }
  }
  // A motherboard must fit the device: a laptop takes form factor 0, a mini
  // or all-in-one PC below 2, a standard PC any.
  if (kind == MOTHERBOARD) {
    for (PartOffer& o : _partOffers) {
      const std::vector<int> levels =
          c < 0 ? Data::GetIntArray(K + "Values" + N(o.id)) : Data::GetNewComponent(kind, c, o.id).Values();
      const int ff = levels.empty() ? 0 : levels[0];
      o.fits = _officeID == LAPTOP ? ff == 0 : (_pcType == 0 || ff < 2);
    }
  }

  _selComponentButton = -1;
  const int remembered = _componentButtonIDs[s];
  if (c == previous && remembered >= 0 && remembered < static_cast<int>(_partOffers.size())) {
    SelectComponent(remembered);
  } else {
    _componentButtonIDs[s] = -1;
    if (_partOffers.empty()) {
      // A supplier with nothing on sale: the slot keeps no product of another supplier.
      EmptyOpenSlot();
    } else {
      _componentsSelectedArr[s] = true;
      CheckComponentsSelected();
      SelectComponent(0);
    }
  }
}

// ---- Choosing -----------------------------------------------------------------------

void Creation::SelectComponent(int id) {
  const int slot = _selButton;
  const int kind = SlotKindOf(slot);
  if (kind < 0 || id < 0 || id >= static_cast<int>(_partOffers.size())) return;
  const size_t s = static_cast<size_t>(slot);
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
  const int c = _componentCompanies[s];
  const int n = _partOffers[static_cast<size_t>(id)].id;
  _selComponentButton = id;
  _componentButtonIDs[s] = id;
  _componentIDs[s] = n;
  _componentsSelectedArr[s] = true;
  CheckComponentsSelected();

  // A bought rival sells at half price (its systems for nothing); a part with
  // a price agreed before, or a system of the rival that asks no contract,
  // is not haggled over again.
  _partnershipButtonEnabled = false;
  if (c >= 0) {
    const ContractKey key{kind, c, n};
    if (Contracts.Contains(key) || (c == kFreeOsRival && kind == OS)) {
      _partnershipButtonEnabled = false;
    } else if (Bought(c)) {
      Contracts.Set(key, kind == OS ? 0.0f : 0.5f);
    } else {
      _partnershipButtonEnabled = true;
    }
  }

  std::vector<int> levels;
  int rate = 0, heat = 0, price = 0;
  _chosenPart = PartPreview{};
  _chosenPart.shown = true;
  _chosenPart.kind = kind;
  _chosenPart.company = c;
  _chosenPart.id = n;
  if (c < 0) {
    levels = Data::GetIntArray(K + "Values" + N(n));
    rate = Data::GetInt(K + "TechnologyRate" + N(n));
    heat = Data::GetInt(K + "HeatRelease" + N(n));
    price = Data::GetInt(K + (kind == GPU ? "PriceNoCooling" : "Price") + N(n));
    _chosenPart.name = Data::GetString(K + "Name" + N(n));
  } else {
    const NewsComponent& r = Data::GetNewComponent(kind, c, n);
    levels = r.Values();
    rate = r.technology_rate;
    heat = r.heat_release;
    // A graphics card is priced without its cooler.
    price = kind == GPU && !r.add_values().empty() ? r.add_values()[0] : r.price;
    _chosenPart.name = r.name;
  }
  // The price line: one "$" per price category above cheap, then the price.
  _chosenPart.priceLine = std::string(static_cast<size_t>(Variables::PriceCategory(kind, price) + 1), '$') + "  |  " +
                          CustomMath::Money(price);
  _componentsValues[s] = levels;
  FillPartDetails(levels, rate, heat);

  if (kind == MONITOR && _officeID == PC && _pcType == 2) {
    std::vector<int> add;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 15, 12}) add.push_back(i < static_cast<int>(levels.size()) ? levels[i] : 0);
    const std::string design = c < 0 ? Data::GetString(K + "Design" + N(n)) : std::string();
    _pcMonitorDesign = design.empty() ? CreationTables::DefaultDesignString(MONITOR) : design;
    _pcMonitorAddValues = std::move(add);
  }

  if (kind == CPU || kind == GPU) {
    MaxHeatReleaseSliderChanged(HeatCapSliderValue());
  } else {
    UpdateParametrs();
  }
  // A new motherboard sets new limits; the counts follow them.
  if (kind == MOTHERBOARD) {
    RAMSliderChanged(_ramSliderValue);
    DiskSliderChanged(_disksNumber);
    if (_officeID == PC) GpuSliderChanged(_gpuNumber);
  }
}

void Creation::PartnershipClick() {
  const int slot = _selButton;
  const int kind = SlotKindOf(slot);
  if (!_inComponents || kind < 0 || !_partnershipButtonEnabled || _selComponentButton < 0) return;
  const size_t s = static_cast<size_t>(slot);
  if (_componentCompanies[s] < 0 || !hooks.startPartConversation) return;
  const int n = _componentIDs[s];
  hooks.startPartConversation(
      kind, _componentCompanies[s], n, [this, kind, c = _componentCompanies[s], n](const std::string& agreed) {
        for (PartOffer& o : _partOffers) {
          if (o.id != n || SlotKindOf(_selButton) != kind || _componentCompanies[static_cast<size_t>(_selButton)] != c)
            continue;
          const size_t bar = o.priceText.find(" | ");
          o.priceText.insert(bar == std::string::npos ? o.priceText.size() : bar, agreed);
        }
      });
}

// ---- Details ------------------------------------------------------------------------

std::string Creation::TechRateTitle(int technologyRate, int& shownRate) const {
  const std::string title = LanguageController::GetCapString("technology_rate");
  const int kind = _selComponentOffice;
  const int cap = (kind == CPU || kind == GPU) ? HeatCapSliderValue() : 100;
  shownRate = technologyRate;
  if (cap > 99) return title + ": " + N(technologyRate);
  const int loss = ProductFormulas::GetLockedProductTechnologyRateDecrease(kind, {}, cap, technologyRate);
  shownRate = technologyRate - loss;
  // A part without technology loses nothing under a cap: its loss reads 0%.
  const int percent = technologyRate <= 0 ? 0 : 100 - shownRate * 100 / technologyRate;
  return title + ": " + N(technologyRate) + " (" + N(shownRate) + ", " + (percent > 0 ? "-" : "") + N(percent) + "%)";
}

void Creation::FillPartDetails(const std::vector<int>& levels, int technologyRate, int heat) {
  const int kind = _selComponentOffice;
  if (kind < 0) return;
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
  const std::vector<std::string>& keys = Variables::ComponentKeys(kind);
  _partDetails.clear();
  const auto row = [&](std::string title, float f, float fill, float score) {
    PartDetail d;
    d.title = std::move(title);
    d.percent = N(Num::FloatToInt(f * 100.0f)) + "%";
    d.fill = fill;
    d.score = score;
    _partDetails.push_back(std::move(d));
  };
  for (size_t i = 0; i < levels.size() && i < keys.size(); ++i) {
    if (CreationTables::DiskCharSkipped(kind, static_cast<int>(i), levels)) continue;
    const int ii = static_cast<int>(i);
    const float f = std::clamp(
        Ratio(Data::ComponentTechnologyRate(kind, ii, levels[i]), Data::GetInt(K + "MaxTechRate" + N(ii), 1)), 0.01f,
        9.99f);
    const float fill = std::clamp(f, 0.1f, 1.0f);
    row(LanguageController::GetCapString(keys[i]) + ": " + CharacteristicText::Value(kind, ii, levels[i]), f, fill,
        fill * 10.0f);
  }
  int shown = technologyRate;
  const std::string title = TechRateTitle(technologyRate, shown);
  const float f = std::clamp(Ratio(shown, Data::GetInt(K + "MaxTechRate", 1)), 0.01f, 9.99f);
  const float fill = std::clamp(f, 0.1f, 1.0f);
  row(title, f, fill, fill * 10.0f);
  _chosenPart.techFill = fill;
  if (heat > 0 && CreationTables::HAS_HEAT_RELEASE[static_cast<size_t>(kind)]) {
    const float h = Ratio(heat, Data::GetInt(K + "MaxHeatRelease", 100));
    const float hf = std::clamp(h, 0.1f, 1.0f);
    row(LanguageController::GetCapString("heat_release") + ": " + CustomMath::WattsString(heat), h, hf,
        (1.0f - hf + 0.1f) * 10.0f);
  }
}

// ---- Sliders ------------------------------------------------------------------------

bool Creation::HeatCapSliderShown() const {
  if (!_inComponents) return false;
  if (_selComponentOffice == CPU) return true;
  return _selComponentOffice == GPU && (_officeID == LAPTOP || _pcType != 0);
}

bool Creation::RamSliderShown() const { return _inComponents && _selComponentOffice == RAM; }
bool Creation::DiskSliderShown() const { return _inComponents && _selComponentOffice == DISK; }
bool Creation::GpuSliderShown() const {
  return _inComponents && _officeID == PC && _pcType == 0 && _selComponentOffice == GPU;
}

int Creation::HeatCapSliderValue() const {
  return _selComponentOffice == GPU ? _maxGpuHeatRelease : _maxCpuHeatRelease;
}

std::string Creation::HeatCapText() const {
  const int slot = _selButton;
  const int kind = SlotKindOf(slot);
  int heat = 0;
  if ((kind == CPU || kind == GPU) && _componentsSelectedArr[static_cast<size_t>(slot)]) {
    const size_t s = static_cast<size_t>(slot);
    const int c = _componentCompanies[s], n = _componentIDs[s];
    heat = c < 0 ? Data::GetInt(Variables::OfficeKeys[static_cast<size_t>(kind)] + "HeatRelease" + N(n))
                 : Data::GetNewComponent(kind, c, n).heat_release;
  }
  const int cap = HeatCapSliderValue();
  return CustomMath::WattsString(Num::FloatToInt(static_cast<float>(cap) * static_cast<float>(heat) / 100.0f)) + " (" +
         N(cap) + "%)";
}

void Creation::MaxHeatReleaseSliderChanged(int cap) {
  const int kind = _selComponentOffice;
  if (kind != CPU && kind != GPU) return;
  cap = std::clamp(cap, 1, 100);
  if (kind == CPU) {
    _maxCpuHeatRelease = cap;
  } else {
    _maxGpuHeatRelease = cap;
  }
  // The technology row shows the capped rate.
  const size_t s = static_cast<size_t>(_selButton);
  if (_selButton >= 0 && s < _componentsSelectedArr.size() && _componentsSelectedArr[s] && _componentsValues[s]) {
    const int c = _componentCompanies[s], n = _componentIDs[s];
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
    if (c < 0) {
      FillPartDetails(*_componentsValues[s], Data::GetInt(K + "TechnologyRate" + N(n)),
                      Data::GetInt(K + "HeatRelease" + N(n)));
    } else {
      const NewsComponent& r = Data::GetNewComponent(kind, c, n);
      FillPartDetails(*_componentsValues[s], r.technology_rate, r.heat_release);
    }
  }
  UpdateParametrs();
}

void Creation::RAMSliderChanged(int index) {
  const int last = _officeID == PC ? static_cast<int>(CreationTables::PcRamNumberValues.size()) - 1
                                   : static_cast<int>(CreationTables::LaptopRamNumberValues.size()) - 1;
  _ramSliderValue = std::clamp(index, 0, std::min(last, std::max(_ramSliderMax, 0)));
  _ramNumber = _officeID == PC ? CreationTables::PcRamNumberValues[static_cast<size_t>(_ramSliderValue)]
                               : CreationTables::LaptopRamNumberValues[static_cast<size_t>(_ramSliderValue)];
  UpdateParametrs();
}

void Creation::DiskSliderChanged(int count) {
  _disksNumber = std::clamp(count, 1, std::max(1, _disksMax));
  if (_disksNumber < _selDiskButton + 1) ClickDiskButton(0);
  CheckComponentsSelected();
  UpdateParametrs();
}

void Creation::GpuSliderChanged(int count) {
  _gpuNumber = std::clamp(count, 1, std::clamp(_gpuMax, 1, 4));
  UpdateParametrs();
}
