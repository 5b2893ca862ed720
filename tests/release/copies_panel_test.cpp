// The production run: shares of the balance, typed copies, confirming, and
// the reveal's speed and star display.
#include "release/copies_panel.h"

#include <gtest/gtest.h>

#include "release_screens_fixture.h"

namespace {

// Runs finished jobs through the production run, from opening the panel to the reveal of their
// ratings. Open stores the balance and initializes the panel; a test then moves sliders or types
// copies, and ConfirmCopies pays, books the products and moves from Production to Rating. Balance
// and products live in Data, so results are checked in stored keys as well as in the panel's
// fields. A product's slot has the index of its entry in Components, while slot 3 shows what is
// left of the balance.
class CopiesPanelTest : public ReleaseTest {
 protected:
  // Opens the panel directly on the given jobs (as publishing does).
  void Open(std::vector<int> jobs, int64_t balance) {
    Data::SetLong("Balance", balance);
    Presentation::InPresentation = true;
    copies->Initialize(std::move(jobs), 0);
  }
};

TEST_F(CopiesPanelTest, OneProductAtHalfTheSliderSpendsHalfTheBalance) {
  Open({SeedFinished(0, "Core", 10, 3)}, 1000);
  EXPECT_EQ(copies->stage, CopiesPanel::Stage::Production);
  EXPECT_EQ(copies->slots[0].percentText, "50%");
  EXPECT_EQ(copies->Components[0].Copies, 166);  // 50 x (1000 / 100) / 3, whole numbers
  // 166 copies at 3 each cost 498, so slot 3 keeps the other 502 of the 1000.
  EXPECT_EQ(copies->totalBudjetUsed, 498);
  EXPECT_EQ(copies->slots[3].percentText, "50%");
  EXPECT_EQ(copies->slots[3].usageText, "502$");
  EXPECT_FLOAT_EQ(copies->slots[0].barWidth, 11.9f * 50);
}

// The largest slider sets the total share and the sliders divide it by weight: 100 x 100 / 150
// gives 66 and 50 x 100 / 150 gives 33. Cutting both to whole percents leaves 1% in slot 3.
TEST_F(CopiesPanelTest, SlidersSplitTheLargestShareInProportion) {
  Open({SeedFinished(0, "A"), SeedFinished(1, "B")}, 1000000);
  copies->slots[0].slider = 100;
  copies->slots[1].slider = 50;
  copies->SliderValueChanged();
  EXPECT_EQ(copies->slots[0].percentText, "66%");
  EXPECT_EQ(copies->slots[1].percentText, "33%");
  EXPECT_EQ(copies->slots[3].percentText, "1%");
  EXPECT_LE(copies->totalBudjetUsed, 1000000);
}

// The system's slot is hidden, yet its slider stays at 50. Two sliders at 50 divide 50%, so the
// card gets 25%; at 100 against the hidden 50 it gets 66%.
TEST_F(CopiesPanelTest, AnOperatingSystemsHiddenSliderStillCounts) {
  Open({SeedFinished(1, "Card"), SeedFinished(6, "System")}, 1000000);
  EXPECT_FALSE(copies->slots[1].shown);
  EXPECT_EQ(copies->_componentsNumber, 1);
  EXPECT_EQ(copies->slots[0].percentText, "25%");
  copies->slots[0].slider = 100;
  copies->SliderValueChanged();
  EXPECT_EQ(copies->slots[0].percentText, "66%");
}

TEST_F(CopiesPanelTest, OperatingSystemsOnlySkipTheRunAndPayNothing) {
  const int d = SeedFinished(6, "Horizon");
  Open({d}, 1000000);
  EXPECT_EQ(copies->stage, CopiesPanel::Stage::Rating);
  EXPECT_EQ(Data::GetLong("Balance"), 1000000);
  EXPECT_TRUE(Data::GetBool("OSDevFinished0"));
  EXPECT_EQ(Data::GetString("OSReleaseDate0"), "01.01.2012");
  // Getting the default of -7 back shows that no copies entry was written, not even a 0.
  EXPECT_EQ(Data::GetLong("OSCopiesMade0", -7), -7);
  EXPECT_EQ(DevelopmentsList::Count(), 0);
}

TEST_F(CopiesPanelTest, TypedCopiesAreKeptWithinWhatTheBalancePays) {
  Open({SeedFinished(0, "A", 10, 3), SeedFinished(1, "B", 10, 0)}, 60000000);
  EXPECT_TRUE(copies->inputButtonShown);
  copies->ClickInputFieldsButton();
  // The other product's spending is counted against the balance.
  const int64_t other = copies->Components[1].Copies * 0;
  // Group separators are skipped when the text is read. B costs 0 per copy, so `other` is 0 and
  // 60,000,000 / 3 = 20,000,000 copies are affordable.
  copies->slots[0].input = "999,999,999,999";
  copies->InputFieldValueChanged(0);
  EXPECT_EQ(copies->Components[0].Copies, (60000000 - other) / 3);
  EXPECT_EQ(copies->slots[0].input, "20,000,000");
  EXPECT_LE(copies->totalBudjetUsed, 60000000);

  struct Case {
    const char* typed;
    int64_t copies;
  };
  // A typed 0 is raised to one copy, a letter between digits is dropped, and a number too long for
  // 64 bits ends at the affordable 20,000,000 instead of wrapping.
  for (const Case& c : {Case{"0", 1}, Case{"12", 12}, Case{"1x2", 12}, Case{"99999999999999999999999", 20000000}}) {
    copies->slots[0].input = c.typed;
    copies->InputFieldValueChanged(0);
    EXPECT_EQ(copies->Components[0].Copies, c.copies) << c.typed;
  }
  // A text without a digit leaves the copies as they were.
  copies->slots[0].input = "abc";
  copies->InputFieldValueChanged(0);
  EXPECT_EQ(copies->Components[0].Copies, 20000000);
  // A free product cannot be made in copies.
  copies->slots[1].input = "500";
  copies->InputFieldValueChanged(1);
  EXPECT_EQ(copies->Components[1].Copies, 0);
  // Back on the sliders page the sliders decide again.
  copies->ClickSlidersButton();
  EXPECT_EQ(copies->slots[0].percentText, "25%");
}

// 9 x 10^18 of about 9.22 x 10^18 is 97.6%, cut to 97%. Multiplying the spending by 100 before
// dividing would pass the 64-bit limit.
TEST_F(CopiesPanelTest, SharesOfAHugeBalanceDoNotOverflow) {
  Open({SeedFinished(0, "A", 10, 1)}, INT64_MAX);
  copies->ClickInputFieldsButton();
  copies->slots[0].input = "9,000,000,000,000,000,000";
  copies->InputFieldValueChanged(0);
  EXPECT_EQ(copies->slots[0].percentText, "97%");
  EXPECT_LE(copies->totalBudjetUsed, INT64_MAX);
}

TEST_F(CopiesPanelTest, InputPageIsOfferedFromFiftyMillionOutsideTheTutorial) {
  const int d = SeedFinished(0, "A");
  Open({d}, 49999999);
  EXPECT_FALSE(copies->inputButtonShown);
  copies->_initialized = false;
  Open({d}, 50000000);
  EXPECT_TRUE(copies->inputButtonShown);
  copies->_initialized = false;
  copies->hooks.isTraining = [] { return true; };
  Open({d}, 90000000);
  EXPECT_FALSE(copies->inputButtonShown);
}

TEST_F(CopiesPanelTest, ConfirmingBooksEveryProductAndPays) {
  Open({SeedFinished(0, "A", 10, 4), SeedFinished(0, "B", 10, 5), SeedFinished(2, "C", 10, 6)}, 1000000);
  const int64_t total = copies->totalBudjetUsed;
  ASSERT_GT(total, 0);
  ASSERT_TRUE(copies->ConfirmCopies());
  EXPECT_EQ(DevelopmentsList::Count(), 0);
  EXPECT_EQ(Data::GetLong("Balance"), 1000000 - total);
  EXPECT_EQ(Data::GetLong("CpuCopiesMade0"), copies->Components[0].Copies);
  // Profit starts at minus the production cost, 5 for each copy of B. Products are numbered within
  // their kind, so B is Cpu 1 while C is Motherboard 0.
  EXPECT_EQ(Data::GetLong("CpuProfit1"), -(copies->Components[1].Copies * 5));
  EXPECT_TRUE(Data::GetBool("MotherboardDevFinished0"));
  EXPECT_EQ(copies->stage, CopiesPanel::Stage::Rating);
  EXPECT_FALSE(copies->ConfirmCopies());  // once only
}

// A debt gives zero copies rather than negative ones, so the payment is 0 and confirming succeeds.
TEST_F(CopiesPanelTest, ANegativeBalanceMakesNoCopiesAndStillReleases) {
  Open({SeedFinished(0, "A", 10, 3)}, -500000);
  EXPECT_EQ(copies->Components[0].Copies, 0);
  EXPECT_EQ(copies->totalBudjetUsed, 0);
  ASSERT_TRUE(copies->ConfirmCopies());
  EXPECT_EQ(Data::GetLong("CpuCopiesMade0"), 0);
  EXPECT_EQ(Data::GetLong("CpuProfit0"), 0);
  EXPECT_EQ(Data::GetLong("Balance"), -500000);
}

TEST_F(CopiesPanelTest, ARefusedPaymentStopsTheRun) {
  const int d = SeedFinished(0, "A", 10, 3);
  Open({d}, 1000000);
  // The balance fell after the shares were taken (another payment meanwhile).
  Data::SetLong("Balance", 1000);
  // The run was priced at 166,666 copies x 3 = 499,998, which 1000 cannot pay. The refusal has to
  // come before any booking: the job stays listed and the copies key stays unwritten.
  EXPECT_FALSE(copies->ConfirmCopies());
  EXPECT_EQ(copies->stage, CopiesPanel::Stage::Production);
  EXPECT_EQ(DevelopmentsList::Count(), 1);
  EXPECT_FALSE(Data::GetBool("CpuDevFinished0"));
  EXPECT_EQ(Data::GetLong("CpuCopiesMade0", -1), -1);
  EXPECT_EQ(sounds.back(), "error");
  // The shares were taken again from what is there now.
  EXPECT_LE(copies->totalBudjetUsed, 1000);
  EXPECT_TRUE(copies->ConfirmCopies());
}

// Up to 5, green climbs from 0.5 by 0.1 a point while red stays 1; above 5, red falls at the same
// rate while green stays 1. Values off the scale follow the same lines, so 12 gives red 0.3.
TEST(RatingColor, FollowsTheScaleWithoutClamping) {
  struct Case {
    float value, alpha, r, g;
  };
  for (const Case& c : {Case{0, 1, 1, 0.5f}, Case{2.5f, 1, 1, 0.75f}, Case{5, 1, 1, 1}, Case{7.5f, 1, 0.75f, 1},
                        Case{8, 0.5f, 0.7f, 1}, Case{10, 1, 0.5f, 1}, Case{12, 1, 0.3f, 1}, Case{-1, 1, 1, 0.4f}}) {
    const Color col = CopiesPanel::GetRatingColor(c.value, c.alpha);
    EXPECT_NEAR(col.r, c.r, 1e-5) << c.value;
    EXPECT_NEAR(col.g, c.g, 1e-5) << c.value;
    EXPECT_FLOAT_EQ(col.b, 0.5f);
    EXPECT_FLOAT_EQ(col.a, c.alpha);
  }
}

TEST(RatingTexts, StarsAndTotalsOfTheReveal) {
  RatingRevealState s;
  s.FillStars(10);
  for (float star : s.stars) EXPECT_FLOAT_EQ(star, 1.0f);
  s.FillStars(7.25f);
  EXPECT_FLOAT_EQ(s.stars[6], 1.0f);
  EXPECT_FLOAT_EQ(s.stars[7], 0.25f);
  EXPECT_FLOAT_EQ(s.stars[8], 0.0f);
  EXPECT_EQ(ReleaseReveal::CountingText(6.0f), "6.0 / 10");
  EXPECT_EQ(ReleaseReveal::ScoreText(6.0f), "6 / 10");
  EXPECT_EQ(ReleaseReveal::ScoreText(10.0f), "10 / 10");
  // 7.25 is exact in binary, and the tie comes out as 7.2, not 7.3.
  EXPECT_EQ(ReleaseReveal::ScoreText(7.25f), "7.2 / 10");
}

TEST_F(CopiesPanelTest, TapsSpeedTheRevealUpToThreeTimesAndEachProductStartsAgain) {
  Open({SeedFinished(6, "One"), SeedFinished(6, "Two")}, 1000000);
  // Two operating systems open straight on the reveal. Each tap adds 0.5 to a speed of 1: three
  // give 2.5, the fourth reaches 3 and the fifth changes nothing.
  for (int i = 0; i < 3; ++i) copies->SkipRating();
  EXPECT_FLOAT_EQ(copies->_ratingSpeedMult, 2.5f);
  copies->SkipRating();
  copies->SkipRating();
  EXPECT_FLOAT_EQ(copies->_ratingSpeedMult, 3.0f);
  Play(6.0f);
  ASSERT_TRUE(copies->reveal.finished);
  EXPECT_EQ(copies->reveal.totalText, ReleaseReveal::ScoreText(copies->reveal.rating));
  EXPECT_FLOAT_EQ(copies->reveal.reviews[3].scoreAlpha.value, 1.0f);
  EXPECT_FALSE(copies->reveal.reviews[0].name.empty());
  EXPECT_GE(std::count(sounds.begin(), sounds.end(), "bell"), 5);
  EXPECT_EQ(Data::GetFloat("OSRating0", -1), copies->Components[0].Rating);
  copies->CloseRating();
  Play(0.5f);
  EXPECT_FLOAT_EQ(copies->_ratingSpeedMult, 1.0f);
  EXPECT_EQ(copies->reveal.title, "Two");
}

}  // namespace
