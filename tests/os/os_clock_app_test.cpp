// The clock app clicked as a player clicks it, on a stand-in desktop with a
// made-up device clock: the sections each level offers, every button of the
// stopwatch, the timer and the alarm list, the rings that reach the
// desktop's notification, and closing the window.
#include "os/ui/os_clock_app.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "os/ui/os_apps_gallery.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"

namespace {
class OsClockAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    app = std::make_unique<OsClockApp>([this] { return now; });
    app->OnAppOpened(2, true);
    ui.SetFrame([this](float dt) {
      now.steadySeconds += dt;
      app->Update(desktop, dt);
      ImGui::SetNextWindowPos(ImVec2(100, 100));
      ImGui::SetNextWindowSize(ImVec2(640, 480));
      ImGui::Begin("Clock window", nullptr, ImGuiWindowFlags_NoDecoration);
      ImGui::BeginChild("##client", ImVec2(620, 460));
      app->Draw(desktop, ImVec2(620, 460));
      ImGui::EndChild();
      ImGui::End();
    });
    ui.RunFrames(2);
  }
  void TearDown() override {
    if (!languageWasLoaded) LanguageController::Reset();
  }
  // Clicks a field, empties it, types `text` and ends the edit with Enter.
  bool Retype(const char* field, const char* text) {
    if (!ui.Click(field)) return false;
    ui.PressKey(ImGuiKey_End);
    for (int i = 0; i < 12; ++i) ui.PressKey(ImGuiKey_Backspace);
    ui.Type(text);
    ui.PressKey(ImGuiKey_Enter);
    return true;
  }
  void Level(int level) {
    desktop.look.appLevels[0] = level;
    ui.RunFrames(2);
  }

  bool languageWasLoaded = false;
  OsClockNow now{1000, 7, 29, 50};
  OsGalleryDesktop desktop;
  std::unique_ptr<OsClockApp> app;
  UiHarness ui;
};
}  // namespace

TEST_F(OsClockAppTest, EachLevelOffersItsSections) {
  Level(1);
  EXPECT_FALSE(ui.Has("Stopwatch")) << ui.Drawn();
  Level(2);
  EXPECT_TRUE(ui.Has("Stopwatch"));
  EXPECT_TRUE(ui.Has("Timer"));
  EXPECT_FALSE(ui.Has("Alarms"));
  Level(3);
  ASSERT_TRUE(ui.Click("Alarms"));
  EXPECT_EQ(app->Section(), OsClockApp::kAlarms);
  ASSERT_TRUE(ui.Click("Clock"));
  EXPECT_EQ(app->Section(), OsClockApp::kFace);
  // A level that drops the section shown falls back to the face.
  ASSERT_TRUE(ui.Click("Alarms"));
  Level(2);
  EXPECT_EQ(app->Section(), OsClockApp::kFace);
}

TEST_F(OsClockAppTest, TheStopwatchButtonsStartPauseAndReset) {
  Level(2);
  ASSERT_TRUE(ui.Click("Stopwatch"));
  EXPECT_FALSE(ui.Has("Reset"));
  ASSERT_TRUE(ui.Click("Start"));
  EXPECT_TRUE(app->Clock().StopwatchRunning());
  EXPECT_FALSE(ui.Has("Start"));
  EXPECT_FALSE(ui.Has("Reset"));
  now.steadySeconds += 61;
  ASSERT_TRUE(ui.Click("Pause"));
  EXPECT_FALSE(app->Clock().StopwatchRunning());
  EXPECT_GT(app->Clock().StopwatchSeconds(now), 61.0);
  ASSERT_TRUE(ui.Click("Reset"));
  EXPECT_DOUBLE_EQ(app->Clock().StopwatchSeconds(now), 0.0);
  EXPECT_FALSE(ui.Has("Reset"));
}

TEST_F(OsClockAppTest, TheTimerCountsDownAndRingsThroughTheDesktopUntilClicked) {
  Level(2);
  ASSERT_TRUE(ui.Click("Timer"));
  EXPECT_TRUE(ui.Has("Minutes"));  // the fields: 0 h 5 min 0 s to begin with
  ASSERT_TRUE(ui.Click("Start"));
  ASSERT_TRUE(app->Clock().TimerRunning());
  EXPECT_FALSE(ui.Has("Minutes"));
  now.steadySeconds += 100;
  ASSERT_TRUE(ui.Click("Pause"));
  ASSERT_TRUE(ui.Click("Reset"));
  EXPECT_FALSE(app->Clock().TimerSet());
  ASSERT_TRUE(ui.Click("Start"));
  now.steadySeconds += 299;
  ui.RunFrames(2);
  EXPECT_TRUE(desktop.notices.empty());
  now.steadySeconds += 1;
  ui.RunFrames(2);
  ASSERT_EQ(desktop.notices.size(), 1u);
  const OsGalleryDesktop::Notice& n = desktop.notices[0];
  EXPECT_EQ(n.title, "Timer");
  EXPECT_EQ(n.description, "Time is up");
  EXPECT_EQ(n.iconApp, 0);
  EXPECT_FALSE(n.autoClose);  // it stays, and its sound repeats, until clicked
  EXPECT_TRUE(n.sound);
  EXPECT_TRUE(ui.Has("Minutes"));  // back to the fields
}

TEST_F(OsClockAppTest, AnAlarmRowIsEditedSwitchedOnAndRingsAtItsMinute) {
  Level(3);
  ASSERT_TRUE(ui.Click("Alarms"));
  ASSERT_TRUE(ui.Click("Add alarm"));
  ASSERT_EQ(app->Clock().Alarms().size(), 1u);
  ASSERT_TRUE(Retype("Hours##alarm1", "25"));  // kept within the day: 23
  EXPECT_EQ(app->Clock().Alarms()[0].time, 2300);
  ASSERT_TRUE(Retype("Minutes##alarm1", "7"));
  EXPECT_EQ(app->Clock().Alarms()[0].time, 2307);
  ASSERT_TRUE(Retype("Hours##alarm1", "x"));  // not a number: the time stays
  EXPECT_EQ(app->Clock().Alarms()[0].time, 2307);
  ASSERT_TRUE(Retype("Alarm name##alarm1", "Late call"));
  EXPECT_EQ(app->Clock().Alarms()[0].title, "Late call");
  ASSERT_TRUE(ui.Click("Alarm on##alarm1"));
  EXPECT_TRUE(app->Clock().Alarms()[0].enabled);
  now.hour = 23;
  now.minute = 7;
  ui.RunFrames(2);
  ASSERT_EQ(desktop.notices.size(), 1u);
  EXPECT_EQ(desktop.notices[0].title, "Alarm");
  EXPECT_EQ(desktop.notices[0].description, "Late call");
  // Closing the window takes the alarms away; reopening starts on the face.
  app->OnAppClosed();
  app->OnAppOpened(0, false);
  ui.RunFrames(2);
  EXPECT_TRUE(app->Clock().Alarms().empty());
  EXPECT_EQ(app->Section(), OsClockApp::kFace);
}
