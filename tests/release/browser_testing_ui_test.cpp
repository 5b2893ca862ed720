// The product browser and the game tester: a laptop's or PC's power button
// hands the device to the tester and its switch-off stops a run; the
// testing section lists the device's kept results; a lit laptop writes its
// system's name once.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>

#include "designer/ui/component_designs.h"
#include "os/game_testing.h"
#include "release/created_list.h"
#include "release/ui/browser_gallery.h"
#include "release/ui/product_browser.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class BrowserTestingUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    BrowserGallery::PrepareBrowserDemo();
    list = std::make_unique<CreatedList>();
    list->hooks.deviceOn = [](int office, int company, int id) {
      if (company < 0)
        GameTesting::SetDeviceAssembly(office, id);
      else
        GameTesting::SetDeviceAssembly(office, company, id);
    };
    list->hooks.deviceOff = [this] { tester.ForceStopGameTesting(); };
    app = std::make_unique<CreatedListApp>(*list);
    app->Start();
    tester.Start();
    ui = std::make_unique<UiHarness>([this](float) { DrawBrowser(); });
    app->Open();
    ui->RunFrames(2);
  }
  // The browser in a window; `indices` counts what it drew.
  void DrawBrowser() {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(1500, 860));
    ImGui::Begin("Products", nullptr, ImGuiWindowFlags_NoDecoration);
    app->Draw();
    indices = ImGui::GetWindowDrawList()->IdxBuffer.Size;
    ImGui::End();
  }
  void TearDown() override {
    ui.reset();
    app.reset();
    list.reset();
    Data::ResetAll();
    if (!languageWasLoaded) LanguageController::Reset();
  }

  bool languageWasLoaded = false;
  GameTesting tester;
  std::unique_ptr<CreatedList> list;
  std::unique_ptr<CreatedListApp> app;
  std::unique_ptr<UiHarness> ui;
  int indices = 0;
};

TEST_F(BrowserTestingUiTest, PowerHandsTheDeviceToTheTesterAndTheSectionShowsItsResults) {
  BrowserGallery::ShowSection(*list, 7, CreatedList::kTesting);
  ui->RunFrames(1);
  const int laptop = list->_page;
  EXPECT_TRUE(app->ShownGameTests().empty());
  ASSERT_TRUE(ui->Click(L("browser_power"))) << ui->Drawn();
  ASSERT_TRUE(list->power.laptopOn);
  EXPECT_TRUE(tester.deviceSet);
  EXPECT_TRUE(tester._recordResults);
  EXPECT_EQ(tester._officeId, 7);
  EXPECT_EQ(tester._company, -1);
  EXPECT_EQ(tester._id, laptop);
  EXPECT_EQ(tester.deviceAssembly.ramAmount, 2);
  EXPECT_EQ(tester.deviceAssembly.cpuMaxHeatRelease, 80);

  // A run on it stops when the screen goes off.
  tester.ClickGame(0);
  tester.StartGameTesting();
  ASSERT_TRUE(tester.gameRunning) << tester.errorText;
  ASSERT_TRUE(ui->Click(L("browser_power")));
  EXPECT_FALSE(list->power.laptopOn);
  EXPECT_FALSE(tester.gameRunning);

  // A result kept for the laptop shows in its section at once.
  GameTestingUtility::AddGameTestData(false, -1, laptop, 2, 1, 1, 72.25f);
  ui->RunFrames(1);
  ASSERT_EQ(app->ShownGameTests().size(), 1u);
  EXPECT_EQ(app->ShownGameTests()[0].gameId, 2);
  // Another device's results are its own.
  BrowserGallery::ShowSection(*list, 9, CreatedList::kTesting);
  ui->RunFrames(1);
  EXPECT_TRUE(app->ShownGameTests().empty());
  GameTestingUtility::AddGameTestData(true, -1, list->_page, 0, 0, 0, 300.0f);
  GameTestingUtility::AddGameTestData(true, -1, list->_page, 1, 3, 4, 12.0f);
  ui->RunFrames(1);
  EXPECT_EQ(app->ShownGameTests().size(), 2u);
}

TEST_F(BrowserTestingUiTest, ALitLaptopWritesItsSystemsNameOnce) {
  BrowserGallery::ShowDevice(*list, 7, 0, true, false);
  const int os = Data::GetIntArray("LaptopComponentIDs" + std::to_string(list->_page))[7];
  const std::string n = std::to_string(os);
  // The indices the browser draws, and those the system's look alone draws,
  // for a system named `version`.
  auto measure = [&](const std::string& version, int& browser, int& look) {
    Data::SetString("OSVersionName" + n, version);
    list->ClickLaptopPowerButton();  // off and on again: the system is read anew
    list->ClickLaptopPowerButton();
    list->power.bootTime = DevicePower::kBootSeconds + 1.0f;
    ui->RunFrames(2);
    browser = indices;
    ComponentDesigns alone;
    ui->SetFrame([&](float) {
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(ImVec2(640, 480));
      ImGui::Begin("Look", nullptr, ImGuiWindowFlags_NoDecoration);
      const std::string& series = list->installedOs.series;
      alone.UpdateDesign(6, series.empty() ? version : series + " " + version, list->installedOs.design, nullptr);
      alone.Draw(ImVec2(0, 0), ImVec2(640, 480), 0.0f);
      look = ImGui::GetWindowDrawList()->IdxBuffer.Size;
      ImGui::End();
    });
    ui->RunFrames(1);
    ui->SetFrame([this](float) { DrawBrowser(); });
  };
  int shortBrowser = 0, shortLook = 0, longBrowser = 0, longLook = 0;
  measure("X", shortBrowser, shortLook);
  ASSERT_TRUE(list->power.laptopOn);
  ASSERT_TRUE(list->osPreviewFound);
  measure("XXXXXX", longBrowser, longLook);
  // Five more letters are written at most once (each letter is one quad,
  // six indices): never by the browser over the system's own look.
  const int once = longLook > shortLook ? longLook - shortLook : 5 * 6;
  EXPECT_LE(longBrowser - shortBrowser, once);
  EXPECT_EQ(longBrowser - shortBrowser, longLook - shortLook);
}

}  // namespace
