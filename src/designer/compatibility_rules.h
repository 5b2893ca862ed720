// The designer's compatibility rules: what a design may not do (errors, which
// stop it from being finished) and what the player should know (warnings,
// only shown). They are rebuilt from scratch on every change of the design.
// Messages are localised texts; those with figures read
// "<text>: <A><unit>/<B><unit>".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CompatibilityResult {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  bool HasError() const { return !errors.empty(); }
  bool HasWarning() const { return !warnings.empty(); }
  // The lists as the warning and attention panels show them.
  std::string ErrorText() const;
  std::string WarningText() const;
};

// A laptop or PC as its rules see it. The rules may raise the chassis'
// cooling and power levels in `values` and lower `maxRAMClockLevel`.
struct DeviceDesign {
  int kind = 7;    // 7 laptop, 9 PC
  int pcType = 0;  // 0 standard, 1 mini, 2 all-in-one
  std::vector<int>* values = nullptr;
  int heatRelease = 0;
  std::vector<bool> selected;  // per slot: a part has been chosen
  std::vector<int> companies;  // per slot: -1 the player, else the rival
  std::vector<int> ids;        // per slot: the product number
  std::vector<std::optional<std::vector<int>>> partLevels;
  int ramNumber = 1;
  int disksNumber = 1;
  int maxCpuHeatRelease = 100;
  int maxGpuHeatRelease = 100;
  bool designAvailable = true;
  int maxRAMClockLevel = -1;
  // Levels an operating system asks of processor, graphics card, memory and
  // disk; unset, the system's requirements are not checked.
  std::function<std::vector<std::vector<int>>(const std::vector<int>&)> osRequirements;
};

class CompatibilityRules {
 public:
  // Rules of a laptop or PC: cooling and power (raised automatically up to
  // the researched levels before they fail), the motherboard's form factor,
  // memory, disks and the operating system's requirements. A laptop with a
  // locked look is an error too.
  static CompatibilityResult CheckDeviceCompatibility(DeviceDesign& d);

  // Rules of a single component or monitor of kind `kind` at `values` whose
  // heat release is `heatRelease`. `designAvailable` and `compatible` are the
  // preview's flags: the chosen look is unlocked, the monitor's look fits.
  static CompatibilityResult CheckCompatibility(int kind, const std::vector<int>& values, int heatRelease,
                                                bool designAvailable, bool compatible);

  // Warns when a product's memory type `level` lags behind the newest one on
  // the market: one type behind once the newest is over 200 days old, two or
  // more always.
  static void MemoryTypeRule(int level, std::vector<std::string>& warnings);

  // "<text of key>: <a><unit>/<b><unit>" (units "gb", "mHz").
  static std::string FigureText(std::string_view key, long long a, long long b, std::string_view unit);
  // The same for watts, written as every watt figure of the game: "<a> W/<b> W".
  static std::string WattsText(std::string_view key, long long a, long long b);

  // The motherboard's room by form factor, as the note beside its first page
  // shows it: "Memory slots: x4, Sata ports: x3, ...".
  static std::string MotherboardFormFactorText(int formFactorLevel);
};
