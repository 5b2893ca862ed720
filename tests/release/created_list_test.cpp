// The product browser as the player reads it: which kinds and pages it
// offers, the info, characteristics, statistics and graph of a product, and
// the parts of laptops and PCs, own and rival, including slots and entries
// that name products which are not there.
#include "release/created_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "release/ui/browser_gallery.h"
#include "release/ui/release_gallery.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/news_component.h"
#include "state/variables.h"

namespace {

// Checks the product browser's model through its texts and flags, without drawing it. A test
// stores products under Data keys, calls Start and moves with SwitchPage, SelectSection,
// SelectLaptopComponent or Open; the fields of `list` then hold what the player would read. Those
// fields are filled when a page or section is shown, so a test that changes a key afterwards has
// to show it again, for which SwitchPage(0) is enough. Data and the language are shared by the
// whole test program, so the fixture cleans up after each test.
std::string L(const char* key) { return LanguageController::GetCapString(key); }

class CreatedListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    Data::InitializeComponentsDatabase(false);
    // Noted before UpdateLanguage loads the texts, so that TearDown drops them only when this test
    // was the one to load them.
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
  }
  void TearDown() override {
    Data::ResetAll();
    if (!languageWasLoaded) LanguageController::Reset();
  }
  // A stored product of `kind`; answers its number.
  static int Product(int kind, const std::string& name = "Thing", int price = 100) {
    return ReleaseGallery::StoreDemoProduct(kind, name, price, 40, 100);
  }
  // Builds the storage key of one field, for example "CpuProfit2" from kind 0, "Profit" and 2.
  // `kind` has to be a valid index into OfficeKeys: it is not checked here, and a negative one
  // would become a huge size_t.
  static std::string Key(int kind, const std::string& field, int n) {
    return Variables::OfficeKeys[static_cast<size_t>(kind)] + field + std::to_string(n);
  }
  // The shown row whose title starts with `title`, or nullptr.
  const CreatedList::Row* RowOf(const std::string& title) const {
    // rfind from position 0 matches only at the start, so the value behind the title does not
    // matter. The first visible match wins, and the pointer leads into list.rows, so fetch it
    // again after the section changes.
    for (const auto& r : list.rows)
      if (r.shown && r.title.rfind(title, 0) == 0) return &r;
    return nullptr;
  }

  bool languageWasLoaded = false;
  CreatedList list;
};

TEST_F(CreatedListTest, NoProductsShowsTheNoticeUntilOneExistsThenTheFirstKindInOrder) {
  list.Start();
  list.Open();
  EXPECT_TRUE(list.noComponents);
  list.Open();
  EXPECT_TRUE(list.noComponents);
  Product(5, "Disk");
  Product(2, "Board");
  list.Open();
  EXPECT_FALSE(list.noComponents);
  // The board is shown although the disk was stored first: the lowest kind number that has a
  // product wins.
  EXPECT_EQ(list._officeID, 2);
  EXPECT_EQ(list.nameText, "Board");
  // Kinds without products cannot be chosen.
  list.SelectOffice(0);
  EXPECT_EQ(list._officeID, 2);
  EXPECT_FALSE(list.HasProducts(0));
}

TEST_F(CreatedListTest, PagesStopAtTheirEndsAndEveryOpeningShowsTheNewest) {
  for (const char* name : {"A", "B", "C"}) Product(0, name);
  list.Start();
  EXPECT_EQ(list.pageText, "3 / 3");
  // SwitchPage takes a step, not a page number. A step past the last page stays on 2, and three
  // steps back from there stop at 0.
  list.SwitchPage(1);
  EXPECT_EQ(list._page, 2);
  list.SwitchPage(-1);
  list.SwitchPage(-1);
  list.SwitchPage(-1);
  EXPECT_EQ(list._page, 0);
  EXPECT_EQ(list.nameText, "A");
  list.SelectSection(CreatedList::kChars);
  list.Open();
  EXPECT_EQ(list._page, 2);
  EXPECT_EQ(list._section, CreatedList::kInfo);
}

TEST_F(CreatedListTest, InfoLinesFollowTheProductsState) {
  const int dev = Product(0, "Dev", 100);
  const int canceled = Product(0, "Cancelled", 100);
  Data::SetBool(Key(0, "DevCanceled", canceled), true);
  const int sale = Product(0, "Sale", 80);
  Data::SetBool(Key(0, "DevFinished", sale), true);
  Data::SetInt(Key(0, "OriginalPrice", sale), 100);
  Data::SetLong(Key(0, "Profit", sale), 1234567);
  list.Start();
  list.SwitchPage(-2);
  EXPECT_EQ(list._page, dev);
  EXPECT_EQ(list.releaseDateText, L("in_development"));
  EXPECT_TRUE(list.ratingText.empty());
  EXPECT_FALSE(list.developmentObjects);
  list.SelectSection(CreatedList::kStatistics);
  EXPECT_TRUE(list.statisticShown[0] && list.statisticShown[1]);
  EXPECT_FALSE(list.statisticShown[2]);
  EXPECT_EQ(list.statisticTexts[1], L("price") + ": 100$");
  list.SelectSection(CreatedList::kInfo);
  list.SwitchPage(1);
  EXPECT_EQ(list.releaseDateText, L("development_canceled"));
  list.SwitchPage(1);
  EXPECT_EQ(list.priceText.rfind("80$ (100$)  |  <color=", 0), 0u) << list.priceText;
  EXPECT_EQ(list.profitText, L("profit") + ": +1,234,567$");
  EXPECT_FLOAT_EQ(list.profitColor.g, 1.0f);
  EXPECT_FLOAT_EQ(list.profitColor.r, 140.0f / 255.0f);
  Data::SetLong(Key(0, "Profit", sale), 0);
  // The step of 0 reads the changed profit. Zero gets no plus sign, and the colour's red part goes
  // from 140/255 to 1.
  list.SwitchPage(0);
  EXPECT_EQ(list.profitText, L("profit") + ": 0$");
  EXPECT_FLOAT_EQ(list.profitColor.r, 1.0f);
}

TEST_F(CreatedListTest, OperatingSystemPricesFollowTheLicence) {
  const int os = Product(6, "Sys");
  Data::SetInt("OSPrice" + std::to_string(os), 49);
  const std::pair<int, std::string> cases[] = {{0, L("private")}, {1, L("free")}, {3, "49$"}};
  list.Start();
  // The stored price of 49 stays the same throughout but shows only for licence 3; 0 and 1 put a
  // word in its place.
  for (const auto& [licence, text] : cases) {
    Data::SetInt("OSLicenseType" + std::to_string(os), licence);
    list.SwitchPage(0);
    EXPECT_EQ(list.priceText, text) << licence;
  }
  EXPECT_TRUE(list.osSystemRequirementsButton);
}

TEST_F(CreatedListTest, BarsKeepTheirRangesAndTheGpuShowsItsBandwidth) {
  struct Case {
    float value, max;
    const char* text;
    float fill;
  };
  // 0 of 1 still shows 1% and a tenth of the bar, while 20 of 2 would be 1000% but stops at 999%
  // and a full bar. A maximum of 0 ends at the same cap instead of an infinite value.
  for (const Case& c : {Case{0, 1, "1%", 0.1f}, Case{20, 2, "999%", 1.0f}, Case{1, 0, "999%", 1.0f}}) {
    const CreatedList::Bar bar = CreatedList::RatingBar(c.value, c.max);
    EXPECT_EQ(bar.text, c.text) << c.value << "/" << c.max;
    EXPECT_FLOAT_EQ(bar.fill, c.fill);
  }
  EXPECT_EQ(CreatedList::HeatBar(50, 0).text, "50%");  // no best heat yet reads against 100
  const int gpu = Product(1, "Card");
  list.Start();
  // 2047 / 1024 is cut to a whole 1gb/s, while 1023 is still below the step and stays in mb/s.
  for (const auto& [bandwidth, text] : {std::pair{2047, "1gb/s"}, std::pair{1023, "1023mb/s"}, std::pair{0, "0mb/s"}}) {
    Data::SetInt("GpuBandwidth" + std::to_string(gpu), bandwidth);
    list.SelectSection(CreatedList::kChars);
    const CreatedList::Row* row = RowOf(L("bandwidth"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->title, L("bandwidth") + ": " + text);
    EXPECT_GE(row->fill, 0.0f);  // a bandwidth of 0 against none leaves the bar empty
    EXPECT_LE(row->fill, 1.0f);
  }
}

TEST_F(CreatedListTest, SalesGraphShowsAtMostNineCompletedWeeks) {
  const int cpu = Product(0, "Cpu");
  Data::SetBool(Key(0, "DevFinished", cpu), true);
  Data::SetInt(Key(0, "SellingWeeks", cpu), 1);
  list.Start();
  EXPECT_FALSE(list.graphsButton);
  Data::SetInt(Key(0, "SellingWeeks", cpu), 12);
  Data::SetLongArray(Key(0, "WeeklyRevenue", cpu), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  list.SwitchPage(0);
  ASSERT_TRUE(list.graphsButton);
  list.SelectSection(CreatedList::kGraph);
  // Ten weeks are stored but nine are drawn: the values 1 to 9 remain and the tenth is left out,
  // although the product counts 12 selling weeks.
  EXPECT_EQ(list.graphValues.size(), 9u);
  EXPECT_EQ(list.graphValues.back(), 9);
  list.SelectGraphType(1);  // no copies history: ten zeros
  EXPECT_EQ(list.graphValues, std::vector<int64_t>(9, 0));
  EXPECT_FLOAT_EQ(list.graphMarkerX, 200.0f);
  // A page without a graph falls back to the info.
  Product(0, "New");
  list.SwitchPage(1);
  EXPECT_EQ(list._section, CreatedList::kInfo);
}

TEST_F(CreatedListTest, PcCountsAndHeatLimitsReadAsThePlayerMeantThem) {
  const int pc = Product(9, "Tower");
  Data::SetInt("PCGpuNumber" + std::to_string(pc), 0);
  Data::SetInt("PCMaxCpuHeatRelease" + std::to_string(pc), 0);
  list.Start();
  // A stored count of 0 reads as one card and a stored heat limit of 0 as 100, so an entry without
  // a choice does not hold the parts back to nothing.
  EXPECT_EQ(list.gpuNumberText, "x1");
  EXPECT_EQ(list._maxCpuHeatRelease, 100);
  EXPECT_EQ(list._maxGpuHeatRelease, 100);
}

TEST_F(CreatedListTest, LaptopPartsShowOwnAndRivalPartsWithTheirHeatLimit) {
  BrowserGallery::PrepareBrowserDemo();
  list.Start();
  BrowserGallery::ShowSection(list, 7, CreatedList::kParts);
  ASSERT_EQ(list._officeID, 7);
  EXPECT_TRUE(list.laptopComponentButtons);
  EXPECT_FALSE(list.performanceBarBg);
  // Slot 0: the player's processor, its heat and rate held back to 80 %.
  EXPECT_EQ(list._selComponent, 0);
  EXPECT_EQ(list.nameText, "Nova Quark Q7 Extreme Edition 9800XT");
  const CreatedList::Row* heat = RowOf(L("heat_release"));
  ASSERT_NE(heat, nullptr);
  // The demo laptop holds its processor to 80%, and 95 x 0.8 = 76 W.
  EXPECT_EQ(heat->title, L("heat_release") + ": 95 W (76 W, 80%)");
  const CreatedList::Row* tech = RowOf(L("technology_rate"));
  ASSERT_NE(tech, nullptr);
  EXPECT_NE(tech->title.find(", -"), std::string::npos) << tech->title;
  EXPECT_NE(list.partPriceText.find(" | 389$ (150$)"), std::string::npos) << list.partPriceText;
  // Slot 1: a rival's card, its price without "$" and its price without the cooler.
  list.SelectLaptopComponent(1);
  EXPECT_EQ(list.nameText, "Mvidia Tessera Z");
  EXPECT_NE(list.partPriceText.find(" | 899 (859$)"), std::string::npos) << list.partPriceText;
  // Two disks: the arrows, dimmed at the ends; a dimmed arrow changes nothing.
  list.SelectLaptopComponent(4);
  EXPECT_TRUE(list.nameSwitchButtons);
  EXPECT_LT(list.prevDiskAlpha, 1.0f);
  EXPECT_FLOAT_EQ(list.nextDiskAlpha, 1.0f);
  // The disks sit in slots 4 and 5, so a step back from 4 or forward from 5 would leave the pair
  // and has to be ignored.
  list.ClickNameSwitchButton(-1);
  EXPECT_EQ(list._selComponent, 4);
  list.ClickNameSwitchButton(1);
  EXPECT_EQ(list._selComponent, 5);
  list.ClickNameSwitchButton(1);
  EXPECT_EQ(list._selComponent, 5);
  EXPECT_LT(list.nextDiskAlpha, 1.0f);
  // Leaving the section gives the card back to the laptop.
  list.SelectSection(CreatedList::kInfo);
  EXPECT_EQ(list.nameText, "Skylark Book 14 Pro");
  EXPECT_TRUE(list.performanceBarBg);
  EXPECT_FALSE(list.laptopComponentButtons);
}

TEST_F(CreatedListTest, AllInOnePcOpensItsPartsOnTheMonitorAndKeepsThemAcrossPages) {
  BrowserGallery::PrepareBrowserDemo();
  // Stored after the demo's products, so the tower comes one page after the all-in-one PC.
  const int tower = Product(9, "Tower");
  list.Start();
  BrowserGallery::ShowSection(list, 9, CreatedList::kParts);
  EXPECT_EQ(list._pcType, 2);
  EXPECT_EQ(list._selComponent, 0);
  EXPECT_TRUE(list.SlotButtonShown(0));
  EXPECT_EQ(list.look.kind, 8);  // the part takes over the card's drawing
  list.SwitchPage(1);
  ASSERT_EQ(list._page, tower);
  // The section survives the page change because the tower has a parts section too, but the
  // selected slot is chosen anew for its type.
  EXPECT_EQ(list._section, CreatedList::kParts);
  EXPECT_EQ(list._selComponent, 1);  // a standard PC starts on its motherboard
  EXPECT_FALSE(list.SlotButtonShown(0));
  // The tower's slots are empty: nothing is shown for them.
  EXPECT_TRUE(list.nameText.empty());
}

TEST_F(CreatedListTest, SlotsNamingMissingProductsShowNothing) {
  const int laptop = Product(7, "Book");
  // The slots name an own product 40 that was not stored, a company 5 without a product 3, a
  // negative number and a company 99. Both arrays end after four entries, so slots 4 to 7 in the
  // loop ask past their ends.
  Data::SetIntArray("LaptopComponentCompanies" + std::to_string(laptop), {-1, 5, 22, 99});
  Data::SetIntArray("LaptopComponentIDs" + std::to_string(laptop), {40, 3, -7, 0});
  list.Start();
  list.SelectSection(CreatedList::kParts);
  for (int slot = 0; slot < 8; ++slot) {
    list.SelectLaptopComponent(slot);
    EXPECT_TRUE(list.nameText.empty()) << slot;
    EXPECT_EQ(list.partLook.kind, -1) << slot;
  }
  list.SelectSection(CreatedList::kTesting);
  EXPECT_TRUE(list.testDevice.empty());
  list.ClickLaptopPowerButton();
  // The laptop lights even though no system is found in its slots; only the preview stays off.
  EXPECT_TRUE(list.power.laptopOn);
  EXPECT_FALSE(list.osPreviewFound);
}

TEST_F(CreatedListTest, OpeningOnAProductShowsItOnceAndRivalsComeFromTheCatalogue) {
  int opened = 0;
  // The hook calls Open, which by itself goes to the newest page. The product asked for has to
  // survive that one call and then be forgotten, so that the next plain Open shows page 2.
  list.hooks.openApp = [&](int id) {
    EXPECT_EQ(id, CreatedList::kAppId);
    ++opened;
    list.Open();
  };
  for (const char* name : {"A", "B", "C"}) Product(0, name);
  list.Start();
  list.OpenAppComponent(0, 1);
  EXPECT_EQ(list._page, 1);
  EXPECT_EQ(list.nameText, "B");
  list.Open();  // a later opening from the taskbar shows the newest again
  EXPECT_EQ(list._page, 2);

  NewsComponent rival;
  rival.name = "Rival Chip";
  rival.price = 300;
  rival.rating = 6.25f;
  rival.release_date = "01.01.2013";
  Data::SetNewComponent(0, 4, 0, rival);
  list.OpenAppComponent(0, 0, 4);
  EXPECT_TRUE(list.RivalShown());
  EXPECT_EQ(list.nameText, "Rival Chip");
  EXPECT_EQ(list.pageText, "1 / 1");
  EXPECT_FALSE(list.statisticsButton);
  // 6.25 is a tie at one decimal and reads as 6.2.
  EXPECT_EQ(list.ratingText, L("rating") + ": 6.2");
  list.Open();
  EXPECT_FALSE(list.RivalShown());

  // Products that do not exist open the browser as the taskbar does.
  for (auto [office, id, company] : {std::tuple{0, 9, -1}, std::tuple{0, 5, 4}, std::tuple{12, 0, -1},
                                     std::tuple{0, 0, 40}, std::tuple{-1, -1, -1}}) {
    // In turn: an own number past the last, a number the rival lacks, an unknown kind, an unknown
    // company, and all three negative.
    list.OpenAppComponent(office, id, company);
    EXPECT_FALSE(list.RivalShown());
    EXPECT_EQ(list._page, 2);
  }
  // Two openings on real products and five on missing ones went through the hook; the direct calls
  // of Open did not.
  EXPECT_EQ(opened, 7);
}

}  // namespace
