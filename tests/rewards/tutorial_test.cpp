// The tutorial's rules: how a profile starts (part one, waiting for part
// two, finished), the gates of the steps that wait for the player, the day
// counts, the skip, where a quit game resumes, the once-only selling page
// and the shipped texts.
#include "rewards/tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "build_paths.h"
#include "designer/creation.h"
#include "management/learning.h"
#include "platform/resources.h"
#include "platform/routine.h"
#include "release/copies_panel.h"
#include "release/presentation.h"
#include "rewards/daily_quests.h"
#include "rewards/path_to_glory.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/language_cases.h"

namespace {

namespace fs = std::filesystem;

class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Resources::AssetsDir();
    Resources::SetAssetsDir(fs::path(SD_SOURCE_DIR) / "assets");
    Data::ResetAll();
    Data::LockSave = false;
    TrainingController::IsTraining = false;
    t.hooks.startApps = [this] { calls.push_back("startApps"); };
    t.hooks.addApp = [this](int id) { calls.push_back("addApp" + std::to_string(id)); };
    t.hooks.closeApp = [this] { calls.push_back("closeApp"); };
    t.hooks.updateResearchPoints = [this] { calls.push_back("researchPoints"); };
    t.hooks.showAddAppsButton = [this](bool on) { addAppsShown = on; };
  }
  void TearDown() override {
    TrainingController::IsTraining = false;
    Data::LockSave = false;
    Data::ResetAll();
    Resources::SetAssetsDir(previous_);
  }
  // Presses Go on until the tutorial stands on `step` (the gates let it).
  void GoTo(int step) {
    for (int i = 0; i < 30 && t.Step() < step; ++i) t.NextPage();
    ASSERT_EQ(t.Step(), step);
  }
  // The tutorial on its pages step, with `designer` named as step 2 asks.
  void OnThePagesStep(Creation& designer) {
    Creation::Instance = &designer;
    designer.SetSeriesText("Nova");
    designer.SetModelText("1");
    t.Start();
    GoTo(4);
  }
  static bool Added(int app) { return Data::GetBoolSetting("AppAdded" + std::to_string(app), false); }
  static bool HasAdded(int app) { return Data::HasBoolSetting("AppAdded" + std::to_string(app)); }

  fs::path previous_;
  TrainingController t;
  std::vector<std::string> calls;
  bool addAppsShown = true;
};

TEST_F(TutorialTest, AFirstGameStartsPartOneWithTheFirstFourApps) {
  for (int i = 0; i < 12; ++i) Data::SetBoolSetting("AppAdded" + std::to_string(i), i % 2 == 0);
  Data::SetInt("CpuCharLevel2", 3);
  t.Start();
  EXPECT_TRUE(TrainingController::IsTraining);
  EXPECT_TRUE(Data::LockSave);
  EXPECT_EQ(t.Step(), 0);
  EXPECT_TRUE(t.StepPanelShown());
  EXPECT_TRUE(t.LayerOn());
  EXPECT_FALSE(addAppsShown);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Added(i)) << i;
  for (int i = 4; i < 12; ++i) EXPECT_FALSE(HasAdded(i)) << i;
  EXPECT_EQ(calls, std::vector<std::string>{"startApps"});
  // The processor's first two characteristics are researched to level 1 at least.
  EXPECT_EQ(Data::GetInt("CpuCharLevel1"), 1);
  EXPECT_EQ(Data::GetInt("CpuCharLevel2"), 3);
}

TEST_F(TutorialTest, AFinishedProfileShowsNothingAndIgnoresTheDays) {
  Data::SetBoolSetting("TrainingFinished", true);
  Data::SetBoolSetting("BaseTrainingPassed", true);
  Data::SetIntSetting("PTGLevel", 4);
  addAppsShown = false;
  t.Start();
  EXPECT_TRUE(addAppsShown);
  EXPECT_FALSE(t.StepPanelShown());
  EXPECT_FALSE(TrainingController::IsTraining);
  for (int d = 0; d < 20; ++d) t.DailyUpdate();
  EXPECT_FALSE(t.StepPanelShown());
  EXPECT_TRUE(calls.empty());
}

TEST_F(TutorialTest, PartTwoWaitsForLevelOneThenPausesAndCutsTheTaskbar) {
  Data::SetBoolSetting("BaseTrainingPassed", true);
  t.Start();
  EXPECT_EQ(t.Step(), TrainingController::kPartOneEnd);
  EXPECT_FALSE(t.StepPanelShown());
  EXPECT_FALSE(addAppsShown);
  Scheduler scheduler;
  TimeController clock(scheduler);
  clock.TimeScaleButton(1);
  t.DailyUpdate();
  EXPECT_FALSE(t.StepPanelShown());
  Data::SetIntSetting("PTGLevel", 1);
  Data::SetBoolSetting("AppAdded7", true);
  t.DailyUpdate();
  EXPECT_EQ(t.Step(), TrainingController::kPartTwoStart);
  EXPECT_TRUE(t.StepPanelShown());
  EXPECT_EQ(TimeController::TactSpeed, 0);
  EXPECT_TRUE(Data::LockSave);
  EXPECT_FALSE(TrainingController::IsTraining);  // part two runs at normal speed, with events
  EXPECT_FALSE(HasAdded(7));
  EXPECT_TRUE(Added(3));
}

TEST_F(TutorialTest, PartTwoAddsItsAppsAndEndsTheTutorial) {
  DailyQuests wallet;
  PathToGlory track;
  Data::SetBoolSetting("BaseTrainingPassed", true);
  Data::SetIntSetting("PTGLevel", 1);
  t.Start();
  t.DailyUpdate();
  ASSERT_EQ(t.Step(), 18);
  calls.clear();
  GoTo(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"closeApp", "addApp4"}));
  // The level-1 row's apps are collected for a player who has not.
  EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked4", false));
  Data::SetInt("ResearchPoints", 3);
  GoTo(21);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 10);
  GoTo(22);
  EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked5", false));
  EXPECT_EQ(calls.back(), "closeApp");
  GoTo(24);
  t.NextPage();
  EXPECT_FALSE(t.StepPanelShown());
  EXPECT_TRUE(Data::GetBoolSetting("TrainingFinished", false));
  EXPECT_TRUE(addAppsShown);
  EXPECT_FALSE(Data::LockSave);
  // The layer stays on while the last panel fades out.
  t.Update(0.4f);
  EXPECT_TRUE(t.LayerOn());
  t.Update(0.2f);
  EXPECT_FALSE(t.LayerOn());
}

TEST_F(TutorialTest, StepTwentyKeepsResearchPointsAlreadyThere) {
  Data::SetBoolSetting("BaseTrainingPassed", true);
  Data::SetIntSetting("PTGLevel", 1);
  t.Start();
  t.DailyUpdate();
  GoTo(20);
  Data::SetInt("ResearchPoints", 35);
  t.NextPage();
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 35);
}

TEST_F(TutorialTest, NamesMustBeFilledAndTheDesignerOnItsFifthPage) {
  Creation designer;
  Creation::Instance = &designer;
  t.Start();
  GoTo(2);
  t.NextPage();
  EXPECT_EQ(t.Step(), 2);
  EXPECT_EQ(t.RefusedPresses(), 1);
  designer.SetSeriesText("Nova");
  designer.SetModelText("   ");
  t.NextPage();
  EXPECT_EQ(t.Step(), 2);
  designer.SetModelText("1");
  t.NextPage();
  EXPECT_EQ(t.Step(), 3);
  t.NextPage();
  t.NextPage();  // the designer still on its name page
  EXPECT_EQ(t.Step(), 4);
  Creation::Instance = nullptr;
  t.NextPage();  // no designer at all: refused, never a crash
  EXPECT_EQ(t.Step(), 4);
}

TEST_F(TutorialTest, TheFirstRunNeedsOneHundredToTwoHundredThousandCopies) {
  struct Case {
    int64_t copies;
    int32_t cost;
    bool accepted;
  };
  for (const Case& c : {Case{99999, 12, false}, Case{100000, 12, true}, Case{200000, 12, true}, Case{200001, 12, false},
                        Case{150000, 0, false}}) {
    SCOPED_TRACE(c.copies);
    Data::ResetAll();
    Data::SetLong("Balance", 100000000000LL);
    // A slot left during the release resumes at its first step (8).
    Data::SetInt("Developments", 1);
    Data::SetInt(TrainingController::kStepKey, 10);
    CopiesPanel run;
    Presentation show(run);
    TrainingController tutorial;
    tutorial.Start();
    ASSERT_EQ(tutorial.Step(), 8);
    tutorial.NextPage();
    tutorial.NextPage();  // nothing selected for the release yet
    ASSERT_EQ(tutorial.Step(), 9);
    show.selectedComponents = {0};
    tutorial.NextPage();
    ASSERT_EQ(tutorial.Step(), 10);

    CopiesPanel::Component product;
    product.ProductionCost = c.cost;
    product.Key = "Cpu";
    product.Copies = c.copies;
    run.Components = {product};
    run.totalBudjetUsed = c.copies * std::max(c.cost, 1);
    run.stage = CopiesPanel::Stage::Production;
    tutorial.NextPage();
    EXPECT_EQ(tutorial.Step(), c.accepted ? 11 : 10);
    // Accepted copies are confirmed at once: paid, and the rating starts.
    EXPECT_EQ(run.stage, c.accepted ? CopiesPanel::Stage::Rating : CopiesPanel::Stage::Production);
    EXPECT_EQ(Data::GetLong("Balance"), 100000000000LL - (c.accepted ? run.totalBudjetUsed : 0));
  }
}

TEST_F(TutorialTest, TheWaitForSalesEndsOnTheTenthDayOrEarlier) {
  struct Case {
    int sellings;
    int points;
    int days;  // days until it goes on
  };
  for (const Case& c : {Case{1, 0, 10}, Case{0, 0, 1}, Case{2, 22, 1}, Case{1, 30, 1}}) {
    SCOPED_TRACE(testing::Message() << c.sellings << " on sale, " << c.points << " points");
    Data::ResetAll();
    Data::SetInt("Sellings", c.sellings);
    Data::SetInt("ResearchPoints", c.points);
    Data::SetInt(TrainingController::kStepKey, 12);
    Scheduler scheduler;
    TimeController clock(scheduler);
    TrainingController tutorial;
    tutorial.Start();
    ASSERT_EQ(tutorial.Step(), 11);
    tutorial.NextPage();
    tutorial.NextPage();
    ASSERT_EQ(tutorial.Step(), 13);
    // Half a second in, the days start to run.
    tutorial.Update(0.6f);
    EXPECT_EQ(TimeController::TactSpeed, 1);
    for (int d = 1; d < c.days; ++d) tutorial.DailyUpdate();
    EXPECT_EQ(tutorial.Step(), 13);
    tutorial.DailyUpdate();
    EXPECT_EQ(tutorial.Step(), 14);
    EXPECT_EQ(TimeController::TactSpeed, 0);
    // Enough points to research with, never fewer than there were.
    EXPECT_EQ(Data::GetInt("ResearchPoints"), std::max(c.points, 22));
  }
}

TEST_F(TutorialTest, ThreePressesResearchTheFirstThreeRowsAffordableOrNot) {
  Learning research;
  research.technologyItems.resize(3);
  Data::SetInt(TrainingController::kStepKey, 14);
  Data::SetInt("Sellings", 1);
  t.Start();
  ASSERT_EQ(t.Step(), 14);
  t.NextPage();
  ASSERT_EQ(t.Step(), 15);
  EXPECT_EQ(t.HighlightRow(), 0);
  t.NextPage();
  EXPECT_EQ(t.Step(), 15);
  EXPECT_EQ(t.HighlightRow(), 1);
  t.NextPage();
  EXPECT_EQ(t.HighlightRow(), 2);
  EXPECT_EQ(t.TechnologiesResearched(), 2);
  t.NextPage();
  EXPECT_EQ(t.Step(), 16);
  // Nothing could be paid here (no points, no money), and the presses counted all the same.
  EXPECT_EQ(t.TechnologiesResearched(), 3);
  EXPECT_EQ(research.StagedLevels(), 0);
  // Each press did what the step asks: none is warned about as a refusal.
  EXPECT_EQ(t.RefusedPresses(), 0);
}

// The confirm step's panel says what the three presses could stage with the
// points and money there were, from the shipped prices.
TEST_F(TutorialTest, TheConfirmStepSaysHowManyLevelsThePointsCovered) {
  struct Case {
    int points;
    int64_t money;
    int staged;
    const char* key;
  };
  for (const Case& c : {Case{22, 10000000, 1, "training_step_16_some"}, Case{0, 0, 0, "training_step_16_none"},
                        Case{1000, 10000000, 3, "training_step_16"}}) {
    SCOPED_TRACE(c.points);
    Data::ResetAll();
    Data::InitializeComponentsDatabase(false);
    Data::SetBool("CpuUnlocked", true);
    Learning research;
    Data::SetInt(TrainingController::kStepKey, 14);
    Data::SetInt("Sellings", 1);
    t.Start();
    research.Start();
    research.OpenApp();
    Data::SetInt("ResearchPoints", c.points);
    Data::SetLong("Balance", c.money);
    GoTo(16);
    EXPECT_EQ(research.StagedLevels(), c.staged);
    std::string expected = t.Text(c.key);
    if (const size_t at = expected.find("{0}"); at != std::string::npos)
      expected.replace(at, 3, std::to_string(c.staged));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(t.StepText(16), expected);
    EXPECT_EQ(t.StepText(16).find("{0}"), std::string::npos);
  }
}

// A step that opens a taskbar app goes on once the app's window is up, as
// the window covers the button the step points at.
TEST_F(TutorialTest, OpeningTheAppAStepNamesGoesOn) {
  int onTop = -1;
  t.hooks.appOnTop = [&onTop](int id) { return id == onTop; };
  t.Start();
  GoTo(1);
  t.Update(0.02f);
  EXPECT_EQ(t.Step(), 1);
  onTop = TrainingController::kResearchApp;
  t.Update(0.02f);
  EXPECT_EQ(t.Step(), 1);  // another app is no answer
  onTop = TrainingController::kDesignerApp;
  t.Update(0.02f);
  EXPECT_EQ(t.Step(), 2);
  t.Update(0.02f);
  EXPECT_EQ(t.Step(), 2);  // the designer stays open: step 2 waits for its names
}

TEST_F(TutorialTest, ASkipEndsBothPartsAndGivesBackSavingAndSpeed) {
  t.Start();
  GoTo(1);
  t.NextPage();
  ASSERT_EQ(t.Step(), 2);
  t.SkipTutorialClick();
  EXPECT_TRUE(Data::GetBoolSetting("TrainingFinished", false));
  EXPECT_TRUE(Data::GetBoolSetting("BaseTrainingPassed", false));
  EXPECT_FALSE(TrainingController::IsTraining);
  EXPECT_FALSE(Data::LockSave);
  EXPECT_TRUE(addAppsShown);
  EXPECT_FALSE(t.StepPanelShown());
  EXPECT_FALSE(Data::HasInt(TrainingController::kStepKey));
  // The level that would start part two starts nothing now.
  Data::SetIntSetting("PTGLevel", 3);
  t.DailyUpdate();
  EXPECT_FALSE(t.StepPanelShown());
}

TEST_F(TutorialTest, PartOneEndsOnStepSeventeenAndWaits) {
  Data::SetInt(TrainingController::kStepKey, 16);
  Data::SetInt("Sellings", 1);
  t.Start();
  ASSERT_EQ(t.Step(), 14);
  GoTo(17);
  t.NextPage();
  EXPECT_EQ(t.Step(), 17);
  EXPECT_FALSE(t.StepPanelShown());
  EXPECT_TRUE(Data::GetBoolSetting("BaseTrainingPassed", false));
  EXPECT_FALSE(Data::GetBoolSetting("TrainingFinished", false));
  EXPECT_FALSE(TrainingController::IsTraining);
  EXPECT_FALSE(addAppsShown);
}

TEST_F(TutorialTest, AQuitGameResumesAtAStepItsStateAllows) {
  struct Case {
    int stored, developments, sellings, expected;
  };
  for (const Case& c : {
           Case{-1, 0, 0, 0},  // a new slot
           Case{5, 0, 0, 0},   // in the middle of the design: the design again
           Case{3, 1, 0, 7},   // the product was stored meanwhile: the wait for the staff
           Case{7, 1, 0, 7},
           Case{9, 1, 0, 8},    // the release starts from its first step
           Case{10, 0, 1, 11},  // already released
           Case{9, 0, 0, 0},    // nothing to release any more: design again
           Case{13, 0, 1, 11},
           Case{15, 0, 1, 14},
           Case{17, 0, 1, 17},
           Case{99, 0, 1, 17},  // a damaged record
           Case{-5, 0, 2, 11},
       }) {
    EXPECT_EQ(TrainingController::ResumeStep(c.stored, c.developments, c.sellings), c.expected)
        << c.stored << " " << c.developments << " " << c.sellings;
  }
}

TEST_F(TutorialTest, TheStepIsKeptInTheSlotWhilePartOneRuns) {
  t.Start();
  GoTo(1);
  EXPECT_EQ(Data::GetInt(TrainingController::kStepKey, -1), 1);
}

TEST_F(TutorialTest, TheSellingEndingPageShowsOncePerProfile) {
  t.ShowSellingEndingInfo();
  EXPECT_TRUE(t.PageOpen(TrainingController::Page::SellingEnding));
  EXPECT_TRUE(t.LayerOn());
  t.ClosePage(TrainingController::Page::SellingEnding);
  t.ShowSellingEndingInfo();
  EXPECT_FALSE(t.PageOpen(TrainingController::Page::SellingEnding));
}

TEST_F(TutorialTest, TheResearchPricePageWaitsATenthOfASecond) {
  t.ShowAddResearchPriceInfo();
  EXPECT_FALSE(t.PageOpen(TrainingController::Page::AddResearchPrice));
  t.Update(0.11f);
  EXPECT_TRUE(t.PageOpen(TrainingController::Page::AddResearchPrice));
}

// A player who clicks through the designer faster than the tutorial reads
// starts the development on the pages step: the tutorial follows, never stuck.
TEST_F(TutorialTest, ADevelopmentStartedAheadOfTheStepsCarriesTheTutorialOn) {
  Creation designer;
  OnThePagesStep(designer);
  t.NextPage();
  EXPECT_EQ(t.Step(), 4);  // the pages not walked, nothing started
  Data::SetInt("Developments", 1);
  t.NextPage();
  EXPECT_EQ(t.Step(), TrainingController::kStartStep);
  t.Update(0.02f);
  EXPECT_EQ(t.Step(), TrainingController::kStartStep + 1);
  t.Update(0.02f);
  EXPECT_EQ(t.Step(), TrainingController::kStartStep + 1);
  Creation::Instance = nullptr;
}

TEST_F(TutorialTest, StepFourPulsesTheDesignersButtonEveryFiveSeconds) {
  Creation designer;
  OnThePagesStep(designer);
  t.Update(4.9f);
  EXPECT_EQ(t.PulseCount(), 0);
  t.Update(0.2f);
  EXPECT_EQ(t.PulseCount(), 1);
  t.Update(5.0f);
  EXPECT_EQ(t.PulseCount(), 2);
  Creation::Instance = nullptr;
}

TEST_F(TutorialTest, EveryStepAndPageHasItsEnglishText) {
  t.LoadTexts(0);
  for (int i = 0; i < TrainingController::kTexts; ++i)
    EXPECT_FALSE(t.Text(TrainingController::StepKey(i)).empty()) << i;
  for (int p = 0; p < TrainingController::kPageCount; ++p) {
    const auto keys = TrainingController::PageKeys(static_cast<TrainingController::Page>(p));
    EXPECT_FALSE(t.Text(keys[0]).empty()) << keys[0];
    EXPECT_FALSE(t.Text(std::string(keys[0]) + "_title").empty()) << keys[0];
    if (!keys[1].empty()) {
      EXPECT_FALSE(t.Text(keys[1]).empty()) << keys[1];
    }
  }
  // A language without a tutorial table reads the English texts; a missing key reads nothing.
  t.LoadTexts(99);
  EXPECT_EQ(t.Text(TrainingController::StepKey(0)).substr(0, 7), "Welcome");
  t.LoadTexts(1);
  EXPECT_NE(t.Text(TrainingController::StepKey(0)).substr(0, 7), "Welcome");
  EXPECT_EQ(t.Text("no_such_key"), "");
}

// The page that explains the price categories before the first price is
// chosen calls them by the names the price page's three buttons show, in
// every language (it spoke of "budget, middle and premium" beside buttons
// reading Cheap, Medium and Expensive).
class TutorialLanguageTest : public TutorialTest, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    Data::Language = 0;
    if (languageWasLoaded_)
      LanguageController::UpdateLanguage();
    else
      LanguageController::Reset();
    TutorialTest::TearDown();
  }
  const bool languageWasLoaded_ = LanguageController::Inited();
};

TEST_P(TutorialLanguageTest, ThePriceCategoryPageNamesTheCategoriesAsThePricePageButtonsDo) {
  Data::Language = GetParam();
  LanguageController::UpdateLanguage();
  t.LoadTexts(GetParam());
  const std::string text = t.Text(TrainingController::PageKeys(TrainingController::Page::PriceCategory)[0]);
  ASSERT_FALSE(text.empty());
  for (const char* category : {"cheap", "medium", "expensive"})
    EXPECT_NE(text.find(LanguageController::GetCapString(category)), std::string::npos) << category << ": " << text;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TutorialLanguageTest, EveryLanguage(), LanguageCaseName);

}  // namespace
