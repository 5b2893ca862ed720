// The menu's settings panel, its save-slot panel and the welcome page: the
// rows of the settings (which keys, their choices and labels, and what runs
// after a change live here, as the screen's data), the cloud buttons, the
// language button, deleting everything, and one card per save slot. The
// rules are SettingsScript's; this draws them and owns the rows' table.
#pragma once

#include <functional>
#include <string>

#include "shell/settings_script.h"

class MainMenuUI;

class SettingsPanel {
 public:
  SettingsPanel(SettingsScript& script, MainMenuUI& menu);
  // `blocked`: another panel is over these, so they take no input.
  void Draw(bool blocked);
  bool IsOpen() const { return script_.settingsOpen || script_.savesOpen || script_.welcomePage; }

  // The feedback form, while a screen that has one is running (unset: no button).
  static inline std::function<void()> openFeedback;

 private:
  void DrawSettings(bool blocked);
  void DrawSaves(bool blocked);
  void DrawWelcome(bool blocked);
  void DrawDeleteAllConfirm();
  void DrawDeleteSlotConfirm();
  // A kept cloud copy after the slots: restore it (when it can be read) or delete it.
  void DrawKeptCopyRow(const std::string& key, float width);
  void DrawKeptCopyConfirm();
  void DrawRow(SettingsScript::Setting& row, float width);
  void DrawSaveRow(SettingsScript::SaveRow& row, float width);

  SettingsScript& script_;
  MainMenuUI& menu_;
};
