// The designer's page model: which characteristic and look rows each page
// shows, and the navigation between the name page, the sections and the part
// slots of a laptop or PC. Every button makes exactly one change.
#include <algorithm>

#include "designer/creation.h"
#include "designer/creation_tables.h"
#include "state/data.h"

namespace {

constexpr int CPU = 0, OS = 6, LAPTOP = 7, PC = 9;

bool IsDevice(int kind) { return kind == LAPTOP || kind == PC; }

}  // namespace

// ---- Pages ------------------------------------------------------------------------

std::vector<int> Creation::CharacteristicRows() const {
  std::vector<int> rows;
  const int P = CharacteristicPagesCount();
  if (page < 1 || page > P) return rows;
  int first = 0;
  for (int i = 0; i < page - 1; ++i) first += _pageChars[i];
  const bool ssd = _officeID == 5 && page != 1 && GetValue(0) != 0;
  for (int m = 0; m < _pageChars[page - 1]; ++m) rows.push_back(first + m + (ssd ? 3 : 0));
  return rows;
}

std::vector<Creation::DesignRow> Creation::DesignRows() const {
  std::vector<DesignRow> rows;
  const int P = CharacteristicPagesCount();
  const int c = page - P - 1;
  if (c < 0 || c >= DesignPagesCount()) return rows;
  int value = 0, colour = 0, label = 0;
  const auto advance = [&](int type, int& v, int& col) {
    if (type == 0 || type == 5)
      ++v;
    else
      col += type == 2 ? 3 : type == 4 ? 2 : 1;
  };
  for (int p = 0; p < c; ++p)
    for (int type : _designChars[p]) {
      advance(type, value, colour);
      ++label;
    }
  for (int type : _designChars[c]) {
    rows.push_back({type, (type == 0 || type == 5) ? value : colour, label++});
    advance(type, value, colour);
  }
  return rows;
}

void Creation::UpdateCreationPage() {
  _filledPage = page;
  const int P = CharacteristicPagesCount();
  const bool lookPage = _inCreation && page > P && page <= P + DesignPagesCount();
  if (!lookPage) {
    _designTipShowing = false;
    return;
  }
  // A processor's look pages explain the look once per installation, never
  // in the tutorial, which has its own texts.
  if (_officeID != CPU || _designTip || (hooks.isTraining && hooks.isTraining())) return;
  _designTip = true;
  _designTipShowing = true;
  Data::SetBoolSetting("DesignTip", true);
}

void Creation::ClickCharacteristicPage(int id) {
  if (_clickDelay > 0.0f || id == _selButton || id < 0 || id >= CharacteristicPagesCount()) return;
  _selButton = id;
  page = id + 1;
  _clickDelay = 0.25f;
}

void Creation::ClickDesignPage(int id) {
  if (_clickDelay > 0.0f || id == _selButton || id < 0 || id >= DesignPagesCount()) return;
  _selButton = id;
  page = id + CharacteristicPagesCount() + 1;
  _clickDelay = 0.25f;
}

void Creation::ClickCreationSectionButton(int id) {
  if (_clickDelay > 0.0f) return;
  if (id == _selSection && !_inComponents && !_inSystemRequirements) return;
  if (_inComponents) {
    // Leaving the part picker: no haggle is offered outside it.
    _partnershipButtonEnabled = false;
    _selComponentOffice = -1;
  }
  _inComponents = false;
  _inSystemRequirements = false;
  _selButton = -1;
  _selSection = id;
  switch (id) {
    case SectionCharacteristics:
      _selButton = 0;
      page = 1;
      break;
    case SectionDesign:
      _selButton = 0;
      page = CharacteristicPagesCount() + 1;
      break;
    case SectionPrice:
      page = PricePage();
      // Once the market has a few processors, the first price page explains
      // the price categories (not in the tutorial, which has its own texts).
      if (_officeID != OS && Data::GetInt("CpuAmount", 0) > 2 && !(hooks.isTraining && hooks.isTraining()) &&
          !Data::GetBoolSetting("PriceCategoryInfo")) {
        Data::SetBoolSetting("PriceCategoryInfo", true);
        if (hooks.showPriceCategoryInfo) hooks.showPriceCategoryInfo();
      }
      break;
    default:
      page = 0;
      break;
  }
  _clickDelay = 0.5f;
}

void Creation::ClickNextPage() {
  if (_clickDelay > 0.0f) return;
  NextPage();
  _clickDelay = std::max(_clickDelay, 0.25f);
}

void Creation::NextPage() {
  const float delay = _clickDelay;
  _clickDelay = 0.0f;  // the transition below is the one change of this step
  const int P = CharacteristicPagesCount();
  const int D = DesignPagesCount();
  if (_officeID == OS && _inSystemRequirements) {
    ClickCreationSectionButton(SectionPrice);
  } else if (_inComponents && IsDevice(_officeID)) {
    const bool laptop = _officeID == LAPTOP;
    const int firstDisk = laptop ? CreationTables::LAPTOP_FIRST_DISK_SLOT : CreationTables::PC_FIRST_DISK_SLOT;
    const int last = laptop ? CreationTables::LAPTOP_OS_SLOT : CreationTables::PC_OS_SLOT;
    const int afterDisks = laptop ? CreationTables::LAPTOP_OS_SLOT : CreationTables::PC_POWER_SUPPLY_SLOT;
    const int s = _selButton;
    if (s == last) {
      if (CheckComponentsSelected()) ClickCreationSectionButton(SectionCharacteristics);
    } else if (s == firstDisk) {
      SelectComponentSlot(_disksNumber >= 2 ? firstDisk + 1 : afterDisks);
    } else if (s == firstDisk + 1) {
      SelectComponentSlot(_disksNumber >= 3 ? firstDisk + 2 : afterDisks);
    } else if (s >= 0) {
      SelectComponentSlot(s + 1);
    }
  } else if (_selSection == SectionDesign) {
    if (page + 1 <= P + D) {
      ++page;
      _selButton = page - P - 1;
    } else if (_officeID == OS) {
      _inSystemRequirements = true;
      _selButton = -1;
    } else {
      ClickCreationSectionButton(SectionPrice);
    }
  } else if (_selSection == SectionCharacteristics) {
    if (page + 1 <= P) {
      ++page;
      _selButton = page - 1;
    } else {
      const bool allInOne = _officeID == PC && _pcType == 2;
      ClickCreationSectionButton(allInOne || D == 0 ? SectionPrice : SectionDesign);
    }
  }
  _clickDelay = std::max(_clickDelay, delay);
}

void Creation::ClickCancelCreation() {
  _clickDelay = 0.0f;
  ClickCreationSectionButton(SectionNone);
  page = 0;
}
