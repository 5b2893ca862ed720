/*
 * Lets the player overwrite saved values, multipliers and the calendar date. Opening the window or
 * the panel loads each row's stored value as its start value; edits are parsed and compared with
 * it to decide whether the confirm and cancel buttons show. Confirmed changes go through Apply(),
 * which handles the sandbox confirmation before anything is written. The data is written only
 * inside the function handed to Apply(), so a declined question changes nothing.
 */
#include "rewards/sandbox.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "rewards/sandbox_use.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"

namespace {
bool FitsInt32(int64_t v) {
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}
// A stored value that is infinite or not a number becomes 1.0, the neutral multiplier.
float RoundTenth(float f) { return std::isfinite(f) ? CustomMath::Round(f, 1) : 1.0f; }

SandboxChar MakeRow(const char* key, int type, const char* labelKey, float lo = 0.1f, float hi = 10.0f) {
  SandboxChar row;
  row.key = key;
  row.type = type;
  row.labelKey = labelKey;
  row.sliderMin = lo;
  row.sliderMax = hi;
  return row;
}
}  // namespace

bool Sandbox::ParseWhole(std::string_view text, int64_t& out) {
  auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int64_t v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up: "12a" stops at the letter and is refused, as is a number
  // beyond 64 bits. `out` is written only on success, so callers keep their old value otherwise.
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  out = v;
  return true;
}

// ---- Rows --------------------------------------------------------------------

void SandboxChar::UpdateValue() {
  buttonsShown = false;
  switch (type) {
    case SaveInt:
      _startValue = Data::GetInt(key, 0);
      break;
    case SaveLong:
      _startValue = Data::GetLong(key, 0);
      break;
    case SettingInt:
      _startValue = Data::GetIntSetting(key, 0);
      break;
    default:
      _startValueFloat = RoundTenth(Data::GetFloat(key, 1.0f));
      CustomDebug::Log("_startValueFloat: " + std::to_string(_startValueFloat));
      break;
  }
  if (type == SaveFloat) {
    slider = _startValueFloat;
  } else {
    input = std::to_string(_startValue);
  }
}

// Fills only the output that fits the row's type and leaves the other as the caller set it. False
// means the text cannot be stored in that type.
bool SandboxChar::Edited(int64_t& whole, float& decimal) const {
  if (type == SaveFloat) {
    decimal = RoundTenth(std::clamp(slider, sliderMin, sliderMax));
    return true;
  }
  if (!Sandbox::ParseWhole(input, whole)) return false;
  // The other whole-number types are stored in 32 bits: 3000000000 is accepted for the balance but
  // refused for the gems, where the cast in ConfirmChange() would change it.
  return type == SaveLong || FitsInt32(whole);
}

void SandboxChar::InputFieldValueChanged() {
  int64_t v = 0;
  float f = 0;
  buttonsShown = Edited(v, f) && v != _startValue;
}

void SandboxChar::SliderValueChanged() {
  int64_t v = 0;
  float f = 0;
  Edited(v, f);
  // Both sides are rounded to tenths, so a real change is about 0.1 and the margin only absorbs
  // float error: from 1.0, a slider at 1.04 shows no buttons and one at 1.06 does.
  buttonsShown = std::fabs(f - _startValueFloat) > 0.005f;
}

std::string SandboxChar::SliderText() const {
  char text[32];
  // Clamped and rounded exactly as in Edited(), so the label shows the value that a confirmation
  // would store.
  std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(RoundTenth(std::clamp(slider, sliderMin, sliderMax))));
  return CustomMath::LocalDecimals(text);
}

void SandboxChar::CancelChange() {
  if (type == SaveFloat) {
    slider = _startValueFloat;
  } else {
    input = std::to_string(_startValue);
  }
  buttonsShown = false;
}

// ---- The editor ----------------------------------------------------------------

Sandbox::~Sandbox() {
  if (Instance == this) Instance = nullptr;
}

Sandbox::Sandbox() {
  Instance = this;
  // The window: the company's money, research points and gems.
  appChars = {
      MakeRow("Balance", SandboxChar::SaveLong, "balance"),
      MakeRow("ResearchPoints", SandboxChar::SaveInt, "research_points"),
      MakeRow("Fans", SandboxChar::SaveLong, "fans"),
      MakeRow("Gems", SandboxChar::SettingInt, "gems"),
  };
  // The panel: the sales and fans multipliers (the sales read them within 0.2 to 10).
  panelChars = {
      MakeRow("SandboxSalesMultiplier", SandboxChar::SaveFloat, "sandbox_sales_multiplier", 0.2f, 10.0f),
      MakeRow("FansSandboxMultiplier", SandboxChar::SaveFloat, "sandbox_fans_multiplier", 0.2f, 10.0f),
  };
}

void Sandbox::OpenApp() {
  // Reloading on each opening discards unconfirmed edits and picks up what play has changed since.
  for (SandboxChar& row : appChars) row.UpdateValue();
}

void Sandbox::OpenSandbox() {
  panelOpen = true;
  for (SandboxChar& row : panelChars) row.UpdateValue();
  ShowDate();
}

void Sandbox::ShowDate() {
  dateInputs = {std::to_string(TimeController::Day), std::to_string(TimeController::Month),
                std::to_string(TimeController::Year)};
  dateButtonsShown = false;
  dateMessages.clear();
}

// Runs `change` at once or hands it to the confirmation hook, which may call it later or not at
// all. Callers therefore put every write inside `change`, and the sandbox object has to live until
// the question is answered. valuesChanged comes after the write, so its listener reads the new
// values.
void Sandbox::Apply(std::function<void()> change, bool needsConfirmation) {
  auto marked = [this, change = std::move(change)] {
    change();
    if (hooks.valuesChanged) hooks.valuesChanged();
  };
  if (needsConfirmation && hooks.askSandboxUse) {
    hooks.askSandboxUse(marked);
  } else {
    // Without the shop's panel the change still marks the slot.
    if (needsConfirmation) SandboxUse::Mark();
    marked();
  }
}

void Sandbox::ConfirmChange(SandboxChar& row) {
  int64_t v = 0;
  float f = 0;
  // The text is parsed again here, so a row whose field no longer holds a valid number is not
  // written.
  if (!row.Edited(v, f)) return;
  const std::string key = row.key;
  const int type = row.type;
  // A declined confirmation leaves the row as edited, its buttons shown.
  SandboxChar* shown = &row;
  // The number is copied, so typing while the question is open does not alter what gets stored.
  // The row is held by pointer: appChars and panelChars must not be rebuilt or resized until the
  // answer has arrived.
  Apply(
      [key, type, v, f, shown] {
        shown->buttonsShown = false;
        switch (type) {
          case SandboxChar::SaveInt:
            Data::SetInt(key, static_cast<int32_t>(v));
            break;
          case SandboxChar::SaveLong:
            Data::SetLong(key, v);
            break;
          case SandboxChar::SettingInt:
            Data::SetIntSetting(key, static_cast<int32_t>(v));
            // Settings are shared by all save slots, so marking the slot does not cover them; the
            // key itself is marked, which is what the leaderboards ask about for the level.
            SandboxUse::MarkProfileValue(key);
            break;
          default:
            Data::SetFloat(key, f);
            break;
        }
      },
      row.disableSandbox);
}

bool Sandbox::DateValueChanged() {
  dateMessages.clear();
  auto complain = [this](const char* message) {
    dateMessages.emplace_back(message);
    CustomDebug::Log(message);
  };
  bool ok = true;
  int64_t year = 0, month = 0, day = 0;
  // The year is checked apart from the month and day, so one pass can report a wrong year together
  // with a wrong month.
  if (!ParseWhole(dateInputs[2], year)) {
    complain("Can't parse year");
    ok = false;
  } else if (year < kFirstYear || year > kLastYear) {
    complain("Incorrect year");
    ok = false;
  }
  if (!ParseWhole(dateInputs[1], month)) {
    complain("Can't parse month");
    ok = false;
  } else if (month < 1 || month > 12) {
    complain("Incorrect month");
    // The day is reached only with a valid month, because the month picks the entry of the month
    // lengths: month 4 reads index 3, while month 0 or 13 would read outside the table.
    ok = false;
  } else if (!ParseWhole(dateInputs[0], day)) {
    complain("Can't parse day");
    ok = false;
  } else if (day < 1 || day > TimeController::MonthDaysArray[static_cast<size_t>(month - 1)]) {
    complain("Incorrect day");
    ok = false;
  }
  if (ok && day == TimeController::Day && month == TimeController::Month && year == TimeController::Year) {
    complain("Date not changed");
    ok = false;
  }
  dateButtonsShown = ok;
  return ok;
}

void Sandbox::ConfirmDateClick() {
  // Checked again: a click that arrives while the buttons fade must not move
  // the calendar to a date the fields no longer hold.
  if (!DateValueChanged()) return;
  int64_t day = 0, month = 0, year = 0;
  // These results need no check, since DateValueChanged() has just accepted the same fields; its
  // range checks also make the casts to int below lossless.
  ParseWhole(dateInputs[0], day);
  ParseWhole(dateInputs[1], month);
  ParseWhole(dateInputs[2], year);
  Apply(
      [this, d = static_cast<int>(day), m = static_cast<int>(month), y = static_cast<int>(year)] {
        MoveDate(d, m, y);
        dateButtonsShown = false;
      },
      true);
}

// Refills the fields from the running calendar, so they show the date of now and not the one at
// the time the panel opened.
void Sandbox::CancelDateClick() { ShowDate(); }

void Sandbox::MoveDate(int day, int month, int year) {
  TimeController::SetDate(day, month, year);
  // SetDate() has to come first: the save takes its values from the calendar, and the total of
  // days is not among the arguments.
  Data::SetInt("year", TimeController::Year);
  Data::SetInt("month", TimeController::Month);
  Data::SetInt("day", TimeController::Day);
  Data::SetInt("TotalDays", TimeController::TotalDays);
}
