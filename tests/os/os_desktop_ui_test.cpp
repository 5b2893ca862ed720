// The in-game desktop clicked as a player clicks it: boot, log in, open each
// of the desktop's own apps from the taskbar, change the theme and the
// wallpaper in the settings, browse and come back, restart and power off
// from the start panel, and use the window buttons, the title bar and the
// resize handles. Every screen has a way out.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>

#include "os/ui/os_browser_app.h"
#include "os/ui/os_gallery.h"
#include "os/ui/os_misc_apps.h"
#include "os/ui/os_music_app.h"
#include "os/ui/os_preview.h"
#include "os/ui/os_settings_app.h"
#include "os_desktop_fixture.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/fresh_game.h"
#include "test_support/ui_harness.h"

namespace {

ImVec2 Mid(const UiProbe::Item& i) { return ImVec2((i.min.x + i.max.x) * 0.5f, (i.min.y + i.max.y) * 0.5f); }

// A fresh save with the English texts, made before the desktop and its apps.
class OsDesktopUiTest : public ::testing::Test, public FreshGame, public OsDesktopApps {
 protected:
  void SetUp() override {
    os.hooks.powerOff = [this] { ++offs; };
    ui.SetFrame([this](float dt) {
      if (os.FullScreenOpen()) {
        os.DrawFullScreen(dt);
        return;
      }
      os.Frame(dt);
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(ImVec2(1600, 900));
      ImGui::Begin("##host", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
      os.Draw(ImVec2(0, 0), ImVec2(1600, 900));
      ImGui::End();
    });
  }
  OsLook Look(int taskbar, int browserLevel = 3) {
    OsLook look;
    look.title = "Nimbus 3";
    look.appsDesignLevel = 2;
    look.windowDesignLevel = 2;
    look.taskbarDesignLevel = taskbar;
    look.widgetsLevel = 3;
    look.darkThemeAvailable = true;
    look.wallpapersAvailable = 4;
    look.appLevels = {1, 1, browserLevel, 1, 0, 0, 0, 0, 0, 1, 1, 1};
    return look;
  }
  // Boots and logs in as a player does.
  void LogIn() {
    os.StartOSPreview();
    ASSERT_TRUE(ui.WaitFor("Log in", 6.0f)) << ui.Drawn();
    ASSERT_TRUE(ui.Click("Log in"));
    ASSERT_TRUE(ui.RunUntil([this] { return os.CurrentScreen() == OSPreview::Screen::Desktop; }, 4.0f));
    ui.RunSeconds(0.3f);
  }

  int offs = 0;
  UiHarness ui;
};

// The designer's system page and a device's screen can both show the one
// desktop in a frame: it still runs once a frame, so its boot takes as long.
TEST_F(OsDesktopUiTest, TwoScreensShowingTheDesktopInOneFrameRunItOnce) {
  os.InitializeOS(Look(0));
  auto framesToLogIn = [this] {
    os.StartOSPreview();
    int frames = 0;
    EXPECT_TRUE(ui.RunUntil([&] { return ++frames > 0 && ui.Has("Log in"); }, 6.0f));
    return frames;
  };
  const int oneScreen = framesToLogIn();
  ASSERT_TRUE(ui.Click("Log in"));
  ASSERT_TRUE(
      ui.RunUntil([this] { return os.CurrentScreen() == OSPreview::Screen::Desktop && !ui.Has("Log in"); }, 4.0f));
  ui.SetFrame([this](float dt) {
    for (int host = 0; host < 2; ++host) {
      os.Frame(dt);
      ImGui::SetNextWindowPos(ImVec2(host * 800.0f, 0));
      ImGui::SetNextWindowSize(ImVec2(800, 450));
      ImGui::Begin(host == 0 ? "##designer" : "##device", nullptr, ImGuiWindowFlags_NoDecoration);
      os.Draw(ImVec2(host * 800.0f, 0), ImVec2(host * 800.0f + 800, 450));
      ImGui::End();
    }
  });
  EXPECT_NEAR(framesToLogIn(), oneScreen, 1);
}

TEST_F(OsDesktopUiTest, BootLogInAndOpenEveryOwnAppFromTheTaskbar) {
  os.InitializeOS(Look(0));
  LogIn();
  struct App {
    const char* label;
    int index;
  };
  for (const App& a : {App{"Settings", OsApps::kSettings}, App{"Web browser", OsApps::kBrowser},
                       App{"Calculator", OsApps::kCalculator}, App{"Movies", OsApps::kMovies},
                       App{"Weather", OsApps::kWeather}, App{"Clock", OsApps::kClock}}) {
    ASSERT_TRUE(ui.Click(std::string(a.label) + "##os_app_" + std::to_string(a.index))) << ui.Drawn();
    EXPECT_TRUE(os.Window(a.index).shown) << a.label;
    EXPECT_EQ(os.FrontWindow(), a.index) << a.label;
    // Its close button is the front one and closes it.
    ASSERT_TRUE(ui.Click("Close##os_close_" + std::to_string(a.index))) << a.label;
    ui.RunSeconds(0.3f);
    EXPECT_FALSE(os.Window(a.index).active) << a.label;
  }
  // An absent app has no button.
  EXPECT_FALSE(ui.Has("E-mail"));
}

TEST_F(OsDesktopUiTest, InstallerLeadsToTheLogInScreen) {
  os.InitializeOS(Look(1));
  os.OpenOsInstallPanel();
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click("Install")) << ui.Drawn();
  EXPECT_FALSE(ui.Has("Install"));
  ASSERT_TRUE(ui.WaitFor("Log in", 6.0f));
  ASSERT_TRUE(ui.Click("Log in"));
  EXPECT_TRUE(ui.RunUntil([this] { return os.CurrentScreen() == OSPreview::Screen::Desktop; }, 4.0f));
}

TEST_F(OsDesktopUiTest, SettingsChangeTheThemeAndTheWallpaper) {
  os.InitializeOS(Look(2));
  LogIn();
  ASSERT_TRUE(ui.Click("Web browser"));
  ASSERT_TRUE(ui.Click("Settings"));
  ASSERT_TRUE(ui.Click("Dark theme")) << ui.Drawn();
  EXPECT_FALSE(os.IsLight());
  EXPECT_TRUE(os.Window(OsApps::kSettings).shown);
  EXPECT_FALSE(os.Window(OsApps::kBrowser).active);
  ASSERT_TRUE(ui.Click("Night shift"));
  EXPECT_TRUE(os.NightShift());
  ASSERT_TRUE(ui.Click("Wallpapers"));
  EXPECT_TRUE(settings->WallpaperListOpen());
  EXPECT_TRUE(ui.Has("Wallpaper 5"));
  EXPECT_FALSE(ui.Has("Wallpaper 6"));  // four is the highest offered
  ASSERT_TRUE(ui.Click("Wallpaper 3"));
  EXPECT_EQ(os.WallpaperID(), 2);
  EXPECT_FALSE(settings->WallpaperListOpen());
  ASSERT_TRUE(ui.Click("Wallpapers"));
  ASSERT_TRUE(ui.Click("Back"));
  EXPECT_FALSE(settings->WallpaperListOpen());
  ASSERT_TRUE(ui.Click("Dark theme"));
  EXPECT_TRUE(os.IsLight());
}

TEST_F(OsDesktopUiTest, BrowserShowsTheNoInternetPageAndComesBack) {
  os.InitializeOS(Look(3));
  LogIn();
  ASSERT_TRUE(ui.Click("Web browser"));
  ASSERT_TRUE(ui.Click("##os_search"));
  ui.Type("silicon news");
  ui.PressKey(ImGuiKey_Enter);
  EXPECT_TRUE(browser->ShowsPage());
  EXPECT_TRUE(ui.Has("silicon news"));  // the tab's title
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(ui.Click("Back")) << ui.Drawn();
  EXPECT_FALSE(browser->ShowsPage());
  ASSERT_TRUE(ui.Click("Maps"));
  EXPECT_TRUE(browser->ShowsPage());
  ASSERT_TRUE(ui.Click("Add tab"));
  EXPECT_EQ(browser->Tabs(), 2);
  EXPECT_FALSE(browser->ShowsPage());
  ASSERT_TRUE(ui.Click("Maps##os_tab_0"));  // the first tab, shown again
  EXPECT_EQ(browser->SelectedTab(), 0);
  EXPECT_TRUE(browser->ShowsPage());
  ASSERT_TRUE(ui.Click("Close tab"));
  ASSERT_TRUE(ui.Click("Close tab"));
  EXPECT_FALSE(os.Window(OsApps::kBrowser).active);
}

TEST_F(OsDesktopUiTest, StartPanelRestartsAndPowersOff) {
  os.InitializeOS(Look(6));
  LogIn();
  ASSERT_TRUE(ui.Click("Start"));
  EXPECT_TRUE(os.StartPanelOpen());
  ASSERT_TRUE(ui.Click("Weather##os_start_app_11")) << ui.Drawn();
  EXPECT_TRUE(os.Window(OsApps::kWeather).shown);
  EXPECT_FALSE(os.StartPanelOpen());
  ASSERT_TRUE(ui.Click("Start"));
  ASSERT_TRUE(ui.Click("Restart"));
  EXPECT_TRUE(os.Booting());
  EXPECT_FALSE(os.StartPanelOpen());
  LogIn();
  os.SetPreviewSize(1600, 900, 1.0f);
  ASSERT_TRUE(ui.Click("Start"));
  ASSERT_TRUE(ui.Click("Power off"));
  EXPECT_EQ(offs, 1);
  EXPECT_FALSE(os.StartPanelOpen());
}

TEST_F(OsDesktopUiTest, WindowButtonsTitleBarAndHandles) {
  os.InitializeOS(Look(4));
  LogIn();
  ASSERT_TRUE(ui.Click("Calculator"));
  const OsWindow& w = os.Window(OsApps::kCalculator);
  ASSERT_TRUE(ui.Click("Hide##os_hide_9"));
  ui.RunSeconds(0.3f);
  EXPECT_FALSE(w.shown);
  EXPECT_TRUE(w.active);
  ASSERT_TRUE(ui.Click("Calculator"));
  EXPECT_TRUE(w.shown);

  // Dragged by its title bar.
  const UiProbe::Item* title = ui.Find("Calculator##os_title_9");
  ASSERT_NE(title, nullptr);
  const ImVec2 before = w.pos;
  ui.Drag(Mid(*title), ImVec2(Mid(*title).x - 120, Mid(*title).y + 60));
  EXPECT_NEAR(w.pos.x, before.x - 120, 2.0f);
  EXPECT_NEAR(w.pos.y, before.y + 60, 2.0f);
  // Its title bar stays on the desktop, under the top taskbar.
  title = ui.Find("Calculator##os_title_9");
  ASSERT_NE(title, nullptr);
  ui.Drag(Mid(*title), ImVec2(Mid(*title).x, 5));
  EXPECT_NEAR(w.pos.y - w.size.y * 0.5f, -(900.0f - 52.0f) * 0.5f, 1.0f);

  // Widened by its right handle; the left edge stays.
  const UiProbe::Item* right = ui.Find("##os_resize_right_9");
  ASSERT_NE(right, nullptr);
  const float left = w.pos.x - w.size.x * 0.5f;
  ui.Drag(Mid(*right), ImVec2(Mid(*right).x + 80, Mid(*right).y));
  EXPECT_NEAR(w.size.x, 880.0f, 2.0f);
  EXPECT_NEAR(w.pos.x - w.size.x * 0.5f, left, 2.0f);
  // Narrowed by the bottom handle no further than its smallest size.
  const UiProbe::Item* bottom = ui.Find("##os_resize_bottom_9");
  ASSERT_NE(bottom, nullptr);
  ui.Drag(Mid(*bottom), ImVec2(Mid(*bottom).x, Mid(*bottom).y - 600));
  EXPECT_NEAR(w.size.y, 240.0f, 2.0f);

  ASSERT_TRUE(ui.Click("Full screen##os_full_9"));
  EXPECT_TRUE(w.fullScreen);
  ui.RunSeconds(0.3f);
  EXPECT_FALSE(ui.Has("##os_resize_right_9"));
  ASSERT_TRUE(ui.Click("Full screen##os_full_9"));
  EXPECT_FALSE(w.fullScreen);

  // A click on a window behind brings it to the front.
  ASSERT_TRUE(ui.Click("Movies"));
  EXPECT_EQ(os.FrontWindow(), OsApps::kMovies);
  os.MutableWindow(OsApps::kMovies).pos = ImVec2(300, 0);
  os.MutableWindow(OsApps::kCalculator).pos = ImVec2(-300, 0);
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click("Calculator##os_title_9"));
  EXPECT_EQ(os.FrontWindow(), OsApps::kCalculator);
}

TEST_F(OsDesktopUiTest, EscapeLeavesTheFullScreenDesktop) {
  os.InitializeOS(Look(5));
  os.OpenDefaultPreview();
  os.OpenFullScreen();
  ui.RunFrames(3);
  ASSERT_TRUE(ui.Click("Start"));
  ui.PressEscape();
  EXPECT_FALSE(os.StartPanelOpen());
  EXPECT_TRUE(os.FullScreenOpen());
  ui.PressEscape();
  EXPECT_FALSE(os.FullScreenOpen());
  // The power button leaves it too.
  os.OpenFullScreen();
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click("Start"));
  ASSERT_TRUE(ui.Click("Power off"));
  EXPECT_FALSE(os.FullScreenOpen());
  EXPECT_EQ(offs, 0);
}

// The apps' gallery pictures are taken on the real desktop: each demo comes
// up in its own window of the full-screen system, in the look the picture
// shows it in, with its demo state as prepared.
TEST_F(OsDesktopUiTest, EachAppsPictureShowsItsDemoInAWindowOfTheRealDesktop) {
  struct Case {
    const char* name;
    int app;
    bool light;
  };
  const Case cases[] = {{"os-music", OsApps::kMusic, true},          {"os-music-text", OsApps::kMusic, false},
                        {"os-clock", OsApps::kClock, true},          {"os-calendar", OsApps::kCalendar, true},
                        {"os-email-preview", OsApps::kEmail, false}, {"os-antivirus", OsApps::kAntivirus, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    os.OpenApp(OsApps::kSettings, false);  // a window of the picture before goes
    ASSERT_TRUE(OsGallery::HasApp(c.name));
    ASSERT_TRUE(OsGallery::ShowApp(os, c.name));
    ui.RunFrames(3);
    EXPECT_TRUE(os.FullScreenOpen());
    EXPECT_EQ(os.FrontWindow(), c.app);
    EXPECT_FALSE(os.Window(OsApps::kSettings).shown);
    EXPECT_EQ(os.Style().isLight, c.light);
    ASSERT_TRUE(os.Content(c.app));
    EXPECT_TRUE(ui.Has(os.Content(c.app)->Title() + "##os_title_" + std::to_string(c.app))) << ui.Drawn();
    os.CloseFullScreen();
  }
}

// The demo keeps the state it was prepared in on the desktop.
TEST_F(OsDesktopUiTest, TheSongTextPictureKeepsItsPlayingSongAndSection) {
  ASSERT_TRUE(OsGallery::ShowApp(os, "os-music-text"));
  ui.RunFrames(3);
  const auto* player = dynamic_cast<const OsMusicApp*>(os.Content(OsApps::kMusic));
  ASSERT_TRUE(player);
  EXPECT_EQ(player->CurrentSong(), 2);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(player->Liked(2));
  EXPECT_EQ(player->SelectedSection(), OsMusicApp::kSongText);
  EXPECT_TRUE(ui.Has("Pause##player")) << ui.Drawn();
}

TEST_F(OsDesktopUiTest, OtherNamesAreNoAppsPicture) {
  for (const char* name : {"os-settings", "os-desktop-2", "desktop", ""}) {
    EXPECT_FALSE(OsGallery::HasApp(name)) << name;
    EXPECT_FALSE(OsGallery::ShowApp(os, name)) << name;
  }
}

}  // namespace
