// Changes of screen: the save before a load, the loading screen's timing and
// bar, and that a screen is never destroyed while it runs.
#include "shell/scene_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/data.h"

namespace {
// Feeds a SceneController with fake screens that write their construction, start and destruction
// into one shared log, which the tests then count as text. The fixture's factory hands the log to
// each screen by reference, so the log must outlive the controller and the screens it owns. Time
// passes only through Frame, which lets the tests place a request at an exact point of a change,
// such as during the fade or inside a screen's own frame.
struct Log {
  std::vector<std::string> events;
};

class FakeScreen : public Screen {
 public:
  FakeScreen(Log& log, int index) : log_(log), index_(index) { log_.events.push_back("make " + std::to_string(index)); }
  ~FakeScreen() override {
    if (inFrame_) log_.events.push_back("destroyed while running");
    log_.events.push_back("destroy " + std::to_string(index_));
  }
  void Start() override { log_.events.push_back("start " + std::to_string(index_)); }
  void Frame(float) override {
    // The flag is up exactly while the callback runs, so a destructor called from inside the
    // callback finds it set and logs the error.
    inFrame_ = true;
    if (onFrame) onFrame();
    inFrame_ = false;
  }
  std::function<void()> onFrame;

 private:
  Log& log_;
  int index_;
  bool inFrame_ = false;
};

class SceneControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::LockSave = false;
    SceneController::CurrentScene = 0;
    scenes = std::make_unique<SceneController>([this](int i) { return std::make_unique<FakeScreen>(log, i); });
    scenes->ShowDirectly(SceneController::kBootScene);
  }
  void TearDown() override {
    // The controller goes first because its current screen still writes a destroy event into the
    // log.
    scenes.reset();
    Data::ResetAll();
  }
  // Runs frames of `dt` until `seconds` have passed.
  void Run(float seconds, float dt = 1.0f / 60.0f) {
    // The time is a sum of floats, so rounding can add one frame; checks after a run need a margin
    // of at least one dt.
    for (float t = 0; t < seconds; t += dt) scenes->Frame(dt);
  }
  int Count(const std::string& e) const {
    return static_cast<int>(std::count(log.events.begin(), log.events.end(), e));
  }

  Log log;
  std::unique_ptr<SceneController> scenes;
};

TEST_F(SceneControllerTest, DirectChangeShowsNoCoverAndSavesNothing) {
  // With a slot loaded, LoadScene raises one save, as the next test shows, so a count of zero here
  // really tells the two ways of changing apart.
  Data::LoadSave(0);
  int saves = 0;
  auto sub = Data::ON_SAVE_ACTION.Subscribe([&] { ++saves; });
  scenes->ShowDirectly(SceneController::kMenuScene);
  EXPECT_EQ(SceneController::CurrentScene, 1);
  EXPECT_FALSE(scenes->coverVisible);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(Count("destroy 0"), 1);
  EXPECT_EQ(Count("start 1"), 1);
}

TEST_F(SceneControllerTest, LoadSavesFirstThenCoversForAtLeastTheBarsSecond) {
  Data::LoadSave(0);
  int saves = 0;
  auto sub = Data::ON_SAVE_ACTION.Subscribe([&] { ++saves; });
  SceneController::LoadScene("MainScene");
  EXPECT_EQ(saves, 1);  // before the cover starts to appear
  EXPECT_TRUE(scenes->coverVisible);
  EXPECT_FLOAT_EQ(scenes->coverAlpha, 0.0f);

  // The next screen is built behind the opaque cover; the index changes only
  // when the cover starts to lift.
  const float dt = 1.0f / 60.0f;
  float t = 0;
  float builtAt = -1, sceneAt = -1, goneAt = -1;
  while (t < 4.0f) {
    scenes->Frame(dt);
    t += dt;
    if (builtAt < 0 && Count("make 2") == 1) {
      builtAt = t;
      EXPECT_NEAR(scenes->coverAlpha, 1.0f, 0.1f);
    }
    if (sceneAt < 0 && SceneController::CurrentScene == 2) sceneAt = t;
    // The end of the cover counts only after the index has changed, which also fixes the order of
    // the two events.
    if (goneAt < 0 && sceneAt > 0 && !scenes->coverVisible) goneAt = t;
  }
  // The margin of 0.05 s is three frames of 1/60 s.
  EXPECT_NEAR(builtAt, 0.25f, 0.05f);
  EXPECT_NEAR(sceneAt, 1.5f, 0.1f);  // 0.25 fade + 1 s of bar + 0.25 wait
  // The 1.5 s until the index changes plus 0.25 s for the cover to lift.
  EXPECT_NEAR(goneAt, 1.75f, 0.1f);
  EXPECT_EQ(scenes->progressText, "100%");
  EXPECT_FALSE(scenes->_isLoading);
  EXPECT_EQ(Count("destroy 0"), 1);
  EXPECT_EQ(Count("start 2"), 1);
}

TEST_F(SceneControllerTest, LockedSaveWritesNothingButStillChanges) {
  Data::LoadSave(0);
  Data::LockSave = true;
  int saves = 0;
  auto sub = Data::ON_SAVE_ACTION.Subscribe([&] { ++saves; });
  SceneController::LoadScene("SampleScene");
  Run(2.5f);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(SceneController::CurrentScene, 1);
  // The lock is static and would otherwise outlast this test.
  Data::LockSave = false;
}

TEST_F(SceneControllerTest, SecondLoadWhileOneRunsIsIgnored) {
  Data::LoadSave(0);
  int saves = 0;
  auto sub = Data::ON_SAVE_ACTION.Subscribe([&] { ++saves; });
  SceneController::LoadScene("MainScene");
  // At 0.1 s the first load is still in its 0.25 s fade and screen 2 is not yet built, so the
  // second request comes at the earliest stage of a change.
  Run(0.1f);
  SceneController::LoadScene("SampleScene");
  Run(3.0f);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Count("make 2"), 1);
  // Screen 1 is not built even after the first load has ended: the second request is dropped, not
  // queued.
  EXPECT_EQ(Count("make 1"), 0);
  EXPECT_EQ(SceneController::CurrentScene, 2);
  // Once it has finished, a new load runs.
  SceneController::LoadScene("SampleScene");
  Run(3.0f);
  EXPECT_EQ(SceneController::CurrentScene, 1);
}

TEST_F(SceneControllerTest, BarGrowsOneUnitASecondAndLabelFollowsIt) {
  SceneController::LoadScene("MainScene");
  // The fade and half of the bar's second, so the fill should be near 0.5; the bounds of 0.35 and
  // 0.65 leave three frames of 0.05 s on either side.
  Run(0.25f + 0.5f, 0.05f);
  EXPECT_TRUE(scenes->_isLoading);
  EXPECT_GT(scenes->progressFill, 0.35f);
  EXPECT_LT(scenes->progressFill, 0.65f);
  EXPECT_FLOAT_EQ(scenes->labelAnchor, scenes->progressFill);
  EXPECT_FLOAT_EQ(scenes->labelOffset, -50.0f);
  // The percentage is cut, not rounded: a fill of 0.479 reads 47%.
  EXPECT_EQ(scenes->progressText, std::to_string(static_cast<int>(scenes->progressFill * 100)) + "%");
}

TEST_F(SceneControllerTest, UnknownScreenNameChangesNothing) {
  SceneController::LoadScene("NoSuchScene");
  Run(2.0f);
  EXPECT_FALSE(scenes->coverVisible);
  EXPECT_EQ(Count("make 1") + Count("make 2"), 0);
}

TEST_F(SceneControllerTest, ScreenThatAsksForAChangeIsNotDestroyedWhileItRuns) {
  auto* boot = static_cast<FakeScreen*>(scenes->CurrentScreen());
  // The change destroys the boot screen, so the pointer must not be used once the frame below has
  // run.
  boot->onFrame = [this] { scenes->ShowDirectly(SceneController::kMenuScene); };
  scenes->Frame(0.016f);
  EXPECT_EQ(Count("destroyed while running"), 0);
  EXPECT_EQ(Count("destroy 0"), 1);
  EXPECT_EQ(SceneController::CurrentScene, 1);
}

TEST_F(SceneControllerTest, InstanceIsTheFirstControllerAndClearedWithIt) {
  EXPECT_EQ(SceneController::Instance, scenes.get());
  {
    // The factory may answer null because this controller shows no screen; it is only built and
    // destroyed, and neither step may touch Instance.
    SceneController second([](int) { return nullptr; });
    EXPECT_EQ(SceneController::Instance, scenes.get());
  }
  EXPECT_EQ(SceneController::Instance, scenes.get());
  scenes.reset();
  EXPECT_EQ(SceneController::Instance, nullptr);
}
}  // namespace
