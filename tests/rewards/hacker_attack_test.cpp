// The hacker attack: its terminal text, its timer and penalties, the
// automatic defence, and the game played to a win and to a loss, first by
// its operations and then with the mouse and keys on its screen.
#include <gtest/gtest.h>

#include <string>

#include "management/employee_lists.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "rewards/hacker_attack_mini_game.h"
#include "rewards/ui/hacker_attack_view.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/text_format.h"
#include "test_support/fresh_game.h"
#include "test_support/ui_harness.h"

namespace {

// Each test starts from the same seed and an empty staff list; the screen tests further down reuse
// this setup and add a view and a UI harness.
class HackerAttackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(5);
    // The list is static and outlives a test. An employee left in it with the defence skill could
    // end an attack before the terminal opens.
    EmployeeLists::MyEmployees.clear();
  }
  void TearDown() override { EmployeeLists::MyEmployees.clear(); }
  // Starts an attack and lets the warning pass.
  void Open(int64_t damage) {
    game.StartHackersAttack(damage);
    game.Update(HackerAttackMiniGame::kWarningSeconds);
    ASSERT_EQ(game.phase(), HackerAttackMiniGame::Phase::Terminal);
  }
  // The button after the right one, wrapping at four: right 1 gives 2, right 3 gives 0. The result
  // holds only for the current word, so ask again after a right answer.
  int Wrong() const { return (game.CorrectButton() + 1) % 4; }

  HackerAttackMiniGame game;
  FreshGame fresh;
};

TEST_F(HackerAttackTest, TheTerminalShowsTypedWordsInGreenAndTheNextInWhite) {
  Open(0);
  game.SetScenarioForTest(3);
  EXPECT_EQ(game.ScriptWords(), 22);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  // With nothing typed the green span is empty and the white one holds "> start".
  EXPECT_EQ(game.InputText().rfind("<color=\"#8CFF7A\"></color><color=\"#FFFFFF\">> start</color> attack", 0), 0u)
      << game.InputText();
  // Two words are typed without the buttons, which turns "> start attack" green. The blank before
  // the next word belongs to the white span.
  game.ContinueAttack();
  game.ContinueAttack();
  EXPECT_EQ(game.InputText().rfind("<color=\"#8CFF7A\">> start attack</color><color=\"#FFFFFF\"> reflection</color>"
                                   "\n> analyze attack patterns\n> trace attacker",
                                   0),
            0u)
      << game.InputText();
  const auto& b = game.ButtonTexts();
  // The right button carries the next word without its blank. The four labels must all differ, or
  // two buttons would show the same answer.
  EXPECT_EQ(b[static_cast<size_t>(game.CorrectButton())], "reflection");
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = i + 1; j < 4; ++j) EXPECT_NE(b[i], b[j]);
  // The scripts read as commands.
  game.SetScenarioForTest(4);
  EXPECT_EQ(game.Word(18) + " " + game.Word(19) + " " + game.Word(20), "monitor network traffic");
  EXPECT_EQ(game.Word(21) + " " + game.Word(22) + " " + game.Word(23), "fortify firewall security");
  game.SetScenarioForTest(0);
  EXPECT_EQ(game.Word(12) + " " + game.Word(13) + " " + game.Word(14), "rt start user321834");
}

TEST_F(HackerAttackTest, TheTimerRunsFromTheFirstPressAndWrongWordsCostOnce) {
  Open(0);
  // 100 s is longer than the 60 s that end the game in the loss test below, so a timer running
  // before the first press would show here.
  game.Update(100.0f);
  EXPECT_EQ(game.phase(), HackerAttackMiniGame::Phase::Terminal);
  EXPECT_EQ(game.Progress(), 0.0f);
  // The index is kept so that both clicks hit the same button. The second one adds nothing, and
  // the bar stays at 0.05.
  const int w = Wrong();
  game.ClickButton(w);
  game.ClickButton(w);
  EXPECT_FLOAT_EQ(game.Progress(), 0.05f);
  // Offsets 2 and 3 are the two wrong buttons not yet pressed. With the right one at 1, w is 2 and
  // these are 3 and 0, which makes three penalties of 0.05. No time passes between the clicks, so
  // the bar holds penalties alone.
  game.ClickButton((game.CorrectButton() + 2) % 4);
  game.ClickButton((game.CorrectButton() + 3) % 4);
  EXPECT_FLOAT_EQ(game.Progress(), 0.15f);
  game.ClickButton(game.CorrectButton());
  EXPECT_TRUE(game.WrongAnswers().empty());
  EXPECT_EQ(game.TypedWords(), 1);
}

TEST_F(HackerAttackTest, AllWordsTypedDefendTheAttack) {
  // The balance could pay the 12,000, so an unchanged 50,000 at the end proves that a defended
  // attack costs nothing.
  Data::SetLong("Balance", 50'000);
  Open(12'000);
  while (game.phase() == HackerAttackMiniGame::Phase::Terminal) game.ClickButton(game.CorrectButton());
  EXPECT_EQ(game.result(), HackerAttackMiniGame::Result::Defended);
  game.Update(HackerAttackMiniGame::kOutcomeSeconds);
  EXPECT_EQ(game.phase(), HackerAttackMiniGame::Phase::Idle);
  EXPECT_EQ(Data::GetLong("Balance"), 50'000);
}

TEST_F(HackerAttackTest, AFullBarTakesTheDamageIfTheBalanceHoldsIt) {
  Data::SetLong("Balance", 50'000);
  Open(12'000);
  // A wrong press starts the timer as well as a right one does; without any press the 60 s below
  // would leave the bar empty.
  game.ClickButton(Wrong());
  game.Update(60.0f);
  EXPECT_EQ(game.result(), HackerAttackMiniGame::Result::NotDefended);
  EXPECT_EQ(Data::GetLong("Balance"), 38'000);
  EXPECT_NE(game.OutcomeText().find(CustomMath::FormatInt(12'000)), std::string::npos);
  // Lets the first outcome pass before the next attack is started.
  game.Update(3.0f);
  // Too little money: nothing is taken, and the player is told so.
  Data::SetLong("Balance", 5'000);
  Open(12'000);
  game.ClickButton(Wrong());
  game.Update(60.0f);
  EXPECT_EQ(game.result(), HackerAttackMiniGame::Result::NothingTaken);
  // The damage is taken whole or not at all: 5,000 does not cover 12,000, so the balance is not
  // even emptied.
  EXPECT_EQ(Data::GetLong("Balance"), 5'000);
}

TEST_F(HackerAttackTest, ASkilledEmployeeMayStopTheAttack) {
  Employee plain, guard;
  plain.name = "No Skill";
  // This employee comes first and has the same high value in another skill, so naming the guard
  // proves that the kind of skill decides, not the value or the place in the list.
  plain.special_skill = 1;
  plain.special_skill_value = 99;
  guard.name = "Ada Guard";
  guard.special_skill = HackerAttackMiniGame::kHackerDefenceSkill;
  guard.special_skill_value = 99;
  EmployeeLists::MyEmployees = {plain, guard};
  game.StartHackersAttack(1000);
  // The defence is settled as the warning runs out, and the result is there without a word typed.
  game.Update(HackerAttackMiniGame::kWarningSeconds);
  EXPECT_EQ(game.result(), HackerAttackMiniGame::Result::DefendedBy);
  EXPECT_NE(game.OutcomeText().find("Ada Guard"), std::string::npos);
}

TEST_F(HackerAttackTest, TheDebugFlagTakesAndReleasesItsOwnPause) {
  Scheduler scheduler;
  TimeController clock(scheduler);
  // The clock is set running first, so that the speed of 0 below can only come from the attack's
  // pause.
  clock.TimeScaleButton(1);
  game.startAttack = true;
  game.Update(0.01f);
  EXPECT_EQ(clock.PanelCount(), 1);
  EXPECT_EQ(TimeController::TactSpeed, 0);
  game.Update(HackerAttackMiniGame::kWarningSeconds);
  // Giving up twice must release the pause once; the count ends at 0, where it stood before the
  // attack.
  game.GiveUp();
  game.GiveUp();
  EXPECT_EQ(clock.PanelCount(), 0);
}

// ---- On the screen -----------------------------------------------------------------

class HackerAttackScreenTest : public HackerAttackTest {
 protected:
  void SetUp() override {
    // This override replaces the base version, so the seed and the empty staff list need the
    // explicit call.
    HackerAttackTest::SetUp();
    // The game advances before it is drawn, so each frame shows the state that its own time step
    // produced.
    ui.SetFrame([this](float dt) {
      game.Update(dt);
      view.Draw(dt);
    });
  }
  HackerAttackView view{game};
  UiHarness ui;
};

TEST_F(HackerAttackScreenTest, AWinWithTheMouse) {
  Data::SetLong("Balance", 50'000);
  game.StartHackersAttack(10'000);
  ui.RunSeconds(0.5f);
  EXPECT_TRUE(ui.Has(LanguageController::GetCapString("hacker_attack_warning"))) << ui.Drawn();
  // Together with the 0.5 s above this makes 2.7 s, enough for the warning to give way to the
  // terminal.
  ui.RunSeconds(2.2f);
  ASSERT_EQ(game.phase(), HackerAttackMiniGame::Phase::Terminal);
  // One wrong word first: its button is marked and the bar moves.
  ASSERT_TRUE(ui.Click(game.ButtonTexts()[static_cast<size_t>(Wrong())])) << ui.Drawn();
  EXPECT_EQ(game.WrongAnswers().size(), 1u);
  // The label is looked up anew for each click, because a right answer moves on to another word
  // and may move the right button.
  while (game.phase() == HackerAttackMiniGame::Phase::Terminal)
    ASSERT_TRUE(ui.Click(game.ButtonTexts()[static_cast<size_t>(game.CorrectButton())])) << ui.Drawn();
  EXPECT_EQ(game.result(), HackerAttackMiniGame::Result::Defended);
  EXPECT_TRUE(ui.Has(LanguageController::GetCapString("attack_defended"))) << ui.Drawn();
  ASSERT_TRUE(ui.RunUntil([&] { return game.phase() == HackerAttackMiniGame::Phase::Idle; }, 4.0f));
  EXPECT_EQ(Data::GetLong("Balance"), 50'000);
}

TEST_F(HackerAttackScreenTest, ALossWithTheKeysAndEscape) {
  Data::SetLong("Balance", 50'000);
  game.StartHackersAttack(10'000);
  ui.RunSeconds(2.7f);
  ASSERT_EQ(game.phase(), HackerAttackMiniGame::Phase::Terminal);
  // The right word on the keyboard, then a wrong one, then the bar fills.
  ui.Type(std::to_string(game.CorrectButton() + 1));
  EXPECT_EQ(game.TypedWords(), 1);
  // Keys count from 1 and buttons from 0, hence the added 1. The wrong button is worked out after
  // the right word was typed, so it belongs to the second word.
  ui.Type(std::to_string(Wrong() + 1));
  EXPECT_EQ(game.WrongAnswers().size(), 1u);
  ASSERT_TRUE(ui.RunUntil([&] { return game.phase() == HackerAttackMiniGame::Phase::Outcome; }, 60.0f, 0.5f));
  EXPECT_EQ(Data::GetLong("Balance"), 40'000);
  // Esc closes the outcome at once instead of waiting for its time to pass.
  ui.PressEscape();
  EXPECT_EQ(game.phase(), HackerAttackMiniGame::Phase::Idle);
  // Esc in the terminal gives the defence up at once.
  game.StartHackersAttack(10'000);
  ui.RunSeconds(2.7f);
  ui.PressEscape();
  EXPECT_EQ(game.result(), HackerAttackMiniGame::Result::NotDefended);
  // Giving up costs as much as a full bar: 40,000 left from the first loss, less 10,000.
  EXPECT_EQ(Data::GetLong("Balance"), 30'000);
}

}  // namespace
