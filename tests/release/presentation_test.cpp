// The release screen: choosing products, cancelling one, the paid tiers and
// their show, publishing with the pause and save lock.
#include <gtest/gtest.h>

#include "release_screens_fixture.h"

namespace {

// Drives the release screen by its click methods and follows its page: Selection, then straight to
// Published, or through Tiers when PresentationsUnlocked is set. A paid tier adds a Highlight and
// an Overview page for each chosen product before Published. Opening the screen also changes state
// outside it, namely InPresentation, the game speed and later Data::LockSave, so the tests check
// that each way out gives these back.
class PresentationTest : public ReleaseTest {};

TEST_F(PresentationTest, WithoutPresentationsContinuePublishesAtOnceWithTierZero) {
  SeedFinished(0, "Core X");
  presentation->ReleaseComponent();
  EXPECT_TRUE(Presentation::InPresentation);
  // Speed 0 is the pause held while the screen is open; the tests that leave without a release
  // expect speed 2 again.
  EXPECT_EQ(TimeController::TactSpeed, 0);
  ASSERT_EQ(presentation->_components.size(), 1u);
  EXPECT_EQ(presentation->_components[0].price, "500$");
  presentation->ContinueClick();  // nothing selected
  EXPECT_EQ(presentation->page, Presentation::Page::Selection);
  presentation->ClickCard(0);
  presentation->ContinueClick();
  EXPECT_EQ(presentation->page, Presentation::Page::Published);
  EXPECT_TRUE(Data::LockSave);
  EXPECT_EQ(copies->stage, CopiesPanel::Stage::Production);
  // The tier reaches the copies panel as a number, and a release without a show counts as tier 0.
  EXPECT_EQ(copies->_presentation, 0);
  // A second opening while the release runs does nothing.
  presentation->ReleaseComponent();
  EXPECT_EQ(presentation->page, Presentation::Page::Published);
}

TEST_F(PresentationTest, AtMostThreeProductsAreSelected) {
  for (const char* name : {"A", "B", "C", "D"}) SeedFinished(0, name);
  presentation->ReleaseComponent();
  // The fourth click finds three cards chosen and is ignored, so card 3 stays unselected.
  for (size_t i = 0; i < 4; ++i) presentation->ClickCard(i);
  EXPECT_EQ(presentation->selectedComponents, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(presentation->_components[3]._selected);
  // A click on a chosen card takes it out, which frees the place that card 3 then gets.
  presentation->ClickCard(1);
  presentation->ClickCard(3);
  EXPECT_EQ(presentation->selectedComponents, (std::vector<int>{0, 2, 3}));
}

TEST_F(PresentationTest, DeletingTheOnlyCardCancelsItAndGivesThePauseBack) {
  SeedFinished(0, "Lonely");
  presentation->ReleaseComponent();
  presentation->ClickCard(0);
  // With no card left the screen closes by itself, and its clock panel must go too or the game
  // would stay paused.
  presentation->DeleteClick(0);
  EXPECT_TRUE(Data::GetBool("CpuDevCanceled0"));
  EXPECT_EQ(DevelopmentsList::Count(), 0);
  EXPECT_FALSE(Presentation::InPresentation);
  EXPECT_EQ(presentation->page, Presentation::Page::Closed);
  EXPECT_EQ(game.clock->PanelCount(), 0);
  EXPECT_EQ(TimeController::TactSpeed, 2);
}

TEST_F(PresentationTest, DeletingTheFirstCardRebindsTheOthersUnselected) {
  SeedFinished(0, "A");
  SeedFinished(1, "B");
  SeedFinished(2, "C");
  presentation->ReleaseComponent();
  presentation->ClickCard(0);
  presentation->ClickCard(1);
  presentation->ClickCard(2);
  presentation->DeleteClick(0);
  ASSERT_EQ(presentation->_components.size(), 2u);
  // Removing job 0 moves B from 1 to 0 and C from 2 to 1. A kept selection of 1 would now mean C
  // instead of B, so the whole selection is dropped.
  EXPECT_EQ(presentation->_components[0]._devID, 0);
  EXPECT_EQ(presentation->_components[0].title, "B");
  EXPECT_EQ(presentation->_components[1]._devID, 1);
  EXPECT_FALSE(presentation->_components[0]._selected);
  EXPECT_FALSE(presentation->_components[1]._selected);
  EXPECT_TRUE(presentation->selectedComponents.empty());
}

TEST_F(PresentationTest, ATierTheBalanceCannotPayIsRefused) {
  Data::SetBoolSetting("PresentationsUnlocked", true);
  Data::SetLong("Balance", 20000000);
  SeedFinished(0, "A");
  std::vector<int> xp;
  presentation->hooks.addXp = [&](int a) { xp.push_back(a); };
  int infoShown = 0;
  presentation->hooks.showPresentationInfo = [&] { ++infoShown; };
  presentation->ReleaseComponent();
  presentation->ClickCard(0);
  presentation->ContinueClick();
  EXPECT_EQ(presentation->page, Presentation::Page::Tiers);
  EXPECT_EQ(infoShown, 1);
  // A refusal must change nothing: the page and the balance stay, and the single entry in xp at
  // the end shows that no experience was given for it.
  EXPECT_FALSE(presentation->PresentationClick(2));
  EXPECT_EQ(presentation->page, Presentation::Page::Tiers);
  EXPECT_EQ(Data::GetLong("Balance"), 20000000);
  EXPECT_TRUE(presentation->PresentationClick(1));
  // Tier 1 takes 10,000,000 of the 20,000,000.
  EXPECT_EQ(Data::GetLong("Balance"), 10000000);
  EXPECT_EQ(presentation->page, Presentation::Page::Highlight);
  EXPECT_EQ(xp, (std::vector<int>{10}));
}

TEST_F(PresentationTest, TheFreeTierPublishesEvenInDebt) {
  Data::SetBoolSetting("PresentationsUnlocked", true);
  Data::SetLong("Balance", -300000);
  SeedFinished(0, "A");
  presentation->ReleaseComponent();
  EXPECT_TRUE(presentation->presentationNoMoney);
  presentation->ClickCard(0);
  presentation->ContinueClick();
  // Tier 0 costs nothing, so the no-money flag does not block it, and it skips the show pages.
  EXPECT_TRUE(presentation->PresentationClick(0));
  EXPECT_EQ(presentation->page, Presentation::Page::Published);
}

TEST_F(PresentationTest, AShowPresentsEachProductThenOpensTheRun) {
  Data::SetBoolSetting("PresentationsUnlocked", true);
  SeedFinished(0, "First");
  SeedFinished(1, "Second");
  std::vector<std::pair<int, int>> news;
  presentation->hooks.addPlayerPresentationNew = [&](const std::vector<std::pair<int, int>>& p) { news = p; };
  presentation->ReleaseComponent();
  presentation->ClickCard(1);
  presentation->ClickCard(0);
  presentation->ContinueClick();
  ASSERT_TRUE(presentation->PresentationClick(1));
  // The show follows the order of the clicks, so card 1 comes before card 0.
  EXPECT_EQ(news, (std::vector<std::pair<int, int>>{{1, 0}, {0, 0}}));
  EXPECT_EQ(presentation->productName, "Second");

  // A tap before the close hint only skips the timeline.
  presentation->PresentationContinueClick();
  EXPECT_EQ(presentation->page, Presentation::Page::Highlight);
  EXPECT_TRUE(presentation->HighlightCloseHintShown());
  presentation->PresentationContinueClick();
  EXPECT_EQ(presentation->page, Presentation::Page::Overview);
  EXPECT_FLOAT_EQ(presentation->StripeX(0), -1500.0f);
  // Nine seconds let the stripes finish their slide, stripe 0 going from -1500 to -500, so the
  // single close click below moves on to the next product.
  Play(9.0f);
  EXPECT_FLOAT_EQ(presentation->StripeX(0), -500.0f);
  EXPECT_FLOAT_EQ(presentation->StripeX(5), 500.0f);
  presentation->ClosePresentationClick();
  EXPECT_EQ(presentation->page, Presentation::Page::Highlight);
  EXPECT_EQ(presentation->productName, "First");
  EXPECT_FALSE(presentation->highlightFirst);
  // The timeline is played out this time, so one tap is enough to reach the overview.
  Play(9.5f);
  presentation->PresentationContinueClick();
  // The stripes are still moving here, so the first click only ends the animation and the second
  // leaves the page; with no product left, the release is published.
  presentation->ClosePresentationClick();  // skip
  presentation->ClosePresentationClick();
  EXPECT_EQ(presentation->page, Presentation::Page::Published);
  EXPECT_EQ(copies->_presentation, 1);
  // The panel lists the release in job order, whatever the selection order.
  ASSERT_EQ(copies->Components.size(), 2u);
  EXPECT_EQ(copies->Components[0].Name, "First");
}

TEST_F(PresentationTest, ClosingWithoutAReleaseGivesThePauseBack) {
  SeedFinished(0, "A");
  presentation->ReleaseComponent();
  presentation->CloseComponentSelection();
  EXPECT_FALSE(Presentation::InPresentation);
  EXPECT_EQ(TimeController::TactSpeed, 2);
  // Closing keeps the finished job for a later release, whereas deleting its card removes it.
  EXPECT_EQ(DevelopmentsList::Count(), 1);
}

TEST_F(PresentationTest, AScreenClosedMidReleaseLeavesNoLockBehind) {
  SeedFinished(0, "A");
  presentation->ReleaseComponent();
  presentation->ClickCard(0);
  presentation->ContinueClick();
  // Without the lock held at this point, the final check would pass without proving anything.
  ASSERT_TRUE(Data::LockSave);
  // InPresentation and LockSave are static and outlive the screen, so its destruction has to clear
  // them, or saving would stay locked.
  presentation.reset();
  EXPECT_FALSE(Presentation::InPresentation);
  EXPECT_FALSE(Data::LockSave);
}

}  // namespace
