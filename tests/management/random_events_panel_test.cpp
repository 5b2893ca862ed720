// The random events' panels clicked as a player clicks them: a plain event
// closed with its button and with Esc, a dilemma's every choice, Esc on a
// question (which waits for an answer), a refused payment, and the result's
// close button.
#include "management/ui/random_events_panel.h"

#include <gtest/gtest.h>

#include <utility>

#include "random_events_fixture.h"
#include "state/custom_math.h"
#include "state/language_controller.h"
#include "state/text_format.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }
// A stand's button, which names its price.
std::string Stand(const char* key, int64_t cost) {
  return TextFormat::FormatOrRaw(LanguageController::GetCapString(key), {CustomMath::Money(cost)});
}

class RandomEventsPanelTest : public RandomEventsTest {
 protected:
  void SetUp() override {
    RandomEventsTest::SetUp();
    panel = std::make_unique<RandomEventsPanel>(*events);
    ui.SetFrame([this](float dt) { panel->Draw(dt); });
  }
  // Forces `event` and lets its panel fade in.
  void Show(int event) {
    Force(event);
    ui.RunSeconds(0.4f);
  }
  std::unique_ptr<RandomEventsPanel> panel;
  UiHarness ui;
};

TEST_F(RandomEventsPanelTest, APlainEventClosesWithItsButtonOrEsc) {
  Show(RandomEvents::kDowntime);
  ASSERT_TRUE(ui.Has(events->randomEventText)) << ui.Drawn();
  ASSERT_TRUE(ui.Click(L("close"))) << ui.Drawn();
  EXPECT_FALSE(events->randomEventOpen);
  Data::SetInt("DowntimeTimer", 1);
  events->DailyUpdate();
  ui.RunSeconds(0.4f);
  ASSERT_TRUE(ui.Has(L("downtime_end"))) << ui.Drawn();
  ui.PressEscape();
  EXPECT_FALSE(events->randomEventOpen);
}

TEST_F(RandomEventsPanelTest, EveryChoiceOfADilemma) {
  OnSale(0, 0, 500, 40);
  struct Case {
    const char* button;
    int64_t cost;
  } cases[] = {{"exhibition_small_stand", 5'000'000},
               {"exhibition_medium_stand", 10'000'000},
               {"exhibition_big_stand", 25'000'000}};
  for (const Case& c : cases) {
    Data::SetLong("Balance", 30'000'000);
    Data::SetIntArray("last_random_events", {-1, -1, -1, -1, -1});
    Show(RandomEvents::kExhibition);
    ASSERT_TRUE(events->dilemmaOpen);
    // Esc does not answer the question.
    ui.PressEscape();
    EXPECT_TRUE(events->dilemmaOpen);
    ASSERT_TRUE(ui.Click(Stand(c.button, c.cost))) << ui.Drawn();
    EXPECT_EQ(Data::GetLong("Balance"), 30'000'000 - c.cost);
    EXPECT_TRUE(ui.Has(events->dilemmaText)) << ui.Drawn();
    EXPECT_FALSE(ui.Has(L("do_not_participate")));
    ASSERT_TRUE(ui.Click(L("close"))) << ui.Drawn();
    EXPECT_FALSE(events->dilemmaOpen);
    ui.RunSeconds(0.4f);
  }
  Data::SetLong("Balance", 30'000'000);
  Data::SetIntArray("last_random_events", {-1, -1, -1, -1, -1});
  Show(RandomEvents::kExhibition);
  ASSERT_TRUE(ui.Click(L("do_not_participate"))) << ui.Drawn();
  EXPECT_FALSE(events->dilemmaOpen);
  EXPECT_EQ(Data::GetLong("Balance"), 30'000'000);
}

// A choice the balance cannot pay is drawn disabled and takes no click;
// the ones it can pay stay open.
TEST_F(RandomEventsPanelTest, AChoiceTheBalanceCannotPayIsDisabled) {
  Data::SetLong("Balance", 5'860'000);
  Show(RandomEvents::kExhibition);
  for (const auto& [label, enabled] :
       {std::pair{L("do_not_participate"), true}, std::pair{Stand("exhibition_small_stand", 5'000'000), true},
        std::pair{Stand("exhibition_medium_stand", 10'000'000), false},
        std::pair{Stand("exhibition_big_stand", 25'000'000), false}}) {
    ASSERT_TRUE(ui.Has(label)) << ui.Drawn();
    EXPECT_EQ(ui.Find(label)->enabled, enabled) << label;
  }
  ui.Click(Stand("exhibition_big_stand", 25'000'000));
  EXPECT_TRUE(events->dilemmaOpen);
  EXPECT_EQ(Data::GetLong("Balance"), 5'860'000);
  EXPECT_FALSE(events->choiceRefused);
  // Money that went meanwhile: the choice is refused with its note.
  Data::SetLong("Balance", 1'000'000);
  events->ClickDilemmaButton(1);
  ui.RunFrames(2);
  EXPECT_TRUE(ui.Has(L("random_event_not_enough_money"))) << ui.Drawn();
  EXPECT_FALSE(ui.Find(Stand("exhibition_small_stand", 5'000'000))->enabled);
  Data::SetLong("Balance", 6'000'000);
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click(Stand("exhibition_small_stand", 5'000'000))) << ui.Drawn();
  EXPECT_EQ(Data::GetLong("Balance"), 1'000'000);
  ui.PressEscape();
  EXPECT_FALSE(events->dilemmaOpen);
}

TEST_F(RandomEventsPanelTest, YesAndNoQuestions) {
  Staff(12);
  Data::SetLong("Balance", 5'000'000);
  Show(RandomEvents::kTeambuilding);
  ASSERT_TRUE(ui.Click(L("yes"))) << ui.Drawn();
  EXPECT_FALSE(events->dilemmaOpen);
  EXPECT_EQ(Data::GetLong("Balance"), 5'000'000 - 1'200'000);
  EXPECT_EQ(Data::GetInt("TeambuildingTimer"), 14);
  events->timer = 0;
  Data::SetIntArray("last_random_events", {-1, -1, -1, -1, -1});
  Show(RandomEvents::kTeambuilding);
  ASSERT_TRUE(ui.Click(L("no"))) << ui.Drawn();
  EXPECT_FALSE(events->dilemmaOpen);
  // "No" costs nothing and starts nothing: the running trip only counts down.
  EXPECT_EQ(Data::GetLong("Balance"), 5'000'000 - 1'200'000);
  EXPECT_EQ(Data::GetInt("TeambuildingTimer"), 13);
}

}  // namespace
