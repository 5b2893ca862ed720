// The sandbox editor: rows that each change one stored value of the running
// game (a whole number of the save, a 64-bit one, a profile setting, or a
// multiplier on a slider) and a date editor that moves the calendar to any
// day from 2012 to 2100. Every change, the date included, goes through the
// shop's sandbox-use confirmation (asked once per slot), so a slot edited
// here never counts for achievements or boards; a profile setting written
// here is remembered so that no other slot counts it either.
//
// SandboxApp is the window of taskbar slot 10; the date editor and the
// multipliers sit on a panel of its own that the window opens.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SandboxChar {
  enum Kind { SaveInt = 0, SaveLong = 1, SettingInt = 2, SaveFloat = 3 };
  std::string key;
  int type = SaveInt;
  bool disableSandbox = true;  // a change needs the sandbox-use confirmation
  std::string labelKey;        // language key of the row's name
  float sliderMin = 0.1f, sliderMax = 10.0f;

  // What the field or slider holds now, and the value read at the last refresh.
  std::string input;
  float slider = 1.0f;
  int64_t _startValue = 0;
  float _startValueFloat = 1.0f;
  bool buttonsShown = false;

  // Reads the stored value into the field or slider; hides the buttons.
  void UpdateValue();
  // The buttons follow whether the edit is a valid, different value.
  void InputFieldValueChanged();
  void SliderValueChanged();
  // The edit as it would be stored: false when the field does not hold a
  // number this row can store.
  bool Edited(int64_t& whole, float& decimal) const;
  // "x1.5": the slider's value as the row shows it.
  std::string SliderText() const;
  void CancelChange();
};

class Sandbox {
 public:
  static constexpr int kFirstYear = 2012, kLastYear = 2100;
  struct Hooks {
    // The shop's sandbox-use confirmation; `apply` runs when it is given
    // (at once in a slot that already confirmed).
    std::function<void(std::function<void()> apply)> askSandboxUse;
    // After a change: the desktop's readouts follow.
    std::function<void()> valuesChanged;
  };

  static inline Sandbox* Instance = nullptr;
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  // The window's rows; the panel's rows.
  std::vector<SandboxChar> appChars, panelChars;

  // The window opens: every row reads its value again.
  void OpenApp();
  // The panel: its rows and the date fields show what is stored now.
  void OpenSandbox();
  void CloseSandbox() { panelOpen = false; }
  bool panelOpen = false;

  // The row's confirm: nothing when the edit is not a valid value; else the
  // change goes through the confirmation.
  void ConfirmChange(SandboxChar& row);

  // The date editor: day, month and year fields.
  std::array<std::string, 3> dateInputs;
  bool dateButtonsShown = false;
  // The complaints of the last check, first to last (also in the debug log).
  std::vector<std::string> dateMessages;
  // Checks the fields; answers (and shows the buttons) when they hold a new valid date.
  bool DateValueChanged();
  // Moves the calendar there (after the confirmation); nothing when the
  // fields do not hold a new valid date.
  void ConfirmDateClick();
  void CancelDateClick();

  // A whole number as a player types it: spaces around it and a sign allowed.
  static bool ParseWhole(std::string_view text, int64_t& out);
  // Moves the calendar to a valid date (the month's length follows it) and
  // stores it in the save.
  static void MoveDate(int day, int month, int year);

  Hooks hooks;

 private:
  void Apply(std::function<void()> change, bool needsConfirmation);
  void ShowDate();
};
