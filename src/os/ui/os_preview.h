// The in-game operating system's desktop: one object of the game screen that
// shows one system, the player's own design or a rival's, wherever it runs
// (the designer's design page, full screen, or the lit screen of a drawn
// laptop or monitor). It boots behind a cover, shows the installer and the
// log-in screen, then the desktop: wallpaper, the taskbar in one of seven
// variants with a button per app, the start panel, widgets, the notification
// banner and the app windows. Everything is drawn in code and nothing is
// saved: every value comes from the OsLook handed to InitializeOS, and the
// settings app's changes last until the next system is shown.
#pragma once

#include <imgui.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "os/os_look.h"
#include "os/ui/os_app_content.h"
#include "os/ui/os_layout.h"
#include "os/ui/os_window.h"

class OSPreview : public OsDesktop {
 public:
  static OSPreview* Instance;
  static constexpr int kWindows = OsApps::kCount + 1;  // the twelve apps and the game tester
  static constexpr int kTaskbarVariants = 7;
  static constexpr int kWallpapers = 6;
  static constexpr int kInstallScreens = 3;
  static constexpr int kLogInScreens = 3;
  static constexpr int kWidgetKinds = 5;  // clock, weather, music, screen time, battery
  static constexpr float kBootSeconds = 3.5f;
  static constexpr float kLogInSeconds = 2.5f;
  static constexpr float kInstallSeconds = 3.0f;
  static constexpr float kBannerSeconds = 3.0f;

  enum class Screen { Installer, LogIn, Desktop };

  struct Hooks {
    // The start panel's power button in the device and full-screen layouts:
    // the showing screen switches its device off or leaves full screen.
    std::function<void()> powerOff;
    // A new system stops a running game test and closes the tester.
    std::function<void()> quitGameTesting;
    // The banner's sound: once, or looping until the banner is clicked.
    std::function<void(bool loop)> playNotificationSound;
    std::function<void()> stopNotificationSound;
  };
  Hooks hooks;
  // Fills the banner's sound hooks with the game's effects ("success").
  void ConnectGameSounds();

  OSPreview();
  ~OSPreview() override;
  OSPreview(const OSPreview&) = delete;
  OSPreview& operator=(const OSPreview&) = delete;

  // Registers the content of one window (app index 0..12); a later one of the
  // same index replaces it.
  void AddApp(OsAppPtr app);
  OsAppContent* Content(int appIndex) const;

  // Shows a system. Out-of-range values fall back to the nearest the desktop
  // has; `reopenApps` closes every open window but one kept by BlockClose,
  // rebuilds the taskbar and stops the game tester.
  void InitializeOS(const OsLook& look, bool reopenApps = true);
  // Applies the current system again and re-opens the settings window when it was open.
  void InitializeOS();

  // Boots: the cover, then the log-in screen.
  void StartOSPreview();
  void OpenOsInstallPanel();
  void OpenLogInPage();
  void OpenDefaultPreview();
  void FinishOsInstallment();
  void ClickLogIn();
  void ClickInstall();
  void ClickLogInButton();

  void OpenApp(int id) override { OpenApp(id, true); }
  void OpenApp(int id, bool anim);
  void CloseApp(int id) override;
  void HideApp(int id);
  void FullScreenApp(int id);
  void BringToFront(int id);
  void BlockClose(int id) override;
  void ClickStartPanel();
  void ClickReload();
  void ClickOff();
  void ShowNotification(const std::string& title, const std::string& description, int iconApp, bool autoClose,
                        bool sound, std::function<void()> clickAction) override;
  void ClickNotification();
  // Takes the banner away at once, silencing a looping sound (a new boot).
  void DropNotification();

  int AppLevel(int appIndex) const override;
  const OsLook& Look() const override { return look_; }
  const OsAppStyle& Style() const override { return style_; }
  void EditWallpaper(int id) override;
  void EditTheme(bool isLight) override;
  void EnableSounds(bool on) override { soundsOn_ = on; }
  void EnableNotifications(bool on) override { notificationsEnabled_ = on; }
  void SetNightShift(bool on) { nightShift_ = on; }

  // Layout (device screens, full screen, the design page).
  void SetPreviewSize(float width, float height, float cornerMultiplier) {
    layout_.SetPreviewSize(width, height, cornerMultiplier);
  }
  void SetSafeAreaState(int id) { layout_.SetSafeAreaState(id); }
  const OsLayoutState& Layout() const { return layout_; }

  // Every frame while the desktop is shown: timers, tweens, the apps' clocks.
  void Update(float dt);
  // Update at most once per interface frame, however many places draw the desktop.
  void Frame(float dt);
  // Draws the desktop into the rectangle and takes the pointer there. It
  // begins a child window of its own inside the current window.
  void Draw(ImVec2 min, ImVec2 max, float rounding = 0.0f);
  // The full-screen layout: the desktop over the whole display in a window
  // in front of everything, until power off or Esc.
  void OpenFullScreen();
  bool FullScreenOpen() const { return fullScreenOpen_; }
  void CloseFullScreen();
  void DrawFullScreen(float dt);

  // What the desktop shows (for the screens and the tests).
  bool Booting() const { return bootTime_ >= 0.0f; }
  Screen CurrentScreen() const { return screen_; }
  const OsWindow& Window(int id) const { return windows_[static_cast<size_t>(Clamp(id))]; }
  OsWindow& MutableWindow(int id) { return windows_[static_cast<size_t>(Clamp(id))]; }
  bool StartPanelOpen() const { return startPanelOpen_; }
  bool NotificationShown() const { return bannerShown_; }
  const std::string& NotificationTitle() const { return bannerTitle_; }
  bool NotificationSoundLooping() const { return bannerShown_ && bannerLoop_; }
  bool NotificationsEnabled() const { return notificationsEnabled_; }
  bool SoundsOn() const { return soundsOn_; }
  bool NightShift() const { return nightShift_; }
  bool IsLight() const { return look_.isLight; }
  // The theme the desktop draws in: light when chosen or when no dark theme is offered.
  bool ShownLight() const { return look_.isLight || !look_.darkThemeAvailable; }
  int WallpaperID() const { return wallpaperID_; }
  int WallpapersAvailable() const { return look_.wallpapersAvailable; }
  bool TaskbarButtonShown(int appIndex) const;
  bool GameTesterButtonShown() const { return testerButtonShown_; }
  void ShowGameTesterButton(bool on) { testerButtonShown_ = on; }
  int InstallPhase() const { return installPhase_; }  // 0 ready, 1 installing, 2 installed
  bool LoggingIn() const { return logInTime_ >= 0.0f; }
  // The stacking order of the windows; the last is in front.
  int FrontWindow() const;

  // The built-in wallpapers' colours: [0] light theme, [1] dark theme.
  struct Wallpaper {
    Color lightTint, darkTint;
    std::array<Color, 2> backgroundElements, texts;
  };
  static const Wallpaper& WallpaperRecord(int id);
  // Gives `look` wallpaper `id` (clamped) with its tint and colours for the theme.
  static void ApplyWallpaper(OsLook& look, int id, bool light);
  // Draws built-in wallpaper `id` (clamped) over the rectangle with `tint`.
  static void DrawWallpaper(ImDrawList* dl, int id, ImVec2 min, ImVec2 max, ImU32 tint);
  // The system's logo (the company's, or a built-in system mark) in a square.
  void DrawLogo(ImDrawList* dl, ImVec2 min, float size, float alpha) const;

 private:
  static int Clamp(int id) { return id < 0 ? 0 : (id >= kWindows ? kWindows - 1 : id); }
  void ApplyStyle();
  void CloseStartPanel();
  bool AppShownOnTaskbar(int j) const;
  // Canvas geometry of the shown taskbar variant (in canvas units from the canvas's top left).
  void WorkArea(ImVec2 canvas, ImVec2& min, ImVec2& max) const;

  // Drawing, in canvas units mapped by `map_`.
  void DrawTaskbar(ImDrawList* dl);
  void DrawStartPanel(ImDrawList* dl);
  void DrawWidgets(ImDrawList* dl);
  void DrawBanner(ImDrawList* dl);
  // The windows back to front, each in named steps: its frame, title bar,
  // buttons, the app's own area and the resize handles.
  struct WindowFrame;
  void DrawWindows();
  void DrawWindow(int id, bool ownsMouse);
  static float WindowButtonsWidth(const WindowFrame& f);
  void DrawWindowTitle(const WindowFrame& f, const OsWindow& w, const std::string& title);
  void DrawWindowButtons(const WindowFrame& f, OsWindow& w);
  void DrawWindowContent(const WindowFrame& f, const OsWindow& w, const std::string& title, bool ownsMouse);
  void DrawResizeHandles(const WindowFrame& f);
  // The window's rectangle on the canvas, centred in the area the taskbar leaves.
  void WindowCanvasRect(const OsWindow& w, ImVec2& min, ImVec2& max) const;
  // A press on a title bar (part 0) or a handle (1 + handle) starts moving or resizing window `id`.
  void StartDrag(int id, int part);
  // Moves or resizes the dragged window after the pointer, until the button is let go.
  void FollowDrag();
  void DrawInstaller(ImDrawList* dl);
  void DrawLogIn(ImDrawList* dl);
  void DrawBootCover(ImDrawList* dl);
  // A clickable region recorded for the tests under `label` ("Text##id").
  bool Region(const std::string& label, ImVec2 canvasMin, ImVec2 canvasMax);
  ImVec2 P(ImVec2 c) const { return ImVec2(origin_.x + c.x * px_, origin_.y + c.y * px_); }
  ImVec2 P(float x, float y) const { return P(ImVec2(x, y)); }
  ImVec2 ToCanvas(ImVec2 screen) const;
  float Px(float units) const { return units * px_; }
  void Text(ImDrawList* dl, ImVec2 at, float size, ImU32 color, const std::string& text, bool bold = false,
            float maxWidth = 0.0f) const;
  void TextCentered(ImDrawList* dl, ImVec2 center, float size, ImU32 color, const std::string& text,
                    bool bold = false) const;

  // Which layer has the pointer this frame (computed before drawing).
  enum class Owner { None, Banner, StartPanel, Taskbar, Window };
  void FindMouseOwner();

  OsLook look_;
  OsAppStyle style_;
  OsLayoutState layout_;
  std::array<OsAppPtr, kWindows> contents_;
  std::array<OsWindow, kWindows> windows_;
  int nextOrder_ = 1;
  std::mt19937 placeRandom_{20130601u};

  Screen screen_ = Screen::Desktop;
  float bootTime_ = -1.0f;      // seconds into the boot cover, -1 without it
  float desktopFade_ = 1.0f;    // the desktop group's opacity
  float logInFade_ = 0.0f;      // the log-in group fading out
  float installFade_ = 0.0f;    // the installer fading out over the log-in screen
  float wallpaperZoom_ = 1.0f;  // 1.7 on the log-in screen at animation level 2
  int wallpaperID_ = 0;
  Color wallpaperTint_{1, 1, 1, 1};
  int installPhase_ = 0;
  bool installClicked_ = false;
  float installTime_ = 0.0f;
  float installedTime_ = -1.0f;
  float logInTime_ = -1.0f;
  float desktopFadeDelay_ = 0.0f;
  bool startPanelOpen_ = false;
  float startPanelFade_ = 0.0f;
  bool testerButtonShown_ = true;

  bool notificationsEnabled_ = true;
  bool soundsOn_ = true;
  bool nightShift_ = false;
  bool bannerShown_ = false;
  bool bannerAutoClose_ = true;
  bool bannerLoop_ = false;
  float bannerTime_ = 0.0f;
  float bannerFade_ = 0.0f;
  bool bannerClosing_ = false;
  std::string bannerTitle_, bannerText_;
  int bannerIcon_ = -1;
  std::function<void()> bannerAction_;

  bool fullScreenOpen_ = false;
  float time_ = 0.0f;
  int updatedFrame_ = -1;

  // Per frame: the rectangle drawn into and the pointer's owner.
  ImVec2 origin_{0, 0};
  ImVec2 shownMin_{0, 0}, shownMax_{0, 0};  // the part of the screen the desktop shows in
  float px_ = 1.0f;
  ImVec2 canvas_{OsLayout::kCanvasWidth, OsLayout::kCanvasHeight};
  Owner owner_ = Owner::None;
  int ownerWindow_ = -1;
  // Dragging: -1 none; else the window, and what moves it (0 title bar, 1 + handle).
  int dragWindow_ = -1;
  int dragPart_ = 0;
  ImVec2 dragStartMouse_{0, 0}, dragStartPos_{0, 0}, dragStartSize_{0, 0};
};
