// The main-menu screen: the circuit-board backdrop, the game's logo and
// title, the big menu buttons (continue, new game, rival companies, save
// slots, settings, about, quit), the notices of the menu, its settings and
// save-slot panels and the new-game panel. The logic of the
// notices and buttons is MainMenuUI's; this screen draws it and owns the
// objects of the menu.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "shell/halloween_menu_animator.h"
#include "shell/main_menu_ui.h"
#include "shell/scene_controller.h"
#include "shell/settings_script.h"
#include "shell/ui/settings_panel.h"
#include "ui_kit/animations.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/navigation.h"

class NewGamePanel;

class MainMenuScreen : public Screen {
 public:
  // `withIntro`: the menu follows the boot screen, so its parts appear after
  // the intro; otherwise (back from a game) they show at once.
  explicit MainMenuScreen(bool withIntro);
  ~MainMenuScreen() override;
  void Start() override;
  void Frame(float dt) override;

  // A layer of a higher folder drawn over the menu (the feedback form its
  // settings open): `draw` runs each frame after the menu, `open` says
  // whether it covers the menu (whose buttons then wait).
  struct Overlay {
    std::function<void(float dt)> draw;
    std::function<bool()> open;
  };
  Overlay overlay;

  MainMenuUI& Menu() { return menu_; }
  NewGamePanel& NewGame() { return *newGame_; }
  SettingsScript& Settings() { return settings_; }

 private:
  void Draw();
  void DrawButtons(float alpha);
  void DrawNotices();
  void DrawInfoPanel();
  void DrawLanguagePanel();
  void DrawStorageNoticePanel();
  void DrawSaveTooBigPanel();
  void DrawPollPanel();
  void DrawSeasonal(ImDrawList* bg);
  void DrawThemeButtons(float alpha);
  // A large menu button at `pos` (layout units, top-left); true when clicked.
  bool MenuButton(int slot, const char* label, const char* sub, ImVec2 pos, ImVec2 size, bool primary, float alpha);
  bool ModalOpen() const;

  // First: the screens' focus scopes use it as they are made.
  InputController input_;
  Animations animations_;
  AudioController audio_{routines_};
  MainMenuUI menu_;
  HalloweenMenuAnimator halloween_;
  std::unique_ptr<NewGamePanel> newGame_;
  SettingsScript settings_{menu_};
  SettingsPanel settingsPanel_{settings_, menu_};
  bool withIntro_;
  float time_ = 0;
  std::array<float, 8> hover_{};
  float infoAlpha_ = 0;
};
