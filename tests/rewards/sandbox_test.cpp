// The sandbox editor: the date checks with their complaints, moving the
// calendar (the month's length follows, so the next days are real dates,
// and the slot is marked as a sandbox), and the value rows: which edits show
// the buttons, and that every change waits for the once-per-slot
// confirmation.
#include "rewards/sandbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rewards/sandbox_use.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "test_support/game_fixture.h"

namespace {

using Messages = std::vector<std::string>;

class SandboxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartNewGame();
    Sandbox::MoveDate(15, 6, 2014);
    // A confirmation that waits, as the shop's panel does, until Answer().
    sandbox.hooks.askSandboxUse = [this](std::function<void()> apply) {
      if (SandboxUse::Used()) {
        apply();
        return;
      }
      ++asked;
      waiting = std::move(apply);
    };
  }
  void Answer(bool confirm) {
    if (confirm) {
      SandboxUse::Mark();
      if (waiting) waiting();
    }
    waiting = nullptr;
  }
  SandboxChar* Row(const std::string& key) {
    for (auto* rows : {&sandbox.appChars, &sandbox.panelChars})
      for (SandboxChar& r : *rows)
        if (r.key == key) return &r;
    return nullptr;
  }
  GameFixture game;
  Sandbox sandbox;
  int asked = 0;
  std::function<void()> waiting;
};

TEST_F(SandboxTest, TheDateChecksComplainInOrder) {
  struct Case {
    const char *day, *month, *year;
    bool ok;
    Messages messages;
  };
  const Case cases[] = {
      {"31", "12", "2100", true, {}},
      {"1", "1", "2012", true, {}},
      {"1", "1", "2101", false, {"Incorrect year"}},
      {"1", "1", "2011", false, {"Incorrect year"}},
      {"29", "2", "2015", false, {"Incorrect day"}},
      {"31", "4", "2015", false, {"Incorrect day"}},
      {"0", "4", "2015", false, {"Incorrect day"}},
      {"15", "6", "2014", false, {"Date not changed"}},
      {"1", "13", "3000", false, {"Incorrect year", "Incorrect month"}},
      {"x", "5", "y", false, {"Can't parse year", "Can't parse day"}},
      {"1", "", "2015", false, {"Can't parse month"}},
      {" 7 ", "+3", "2015", true, {}},
  };
  for (const Case& c : cases) {
    sandbox.dateInputs = {c.day, c.month, c.year};
    EXPECT_EQ(sandbox.DateValueChanged(), c.ok) << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(sandbox.dateButtonsShown, c.ok);
    EXPECT_EQ(sandbox.dateMessages, c.messages) << c.day << "." << c.month << "." << c.year;
  }
}

TEST_F(SandboxTest, MovingTheDateAsksOnceStoresItAndMarksTheSlot) {
  sandbox.OpenSandbox();
  EXPECT_EQ(sandbox.dateInputs, (std::array<std::string, 3>{"15", "6", "2014"}));
  sandbox.dateInputs = {"1", "1", "2013"};
  sandbox.DateValueChanged();
  sandbox.ConfirmDateClick();
  EXPECT_EQ(asked, 1);
  Answer(false);  // declined: nothing moves
  EXPECT_EQ(TimeController::GetDateString(), "15.06.2014");
  EXPECT_TRUE(sandbox.dateButtonsShown);
  sandbox.ConfirmDateClick();
  Answer(true);
  EXPECT_EQ(TimeController::TotalDays, 366);
  EXPECT_EQ(Data::GetInt("year"), 2013);
  EXPECT_EQ(Data::GetInt("month"), 1);
  EXPECT_EQ(Data::GetInt("day"), 1);
  EXPECT_EQ(Data::GetInt("TotalDays"), 366);
  EXPECT_FALSE(SandboxUse::SlotCounts());
  // Fields edited into nonsense after the buttons showed: a late click moves nothing.
  sandbox.dateInputs = {"5", "5", "2016"};
  sandbox.DateValueChanged();
  sandbox.dateInputs = {"31", "2", "2016"};
  sandbox.ConfirmDateClick();
  EXPECT_EQ(TimeController::GetDateString(), "01.01.2013");
  sandbox.CancelDateClick();
  EXPECT_EQ(sandbox.dateInputs, (std::array<std::string, 3>{"1", "1", "2013"}));
}

TEST_F(SandboxTest, AfterAMoveTheDaysFollowTheNewMonthsLength) {
  SandboxUse::Mark();
  struct Case {
    int fromDay, fromMonth, toDay, toMonth;
    const char* next;
  };
  // From a long month into February, and from February into a long month.
  const Case cases[] = {{20, 1, 28, 2, "01.03.2015"}, {15, 2, 30, 1, "31.01.2015"}, {10, 2, 30, 4, "01.05.2015"}};
  for (const Case& c : cases) {
    Sandbox::MoveDate(c.fromDay, c.fromMonth, 2015);
    ASSERT_TRUE(game.AdvanceDays(1));
    sandbox.OpenSandbox();
    sandbox.dateInputs = {std::to_string(c.toDay), std::to_string(c.toMonth), "2015"};
    sandbox.ConfirmDateClick();
    ASSERT_TRUE(game.AdvanceDays(1));
    EXPECT_EQ(TimeController::GetDateString(), c.next) << c.toDay << "." << c.toMonth;
    EXPECT_EQ(TimeController::TotalDays, TimeController::GetTotalDays(c.next));
  }
}

TEST_F(SandboxTest, RowsShowTheirButtonsOnlyForANewValidValue) {
  sandbox.OpenApp();
  SandboxChar& points = *Row("ResearchPoints");
  SandboxChar& balance = *Row("Balance");
  EXPECT_EQ(balance.input, "15000000");
  struct Case {
    SandboxChar* row;
    const char* text;
    bool shown;
  };
  const Case cases[] = {
      {&points, "3000000000", false}, {&balance, "3000000000", true},
      {&points, "  ", false},         {&points, "12a", false},
      {&points, "0", false},          {&points, "-5", true},
      {&balance, "15000000", false},  {&balance, "99999999999999999999", false},
  };
  for (const Case& c : cases) {
    c.row->input = c.text;
    c.row->InputFieldValueChanged();
    EXPECT_EQ(c.row->buttonsShown, c.shown) << c.row->key << " " << c.text;
  }
  // A multiplier never stored reads 1; a tenth's change shows the buttons.
  sandbox.OpenSandbox();
  SandboxChar& sales = *Row("SandboxSalesMultiplier");
  EXPECT_FLOAT_EQ(sales.slider, 1.0f);
  sales.slider = 1.004f;
  sales.SliderValueChanged();
  EXPECT_FALSE(sales.buttonsShown);
  sales.slider = 1.46f;
  sales.SliderValueChanged();
  EXPECT_TRUE(sales.buttonsShown);
  EXPECT_EQ(sales.SliderText(), "x1.5");
  sales.CancelChange();
  EXPECT_FLOAT_EQ(sales.slider, 1.0f);
}

TEST_F(SandboxTest, ChangesWaitForTheConfirmationOncePerSlot) {
  sandbox.OpenApp();
  SandboxChar& balance = *Row("Balance");
  balance.input = "250000000";
  balance.InputFieldValueChanged();
  sandbox.ConfirmChange(balance);
  EXPECT_EQ(asked, 1);
  Answer(false);
  EXPECT_EQ(Data::GetLong("Balance"), 15'000'000);
  EXPECT_TRUE(balance.buttonsShown);  // still as edited
  sandbox.ConfirmChange(balance);
  Answer(true);
  EXPECT_EQ(Data::GetLong("Balance"), 250'000'000);
  EXPECT_FALSE(balance.buttonsShown);
  // Confirmed: later changes apply at once, a profile setting is remembered.
  SandboxChar& gems = *Row("Gems");
  gems.input = "5000";
  sandbox.ConfirmChange(gems);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Data::GetIntSetting("Gems"), 5000);
  EXPECT_TRUE(SandboxUse::ProfileValueTouched("Gems"));
  sandbox.OpenSandbox();
  SandboxChar& fans = *Row("FansSandboxMultiplier");
  fans.slider = 2.25f;  // stored to a tenth, halves to even
  sandbox.ConfirmChange(fans);
  EXPECT_FLOAT_EQ(Data::GetFloat("FansSandboxMultiplier"), 2.2f);
  // Text that is no number stores nothing.
  SandboxChar& points = *Row("ResearchPoints");
  points.input = "lots";
  sandbox.ConfirmChange(points);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 0);
}

}  // namespace
