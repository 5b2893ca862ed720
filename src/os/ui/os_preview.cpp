// The in-game desktop's state (see os_preview.h): the system shown and its
// style, the boot, installer and log-in sequence, opening, hiding and
// stacking the app windows, the start panel and the banner, full screen, and
// the clock that runs every tween. What it draws lives beside it: the
// desktop's layers and wallpapers (os_preview_desktop.cpp), the taskbar
// (os_preview_taskbar.cpp), the windows (os_preview_windows.cpp), the boot
// screens (os_preview_screens.cpp) and the pointer (os_preview_input.cpp).
#include "os/ui/os_preview.h"

#include <algorithm>
#include <cmath>

#include "os/ui/os_preview_parts.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/widgets.h"

using namespace OsPreviewParts;

// Keeps the simulated desktop as flags, timers and fades: the click and open methods set them, and
// Update moves them on. A new look enters through InitializeOS, which limits its values, stores it
// in look_ and derives style_ from it; the wallpaper and theme edits alter a copy and take the
// same way. Windows and app contents sit in two arrays under the same app index. Timers that can
// be idle hold a negative value, and Frame keeps drawing from advancing time twice in one ImGui
// frame.
OSPreview* OSPreview::Instance = nullptr;

namespace {
constexpr int kMaxWindowDesign = 5;
constexpr int kMaxWidgets = OSPreview::kWidgetKinds;
}  // namespace

// ---- Setup -----------------------------------------------------------------

OSPreview::OSPreview() {
  // The desktop built last becomes the shared instance; the destructor clears the pointer only if
  // it still names this object, so a newer desktop keeps it.
  Instance = this;
  look_.title = "OS";
  look_.appLevels.assign(OsApps::kCount, 0);
  ApplyStyle();
}

OSPreview::~OSPreview() {
  // Stops a looping notification sound, which would otherwise play on after the desktop is gone.
  DropNotification();
  if (Instance == this) Instance = nullptr;
}

void OSPreview::ConnectGameSounds() {
  hooks.playNotificationSound = [](bool loop) { AudioController::PlaySound("success", loop); };
  hooks.stopNotificationSound = [] { AudioController::StopSound("success"); };
}

// The app names its own slot through AppIndex. An empty pointer or an index outside the window
// array is dropped, and a later app with the same index takes the slot over.
void OSPreview::AddApp(OsAppPtr app) {
  if (!app) return;
  const int i = app->AppIndex();
  if (i < 0 || i >= kWindows) return;
  contents_[static_cast<size_t>(i)] = std::move(app);
}

OsAppContent* OSPreview::Content(int appIndex) const {
  if (appIndex < 0 || appIndex >= kWindows) return nullptr;
  return contents_[static_cast<size_t>(appIndex)].get();
}

// Answers 0 for an app that is not there. The list in the look may be shorter than the number of
// apps: past its end the first four still count as level 1 and the others as 0.
int OSPreview::AppLevel(int appIndex) const {
  if (appIndex == OsApps::kGameTester) return testerButtonShown_ ? 1 : 0;
  if (appIndex < 0 || appIndex >= static_cast<int>(look_.appLevels.size()))
    return appIndex >= 0 && appIndex < 4 ? 1 : 0;
  const int level = std::max(0, look_.appLevels[static_cast<size_t>(appIndex)]);
  // The clock, files, browser and settings are always there.
  return appIndex < 4 ? std::max(1, level) : level;
}

bool OSPreview::AppShownOnTaskbar(int j) const {
  if (j == OsApps::kGameTester) return testerButtonShown_;
  return AppLevel(j) > 0;
}

bool OSPreview::TaskbarButtonShown(int appIndex) const {
  if (appIndex < 0 || appIndex >= kWindows) return false;
  return AppShownOnTaskbar(appIndex);
}

// Works on a copy and stores it once every field is in range. The order matters: look_ must be set
// before windows are closed, because CloseApp passes its design level to a window that stays open,
// and before ApplyStyle, which reads it.
void OSPreview::InitializeOS(const OsLook& given, bool reopenApps) {
  CloseStartPanel();
  OsLook look = given;
  // Values come from saves and rival records: everything out of range falls
  // back to what the desktop has.
  look.appsDesignLevel = std::clamp(look.appsDesignLevel, 0, 2);
  look.windowDesignLevel = std::clamp(look.windowDesignLevel, 0, kMaxWindowDesign);
  // An unknown taskbar falls back to the first design instead of the nearest one, and so does the
  // animation level below: 3 becomes 0, not 2.
  if (look.taskbarDesignLevel < 0 || look.taskbarDesignLevel >= kTaskbarVariants) look.taskbarDesignLevel = 0;
  look.widgetsLevel = std::clamp(look.widgetsLevel, 0, kMaxWidgets);
  look.wallpapersAvailable = std::clamp(look.wallpapersAvailable, 0, kWallpapers - 1);
  if (look.appLevels.size() > static_cast<size_t>(OsApps::kCount)) look.appLevels.resize(OsApps::kCount);
  for (int& l : look.appLevels) l = std::max(0, l);
  if (look.animationsLevel < 0 || look.animationsLevel > 2) look.animationsLevel = 0;
  look.installLevel = std::clamp(look.installLevel, 0, kInstallScreens - 1);
  look.loginLevel = std::clamp(look.loginLevel, 0, kLogInScreens - 1);
  if (look.font < 0) look.font = 0;
  // A negative wallpaper means "keep the present one"; the line after writes the settled index
  // back, so the colour lookup below has a valid record.
  if (look.wallpaper >= 0) wallpaperID_ = std::min(look.wallpaper, kWallpapers - 1);
  look.wallpaper = wallpaperID_;
  // A dark design shows the theme's wallpaper from its first frame: a colour
  // the design left at the light theme's default takes the dark one, while a
  // colour the design chose for itself stays.
  if (!look.isLight && look.darkThemeAvailable) {
    const Wallpaper& w = WallpaperRecord(look.wallpaper);
    if (look.wallpaperColor == w.lightTint) look.wallpaperColor = w.darkTint;
    if (look.backgroundElementsColor == w.backgroundElements[0]) look.backgroundElementsColor = w.backgroundElements[1];
    if (look.textAndIconsColor == w.texts[0]) look.textAndIconsColor = w.texts[1];
  }
  wallpaperTint_ = look.wallpaperColor;
  look_ = std::move(look);
  if (reopenApps) {
    for (int i = 0; i < kWindows; ++i)
      if (windows_[static_cast<size_t>(i)].active) CloseApp(i);
    if (hooks.quitGameTesting) hooks.quitGameTesting();
  }
  ApplyStyle();
}

// Rebuilds the desktop with its present look. The rebuild closes the open windows, so whether the
// settings were visible is noted beforehand and they are opened again at the end, without
// animation.
void OSPreview::InitializeOS() {
  const OsWindow& settings = windows_[OsApps::kSettings];
  const bool settingsOpen = settings.active && settings.shown;
  OsLook look = look_;
  look.wallpaper = -1;
  InitializeOS(look, true);
  if (settingsOpen) OpenApp(OsApps::kSettings, false);
}

void OSPreview::ApplyStyle() {
  const bool light = ShownLight();
  const OsFrameLook frame = FrameLookFor(look_.windowDesignLevel, light, false);
  style_.isLight = light;
  style_.appsDesignLevel = look_.appsDesignLevel;
  style_.windowDesignLevel = look_.windowDesignLevel;
  style_.windowBackground = frame.background;
  style_.text = light ? (look_.appsDesignLevel == 0 ? IM_COL32(0, 0, 0, 255) : IM_COL32(51, 51, 51, 255))
                      : IM_COL32(255, 255, 255, 255);
  style_.mutedText = light ? IM_COL32(110, 110, 120, 255) : IM_COL32(170, 172, 182, 255);
  style_.textAndIcons = U(look_.textAndIconsColor);
  style_.backgroundElements = U(look_.backgroundElementsColor);
  // The accent is the design's text-and-icons colour unless it is plain
  // black or white, which would vanish on one of the themes.
  const Color& t = look_.textAndIconsColor;
  // Black sums to 0 and white to 3. A colour of 0.2, 0.4, 0.9 sums to 1.5 and is kept, while a
  // dark grey of 0.05 each sums to 0.15 and gives way to the fixed blue.
  const float sum = t.r + t.g + t.b;
  style_.accent = sum > 0.25f && sum < 2.75f ? U(t) : IM_COL32(60, 120, 230, 255);
  style_.rounding = look_.appsDesignLevel == 0 ? 2.0f : (look_.appsDesignLevel == 1 ? 6.0f : 12.0f);
}

// Changes only the look passed in; it takes effect when the caller hands that look to
// InitializeOS.
void OSPreview::ApplyWallpaper(OsLook& look, int id, bool light) {
  look.wallpaper = std::clamp(id, 0, kWallpapers - 1);
  const Wallpaper& w = WallpaperRecord(look.wallpaper);
  const size_t k = light ? 0 : 1;
  look.wallpaperColor = light ? w.lightTint : w.darkTint;
  look.backgroundElementsColor = w.backgroundElements[k];
  look.textAndIconsColor = w.texts[k];
}

void OSPreview::EditWallpaper(int id) {
  OsLook look = look_;
  ApplyWallpaper(look, id, ShownLight());
  // With false the open windows stay as they are; a change of theme passes true and closes them,
  // so that apps are told the new theme when they open again.
  InitializeOS(look, false);
}

void OSPreview::EditTheme(bool isLight) {
  OsLook look = look_;
  look.isLight = isLight;
  // Without a dark theme the wallpaper keeps its light colours even when the dark look is chosen.
  ApplyWallpaper(look, wallpaperID_, isLight || !look.darkThemeAvailable);
  InitializeOS(look, true);
}

// ---- Screens ---------------------------------------------------------------

void OSPreview::StartOSPreview() {
  DropNotification();
  testerButtonShown_ = true;
  // Zero starts the boot clock. Update opens the log-in page after 0.25 seconds and sets the clock
  // back to -1 at kBootSeconds.
  bootTime_ = 0.0f;
  desktopFade_ = 0.0f;
}

void OSPreview::OpenOsInstallPanel() {
  screen_ = Screen::Installer;
  // Phase 0 waits for the click, 1 counts the installation, and 2 holds the finished screen for a
  // second before the log-in page follows.
  installPhase_ = 0;
  installClicked_ = false;
  installTime_ = 0.0f;
  installedTime_ = -1.0f;
  installFade_ = 0.0f;
  logInFade_ = 0.0f;
  wallpaperZoom_ = look_.animationsLevel == 2 ? 1.7f : 1.0f;
}

void OSPreview::ClickInstall() {
  if (screen_ != Screen::Installer || installClicked_) return;
  installClicked_ = true;
  installPhase_ = 1;
  installTime_ = 0.0f;
}

void OSPreview::FinishOsInstallment() {
  OpenLogInPage();
  // The installer fades out over the log-in screen.
  if (look_.animationsLevel >= 1) installFade_ = 1.0f;
}

void OSPreview::OpenLogInPage() {
  screen_ = Screen::LogIn;
  logInTime_ = -1.0f;
  logInFade_ = 0.0f;
  wallpaperZoom_ = look_.animationsLevel == 2 ? 1.7f : 1.0f;
}

void OSPreview::ClickLogInButton() {
  // A time of zero or more means the log-in is already running, so a second press does not start
  // it over. Update counts it up and calls ClickLogIn at kLogInSeconds.
  if (screen_ != Screen::LogIn || logInTime_ >= 0.0f) return;
  logInTime_ = 0.0f;
}

void OSPreview::ClickLogIn() {
  screen_ = Screen::Desktop;
  logInTime_ = -1.0f;
  if (look_.animationsLevel == 0) {
    desktopFade_ = 1.0f;
    logInFade_ = 0.0f;
    return;
  }
  desktopFade_ = 0.0f;
  // The desktop waits 0.25 seconds and then fades in over another 0.25, while the log-in screen
  // fades out over 0.4 from the start.
  desktopFadeDelay_ = 0.25f;
  logInFade_ = 1.0f;
}

void OSPreview::OpenDefaultPreview() {
  DropNotification();
  screen_ = Screen::Desktop;
  desktopFade_ = 1.0f;
  logInFade_ = 0.0f;
  installFade_ = 0.0f;
  logInTime_ = -1.0f;
  wallpaperZoom_ = 1.0f;
}

// ---- Windows ---------------------------------------------------------------

void OSPreview::OpenApp(int id, bool anim) {
  if (id < 0 || id >= kWindows) return;
  if (!AppShownOnTaskbar(id)) return;
  OsWindow& w = windows_[static_cast<size_t>(id)];
  w.Activate(anim, look_.animationsLevel);
  w.active = true;
  // Only the first opening, or one after CloseApp, picks a place and tells the content. A window
  // that was merely hidden comes back where it was, with its content undisturbed.
  if (!w.inited) {
    w.inited = true;
    // Both ends are included, so the offsets run from -300 to 299 across and from -75 to 74 down.
    std::uniform_int_distribution<int> rx(-300, 299), ry(-75, 74);
    const int x = rx(placeRandom_), y = ry(placeRandom_);
    w.Place(x, y);
    if (OsAppContent* c = Content(id)) c->OnAppOpened(look_.appsDesignLevel, ShownLight());
  }
  BringToFront(id);
}

void OSPreview::CloseApp(int id) {
  if (id < 0 || id >= kWindows) return;
  OsWindow& w = windows_[static_cast<size_t>(id)];
  OsAppContent* c = Content(id);
  // The block holds for one close only: it is cleared here, and the next call closes the window as
  // usual.
  if (w.blockClose) {
    // Kept on screen and restyled in place; it stays open, so the next
    // rebuild still finds it among the open windows.
    w.blockClose = false;
    w.inited = true;
    if (c) c->OnAppOpened(look_.appsDesignLevel, ShownLight());
    return;
  }
  w.active = false;
  w.inited = false;
  w.Hide(look_.animationsLevel);
  if (c) c->OnAppClosed();
}

// Unlike CloseApp this leaves active and inited set and does not notify the content, so the app
// counts as open while out of sight.
void OSPreview::HideApp(int id) {
  if (id < 0 || id >= kWindows) return;
  windows_[static_cast<size_t>(id)].Hide(look_.animationsLevel);
}

void OSPreview::FullScreenApp(int id) {
  if (id < 0 || id >= kWindows) return;
  windows_[static_cast<size_t>(id)].FullScreenClick();
}

void OSPreview::BringToFront(int id) {
  if (id < 0 || id >= kWindows) return;
  // The counter only grows, so the window raised last has the highest order and no two raised
  // windows share one.
  windows_[static_cast<size_t>(id)].order = ++nextOrder_;
}

void OSPreview::BlockClose(int id) {
  if (id < 0 || id >= kWindows) return;
  windows_[static_cast<size_t>(id)].blockClose = true;
}

// A window on its way out no longer counts, even while it is still drawn. Answers -1 when no
// window is visible.
int OSPreview::FrontWindow() const {
  int best = -1, order = -1;
  for (int i = 0; i < kWindows; ++i) {
    const OsWindow& w = windows_[static_cast<size_t>(i)];
    if (w.shown && !w.hiding && w.order > order) best = i, order = w.order;
  }
  return best;
}

// ---- Start panel and banner ------------------------------------------------

void OSPreview::CloseStartPanel() {
  if (!startPanelOpen_) return;
  startPanelOpen_ = false;
  // With animations on, the fade is left alone here and Update brings it down.
  if (look_.animationsLevel == 0) startPanelFade_ = 0.0f;
}

void OSPreview::ClickStartPanel() {
  if (startPanelOpen_) {
    CloseStartPanel();
    return;
  }
  startPanelOpen_ = true;
  if (look_.animationsLevel == 0) startPanelFade_ = 1.0f;
}

void OSPreview::ClickReload() {
  // StartOSPreview switches the tester button on, so its former state is saved and put back.
  const bool tester = testerButtonShown_;
  StartOSPreview();
  testerButtonShown_ = tester;
  CloseStartPanel();
  startPanelFade_ = 0.0f;
}

void OSPreview::ClickOff() {
  CloseStartPanel();
  startPanelFade_ = 0.0f;
  // In full screen the power button only leaves that view; the hook is not called.
  if (fullScreenOpen_) {
    CloseFullScreen();
    return;
  }
  if (layout_.state != OsLayout::kPreview && hooks.powerOff) hooks.powerOff();
}

void OSPreview::ShowNotification(const std::string& title, const std::string& description, int iconApp, bool autoClose,
                                 bool sound, std::function<void()> clickAction) {
  if (!notificationsEnabled_) return;
  bannerShown_ = true;
  // Cancels the fade-out of an earlier banner, so that the new one does not vanish with it.
  bannerClosing_ = false;
  bannerTitle_ = title;
  bannerText_ = description;
  if (look_.taskbarDesignLevel > 0) bannerIcon_ = iconApp;
  bannerAutoClose_ = autoClose;
  bannerTime_ = 0.0f;
  bannerLoop_ = sound && !autoClose;
  if (look_.animationsLevel == 0) bannerFade_ = 1.0f;
  if (sound && soundsOn_ && hooks.playNotificationSound) hooks.playNotificationSound(!autoClose);
  bannerAction_ = std::move(clickAction);
}

// Removes the banner at once, with no fade and without running its click action.
void OSPreview::DropNotification() {
  if (bannerLoop_ && hooks.stopNotificationSound) hooks.stopNotificationSound();
  bannerLoop_ = false;
  bannerShown_ = false;
  bannerClosing_ = false;
  bannerAction_ = nullptr;
}

void OSPreview::ClickNotification() {
  if (!bannerShown_) return;
  if (hooks.stopNotificationSound) hooks.stopNotificationSound();
  bannerLoop_ = false;
  // The banner stays shown while Update fades it out over half a second, and is put away when the
  // fade reaches zero.
  bannerClosing_ = true;
  if (bannerAction_) bannerAction_();
}

// ---- Full screen -----------------------------------------------------------

void OSPreview::OpenFullScreen() {
  fullScreenOpen_ = true;
  layout_.SetSafeAreaState(OsLayout::kFullScreen);
}

void OSPreview::CloseFullScreen() {
  fullScreenOpen_ = false;
  layout_.SetSafeAreaState(OsLayout::kPreview);
}

void OSPreview::Frame(float dt) {
  const int frame = ImGui::GetCurrentContext() ? ImGui::GetFrameCount() : -1;
  // A second call in the same ImGui frame is ignored, or tweens would run at double speed when the
  // desktop is drawn twice. Without an ImGui context the number is -1 and each call updates.
  if (frame >= 0 && frame == updatedFrame_) return;
  updatedFrame_ = frame;
  Update(dt);
}

void OSPreview::DrawFullScreen(float dt) {
  if (!fullScreenOpen_) return;
  Frame(dt);
  Widgets::BeginScreenOverlay("##os_full_screen");
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  Draw(ImVec2(0, 0), size, 0.0f);
  // Must run before the check below returns, since ImGui needs an End for each window begun. The
  // flag is tested again because ClickOff can clear it.
  ImGui::End();
  if (!fullScreenOpen_) return;
  // Escape closes one layer at a time: the start panel first, then full screen.
  if (Widgets::EscapePressed()) {
    if (startPanelOpen_)
      ClickStartPanel();
    else
      CloseFullScreen();
  }
}

// ---- Time ------------------------------------------------------------------

void OSPreview::Update(float dt) {
  // A NaN step would stick in every timer it is added to, so unusable steps count as zero.
  if (dt < 0 || !std::isfinite(dt)) dt = 0;
  time_ += dt;
  const int anim = look_.animationsLevel;
  if (bootTime_ >= 0.0f) {
    const float before = bootTime_;
    bootTime_ += dt;
    // Tests for crossing the mark, not for reaching it exactly, so the page opens once per boot
    // even when a long frame jumps from 0 to 0.4.
    if (before < 0.25f && bootTime_ >= 0.25f) OpenLogInPage();
    if (bootTime_ >= kBootSeconds) bootTime_ = -1.0f;
  }
  if (screen_ == Screen::Installer) {
    if (installPhase_ == 1) {
      installTime_ += dt;
      if (installTime_ >= kInstallSeconds) {
        installPhase_ = 2;
        installedTime_ = 0.0f;
      }
    } else if (installPhase_ == 2) {
      installedTime_ += dt;
      if (installedTime_ >= 1.0f) FinishOsInstallment();
    }
  }
  if (logInTime_ >= 0.0f) {
    logInTime_ += dt;
    if (logInTime_ >= kLogInSeconds) ClickLogIn();
  }
  installFade_ = std::max(0.0f, installFade_ - dt / 0.25f);
  if (screen_ == Screen::Desktop) {
    if (desktopFadeDelay_ > 0.0f) {
      desktopFadeDelay_ -= dt;
    } else {
      desktopFade_ = std::min(1.0f, desktopFade_ + dt / 0.25f);
    }
    logInFade_ = std::max(0.0f, logInFade_ - dt / 0.4f);
    // Goes from 1.7 to 1 in half a second: a step of 0.1 takes off 0.14.
    if (anim == 2)
      wallpaperZoom_ = std::max(1.0f, wallpaperZoom_ - dt * 0.7f / 0.5f);
    else
      wallpaperZoom_ = 1.0f;
  }
  // With animations off one step covers the whole range, so the panel is fully in or out after a
  // single update.
  const float panelStep = anim == 0 ? 1.0f : dt / 0.25f;
  startPanelFade_ = std::clamp(startPanelFade_ + (startPanelOpen_ ? panelStep : -panelStep), 0.0f, 1.0f);
  if (bannerShown_) {
    bannerTime_ += dt;
    if (!bannerClosing_) bannerFade_ = std::min(1.0f, bannerFade_ + dt / 0.25f);
    // The time counts from the moment the banner was shown, fade-in included. A banner without
    // auto-close waits for a click or DropNotification.
    if (bannerAutoClose_ && bannerTime_ >= kBannerSeconds) bannerClosing_ = true;
    if (bannerClosing_) {
      bannerFade_ = std::max(0.0f, bannerFade_ - dt / 0.5f);
      if (bannerFade_ <= 0.0f) bannerShown_ = false, bannerClosing_ = false;
    }
  }
  for (OsWindow& w : windows_) w.Update(dt);
  // Contents are updated whether or not their window is open, so an app can go on working while
  // hidden.
  for (OsAppPtr& c : contents_)
    if (c) c->Update(*this, dt);
}
