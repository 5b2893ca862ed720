// The game screen's hub: the app registry, windows and the pause count, the
// message queues and their paces, the expense lines, the taskbar settings
// and the daily readouts. Driven with made-up frame times and no window.
#include "shell/ui_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "designer/developments_list.h"
#include "release/menu_development.h"
#include "release/presentation.h"
#include "shell/app.h"
#include "shell/app_table.h"
#include "shell/apps_manager.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace {
// Drives the UIController with counting apps, a real clock and hand-fed frame times, and reads its
// public state in place of a drawn screen. Apps find the hub through its static Instance when they
// start, so a hub must exist first; each open window then holds one pause in the clock. Messages
// go into queues that Update empties at their own paces, some of them held back while a window is
// open. The tests therefore act, run an exact amount of time, and check just before and just after
// a limit. The last tests check the static text helpers and the app table alone.
struct TestApp : App {
  explicit TestApp(int id) { appID = id; }
  int opens = 0, closes = 0, infos = 0;
  void Open() override { ++opens; }
  void Close() override { ++closes; }
  void OpenInfo() override { ++infos; }
};

TEST(UIControllerTest, AppsRegisterUnderTheirSlotAndBadIdsAreRefused) {
  UIController hub;
  EXPECT_EQ(UIController::Instance, &hub);
  TestApp designer(0), news(6), outside(UIController::kAppSlots), negative(-1);
  // The casts give the list one element type, which a braced list in a range-for needs. The ids
  // cover both ends: kAppSlots is the first one too large and -1 the first one too small.
  for (App* a : {static_cast<App*>(&designer), static_cast<App*>(&news), static_cast<App*>(&outside),
                 static_cast<App*>(&negative)})
    a->Start();
  EXPECT_EQ(hub.apps[0], &designer);
  EXPECT_EQ(hub.apps[6], &news);
  EXPECT_EQ(hub.apps[1], nullptr);
  EXPECT_EQ(static_cast<int>(hub.apps.size()), UIController::kAppSlots);
  EXPECT_EQ(hub.openAppOnClose, -1);
  EXPECT_FALSE(hub.appOpened);
}

TEST(UIControllerTest, StartWithoutAHubDoesNothing) {
  // Instance is static, so a hub left by another test would make the calls below prove nothing.
  ASSERT_EQ(UIController::Instance, nullptr);
  TestApp app(2);
  app.Start();
  app.ClosePing();
}

TEST(UIControllerTest, InfoTitleIsTheCapitalisedAppKey) {
  UIController hub;
  TestApp a(1), b(2);
  a.appKey = b.appKey = "research";
  a.hasInfoPanel = true;
  a.Start();
  b.Start();
  EXPECT_FALSE(a.infoTitle.empty());
  // The key is the same for both apps; only the one with an info panel gets a title.
  EXPECT_TRUE(b.infoTitle.empty());
}

TEST(UIControllerTest, ClosePingFadesALitPingAndLeavesAnUnlitOne) {
  UIController hub;
  TestApp app(3);
  app.Start();
  hub.taskbarPings[3].active = true;
  app.ClosePing();
  // After 0.1 s the ping is still fading and stays active; only when the fade has ended, 0.3 s in
  // all, is it switched off.
  hub.Update(0.1f);
  EXPECT_TRUE(hub.taskbarPings[3].active);
  EXPECT_GT(hub.taskbarPings[3].alpha, 0.0f);
  hub.Update(0.2f);
  EXPECT_FALSE(hub.taskbarPings[3].active);
  EXPECT_FLOAT_EQ(hub.taskbarPings[3].alpha, 0.0f);

  // Lit by its alpha but not active: closing it starts no fade, so the alpha stays as it is.
  hub.taskbarPings[4].alpha = 1.0f;
  hub.ClosePing(4);
  hub.Update(0.3f);
  EXPECT_FLOAT_EQ(hub.taskbarPings[4].alpha, 1.0f);
}

TEST(UIControllerTest, HubAndAppStaticsAreClearedWithTheirScreen) {
  {
    UIController hub;
    AppsManager::AppObjects objects;
    // The address is only stored and compared with null, never followed.
    objects.news = reinterpret_cast<class News*>(&hub);  // any address will do
    AppsManager manager(objects);
    EXPECT_EQ(AppsManager::Instance, &manager);
    EXPECT_NE(AppsManager::News, nullptr);
  }
  EXPECT_EQ(UIController::Instance, nullptr);
  EXPECT_EQ(AppsManager::Instance, nullptr);
  EXPECT_EQ(AppsManager::News, nullptr);
  EXPECT_EQ(AppsManager::Creation, nullptr);
}

// A frame length that adds up without rounding.
constexpr float kStep = 0.125f;

// A desk with a clock running at normal speed and three apps registered.
class DeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    Presentation::InPresentation = false;
    // The clock comes before the hub and goes after it, since the hub's windows pause and release
    // it.
    clock = std::make_unique<TimeController>(scheduler);
    // Speed 1 lets the tests tell a pause, which reads 0, from the old speed coming back.
    clock->TimeScaleButton(1);
    hub = std::make_unique<UIController>();
    // Start registers each app with the current hub, so it has to follow the hub's creation.
    for (TestApp* a : {&a0, &a1, &a2}) a->Start();
  }
  void TearDown() override {
    hub.reset();
    clock.reset();
    scheduler.StopAll();
    Data::ResetAll();
  }
  // `seconds` of frames of `dt`.
  void Run(float seconds, float dt = 1.0f / 60.0f) {
    // The half rounds to the nearest whole number of frames; without it 0.6 s at 1/60 could be cut
    // from 36 frames to 35.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    // Only the hub is advanced here; the clock's own update is not called.
    for (int f = 0; f < frames; ++f) hub->Update(dt);
  }
  int Pauses() const { return clock->PanelCount(); }

  Scheduler scheduler;
  std::unique_ptr<TimeController> clock;
  std::unique_ptr<UIController> hub;
  TestApp a0{0}, a1{1}, a2{2};
};

TEST_F(DeskTest, WindowsStackTwoDeepPauseWhileOpenAndReturnToTheLowerOne) {
  hub->OpenApp(0);
  EXPECT_TRUE(hub->appOpened);
  EXPECT_EQ(hub->openedApp, 0);
  EXPECT_EQ(a0.opens, 1);
  EXPECT_EQ(TimeController::TactSpeed, 0);
  EXPECT_EQ(Pauses(), 1);
  // Within the lock a tap does nothing.
  hub->OpenApp(1);
  EXPECT_EQ(hub->openedApp, 0);
  // Long enough for both the open animation and the lock that refused the tap above.
  Run(0.6f);
  EXPECT_FALSE(hub->menuCanvasesDrawn);  // the desktop stops drawing behind the window
  EXPECT_FLOAT_EQ(hub->windows[0].opacity, 1.0f);
  EXPECT_TRUE(hub->taskbarButtons[0].imageOn);
  EXPECT_FALSE(hub->openAppAnimImage.active);

  hub->OpenApp(1);
  EXPECT_EQ(hub->openedApp, 1);
  EXPECT_EQ(hub->openAppOnClose, 0);
  Run(0.6f);
  hub->OpenApp(2);  // a third window is ignored
  EXPECT_EQ(hub->openedApp, 1);
  EXPECT_EQ(a2.opens, 0);
  // Each open window holds its own pause, so the ignored third one must not add to the count.
  EXPECT_EQ(Pauses(), 2);

  hub->CloseApp();
  EXPECT_EQ(hub->openedApp, 0);
  EXPECT_EQ(hub->openAppOnClose, -1);
  EXPECT_TRUE(hub->appOpened);
  EXPECT_EQ(a1.closes, 1);
  EXPECT_FALSE(hub->windows[1].active);
  EXPECT_TRUE(hub->windows[0].active);
  // One pause was given back and the lower window still holds the other, so time stays stopped.
  EXPECT_EQ(TimeController::TactSpeed, 0);
  Run(0.6f);

  hub->CloseApp();
  EXPECT_FALSE(hub->appOpened);
  EXPECT_TRUE(hub->menuCanvasesDrawn);
  EXPECT_EQ(a0.closes, 1);
  EXPECT_EQ(Pauses(), 0);
  EXPECT_EQ(TimeController::TactSpeed, 1);  // the speed from before comes back
  EXPECT_TRUE(hub->windows[0].active);      // still shrinking into its icon
  Run(0.3f);
  EXPECT_FALSE(hub->windows[0].active);
  EXPECT_FLOAT_EQ(hub->windows[0].opacity, 0.0f);
  EXPECT_TRUE(hub->taskbarButtons[0].imageOn);
  EXPECT_FALSE(hub->openAppAnimImage.active);
}

TEST_F(DeskTest, OpeningTheAppOnTopChangesNothing) {
  hub->OpenMarketApp(0);
  // Full-screen opens have no lock, so this second call is refused because the app is already on
  // top. The wait below does the same for OpenApp, which would otherwise be stopped by its lock.
  hub->OpenMarketApp(0);
  Run(0.6f);
  hub->OpenApp(0);
  EXPECT_EQ(hub->openAppOnClose, -1);
  EXPECT_EQ(a0.opens, 1);
  EXPECT_EQ(Pauses(), 1);
  hub->CloseApp();
  EXPECT_FALSE(hub->appOpened);
  // A second pause counted by mistake would leave the clock stopped here.
  EXPECT_EQ(Pauses(), 0);
  EXPECT_FALSE(hub->windows[0].active);
}

TEST_F(DeskTest, EmptySlotsAndClosingWithNothingOpenAreIgnored) {
  // Slot 5 exists but no app registered in it; -1 and 99 lie outside the slots.
  hub->OpenApp(5);
  hub->OpenMarketApp(-1);
  hub->OpenMarketApp(99);
  hub->CloseApp();
  EXPECT_FALSE(hub->appOpened);
  EXPECT_EQ(Pauses(), 0);
  EXPECT_EQ(TimeController::TactSpeed, 1);
}

// The black screen of the interface kit, held: changes wait until Flush().
struct HeldBlack {
  std::vector<std::function<void()>> changes;
  void Flush() {
    // The list is moved out before it runs, so a change that queues another one does not disturb
    // the loop; the new one waits for the next Flush.
    auto c = std::move(changes);
    changes.clear();
    for (auto& f : c) f();
  }
};

TEST_F(DeskTest, FullScreenChangesDuringARunningBlackScreenAreKeptInOrder) {
  HeldBlack black;
  hub->blackTransition = [&black](std::function<void()> change) { black.changes.push_back(std::move(change)); };
  // Open and close while the black screens are still queued: the window must
  // end up hidden with the desktop drawn, not open but invisible or the reverse.
  hub->OpenMarketApp(0);
  // The app opens at once; only the change of what is drawn waits for the black screen.
  EXPECT_EQ(a0.opens, 1);
  EXPECT_FALSE(hub->windows[0].active);
  hub->CloseApp();
  black.Flush();
  EXPECT_FALSE(hub->windows[0].active);
  EXPECT_TRUE(hub->menuCanvasesDrawn);
  EXPECT_EQ(Pauses(), 0);

  // A queued open whose window is still wanted is shown when its turn comes.
  Run(0.6f);
  hub->OpenMarketApp(1);
  black.Flush();
  // Each queued change has to look at what is wanted when it runs, not when it was queued. Above,
  // the window was closed in the meantime and stayed hidden; here it is still wanted and is shown.
  EXPECT_TRUE(hub->windows[1].active);
  EXPECT_FALSE(hub->menuCanvasesDrawn);
}

TEST_F(DeskTest, AReopenDuringTheZoomCloseKeepsTheWindowShown) {
  hub->OpenApp(0);
  Run(0.6f);
  hub->CloseApp();
  Run(0.1f);
  hub->OpenMarketApp(0);  // full-screen opens have no lock
  // Runs past the end of the old zoom, whose last step would hide the window if the reopen had not
  // cancelled it.
  Run(0.5f);
  EXPECT_TRUE(hub->appOpened);
  EXPECT_TRUE(hub->windows[0].active);
  EXPECT_FLOAT_EQ(hub->windows[0].opacity, 1.0f);
  EXPECT_FLOAT_EQ(hub->windows[0].scale, 1.0f);
}

TEST_F(DeskTest, ATapOpensAndAHoldOnlyShowsTheInfoPanel) {
  a1.hasInfoPanel = true;
  hub->AppPointerDown(1);
  // A release after 0.1 s still counts as a tap.
  Run(0.1f);
  hub->AppPointerUp(1);
  EXPECT_TRUE(hub->IsOnTop(1));
  Run(0.6f);
  hub->CloseApp();
  Run(0.6f);

  hub->AppPointerDown(1);
  hub->AppPointerDown(2);  // a second press is ignored
  EXPECT_EQ(hub->_currentAppPointerDown, 1);
  // One for the tap above and one for this press: the info is prepared at each accepted press,
  // before it is known whether it becomes a hold.
  EXPECT_EQ(a1.infos, 2);
  // The panel waits about 1/12 s before it starts to appear, which keeps it out of sight during a
  // quick tap; the finer frames of 1/120 s hit that moment, and 1/3 s later it is fully visible.
  Run(1.0f / 12.0f, 1.0f / 120.0f);
  EXPECT_NEAR(hub->infoAlpha[1], 0.0f, 0.03f);
  Run(1.0f / 3.0f, 1.0f / 120.0f);
  EXPECT_FLOAT_EQ(hub->infoAlpha[1], 1.0f);
  hub->AppPointerUp(2);  // another icon's release
  EXPECT_EQ(hub->_currentAppPointerDown, 1);
  hub->AppPointerUp(1);
  // After a hold the release only hides the panel and opens nothing.
  EXPECT_FALSE(hub->appOpened);
  Run(0.3f);
  EXPECT_FALSE(hub->infoActive[1]);
}

TEST_F(DeskTest, WithoutTheOpenAnimationATapOpensThroughBlackWithoutALock) {
  Data::SetBoolSetting("disable_app_open_animation", true);
  hub->OpenApp(0);
  EXPECT_TRUE(hub->_fromMarket);
  EXPECT_FLOAT_EQ(hub->_appDelay, 0.0f);
  EXPECT_TRUE(hub->windows[0].active);  // no black screen here: the change ran at once
  // No time has passed since the first open, so this works only because there is no lock.
  hub->OpenApp(1);
  EXPECT_EQ(hub->openAppOnClose, 0);
}

TEST_F(DeskTest, PlainNotificationsShowOneAtATimeAndWaitForClosedWindows) {
  for (int i = 0; i < 3; ++i) hub->ShowNotification({"t" + std::to_string(i), "x", UIController::kIconInfo});
  hub->Update(kStep);
  EXPECT_EQ(hub->shownNotification.Title, "t0");
  EXPECT_TRUE(hub->notificationBanner.active);
  // 25 steps of 0.125 s. The first message is still up, and two steps more bring the next, which
  // puts the pace between the two.
  Run(3.125f, kStep);
  EXPECT_EQ(hub->shownNotification.Title, "t0");
  Run(0.25f, kStep);  // the pace runs out, then the next one shows
  EXPECT_EQ(hub->shownNotification.Title, "t1");

  hub->OpenApp(0);
  Run(4.0f, kStep);
  EXPECT_EQ(hub->shownNotification.Title, "t1");
  // The pace ran out long ago, but the third message stays queued behind the window and shows in
  // the first frame after it closes.
  EXPECT_EQ(hub->_notificationsQueue.size(), 1u);
  hub->CloseApp();
  hub->Update(0.01f);
  EXPECT_EQ(hub->shownNotification.Title, "t2");
}

TEST_F(DeskTest, ProgressBannersDoNotWaitForWindowsAndFollowThePlainPace) {
  hub->ShowNotification({"plain", "x", 0});
  hub->ShowProgressNotification({"level", UIController::kIconAchievement, {1, 0, 0, 1}, {0, 0, 1, 1}});
  hub->Update(0.01f);
  EXPECT_EQ(hub->shownNotification.Title, "plain");
  EXPECT_FALSE(hub->progressBanner.active);
  // The progress message has a queue of its own, yet it waits until the plain one has had its
  // time.
  Run(3.125f, kStep);
  EXPECT_FALSE(hub->progressBanner.active);
  Run(0.25f, kStep);
  EXPECT_TRUE(hub->progressBanner.active);

  Run(3.125f, kStep);
  hub->OpenApp(0);
  hub->ShowProgressNotification({"second", 0, {1, 1, 1, 1}, {1, 1, 1, 1}});
  hub->ShowNotification({"waits", "x", 0});
  // Both are due in the same frame with a window open: the progress message shows and the plain
  // one is held back.
  hub->Update(0.01f);
  EXPECT_EQ(hub->shownProgressNotification.Text, "second");
  Run(0.75f, kStep);
  EXPECT_FLOAT_EQ(hub->progressBarFill, 1.0f);
  Run(3.0f, kStep);
  EXPECT_EQ(hub->shownNotification.Title, "plain");  // still waiting for the window
}

TEST_F(DeskTest, AppNotificationsNeedTheirAppOnTheTaskbarAndShareThePaceWithMusic) {
  hub->ShowAppNotification({0, "not on the taskbar"});
  // A message for an app that is not on the taskbar is dropped at once, so adding the app later
  // does not bring it up.
  EXPECT_TRUE(hub->_appNotificationsQueue.empty());
  Data::SetBoolSetting("AppAdded0", true);
  std::vector<std::string> sounds;
  hub->playSound = [&sounds](const std::string& s) { sounds.push_back(s); };
  hub->ShowAppNotification({0, "hello", {}, "bell"});
  Run(2.875f, kStep);  // nothing in the screen's first 3 s
  EXPECT_FALSE(hub->appNotificationBubble.active);
  Run(0.25f, kStep);
  EXPECT_TRUE(hub->appNotificationBubble.active);
  EXPECT_TRUE(hub->taskbarPings[0].active);
  // The sound belongs to the moment the bubble shows, not to the call that queued the message.
  EXPECT_EQ(sounds, std::vector<std::string>{"bell"});
  Run(2.0f, kStep);
  // The bubble came up about 2 s ago. A track title is not queued, because it would be out of date
  // by the time it could show; the test has to call again later.
  hub->ShowMusic("track");  // too early: dropped
  EXPECT_FALSE(hub->musicBanner.active);
  Run(1.5f, kStep);
  hub->ShowMusic("track");
  EXPECT_TRUE(hub->musicBanner.active);
  hub->ShowAppNotification({0, "after the music"});
  // The banner holds the queue for the shared pace: after 26 steps the old text is still there,
  // and the 27th brings the new one.
  Run(3.25f, kStep);
  EXPECT_EQ(hub->shownAppNotification.Text, "hello");
  Run(kStep, kStep);
  EXPECT_EQ(hub->shownAppNotification.Text, "after the music");
  // Its default click opens the app.
  hub->ClickAppNotification();
  EXPECT_TRUE(hub->IsOnTop(0));
}

TEST_F(DeskTest, ThreeExpenseLinesCloseOnePerFrameAndFreeLinesAreReused) {
  // There are three lines, so the fourth call finds none free.
  for (int i = 0; i < 4; ++i) hub->ShowExpenses("Salaries", 1500000 + i);
  EXPECT_TRUE(hub->_expensesShown[0] && hub->_expensesShown[1] && hub->_expensesShown[2]);
  // A search backwards limited to position 0 is a test for how the text starts.
  EXPECT_EQ(hub->expensesTexts[0].text.rfind("Salaries: -", 0), 0u);
  EXPECT_EQ(hub->expensesTexts[0].text.back(), '$');
  Run(2.0f, kStep);
  // A line lives 2 s, and its delay is then set to the 0.5 s of closing. Only one line may make
  // that change in a frame, so lines of the same age close one after another.
  EXPECT_FLOAT_EQ(hub->_expensesDelays[0], 0.5f);  // closing; the others wait a frame
  EXPECT_GT(hub->_expensesDelays[1], 0.0f);
  hub->Update(kStep);
  EXPECT_FLOAT_EQ(hub->_expensesDelays[1], 0.5f);
  EXPECT_GT(hub->_expensesDelays[2], 0.0f);
  hub->Update(kStep);
  EXPECT_FLOAT_EQ(hub->_expensesDelays[2], 0.5f);
  Run(0.25f, kStep);  // 2.5 s after the expenses: line 0 has shrunk away
  EXPECT_FALSE(hub->_expensesShown[0]);
  hub->ShowExpenses("Rent", 100);
  EXPECT_TRUE(hub->_expensesShown[0]);
  EXPECT_EQ(hub->expensesOrder[2], 0);  // the newest line is drawn last

  // While a window is open the line's time stands still.
  hub->OpenApp(0);
  Run(3.0f, kStep);
  EXPECT_TRUE(hub->_expensesShown[0]);
  // A fresh line has 2 s; after 3 s behind the window it still has all of them.
  EXPECT_FLOAT_EQ(hub->_expensesDelays[0], 2.0f);
}

TEST(UIControllerReadouts, BonusPenaltyAndPercentTexts) {
  // Each job after the first adds 10%, up to 50%: 3 jobs give +20%, while 6 and 9 both give +50%.
  const std::vector<std::pair<int, std::string>> bonus = {{1, ""}, {2, "+10%"}, {3, "+20%"}, {6, "+50%"}, {9, "+50%"}};
  for (auto& [n, text] : bonus) EXPECT_EQ(UIController::DevelopmentsBonusText(n), text) << n;
  const std::vector<std::pair<int, std::string>> penalty = {
      {5, ""}, {6, "-10%"}, {7, "-20%"}, {10, "-50%"}, {11, "-50%"}};
  // The same steps downwards, but starting after five: 7 sales give -20%, and from 10 on it stays
  // at -50%.
  for (auto& [s, text] : penalty) EXPECT_EQ(UIController::SellingsPenaltyText(s), text) << s;
  // 30.75 is rounded to one decimal, and a decimal of zero is left out, as in 50%.
  EXPECT_EQ(UIController::PercentText(123.0f / 400.0f), "30.8%");
  EXPECT_EQ(UIController::PercentText(0.5f), "50%");
  EXPECT_EQ(UIController::PercentText(0.0f), "0%");
}

TEST_F(DeskTest, DailyRefreshShowsTheReadoutsAndTheRunningPatch) {
  TimeController::TotalDays = 1;
  Data::SetLong("Balance", 1234567);
  Data::SetLong("Fans", 42);
  Data::SetInt("Developments", 3);
  // Of the three jobs numbered 0 to 2 the last is paused. Two are left running, which gives the
  // +10% below.
  Data::SetBool("DevelopmentPaused2", true);
  Data::SetInt("Sellings", 6);
  hub->DailyUpdate();
  // Day 1 lights 2 and day 6 lights 0, which fits the day plus one, modulo 7.
  EXPECT_EQ(hub->weekdayLit, 2);
  EXPECT_EQ(hub->developmentsSpeedText, "+10%");
  EXPECT_TRUE(hub->sellingsSpeedShown);
  EXPECT_EQ(hub->sellingsSpeedText, "-10%");
  EXPECT_EQ(hub->fansText, "42");
  EXPECT_TRUE(hub->balanceText.empty());  // 0.1 s after the request
  Run(0.15f, 0.05f);
  EXPECT_FALSE(hub->balanceText.empty());
  EXPECT_EQ(hub->leftPanel, UIController::LeftPanel::Developments);

  TimeController::TotalDays = 6;
  Data::SetInt("OSPatchNeeded", 400);
  Data::SetInt("OSPatchGenerated", 123);
  hub->DailyUpdate();
  EXPECT_EQ(hub->weekdayLit, 0);
  // A patch in progress takes the left panel over from the list of developments.
  EXPECT_EQ(hub->leftPanel, UIController::LeftPanel::OSPatch);
  EXPECT_EQ(hub->progressPanelText, "30.8%");
  Run(0.55f, 0.05f);
  // The text is set at once, but the bar moves to 123 / 400 over the frames run above.
  EXPECT_NEAR(hub->progressPanelFill, 0.3075f, 1e-4f);
}

TEST_F(DeskTest, JobsAddedInOneFrameEachGetTheirOwnRow) {
  hub->StartScreen();
  ASSERT_TRUE(hub->developments);
  DevelopmentsList::Add(0, 0, 100);
  const int paused = DevelopmentsList::Add(1, 0, 100);
  Data::SetBool(DevelopmentsList::PausedKey(paused), true);
  DevelopmentsList::Add(2, 0, 100);
  // All three jobs wait for this single update, so the list has to catch up by several rows in one
  // frame and give each its own job, with the paused one in the middle.
  hub->Update(kStep);
  const auto& rows = hub->developments->Rows();
  ASSERT_EQ(rows.size(), 3u);
  for (int d = 0; d < 3; ++d) {
    EXPECT_EQ(rows[static_cast<size_t>(d)]->_id, d);
    EXPECT_EQ(rows[static_cast<size_t>(d)]->officeId, d);
    EXPECT_EQ(rows[static_cast<size_t>(d)]->_devPaused, d == paused) << d;
  }
}

TEST_F(DeskTest, TheInGameMenuCountsOnceInThePause) {
  hub->ClickMenuButton();
  // The second click finds the menu open and must not add a pause; the second close below must not
  // take one away that belongs to something else.
  hub->ClickMenuButton();
  EXPECT_EQ(Pauses(), 1);
  EXPECT_EQ(TimeController::TactSpeed, 0);
  hub->CloseMenuPanel();
  hub->CloseMenuPanel();
  EXPECT_EQ(Pauses(), 0);
  EXPECT_EQ(TimeController::TactSpeed, 1);
  Run(0.3f);
  EXPECT_FALSE(hub->menuPanelActive);
}

TEST_F(DeskTest, TheTaskbarFollowsTheSettingsAndTheListShowsLocksAndButtons) {
  Data::SetBoolSetting("AppUnlocked0", true);
  Data::SetBoolSetting("AppUnlocked1", true);
  Data::SetBoolSetting("AppUnlocked4", true);  // unlocked, but not part of the game yet
  Data::SetBoolSetting("AppAdded1", false);    // the player has placed apps before
  hub->StartApps();
  EXPECT_FALSE(hub->taskbarButtons[0].active);
  ASSERT_EQ(static_cast<int>(hub->_addApps.size()), hub->SlotCount());
  EXPECT_EQ(hub->appNames[AppTable::kSandbox], "sandbox");
  EXPECT_TRUE(hub->_addApps[0].downloadShown);
  EXPECT_FALSE(hub->_addApps[0].removeShown);
  EXPECT_TRUE(hub->_addApps[2].locked);
  // The stored unlock alone is not enough: an app that is not yet part of the game stays locked.
  EXPECT_TRUE(hub->_addApps[4].locked);

  hub->AppItemDownload(0);
  EXPECT_TRUE(Data::GetBoolSetting("AppAdded0"));  // at once, while the icon still flies
  EXPECT_TRUE(hub->taskbarButtons[0].active);
  // The button is active but still growing, since the setting is stored first and the animation
  // only follows it.
  EXPECT_LT(hub->taskbarButtons[0].size, 1.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(hub->taskbarButtons[0].size, UIController::kButtonSize);
  EXPECT_FALSE(hub->_addApps[0].downloadShown);
  EXPECT_FLOAT_EQ(hub->_addApps[0].removeAlpha, 1.0f);

  hub->AppItemDelete(0);
  EXPECT_FALSE(Data::GetBoolSetting("AppAdded0"));
  // The button shrinks before it goes, while its setting is already off.
  Run(0.3f);
  EXPECT_FALSE(hub->taskbarButtons[0].active);
  hub->AppItemDownload(2);  // locked
  EXPECT_FALSE(Data::GetBoolSetting("AppAdded2"));

  // A profile that never placed an app gets the apps a new game unlocks.
  Data::DeleteBoolSetting("AppAdded0");
  Data::DeleteBoolSetting("AppAdded1");
  hub->StartApps();
  EXPECT_TRUE(hub->taskbarButtons[0].active);
  EXPECT_TRUE(hub->taskbarButtons[1].active);
}

TEST_F(DeskTest, TheTaskbarDragSnapsDownOrSpringsBackUp) {
  hub->TaskbarDragBegin(100);  // pointer 15 units above the bar's position
  // The grip of 15 units is kept during the drag, so a pointer at 44 puts the bar at 29. Let go
  // there, it snaps down.
  hub->TaskbarDrag(44);
  EXPECT_FLOAT_EQ(hub->taskbarY, 29);
  hub->TaskbarDragEnd();
  Run(0.3f);
  EXPECT_FLOAT_EQ(hub->taskbarY, -75);
  EXPECT_TRUE(hub->taskbarHandleShown);
  EXPECT_FALSE(hub->taskbarOpened);

  hub->TaskbarDragBegin(0);
  // Gripped at 0 with the bar at -75, a pointer at 105 gives 30, one unit more than before, and
  // the bar springs back up. The limit lies between the two. The pull to -1000 shows that the bar
  // stops at -75.
  hub->TaskbarDrag(105);
  hub->TaskbarDrag(-1000);
  EXPECT_FLOAT_EQ(hub->taskbarY, -75);
  hub->TaskbarDrag(105);
  EXPECT_FLOAT_EQ(hub->taskbarY, 30);
  hub->TaskbarDragEnd();
  Run(0.3f);
  EXPECT_FLOAT_EQ(hub->taskbarY, 85);
  EXPECT_FALSE(hub->taskbarHandleShown);
}

TEST(UIControllerTaskbar, SidePanelsMakeRoomForAWideTaskbar) {
  EXPECT_FLOAT_EQ(UIController::SidePanelsBottom(2.0f, true, 1000), 25);
  // The panels rise only if all three conditions hold: a screen not too wide, an open taskbar and
  // a wide enough bar. Each of the other lines breaks one of them.
  EXPECT_FLOAT_EQ(UIController::SidePanelsBottom(16.0f / 9.0f, true, 1000), 160);
  EXPECT_FLOAT_EQ(UIController::SidePanelsBottom(16.0f / 9.0f, false, 1000), 25);
  EXPECT_FLOAT_EQ(UIController::SidePanelsBottom(16.0f / 9.0f, true, 900), 25);
}

TEST(AppTableTest, NumbersAreUniqueFixedSlotsHoldAndEveryStartAppHasAView) {
  std::vector<bool> seen(UIController::kAppSlots, false);
  for (const auto& e : AppTable::kApps) {
    // These stop the test instead of only reporting, because the id is used as an index right
    // below.
    ASSERT_GE(e.id, 0);
    ASSERT_LT(e.id, UIController::kAppSlots);
    EXPECT_FALSE(seen[static_cast<size_t>(e.id)]) << e.id;
    seen[static_cast<size_t>(e.id)] = true;
    EXPECT_FALSE(e.titleKey.empty());
    EXPECT_FALSE(e.iconName.empty());
  }
  // With ids that are unique and in range, an equal count means that each slot has exactly one
  // entry.
  EXPECT_EQ(AppTable::kCount, UIController::kAppSlots);
  // The numbers are part of stored setting names such as AppAdded0, so moving an app to another
  // number would give it another app's saved place.
  EXPECT_EQ(AppTable::Find(AppTable::kDesigner)->iconName, "designer");
  EXPECT_EQ(AppTable::Find(AppTable::kResearch)->iconName, "research");
  EXPECT_EQ(AppTable::Find(AppTable::kProductList)->iconName, "products");
  EXPECT_EQ(AppTable::Find(AppTable::kNews)->iconName, "news");
  EXPECT_EQ(AppTable::Find(AppTable::kSandbox)->titleKey, "sandbox");
  for (int i = 0; i < AppTable::kStartUnlocked; ++i) EXPECT_FALSE(AppTable::Find(i)->view.empty()) << i;
}

TEST(AppTableTest, EveryAppNameHasAnEnglishText) {
  Data::ResetAll();
  LanguageController::UpdateLanguage();
  for (const auto& e : AppTable::kApps) EXPECT_TRUE(LanguageController::HasKey(e.titleKey)) << e.titleKey;
}
}  // namespace
