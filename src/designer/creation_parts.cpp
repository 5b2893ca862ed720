// The part slots of a laptop or PC being designed: the chosen parts, their
// counts and heat caps, and whether every required slot is filled.
#include <algorithm>

#include "designer/creation.h"
#include "designer/creation_tables.h"

namespace {

constexpr int LAPTOP = 7, PC = 9;

bool IsDevice(int kind) { return kind == LAPTOP || kind == PC; }

int SlotKind(int kind, size_t slot) {
  return kind == LAPTOP ? CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[slot]
                        : CreationTables::PC_COMPONENT_OFFICE_IDS[slot];
}

}  // namespace

// ---- Parts --------------------------------------------------------------------------

void Creation::SetComponent(int slot, int company, int id) {
  if (!IsDevice(_officeID) || slot < 0 || slot >= static_cast<int>(_componentCompanies.size())) return;
  _componentCompanies[slot] = company;
  _componentIDs[slot] = id;
  _componentsSelectedArr[slot] = true;
  CheckComponentsSelected();
  if (_inCreation) UpdateParametrs();
}

void Creation::SetRamNumber(int n) {
  _ramNumber = std::max(1, n);
  if (_inCreation) UpdateParametrs();
}

void Creation::SetDisksNumber(int n) {
  _disksNumber = std::clamp(n, 1, 3);
  CheckComponentsSelected();
  if (_inCreation) UpdateParametrs();
}

void Creation::SetGpuNumber(int n) {
  _gpuNumber = std::clamp(n, 1, 4);
  if (_inCreation) UpdateParametrs();
}

void Creation::SetHeatCaps(int maxCpu, int maxGpu) {
  _maxCpuHeatRelease = std::clamp(maxCpu, 0, 100);
  _maxGpuHeatRelease = std::clamp(maxGpu, 0, 100);
  if (_inCreation) UpdateParametrs();
}

bool Creation::CheckComponentsSelected() {
  const auto sel = [&](int s) {
    return s < static_cast<int>(_componentsSelectedArr.size()) && _componentsSelectedArr[s];
  };
  if (_officeID == LAPTOP) {
    _componentsSelected = sel(0) && sel(1) && sel(2) && sel(3) && sel(4) && sel(7) && (sel(5) || _disksNumber < 2) &&
                          (sel(6) || _disksNumber < 3);
  } else if (_officeID == PC) {
    _componentsSelected = sel(0) && sel(1) && sel(2) && sel(3) && sel(4) && sel(5) && sel(8) && sel(9) &&
                          (sel(6) || _disksNumber < 2) && (sel(7) || _disksNumber < 3);
  } else {
    _componentsSelected = false;
  }
  return _componentsSelected;
}

std::vector<float> Creation::ContractMultipliers() const {
  std::vector<float> m(_componentCompanies.size(), 1.0f);
  for (size_t i = 0; i < m.size(); ++i)
    m[i] = Contracts.Get({SlotKind(_officeID, i), _componentCompanies[i], _componentIDs[i]}, 1.0f);
  return m;
}
