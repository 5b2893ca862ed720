// Development job rows: removal with the shift-down of later jobs (whoever
// removes), cancelling, the click state machine, and the progress texts.
#include "release/menu_development.h"

#include <gtest/gtest.h>

#include "designer/developments_list.h"
#include "release/rating_test_support.h"
#include "state/custom_debug.h"
#include "state/data.h"

namespace {

class MenuDevelopmentTest : public RatingFixture {
 protected:
  void AddJob(int office, int component, int needed, int generated = 0) {
    const int d = DevelopmentsList::Add(office, component, needed);
    Data::SetInt(DevelopmentsList::GeneratedKey(d), generated);
  }
  static void ExpectJob(int d, int office, int component, int needed, int generated, bool finished, bool paused) {
    EXPECT_EQ(Data::GetInt(DevelopmentsList::OfficeKey(d)), office) << d;
    EXPECT_EQ(Data::GetInt(DevelopmentsList::ComponentKey(d)), component) << d;
    EXPECT_EQ(Data::GetInt(DevelopmentsList::NeededKey(d)), needed) << d;
    EXPECT_EQ(Data::GetInt(DevelopmentsList::GeneratedKey(d)), generated) << d;
    EXPECT_EQ(Data::GetBool(DevelopmentsList::FinishedKey(d)), finished) << d;
    EXPECT_EQ(Data::GetBool(DevelopmentsList::PausedKey(d)), paused) << d;
  }
};

TEST_F(MenuDevelopmentTest, ProgressTexts) {
  EXPECT_EQ(MenuDevelopment::ProgressText(1, 8), "12.5%");
  EXPECT_EQ(MenuDevelopment::ProgressText(10, 10), "100%");
  EXPECT_EQ(MenuDevelopment::ProgressText(1, 3), "33.3%");
  EXPECT_EQ(MenuDevelopment::ProgressText(0, 0), "100%");  // nothing needed: never NaN
  EXPECT_FLOAT_EQ(MenuDevelopment::ProgressFill(0, 0), 1.0f);
  AddJob(0, 4, 80, 30);
  DevelopmentsPanel panel;
  panel.Start();
  ASSERT_EQ(panel.Rows().size(), 1u);
  EXPECT_EQ(panel.Rows()[0]->pointsText, "50");
  EXPECT_EQ(panel.Rows()[0]->progressText, "37.5%");
  EXPECT_FLOAT_EQ(panel.Rows()[0]->progressTarget, 0.375f);
}

TEST_F(MenuDevelopmentTest, RemovingTheFirstOfThreeShiftsTheRest) {
  AddJob(0, 0, 10);
  AddJob(1, 5, 20, 20);
  Data::SetBool(DevelopmentsList::FinishedKey(1), true);
  AddJob(2, 7, 30, 3);
  Data::SetBool(DevelopmentsList::PausedKey(2), true);
  DevelopmentsPanel panel;
  panel.Start();
  MenuDevelopment* finishedRow = panel.Row(1);
  const int fades = finishedRow->finishedAnimations;
  panel.RemoveDevelopment(0);
  EXPECT_EQ(DevelopmentsList::Count(), 2);
  ExpectJob(0, 1, 5, 20, 20, true, false);
  ExpectJob(1, 2, 7, 30, 3, false, true);
  ExpectJob(2, -1, -1, 0, 0, false, false);
  ASSERT_EQ(panel.Rows().size(), 2u);
  EXPECT_EQ(panel.Row(0), finishedRow);  // the row object travels with its job
  EXPECT_EQ(panel.Row(0)->_id, 0);
  EXPECT_EQ(panel.Row(0)->finishedAnimations, fades);  // binding a finished row again replays nothing
  EXPECT_EQ(panel.Row(1)->_id, 1);
  EXPECT_EQ(panel.removedRows.size(), 1u);
  // Removing the last job shifts nothing and resets only its own entry.
  panel.RemoveDevelopment(1);
  ExpectJob(0, 1, 5, 20, 20, true, false);
  ExpectJob(1, -1, -1, 0, 0, false, false);
  EXPECT_EQ(panel.Rows().size(), 1u);
}

// A row bound again to another job (a loaded game's jobs, a new job in a
// reused row) shows that job's state, never the old job's paused, finished or
// open-buttons look; a row whose job keeps its state replays no fade.
TEST_F(MenuDevelopmentTest, ReboundRowShowsOnlyItsNewJobsState) {
  AddJob(0, 0, 10);  // running, buttons open
  AddJob(1, 1, 10);  // paused
  Data::SetBool(DevelopmentsList::PausedKey(1), true);
  AddJob(2, 2, 10, 10);  // finished
  Data::SetBool(DevelopmentsList::FinishedKey(2), true);
  AddJob(3, 3, 10);  // running
  DevelopmentsPanel panel;
  panel.Start();
  panel.Row(0)->Click();
  ASSERT_TRUE(panel.Row(0)->_buttonsActive);
  ASSERT_TRUE(panel.Row(1)->_devPaused);
  ASSERT_TRUE(panel.Row(2)->_devFinished);
  for (int old : {0, 1, 2}) {
    MenuDevelopment& row = *panel.Row(old);
    const int fadeOuts = row.overlayFadeOuts + row.panelFadeOuts;
    row.Initialize(3);
    EXPECT_FALSE(row._buttonsActive) << old;
    EXPECT_FALSE(row.rightNeighbourIsPauseButton) << old;
    EXPECT_FALSE(row._devPaused) << old;
    EXPECT_FALSE(row._devFinished) << old;
    EXPECT_EQ(row.officeId, 3) << old;
    EXPECT_EQ(row.overlayFadeOuts + row.panelFadeOuts, fadeOuts + (old < 2 ? 1 : 0)) << old;
    EXPECT_FALSE(Data::GetBool(DevelopmentsList::PausedKey(3))) << old;
  }
  // Bound to its own paused job again: still paused, no second fade-in.
  MenuDevelopment& paused = *panel.Row(1);
  paused.Initialize(1);
  const int fadeIns = paused.overlayFadeIns;
  paused.Initialize(1);
  EXPECT_TRUE(paused._devPaused);
  EXPECT_EQ(paused.overlayFadeIns, fadeIns);
}

TEST_F(MenuDevelopmentTest, RemovalByTheListItselfKeepsRowsInStep) {
  AddJob(0, 0, 10);
  AddJob(3, 1, 10);
  DevelopmentsPanel panel;
  panel.Start();
  DevelopmentsList::Remove(0);  // as a release does
  ASSERT_EQ(panel.Rows().size(), 1u);
  EXPECT_EQ(panel.Row(0)->officeId, 3);
}

TEST_F(MenuDevelopmentTest, MissingRowIsLoggedAndChangesNothing) {
  AddJob(0, 0, 10);
  DevelopmentsPanel panel;
  panel.Start();
  std::vector<std::string> errors;
  auto old = CustomDebug::SetPlatformLogSink([&](std::string_view line, bool error) {
    if (error) errors.emplace_back(line);
  });
  CustomDebug::SetDevelopmentEnvironment(true);
  panel.RemoveDevelopment(3);
  CustomDebug::SetDevelopmentEnvironment(false);
  CustomDebug::SetPlatformLogSink(old);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("Remove development error: 3"), std::string::npos);
  EXPECT_EQ(DevelopmentsList::Count(), 1);
  EXPECT_EQ(panel.Rows().size(), 1u);
}

TEST_F(MenuDevelopmentTest, CancelMarksTheProductAndRemovesTheJob) {
  AddJob(1, 4, 100);
  DevelopmentsPanel panel;
  panel.Start();
  panel.Row(0)->CancelDevelopment();
  EXPECT_TRUE(Data::GetBool("GpuDevCanceled4"));
  EXPECT_EQ(DevelopmentsList::Count(), 0);
  EXPECT_TRUE(panel.Rows().empty());
}

TEST_F(MenuDevelopmentTest, ClicksPauseResumeAndOpenTheRelease) {
  AddJob(0, 0, 100);
  DevelopmentsPanel panel;
  int opened = 0;
  panel.hooks.openRelease = [&] { ++opened; };
  panel.Start();
  MenuDevelopment& row = *panel.Row(0);
  row.Click();  // running: the buttons show
  EXPECT_TRUE(row._buttonsActive);
  EXPECT_TRUE(row.rightNeighbourIsPauseButton);
  row.PauseDevelopment();  // hides the buttons first
  EXPECT_FALSE(row._buttonsActive);
  EXPECT_TRUE(Data::GetBool("DevelopmentPaused0"));
  row.Click();  // paused: resumes, no buttons
  EXPECT_FALSE(row._devPaused);
  EXPECT_FALSE(Data::GetBool("DevelopmentPaused0"));
  EXPECT_FALSE(row._buttonsActive);
  row.Click();  // now the buttons show
  EXPECT_TRUE(row._buttonsActive);
  panel.FinishDevelopment(0);  // finishing hides them, then shows the finished look
  EXPECT_FALSE(row._buttonsActive);
  EXPECT_TRUE(row._devFinished);
  EXPECT_TRUE(Data::GetBool("DevelopmentFinished0"));
  EXPECT_EQ(row.finishedAnimations, 1);
  row.FinishDevelopment();
  EXPECT_EQ(row.finishedAnimations, 1);
  row.Click();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(row._buttonsActive);
}

}  // namespace
