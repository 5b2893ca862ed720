// The news and benchmarks apps clicked as a player clicks them, on the
// desktop with the gallery's market: each opens from its taskbar button;
// the news feed opens an item, its product lines open the preview, whose
// pages, sections, full screen and way back all answer; a preview asked
// for from outside closes the app; records that no longer exist show
// nothing. The benchmarks app lists a kind's ranking and changes kind.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "market/news_feed.h"
#include "release/benchmarks_controller.h"
#include "release/created_list.h"
#include "release/presentation.h"
#include "release/text_format.h"
#include "release/ui/benchmarks_app.h"
#include "release/ui/news_app.h"
#include "release/ui/release_gallery.h"
#include "shell/ui/desktop_gallery.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/desktop_fixture.h"
#include "test_support/ui_harness.h"
#include "ui_kit/theme.h"

namespace {
std::string L(const char* key) { return LanguageController::GetCapString(key); }

class NewsAppsUiTest : public ::testing::Test, public DesktopObjects {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    LanguageController::UpdateLanguage();
    Presentation::InPresentation = false;
    MakeLogic();
    bench = std::make_unique<BenchmarksController>();
    ReleaseGallery::PrepareNewsDemo();
    news = std::make_unique<NewsApp>();
    benchApp = std::make_unique<BenchmarksApp>();
    news->Start();
    benchApp->Start();
    MakeView();
    DesktopGallery::ShowDesktop(*hub);
    for (int id : {AppTable::kNews, AppTable::kBenchmarks}) {
      Data::SetBoolSetting("AppUnlocked" + std::to_string(id), true);
      Data::SetBoolSetting("AppAdded" + std::to_string(id), true);
    }
    hub->StartApps();
    ui.SetFrame([this](float dt) { Draw(dt); });
    ui.RunSeconds(0.5f);
  }
  void TearDown() override {
    Destroy();
    benchApp.reset();
    news.reset();
    bench.reset();
    Data::ResetAll();
  }
  // Presses a taskbar button and lets the window zoom open.
  void OpenFromTaskbar(const char* titleKey) {
    ASSERT_TRUE(ui.Click(L(titleKey))) << ui.Drawn();
    ui.RunSeconds(0.8f);
  }
  static std::string Rival(int c) { return Data::COMPANY_NAMES[static_cast<size_t>(c)]; }
  static std::string Presentation(int c) { return TextFormat::FormatOrRaw(L("presentation"), {Rival(c)}); }

  UiHarness ui;
  std::unique_ptr<BenchmarksController> bench;
  std::unique_ptr<NewsApp> news;
  std::unique_ptr<BenchmarksApp> benchApp;
};
}  // namespace

TEST_F(NewsAppsUiTest, AnItemOpensItsPreviewWhosePagesSectionsAndWayBackAnswer) {
  OpenFromTaskbar("app_news");
  ASSERT_TRUE(hub->IsOnTop(AppTable::kNews));
  ASSERT_TRUE(ui.Click(Presentation(0))) << ui.Drawn();
  ASSERT_TRUE(news->newOpen);
  ASSERT_EQ(news->lines.size(), 3u);
  EXPECT_NE(news->newText.find(Rival(0) + " Kore 7"), std::string::npos);

  ASSERT_TRUE(ui.Click(Rival(0) + " Kore 5")) << ui.Drawn();
  ASSERT_TRUE(news->previewOpen);
  EXPECT_EQ(news->page, 1);
  EXPECT_EQ(news->_previewComponent.name, Rival(0) + " Kore 5");
  ASSERT_TRUE(ui.Click(L("browser_next")));
  ASSERT_TRUE(ui.Click(L("browser_next")));  // past the last page: the last again
  EXPECT_EQ(news->page, 2);
  EXPECT_EQ(news->_previewComponent.name, Rival(0) + " Kore 7");
  ASSERT_TRUE(ui.Click(L("browser_previous")));
  ASSERT_TRUE(ui.Click(L("browser_previous")));
  ASSERT_TRUE(ui.Click(L("browser_previous")));
  EXPECT_EQ(news->page, 0);
  EXPECT_EQ(news->_previewComponent.name, Rival(0) + " Kore 3");

  EXPECT_EQ(news->Preview().nameText, Rival(0) + " Kore 3");
  ASSERT_TRUE(ui.Click(L("browser_section_chars")));
  EXPECT_EQ(news->Preview()._section, CreatedList::kChars);
  EXPECT_FALSE(ui.Has(L("browser_section_parts")));  // a processor has no parts
  ASSERT_TRUE(ui.Click(L("browser_section_info")));
  EXPECT_EQ(news->Preview()._section, CreatedList::kInfo);
  ASSERT_TRUE(ui.Click(L("browser_full_screen")));
  EXPECT_TRUE(news->Preview().power.fullScreen);
  ASSERT_TRUE(ui.Click(L("browser_leave_full_screen")));
  EXPECT_FALSE(news->Preview().power.fullScreen);

  // Back returns to the item, Esc closes the preview the same way.
  ASSERT_TRUE(ui.Click(L("back")));
  EXPECT_FALSE(news->previewOpen);
  EXPECT_TRUE(news->newOpen);
  ASSERT_TRUE(ui.Click(Rival(0) + " Kore 3"));
  ui.PressEscape();
  EXPECT_FALSE(news->previewOpen);
  EXPECT_TRUE(hub->IsOnTop(AppTable::kNews));
  ASSERT_TRUE(ui.Click(L("close")));
  EXPECT_FALSE(news->newOpen);
  // With nothing open Esc closes the window.
  ui.PressEscape();
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);

  OpenFromTaskbar("app_news");
  ASSERT_TRUE(ui.Click("##close " + L("app_news"))) << ui.Drawn();
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);
}

TEST_F(NewsAppsUiTest, ALaptopListsItsPartsAndThePlayersLinesDoNotOpen) {
  OpenFromTaskbar("app_news");
  ASSERT_TRUE(ui.Click(Presentation(7))) << ui.Drawn();
  ASSERT_TRUE(ui.Click(Rival(7) + " Air Book 14")) << ui.Drawn();
  ASSERT_TRUE(ui.Click(L("browser_section_parts")));
  EXPECT_EQ(news->Preview()._section, CreatedList::kParts);
  ASSERT_TRUE(ui.Click("##part " + Variables::OfficeTitle(1, true))) << ui.Drawn();
  EXPECT_EQ(news->Preview().nameText, Rival(1) + " Radiant 7850 Extreme Edition");
  ASSERT_TRUE(ui.Click(L("back") + "##news_back")) << ui.Drawn();

  // The player's presentation: its line cannot be clicked.
  ASSERT_TRUE(ui.Click(TextFormat::FormatOrRaw(L("presentation"), {Data::GetString("CompanyName")}))) << ui.Drawn();
  ASSERT_EQ(news->lines.size(), 1u);
  EXPECT_FALSE(ui.Click("Nova Quark X8"));
  EXPECT_FALSE(news->previewOpen);

  // The filter keeps only the laptops.
  ASSERT_TRUE(ui.Click("##news_filter " + L("all"))) << ui.Drawn();
  ASSERT_TRUE(ui.Click(Variables::OfficeTitle(7, true))) << ui.Drawn();
  EXPECT_EQ(news->feed.filter, 8);
  EXPECT_TRUE(ui.Has(Presentation(7)));
  EXPECT_FALSE(ui.Has(Presentation(0)));
  ASSERT_TRUE(ui.Click(L("newest")));
}

// The preview is the browser's view of the product: a rival's system and
// laptop show the browser's sections and device buttons, each answers, and
// Esc steps back through full screen to the item.
TEST_F(NewsAppsUiTest, ARivalsProductShowsTheBrowsersSectionsAndButtons) {
  struct Case {
    int company;
    std::string product;
    std::vector<std::pair<const char*, int>> sections;
    bool device;
  };
  const Case cases[] = {
      {6,
       "Meridian OS 9",
       {{"browser_section_chars", CreatedList::kChars},
        {"browser_section_requirements", CreatedList::kRequirements},
        {"browser_section_info", CreatedList::kInfo}},
       false},
      {7,
       Rival(7) + " Air Book 14",
       {{"browser_section_chars", CreatedList::kChars},
        {"browser_section_parts", CreatedList::kParts},
        {"browser_section_testing", CreatedList::kTesting},
        {"browser_section_info", CreatedList::kInfo}},
       true},
  };
  int devicesOn = 0;
  news->Preview().hooks.deviceOn = [&](int office, int company, int) {
    EXPECT_EQ(office, 7);
    EXPECT_EQ(company, 7);
    ++devicesOn;
  };
  OpenFromTaskbar("app_news");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    ASSERT_TRUE(ui.Click(Presentation(c.company))) << ui.Drawn();
    ASSERT_TRUE(ui.Click(c.product)) << ui.Drawn();
    ASSERT_TRUE(news->previewOpen);
    EXPECT_EQ(news->View().CardLook().logoCompany, c.company);  // the maker's logo, not the player's
    if (!c.device) {
      EXPECT_EQ(news->Preview().priceText, "0$");  // a free system: its price alone
    }
    // A rival's product has no sales to show.
    EXPECT_FALSE(ui.Has(L("browser_section_statistics")));
    EXPECT_FALSE(ui.Has(L("browser_section_graph")));
    EXPECT_EQ(ui.Has(L("browser_section_requirements")), !c.device);
    for (const auto& [key, section] : c.sections) {
      ASSERT_TRUE(ui.Click(L(key))) << key << ui.Drawn();
      EXPECT_EQ(news->Preview()._section, section) << key;
    }
    EXPECT_EQ(ui.Has(L("browser_power")), c.device);
    if (c.device) {
      ASSERT_TRUE(ui.Click(L("browser_power")));
      EXPECT_TRUE(news->Preview().power.laptopOn);
      EXPECT_TRUE(news->Preview().osPreviewFound);  // the laptop's rival system boots
      ASSERT_TRUE(ui.Click(L("browser_power")));
      EXPECT_FALSE(news->Preview().power.laptopOn);
    }
    ASSERT_TRUE(ui.Click(L("browser_full_screen")));
    EXPECT_TRUE(news->Preview().power.fullScreen);
    if (c.device) {
      ASSERT_TRUE(ui.Click(L("browser_zoom"))) << ui.Drawn();
      EXPECT_TRUE(news->Preview().power.laptopFullScreen);
      ui.PressEscape();  // out of the zoom first
      EXPECT_FALSE(news->Preview().power.laptopFullScreen);
    }
    ui.PressEscape();
    EXPECT_FALSE(news->Preview().power.fullScreen);
    EXPECT_TRUE(news->previewOpen);
    ui.PressEscape();
    EXPECT_FALSE(news->previewOpen);
    EXPECT_FALSE(news->Preview().power.laptopOn);
    EXPECT_TRUE(news->newOpen);
  }
  EXPECT_EQ(devicesOn, 2);  // switched on by its button and by the zoom
}

TEST_F(NewsAppsUiTest, APreviewFromOutsideIsPageOneOfOneAndClosesTheApp) {
  news->OpenComponentPreviewFromMenu(1, 0, 1);
  ui.RunSeconds(0.8f);
  ASSERT_TRUE(hub->IsOnTop(AppTable::kNews));
  ASSERT_TRUE(news->previewOpen);
  EXPECT_EQ(news->maxPage, 1);
  ASSERT_TRUE(ui.Click(L("browser_next")));
  EXPECT_EQ(news->page, 0);
  ASSERT_TRUE(ui.Click(L("back")));
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);

  // A notification's item opens with the window.
  news->OpenNewFromMenu(2);
  ui.RunSeconds(0.8f);
  EXPECT_TRUE(news->newOpen);
  EXPECT_EQ(news->_selNew, 2);
  EXPECT_EQ(news->newTitle, L("new_ram_type_title"));
}

TEST_F(NewsAppsUiTest, RecordsThatNoLongerExistShowNothing) {
  const int item = NewsFeed::AddRivalPresentation(0, 3, "01.01.2016", {"Cpu;999", "Gpu;0", "Nothing", "Cpu;x"});
  news->OpenNew(item);
  EXPECT_TRUE(news->lines.empty());
  news->OpenComponentPreviewFromMenu(0, 999, 3);
  ui.RunSeconds(0.8f);
  ASSERT_TRUE(news->previewOpen);
  EXPECT_FALSE(news->previewValid);
  EXPECT_TRUE(ui.Has(L("back")));
  ui.PressEscape();
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);
  // A player's presentation naming a product never made.
  const int own = NewsFeed::AddPlayerPresentation({0, 42}, {57, 0}, "01.01.2016");
  news->OpenNew(own);
  EXPECT_TRUE(news->lines.empty());
  news->OpenInfo();
  EXPECT_NE(news->lastNewInfoText.find("01.01.2016  ||  "), std::string::npos);
}

TEST_F(NewsAppsUiTest, TheBenchmarksListOneKindAtATime) {
  bench->AddBenchmarkProduct(4, 3, 77, 5);  // a rival product the catalogue does not hold
  for (int i = 0; i < 400; ++i) bench->AddBenchmarkProduct(5, i % 23, i, 1000 + i);
  OpenFromTaskbar("app_benchmarks");
  ASSERT_TRUE(hub->IsOnTop(AppTable::kBenchmarks));
  EXPECT_EQ(benchApp->_selOffice, 0);
  ASSERT_FALSE(benchApp->rows.empty());
  EXPECT_EQ(benchApp->rows[0].place, "#1");
  int players = 0;
  for (const BenchmarksApp::Row& r : benchApp->rows)
    if (r.player) {
      ++players;
      EXPECT_EQ(r.title, "Nova Quark X8");
      EXPECT_EQ(r.company, Data::GetString("CompanyName"));
    }
  EXPECT_EQ(players, 1);
  const int refreshes = benchApp->refreshes;
  ASSERT_TRUE(ui.Click(Variables::OfficeTitle(0, true))) << ui.Drawn();
  EXPECT_EQ(benchApp->refreshes, refreshes);  // the kind shown: nothing happens

  ASSERT_TRUE(ui.Click(Variables::OfficeTitle(8, true)));
  EXPECT_TRUE(benchApp->rows.empty());
  ASSERT_TRUE(ui.Click(Variables::OfficeTitle(4, true)));
  ASSERT_EQ(benchApp->rows.size(), 1u);
  EXPECT_TRUE(benchApp->rows[0].title.empty());
  EXPECT_EQ(benchApp->rows[0].company, Rival(3));
  ASSERT_TRUE(ui.Click(Variables::OfficeTitle(5, true)));
  ASSERT_EQ(benchApp->rows.size(), 401u);
  EXPECT_EQ(benchApp->rows[1].score, "1,399");
  EXPECT_EQ(benchApp->rows.back().place, "#401");

  // The kind shown survives closing; Esc and the close button both close.
  ui.PressEscape();
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);
  OpenFromTaskbar("app_benchmarks");
  EXPECT_EQ(benchApp->_selOffice, 5);
  ASSERT_TRUE(ui.Click("##close " + L("app_benchmarks")));
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);
}
