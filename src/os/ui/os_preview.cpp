// The in-game desktop; see os_preview.h.
#include "os/ui/os_preview.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "os/ui/os_icons.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

OSPreview* OSPreview::Instance = nullptr;

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kMaxWindowDesign = 5;
constexpr int kMaxWidgets = OSPreview::kWidgetKinds;
constexpr float kTitleBar = 40.0f;
constexpr float kHandle = 8.0f;

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

ImU32 U(const Color& c, float alpha = 1.0f) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}
ImU32 WithAlpha(ImU32 c, float alpha) {
  const int a = static_cast<int>(((c >> IM_COL32_A_SHIFT) & 0xFF) * std::clamp(alpha, 0.0f, 1.0f));
  return (c & ~IM_COL32_A_MASK) | (static_cast<ImU32>(a) << IM_COL32_A_SHIFT);
}
ImU32 Mul(ImU32 c, ImU32 tint) {
  ImVec4 a = ImGui::ColorConvertU32ToFloat4(c), b = ImGui::ColorConvertU32ToFloat4(tint);
  return ImGui::ColorConvertFloat4ToU32(ImVec4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w));
}
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
// A band of hills over the bottom of a..b: its top line at `level` (a share
// of the height) waving by `amp`, filled down to the bottom in strips.
void Hill(ImDrawList* dl, ImVec2 a, ImVec2 b, float level, float amp, float freq, float phase, ImU32 color) {
  const float w = b.x - a.x, h = b.y - a.y;
  constexpr int kSteps = 32;
  for (int i = 0; i < kSteps; ++i) {
    const float x0 = static_cast<float>(i) / kSteps, x1 = static_cast<float>(i + 1) / kSteps;
    const float y0 = level + amp * std::sin(x0 * freq + phase), y1 = level + amp * std::sin(x1 * freq + phase);
    dl->AddQuadFilled(ImVec2(a.x + x0 * w, a.y + y0 * h), ImVec2(a.x + x1 * w + 0.5f, a.y + y1 * h),
                      ImVec2(a.x + x1 * w + 0.5f, b.y), ImVec2(a.x + x0 * w, b.y), color);
  }
}

bool Inside(ImVec2 p, ImVec2 a, ImVec2 b) { return p.x >= a.x && p.y >= a.y && p.x < b.x && p.y < b.y; }

const char* const kAppKeys[OSPreview::kWindows] = {
    "clock_app", "file_explorer", "web_browser", "settings_app", "email",   "calendar",      "apps_market",
    "music_app", "antivirus",     "calculator",  "movies",       "weather", "os_game_tester"};

std::string AppTitle(int i) { return Cap(kAppKeys[std::clamp(i, 0, OSPreview::kWindows - 1)]); }

std::string ClockText() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", tm.tm_hour, tm.tm_min);
  return buf;
}

// The taskbar of a variant on a canvas: its bars, where its buttons sit and
// the area left for windows.
struct Bar {
  ImVec2 min, max;        // the bar with the buttons
  ImVec2 topMin, topMax;  // a top bar (variants 5 and 6)
  bool hasTop = false;
  bool vertical = false;
  bool startInBar = true;  // variant 5 starts from its top bar
  float icon = 40, step = 56, rounding = 0;
  float alpha = 0.92f;
  ImVec2 start;             // the start button's centre
  ImVec2 first;             // the first app button's centre
  ImVec2 tray;              // where the clock sits (its right or centre)
  ImVec2 workMin, workMax;  // the area the windows use
};

Bar BarFor(int v, ImVec2 canvas, int buttons) {
  const float W = canvas.x, H = canvas.y;
  Bar b;
  switch (v) {
    case 0:
      b.min = {0, H - 56}, b.max = {W, H};
      b.icon = 36, b.step = 54, b.start = {32, H - 28}, b.first = {90, H - 28}, b.tray = {W - 24, H - 28};
      b.workMin = {0, 0}, b.workMax = {W, H - 56};
      break;
    case 1: {
      const float total = (buttons + 1) * 58.0f;
      b.min = {0, H - 60}, b.max = {W, H}, b.alpha = 0.8f;
      b.icon = 40, b.step = 58, b.start = {(W - total) * 0.5f + 29, H - 30};
      b.first = {b.start.x + 58, H - 30}, b.tray = {W - 24, H - 30};
      b.workMin = {0, 0}, b.workMax = {W, H - 60};
      break;
    }
    case 2: {
      const float w = (buttons + 1) * 64.0f + 24;
      b.min = {(W - w) * 0.5f, H - 86}, b.max = {(W + w) * 0.5f, H - 14}, b.rounding = 24, b.alpha = 0.85f;
      b.icon = 46, b.step = 64, b.start = {b.min.x + 44, H - 50}, b.first = {b.start.x + 64, H - 50};
      b.tray = {W - 24, H - 50};
      b.workMin = {0, 0}, b.workMax = {W, H - 96};
      break;
    }
    case 3:
      b.vertical = true;
      b.min = {0, 0}, b.max = {68, H};
      b.icon = 40, b.step = 58, b.start = {34, 36}, b.first = {34, 104}, b.tray = {34, H - 30};
      b.workMin = {68, 0}, b.workMax = {W, H};
      break;
    case 4:
      b.min = {0, 0}, b.max = {W, 52};
      b.icon = 34, b.step = 52, b.start = {30, 26}, b.first = {86, 26}, b.tray = {W - 24, 26};
      b.workMin = {0, 52}, b.workMax = {W, H};
      break;
    case 5: {
      const float w = buttons * 70.0f + 24;
      b.hasTop = true, b.topMin = {0, 0}, b.topMax = {W, 30}, b.startInBar = false;
      b.min = {(W - w) * 0.5f, H - 86}, b.max = {(W + w) * 0.5f, H - 12}, b.rounding = 18, b.alpha = 0.75f;
      b.icon = 54, b.step = 70, b.start = {22, 15}, b.first = {b.min.x + 47, H - 49}, b.tray = {W - 16, 15};
      b.workMin = {0, 30}, b.workMax = {W, H - 96};
      break;
    }
    default: {
      const float w = (buttons + 1) * 66.0f + 28;
      b.hasTop = true, b.topMin = {0, 0}, b.topMax = {W, 32};
      b.min = {(W - w) * 0.5f, H - 90}, b.max = {(W + w) * 0.5f, H - 16}, b.rounding = 28, b.alpha = 0.6f;
      b.icon = 48, b.step = 66, b.start = {b.min.x + 47, H - 53}, b.first = {b.start.x + 66, H - 53};
      b.tray = {W * 0.5f, 16};
      b.workMin = {0, 32}, b.workMax = {W, H - 100};
      break;
    }
  }
  return b;
}

// The start panel's rectangle, rounding and layout (grid or list) per variant.
struct Panel {
  ImVec2 min, max;
  float rounding;
  bool grid;
};
Panel StartPanelFor(int v, ImVec2 c) {
  const float W = c.x, H = c.y;
  switch (v) {
    case 0:
      return {{0, H - 56 - 520}, {380, H - 56}, 0, false};
    case 1:
      return {{W * 0.5f - 300, H - 60 - 510}, {W * 0.5f + 300, H - 70}, 10, true};
    case 2:
      return {{W * 0.5f - 270, H - 100 - 450}, {W * 0.5f + 270, H - 100}, 22, true};
    case 3:
      return {{68, 0}, {68 + 360, 560}, 0, false};
    case 4:
      return {{0, 52}, {380, 52 + 520}, 4, false};
    case 5:
      return {{8, 34}, {300, 34 + 470}, 8, false};
    default:
      return {{W * 0.5f - 340, H * 0.5f - 310}, {W * 0.5f + 340, H * 0.5f + 250}, 26, true};
  }
}
Panel BannerFor(int v, ImVec2 c) {
  const float W = c.x, H = c.y;
  switch (v) {
    case 0:
      return {{W - 372, H - 56 - 98}, {W - 12, H - 56 - 12}, 0, false};
    case 1:
      return {{W - 376, H - 60 - 100}, {W - 16, H - 60 - 14}, 10, false};
    case 2:
      return {{W * 0.5f - 200, 16}, {W * 0.5f + 200, 98}, 41, false};
    case 3:
      return {{W - 376, 16}, {W - 16, 102}, 8, false};
    case 4:
      return {{W - 376, 64}, {W - 16, 150}, 6, false};
    case 5:
      return {{W - 376, 40}, {W - 16, 126}, 14, false};
    default:
      return {{W * 0.5f - 210, 44}, {W * 0.5f + 210, 128}, 20, false};
  }
}

const OSPreview::Wallpaper kWallpaperRecords[OSPreview::kWallpapers] = {
    // lightTint, darkTint, background elements [light, dark], texts [light, dark]
    {{1, 1, 1, 1},
     {0.55f, 0.58f, 0.7f, 1},
     {{{0.97f, 0.97f, 0.99f, 1}, {0.12f, 0.13f, 0.17f, 1}}},
     {{{0.08f, 0.09f, 0.12f, 1}, {1, 1, 1, 1}}}},
    {{1, 1, 1, 1},
     {0.5f, 0.55f, 0.65f, 1},
     {{{0.93f, 0.97f, 1, 1}, {0.08f, 0.12f, 0.2f, 1}}},
     {{{0.05f, 0.2f, 0.4f, 1}, {0.85f, 0.93f, 1, 1}}}},
    {{1, 1, 1, 1},
     {0.6f, 0.5f, 0.55f, 1},
     {{{1, 0.96f, 0.94f, 1}, {0.18f, 0.11f, 0.13f, 1}}},
     {{{0.35f, 0.12f, 0.1f, 1}, {1, 0.9f, 0.86f, 1}}}},
    {{1, 1, 1, 1},
     {0.5f, 0.6f, 0.55f, 1},
     {{{0.95f, 1, 0.96f, 1}, {0.08f, 0.16f, 0.12f, 1}}},
     {{{0.08f, 0.3f, 0.18f, 1}, {0.86f, 1, 0.9f, 1}}}},
    {{1, 1, 1, 1},
     {0.6f, 0.55f, 0.75f, 1},
     {{{0.98f, 0.96f, 1, 1}, {0.13f, 0.1f, 0.2f, 1}}},
     {{{0.25f, 0.12f, 0.45f, 1}, {0.94f, 0.9f, 1, 1}}}},
    {{1, 1, 1, 1}, {0.45f, 0.45f, 0.5f, 1}, {{{1, 1, 1, 1}, {0, 0, 0, 1}}}, {{{0, 0, 0, 1}, {1, 1, 1, 1}}}},
};
}  // namespace

// ---- Setup -----------------------------------------------------------------

OSPreview::OSPreview() {
  Instance = this;
  look_.title = "OS";
  look_.appLevels.assign(OsApps::kCount, 0);
  ApplyStyle();
}

OSPreview::~OSPreview() {
  DropNotification();
  if (Instance == this) Instance = nullptr;
}

void OSPreview::ConnectGameSounds() {
  hooks.playNotificationSound = [](bool loop) { AudioController::PlaySound("success", loop); };
  hooks.stopNotificationSound = [] { AudioController::StopSound("success"); };
}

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

const OSPreview::Wallpaper& OSPreview::WallpaperRecord(int id) {
  return kWallpaperRecords[std::clamp(id, 0, kWallpapers - 1)];
}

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

void OSPreview::InitializeOS(const OsLook& given, bool reopenApps) {
  CloseStartPanel();
  OsLook look = given;
  // Values come from saves and rival records: everything out of range falls
  // back to what the desktop has.
  look.appsDesignLevel = std::clamp(look.appsDesignLevel, 0, 2);
  look.windowDesignLevel = std::clamp(look.windowDesignLevel, 0, kMaxWindowDesign);
  if (look.taskbarDesignLevel < 0 || look.taskbarDesignLevel >= kTaskbarVariants) look.taskbarDesignLevel = 0;
  look.widgetsLevel = std::clamp(look.widgetsLevel, 0, kMaxWidgets);
  look.wallpapersAvailable = std::clamp(look.wallpapersAvailable, 0, kWallpapers - 1);
  if (look.appLevels.size() > static_cast<size_t>(OsApps::kCount)) look.appLevels.resize(OsApps::kCount);
  for (int& l : look.appLevels) l = std::max(0, l);
  if (look.animationsLevel < 0 || look.animationsLevel > 2) look.animationsLevel = 0;
  look.installLevel = std::clamp(look.installLevel, 0, kInstallScreens - 1);
  look.loginLevel = std::clamp(look.loginLevel, 0, kLogInScreens - 1);
  if (look.font < 0) look.font = 0;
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
  const float sum = t.r + t.g + t.b;
  style_.accent = sum > 0.25f && sum < 2.75f ? U(t) : IM_COL32(60, 120, 230, 255);
  style_.rounding = look_.appsDesignLevel == 0 ? 2.0f : (look_.appsDesignLevel == 1 ? 6.0f : 12.0f);
}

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
  InitializeOS(look, false);
}

void OSPreview::EditTheme(bool isLight) {
  OsLook look = look_;
  look.isLight = isLight;
  ApplyWallpaper(look, wallpaperID_, isLight || !look.darkThemeAvailable);
  InitializeOS(look, true);
}

// ---- Screens ---------------------------------------------------------------

void OSPreview::StartOSPreview() {
  DropNotification();
  testerButtonShown_ = true;
  bootTime_ = 0.0f;
  desktopFade_ = 0.0f;
}

void OSPreview::OpenOsInstallPanel() {
  screen_ = Screen::Installer;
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
  if (!w.inited) {
    w.inited = true;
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
  windows_[static_cast<size_t>(id)].order = ++nextOrder_;
}

void OSPreview::BlockClose(int id) {
  if (id < 0 || id >= kWindows) return;
  windows_[static_cast<size_t>(id)].blockClose = true;
}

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
  const bool tester = testerButtonShown_;
  StartOSPreview();
  testerButtonShown_ = tester;
  CloseStartPanel();
  startPanelFade_ = 0.0f;
}

void OSPreview::ClickOff() {
  CloseStartPanel();
  startPanelFade_ = 0.0f;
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
  ImGui::End();
  if (!fullScreenOpen_) return;
  if (Widgets::EscapePressed()) {
    if (startPanelOpen_)
      ClickStartPanel();
    else
      CloseFullScreen();
  }
}

// ---- Time ------------------------------------------------------------------

void OSPreview::Update(float dt) {
  if (dt < 0 || !std::isfinite(dt)) dt = 0;
  time_ += dt;
  const int anim = look_.animationsLevel;
  if (bootTime_ >= 0.0f) {
    const float before = bootTime_;
    bootTime_ += dt;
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
    if (anim == 2)
      wallpaperZoom_ = std::max(1.0f, wallpaperZoom_ - dt * 0.7f / 0.5f);
    else
      wallpaperZoom_ = 1.0f;
  }
  const float panelStep = anim == 0 ? 1.0f : dt / 0.25f;
  startPanelFade_ = std::clamp(startPanelFade_ + (startPanelOpen_ ? panelStep : -panelStep), 0.0f, 1.0f);
  if (bannerShown_) {
    bannerTime_ += dt;
    if (!bannerClosing_) bannerFade_ = std::min(1.0f, bannerFade_ + dt / 0.25f);
    if (bannerAutoClose_ && bannerTime_ >= kBannerSeconds) bannerClosing_ = true;
    if (bannerClosing_) {
      bannerFade_ = std::max(0.0f, bannerFade_ - dt / 0.5f);
      if (bannerFade_ <= 0.0f) bannerShown_ = false, bannerClosing_ = false;
    }
  }
  for (OsWindow& w : windows_) w.Update(dt);
  for (OsAppPtr& c : contents_)
    if (c) c->Update(*this, dt);
}

// ---- Drawing helpers -------------------------------------------------------

ImVec2 OSPreview::ToCanvas(ImVec2 s) const { return ImVec2((s.x - origin_.x) / px_, (s.y - origin_.y) / px_); }

void OSPreview::Text(ImDrawList* dl, ImVec2 at, float size, ImU32 color, const std::string& text, bool bold,
                     float maxWidth) const {
  ImFont* font = bold && Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float fs = Px(size);
  if (fs < 3.0f) return;
  const std::string shown = maxWidth > 0 ? Widgets::FitText(font, fs, text, Px(maxWidth)) : text;
  dl->AddText(font, fs, P(at), color, Shaped(shown.c_str()));
}

void OSPreview::TextCentered(ImDrawList* dl, ImVec2 c, float size, ImU32 color, const std::string& text,
                             bool bold) const {
  ImFont* font = bold && Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float fs = Px(size);
  if (fs < 3.0f) return;
  const ImVec2 ts = font->CalcTextSizeA(fs, FLT_MAX, 0.0f, Shaped(text.c_str()));
  const ImVec2 p = P(c);
  dl->AddText(font, fs, ImVec2(p.x - ts.x * 0.5f, p.y - ts.y * 0.5f), color, Shaped(text.c_str()));
}

bool OSPreview::Region(const std::string& label, ImVec2 a, ImVec2 b) {
  const ImVec2 pa = P(a), pb = P(b);
  if (pb.x - pa.x < 1 || pb.y - pa.y < 1) return false;
  ImGui::SetCursorScreenPos(pa);
  const bool clicked = ImGui::InvisibleButton(label.c_str(), ImVec2(pb.x - pa.x, pb.y - pa.y));
  UiProbe::RecordLastItem(label);
  return clicked;
}

void OSPreview::DrawWallpaper(ImDrawList* dl, int id, ImVec2 a, ImVec2 b, ImU32 tint) {
  const float w = b.x - a.x, h = b.y - a.y;
  auto T = [tint](ImU32 c) { return Mul(c, tint); };
  auto Q = [&](float x, float y) { return ImVec2(a.x + x * w, a.y + y * h); };
  switch (std::clamp(id, 0, kWallpapers - 1)) {
    case 0:  // a calm blue morning with soft hills
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(120, 170, 240, 255)), T(IM_COL32(150, 200, 250, 255)),
                                  T(IM_COL32(236, 224, 250, 255)), T(IM_COL32(214, 206, 246, 255)));
      for (int k = 0; k < 3; ++k)
        Hill(dl, a, b, 0.62f + k * 0.1f, 0.06f, 5.5f, k * 1.7f,
             T(IM_COL32(80 + k * 30, 110 + k * 30, 200 + k * 15, 150 + k * 30)));
      break;
    case 1:  // deep sea waves
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(10, 40, 90, 255)), T(IM_COL32(20, 70, 130, 255)),
                                  T(IM_COL32(30, 150, 190, 255)), T(IM_COL32(16, 100, 160, 255)));
      for (int k = 0; k < 5; ++k) {
        dl->PathClear();
        for (int i = 0; i <= 40; ++i) {
          const float x = i / 40.0f;
          dl->PathLineTo(Q(x, 0.3f + k * 0.13f + 0.04f * std::sin(x * 9.0f + k)));
        }
        dl->PathStroke(T(IM_COL32(140, 220, 255, 60 + k * 20)), 0, std::max(1.0f, h * 0.006f));
      }
      break;
    case 2:  // a sunset over the dunes
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(250, 140, 90, 255)), T(IM_COL32(250, 110, 120, 255)),
                                  T(IM_COL32(120, 50, 110, 255)), T(IM_COL32(150, 60, 90, 255)));
      dl->AddCircleFilled(Q(0.62f, 0.52f), h * 0.16f, T(IM_COL32(255, 220, 140, 230)), 48);
      for (int k = 0; k < 2; ++k)
        Hill(dl, a, b, 0.66f + k * 0.12f, 0.05f, 4.0f, k * 2.2f + 1.57f,
             T(k == 0 ? IM_COL32(160, 60, 70, 255) : IM_COL32(90, 30, 60, 255)));
      break;
    case 3:  // green aurora
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(8, 24, 30, 255)), T(IM_COL32(10, 30, 44, 255)),
                                  T(IM_COL32(20, 60, 60, 255)), T(IM_COL32(14, 40, 40, 255)));
      for (int k = 0; k < 6; ++k) {
        dl->PathClear();
        for (int i = 0; i <= 30; ++i) {
          const float x = i / 30.0f;
          dl->PathLineTo(Q(x, 0.25f + k * 0.03f + 0.12f * std::sin(x * 3.2f + k * 0.4f)));
        }
        dl->PathStroke(T(IM_COL32(90, 240, 170, 40 + k * 12)), 0, h * 0.03f);
      }
      for (int i = 0; i < 40; ++i)
        dl->AddCircleFilled(Q(std::fmod(i * 0.137f, 1.0f), std::fmod(i * 0.071f, 0.5f)), std::max(1.0f, h * 0.002f),
                            T(IM_COL32(255, 255, 255, 160)));
      break;
    case 4:  // violet glass circles
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(70, 40, 140, 255)), T(IM_COL32(150, 70, 200, 255)),
                                  T(IM_COL32(230, 120, 200, 255)), T(IM_COL32(100, 60, 180, 255)));
      for (int k = 0; k < 5; ++k)
        dl->AddCircleFilled(Q(0.15f + k * 0.19f, 0.3f + 0.35f * ((k * 37) % 10) / 10.0f), h * (0.1f + 0.05f * k),
                            T(IM_COL32(255, 255, 255, 26)), 48);
      break;
    default:  // plain graphite with a light stripe
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(54, 56, 64, 255)), T(IM_COL32(70, 72, 80, 255)),
                                  T(IM_COL32(40, 42, 48, 255)), T(IM_COL32(30, 32, 38, 255)));
      dl->AddQuadFilled(Q(0.55f, 0), Q(0.7f, 0), Q(0.35f, 1), Q(0.2f, 1), T(IM_COL32(255, 255, 255, 14)));
      break;
  }
}

void OSPreview::DrawLogo(ImDrawList* dl, ImVec2 min, float size, float alpha) const {
  if (look_.logo <= 0) {
    CompanyLogo::DrawCompany(dl, min, size, look_.companyLogo, alpha);
    return;
  }
  // A built-in system mark on a two-colour gradient.
  const ImVec2 max(min.x + size, min.y + size);
  const ImVec4 c1(look_.logoColor1.r, look_.logoColor1.g, look_.logoColor1.b, 1);
  const ImVec4 c2(look_.logoColor2.r, look_.logoColor2.g, look_.logoColor2.b, 1);
  Theme::DrawAngledGradient(dl, min, max, c1, c2, look_.logoGradientAngle, size * 0.22f, alpha);
  const ImU32 ink = IM_COL32(255, 255, 255, static_cast<int>(235 * alpha));
  const ImVec2 c(min.x + size * 0.5f, min.y + size * 0.5f);
  const float h = size * 0.3f;
  switch ((look_.logo - 1) % 4) {
    case 0:
      for (int i = 0; i < 4; ++i) {
        const float x = (i % 2) ? 0.06f : -1.0f, y = (i / 2) ? 0.06f : -1.0f;
        dl->AddRectFilled(ImVec2(c.x + x * h, c.y + y * h), ImVec2(c.x + (x + 0.94f) * h, c.y + (y + 0.94f) * h), ink,
                          h * 0.12f);
      }
      break;
    case 1:
      dl->AddCircle(c, h, ink, 32, h * 0.3f);
      dl->AddCircleFilled(c, h * 0.3f, ink, 16);
      break;
    case 2:
      dl->AddQuadFilled(ImVec2(c.x, c.y - h), ImVec2(c.x + h, c.y), ImVec2(c.x, c.y + h), ImVec2(c.x - h, c.y), ink);
      break;
    default:
      dl->AddTriangleFilled(ImVec2(c.x, c.y - h), ImVec2(c.x + h, c.y + h * 0.8f), ImVec2(c.x - h, c.y + h * 0.8f),
                            ink);
      break;
  }
}

void OSPreview::WorkArea(ImVec2 canvas, ImVec2& min, ImVec2& max) const {
  int buttons = 0;
  for (int j = 0; j < kWindows; ++j) buttons += AppShownOnTaskbar(j) ? 1 : 0;
  const Bar bar = BarFor(look_.taskbarDesignLevel, canvas, buttons);
  min = bar.workMin;
  max = bar.workMax;
}

// ---- The desktop -----------------------------------------------------------

void OSPreview::FindMouseOwner() {
  owner_ = Owner::None;
  ownerWindow_ = -1;
  if (Booting() || screen_ != Screen::Desktop) return;
  if (!Inside(ImGui::GetIO().MousePos, shownMin_, shownMax_)) return;
  const ImVec2 m = ToCanvas(ImGui::GetIO().MousePos);
  if (m.x < 0 || m.y < 0 || m.x > canvas_.x || m.y > canvas_.y) return;
  const int v = look_.taskbarDesignLevel;
  if (bannerShown_) {
    const Panel p = BannerFor(v, canvas_);
    if (Inside(m, p.min, p.max)) return void(owner_ = Owner::Banner);
  }
  if (startPanelOpen_) {
    const Panel p = StartPanelFor(v, canvas_);
    if (Inside(m, p.min, p.max)) return void(owner_ = Owner::StartPanel);
  }
  int buttons = 0;
  for (int j = 0; j < kWindows; ++j) buttons += AppShownOnTaskbar(j) ? 1 : 0;
  const Bar bar = BarFor(v, canvas_, buttons);
  if (Inside(m, bar.min, bar.max) || (bar.hasTop && Inside(m, bar.topMin, bar.topMax)))
    return void(owner_ = Owner::Taskbar);
  ImVec2 wmin, wmax;
  WorkArea(canvas_, wmin, wmax);
  const ImVec2 centre((wmin.x + wmax.x) * 0.5f, (wmin.y + wmax.y) * 0.5f);
  int order = -1;
  for (int i = 0; i < kWindows; ++i) {
    const OsWindow& w = windows_[static_cast<size_t>(i)];
    if (!w.shown || w.hiding) continue;
    ImVec2 a, b;
    w.Rect(ImVec2(wmax.x - wmin.x, wmax.y - wmin.y), a, b);
    if (Inside(m, ImVec2(centre.x + a.x, centre.y + a.y), ImVec2(centre.x + b.x, centre.y + b.y)) && w.order > order) {
      order = w.order;
      ownerWindow_ = i;
      owner_ = Owner::Window;
    }
  }
}

void OSPreview::Draw(ImVec2 min, ImVec2 max, float rounding) {
  const float w = max.x - min.x, h = max.y - min.y;
  if (w < 8 || h < 8) return;
  canvas_ = layout_.state == OsLayout::kPreview ? ImVec2(OsLayout::kCanvasWidth, OsLayout::kCanvasHeight)
                                                : OsLayout::CanvasFit(w / h);
  if (h > w) canvas_ = ImVec2(canvas_.y, canvas_.x);
  px_ = std::min(w / canvas_.x, h / canvas_.y);
  origin_ = ImVec2(min.x + (w - canvas_.x * px_) * 0.5f, min.y + (h - canvas_.y * px_) * 0.5f);
  style_.scale = px_;

  // The desktop and its windows are child windows, which ImGui cuts only to
  // the host window: hand them the host's own cut as well (a zoomed device
  // screen reaches past the view that shows it). The pointer counts only there too.
  ImGui::PushClipRect(min, max, true);
  shownMin_ = ImGui::GetWindowDrawList()->GetClipRectMin();
  shownMax_ = ImGui::GetWindowDrawList()->GetClipRectMax();
  ImGui::SetCursorScreenPos(min);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0, 0, 0, 0));
  ImGui::BeginChild("##os_desktop", ImVec2(w, h), false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->PushClipRect(min, max, true);
  dl->AddRectFilled(min, max, IM_COL32(0, 0, 0, 255), rounding);
  FindMouseOwner();
  if (owner_ == Owner::Window && ImGui::IsMouseClicked(0)) BringToFront(ownerWindow_);

  const bool bootHides = Booting() && bootTime_ < 0.25f;
  const bool desktop = !bootHides && screen_ == Screen::Desktop;
  if (!bootHides) {
    // The wallpaper, zoomed on the log-in screen at the richest animations.
    const ImVec2 c(origin_.x + canvas_.x * px_ * 0.5f, origin_.y + canvas_.y * px_ * 0.5f);
    const ImVec2 half(canvas_.x * px_ * 0.5f * wallpaperZoom_, canvas_.y * px_ * 0.5f * wallpaperZoom_);
    DrawWallpaper(dl, wallpaperID_, ImVec2(c.x - half.x, c.y - half.y), ImVec2(c.x + half.x, c.y + half.y),
                  U(wallpaperTint_));
  }
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * (desktop ? desktopFade_ : 1.0f));
  if (desktop) {
    DrawWidgets(dl);
    DrawWindows();
  }
  // Everything over the windows sits in a layer drawn after them; it takes
  // the pointer unless a window has it.
  ImGui::SetCursorScreenPos(min);
  ImGuiWindowFlags top =
      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground;
  if (owner_ == Owner::Window || dragWindow_ >= 0) top |= ImGuiWindowFlags_NoMouseInputs;
  ImGui::BeginChild("##os_top", ImVec2(w, h), false, top);
  dl = ImGui::GetWindowDrawList();
  dl->PushClipRect(min, max, true);
  if (desktop) {
    DrawTaskbar(dl);
    if (startPanelFade_ > 0.0f) DrawStartPanel(dl);
    if (bannerShown_) DrawBanner(dl);
  }
  ImGui::PopStyleVar();
  if (!bootHides) {
    if (desktop && logInFade_ > 0.0f) {
      ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * logInFade_);
      DrawLogIn(dl);
      ImGui::PopStyleVar();
    }
    if (screen_ == Screen::LogIn) DrawLogIn(dl);
    if (screen_ == Screen::Installer || installFade_ > 0.0f) {
      ImGui::PushStyleVar(ImGuiStyleVar_Alpha,
                          ImGui::GetStyle().Alpha * (screen_ == Screen::Installer ? 1.0f : installFade_));
      DrawInstaller(dl);
      ImGui::PopStyleVar();
    }
  }
  if (nightShift_) dl->AddRectFilled(min, max, IM_COL32(255, 140, 40, 46), rounding);
  if (Booting()) DrawBootCover(dl);
  dl->PopClipRect();
  ImGui::EndChild();
  ImGui::GetWindowDrawList()->PopClipRect();
  ImGui::EndChild();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  ImGui::PopClipRect();
}

void OSPreview::DrawTaskbar(ImDrawList* dl) {
  const float a = ImGui::GetStyle().Alpha;
  const int v = look_.taskbarDesignLevel;
  std::vector<int> apps;
  for (int j = 0; j < kWindows; ++j)
    if (AppShownOnTaskbar(j)) apps.push_back(j);
  const Bar bar = BarFor(v, canvas_, static_cast<int>(apps.size()));
  const ImU32 bg = WithAlpha(style_.backgroundElements, bar.alpha * a);
  const ImU32 ink = WithAlpha(style_.textAndIcons, a);
  if (v == 6) Theme::DrawShadow(dl, P(bar.min), P(bar.max), Px(bar.rounding), Px(18), a * 0.6f);
  dl->AddRectFilled(P(bar.min), P(bar.max), bg, Px(bar.rounding));
  if (v == 2 || v == 6)
    dl->AddRect(P(bar.min), P(bar.max), WithAlpha(IM_COL32(255, 255, 255, 90), a), Px(bar.rounding));
  if (bar.hasTop) {
    dl->AddRectFilled(P(bar.topMin), P(bar.topMax), WithAlpha(style_.backgroundElements, (v == 5 ? 0.85f : 0.5f) * a));
    if (v == 5) Text(dl, ImVec2(44, 6), 16, ink, look_.title, true, 400);
  }
  // The start button.
  const float s = bar.startInBar ? bar.icon : 22.0f;
  const ImVec2 sc = bar.start;
  if (startPanelOpen_)
    dl->AddRectFilled(P(sc.x - s * 0.6f, sc.y - s * 0.6f), P(sc.x + s * 0.6f, sc.y + s * 0.6f), WithAlpha(ink, 0.15f),
                      Px(6));
  DrawLogo(dl, P(sc.x - s * 0.45f, sc.y - s * 0.45f), Px(s * 0.9f), a);
  if (Region(Cap("os_start") + "##os_start", ImVec2(sc.x - s * 0.6f, sc.y - s * 0.6f),
             ImVec2(sc.x + s * 0.6f, sc.y + s * 0.6f)))
    ClickStartPanel();
  // One button per app, the game tester's last.
  ImVec2 c = bar.first;
  const int set = look_.appsDesignLevel;
  for (int j : apps) {
    const OsWindow& w = windows_[static_cast<size_t>(j)];
    const float hs = bar.step * 0.5f;
    if (Region(AppTitle(j) + "##os_app_" + std::to_string(j), ImVec2(c.x - hs, c.y - hs), ImVec2(c.x + hs, c.y + hs)))
      OpenApp(j);
    if (ImGui::IsItemHovered())
      dl->AddRectFilled(P(c.x - hs + 3, c.y - hs + 3), P(c.x + hs - 3, c.y + hs - 3), WithAlpha(ink, 0.1f), Px(8));
    DrawOsAppIcon(dl, j, set, P(c), Px(bar.icon));
    if (w.active) {
      // An open app is marked under its icon (beside it on the left bar).
      const ImVec2 m = bar.vertical ? ImVec2(c.x - hs + 3, c.y) : ImVec2(c.x, c.y + bar.icon * 0.5f + 5);
      dl->AddCircleFilled(P(m), Px(w.shown ? 3.0f : 2.0f), WithAlpha(ink, w.shown ? 1.0f : 0.5f), 12);
    }
    if (bar.vertical)
      c.y += bar.step;
    else
      c.x += bar.step;
  }
  // The clock in the tray.
  const std::string clock = ClockText();
  if (bar.vertical || v == 6)
    TextCentered(dl, bar.tray, 15, ink, clock, true);
  else {
    ImFont* font = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
    const float tw = font->CalcTextSizeA(Px(15), FLT_MAX, 0, Shaped(clock.c_str())).x / px_;
    Text(dl, ImVec2(bar.tray.x - tw, bar.tray.y - 9), 15, ink, clock, true);
  }
}

void OSPreview::DrawStartPanel(ImDrawList* dl) {
  const float a = ImGui::GetStyle().Alpha * startPanelFade_;
  const int v = look_.taskbarDesignLevel;
  const Panel p = StartPanelFor(v, canvas_);
  const ImU32 bg = WithAlpha(style_.backgroundElements, (v == 6 ? 0.82f : 0.96f) * a);
  const ImU32 ink = WithAlpha(style_.textAndIcons, a);
  Theme::DrawShadow(dl, P(p.min), P(p.max), Px(p.rounding), Px(v == 6 ? 26 : 12), a * 0.7f);
  dl->AddRectFilled(P(p.min), P(p.max), bg, Px(p.rounding));
  const float pad = 22;
  DrawLogo(dl, P(p.min.x + pad, p.min.y + pad), Px(44), a);
  Text(dl, ImVec2(p.min.x + pad + 58, p.min.y + pad + 2), 20, ink, look_.title, true, p.max.x - p.min.x - 110);
  Text(dl, ImVec2(p.min.x + pad + 58, p.min.y + pad + 26), 14, WithAlpha(ink, 0.6f), Cap("os_all_apps"));
  std::vector<int> apps;
  for (int j = 0; j < OsApps::kCount; ++j)
    if (AppShownOnTaskbar(j)) apps.push_back(j);
  const float top = p.min.y + pad + 70;
  const float bottom = p.max.y - 64;
  const float width = p.max.x - p.min.x - 2 * pad;
  int k = 0;
  for (int j : apps) {
    ImVec2 a0, a1;
    if (p.grid) {
      const int cols = 4;
      const float cw = width / cols, ch = 92;
      a0 = ImVec2(p.min.x + pad + (k % cols) * cw, top + (k / cols) * ch);
      a1 = ImVec2(a0.x + cw, a0.y + ch);
    } else {
      const float rh = std::min(34.0f, (bottom - top) / std::max<size_t>(1, apps.size()));
      a0 = ImVec2(p.min.x + pad, top + k * rh);
      a1 = ImVec2(p.max.x - pad, a0.y + rh);
    }
    if (a1.y > bottom + 1) break;
    if (Region(AppTitle(j) + "##os_start_app_" + std::to_string(j), a0, a1) && startPanelOpen_) {
      OpenApp(j);
      ClickStartPanel();
    }
    if (ImGui::IsItemHovered()) dl->AddRectFilled(P(a0), P(a1), WithAlpha(ink, 0.08f), Px(6));
    if (p.grid) {
      DrawOsAppIcon(dl, j, look_.appsDesignLevel, P((a0.x + a1.x) * 0.5f, a0.y + 34), Px(46));
      TextCentered(dl, ImVec2((a0.x + a1.x) * 0.5f, a0.y + 74), 13, ink, AppTitle(j));
    } else {
      const float rh = a1.y - a0.y;
      DrawOsAppIcon(dl, j, look_.appsDesignLevel, P(a0.x + rh * 0.5f + 4, (a0.y + a1.y) * 0.5f), Px(rh * 0.72f));
      Text(dl, ImVec2(a0.x + rh + 14, a0.y + rh * 0.5f - 9), 15, ink, AppTitle(j), false, width - rh - 20);
    }
    ++k;
  }
  // Restart and power off along the bottom.
  dl->AddLine(P(p.min.x + pad, p.max.y - 60), P(p.max.x - pad, p.max.y - 60), WithAlpha(ink, 0.12f), Px(1));
  const std::string restart = Cap("os_restart"), off = Cap("os_power_off");
  const float bw = 150, bh = 38, by = p.max.y - 50;
  const ImVec2 r0(p.max.x - pad - 2 * bw - 10, by), r1(r0.x + bw, by + bh);
  const ImVec2 o0(p.max.x - pad - bw, by), o1(o0.x + bw, by + bh);
  const float br = p.rounding > 0 ? bh * 0.5f : 0;
  dl->AddRectFilled(P(r0), P(r1), WithAlpha(ink, 0.1f), Px(br));
  dl->AddRectFilled(P(o0), P(o1), WithAlpha(IM_COL32(220, 60, 60, 255), 0.9f * a), Px(br));
  TextCentered(dl, ImVec2((r0.x + r1.x) * 0.5f, (r0.y + r1.y) * 0.5f), 15, ink, restart, true);
  TextCentered(dl, ImVec2((o0.x + o1.x) * 0.5f, (o0.y + o1.y) * 0.5f), 15, WithAlpha(IM_COL32(255, 255, 255, 255), a),
               off, true);
  if (!startPanelOpen_) return;
  if (Region(restart + "##os_restart", r0, r1)) ClickReload();
  if (Region(off + "##os_power_off", o0, o1)) ClickOff();
}

void OSPreview::DrawBanner(ImDrawList* dl) {
  const float a = ImGui::GetStyle().Alpha * bannerFade_;
  if (a <= 0.0f) return;
  const int v = look_.taskbarDesignLevel;
  const Panel p = BannerFor(v, canvas_);
  const ImU32 ink = WithAlpha(style_.textAndIcons, a);
  if (v == 6 || v == 2) Theme::DrawShadow(dl, P(p.min), P(p.max), Px(p.rounding), Px(18), a * 0.6f);
  dl->AddRectFilled(P(p.min), P(p.max), WithAlpha(style_.backgroundElements, (v == 6 ? 0.85f : 0.97f) * a),
                    Px(p.rounding));
  const float h = p.max.y - p.min.y;
  const ImVec2 ic(p.min.x + (v == 2 ? 44 : 38), p.min.y + h * 0.5f);
  if (v == 0 || bannerIcon_ < 0) {
    // A bell.
    dl->AddCircleFilled(P(ic), Px(20), WithAlpha(style_.accent, a), 24);
    dl->AddTriangleFilled(P(ic.x, ic.y - 11), P(ic.x + 9, ic.y + 6), P(ic.x - 9, ic.y + 6),
                          WithAlpha(IM_COL32_WHITE, a));
    dl->AddCircleFilled(P(ic.x, ic.y + 9), Px(3), WithAlpha(IM_COL32_WHITE, a), 8);
  } else {
    DrawOsAppIcon(dl, bannerIcon_, look_.appsDesignLevel, P(ic), Px(40));
  }
  const float tx = ic.x + 34, tw = p.max.x - tx - 16;
  Text(dl, ImVec2(tx, p.min.y + h * 0.5f - 22), 17, ink, bannerTitle_, true, tw);
  Text(dl, ImVec2(tx, p.min.y + h * 0.5f + 2), 14, WithAlpha(ink, 0.7f), bannerText_, false, tw);
  if (!bannerClosing_ && Region(bannerTitle_ + "##os_banner", p.min, p.max)) ClickNotification();
}

void OSPreview::DrawWidgets(ImDrawList* dl) {
  const int n = look_.widgetsLevel;
  if (n <= 0) return;
  const float a = ImGui::GetStyle().Alpha;
  const int v = look_.taskbarDesignLevel;
  static constexpr float kRounding[kTaskbarVariants] = {4, 10, 18, 6, 2, 14, 22};
  static constexpr float kAlpha[kTaskbarVariants] = {0.9f, 0.78f, 0.66f, 0.86f, 0.94f, 0.74f, 0.58f};
  ImVec2 wmin, wmax;
  WorkArea(canvas_, wmin, wmax);
  const float ww = 230, wh = 112, gap = 14;
  const ImU32 ink = WithAlpha(style_.textAndIcons, a);
  const ImU32 dim = WithAlpha(style_.textAndIcons, 0.6f * a);
  for (int i = 0; i < n; ++i) {
    const ImVec2 m0(wmax.x - 18 - ww, wmin.y + 18 + i * (wh + gap)), m1(m0.x + ww, m0.y + wh);
    if (m1.y > wmax.y) break;
    const float r = kRounding[v];
    if (v == 6) Theme::DrawShadow(dl, P(m0), P(m1), Px(r), Px(16), a * 0.5f);
    dl->AddRectFilled(P(m0), P(m1), WithAlpha(style_.backgroundElements, kAlpha[v] * a), Px(r));
    const ImVec2 c(m0.x + 56, (m0.y + m1.y) * 0.5f);
    switch (i) {
      case 0: {  // clock
        dl->AddCircle(P(c), Px(34), ink, 32, Px(2.5f));
        const float t = time_ * 0.02f;
        dl->AddLine(P(c), P(c.x + 16 * std::sin(t), c.y - 16 * std::cos(t)), ink, Px(3));
        dl->AddLine(P(c), P(c.x + 26 * std::sin(t * 12), c.y - 26 * std::cos(t * 12)), ink, Px(2));
        Text(dl, ImVec2(m0.x + 104, m0.y + 28), 30, ink, ClockText(), true);
        Text(dl, ImVec2(m0.x + 106, m0.y + 66), 14, dim, Cap("os_widget_clock"));
        break;
      }
      case 1:  // weather
        DrawOsAppIcon(dl, OsApps::kWeather, 1, P(c), Px(60));
        Text(dl, ImVec2(m0.x + 104, m0.y + 26), 30, ink, "21\xC2\xB0", true);
        Text(dl, ImVec2(m0.x + 106, m0.y + 66), 14, dim, Cap("os_weather_sunny"));
        break;
      case 2:  // music
        dl->AddRectFilled(P(c.x - 32, c.y - 32), P(c.x + 32, c.y + 32), WithAlpha(OsAppColor(OsApps::kMusic), a),
                          Px(8));
        DrawOsAppIcon(dl, OsApps::kMusic, 0, P(c), Px(44));
        Text(dl, ImVec2(m0.x + 104, m0.y + 30), 16, ink, Cap("os_widget_music"), true, ww - 112);
        dl->AddRectFilled(P(m0.x + 104, m0.y + 66), P(m1.x - 16, m0.y + 70), WithAlpha(ink, 0.2f), Px(2));
        dl->AddRectFilled(P(m0.x + 104, m0.y + 66), P(m0.x + 150, m0.y + 70), ink, Px(2));
        break;
      case 3:  // screen time
        for (int k = 0; k < 7; ++k) {
          const float bh = 12 + 40 * (0.5f + 0.5f * std::sin(k * 1.3f + 1));
          dl->AddRectFilled(P(m0.x + 24 + k * 11, m1.y - 22 - bh), P(m0.x + 31 + k * 11, m1.y - 22),
                            WithAlpha(style_.accent, a), Px(2));
        }
        Text(dl, ImVec2(m0.x + 112, m0.y + 28), 26, ink, "3h 12m", true);
        Text(dl, ImVec2(m0.x + 114, m0.y + 66), 14, dim, Cap("os_widget_screen_time"));
        break;
      default:  // battery
        dl->AddRect(P(c.x - 30, c.y - 16), P(c.x + 26, c.y + 16), ink, Px(5), 0, Px(2.5f));
        dl->AddRectFilled(P(c.x + 27, c.y - 6), P(c.x + 32, c.y + 6), ink, Px(2));
        dl->AddRectFilled(P(c.x - 26, c.y - 12), P(c.x + 12, c.y + 12), WithAlpha(IM_COL32(60, 200, 110, 255), a),
                          Px(3));
        Text(dl, ImVec2(m0.x + 104, m0.y + 28), 30, ink, "76%", true);
        Text(dl, ImVec2(m0.x + 106, m0.y + 66), 14, dim, Cap("os_widget_battery"));
        break;
    }
  }
}

// ---- Windows ---------------------------------------------------------------

void OSPreview::DrawWindows() {
  std::vector<int> ids;
  for (int i = 0; i < kWindows; ++i)
    if (windows_[static_cast<size_t>(i)].shown) ids.push_back(i);
  std::sort(ids.begin(), ids.end(), [this](int x, int y) {
    return windows_[static_cast<size_t>(x)].order < windows_[static_cast<size_t>(y)].order;
  });
  // A drag follows the pointer even when it leaves the title bar.
  if (dragWindow_ >= 0) {
    if (!ImGui::IsMouseDown(0) || !windows_[static_cast<size_t>(dragWindow_)].Movable()) {
      dragWindow_ = -1;
    } else {
      OsWindow& w = windows_[static_cast<size_t>(dragWindow_)];
      const ImVec2 m = ToCanvas(ImGui::GetIO().MousePos);
      const ImVec2 d(m.x - dragStartMouse_.x, m.y - dragStartMouse_.y);
      if (dragPart_ == 0) {
        // The title bar never leaves the desktop, so a window can always be taken back.
        ImVec2 wmin, wmax;
        WorkArea(canvas_, wmin, wmax);
        const ImVec2 half((wmax.x - wmin.x) * 0.5f, (wmax.y - wmin.y) * 0.5f);
        const float keep = 80.0f;
        w.pos.x = std::clamp(dragStartPos_.x + d.x, -half.x - w.size.x * 0.5f + keep, half.x + w.size.x * 0.5f - keep);
        w.pos.y = std::clamp(dragStartPos_.y + d.y, -half.y + w.size.y * 0.5f, half.y + w.size.y * 0.5f - kTitleBar);
      } else {
        const OsAppContent* c = Content(dragWindow_);
        const ImVec2 minSize = c ? c->MinSize() : ImVec2(380, 240);
        OsWindowRules::Resize(dragPart_ - 1, dragStartPos_, dragStartSize_, minSize, d, w.pos, w.size);
      }
    }
  }
  for (int id : ids) DrawWindow(id, owner_ == Owner::Window && ownerWindow_ == id);
}

void OSPreview::DrawWindow(int id, bool ownsMouse) {
  OsWindow& w = windows_[static_cast<size_t>(id)];
  ImVec2 wmin, wmax;
  WorkArea(canvas_, wmin, wmax);
  const ImVec2 work(wmax.x - wmin.x, wmax.y - wmin.y);
  const ImVec2 centre((wmin.x + wmax.x) * 0.5f, (wmin.y + wmax.y) * 0.5f);
  ImVec2 a, b;
  w.Rect(work, a, b);
  a = ImVec2(centre.x + a.x, centre.y + a.y);
  b = ImVec2(centre.x + b.x, centre.y + b.y);
  const ImVec2 pa = P(a), pb = P(b);
  if (pb.x - pa.x < 4 || pb.y - pa.y < 4) return;
  const float alpha = ImGui::GetStyle().Alpha * w.Alpha();
  const bool light = ShownLight();
  const OsFrameLook f = FrameLookFor(look_.windowDesignLevel, light, w.fullScreen);
  const float scale = w.Scale();
  const float k = px_ * scale;  // pixels per canvas unit inside this window
  const float rounding = f.rounding * k;

  ImDrawList* host = ImGui::GetWindowDrawList();
  if (f.shadow)
    Theme::DrawShadow(host, pa, pb, rounding, 22 * k, alpha * 0.8f);
  else
    Theme::DrawShadow(host, pa, pb, rounding, 8 * k, alpha * 0.35f);

  const std::string sid = std::to_string(id);
  ImGuiWindowFlags flags =
      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground;
  if (!ownsMouse && !(dragWindow_ == id)) flags |= ImGuiWindowFlags_NoMouseInputs;
  ImGui::SetCursorScreenPos(pa);
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
  ImGui::BeginChild(("##os_window_" + sid).c_str(), ImVec2(pb.x - pa.x, pb.y - pa.y), false, flags);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float tb = kTitleBar * k;
  // The inner area below the title bar, so a see-through title bar shows the desktop.
  dl->AddRectFilled(ImVec2(pa.x, pa.y + tb), pb, WithAlpha(f.background, alpha), rounding,
                    ImDrawFlags_RoundCornersBottom);
  dl->AddRectFilled(pa, ImVec2(pb.x, pa.y + tb), WithAlpha(f.titleBar, alpha), rounding, ImDrawFlags_RoundCornersTop);
  const std::string title = Content(id) ? Content(id)->Title() : AppTitle(id);

  // The title bar moves the window (not in full screen).
  const float buttons = (f.closeOnly ? 1 : 3) * 34.0f * k + 12 * k;
  const bool circlesLeft = f.circles;
  ImGui::SetCursorScreenPos(ImVec2(circlesLeft ? pa.x + buttons : pa.x, pa.y));
  ImGui::InvisibleButton("##title", ImVec2(std::max(1.0f, pb.x - pa.x - buttons), std::max(1.0f, tb)));
  UiProbe::RecordLastItem(title + "##os_title_" + sid);
  if (ImGui::IsItemActivated() && w.Movable()) {
    dragWindow_ = id;
    dragPart_ = 0;
    dragStartMouse_ = ToCanvas(ImGui::GetIO().MousePos);
    dragStartPos_ = w.pos;
  }
  ImFont* font = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float fs = 16 * k;
  if (fs >= 3) {
    const std::string shown = Widgets::FitText(font, fs, title, pb.x - pa.x - 2 * buttons);
    const ImVec2 ts = font->CalcTextSizeA(fs, FLT_MAX, 0, Shaped(shown.c_str()));
    dl->AddText(font, fs, ImVec2((pa.x + pb.x - ts.x) * 0.5f, pa.y + (tb - ts.y) * 0.5f), WithAlpha(f.title, alpha),
                Shaped(shown.c_str()));
  }
  // The window buttons: coloured circles on the left, or marks on the right.
  struct Btn {
    const char* key;
    int kind;  // 0 close, 1 hide, 2 full screen
  };
  std::vector<Btn> list;
  if (f.closeOnly)
    list = {{"close", 0}};
  else if (f.circles)
    list = {{"close", 0}, {"os_hide", 1}, {"os_full_screen", 2}};
  else
    list = {{"os_hide", 1}, {"os_full_screen", 2}, {"close", 0}};
  const float bs = 34 * k;
  for (size_t i = 0; i < list.size(); ++i) {
    const float x0 = circlesLeft ? pa.x + 8 * k + i * bs : pb.x - (list.size() - i) * bs - 4 * k;
    const ImVec2 c(x0 + bs * 0.5f, pa.y + tb * 0.5f);
    ImGui::SetCursorScreenPos(ImVec2(x0, pa.y));
    static const char* const kIds[] = {"##os_close_", "##os_hide_", "##os_full_"};
    const std::string label = Cap(list[i].key) + kIds[list[i].kind] + sid;
    const bool clicked = ImGui::InvisibleButton(label.c_str(), ImVec2(bs, std::max(1.0f, tb)));
    UiProbe::RecordLastItem(label);
    const bool hovered = ImGui::IsItemHovered();
    const float r = 7 * k;
    if (f.circles) {
      static const ImU32 kCircle[] = {IM_COL32(255, 95, 87, 255), IM_COL32(255, 189, 46, 255),
                                      IM_COL32(40, 200, 64, 255)};
      dl->AddCircleFilled(c, r, WithAlpha(kCircle[list[i].kind], alpha), 16);
      if (hovered) dl->AddCircle(c, r * 0.45f, WithAlpha(IM_COL32(0, 0, 0, 120), alpha), 12, std::max(1.0f, k));
    } else {
      if (hovered)
        dl->AddRectFilled(ImVec2(x0, pa.y), ImVec2(x0 + bs, pa.y + tb),
                          list[i].kind == 0 ? WithAlpha(f.closeColor, alpha) : WithAlpha(f.title, 0.1f * alpha),
                          list[i].kind == 0 && i + 1 == list.size() ? rounding : 0.0f,
                          ImDrawFlags_RoundCornersTopRight);
      const ImU32 ink = f.closeOnly ? WithAlpha(hovered ? IM_COL32_WHITE : f.closeColor, alpha)
                                    : WithAlpha(hovered && list[i].kind == 0 ? IM_COL32_WHITE : f.buttons, alpha);
      const float t = std::max(1.0f, 1.6f * k), s = 6 * k;
      if (list[i].kind == 0) {
        dl->AddLine(ImVec2(c.x - s, c.y - s), ImVec2(c.x + s, c.y + s), ink, t);
        dl->AddLine(ImVec2(c.x + s, c.y - s), ImVec2(c.x - s, c.y + s), ink, t);
      } else if (list[i].kind == 1) {
        dl->AddLine(ImVec2(c.x - s, c.y + 1), ImVec2(c.x + s, c.y + 1), ink, t);
      } else {
        dl->AddRect(ImVec2(c.x - s, c.y - s), ImVec2(c.x + s, c.y + s), ink, 1.5f * k, 0, t);
      }
    }
    if (clicked) {
      if (list[i].kind == 0)
        CloseApp(id);
      else if (list[i].kind == 1)
        HideApp(id);
      else
        w.FullScreenClick();
    }
  }

  // The app's own area, kept clear of a drawn screen's corners in full screen.
  const ImVec2 inset = w.fullScreen ? layout_.WindowInsets((pb.x - pa.x) / std::max(1.0f, pb.y - pa.y)) : ImVec2(0, 0);
  // Out of full screen the edges are left to the resize handles.
  const float edge = w.Movable() ? kHandle : 0.0f;
  const ImVec2 ca(pa.x + std::max(inset.x, edge) * k, pa.y + tb),
      cb(pb.x - std::max(inset.x, edge) * k, pb.y - std::max(inset.y, std::max(edge, 4.0f)) * k);
  if (cb.x - ca.x > 4 && cb.y - ca.y > 4) {
    ImGui::SetCursorScreenPos(ca);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(10 * k, 8 * k));
    ImGuiWindowFlags cf = ImGuiWindowFlags_NoBackground;
    if (!ownsMouse) cf |= ImGuiWindowFlags_NoMouseInputs;
    ImGui::BeginChild("##client", ImVec2(cb.x - ca.x, cb.y - ca.y), false, cf);
    ImGui::SetWindowFontScale(std::max(0.2f, k));
    if (ImFont* appFont = style_.font) ImGui::PushFont(appFont);
    if (OsAppContent* c = Content(id)) {
      // The app's area is what the padding leaves, from the cursor.
      c->Draw(*this, ImVec2(std::max(1.0f, cb.x - ca.x - 20 * k), std::max(1.0f, cb.y - ca.y - 16 * k)));
    } else {
      // An app without its own contents shows its icon and name.
      ImDrawList* cl = ImGui::GetWindowDrawList();
      const ImVec2 mid((ca.x + cb.x) * 0.5f, (ca.y + cb.y) * 0.5f);
      DrawOsAppIcon(cl, id, look_.appsDesignLevel, ImVec2(mid.x, mid.y - 24 * k), 84 * k);
      const float tfs = 20 * k;
      if (tfs >= 3) {
        const ImVec2 ts = font->CalcTextSizeA(tfs, FLT_MAX, 0, Shaped(title.c_str()));
        cl->AddText(font, tfs, ImVec2(mid.x - ts.x * 0.5f, mid.y + 30 * k), WithAlpha(style_.text, alpha),
                    Shaped(title.c_str()));
      }
    }
    if (style_.font) ImGui::PopFont();
    ImGui::EndChild();
    ImGui::PopStyleVar();
  }

  // Three edge handles resize the window out of full screen.
  if (w.Movable()) {
    const float hk = kHandle * k;
    struct H {
      ImVec2 a, b;
      int handle;
    };
    const H handles[] = {{ImVec2(pa.x, pa.y + tb), ImVec2(pa.x + hk, pb.y), OsWindowRules::kLeft},
                         {ImVec2(pb.x - hk, pa.y + tb), ImVec2(pb.x, pb.y), OsWindowRules::kRight},
                         {ImVec2(pa.x + hk, pb.y - hk), ImVec2(pb.x - hk, pb.y), OsWindowRules::kBottom}};
    static const char* const kNames[] = {"##os_resize_left_", "##os_resize_right_", "##os_resize_bottom_"};
    for (const H& h : handles) {
      ImGui::SetCursorScreenPos(h.a);
      const std::string label = std::string(kNames[h.handle]) + sid;
      ImGui::InvisibleButton(label.c_str(), ImVec2(std::max(1.0f, h.b.x - h.a.x), std::max(1.0f, h.b.y - h.a.y)));
      UiProbe::RecordLastItem(label);
      if (ImGui::IsItemHovered())
        ImGui::SetMouseCursor(h.handle == OsWindowRules::kBottom ? ImGuiMouseCursor_ResizeNS
                                                                 : ImGuiMouseCursor_ResizeEW);
      if (ImGui::IsItemActivated()) {
        dragWindow_ = id;
        dragPart_ = 1 + h.handle;
        dragStartMouse_ = ToCanvas(ImGui::GetIO().MousePos);
        dragStartPos_ = w.pos;
        dragStartSize_ = w.size;
      }
    }
  }
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

// ---- Installer, log-in and boot --------------------------------------------

void OSPreview::DrawInstaller(ImDrawList* dl) {
  const float a = ImGui::GetStyle().Alpha;
  const float W = canvas_.x, H = canvas_.y;
  const int level = look_.installLevel;
  float progress = 0.0f;
  if (installPhase_ == 1) {
    progress = look_.animationsLevel == 0 ? installTime_ / kInstallSeconds
                                          : Smooth((installTime_ - 0.25f) / (kInstallSeconds - 0.25f));
  } else if (installPhase_ == 2) {
    progress = 1.0f;
  }
  progress = std::clamp(progress, 0.0f, 1.0f);
  const ImU32 white = WithAlpha(IM_COL32_WHITE, a), dim = WithAlpha(IM_COL32(255, 255, 255, 170), a);
  const std::string heading = installPhase_ == 0   ? Cap("os_install_title")
                              : installPhase_ == 1 ? Cap("os_installing")
                                                   : Cap("os_installed");
  const std::string install = Cap("os_install");
  ImVec2 b0, b1, bar0, bar1, icon;
  float iconSize;
  if (level == 0) {
    // A card in the middle of the dimmed wallpaper.
    dl->AddRectFilled(P(0, 0), P(W, H), WithAlpha(IM_COL32(0, 0, 0, 110), a));
    const ImVec2 c0(W * 0.5f - 300, H * 0.5f - 210), c1(W * 0.5f + 300, H * 0.5f + 210);
    Theme::DrawShadow(dl, P(c0), P(c1), Px(16), Px(24), a);
    dl->AddRectFilled(P(c0), P(c1), WithAlpha(IM_COL32(250, 250, 252, 255), a), Px(16));
    icon = ImVec2(W * 0.5f, c0.y + 100), iconSize = 110;
    TextCentered(dl, ImVec2(W * 0.5f, c0.y + 196), 28, WithAlpha(IM_COL32(20, 20, 24, 255), a), look_.title, true);
    TextCentered(dl, ImVec2(W * 0.5f, c0.y + 236), 17, WithAlpha(IM_COL32(90, 90, 100, 255), a), heading);
    b0 = ImVec2(W * 0.5f - 110, c1.y - 100), b1 = ImVec2(W * 0.5f + 110, c1.y - 48);
    bar0 = ImVec2(c0.x + 70, c1.y - 80), bar1 = ImVec2(c1.x - 70, c1.y - 68);
  } else if (level == 1) {
    // A coloured band on the left, the steps on the right.
    const ImVec4 c1(look_.logoColor1.r, look_.logoColor1.g, look_.logoColor1.b, 1);
    const ImVec4 c2(look_.logoColor2.r, look_.logoColor2.g, look_.logoColor2.b, 1);
    Theme::DrawAngledGradient(dl, P(0, 0), P(W * 0.42f, H), c1, c2, look_.logoGradientAngle + 90, 0, a);
    dl->AddRectFilled(P(W * 0.42f, 0), P(W, H), WithAlpha(IM_COL32(24, 26, 32, 250), a));
    const float phaseX[] = {W * 0.21f, W * 0.21f, W * 0.21f};
    icon = ImVec2(phaseX[installPhase_], H * 0.45f), iconSize = installPhase_ == 1 ? 150 : 190;
    TextCentered(dl, ImVec2(W * 0.21f, H * 0.45f + 140), 30, white, look_.title, true);
    Text(dl, ImVec2(W * 0.5f, H * 0.3f), 38, white, heading, true, W * 0.45f);
    Text(dl, ImVec2(W * 0.5f, H * 0.3f + 60), 18, dim, Cap("os_install_hint"), false, W * 0.45f);
    b0 = ImVec2(W * 0.5f, H * 0.62f), b1 = ImVec2(W * 0.5f + 240, H * 0.62f + 56);
    bar0 = ImVec2(W * 0.5f, H * 0.62f + 20), bar1 = ImVec2(W * 0.92f, H * 0.62f + 32);
  } else {
    // Black, with the mark rising as the system installs.
    dl->AddRectFilled(P(0, 0), P(W, H), WithAlpha(IM_COL32(6, 6, 10, 255), a));
    static const float kIconY[] = {0.4f, 0.33f, 0.42f};
    static const float kIconSize[] = {180, 120, 220};
    icon = ImVec2(W * 0.5f, H * kIconY[installPhase_]), iconSize = kIconSize[installPhase_];
    TextCentered(dl, ImVec2(W * 0.5f, H * 0.62f), 30, white, installPhase_ == 2 ? heading : look_.title, true);
    if (installPhase_ == 1) TextCentered(dl, ImVec2(W * 0.5f, H * 0.62f + 44), 17, dim, heading);
    b0 = ImVec2(W * 0.5f - 120, H * 0.72f), b1 = ImVec2(W * 0.5f + 120, H * 0.72f + 56);
    bar0 = ImVec2(W * 0.5f - 220, H * 0.7f), bar1 = ImVec2(W * 0.5f + 220, H * 0.7f + 8);
  }
  DrawLogo(dl, P(icon.x - iconSize * 0.5f, icon.y - iconSize * 0.5f), Px(iconSize), a);
  if (installPhase_ == 0) {
    dl->AddRectFilled(P(b0), P(b1), WithAlpha(IM_COL32(40, 110, 240, 255), a), Px((b1.y - b0.y) * 0.5f));
    TextCentered(dl, ImVec2((b0.x + b1.x) * 0.5f, (b0.y + b1.y) * 0.5f), 19, white, install, true);
    if (Region(install + "##os_install", b0, b1)) ClickInstall();
  } else if (installPhase_ == 1) {
    const float r = (bar1.y - bar0.y) * 0.5f;
    dl->AddRectFilled(P(bar0), P(bar1), WithAlpha(level == 0 ? IM_COL32(0, 0, 0, 30) : IM_COL32(255, 255, 255, 40), a),
                      Px(r));
    dl->AddRectFilled(P(bar0), P(bar0.x + (bar1.x - bar0.x) * progress, bar1.y),
                      WithAlpha(IM_COL32(40, 120, 246, 255), a), Px(r));
  } else {
    const ImVec2 c((b0.x + b1.x) * 0.5f, (b0.y + b1.y) * 0.5f);
    dl->AddCircleFilled(P(c), Px(24), WithAlpha(IM_COL32(52, 190, 100, 255), a), 24);
    dl->AddLine(P(c.x - 10, c.y), P(c.x - 2, c.y + 8), white, Px(4));
    dl->AddLine(P(c.x - 2, c.y + 8), P(c.x + 12, c.y - 8), white, Px(4));
  }
}

void OSPreview::DrawLogIn(ImDrawList* dl) {
  const float a = ImGui::GetStyle().Alpha;
  const float W = canvas_.x, H = canvas_.y;
  const int level = look_.loginLevel;
  const ImU32 white = WithAlpha(IM_COL32_WHITE, a), dim = WithAlpha(IM_COL32(255, 255, 255, 190), a);
  const std::string label = Cap("os_log_in");
  const bool loading = logInTime_ >= 0.0f;
  const float t = loading ? logInTime_ : 0.0f;
  const bool anim = look_.animationsLevel > 0;
  const float buttonAlpha = loading ? (anim ? 1.0f - Smooth(t / 0.25f) : 0.0f) : 1.0f;
  ImVec2 b0, b1, load;
  bool bar = false;
  if (level == 0) {
    dl->AddRectFilled(P(0, 0), P(W, H), WithAlpha(IM_COL32(0, 0, 0, 70), a));
    const ImVec2 c(W * 0.5f, H * 0.36f);
    dl->AddCircleFilled(P(c), Px(74), WithAlpha(IM_COL32(255, 255, 255, 60), a), 48);
    DrawLogo(dl, P(c.x - 44, c.y - 44), Px(88), a);
    TextCentered(dl, ImVec2(W * 0.5f, H * 0.36f + 110), 30, white, look_.title, true);
    b0 = ImVec2(W * 0.5f - 110, H * 0.62f), b1 = ImVec2(W * 0.5f + 110, H * 0.62f + 50);
    load = ImVec2(W * 0.5f, H * 0.62f + 25);
  } else if (level == 1) {
    // The time large in a corner and a card at the bottom, with a bar.
    TextCentered(dl, ImVec2(W * 0.5f, H * 0.24f), 110, white, ClockText(), true);
    TextCentered(dl, ImVec2(W * 0.5f, H * 0.24f + 80), 22, dim, look_.title);
    const ImVec2 c0(W * 0.5f - 220, H - 250), c1(W * 0.5f + 220, H - 90);
    dl->AddRectFilled(P(c0), P(c1), WithAlpha(IM_COL32(0, 0, 0, 110), a), Px(18));
    DrawLogo(dl, P(c0.x + 24, c0.y + 24), Px(48), a);
    Text(dl, ImVec2(c0.x + 88, c0.y + 34), 20, white, look_.title, true, 300);
    b0 = ImVec2(c0.x + 24, c1.y - 70), b1 = ImVec2(c1.x - 24, c1.y - 24);
    load = ImVec2(W * 0.5f, c1.y - 47);
    bar = true;
  } else {
    // A frosted panel with the mark.
    const ImVec2 c0(W * 0.5f - 230, H * 0.5f - 220), c1(W * 0.5f + 230, H * 0.5f + 200);
    Theme::DrawShadow(dl, P(c0), P(c1), Px(28), Px(30), a * 0.6f);
    dl->AddRectFilled(P(c0), P(c1), WithAlpha(IM_COL32(255, 255, 255, 48), a), Px(28));
    dl->AddRect(P(c0), P(c1), WithAlpha(IM_COL32(255, 255, 255, 90), a), Px(28), 0, Px(1.5f));
    DrawLogo(dl, P(W * 0.5f - 60, c0.y + 50), Px(120), a);
    TextCentered(dl, ImVec2(W * 0.5f, c0.y + 214), 30, white, look_.title, true);
    b0 = ImVec2(W * 0.5f - 120, c1.y - 110), b1 = ImVec2(W * 0.5f + 120, c1.y - 56);
    load = ImVec2(W * 0.5f, c1.y - 83);
  }
  if (buttonAlpha > 0.0f) {
    const float ba = a * buttonAlpha;
    dl->AddRectFilled(P(b0), P(b1), WithAlpha(IM_COL32(255, 255, 255, 235), ba), Px((b1.y - b0.y) * 0.5f));
    TextCentered(dl, ImVec2((b0.x + b1.x) * 0.5f, (b0.y + b1.y) * 0.5f), 19, WithAlpha(IM_COL32(20, 20, 24, 255), ba),
                 label, true);
  }
  if (!loading) {
    if (screen_ == Screen::LogIn && !Booting() && Region(label + "##os_log_in", b0, b1)) ClickLogInButton();
    return;
  }
  if (bar) {
    const float fill = anim ? Smooth((t - 0.4f) / 2.0f) : std::clamp(t / kLogInSeconds, 0.0f, 1.0f);
    const ImVec2 p0(b0.x + 20, load.y - 4), p1(b1.x - 20, load.y + 4);
    dl->AddRectFilled(P(p0), P(p1), WithAlpha(IM_COL32(255, 255, 255, 30), a), Px(4));
    dl->AddRectFilled(P(p0), P(p0.x + (p1.x - p0.x) * fill, p1.y), white, Px(4));
  } else {
    float size = 1.0f;
    if (anim) size = t < 0.25f ? Smooth(t / 0.25f) : (t > 2.25f ? 1.0f - Smooth((t - 2.25f) / 0.25f) : 1.0f);
    const float start = -t / 3.0f * 1400.0f * kPi / 180.0f;
    dl->PathArcTo(P(load), Px(20 * size), start, start + 4.4f, 28);
    dl->PathStroke(white, 0, Px(4 * size));
  }
}

void OSPreview::DrawBootCover(ImDrawList* dl) {
  const float t = bootTime_;
  float cover = 1.0f;
  if (t < 0.25f)
    cover = Smooth(t / 0.25f);
  else if (t > 3.0f)
    cover = 1.0f - Smooth((t - 3.0f) / 0.5f);
  const ImVec2 a = P(0, 0), b = P(canvas_.x, canvas_.y);
  dl->AddRectFilled(a, b, IM_COL32(0, 0, 0, static_cast<int>(255 * cover)));
  float logo = 0.0f;
  if (t >= 0.25f && t < 0.75f)
    logo = Smooth((t - 0.25f) / 0.5f);
  else if (t >= 0.75f && t < 2.75f)
    logo = 1.0f;
  else if (t >= 2.75f && t < 3.0f)
    logo = 1.0f - Smooth((t - 2.75f) / 0.25f);
  const float W = canvas_.x, H = canvas_.y;
  if (logo > 0) DrawLogo(dl, P(W * 0.5f - 70, H * 0.4f - 70), Px(140), logo);
  float spin = 0.0f;
  if (t >= 0.75f && t < 1.25f)
    spin = Smooth((t - 0.75f) / 0.5f);
  else if (t >= 1.25f && t < 2.25f)
    spin = 1.0f;
  else if (t >= 2.25f && t < 2.75f)
    spin = 1.0f - Smooth((t - 2.25f) / 0.5f);
  if (spin > 0) {
    const float turn = -720.0f * Smooth((t - 0.75f) / 2.0f) * kPi / 180.0f;
    dl->PathArcTo(P(W * 0.5f, H * 0.7f), Px(22), turn, turn + 4.2f, 28);
    dl->PathStroke(IM_COL32(255, 255, 255, static_cast<int>(230 * spin)), 0, Px(4));
  }
}
