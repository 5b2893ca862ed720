// Compatibility rules of single components.
#include "designer/compatibility_rules.h"

#include "designer/creation_tables.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace {

std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += items[i];
  }
  return out;
}

std::string Text(std::string_view key) { return LanguageController::GetCapString(key); }

}  // namespace

std::string CompatibilityResult::ErrorText() const { return Join(errors); }
std::string CompatibilityResult::WarningText() const { return Join(warnings); }

std::string CompatibilityRules::FigureText(std::string_view key, long long a, long long b, std::string_view unit) {
  return Text(key) + ": " + std::to_string(a) + std::string(unit) + "/" + std::to_string(b) + std::string(unit);
}

void CompatibilityRules::MemoryTypeRule(int level, std::vector<std::string>& warnings) {
  const int newest = Data::GetInt("MaxRamType");
  const int days = Data::GetInt("MaxRamTypeUpgradeDays");
  if ((level < newest && days > 200) || newest - level >= 2) warnings.push_back(Text("warning.ram_type"));
}

std::string CompatibilityRules::MotherboardFormFactorText(int formFactorLevel) {
  const CreationTables::FormFactorLimits& f = CreationTables::FormFactor(formFactorLevel);
  const std::pair<const char*, int> rows[] = {
      {"memory_slots", f.memorySlots}, {"sata_ports", f.sataPorts}, {"pcie_x16_slots", f.pcieX16},
      {"pcie_x1_slots", f.pcieX1},     {"usb_a", f.usbA},           {"usb_c", f.usbC}};
  std::string out;
  for (const auto& [key, limit] : rows) {
    if (!out.empty()) out += ", ";
    out += Text(key) + ": x" + std::to_string(limit);
  }
  return out;
}

CompatibilityResult CompatibilityRules::CheckCompatibility(int kind, const std::vector<int>& values, int heatRelease,
                                                           bool designAvailable, bool compatible) {
  CompatibilityResult r;
  const auto level = [&](size_t i) { return i < values.size() ? values[i] : 0; };
  const auto value = [&](int i) -> long long { return Data::ComponentValue(kind, i, level(i)); };
  auto& errors = r.errors;
  auto& warnings = r.warnings;
  const long long maxRamSize = Data::GetInt("MaxRamSize");
  const long long maxRamClock = Data::GetInt("MaxRamClock");

  switch (kind) {
    case 0:
      if (value(2) < value(1)) errors.push_back(Text("incompatibility.cpu_frequency"));
      MemoryTypeRule(level(4), warnings);
      if (value(6) < 2 * maxRamSize) warnings.push_back(Text("warning.max_ram_size_not_supported"));
      if (value(7) < maxRamClock) warnings.push_back(Text("warning.max_ram_clock_not_supported"));
      break;
    case 1: {
      const long long cooling = value(14) * value(15);
      if (cooling < heatRelease)
        errors.push_back(FigureText("incompatibility.heat_release", cooling, heatRelease, " W"));
      break;
    }
    case 2: {
      const CreationTables::FormFactorLimits& f = CreationTables::FormFactor(level(0));
      if (value(1) < value(3)) errors.push_back(Text("incompatibility.motherboard.memory_channels"));
      if (value(1) > f.memorySlots) errors.push_back(Text("incompatibility.motherboard.memory_slots"));
      if (value(6) > f.sataPorts) errors.push_back(Text("incompatibility.motherboard.sata_ports"));
      if (value(10) > f.pcieX16) errors.push_back(Text("incompatibility.motherboard.pcie_x16_ports"));
      if (value(11) > f.pcieX1) errors.push_back(Text("incompatibility.motherboard.pcie_x1_ports"));
      if (value(13) > f.usbA) errors.push_back(Text("incompatibility.motherboard.usb_a_ports"));
      if (value(14) > f.usbC) errors.push_back(Text("incompatibility.motherboard.usb_c_ports"));
      MemoryTypeRule(level(2), warnings);
      if (value(4) < maxRamSize * value(1)) warnings.push_back(Text("warning.max_ram_size_not_supported"));
      if (value(5) < maxRamClock) warnings.push_back(Text("warning.max_ram_clock_not_supported"));
      break;
    }
    case 3:
      MemoryTypeRule(level(0), warnings);
      break;
    case 7:
      CustomDebug::LogError("Wrong laptop compatibility!");
      break;
    case 8:
      if (!compatible) errors.push_back(Text("incompatibility.monitor_angles"));
      break;
    default:
      break;
  }
  if (kind != 9 && !designAvailable) errors.push_back(Text("incompatibility.design_unavailable"));
  return r;
}
