/*
 * Runs typed console commands that read and change saved values and settings. Launch cuts a line
 * at its dots, lower-cases the first piece as the command name and hands the rest to Run, which
 * picks the branch for that name. Results gather in outputText, and a command that fails throws,
 * which Launch turns into a line of the same text. The set commands for values, settings and
 * arrays parse their input first, then mark the save as sandbox, then store. Start has to run
 * before setcolor can find a colour, as it fills the colour table.
 */
#include "tools/developing_utile.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include "platform/device.h"
#include "state/custom_debug.h"
#include "state/data.h"

namespace {
// A failure of one command: its text follows "Exception occured: ".
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `i` counts from 0 but the message counts from 1: a missing args[1] is reported as argument 2.
// The reference points into `args`, so it is valid only as long as that list is.
const std::string& Arg(const std::vector<std::string>& args, size_t i) {
  if (i >= args.size()) throw CommandError("argument " + std::to_string(i + 1) + " is missing");
  return args[i];
}

// Accepts a text only if all of it is a number of type T: "12x" stops at the x and is refused, as
// are an empty text and one with a leading space.
template <typename T>
T ParseWhole(const std::string& text) {
  T value{};
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes a minus sign but no plus sign, so the plus is stepped over here. A lone "+"
  // then leaves nothing to read and is refused.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec == std::errc::result_out_of_range) throw CommandError("\"" + text + "\" is too large");
  if (ec != std::errc() || ptr != end || begin == end) throw CommandError("\"" + text + "\" is not a whole number");
  return value;
}

// from_chars also reads "inf" and "nan" as floats; the isfinite test keeps those from being
// stored.
float ParseFloat(const std::string& text) {
  float value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() || !std::isfinite(value))
    throw CommandError("\"" + text + "\" is not a number");
  return value;
}

bool ParseBool(const std::string& text) {
  std::string lower;
  // The cast is needed because tolower is undefined for negative char values, which bytes outside
  // ASCII can be.
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  throw CommandError("\"" + text + "\" is neither true nor false");
}

// Keeps empty pieces and returns at least one, so Launch may read parts[0] even for an empty line.
// Serves both the dots of a command line and the bars of an array value.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

// Used for command and colour names, which are matched without regard to case; keys of saved
// values are not passed through it.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A parser that changes nothing, so that text values can go through Set like the other types.
std::string Same(const std::string& text) { return text; }

const char* BoolText(bool b) { return b ? "True" : "False"; }

std::string Getter(const std::string& key, const std::string& value) { return "\n\n> " + key + ": " + value; }

// Joins values with ", ": 1, 2 and 3 give "1, 2, 3". `quoted` matters for strings alone.
template <typename T>
std::string Joined(const std::vector<T>& values, bool quoted) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ", ";
    // Has to be decided at compile time: to_string has no overload for std::string, so an ordinary
    // `if` would not compile for string lists.
    if constexpr (std::is_same_v<T, std::string>)
      out += quoted ? "\"" + values[i] + "\"" : values[i];
    else
      out += std::to_string(values[i]);
  }
  return out;
}

// `lead` opens the line for a filled array only; an empty array has its own fixed wording.
template <typename T>
std::string ArrayLine(const char* lead, const std::string& key, const std::vector<T>& values, bool quoted = false) {
  if (values.empty()) return "\n\n> Array " + key + " is empty";
  return lead + key + ": [" + Joined(values, quoted) + "]";
}

// to_chars gives the shortest text that reads back as the same float, so 0.1f shows as "0.1",
// where to_string would give "0.100000". It writes no terminating zero, hence the string built
// from two pointers.
std::string FloatText(float f) {
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}
}  // namespace

bool DevellopingUtile::Enabled() { return Data::GetBoolSetting(kDeveloperSetting, false); }

// The keys must be lower case, because setcolor lower-cases the typed name before looking it up.
// The closing UpdateColor passes the stored colour to the hook, so hooks.colorChanged has to be
// set beforehand to receive it.
void DevellopingUtile::Start() {
  _colors = {
      {"white", {1, 1, 1, 1}},  {"red", {1, 0, 0, 1}},       {"blue", {0, 0, 1, 1}},
      {"green", {0, 1, 0, 1}},  {"cyan", {0, 1, 1, 1}},      {"yellow", {1, 0.9215686f, 0.0156863f, 1}},
      {"purple", {1, 0, 1, 1}}, {"orange", {1, 0.5f, 0, 1}},
  };
  UpdateColor();
}

Color DevellopingUtile::CurrentColor() { return Data::GetColor("DevUtileColor", Color{1, 1, 1, 1}); }

// Reads the colour back from the saved data, so a new colour must be stored before this is called.
// Without a hook nothing happens.
void DevellopingUtile::UpdateColor() {
  if (hooks.colorChanged) hooks.colorChanged(CurrentColor());
}

// Shared path of the single-value setters: `parse` turns args[1] into a value or throws, and
// `store` writes it under args[0]. A throw leaves both the save and the sandbox mark as they were.
// The output repeats the typed text, not the parsed value.
template <typename Parse, typename Store>
void DevellopingUtile::Set(const std::vector<std::string>& args, Parse parse, Store store) {
  // The value is parsed before anything is stored or marked.
  auto value = parse(Arg(args, 1));
  const std::string& key = Arg(args, 0);
  MarkSandbox();
  store(key, value);
  outputText += "\n\n> Variable " + key + " set to " + args[1];
}

void DevellopingUtile::MarkSandbox() { Data::SetBool("SandboxUsed", true); }

// Counts each year as 365 days, adds the days of the months before `month` and then the day as
// given. For day 1, month 1, year 2012, 365 * 2012 is 734380, which the constant cancels, so the
// result is 1.
std::optional<int> DevellopingUtile::TotalDays(int day, int month, int year) {
  if (month < 1 || month > 12) return std::nullopt;
  // Summed in 64 bits because 365 times a large year does not fit an int; the range test below
  // then makes the narrowing lossless.
  int64_t total = static_cast<int64_t>(day) + 365LL * year - 734380;
  // Stops before the given month: month 3 adds entries 0 and 1, and month 1 adds none.
  for (int m = 0; m < month - 1; ++m) total += _monthDaysArray[static_cast<size_t>(m)];
  if (total > INT32_MAX || total < INT32_MIN) return std::nullopt;
  return static_cast<int>(total);
}

// "SetInt.Money.500" becomes the command "setint" with the arguments "Money" and "500"; arguments
// keep their case.
void DevellopingUtile::Launch(std::string_view line) {
  std::vector<std::string> parts = Split(line, '.');
  std::string command = Lower(parts[0]);
  std::vector<std::string> args(parts.begin() + 1, parts.end());
  try {
    Run(command, args);
  } catch (const std::exception& e) {
    outputText += std::string("\n\n> Exception occured: ") + e.what();
  }
}

// `out` is an alias of outputText: most branches append to it, while clear and commands assign and
// so drop the earlier text.
void DevellopingUtile::Run(const std::string& c, const std::vector<std::string>& args) {
  std::string& out = outputText;
  // Getters.
  if (c == "getint") {
    // The getters print a fallback for a key that has no value: 0, False or "not initialized". The
    // output alone does not tell a stored 0 from a missing one; hasint does.
    out += Getter(Arg(args, 0), std::to_string(Data::GetInt(Arg(args, 0), 0)));
  } else if (c == "getlong") {
    out += Getter(Arg(args, 0), std::to_string(Data::GetLong(Arg(args, 0), 0)));
  } else if (c == "getfloat") {
    out += Getter(Arg(args, 0), FloatText(Data::GetFloat(Arg(args, 0), 0)));
  } else if (c == "getbool") {
    out += Getter(Arg(args, 0), BoolText(Data::GetBool(Arg(args, 0), false)));
  } else if (c == "getstring") {
    out += Getter(Arg(args, 0), Data::GetString(Arg(args, 0), "not initialized"));
  } else if (c == "getintsetting") {
    out += Getter(Arg(args, 0), std::to_string(Data::GetIntSetting(Arg(args, 0), 0)));
  } else if (c == "getlongsetting") {
    out += Getter(Arg(args, 0), std::to_string(Data::GetLongSetting(Arg(args, 0), 0)));
  } else if (c == "getboolsetting") {
    out += Getter(Arg(args, 0), BoolText(Data::GetBoolSetting(Arg(args, 0), false)));
  } else if (c == "getstringsetting") {
    out += Getter(Arg(args, 0), Data::GetStringSetting(Arg(args, 0), "not initialized"));
  } else if (c == "getintarray") {
    out += ArrayLine("\n\n> Array ", Arg(args, 0), Data::GetIntArray(Arg(args, 0)));
  } else if (c == "getlongarray") {
    out += ArrayLine("\n\n Array ", Arg(args, 0), Data::GetLongArray(Arg(args, 0)));
  } else if (c == "getstringarray") {
    out += ArrayLine("\n\n Array ", Arg(args, 0), Data::GetStringArray(Arg(args, 0)), true);
  } else if (c == "hasint") {
    out += "\n\n> Int " + Arg(args, 0) + " exists: [" + BoolText(Data::HasInt(Arg(args, 0))) + "]";
    // Setters: each value is parsed before anything is stored.
  } else if (c == "setint") {
    Set(args, ParseWhole<int32_t>, [](const std::string& k, int32_t v) { Data::SetInt(k, v); });
  } else if (c == "setlong") {
    Set(args, ParseWhole<int64_t>, [](const std::string& k, int64_t v) { Data::SetLong(k, v); });
  } else if (c == "setfloat") {
    Set(args, ParseFloat, [](const std::string& k, float v) { Data::SetFloat(k, v); });
  } else if (c == "setbool") {
    Set(args, ParseBool, [](const std::string& k, bool v) { Data::SetBool(k, v); });
  } else if (c == "setstring") {
    Set(args, Same, [](const std::string& k, const std::string& v) { Data::SetString(k, v); });
  } else if (c == "setintsetting") {
    Set(args, ParseWhole<int32_t>, [](const std::string& k, int32_t v) { Data::SetIntSetting(k, v); });
  } else if (c == "setlongsetting") {
    Set(args, ParseWhole<int64_t>, [](const std::string& k, int64_t v) { Data::SetLongSetting(k, v); });
  } else if (c == "setboolsetting") {
    Set(args, ParseBool, [](const std::string& k, bool v) { Data::SetBoolSetting(k, v); });
  } else if (c == "setstringsetting") {
    Set(args, Same, [](const std::string& k, const std::string& v) { Data::SetStringSetting(k, v); });
  } else if (c == "setintarray" || c == "setlongarray") {
    // Cannot go through Set, since one argument holds several values: "1|2|3" gives three. All
    // parts are parsed before MarkSandbox, so one bad part, even an empty one as in "1||3", leaves
    // the old array in place.
    const std::string& key = Arg(args, 0);
    std::vector<int64_t> values;
    for (const std::string& part : Split(Arg(args, 1), '|'))
      values.push_back(c == "setintarray" ? ParseWhole<int32_t>(part) : ParseWhole<int64_t>(part));
    MarkSandbox();
    if (c == "setintarray") {
      // Narrowing back to int32_t loses nothing, as for setintarray each part was already parsed
      // as int32_t.
      Data::SetIntArray(key, std::vector<int32_t>(values.begin(), values.end()));
      out += "\n\n> Int array " + key + " set to " + args[1];
    } else {
      Data::SetLongArray(key, values);
      out += "\n\n> Long array " + key + " set to " + args[1];
    }
    // The console itself and the game around it.
  } else if (c == "setcolor") {
    // Looks up the lower-cased name, but the error shows it as typed.
    auto it = _colors.find(Lower(Arg(args, 0)));
    if (it == _colors.end()) throw CommandError("there is no colour \"" + args[0] + "\"");
    Data::SetColor("DevUtileColor", it->second);
    UpdateColor();
  } else if (c == "debug") {
    // Without an argument the command switches debugging on. The setting is stored before
    // CheckDebug is called, so a check that reads it sees the new value.
    bool on = args.empty() ? true : ParseBool(args[0]);
    Data::SetBoolSetting("debug", on);
    CustomDebug::CheckDebug();
    out += "\n\n> Debug: " + (args.empty() ? std::string("true") : args[0]);
  } else if (c == "log") {
    if (hooks.showLogPanel) hooks.showLogPanel();
  } else if (c == "clear") {
    out = "> Cleared";
  } else if (c == "commands") {
    out = commandsList;
  } else if (c == "fps") {
    int fps = ParseWhole<int32_t>(Arg(args, 0));
    // The frame loop cannot run at no frames a second.
    if (fps < 1) throw CommandError("the frame rate must be at least 1");
    Data::SetIntSetting("Fps", fps);
    out += "\n\n> Target frame rate: " + args[0];
  } else if (c == "persistentdatapath") {
    out += "\n\n> " + Device::DataFolder().string();
  } else if (c == "home") {
    if (hooks.loadScene) hooks.loadScene("SampleScene");
    out += "\n\n> Success";
  } else if (c == "start") {
    MarkSandbox();
    // Sets four settings, "AppUnlocked5" to "AppUnlocked8".
    for (int i = 5; i <= 8; ++i) Data::SetBoolSetting("AppUnlocked" + std::to_string(i), true);
    out += "\n\n> Success";
  } else if (c == "steamachievement") {
    // Kept so that old command lists still run; the desktop build has no such service.
  } else if (c == "totaldays") {
    int day = ParseWhole<int32_t>(Arg(args, 0));
    int month = ParseWhole<int32_t>(Arg(args, 1));
    int year = ParseWhole<int32_t>(Arg(args, 2));
    // TotalDays answers nothing both for a bad month and for a result outside int. With the month
    // ruled out here, an empty answer below can only mean the second, which its message relies on.
    if (month < 1 || month > 12) throw CommandError("the month must be 1 to 12");
    std::optional<int> total = TotalDays(day, month, year);
    if (!total) throw CommandError("the date is too far away");
    out += "\n\n> Total days: " + std::to_string(*total);
  } else {
    // An empty line ends here too, since its command name is the empty string.
    out += "\n\n> This command doesn't exists! Type \"commands\" to see commands list";
  }
}
