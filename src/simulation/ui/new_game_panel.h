// The main menu's new-game panel: the player names the company, picks a logo
// (a built-in one or an image file), chooses the mode, the length when it is
// unlocked and the first office's product kind when new offices are
// unlocked, and lands on the game screen. The same panel changes the logo of
// an existing slot, edits the rivals' names and shows the notice that an old
// save can no longer be read. The rules are Initialization's; this draws.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/initialization.h"
#include "simulation/ui/image_file_chooser.h"
#include "ui_kit/builtin_logos.h"

class NewGamePanel {
 public:
  // Made with the main menu: starts the choices over and sets
  // Initialization::Instance (cleared again by the destructor).
  NewGamePanel();
  ~NewGamePanel();
  NewGamePanel(const NewGamePanel&) = delete;
  NewGamePanel& operator=(const NewGamePanel&) = delete;

  // The new-game button: opens the name step.
  void Open();
  // A save slot's logo button: changes the logo of slot `slot`.
  void OpenEditLogo(int slot);
  // The rival-names button: opens the rival-name editor.
  void OpenRivalNames();
  // The continue button: continues the current slot, or opens the panel, or
  // shows the old-save notice.
  void OnPlayClick();

  // Draws whatever part is open; call once a frame above the menu.
  void Draw();
  // Whether any part of the panel is showing (the menu then ignores its own buttons).
  bool IsOpen() const;

  Initialization& Controller() { return init_; }
  ImageFileChooser& Chooser() { return chooser_; }
  bool OldSaveNoticeOpen() const { return oldSaveNotice_; }
  // The texts of the refusal notice ("old_save" or "damaged_save").
  const std::string& NoticeKey() const { return noticeKey_; }
  bool RivalNamesOpen() const { return rivalNamesOpen_; }
  // Runs after a slot's logo was changed in edit mode (the slot list redraws it).
  std::function<void()> onLogoSaved;

 private:
  void DrawName();
  void DrawLogo();
  void DrawMode();
  void DrawLength();
  void DrawComponent();
  void DrawRivalNames();
  void DrawOldSaveNotice();
  bool BeginPanel(const char* id, float width, float height, std::string_view title = {});
  void EndPanel();
  void SyncGalleryPicture();
  void AnimateHighlights(float dt);

  Initialization init_;
  ImageFileChooser chooser_;
  LogoPicture galleryPicture_;
  int shownGalleryRevision_ = -1;
  std::string nameInput_;
  std::string logoMessage_;
  int focusLogo_ = -1;         // logo button to take the keyboard focus next frame
  bool focusConfirm_ = false;  // the logo step's confirm button takes it
  float panelAlpha_ = 0;
  Initialization::Step lastStep_ = Initialization::Step::Closed;
  // Highlight alphas of the mode and length buttons (15/255 resting, 50/255 highlighted).
  std::array<float, 3> modeAlpha_{};
  std::array<float, 2> lengthAlpha_{};
  bool oldSaveNotice_ = false;
  std::string noticeKey_ = "old_save";  // the refusal's texts: "old_save" or "damaged_save"
  bool rivalNamesOpen_ = false;
  std::vector<std::string> rivalRows_;
};
