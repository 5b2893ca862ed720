// The game tester's window clicked as a player clicks it, on a small stand-in
// for the in-game system's desktop: a game from the list, the choices, the
// buy and free-run buttons, a run to its finish and results, quitting, the
// back button and Esc at every layer, and the window's closing.
#include "os/ui/game_tester_app.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "os/game_tester_support.h"
#include "os/game_testing.h"
#include "os/ui/game_tester_gallery.h"
#include "platform/ad_layer.h"
#include "platform/random.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class GameTesterAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    Data::InitializeComponentsDatabase(false);
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    Random::Seed(3);
    tester.Start();
    ConnectTestWallet(tester, wallet);
    std::vector<int32_t> levels[4];
    const int kinds[4] = {0, 1, 3, 6};
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < Data::ComponentCharsNumber(kinds[k]); ++i)
        levels[k].push_back(Data::ComponentMaxLevel(kinds[k], i));
    GameTesting::SetDeviceAssembly(levels[0], levels[1], levels[2], levels[3], 2, 100, 100, 1);
    app = MakeGameTesterApp(tester);
    app->OnAppOpened(0, true);
    ui = std::make_unique<UiHarness>([this](float dt) { Frame(dt); });
    ui->RunFrames(2);
  }
  void TearDown() override {
    ui.reset();
    app.reset();
    Data::ResetAll();
    if (!languageWasLoaded) LanguageController::Reset();
  }
  void Frame(float dt) {
    if (!open) return;
    app->Update(desktop, dt);
    ImGui::SetNextWindowPos(ImVec2(200, 100));
    ImGui::SetNextWindowSize(ImVec2(900, 600));
    ImGui::Begin("##os_window", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::BeginChild("##client", ImVec2(900, 600));
    app->Draw(desktop, ImVec2(900, 600));
    ImGui::EndChild();
    ImGui::End();
  }
  std::string Title(int game) const { return GameTesting::Games()[static_cast<size_t>(game)].title; }

  bool languageWasLoaded = false;
  GameTesting tester;
  GameTesterGallery::PlainDesktop desktop;
  OsAppPtr app;
  std::unique_ptr<UiHarness> ui;
  int wallet = 100;
  bool open = true;
};

TEST_F(GameTesterAppTest, AGameRunsFromItsPageToItsResults) {
  EXPECT_EQ(app->AppIndex(), OsApps::kGameTester);
  EXPECT_EQ(app->Title(), L("game_manager"));
  // The four first games are offered, the others not yet.
  for (int g = 0; g < 4; ++g) EXPECT_TRUE(ui->Has(Title(g))) << ui->Drawn();
  EXPECT_FALSE(ui->Has(Title(4)));
  ASSERT_TRUE(ui->Click(Title(0)));
  EXPECT_TRUE(tester._infoOpened);
  EXPECT_EQ(tester._runningGameId, 0);
  // The arrows stop at the ends.
  EXPECT_FALSE(ui->Click("graphics <"));
  ASSERT_TRUE(ui->Click("graphics >"));
  EXPECT_EQ(tester._selGraphicsLevel, 1);
  ASSERT_TRUE(ui->Click("resolution >"));
  ASSERT_TRUE(ui->Click("resolution <"));
  ASSERT_TRUE(ui->Click("resolution >"));
  EXPECT_EQ(tester._selResolution, 1);
  ASSERT_TRUE(ui->Click(L("game_tester_run")));
  EXPECT_EQ(tester.phase, GameTesting::Phase::Loading);
  ASSERT_TRUE(ui->RunUntil([&] { return tester.gameRunning; }, 4.0f)) << tester.errorText;
  EXPECT_FALSE(ui->Has(L("game_tester_finish")));
  ASSERT_TRUE(ui->WaitFor(L("game_tester_finish"), 8.0f));
  EXPECT_FALSE(ui->Click(L("game_tester_quit")));  // past the nominal time
  ASSERT_TRUE(ui->Click(L("game_tester_finish")));
  EXPECT_TRUE(tester.resultsOpen);
  ui->RunSeconds(0.5f);
  EXPECT_FALSE(tester.gameRunning);
  // The designer's working values: shown, not kept.
  EXPECT_TRUE(GameTestingUtility::GetGameTestResults(false, -1, 0).empty());
  ASSERT_TRUE(ui->Click(L("close")));
  EXPECT_FALSE(tester.resultsOpen);
  // Back on the game's page; Esc goes back to the list.
  ASSERT_TRUE(ui->Has(L("game_tester_run")));
  ui->PressEscape();
  EXPECT_FALSE(tester._infoOpened);
  EXPECT_TRUE(ui->Has(Title(1)));
}

TEST_F(GameTesterAppTest, QuitEscBuyAndTheFreeRunThatNeverComes) {
  ASSERT_TRUE(ui->Click(Title(0)));
  ASSERT_TRUE(ui->Click(L("game_tester_run")));
  ASSERT_TRUE(ui->RunUntil([&] { return tester.gameRunning; }, 4.0f));
  ui->RunSeconds(1.5f);
  ASSERT_TRUE(ui->Click(L("game_tester_quit")));
  EXPECT_FALSE(tester.gameRunning);
  ui->RunSeconds(1.2f);
  EXPECT_FALSE(tester.resultsOpen);
  // Esc quits a run too, and closes the results.
  ASSERT_TRUE(ui->Click(L("game_tester_run")));
  ASSERT_TRUE(ui->RunUntil([&] { return tester.gameRunning; }, 4.0f));
  ui->RunSeconds(1.5f);
  ui->PressEscape();
  EXPECT_FALSE(tester.gameRunning);
  ui->RunSeconds(1.2f);
  tester.resultsOpen = true;
  ui->RunFrames(1);
  ui->PressEscape();
  EXPECT_FALSE(tester.resultsOpen);

  ASSERT_TRUE(ui->Click("< " + L("back")));
  ASSERT_TRUE(ui->Click(Title(1)));  // 25 gems
  EXPECT_FALSE(ui->Has(L("game_tester_run")));
  ASSERT_TRUE(ui->Click(L("game_tester_free_run")));
  EXPECT_FALSE(tester.RunOffered());
  wallet = 20;
  ASSERT_TRUE(ui->Click(L("game_tester_buy")));
  EXPECT_FALSE(tester.RunOffered());
  wallet = 100;
  ASSERT_TRUE(ui->Click(L("game_tester_buy")));
  EXPECT_EQ(wallet, 75);
  EXPECT_TRUE(ui->Has(L("game_tester_run")));
  EXPECT_FALSE(ui->Has(L("game_tester_buy")));

  // Closing the window stops a run and leaves the list for the next opening.
  ASSERT_TRUE(ui->Click(L("game_tester_run")));
  ASSERT_TRUE(ui->RunUntil([&] { return tester.gameRunning; }, 4.0f));
  app->OnAppClosed();
  EXPECT_FALSE(tester.gameRunning);
  EXPECT_FALSE(tester._infoOpened);
  app->OnAppOpened(0, false);
  ui->RunFrames(2);
  EXPECT_TRUE(ui->Has(Title(0)));
}

}  // namespace
