// The parts section of the product browser: one part of the shown laptop or
// PC at a time, the player's own from the save or a rival's from the market
// catalogue, with its characteristics, the technology it loses under the
// device's heat limit, its heat, its price (laptops) and its look. A slot
// naming a product that no longer exists shows nothing for it.
#include <algorithm>

#include "designer/characteristic_text.h"
#include "designer/creation_tables.h"
#include "designer/product_formulas.h"
#include "release/created_list.h"
#include "release/release_reveal.h"
#include "release/text_format.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/news_component.h"
#include "state/variables.h"

namespace {

std::string N(int64_t n) { return std::to_string(n); }
std::string Cap(const std::string& key) { return LanguageController::GetCapString(key); }

constexpr int kLaptop = 7, kPC = 9;

}  // namespace

// The zero for other kinds makes the range checks in SlotButtonShown and SelectSlot fail, so
// neither reaches the laptop or PC slot tables.
int CreatedList::SlotCount() const { return _officeID == kLaptop ? 8 : _officeID == kPC ? 10 : 0; }

// Kinds other than a laptop get the PC's slot, so the callers here check the kind or SlotCount
// first.
int CreatedList::FirstDiskSlot() const {
  return _officeID == kLaptop ? CreationTables::LAPTOP_FIRST_DISK_SLOT : CreationTables::PC_FIRST_DISK_SLOT;
}

bool CreatedList::SlotButtonShown(int slot) const {
  if (slot < 0 || slot >= SlotCount()) return false;
  // The three disk slots share the first one's button.
  if (slot == FirstDiskSlot() + 1 || slot == FirstDiskSlot() + 2) return false;
  // A PC has the monitor's button only when _pcType is 2, the same test by which ShowComponents
  // picks the first slot. Change the two together.
  return !(_officeID == kPC && slot == CreationTables::PC_MONITOR_SLOT && _pcType != 2);
}

void CreatedList::ShowComponents() {
  // Reset before a slot is selected, because SelectSlot adds _selDisk to the first disk slot; a
  // disk chosen on the previous product could lie past this one's last disk.
  _selDisk = 0;
  if (_officeID == kLaptop) {
    laptopComponentButtons = true;
    performanceBarBg = false;
    laptopComponentPreview = true;
    SelectLaptopComponent(0);
  } else if (_officeID == kPC) {
    pcComponentButtons = true;
    SelectPcComponent(_pcType == 2 ? CreationTables::PC_MONITOR_SLOT : CreationTables::PC_MOTHERBOARD_SLOT);
  }
}

void CreatedList::SelectLaptopComponent(int id) {
  if (_officeID == kLaptop) SelectSlot(id, true);
}

void CreatedList::SelectPcComponent(int id) {
  if (_officeID == kPC) SelectSlot(id, false);
}

void CreatedList::ClickNameSwitchButton(int id) {
  if (_officeID != kLaptop && _officeID != kPC) return;
  // With three disks the choice stays within 0..2, and a step past either end just reloads the
  // same disk. The inner max keeps the upper bound from dropping below 0 when there are no disks,
  // since std::clamp needs its low bound to be no higher than its high one.
  _selDisk = std::clamp(_selDisk + id, 0, std::max(_disksNumber - 1, 0));
  SelectSlot(FirstDiskSlot(), _officeID == kLaptop);
}

// Turns a slot into a part: the slot gives the kind through the component table, and the company
// and number through the two arrays of SlotArrays, all by the same index. LoadPart then fills the
// rows.
void CreatedList::SelectSlot(int id, bool laptop) {
  if (id < 0 || id >= SlotCount()) return;
  _selComponent = id;
  const int firstDisk = FirstDiskSlot();
  // One button stands for all the disks, so the selected slot is moved on by the chosen disk: with
  // _selDisk 1 the second disk slot is loaded. The arrow that can go no further is dimmed.
  if (id == firstDisk && _disksNumber > 1) {
    nameSwitchButtons = true;
    prevDiskAlpha = _selDisk > 0 ? 1.0f : 50.0f / 255.0f;
    nextDiskAlpha = _selDisk < _disksNumber - 1 ? 1.0f : 50.0f / 255.0f;
    _selComponent = firstDisk + _selDisk;
  } else {
    nameSwitchButtons = false;
  }
  const size_t s = static_cast<size_t>(_selComponent);
  std::vector<int32_t> companies, ids;
  SlotArrays(companies, ids);
  const int kind = laptop ? CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[s] : CreationTables::PC_COMPONENT_OFFICE_IDS[s];
  // A slot beyond a short array gets company -2 and number -1, which LoadPart's existence test
  // rejects, so it is shown as empty.
  const int c = s < companies.size() ? companies[s] : -2;
  const int m = s < ids.size() ? ids[s] : -1;
  LoadPart(_selComponent, kind, c, m);
}

void CreatedList::LoadPart(int slot, int k, int c, int m) {
  const bool laptop = _officeID == kLaptop;
  const std::string& S = Variables::OfficeKeys[static_cast<size_t>(k)];
  const bool own = c == -1;
  // The order of the tests matters: the company is checked against its range before it is used to
  // ask the catalogue for its product count.
  const bool exists = own ? m >= 0 && m < Data::GetInt(S + "Amount", 0)
                          : c >= 0 && c < Data::COMPANY_COUNT && m >= 0 && m < Data::GetComponentsNumber(k, c);
  if (!exists) {
    // An empty slot or a part that is gone: nothing to show.
    nameText.clear();
    HideAllRows(0);
    partPriceText.clear();
    partLook = Look{};
    partFill = 0.1f;
    partColor = ReleaseReveal::GetRatingColor(1.0f, 1.0f);
    // A PC shows its part in the card itself, so the card's look and bar are cleared as well. A
    // laptop keeps its own drawing and uses partLook beside it.
    if (!laptop) {
      look = Look{};
      performanceFill = 0.1f;
    }
    return;
  }
  const std::string M = N(m);
  // Null for the player's own part, so every use of `rec` below has to stay behind a test of
  // `own`.
  const NewsComponent* rec = own ? nullptr : &Data::GetNewComponent(k, c, m);
  const std::vector<int32_t> v = own ? Data::GetIntArray(S + "Values" + M) : rec->Values();
  const std::string name = own ? Data::GetString(S + "Name" + M, "") : rec->name;
  // Keeps three rows free behind the characteristics, so the technology and heat rows at count and
  // count + 1 exist however long the levels array is.
  const size_t count = std::min(v.size(), rows.size() - 3);

  for (size_t i = 0; i < count; ++i) {
    Row& row = rows[i];
    const int j = static_cast<int>(i);
    // The disk's level 0 decides which characteristics apply to it. A skipped one leaves its row
    // hidden but in place, so row i is still characteristic i.
    row.shown = !(k == 5 && CreationTables::DiskCharSkipped(v[0], j));
    if (!row.shown) continue;
    CharRow(row, k, j, v[i]);
    // Memory in the player's own device may run below its rated clock. The capped value is added
    // only when it is really lower: cap level 4 on a level 6 part shows the value of level 4 in
    // brackets, while a cap of 0 or -1 means none.
    if (k == 3 && j == 2) {
      const int cap = _company < 0 ? Data::GetInt(_officeKey + "MaxRAMClockLevel" + N(_page), -1) : -1;
      if (cap > 0 && cap < v[2])
        row.title += std::string(own ? "(" : " (") + CharacteristicText::Value(3, 2, cap) + ")";
    }
  }

  // Technology, reduced when the device holds the part's heat back.
  Row& tech = rows[count];
  tech.shown = true;
  int t = own ? Data::GetInt(S + "TechnologyRate" + M, 0) : rec->technology_rate;
  tech.title = Cap("technology_rate") + ": " + N(t);
  // Only kinds 0 and 1 can be held back by the device; the others get 100, which means no limit.
  const int limit = k == 0 ? _maxCpuHeatRelease : k == 1 ? _maxGpuHeatRelease : 100;
  if ((k == 0 || k == 1) && limit <= 99) {
    const int r = ProductFormulas::GetLockedProductTechnologyRateDecrease(k, v, limit, t);
    // For a rate of 200 and a decrease of 30 this is 15, so the title ends in "(170, -15%)" and
    // the bar below is worked out from 170. A rate of 0 would divide by zero.
    const int64_t percent = t != 0 ? static_cast<int64_t>(r) * 100 / t : 0;
    tech.title += TextFormat::FormatOrRaw(" ({0}, -{1}%)", {N(t - r), N(percent)});
    t -= r;
  }
  // The rate is measured against the best stored for the kind, at least 1 to avoid a division by
  // zero. 170 against 400 gives 0.425, shown as 42%; the clamp keeps the text within 1% to 999%.
  float x = static_cast<float>(t) / static_cast<float>(std::max(Data::GetInt(S + "MaxTechRate", 1), 1));
  x = std::clamp(x, 0.01f, 9.99f);
  tech.progressText = N(static_cast<int>(100.0f * x)) + "%";
  if (laptop) {
    partFill = std::clamp(x, 0.1f, 1.0f);
    partColor = ReleaseReveal::GetRatingColor(10.0f * partFill, 1.0f);
    tech.fill = partFill;
    tech.color = partColor;
  } else {
    tech.fill = std::clamp(x, 0.0f, 1.0f);
    tech.color = ReleaseReveal::GetRatingColor(10.0f * tech.fill, 1.0f);
    performanceFill = tech.fill;
    performanceColor = tech.color;
  }

  // The price line of a laptop's part.
  partPriceText.clear();
  if (laptop) {
    const int price = own ? Data::GetInt(S + "Price" + M, 0) : rec->price;
    // Categories 0 to 2 become one to three dollar signs; the clamp also keeps the string length
    // valid.
    const int cat = std::clamp(Variables::PriceCategory(k, price), 0, 2);
    const std::string signs(static_cast<size_t>(cat + 1), '$');
    if (own) {
      // A graphics card in a laptop takes its cost from a key of its own, not from the usual
      // production cost.
      const int cost = slot == CreationTables::LAPTOP_GPU_SLOT ? Data::GetInt("GpuProductionCostNoCooling" + M, 0)
                                                               : Data::GetInt(S + "ProductionCost" + M, 0);
      partPriceText = signs + " | " + CustomMath::Money(price) + " (" + CustomMath::Money(cost) + ")";
    } else if (slot == CreationTables::LAPTOP_GPU_SLOT) {
      const std::vector<int32_t> extra = rec->add_values();
      // A rival's part shows its price as a bare figure, as the rival lists it.
      partPriceText = signs + " | " + N(price) + " (" + CustomMath::Money(extra.empty() ? 0 : extra[0]) + ")";
    } else {
      partPriceText = signs + " | " + N(price);
    }
  }

  // Heat.
  int h = own ? Data::GetInt(S + "HeatRelease" + M, 0) : rec->heat_release;
  if (h > 0 && CreationTables::HAS_HEAT_RELEASE[static_cast<size_t>(k)]) {
    Row& row = rows[count + 1];
    row.shown = true;
    row.title = Cap("heat_release") + ": " + CustomMath::WattsString(h);
    if ((k == 0 || k == 1) && limit <= 99) {
      // The heat falls to the device's limit: 150 W at 80% becomes 120 W, and the bar then rates
      // the 120 W. The product is taken in 64 bits so that it cannot overflow.
      h = static_cast<int>(static_cast<int64_t>(limit) * h / 100);
      row.title += TextFormat::FormatOrRaw(" ({0}, {1}%)", {CustomMath::WattsString(h), N(limit)});
    }
    SetBar(row, HeatBar(h, Data::GetInt(S + "MaxHeatRelease", 100)));
    HideAllRows(count + 2);
  } else {
    // The rows are reused from part to part, so hiding must start right after the last one filled,
    // or a previous part's rows would stay visible.
    HideAllRows(count + 1);
  }

  // The look.
  Look part;
  part.kind = k;
  part.name = name;
  part.company = c;
  part.design = own ? Data::GetString(S + "Design" + M, "") : "";
  // Reads a missing level as 0, so a short levels array is not indexed past its end.
  auto level = [&](size_t i) { return i < v.size() ? v[i] : 0; };
  if (k == 1) {
    part.hasAddValues = true;
    part.addValues = {level(14)};
  } else if (k == 8) {
    part.hasAddValues = true;
    // The order is what the drawing receives: level 15 lands at index 7 and level 12 at index 8.
    for (size_t i : {0, 1, 2, 3, 4, 5, 6, 15, 12}) part.addValues.push_back(level(i));
  } else if (k == 6) {
    part.os = true;
    part.hasAddValues = true;
    part.addValues.assign(v.begin(), v.end());
    if (own) {
      part.osSeries = Data::GetString("OSSeries" + M, "");
      part.osVersion = Data::GetString("OSVersionName" + M, "");
    } else {
      // A rival's system has just one name in its record, so series and version are split out of
      // it; the player's are saved apart.
      SplitOsName(name, part.osSeries, part.osVersion);
    }
  }
  nameText = name;
  if (laptop)
    partLook = part;
  else
    look = part;
}
