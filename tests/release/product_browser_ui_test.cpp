// The product browser clicked as a player clicks it, in its window on the
// desktop: every kind button, page arrow, section tab, graph type, part and
// disk button, full screen, the power buttons, the rating analysis, Esc at
// every layer and the window's close button. Long names stay in their boxes
// at both window sizes the game is played at.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "release/created_list.h"
#include "release/selling_component.h"
#include "release/ui/browser_gallery.h"
#include "release/ui/product_browser.h"
#include "shell/ui/desktop_gallery.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/desktop_fixture.h"
#include "test_support/ui_harness.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class ProductBrowserUiTest : public ::testing::Test, public DesktopObjects {
 protected:
  void SetUp() override { Build(1600, 900); }
  void Build(float w, float h) {
    Data::ResetAll();
    Data::StartFreshSave();
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    ui = std::make_unique<UiHarness>(UiHarness::FrameFn{}, w, h);
    MakeLogic();
    cpu = BrowserGallery::PrepareBrowserDemo();
    list = std::make_unique<CreatedList>();
    list->hooks.openApp = [this](int id) { hub->OpenApp(id); };
    app = std::make_unique<CreatedListApp>(*list);
    app->Start();
    MakeView();
    DesktopGallery::ShowAppWindow(*hub, CreatedList::kAppId);
    ui->SetFrame([this](float dt) { Draw(dt); });
    ui->RunSeconds(0.6f);
  }
  void TearDown() override {
    Destroy();
    app.reset();
    list.reset();
    ui.reset();
    Data::ResetAll();
    if (!languageWasLoaded) LanguageController::Reset();
  }
  bool WindowOpen() const { return hub->appOpened && hub->openedApp == CreatedList::kAppId; }
  std::string Kind(int k) const { return Variables::OfficeTitle(k, true) + "##kind"; }
  // Clicks kind `k` and turns to its first product, the demo's (the desktop
  // demo adds products of its own after it).
  void ShowKind(int k) {
    ASSERT_TRUE(ui->Click(Kind(k))) << ui->Drawn();
    list->SwitchPage(-100);
    ui->RunFrames(1);
  }

  bool languageWasLoaded = false;
  int cpu = 0;
  std::unique_ptr<UiHarness> ui;
  std::unique_ptr<CreatedList> list;
  std::unique_ptr<CreatedListApp> app;
};

TEST_F(ProductBrowserUiTest, KindButtonsPagesAndEverySectionTab) {
  ASSERT_TRUE(WindowOpen());
  ASSERT_TRUE(ui->Click(Kind(0))) << ui->Drawn();
  EXPECT_EQ(list->_officeID, 0);
  // A kind without products is locked and does nothing.
  Data::SetInt("PowerSupplyAmount", 0);
  ui->RunFrames(1);
  EXPECT_FALSE(ui->Click(Kind(4)));
  EXPECT_EQ(list->_officeID, 0);

  const int page = list->_page;
  ASSERT_TRUE(ui->Click(L("browser_previous")));
  EXPECT_EQ(list->_page, std::max(page - 1, 0));
  ASSERT_TRUE(ui->Click(L("browser_next")));
  EXPECT_EQ(list->_page, page);
  list->SwitchPage(-100);
  ui->RunFrames(1);
  ASSERT_EQ(list->_page, cpu);
  // The bar beside the pages says what it measures.
  EXPECT_TRUE(ui->Has(L("technology_rate"))) << ui->Drawn();

  const std::pair<const char*, int> tabs[] = {{"browser_section_chars", CreatedList::kChars},
                                              {"browser_section_statistics", CreatedList::kStatistics},
                                              {"browser_section_graph", CreatedList::kGraph},
                                              {"browser_section_info", CreatedList::kInfo}};
  for (const auto& [key, section] : tabs) {
    ASSERT_TRUE(ui->Click(L(key))) << key << ui->Drawn();
    EXPECT_EQ(list->_section, section) << key;
  }
  // Parts, requirements and tests belong to other kinds.
  EXPECT_FALSE(ui->Has(L("browser_section_parts")));
  EXPECT_FALSE(ui->Has(L("browser_section_requirements")));
  ASSERT_TRUE(ui->Click(Kind(6)));
  ASSERT_TRUE(ui->Click(L("browser_section_requirements")));
  EXPECT_EQ(list->_section, CreatedList::kRequirements);
  EXPECT_EQ(CreatedListApp::RequirementsOf(list->ShownLevels(), 2013).size(), 4u);
  ASSERT_TRUE(ui->Click(Kind(7)));
  ASSERT_TRUE(ui->Click(L("browser_section_testing")));
  EXPECT_EQ(list->_section, CreatedList::kTesting);
  ASSERT_TRUE(ui->Click(L("browser_section_parts")));
  EXPECT_EQ(list->_section, CreatedList::kParts);
}

TEST_F(ProductBrowserUiTest, SalesGraphTypesDrawTheChart) {
  ShowKind(0);
  ASSERT_TRUE(ui->Click(L("browser_section_graph")));
  ui->RunSeconds(0.4f);
  ASSERT_EQ(app->Chart().Points().size(), 9u);
  EXPECT_FALSE(app->Chart().Gliding());
  ASSERT_TRUE(ui->Click(L("browser_graph_copies")));
  EXPECT_EQ(list->_graphType, 1);
  ASSERT_TRUE(ui->Click(L("browser_graph_revenue")));
  EXPECT_EQ(list->_graphType, 0);
  ui->RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(app->Chart().Points()[8].x, 90.0f);
}

TEST_F(ProductBrowserUiTest, PartAndDiskButtonsOfALaptop) {
  ShowKind(7);
  ASSERT_TRUE(ui->Click(L("browser_section_parts")));
  ASSERT_TRUE(ui->Click("##part " + Variables::OfficeTitle(1, true))) << ui->Drawn();
  EXPECT_EQ(list->_selComponent, 1);
  ASSERT_TRUE(ui->Click("##part " + Variables::OfficeTitle(5, true)));
  EXPECT_EQ(list->_selComponent, 4);
  ASSERT_TRUE(ui->Click(L("browser_next_disk"))) << ui->Drawn();
  EXPECT_EQ(list->_selComponent, 5);
  ASSERT_TRUE(ui->Click(L("browser_previous_disk")));
  EXPECT_EQ(list->_selComponent, 4);
  ASSERT_TRUE(ui->Click("##part " + Variables::OfficeTitle(6, true)));
  EXPECT_EQ(list->nameText, "Meridian 3");
}

TEST_F(ProductBrowserUiTest, FullScreenPowerAndEscLeaveLayerByLayer) {
  ShowKind(7);
  ASSERT_TRUE(ui->Click(L("browser_power")));
  EXPECT_TRUE(list->power.laptopOn);
  EXPECT_TRUE(list->osPreviewFound);
  ASSERT_TRUE(ui->Click(L("browser_power")));
  EXPECT_FALSE(list->power.laptopOn);
  ASSERT_TRUE(ui->Click(L("browser_full_screen")));
  EXPECT_TRUE(list->power.fullScreen);
  ASSERT_TRUE(ui->Click(L("browser_zoom")));
  EXPECT_TRUE(list->power.laptopFullScreen);
  EXPECT_TRUE(list->power.laptopOn);  // zooming in switches the screen on
  ui->PressEscape();                  // out of the zoom first
  EXPECT_FALSE(list->power.laptopFullScreen);
  EXPECT_TRUE(list->power.fullScreen);
  ASSERT_TRUE(ui->Click(L("browser_leave_full_screen")));
  EXPECT_FALSE(list->power.fullScreen);

  // A PC boots its system over the window; its close button and Esc leave it.
  ShowKind(9);
  Data::SetInt("PCType" + std::to_string(list->_page), 0);
  list->SwitchPage(0);
  ui->RunFrames(1);
  ASSERT_TRUE(ui->Click(L("browser_power")));
  EXPECT_TRUE(list->power.pcPreviewOn);
  ASSERT_TRUE(ui->Click(L("close")));
  EXPECT_FALSE(list->power.pcPreviewOn);
  ASSERT_TRUE(ui->Click(L("browser_power")));
  ui->PressEscape();
  EXPECT_FALSE(list->power.pcPreviewOn);
  EXPECT_TRUE(WindowOpen());
  // Then Esc closes the window.
  ui->PressEscape();
  ui->RunSeconds(0.6f);
  EXPECT_FALSE(WindowOpen());
}

TEST_F(ProductBrowserUiTest, RatingAnalysisOpensAndClosesByButtonAndEsc) {
  ShowKind(0);
  ASSERT_TRUE(ui->Click(L("rating_analysis_button"))) << ui->Drawn();
  EXPECT_TRUE(app->AnalysisOpen());
  ASSERT_TRUE(ui->Click(L("close")));
  EXPECT_FALSE(app->AnalysisOpen());
  ASSERT_TRUE(ui->Click(L("rating_analysis_button")));
  ui->PressEscape();
  EXPECT_FALSE(app->AnalysisOpen());
  EXPECT_TRUE(WindowOpen());  // that Esc was the analysis's
}

TEST_F(ProductBrowserUiTest, TheCloseButtonClosesAndTheSaleRowOpensOnItsProduct) {
  ASSERT_TRUE(ui->Click("##close " + L("app_products"))) << ui->Drawn();
  ui->RunSeconds(0.6f);
  EXPECT_FALSE(WindowOpen());
  // The list button of an operating system's sale row.
  SellingsPanel::AddSelling("OS", 0);
  ASSERT_TRUE(hub->sellings);
  hub->sellings->hooks.openInBrowser = [this](int kind, int id) { list->OpenAppComponent(kind, id); };
  hub->sellings->DailyUpdate(0);
  ui->RunFrames(2);
  ASSERT_TRUE(ui->Click("Meridian 3")) << ui->Drawn();
  ASSERT_TRUE(ui->Click(L("open_in_list"))) << ui->Drawn();
  ui->RunSeconds(0.6f);
  EXPECT_TRUE(WindowOpen());
  EXPECT_EQ(list->_officeID, 6);
  EXPECT_EQ(list->nameText, "Meridian 3");
}

// Every item of the window stays inside it, at both sizes.
TEST_F(ProductBrowserUiTest, LongNamesAndFiguresStayInTheirBoxes) {
  for (const ImVec2 size : {ImVec2(1600, 900), ImVec2(1280, 720)}) {
    TearDown();
    Build(size.x, size.y);
    Data::SetString("CpuName" + std::to_string(cpu), std::string(120, 'W'));
    Data::SetLong("CpuProfit" + std::to_string(cpu), 9'000'000'000'000'000'000LL);
    for (int section : {CreatedList::kInfo, CreatedList::kStatistics, CreatedList::kChars, CreatedList::kGraph}) {
      BrowserGallery::ShowSection(*list, 0, section);
      ui->RunFrames(2);
      for (const UiProbe::Item& item : UiProbe::Items()) {
        EXPECT_LE(item.max.x, size.x + 0.5f) << item.label;
        EXPECT_LE(item.max.y, size.y + 0.5f) << item.label;
      }
    }
    EXPECT_TRUE(WindowOpen());
  }
  // The two rules every text of the window goes through.
  ImFont* font = ImGui::GetFont();
  const std::string cut = Widgets::FitText(font, 26, std::string(120, 'W'), 300);
  EXPECT_LE(font->CalcTextSizeA(26, 1e6f, 0, cut.c_str()).x, 300.0f);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  const std::string figure = "9,000,000,000,000,000,000$";
  const float fs = Widgets::FitFontSize(font, 20, figure, 120);
  EXPECT_LE(font->CalcTextSizeA(fs, 1e6f, 0, figure.c_str()).x, 120.5f);
}

}  // namespace
