// The main menu's notices, its reveal after the intro and the first-run
// language panel, and that a closed menu leaves nothing behind.
#include "shell/main_menu_ui.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/game_service.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace {
// Runs the menu's clock in fixed steps, as frames would. A length that isn't a multiple of dt
// rounds up to a whole step.
void Advance(MainMenuUI& menu, float seconds, float dt = 0.02f) {
  // The small slack absorbs float error in the summed t: 0.5 s at 0.02 is 25 updates, and a sum
  // landing just under 0.5 would otherwise add a 26th.
  for (float t = 0; t < seconds - 1e-4f; t += dt) menu.Update(dt);
}

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    // These flags are static and outlive any one menu, so a notice left raised by an earlier test
    // would show in this one.
    MainMenuUI::_showLogoNotLoaded = false;
    MainMenuUI::_showSaveFileTooBig = false;
  }
  void TearDown() override { Data::ResetAll(); }
};

TEST_F(MainMenuTest, NoticeRaisedWithoutAMenuShowsOnceWhenTheNextMenuStarts) {
  MainMenuUI::ShowLogoNotLoaded();
  MainMenuUI::ShowSaveFileTooBig();
  EXPECT_TRUE(MainMenuUI::_showLogoNotLoaded);
  {
    // The inner scope destroys this menu before the second one is built, so only the static flags
    // could carry the notice over.
    MainMenuUI menu;
    menu.Start(false);
    EXPECT_FALSE(MainMenuUI::_showLogoNotLoaded);
    EXPECT_FALSE(MainMenuUI::_showSaveFileTooBig);
    EXPECT_TRUE(menu.saveFileTooBigPanel.active);
    EXPECT_TRUE(menu.logoHint.active);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with the arrow.
    EXPECT_EQ(menu.logoNotLoadedText.rfind("< ", 0), 0u);
    Advance(menu, 0.5f);
    EXPECT_FLOAT_EQ(menu.logoHint.alpha, 0.0f);  // waits half a second
    // One second in lies between the end of the fade-in at 0.75 s and the start of the fade-out at
    // 2.25 s, so the hint is fully opaque.
    Advance(menu, 0.5f);
    EXPECT_FLOAT_EQ(menu.logoHint.alpha, 1.0f);
    Advance(menu, 2.0f);
    EXPECT_FALSE(menu.logoHint.active);  // 0.5 + 0.25 + 1.5 + 0.25 s
  }
  MainMenuUI second;
  second.Start(false);
  EXPECT_FALSE(second.logoHint.active);
}

TEST_F(MainMenuTest, ClosedMenuClearsItsInstanceAndItsSignInListener) {
  // The service is shared, so the test compares with the count it found instead of assuming zero
  // listeners.
  size_t before = GameService::Current().OnAuthAction.Count();
  {
    MainMenuUI menu;
    EXPECT_EQ(MainMenuUI::Instance, &menu);
    menu.Start(false);
    EXPECT_EQ(GameService::Current().OnAuthAction.Count(), before + 1);
  }
  EXPECT_EQ(MainMenuUI::Instance, nullptr);
  EXPECT_EQ(GameService::Current().OnAuthAction.Count(), before);
  // A notice raised now waits for the next menu instead of reaching the closed one.
  MainMenuUI::ShowLogoNotLoaded();
  EXPECT_TRUE(MainMenuUI::_showLogoNotLoaded);
  // No menu starts in this test to take the notice down, so the flag is lowered by hand.
  MainMenuUI::_showLogoNotLoaded = false;
  GameService::Current().OnAuthAction.Invoke(true);  // nothing left to call
}

TEST_F(MainMenuTest, DesktopNeverShowsTheCloudOrPhoneSignInButtons) {
  MainMenuUI menu;
  menu.Start(false);
  for (bool signedIn : {false, true}) {
    menu.ChangeAuthStatus(signedIn);
    EXPECT_FALSE(menu.cloudSaveButtons);
    EXPECT_FALSE(menu.androidSignInButton);
    EXPECT_FALSE(menu.iphoneSignInButton);
  }
}

TEST_F(MainMenuTest, BlackCoverLiftsAfterASecond) {
  MainMenuUI menu;
  EXPECT_TRUE(menu.blackHider.active);
  EXPECT_FLOAT_EQ(menu.blackHider.alpha, 1.0f);
  menu.Start(false);
  Advance(menu, 0.5f);
  EXPECT_FLOAT_EQ(menu.blackHider.alpha, 1.0f);
  // The total is 52 steps, 1.04 s, which leaves two steps of margin past the full second.
  Advance(menu, 0.54f);
  EXPECT_FALSE(menu.blackHider.active);
}

TEST_F(MainMenuTest, RevealWaitsForTheIntroThenFadesThePartsIn) {
  MainMenuUI menu;
  // Passing true plays the intro first. The checks at 3.9 s and 4.04 s bracket its end, and the
  // parts are fully shown by 4.34 s.
  menu.Start(true);
  Advance(menu, 3.9f);
  EXPECT_TRUE(menu.splashPanel);
  EXPECT_FLOAT_EQ(menu.menuGroups.alpha, 0.0f);
  Advance(menu, 0.14f);
  EXPECT_FALSE(menu.splashPanel);
  Advance(menu, 0.3f);
  EXPECT_FLOAT_EQ(menu.menuGroups.alpha, 1.0f);
}

TEST_F(MainMenuTest, LanguagePanelHoldsTheRevealAndThePollIsSkipped) {
  MainMenuUI menu;
  menu.ShowPollAfterSplash();
  menu.ShowLanguageAfterSplash();
  EXPECT_TRUE(MainMenuUI::FirstOpen);
  menu.Start(true);
  // This is about twice the intro's length, so an unheld reveal would long be over.
  Advance(menu, 8.0f);
  EXPECT_TRUE(menu.languagePanel.active);
  EXPECT_FLOAT_EQ(menu.menuGroups.alpha, 0.0f);
  // While the panel is open, groups asked to open stay closed.
  MainMenuUI::Fade extra;
  menu.ShowCgAfterLanguage(extra);
  EXPECT_FALSE(extra.active);
  menu.CloseLanguagePanel();
  EXPECT_FALSE(MainMenuUI::FirstOpen);
  Advance(menu, 0.32f);
  EXPECT_FLOAT_EQ(menu.menuGroups.alpha, 1.0f);
  EXPECT_FALSE(menu.languagePanel.active);
  EXPECT_FALSE(menu.pollPanel.active);
}

TEST_F(MainMenuTest, CloudIconFlashesAndSwitchesOff) {
  MainMenuUI menu;
  menu.Start(false);
  menu.ShowCloudSaveIcon(false);
  EXPECT_TRUE(menu.cloudSaveIconActive);
  // Passing false picks the fail colour, which the icon has reached by 0.3 s; by 3.3 s it has
  // faded out and switched off.
  Advance(menu, 0.3f);
  EXPECT_EQ(menu.cloudSaveIconColor, menu.cloudSaveFailColor);
  Advance(menu, 3.0f);
  EXPECT_FALSE(menu.cloudSaveIconActive);
  EXPECT_NEAR(menu.cloudSaveIconColor.a, 0.0f, 1e-5f);
}

TEST_F(MainMenuTest, ButtonsGoToTheScreensOperations) {
  MainMenuUI menu;
  std::vector<int> opened;
  int played = 0;
  menu.openPanel = [&](int id) { opened.push_back(id); };
  menu.onPlayClick = [&] { ++played; };
  // Continue goes to onPlayClick and the next two to openPanel with their own id, while the
  // unknown 99 reaches neither.
  for (int id : {MainMenuUI::kContinue, MainMenuUI::kNewGame, MainMenuUI::kSaveSlots, 99}) menu.MenuButtonClick(id);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(opened, (std::vector<int>{MainMenuUI::kNewGame, MainMenuUI::kSaveSlots}));
  // A new profile has nothing to continue: "New game" is the one drawn to press.
  EXPECT_EQ(MainMenuUI::HighlightedButton(), MainMenuUI::kNewGame);
  // One stored save is enough to move the highlight, and no new menu has to be built for it.
  Data::SetIntSetting("SavesAmount", 1);
  EXPECT_EQ(MainMenuUI::HighlightedButton(), MainMenuUI::kContinue);
}

TEST(MainMenuRating, OpensTheStorePageOfTheGamesOwnIdentifier) {
  EXPECT_EQ(MainMenuUI::RatingUrl(), "https://play.google.com/store/apps/details?id=com.silicondynasty.game");
}
}  // namespace
