// The developer console: one command line and a scrolling output. A line
// reads or writes any value of the loaded slot or of the settings, switches
// debug logging, sets the frame-rate cap, shows the data folder, goes back to
// the main menu, unlocks the test apps, turns a date into the game's day
// count and tints the console. It is only reachable while the developer
// setting is on, and every value it writes into the store marks the slot as
// sandboxed ("SandboxUsed"), because a slot edited by hand no longer earns
// achievements or leaderboard places.
//
// Arguments are read with checked parsing: a missing argument, a value that
// is not a number or a date outside the calendar answers with an error line
// and changes nothing.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/value_types.h"

class DevellopingUtile {
 public:
  // The command "commands" shows this; the screen gives it the help text.
  std::string commandsList;
  // The output as the screen shows it.
  std::string outputText;

  // What the console asks of the screens; empty hooks do nothing.
  struct Hooks {
    std::function<void()> showLogPanel;                       // "log": the on-screen debug log
    std::function<void(const std::string& scene)> loadScene;  // "home"
    std::function<void(Color)> colorChanged;                  // the console's tint
  };
  Hooks hooks;

  // The console's settings switch: the console opens only while it is on.
  static constexpr std::string_view kDeveloperSetting = "DeveloperTools";
  static bool Enabled();

  // Fills the colour table and tints the console with the slot's colour.
  void Start();
  // Runs one command line and appends (or replaces) the output.
  void Launch(std::string_view line);
  // The console's tint: the save colour "DevUtileColor", white when missing.
  static Color CurrentColor();
  // The game's day count of a date (no leap days; 1.1.2012 is day 1);
  // nothing when the month is outside 1 to 12 or the count does not fit.
  static std::optional<int> TotalDays(int day, int month, int year);

 private:
  void UpdateColor();
  void Run(const std::string& command, const std::vector<std::string>& args);
  // A setter line: argument 2 parsed by `parse`, then stored under argument 1.
  template <typename Parse, typename Store>
  void Set(const std::vector<std::string>& args, Parse parse, Store store);
  // Marks the slot as edited by hand.
  static void MarkSandbox();

  std::map<std::string, Color> _colors;
  static constexpr std::array<int, 12> _monthDaysArray = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
};
