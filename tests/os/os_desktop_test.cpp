// The in-game desktop's rules without drawing: the canvas fits, the window
// frames and resizing, what a system shows, the boot and log-in timeline,
// the banner, and the settings and browser apps' own state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "os/ui/os_browser_app.h"
#include "os/ui/os_layout.h"
#include "os/ui/os_preview.h"
#include "os/ui/os_settings_app.h"
#include "os/ui/os_window.h"
#include "os_desktop_fixture.h"
#include "platform/routine.h"
#include "state/language_controller.h"
#include "ui_kit/audio_controller.h"

namespace {

// Drives the desktop by direct calls and reads back its state. The layout and window tests feed
// plain numbers to stateless rules or a lone layout state. The others build on OsPreviewTest,
// which registers the apps, applies the look made here and opens the default preview before each
// test; they then act through clicks, settings switches and window calls, and let time pass with
// Advance. Several call InitializeOS again on the same desktop, which shows what a new system
// keeps and what it closes or corrects.
OsLook DemoLook() {
  OsLook look;
  look.title = "Nimbus 3";
  look.appsDesignLevel = 1;
  look.windowDesignLevel = 3;
  look.taskbarDesignLevel = 2;
  look.widgetsLevel = 2;
  look.darkThemeAvailable = true;
  look.wallpapersAvailable = 2;
  look.appLevels = {1, 1, 2, 1, 1, 0, 1, 1, 0, 1, 1, 1};
  look.animationsLevel = 0;
  return look;
}

// Passes time in slices of 0.05 s, so timers see many small updates instead of one jump. The
// rounded sum in `t` may let one extra slice through, so a check that depends on time needs a
// margin around the moment it tests.
void Advance(OSPreview& os, float seconds) {
  for (float t = 0; t < seconds; t += 0.05f) os.Update(0.05f);
}

TEST(OsLayoutTest, CanvasFitsTheRatioOfItsPlace) {
  struct Case {
    float ratio;
    ImVec2 canvas;
  };
  // A wide place keeps the height of 900 and widens the canvas: 900 * 21 / 9 = 2100. One narrower
  // than 16:9 keeps the width of 1600 and grows in height: 1600 * 3 / 4 = 1200. A portrait ratio
  // does not follow that rule, which would give about 2844, and like a ratio of 0 it gets the
  // plain 1600 by 900.
  const Case cases[] = {{16.0f / 9.0f, {1600, 900}},
                        {21.0f / 9.0f, {2100, 900}},
                        {4.0f / 3.0f, {1600, 1200}},
                        {9.0f / 16.0f, {1600, 900}},
                        {0.0f, {1600, 900}}};
  for (const Case& c : cases) {
    const ImVec2 got = OsLayout::CanvasFit(c.ratio);
    EXPECT_NEAR(got.x, c.canvas.x, 0.5f) << c.ratio;
    EXPECT_NEAR(got.y, c.canvas.y, 0.5f) << c.ratio;
  }
  // The insets are half of what the canvas gains over 1600 by 900 on each axis: (2100 - 1600) / 2
  // = 250 at the sides, and (1200 - 900) / 2 = 150 above and below.
  EXPECT_NEAR(OsLayout::FullScreenInsets(21.0f / 9.0f).x, 250.0f, 0.5f);
  EXPECT_NEAR(OsLayout::FullScreenInsets(4.0f / 3.0f).y, 150.0f, 0.5f);
}

TEST(OsLayoutTest, DeviceLayoutKeepsClearOfTheCornersAndSkipsRepeats) {
  OsLayoutState l;
  EXPECT_TRUE(l.SetPreviewSize(800, 450, 1.0f));
  EXPECT_EQ(l.state, OsLayout::kDevice);
  // The bound is taken off both sides of the 1600 by 900 canvas: 1600 - 2 * 22.5 = 1555 and 900 -
  // 2 * 22.5 = 855.
  EXPECT_NEAR(l.safeAreaBound, 22.5f, 1e-4f);
  EXPECT_NEAR(l.safeAreaSize.x, 1555.0f, 1e-3f);
  EXPECT_NEAR(l.safeAreaSize.y, 855.0f, 1e-3f);
  // The same size and scale again must return false and leave `relayouts` at 1, so a caller may
  // pass its size repeatedly without causing new layout work.
  EXPECT_FALSE(l.SetPreviewSize(800, 450, 1.0f));
  EXPECT_EQ(l.relayouts, 1);
  // A screen of no height neither divides by zero nor leaves odd numbers.
  l.SetPreviewSize(800, 0, 0.0f);
  EXPECT_TRUE(std::isfinite(l.scale.x) && std::isfinite(l.scale.y));
  // SetPreviewSize has already put the state at kDevice, so asking for it again reports no change;
  // only the move to kPreview does.
  EXPECT_FALSE(l.SetSafeAreaState(OsLayout::kDevice));
  EXPECT_TRUE(l.SetSafeAreaState(OsLayout::kPreview));
  // Each flag works on its own axis. With true, the width loses the bound on both sides once more,
  // 1555 - 45 = 1510; with false, the height gets it back, 855 + 45 = 900.
  const ImVec2 mixed = OsLayout::DeviceElementSize(ImVec2(1555, 855), 22.5f, true, false);
  EXPECT_NEAR(mixed.x, 1510.0f, 1e-3f);
  EXPECT_NEAR(mixed.y, 900.0f, 1e-3f);
}

TEST(OsWindowTest, HandlesStopAtTheSmallestSizeAndKeepTheOppositeEdge) {
  // `pos` is the window's centre, so each edge lies half a size away: this window spans -400 to
  // 400 across and -225 to 225 down. Resizing from one side must therefore move the centre too, or
  // the opposite edge would drift.
  const ImVec2 start(0, 0), size(800, 450), minSize(380, 240);
  ImVec2 pos, got;
  // Dragging the left edge far right: the width stops at the minimum, the right edge stays at 400.
  OsWindowRules::Resize(OsWindowRules::kLeft, start, size, minSize, ImVec2(900, 0), pos, got);
  EXPECT_NEAR(got.x, 380.0f, 1e-3f);
  EXPECT_NEAR(pos.x + got.x * 0.5f, 400.0f, 1e-3f);
  // Dragging it left widens the window and the right edge still stays.
  OsWindowRules::Resize(OsWindowRules::kLeft, start, size, minSize, ImVec2(-100, 30), pos, got);
  EXPECT_NEAR(got.x, 900.0f, 1e-3f);
  EXPECT_NEAR(pos.x + got.x * 0.5f, 400.0f, 1e-3f);
  EXPECT_NEAR(pos.y, 0.0f, 1e-3f);
  OsWindowRules::Resize(OsWindowRules::kRight, start, size, minSize, ImVec2(-900, 0), pos, got);
  EXPECT_NEAR(got.x, 380.0f, 1e-3f);
  EXPECT_NEAR(pos.x - got.x * 0.5f, -400.0f, 1e-3f);
  // The bottom handle moves the bottom edge; the top one stays at -225.
  OsWindowRules::Resize(OsWindowRules::kBottom, start, size, minSize, ImVec2(0, 100), pos, got);
  EXPECT_NEAR(got.y, 550.0f, 1e-3f);
  EXPECT_NEAR(pos.y - got.y * 0.5f, -225.0f, 1e-3f);
  OsWindowRules::Resize(OsWindowRules::kBottom, start, size, minSize, ImVec2(0, -900), pos, got);
  EXPECT_NEAR(got.y, 240.0f, 1e-3f);
}

TEST(OsWindowTest, FramesFollowTheWindowDesign) {
  // The arguments are the design, whether the theme is light, and a flag that makes the corners
  // less rounded when true, as the check on design 3 shows.
  const OsFrameLook d0 = FrameLookFor(0, true, false);
  EXPECT_TRUE(d0.closeOnly);
  EXPECT_FALSE(d0.circles);
  const OsFrameLook d2 = FrameLookFor(2, true, false);
  EXPECT_FALSE(d2.closeOnly);
  // The button colour must contrast with the theme: black on light, white on dark.
  EXPECT_EQ(d2.buttons, IM_COL32(0, 0, 0, 255));
  EXPECT_EQ(FrameLookFor(2, false, false).buttons, IM_COL32(255, 255, 255, 255));
  // The title bar is see-through from design 2; the inner area never is.
  EXPECT_LT((d2.titleBar >> IM_COL32_A_SHIFT) & 0xFF, 255u);
  EXPECT_EQ((FrameLookFor(1, true, false).titleBar >> IM_COL32_A_SHIFT) & 0xFF, 255u);
  // Covers all twelve pairs of design and theme, since an inner area with alpha below 255 in any
  // of them would let what lies behind show through the app's content.
  for (int design = 0; design <= 5; ++design)
    for (const bool light : {true, false})
      EXPECT_EQ((FrameLookFor(design, light, false).background >> IM_COL32_A_SHIFT) & 0xFF, 255u) << design;
  EXPECT_GT(FrameLookFor(3, true, false).rounding, FrameLookFor(3, true, true).rounding);
  EXPECT_TRUE(FrameLookFor(4, true, false).circles);
  EXPECT_FALSE(FrameLookFor(4, true, false).shadow);
  EXPECT_TRUE(FrameLookFor(5, true, false).shadow);
}

// The desktop is a base class, so its constructor has registered the apps before SetUp runs, and
// each test gets a new desktop with nothing left from the one before.
class OsPreviewTest : public ::testing::Test, public OsDesktopApps {
 protected:
  void SetUp() override {
    // The language is shared beyond this fixture. Noting whether it was loaded beforehand lets
    // TearDown reset it only when this test was the one to load it.
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    os.InitializeOS(DemoLook());
    os.OpenDefaultPreview();
  }
  void TearDown() override {
    if (!languageWasLoaded) LanguageController::Reset();
  }
  bool languageWasLoaded = false;
};

TEST_F(OsPreviewTest, OutOfRangeLooksFallBackAndTheFirstFourAppsAreAlwaysThere) {
  // Bad values do not all fall back alike. Widgets, wallpapers and the log-in level stop at their
  // highest allowed value, while taskbar design 99 and animation level 9 drop to 0, as the
  // negative window and install levels do.
  OsLook bad = DemoLook();
  bad.appsDesignLevel = 7;
  bad.taskbarDesignLevel = 99;
  bad.windowDesignLevel = -3;
  bad.widgetsLevel = 40;
  bad.wallpapersAvailable = 50;
  bad.animationsLevel = 9;
  bad.installLevel = -1;
  bad.loginLevel = 3;
  // The list is longer than the number of apps and must be cut to kCount. The first four levels
  // are 0, yet those apps stay on the taskbar; number 13 stays hidden although the list gives it a
  // 5.
  bad.appLevels = {0, 0, 0, 0, 0, 0, -4, 0, 0, 0, 0, 2, 5, 5, 5};
  os.InitializeOS(bad);
  const OsLook& l = os.Look();
  EXPECT_EQ(l.appsDesignLevel, 2);  // any design past the last picks the last set
  EXPECT_EQ(l.taskbarDesignLevel, 0);
  EXPECT_EQ(l.windowDesignLevel, 0);
  EXPECT_EQ(l.widgetsLevel, OSPreview::kWidgetKinds);
  EXPECT_EQ(l.wallpapersAvailable, OSPreview::kWallpapers - 1);
  EXPECT_EQ(l.animationsLevel, 0);
  EXPECT_EQ(l.installLevel, 0);
  EXPECT_EQ(l.loginLevel, OSPreview::kLogInScreens - 1);
  EXPECT_EQ(l.appLevels.size(), static_cast<size_t>(OsApps::kCount));
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(os.TaskbarButtonShown(k)) << k;
  EXPECT_FALSE(os.TaskbarButtonShown(OsApps::kAppStore));
  EXPECT_TRUE(os.TaskbarButtonShown(OsApps::kWeather));
  EXPECT_TRUE(os.TaskbarButtonShown(OsApps::kGameTester));
  EXPECT_FALSE(os.TaskbarButtonShown(13));
  os.OpenApp(40);  // nothing to open
  os.OpenApp(OsApps::kAppStore);
  EXPECT_FALSE(os.Window(OsApps::kAppStore).shown);
}

TEST_F(OsPreviewTest, ThemeChangeKeepsTheSettingsWindowOpenAndClosesTheOthers) {
  os.OpenApp(OsApps::kSettings);
  os.OpenApp(OsApps::kCalculator);
  // The switch is made from inside the settings window, so closing every window here would take
  // away the one in use. The calculator has no such exception and closes.
  settings->ToggleEnable(OsSettingsApp::kDarkTheme, true);
  EXPECT_FALSE(os.IsLight());
  EXPECT_FALSE(os.Style().isLight);
  EXPECT_TRUE(os.Window(OsApps::kSettings).shown);
  // Still open, so the next new system closes it like any other window.
  EXPECT_TRUE(os.Window(OsApps::kSettings).active);
  EXPECT_FALSE(os.Window(OsApps::kSettings).blockClose);
  EXPECT_FALSE(os.Window(OsApps::kCalculator).active);
  EXPECT_TRUE(settings->Toggle(OsSettingsApp::kDarkTheme));
  os.InitializeOS(DemoLook());
  EXPECT_FALSE(os.Window(OsApps::kSettings).active);
  EXPECT_FALSE(os.Window(OsApps::kSettings).shown);
}

TEST_F(OsPreviewTest, DarkChosenButNotOfferedShowsLight) {
  OsLook look = DemoLook();
  look.isLight = false;
  // IsLight gives the stored choice and ShownLight the theme in effect. The choice of dark
  // survives although it is not offered, while the style must follow what is shown.
  look.darkThemeAvailable = false;
  os.InitializeOS(look);
  EXPECT_FALSE(os.IsLight());
  EXPECT_TRUE(os.ShownLight());
  EXPECT_TRUE(os.Style().isLight);
}

TEST_F(OsPreviewTest, WallpapersAreClampedAndTakeTheirColours) {
  // EditWallpaper clamps, so -5 becomes 0. In a look handed to InitializeOS a negative number has
  // another meaning: keep the current wallpaper.
  os.EditWallpaper(-5);
  EXPECT_EQ(os.WallpaperID(), 0);
  os.EditWallpaper(99);
  EXPECT_EQ(os.WallpaperID(), OSPreview::kWallpapers - 1);
  os.OpenApp(OsApps::kBrowser);
  os.EditWallpaper(1);
  EXPECT_EQ(os.WallpaperID(), 1);
  EXPECT_TRUE(os.Window(OsApps::kBrowser).active);  // a wallpaper keeps the windows
  // Index 0 of a wallpaper's colour pairs serves the light theme and index 1 the dark one;
  // DemoLook leaves the theme light here.
  EXPECT_EQ(os.Look().backgroundElementsColor, OSPreview::WallpaperRecord(1).backgroundElements[0]);
  // A wallpaper below 0 in a new system keeps the current one.
  OsLook keep = DemoLook();
  keep.wallpaper = -1;
  os.InitializeOS(keep);
  EXPECT_EQ(os.WallpaperID(), 1);
  settings->ButtonClick(OsSettingsApp::kWallpapers);
  EXPECT_TRUE(settings->WallpaperListOpen());
  EXPECT_EQ(settings->CheckedWallpaper(), 1);
  settings->SelectWallpaper(2);
  EXPECT_FALSE(settings->WallpaperListOpen());
  EXPECT_EQ(os.WallpaperID(), 2);
}

// A dark design shows the dark theme's wallpaper and colours from its first
// frame, as the theme switch would give them, unless it chose its own.
TEST_F(OsPreviewTest, ADarkDesignStartsOnTheThemesWallpaperUnlessItChoseItsOwn) {
  const OSPreview::Wallpaper& w = OSPreview::WallpaperRecord(1);
  const Color own{0.9f, 0.3f, 0.2f, 1};
  struct Case {
    bool light, darkAvailable, ownColour;
    Color wallpaper, texts;
  };
  // In order: a dark theme swaps the wallpaper's light tint for its dark one; a colour of the
  // design's own stays while the texts still turn dark-themed; a light design keeps the light
  // colours; and dark without the theme on offer is coloured as light.
  const Case cases[] = {{false, true, false, w.darkTint, w.texts[1]},
                        {false, true, true, own, w.texts[1]},
                        {true, true, false, w.lightTint, w.texts[0]},
                        {false, false, false, w.lightTint, w.texts[0]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.light << c.darkAvailable << c.ownColour);
    OsLook look = DemoLook();
    look.wallpaper = 1;
    look.isLight = c.light;
    look.darkThemeAvailable = c.darkAvailable;
    // The light tint stands for "no own choice". It is the only input that differs between the
    // first two cases, so a design whose colour equals the tint is treated as not having picked
    // one.
    look.wallpaperColor = c.ownColour ? own : w.lightTint;
    look.backgroundElementsColor = w.backgroundElements[0];
    look.textAndIconsColor = w.texts[0];
    os.InitializeOS(look);
    EXPECT_EQ(os.Look().wallpaperColor, c.wallpaper);
    EXPECT_EQ(os.Look().textAndIconsColor, c.texts);
    if (!c.light && c.darkAvailable && !c.ownColour) {
      // Switching the theme there and back changes nothing.
      os.EditTheme(true);
      os.EditTheme(false);
      EXPECT_EQ(os.Look().wallpaperColor, c.wallpaper);
      EXPECT_EQ(os.Look().backgroundElementsColor, w.backgroundElements[1]);
    }
  }
}

TEST_F(OsPreviewTest, BootLogInAndInstallerRunOnTheirClocks) {
  // The log-in screen is current after 0.3 s, and booting must be over by 3.6 s in total. The
  // log-in click then takes between 2.3 and 2.6 s to reach the desktop.
  os.StartOSPreview();
  EXPECT_TRUE(os.Booting());
  Advance(os, 0.3f);
  EXPECT_EQ(os.CurrentScreen(), OSPreview::Screen::LogIn);
  Advance(os, 3.3f);
  EXPECT_FALSE(os.Booting());
  os.ClickLogInButton();
  Advance(os, 2.3f);
  EXPECT_EQ(os.CurrentScreen(), OSPreview::Screen::LogIn);
  Advance(os, 0.3f);
  EXPECT_EQ(os.CurrentScreen(), OSPreview::Screen::Desktop);

  os.OpenOsInstallPanel();
  os.ClickInstall();
  os.ClickInstall();  // once per showing
  // The extra 0.05 s puts the check just past the end of the 3 s installation, inside the second
  // for which the installed screen stays. Another 1.0 s passes that second and leads to the log-in
  // screen.
  Advance(os, 3.05f);
  EXPECT_EQ(os.InstallPhase(), 2);
  EXPECT_EQ(os.CurrentScreen(), OSPreview::Screen::Installer);  // the installed screen stays a second
  Advance(os, 1.0f);
  EXPECT_EQ(os.CurrentScreen(), OSPreview::Screen::LogIn);
}

TEST_F(OsPreviewTest, BannerFollowsTheSwitchesAndItsCloseRule) {
  int actions = 0, plays = 0, loops = 0, stops = 0;
  // `plays` counts every start of the sound and `loops` only those asked to repeat.
  os.hooks.playNotificationSound = [&](bool loop) { ++plays, loops += loop ? 1 : 0; };
  os.hooks.stopNotificationSound = [&] { ++stops; };
  os.ShowNotification("Alarm", "07:30", OsApps::kClock, true, true, [&] { ++actions; });
  EXPECT_TRUE(os.NotificationShown());
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(loops, 0);
  // A banner that closes by itself is gone within 3.6 s, and its action must not run, since nobody
  // clicked it.
  Advance(os, 3.6f);
  EXPECT_FALSE(os.NotificationShown());
  EXPECT_EQ(actions, 0);

  os.ShowNotification("Alarm", "07:30", OsApps::kClock, false, true, [&] { ++actions; });
  // Well past the time at which the first banner closed, this one still rings. The click then
  // silences it and runs the action, and 0.6 s is enough for the banner to leave.
  Advance(os, 10.0f);
  EXPECT_TRUE(os.NotificationSoundLooping());
  os.ClickNotification();
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(actions, 1);
  Advance(os, 0.6f);
  EXPECT_FALSE(os.NotificationShown());

  settings->ToggleEnable(OsSettingsApp::kSounds, false);
  os.ShowNotification("Quiet", "", -1, true, true, nullptr);
  EXPECT_TRUE(os.NotificationShown());
  EXPECT_EQ(plays, 2);  // shown, silently
  // Lets the quiet banner close first; otherwise the check that the next one is not shown would
  // see this one still up.
  Advance(os, 4.0f);
  settings->ToggleEnable(OsSettingsApp::kNotifications, false);
  os.ShowNotification("Dropped", "", -1, false, true, [&] { ++actions; });
  EXPECT_FALSE(os.NotificationShown());
  // A dropped notification must not leave its action behind for a later click, so the count stays
  // at 1.
  os.ClickNotification();
  EXPECT_EQ(actions, 1);
}

// The game's own effects: an alarm waiting for its click rings on until
// clicked, and a new boot silences one left ringing.
TEST_F(OsPreviewTest, AnAlarmBannerRingsUntilClickedOrTheDeviceBootsAgain) {
  // Declared before `audio`, which is built on it, so it is destroyed after it.
  Scheduler scheduler;
  AudioController audio(scheduler);
  scheduler.Update(1.1f);
  os.ConnectGameSounds();
  const AudioController::Source* bell = audio.Find("success");
  ASSERT_NE(bell, nullptr);
  os.ShowNotification("Timer", "00:00", OsApps::kClock, true, true, nullptr);
  EXPECT_EQ(bell->plays, 1);
  EXPECT_FALSE(bell->looping);  // a passing note sounds once
  // Arrives while the passing note is still up, with no time in between, so a new banner must take
  // over both the place and the sound of the old one.
  os.ShowNotification("Alarm", "07:30", OsApps::kClock, false, true, nullptr);
  EXPECT_TRUE(bell->looping);
  Advance(os, 10.0f);
  EXPECT_TRUE(bell->looping);
  os.ClickNotification();
  EXPECT_FALSE(bell->looping);

  os.ShowNotification("Alarm", "07:30", OsApps::kClock, false, true, nullptr);
  // Booting takes the banner away along with the sound; silencing alone would leave a banner
  // waiting on a device that has restarted.
  os.StartOSPreview();
  EXPECT_FALSE(bell->looping);
  EXPECT_FALSE(os.NotificationShown());
}

TEST_F(OsPreviewTest, StartPanelClosesOnRestartAndPowerOff) {
  int offs = 0;
  os.hooks.powerOff = [&] { ++offs; };
  os.ClickStartPanel();
  EXPECT_TRUE(os.StartPanelOpen());
  os.ClickReload();
  EXPECT_FALSE(os.StartPanelOpen());
  EXPECT_TRUE(os.Booting());
  os.ClickStartPanel();
  EXPECT_TRUE(os.StartPanelOpen());
  os.ClickOff();
  EXPECT_FALSE(os.StartPanelOpen());
  EXPECT_EQ(offs, 0);  // the design page's preview stays on
  // Until a size is set, ClickOff only closes the start panel. Afterwards the same click reaches
  // the powerOff hook, exactly once.
  os.SetPreviewSize(640, 360, 2.0f);
  os.ClickOff();
  EXPECT_EQ(offs, 1);
}

TEST_F(OsPreviewTest, WindowsHideReopenInPlaceAndStartAnewAfterAClose) {
  os.OpenApp(OsApps::kBrowser);
  // The reference is kept through hiding, closing and reopening, so the window record must stay in
  // place and be reset rather than replaced by a new object.
  OsWindow& w = os.MutableWindow(OsApps::kBrowser);
  EXPECT_EQ(w.size.x, 800.0f);
  w.pos = ImVec2(120, 40);
  w.size = ImVec2(600, 400);
  // Hiding clears `shown` but leaves `active`, and that is what makes the next OpenApp restore
  // place and size. Closing clears `active`, so the following open starts at 800 by 450 and not
  // full screen.
  os.HideApp(OsApps::kBrowser);
  EXPECT_FALSE(w.shown);
  EXPECT_TRUE(w.active);
  os.OpenApp(OsApps::kBrowser);
  EXPECT_EQ(w.pos.x, 120.0f);
  EXPECT_EQ(w.size.x, 600.0f);
  os.FullScreenApp(OsApps::kBrowser);
  EXPECT_TRUE(w.fullScreen);
  EXPECT_FALSE(w.Movable());
  os.CloseApp(OsApps::kBrowser);
  EXPECT_FALSE(w.active);
  os.OpenApp(OsApps::kBrowser);
  EXPECT_FALSE(w.fullScreen);
  EXPECT_TRUE(w.Movable());
  EXPECT_EQ(w.size.x, 800.0f);
  EXPECT_EQ(w.size.y, 450.0f);
  os.OpenApp(OsApps::kSettings);
  EXPECT_EQ(os.FrontWindow(), OsApps::kSettings);
  os.BringToFront(OsApps::kBrowser);
  EXPECT_EQ(os.FrontWindow(), OsApps::kBrowser);
}

TEST_F(OsPreviewTest, BrowserTabsMoveForwardAndTheLastOneClosesTheWindow) {
  os.OpenApp(OsApps::kBrowser);
  browser->SearchText() = "";
  browser->SearchEnter();
  EXPECT_FALSE(browser->ShowsPage());  // an empty search does nothing
  browser->SearchText() = "   ";
  browser->SearchEnter();
  EXPECT_TRUE(browser->ShowsPage());  // blanks are a search
  EXPECT_EQ(browser->TabAt(0).title, "   ");
  browser->BackButtonClick();
  EXPECT_FALSE(browser->ShowsPage());

  for (const char* text : {"alpha", "beta", "gamma"}) {
    // "alpha" goes into the tab that is already open, back on its start page; the other two add a
    // tab first, which makes three.
    if (text[0] != 'a') browser->AddTabClick();
    browser->SearchText() = text;
    browser->SearchEnter();
  }
  ASSERT_EQ(browser->Tabs(), 3);
  // Closing the first tab must shift the others down in order, so "beta" becomes 0 and "gamma" 1.
  browser->CloseTabClick(0, os);
  ASSERT_EQ(browser->Tabs(), 2);
  EXPECT_EQ(browser->TabAt(0).title, "beta");
  EXPECT_EQ(browser->TabAt(1).title, "gamma");

  // Typed text stays with its new tab while another tab is looked at.
  browser->CloseTabClick(1, os);
  browser->AddTabClick();
  browser->SearchText() = "half typed";
  browser->ClickTab(0);
  EXPECT_TRUE(browser->ShowsPage());
  browser->ClickTab(1);
  EXPECT_EQ(browser->SearchText(), "half typed");

  // Closing from the back keeps index 0 valid for the last call. With no tab left the browser
  // closes its window through `os`, and the next open begins with one blank tab.
  browser->CloseTabClick(1, os);
  browser->CloseTabClick(0, os);
  EXPECT_FALSE(os.Window(OsApps::kBrowser).active);
  os.OpenApp(OsApps::kBrowser);
  EXPECT_EQ(browser->Tabs(), 1);
  EXPECT_FALSE(browser->ShowsPage());
  EXPECT_EQ(browser->SelectedTab(), 0);
}

}  // namespace
