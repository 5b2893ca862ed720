// The designer from the name page to the stored product: names and series,
// pages, price, negotiation record and every key a stored product leaves.
#include "designer/creation.h"

#include <cmath>

#include "designer/creation_tables.h"
#include "designer/design_string.h"
#include "designer/designer_test_support.h"
#include "designer/developments_list.h"
#include "platform/numbers.h"

namespace {

constexpr int CPU = 0, GPU = 1, DISK = 5, PC = 9;

// Tests drive one Creation object as the player would: pick an office, name the product, set
// levels and price, finish. They then read the keys left in Data. The three counters record calls
// of the hooks that reach outside the designer.
class CreationTest : public DesignerTest {
 protected:
  // The base class must be set up first, and the figures must be in db before Install. A test that
  // changes db later calls Install again before it relies on the new figures.
  void SetUp() override {
    DesignerTest::SetUp();
    // The fifth argument is the cost and the last one feeds the technology rate, so a processor
    // with all levels at zero costs 100, and level 1 of characteristic 0 raises that to 300.
    db.Set(CPU, 0, 0, 2, 100, 20, 30).Set(CPU, 0, 1, 4, 300, 60, 80).Set(CPU, 3, 0, 28).Set(CPU, 3, 1, 28);
    // Base and maximum frequency share one table, so equal levels are compatible and raising
    // characteristic 1 alone is an error.
    db.Values(CPU, 1, {1000, 2000, 3000, 4000}).Values(CPU, 2, {1000, 2000, 3000, 4000});
    // A motherboard has a SATA port for a device's disk.
    db.Values(2, 6, {1, 1, 1, 1});
    Install();
    // Every office is open and researched to level 3, the last of the four-level tables, so a
    // lower limit in a test comes from that test or from another rule.
    for (const std::string& K : Variables::OfficeKeys) {
      Data::SetBool(K + "Unlocked", true);
      for (size_t i = 0; i < 29; ++i) Data::SetInt(K + "CharLevel" + std::to_string(i), 3);
    }
    c.hooks.addDevelopment = [this] { ++developmentsAdded; };
    c.hooks.closeApp = [this] { ++appClosed; };
    c.hooks.addXp = [this](int xp) { xpAdded += xp; };
    c.Start();
  }

  // Names a product in a new series (or the current one) and starts it.
  void StartDesign(const std::string& series, const std::string& model) {
    // Open lands on the most recently used series. The position after the last series stands for a
    // new one, so the loop steps there before typing a series name. An empty series argument skips
    // this and keeps the current series. A failed ASSERT here ends only this helper, not the test
    // that called it.
    c.Open();
    if (!series.empty()) {
      while (c.SeriesOrderID() < c.SeriesCount()) c.ChangeSeries(1);
      c.SetSeriesText(series);
    }
    c.SetModelText(model);
    ASSERT_EQ(c.ConfirmName(), Creation::ConfirmResult::Started) << c.NameMessage();
  }

  // Fills each slot with part 0 of company -1, the player's own. Without this a PC cannot be
  // finished.
  void SelectAllParts() {
    const size_t slots = c.ComponentsSelectedArr().size();
    for (size_t i = 0; i < slots; ++i) c.SetComponent(static_cast<int>(i), -1, 0);
  }

  Creation c;
  int developmentsAdded = 0;
  int appClosed = 0;
  int xpAdded = 0;
};

TEST_F(CreationTest, NamePageAsksForSeriesThenModelAndRefusesUsedNames) {
  c.Open();
  EXPECT_EQ(c.NameMessage(), "enter_series_name");
  c.SetSeriesText("Zen");
  EXPECT_EQ(c.NameMessage(), "enter_model_name");
  // A model name made of spaces counts as empty.
  c.SetModelText("   ");
  EXPECT_EQ(c.NameMessage(), "enter_model_name");
  c.SetModelText("1");
  EXPECT_TRUE(c.NameCorrect());
  EXPECT_EQ(c.ConfirmButtonText(), "create Zen 1");
  ASSERT_EQ(c.ConfirmName(), Creation::ConfirmResult::Started);
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);

  c.Open();  // the existing series comes first
  EXPECT_FALSE(c.SeriesInputEditable());
  EXPECT_EQ(c.SeriesInputDisplay(), "Zen (1)");
  c.SetModelText("1");
  EXPECT_EQ(c.NameMessage(), "model_name_used");
  Data::SetBool("CpuDevCanceled0", true);  // a cancelled product's name is free again
  // The flag was changed directly in Data, so the name has to be checked again before the message
  // can follow it.
  c.UpdateName();
  EXPECT_TRUE(c.NameCorrect());
  // With one stored series, position 0 is "Zen" and position 1 is the new series.
  c.ChangeSeries(1);  // the new-series position
  c.SetSeriesText("Zen");
  EXPECT_EQ(c.NameMessage(), "series_name_used");
  c.ChangeSeries(1);  // stops at the new-series position
  EXPECT_EQ(c.SeriesOrderID(), 1);
  c.ChangeSeries(-1);
  c.ChangeSeries(-1);  // and at position 0
  EXPECT_EQ(c.SeriesOrderID(), 0);
}

TEST_F(CreationTest, StoringTheFirstProductWritesItsKeysAndDevelopmentJob) {
  StartDesign("Zen", "1");
  c.SetValue(0, 1);
  // The slider holds the price as a multiple of the cost, so 2.0 stores twice the production cost.
  c.SetPriceSlider(2.0f);
  // Levels and expected figures are taken before finishing, because FinishCreation closes the
  // design.
  const std::vector<int> levels = c.Values();
  const ProductParametrs p = ProductFormulas::GetParametrs(levels, CPU, 1.0f);
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);

  EXPECT_EQ(Data::GetInt("CpuAmount"), 1);
  EXPECT_EQ(Data::GetString("CpuName0"), "Zen 1");
  EXPECT_EQ(Data::GetIntArray("CpuValues0"), levels);
  EXPECT_EQ(Data::GetInt("CpuProductionCost0"), p.cost);
  EXPECT_EQ(Data::GetInt("CpuPrice0"), 2 * p.cost);
  EXPECT_EQ(Data::GetInt("CpuTechnologyRate0"), p.technologyRate);
  EXPECT_EQ(Data::GetInt("CpuHeatRelease0"), p.heat);
  EXPECT_EQ(Data::GetStringArray("CpuSeries"), std::vector<std::string>{"Zen"});
  // The order list holds series indices, most recently used first, while the other series lists
  // stay in the order the series were created.
  EXPECT_EQ(Data::GetIntArray("CpuSeriesOrder"), std::vector<int>{0});
  EXPECT_EQ(Data::GetStringArray("CpuSeriesLastModels"), std::vector<std::string>{"1"});
  EXPECT_EQ(Data::GetStringArray("CpuSeriesDesigns"), std::vector<std::string>{CreationTables::DefaultDesignString(0)});
  // The series keeps a copy of the levels, from which its next model starts.
  EXPECT_EQ(Data::GetIntArray("CpuSeriesValues0"), levels);
  EXPECT_TRUE(Data::GetBool("CpuDesign"));
  EXPECT_EQ(Data::GetString("CpuDesign0"), CreationTables::DefaultDesignString(0));
  EXPECT_EQ(NegotiationsSettings::FromJson(Data::GetString("CpuNegotiationSettings0")), NegotiationsSettings{});

  EXPECT_EQ(Data::GetInt("Developments"), 1);
  EXPECT_EQ(Data::GetInt("DevelopmentOffice0"), CPU);
  EXPECT_EQ(Data::GetInt("DevelopmentComponent0"), 0);
  // The power is turned into a whole number before it is multiplied, so the needed work is a
  // multiple of five. An operating system multiplies first and converts last.
  EXPECT_EQ(Data::GetInt("DevelopmentNeeded0"),
            5 * Num::FloatToInt(Num::Pow(static_cast<float>(p.technologyRate), 0.6f)));
  EXPECT_FALSE(Data::GetBool("DevelopmentFinished0"));
  EXPECT_EQ(Data::GetIntArray("Chronology"), std::vector<int>{CPU});
  EXPECT_EQ(Data::GetIntSetting("OneTypeComponents"), 1);
  EXPECT_EQ(developmentsAdded, 1);
  EXPECT_EQ(appClosed, 1);
  EXPECT_EQ(xpAdded, Num::FloatToInt(std::sqrt(static_cast<float>(p.technologyRate))));
  EXPECT_FALSE(c.InCreation());
}

TEST_F(CreationTest, AnExistingSeriesKeepsItsListsAndStartsFromItsLatestLevels) {
  StartDesign("Zen", "1");
  c.SetValue(0, 1);
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  StartDesign("Ryo", "1");
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  // "Ryo" has index 1 and was stored last, so it comes first and "Zen" moves to position 1.
  EXPECT_EQ(Data::GetIntArray("CpuSeriesOrder"), (std::vector<int>{1, 0}));

  c.Open();
  c.ChangeSeries(1);  // position 1: "Zen"
  c.SetModelText("2");
  ASSERT_EQ(c.ConfirmName(), Creation::ConfirmResult::Started);
  // Level 1 comes from the levels the first "Zen" model left with its series, not from "Ryo", the
  // product stored last.
  EXPECT_EQ(c.GetValue(0), 1);
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  EXPECT_EQ(Data::GetStringArray("CpuSeries").size(), 2u);
  // Only entry 0 changes, because this list goes by series index. Storing the model moves "Zen" to
  // the front of the order list alone.
  EXPECT_EQ(Data::GetStringArray("CpuSeriesLastModels"), (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(Data::GetIntArray("CpuSeriesOrder"), (std::vector<int>{0, 1}));
  EXPECT_EQ(Data::GetInt("DevelopmentComponent2"), 2);
  EXPECT_EQ(Data::GetIntArray("Chronology"), (std::vector<int>{CPU, CPU, CPU}));
}

TEST_F(CreationTest, DamagedSeriesListsFallBackWithoutACrash) {
  Data::SetStringArray("CpuSeries", {"A", "B"});
  // With two series only 0 and 1 are valid indices, so 5 and -1 are passed over and the repeated 1
  // is the first usable entry.
  Data::SetIntArray("CpuSeriesOrder", {5, -1, 1, 1});
  // This array is too short and has levels on both sides of the valid range. It must be filled up
  // to the full number of characteristics, and -4 must read as 0.
  Data::SetIntArray("CpuSeriesValues1", {9, -4});
  c.Open();
  EXPECT_EQ(c.SelSeries(), 1);
  c.SetModelText("x");
  ASSERT_EQ(c.ConfirmName(), Creation::ConfirmResult::Started);
  EXPECT_EQ(c.Values().size(), Variables::CHAR_KEYS[CPU].size());
  EXPECT_EQ(c.GetValue(1), 0);
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  // The save had no list of last models, so storing one for series 1 must also make room for
  // series 0.
  EXPECT_EQ(Data::GetStringArray("CpuSeriesLastModels").size(), 2u);
}

TEST_F(CreationTest, LevelsStayWithinTheResearchedRange) {
  StartDesign("Zen", "1");
  // The research level is lowered after the design has started, which shows that SetValue reads
  // the limit at each call.
  Data::SetInt("CpuCharLevel0", 1);
  c.SetValue(0, 3);
  EXPECT_EQ(c.GetValue(0), 1);
  c.SetValue(0, -2);
  EXPECT_EQ(c.GetValue(0), 0);
  c.SetValue(99, 1);  // no such characteristic: nothing happens
}

TEST_F(CreationTest, StoredNumbersAreComputedAtFinish) {
  StartDesign("Zen", "1");
  c.SetValue(0, 1);
  // No setter runs between this change and the finish, so the stored cost is right only if
  // FinishCreation computes the figures anew with 0.5.
  Data::SetFloat("FactoryMultiplier", 0.5f);  // changed since the last recomputation
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  EXPECT_EQ(Data::GetInt("CpuProductionCost0"), ProductFormulas::GetParametrs(c.Values(), CPU, 0.5f).cost);
}

TEST_F(CreationTest, ErrorStopsFinishingAndStoresNothing) {
  StartDesign("Zen", "1");
  c.SetValue(1, 2);  // base 3000 above max 1000
  EXPECT_EQ(c.WarningText(), "incompatibility.cpu_frequency");
  // A refused finish leaves neither a product nor a development job, and the design stays open so
  // the player can correct it.
  EXPECT_EQ(c.FinishCreation(), Creation::FinishResult::CompatibilityError);
  EXPECT_EQ(Data::GetInt("CpuAmount"), 0);
  EXPECT_EQ(Data::GetInt("Developments"), 0);
  EXPECT_TRUE(c.InCreation());
}

TEST_F(CreationTest, ZeroHeatLeavesNoHeatKeyAndHddDropsSsdLevels) {
  c.SelectOffice(DISK);
  StartDesign("Disky", "1");
  c.SetValue(4, 2);  // an SSD level while the type is HDD
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  // Characteristic 0 is still at 0, the HDD type, so the SSD level set above is stored as 0.
  EXPECT_EQ(Data::GetIntArray("DiskValues0")[4], 0);
  // A product without heat has no key at all, so readers must cope with a missing key rather than
  // expect a stored 0.
  EXPECT_FALSE(Data::HasInt("DiskHeatRelease0"));
}

TEST_F(CreationTest, GraphicsCardStoresBandwidthAndPriceWithoutCooler) {
  db.Values(GPU, 1, {1000, 2000, 3000, 4000}).Values(GPU, 3, {64, 128, 256, 512});
  // The cost of 100 is 90 from characteristic 0 and 10 from the cooler in characteristic 15; the
  // key without cooling leaves out the second part.
  db.Set(GPU, 14, 0, 1).Set(GPU, 15, 0, 0, 10, 0, 0).Set(GPU, 0, 0, 0, 90, 0, 0);  // cost 100
  Install();
  // The record starts far above this card's 8000, so storing the card must leave it alone.
  Data::SetInt("GpuMaxBandwidth", 1000000);
  c.SelectOffice(GPU);
  StartDesign("Ge", "1");
  c.SetPriceSlider(2.0f);
  // 1000 x 64 / 8192 is 7.8, shown as 7. The stored figure is 1000 x 64 / 8 = 8000, so the text is
  // not precise enough to rebuild it.
  EXPECT_EQ(c.BandwidthText(), "7gb/s");  // 1000 x 64 / 8192
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  EXPECT_EQ(Data::GetInt("GpuBandwidth0"), 8000);
  EXPECT_EQ(Data::GetInt("GpuMaxBandwidth"), 1000000);  // never falls
  // Cooler: 10 x (fans level 0 + 1) = 10; the price drops by the same share.
  EXPECT_EQ(Data::GetInt("GpuProductionCostNoCooling0"), 90);
  EXPECT_EQ(Data::GetInt("GpuPriceNoCooling0"), 200 - 20);
  EXPECT_EQ(Data::GetInt("GpuProductionCost0"), 100);
}

// Series, their looks and the negotiation record use the prefix of the PC type, such as "MiniPC",
// while amount, name, type and parts use "PC". Code that reads a stored PC needs both prefixes.
TEST_F(CreationTest, PcSeriesLiveUnderTheTypeWhileProductKeysStayPc) {
  c.SelectOffice(PC);
  c.SelectPCType(1);
  StartDesign("Tower", "M");
  EXPECT_EQ(c.FinishCreation(), Creation::FinishResult::PartsMissing);
  EXPECT_EQ(Data::GetInt("PCAmount"), 0);
  SelectAllParts();
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  EXPECT_EQ(Data::GetStringArray("MiniPCSeries"), std::vector<std::string>{"Tower"});
  EXPECT_TRUE(Data::GetBool("MiniPCDesign"));
  EXPECT_EQ(Data::GetString("PCName0"), "Tower M");
  EXPECT_EQ(Data::GetInt("PCType0"), 1);
  EXPECT_EQ(Data::GetIntArray("PCComponentCompanies0"), std::vector<int>(10, -1));
  EXPECT_FALSE(Data::GetString("MiniPCNegotiationSettings0").empty());

  c.SelectPCType(2);  // a name is unique across the three PC types
  c.Open();
  c.SetSeriesText("Tower");
  c.SetModelText("M");
  EXPECT_EQ(c.NameMessage(), "model_name_used");
  c.SetModelText("A");
  ASSERT_EQ(c.ConfirmName(), Creation::ConfirmResult::Started);
  // An all-in-one PC takes its look from its monitor. The look is therefore stored with the
  // product, and the type's own design flag stays unset.
  c.SetPcMonitorDesign("monitor look", {1, 2});
  SelectAllParts();
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  EXPECT_FALSE(Data::GetBool("AllInOnePCDesign"));
  EXPECT_EQ(Data::GetString("PCDesign1"), "monitor look");
  EXPECT_EQ(Data::GetIntArray("PCAddValues1"), (std::vector<int>{1, 2}));
  EXPECT_EQ(Data::GetStringArray("AllInOnePCSeries"), std::vector<std::string>{"Tower"});
  // The number is the product's place among all PCs, not among those of its type, so the first
  // all-in-one PC has number 1 here.
  EXPECT_FALSE(Data::GetString("AllInOnePCNegotiationSettings1").empty());
}

TEST_F(CreationTest, NextMakesOneTransitionAtATime) {
  StartDesign("Zen", "1");  // processor: 3 characteristic pages, 2 look pages
  EXPECT_EQ(c.Page(), 1);
  EXPECT_EQ(c.CharacteristicRows(), (std::vector<int>{0, 1, 2, 3}));
  // Pages 1 to 3 hold the characteristics, 4 and 5 the look, and 6 is the price page.
  const int expected[] = {2, 3, 4, 5, 6};
  for (int page : expected) {
    // NextPage can be called again at once. ClickNextPage is what the player presses, and it is
    // ignored until Update has let enough time pass.
    c.NextPage();
    EXPECT_EQ(c.Page(), page);
  }
  EXPECT_EQ(c.SelSection(), Creation::SectionPrice);
  EXPECT_EQ(c.Page(), c.PricePage());

  c.ClickCancelCreation();
  EXPECT_EQ(c.Page(), 0);
  c.Update(1.0f);
  c.ClickCreationSectionButton(Creation::SectionCharacteristics);
  c.ClickNextPage();
  c.ClickNextPage();  // within the input lock: ignored
  EXPECT_EQ(c.Page(), 1);
  c.Update(0.5f);
  c.ClickNextPage();
  EXPECT_EQ(c.Page(), 2);
}

TEST_F(CreationTest, LookPagesNumberTheirValuesAndSwatches) {
  StartDesign("Zen", "1");
  c.Update(1.0f);
  c.ClickCreationSectionButton(Creation::SectionDesign);
  // The third number runs on across the look pages: this page ends at 2 and the next begins at 3.
  // Rows whose first number is 0 also keep a count of their own, 0 to 3 over both pages.
  EXPECT_EQ(c.DesignRows(), (std::vector<Creation::DesignRow>{{0, 0, 0}, {0, 1, 1}, {1, 0, 2}}));
  c.NextPage();
  EXPECT_EQ(c.DesignRows(), (std::vector<Creation::DesignRow>{{0, 2, 3}, {2, 1, 4}, {0, 3, 5}, {1, 4, 6}, {1, 5, 7}}));
}

TEST_F(CreationTest, AllInOnePcGoesFromItsLastCharacteristicsToThePrice) {
  c.SelectOffice(PC);
  c.SelectPCType(2);
  StartDesign("Slab", "1");
  SelectAllParts();
  // A PC opens in the part picker, and filling the slots by code does not leave it, so the test
  // goes to the characteristics by their section button.
  EXPECT_TRUE(c.InComponents());
  c.Update(1.0f);  // the picker has just opened
  c.ClickCreationSectionButton(Creation::SectionCharacteristics);
  c.NextPage();
  EXPECT_EQ(c.Page(), 2);
  // The look belongs to the monitor, so there are no look pages between the last characteristics
  // and the price.
  c.NextPage();
  EXPECT_EQ(c.SelSection(), Creation::SectionPrice);
}

TEST_F(CreationTest, DiskSecondPageShowsTheCharacteristicsOfItsType) {
  c.SelectOffice(DISK);
  StartDesign("Disky", "1");
  c.NextPage();
  EXPECT_EQ(c.CharacteristicRows(), (std::vector<int>{1, 2, 3}));
  // Changing the type replaces the rows of the page at once, with no change of page: 1 to 3 for
  // type 0, 4 to 6 for type 1.
  c.SetValue(0, 1);
  EXPECT_EQ(c.CharacteristicRows(), (std::vector<int>{4, 5, 6}));
}

// A SATA drive stops at SATA's speed however far the research has gone, and
// choosing a slower interface pulls a faster design's speeds down with it.
TEST_F(CreationTest, AnSsdIsNoFasterThanItsInterfaceCarries) {
  // 550 stands at level 1 in both tables, so types 1 and 2 stop there. Type 3 carries 3000 and
  // 3500 at level 2 but not the last level's 7000 and 7450. Type 0 has no interface limit and
  // keeps the researched level 3.
  db.Values(DISK, 5, {400, 550, 3000, 7000}).Values(DISK, 6, {500, 550, 3500, 7450});
  Install();
  c.SelectOffice(DISK);
  StartDesign("Disky", "1");
  struct Case {
    int type, expectedTop;
  };
  for (const Case& k : {Case{0, 3}, Case{1, 1}, Case{2, 1}, Case{3, 2}}) {
    SCOPED_TRACE(k.type);
    c.SetValue(0, k.type);
    for (int speed : {5, 6}) {
      EXPECT_EQ(c.MaxLevel(speed), k.expectedTop);
      c.SetValue(speed, 3);
      EXPECT_EQ(c.GetValue(speed), k.expectedTop);
    }
  }
  // Neither speed is set again here; the change of type alone must bring both down from level 2 to
  // 1.
  c.SetValue(0, 1);  // back to SATA from NVMe
  EXPECT_EQ(c.GetValue(5), 1);
  EXPECT_EQ(c.GetValue(6), 1);
}

TEST_F(CreationTest, PriceStepsStayBetweenOnceAndFiveTimesTheCost) {
  StartDesign("Zen", "1");  // cost 100
  ASSERT_EQ(c.ProductionCost(), 100);
  // Steps that overshoot stop at the bounds: 5 x 100 = 500 at the top and the cost of 100 at the
  // bottom.
  c.AddPrice(10000);
  EXPECT_EQ(c.Price(), 500);
  c.AddPrice(-10000);
  EXPECT_EQ(c.Price(), 100);
  c.AddPrice(25);
  EXPECT_EQ(c.Price(), 125);
  EXPECT_EQ(c.PriceText(), "125$");
  // The added amount is measured against the cost: 125 - 100 = 25, and 125 is 125% of 100.
  EXPECT_EQ(c.PriceAddText(), "+25$");
  EXPECT_EQ(c.PriceAddPercentText(), "125%");
}

TEST_F(CreationTest, PriceStepsOfAFreeProductStayAtZero) {
  // With a cost of 0 both price bounds are 0 too, and the slider's price-to-cost ratio would
  // divide by zero. The loop checks that it stays finite for a step up, no step and a step down.
  db.Set(CPU, 0, 0, 2, 0, 0, 0);
  Install();
  StartDesign("Zen", "1");
  ASSERT_EQ(c.ProductionCost(), 0);
  for (int step : {10, 0, -10}) {
    c.AddPrice(step);
    EXPECT_EQ(c.Price(), 0);
    EXPECT_TRUE(std::isfinite(c.PriceSliderValue()));
  }
}

TEST_F(CreationTest, CompetitorsListShowsThreeThenCountsTheRest) {
  // Eleven own processors in the expensive category (no market maximum yet).
  for (int n = 0; n < 11; ++n) {
    const std::string s = std::to_string(n);
    Data::SetString("CpuName" + s, "P" + s);
    Data::SetInt("CpuPrice" + s, 100);
    Data::SetInt("CpuTechnologyRate" + s, 10);
    // Value for money is rating x technology rate / price, so P0 reaches 9 x 10 / 100 = 0.9 and
    // the others 0.1.
    Data::SetFloat("CpuRating" + s, n == 0 ? 9.0f : 1.0f);
  }
  // Data for eleven products exists, but the amount decides how many are read. With 3, only P0 to
  // P2 take part, and of the equal P2 and P1 the newer comes first.
  Data::SetInt("CpuAmount", 3);
  StartDesign("Zen", "1");
  EXPECT_EQ(c.PriceCompetitorsText(), "P0 (100$), P2 (100$), P1 (100$)");  // best value first
  Data::SetInt("CpuAmount", 11);
  // The list is kept between calls, so it must be rebuilt after the amount changes. Only the ten
  // newest products are looked at, which drops P0 although it has the best value.
  c.UpdatePriceCompetitors();
  EXPECT_EQ(c.PriceCompetitors().size(), 10u);  // the eleventh newest, P0, is never listed
  EXPECT_EQ(c.PriceCompetitorsText(), "products_number: P10 (100$), P9 (100$), P8 (100$)...");
}

// A price or rate of zero gives 0 instead of a division by zero. The last case is the plain
// formula: 5 x 50 / 100 = 2.5.
TEST_F(CreationTest, ValueForMoneyOfAProductWithoutPriceOrRateIsZero) {
  EXPECT_EQ(Creation::GetRate("Cpu", 0, 0), 0.0f);
  NewsComponent free;
  free.rating = 5.0f;
  EXPECT_EQ(Creation::GetRate(free), 0.0f);
  free.price = 100;
  free.technology_rate = 50;
  EXPECT_FLOAT_EQ(Creation::GetRate(free), 2.5f);
}

TEST_F(CreationTest, NegotiationSettingsAreEditedAndStoredWithinRange) {
  Data::SetInt("OfficesUnlocked", 2);
  StartDesign("Zen", "1");
  EXPECT_TRUE(c.NegotiationButtonShown());
  c.SetPriceSlider(1.1f);  // price 110 on a cost of 100
  c.SetDenyAll(true);
  c.SetDenyAll(false);  // while disabled, switching deny off changes nothing
  EXPECT_TRUE(c.CurrentNegotiationsSettings().denyAll);
  c.SetNegotiationsEnabled(true);
  // Enabling negotiations is not enough, since denyAll is still set from before; the sliders need
  // it switched off as well.
  EXPECT_FALSE(c.NegotiationSlidersUsable());
  c.SetDenyAll(false);
  EXPECT_TRUE(c.NegotiationSlidersUsable());
  // 110 x 0.75 = 82.5, shown as 82.
  EXPECT_EQ(c.NegotiationMultText(0.75f), "82$ (75%)");
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  const auto stored = NegotiationsSettings::FromJson(Data::GetString("CpuNegotiationSettings0"));
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(stored->enabled);
  // The lowest accepted price must stay above the cost: at a price of 110 the stored multiplier
  // has to exceed 100 / 110, about 0.91.
  EXPECT_GT(stored->minimalAcceptedMult * 110, 100.0f);
}

TEST_F(CreationTest, ContractsAreSavedOnEverySave) {
  c.Contracts.Set({0, 2, 1}, 0.5f);
  // No design is open here: contracts are written by the save event, not by finishing a product.
  // An entry reads kind, company, part and price multiplier.
  Data::ON_SAVE_ACTION.Invoke();
  EXPECT_EQ(Data::GetStringArray("Contracts"), std::vector<std::string>{"0|2|1|0.5"});
}

TEST_F(CreationTest, LockedKindOpensTheClosedOfficePanelInstead) {
  int shown = -1;
  c.hooks.showClosedOfficePanel = [&](int kind) { shown = kind; };
  Data::SetBool("GpuUnlocked", false);
  // A locked kind hands its index to the panel hook and leaves the current office as it was.
  EXPECT_EQ(c.SelectOffice(GPU), Creation::SelectResult::Locked);
  EXPECT_EQ(shown, GPU);
  EXPECT_EQ(c.OfficeID(), CPU);
}

}  // namespace

namespace {

TEST_F(CreationTest, AStoredLookWithChoicesOutOfRangeStartsFromTheBuiltInChoices) {
  // One upper limit for each look choice; 0 is the lowest valid choice.
  c.hooks.designMaxValues = [](int, int) { return std::vector<int>{7, 9, 11, 9}; };
  StartDesign("Zen", "1");
  c.SetDesignValues({99, -1, 3, 2});
  const ProductDesign builtIn = DesignString::ParseForKind(CPU, CreationTables::DefaultDesignString(CPU));
  ASSERT_GE(builtIn.designValues.size(), 2u);
  // Each choice is judged alone: 99 and -1 give way to the built-in values at their positions,
  // while 3 and 2 are kept.
  EXPECT_EQ(c.DesignValues(), (std::vector<int>{builtIn.designValues[0], builtIn.designValues[1], 3, 2}));
}

constexpr int OS_KIND = 6;

// Builds on the processor fixture and adds system figures and a payment hook that accepts each
// price and sums it up, so a test can see exactly what was paid.
class OsCreationTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    // Only technology rates matter here: characteristic 0 adds 10 at level 1 and 2000 at level 2,
    // characteristic 1 adds 300 at level 1.
    db.Set(OS_KIND, 0, 1, 0, 0, 0, 10).Set(OS_KIND, 0, 2, 0, 0, 0, 2000).Set(OS_KIND, 1, 1, 0, 0, 0, 300);
    Install();
    c.hooks.payOsDevelopment = [this](int64_t price) {
      paid += price;
      return true;
    };
    c.SelectOffice(OS_KIND);
  }
  int64_t paid = 0;
};

// An added rate of 10 is priced at the floor of 750000, and 2000 is held at the ceiling of
// 15000000.
TEST_F(OsCreationTest, DevelopmentPriceHasAFloorAndACeiling) {
  c.SetOsCreation(0, 0, "Doors", "1");
  c.StartOSCreation();
  ASSERT_TRUE(c.InCreation());
  c.SetValue(0, 1);
  EXPECT_EQ(c.AddTechRate(), 10);
  EXPECT_EQ(c.OsDevelopmentPrice(), 750000);
  c.SetValue(0, 2);
  EXPECT_EQ(c.OsDevelopmentPrice(), 15000000);
}

TEST_F(OsCreationTest, NewSystemAndUpdateWriteTheirSeriesAndLicence) {
  // The first argument is the path, 0 for a new system and 1 for an update; the second is the
  // index of the series to update.
  c.SetOsCreation(0, 0, "Doors", "1");
  c.StartOSCreation();
  c.SetValue(0, 1);
  c.SetOsLicenseType(0);
  c.hooks.payOsDevelopment = nullptr;  // not wired: nothing is paid, nothing stored
  // A refused payment keeps the design open with its levels, so the second attempt below succeeds
  // without setting anything again.
  EXPECT_EQ(c.FinishCreation(), Creation::FinishResult::PaymentRefused);
  EXPECT_EQ(Data::GetInt("OSAmount"), 0);
  c.hooks.payOsDevelopment = [this](int64_t price) {
    paid += price;
    return true;
  };
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  EXPECT_EQ(paid, 750000);
  EXPECT_FALSE(Data::HasInt("OSPrice0"));
  EXPECT_EQ(Data::GetStringArray("OSNames"), std::vector<std::string>{"Doors"});
  // The same key holds the series index as a number and the series name as a string. Data keeps
  // the types apart, so neither overwrites the other.
  EXPECT_EQ(Data::GetInt("OSSeries0"), 0);
  EXPECT_EQ(Data::GetString("OSSeries0"), "Doors");
  EXPECT_EQ(Data::GetString("OSVersion0"), "1");
  EXPECT_EQ(Data::GetString("OSName0"), "Doors 1");
  // The development price is booked as a loss at the start, so profit begins below zero.
  EXPECT_EQ(Data::GetLong("OSProfit0"), -750000);
  EXPECT_EQ(Data::GetStringArray("OSSeriesDesigns"), std::vector<std::string>{CreationTables::DefaultDesignString(6)});
  // Systems list their series under "OSNames", not under the key the other kinds use.
  EXPECT_TRUE(Data::GetStringArray("OSSeries").empty());

  // One version of a series at a time: while the first is in development
  // the update is refused, once its job has left the list it is allowed.
  c.SetOsCreation(1, 0, "Doors", "2");
  EXPECT_FALSE(c.StartOSCreation());
  EXPECT_EQ(c.OsNameMessage(), "os_in_development");
  // Removes job 0, the first version's development, which was all that blocked the update.
  ASSERT_TRUE(DevelopmentsList::Remove(0));
  ASSERT_TRUE(c.StartOSCreation()) << c.OsNameMessage();
  EXPECT_EQ(c.GetValue(0), 1);  // the series' latest levels, and their floor
  c.SetValue(0, 0);
  EXPECT_EQ(c.GetValue(0), 1);
  c.SetValue(1, 1);
  // Only what the update adds to the series' levels counts: characteristic 0 stays at its floor
  // and brings nothing, characteristic 1 brings 300.
  EXPECT_EQ(c.AddTechRate(), 300);
  c.SetOsLicenseType(2);
  c.OsPriceSliderChanged(49.9f);
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  EXPECT_EQ(Data::GetInt("OSPrice1"), 49);
  // An update joins its series, so the list of names does not grow.
  EXPECT_EQ(Data::GetStringArray("OSNames").size(), 1u);
  EXPECT_EQ(Data::GetString("OSSeries1"), "Doors");
  // The first job has left the list, so the update's job is the only one.
  EXPECT_EQ(Data::GetInt("DevelopmentNeeded0"), Num::FloatToInt(5.0f * Num::Pow(6.0f * 300.0f, 0.7f)));
}

// A save with series "Doors" (versions "1" and "2") and "Gates".
void StoreTwoSeries() {
  Data::SetStringArray("OSNames", {"Doors", "Gates"});
  Data::SetString("OSVersion0", "2");
  Data::SetString("OSVersion1", "1");
  Data::SetInt("OSAmount", 3);
  const char* names[3] = {"Doors 1", "Doors 2", "Gates 1"};
  for (int n = 0; n < 3; ++n) {
    Data::SetString("OSName" + std::to_string(n), names[n]);
    Data::SetInt("OSSeries" + std::to_string(n), n < 2 ? 0 : 1);
  }
}

TEST_F(OsCreationTest, TheNamePanelOffersAnUpdateOnlyOnceASystemExists) {
  // With no system stored there is nothing to update, so the choice stays at -1, meaning none.
  c.SelectOSCreationType(1);
  EXPECT_EQ(c.OsCreationType(), -1);
  c.SelectOSCreationType(0);
  EXPECT_EQ(c.OsCreationType(), 0);
  c.SelectOSCreationType(0);  // the same path again clears the choice
  EXPECT_EQ(c.OsCreationType(), -1);
  EXPECT_FALSE(c.OsNameCorrect());
  // A damaged save that counts systems but lists no series offers no update.
  Data::SetInt("OSAmount", 2);
  EXPECT_FALSE(c.OsUpdateOffered());
  // With no series listed, the arrows have nothing to wrap around and must leave the selection at
  // 0.
  c.ChangeOSSeries(1);
  EXPECT_EQ(c.OsSelected(), 0);
  StoreTwoSeries();
  c.SelectOSCreationType(1);
  EXPECT_EQ(c.OsCreationType(), 1);
  EXPECT_EQ(c.OsSeriesDisplay(), "Doors (2)");
}

// Unlike the series of other products, which stop at both ends, these go round: with two series,
// one step back from 0 gives 1.
TEST_F(OsCreationTest, TheSeriesArrowsWrapAroundBothWays) {
  StoreTwoSeries();
  c.SelectOSCreationType(1);
  c.ChangeOSSeries(-1);
  EXPECT_EQ(c.OsSelected(), 1);
  c.ChangeOSSeries(1);
  EXPECT_EQ(c.OsSelected(), 0);
  c.ChangeOSSeries(1);
  c.ChangeOSSeries(1);
  EXPECT_EQ(c.OsSelected(), 0);
}

TEST_F(OsCreationTest, NamesAreCheckedInTheirOrder) {
  StoreTwoSeries();
  struct Case {
    int path, series;
    const char *name, *version, *message;
  };
  // For a new system the name is checked before the version, and a used name is refused even with
  // a new version. An update ignores the name field and compares versions within its own series
  // only, so "2" is taken for "Doors" but free for "Gates".
  const Case cases[] = {
      {0, 0, "", "1", "enter_os_name"},     {0, 0, "Horizon", " ", "enter_os_version"},
      {0, 0, "Doors", "9", "os_name_used"}, {1, 0, "", "", "enter_os_version"},
      {1, 0, "", "2", "version_name_used"}, {1, 1, "", "1", "version_name_used"},
      {0, 0, "Horizon", "1", ""},           {1, 1, "", "2", ""},
  };
  for (const Case& k : cases) {
    c.SetOsCreation(k.path, k.series, k.name, k.version);
    EXPECT_EQ(c.OsNameMessage(), k.message) << k.path << " " << k.name << " " << k.version;
    EXPECT_EQ(c.OsNameCorrect(), std::string(k.message).empty());
  }
  // The last case left the name field empty, so the name shown is that of the selected series 1.
  EXPECT_EQ(c.OsSeriesName(), "Gates");
}

TEST_F(OsCreationTest, ANewSystemStartsFromZerosWithinItsLookRangesAndShowsItsInfoOnce) {
  int infoShown = 0;
  c.hooks.showOsInfo = [&] { ++infoShown; };
  // The first two limits are 0, so only choice 0 is open there until a level allows more.
  c.hooks.designMaxValues = [](int, int) { return std::vector<int>{0, 0, 9, 9, 360, 6, 360, 4, 9}; };
  c.hooks.osRecommendedPrice = [](int) { return 40; };
  Data::SetIntArray("OSSeriesValues0", {3, 3, 3});  // a new system takes nothing of a series
  c.SetOsCreation(0, 0, "Horizon", "1");
  ASSERT_TRUE(c.StartOSCreation());
  EXPECT_EQ(c.Values(), std::vector<int>(28, 0));
  EXPECT_EQ(c.Price(), 40);  // a paid licence starts at the recommended price
  // A look whose choices are out of range (dark theme without the level,
  // a logo past the built-in ones) is brought back within them.
  c.SetDesignValues({1, 4, 3, 2, 45, 99, -5, 1, 2});
  // 1 and 4 fall to the only open choice 0, 99 comes down to its limit 6, and -5 rises to 0. The
  // values already within their limits stay.
  EXPECT_EQ(c.DesignValues(), (std::vector<int>{0, 0, 3, 2, 45, 6, 0, 1, 2}));
  EXPECT_EQ(infoShown, 1);
  // Cancelling and starting a second system must not show the information again, so the record of
  // it outlives the single design.
  c.ClickCancelCreation();
  c.SetOsCreation(0, 0, "Horizon", "2");
  ASSERT_TRUE(c.StartOSCreation());
  EXPECT_EQ(infoShown, 1);
}

TEST_F(OsCreationTest, TheLicenceDecidesPriceAndNegotiations) {
  Data::SetInt("OfficesUnlocked", 2);
  c.SetOsCreation(0, 0, "Horizon", "1");
  c.SelectOSLicenseType(0);
  ASSERT_TRUE(c.StartOSCreation());
  EXPECT_FALSE(c.NegotiationButtonShown());  // a private system is never sold
  c.SelectOSLicenseType(1);
  EXPECT_TRUE(c.NegotiationButtonShown());
  c.SelectOSLicenseType(2);
  c.OsPriceSliderChanged(10);
  // Steps past either end stop at the price limits of a paid system.
  c.AddOSPrice(-100);
  EXPECT_EQ(c.Price(), Creation::kOsMinPrice);
  c.AddOSPrice(100000);
  EXPECT_EQ(c.Price(), Creation::kOsMaxPrice);
  // The price still stands at the maximum when the licence becomes free, so the finish must go by
  // the licence and not by the leftover price.
  c.SelectOSLicenseType(1);
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  EXPECT_EQ(Data::GetInt("OSLicenseType0"), 1);
  EXPECT_FALSE(Data::HasInt("OSPrice0"));  // a free system is sold without a price
}

TEST_F(OsCreationTest, PriceScoreAgainstTheRecommendedPrice) {
  c.hooks.osRecommendedPrice = [](int) { return 100; };
  c.SetOsCreation(0, 0, "Doors", "1");
  c.StartOSCreation();
  // With 100 recommended, the same price scores 5. Half of it already reaches the top score of 10,
  // a price of 0 scores no higher, and twice the recommended price scores 1.
  const std::pair<float, float> cases[] = {{100, 5}, {50, 10}, {200, 1}, {0, 10}};
  for (auto [price, score] : cases) {
    c.OsPriceSliderChanged(price);
    EXPECT_FLOAT_EQ(c.OsPriceScore(), score) << price;
  }
}

}  // namespace

namespace {

TEST_F(CreationTest, ThePricePageExplainsPriceCategoriesOnceOutsideTheTutorial) {
  int shown = 0;
  bool training = true;
  c.hooks.showPriceCategoryInfo = [&] { ++shown; };
  // The hook reads the local flag by reference, so the test can end the tutorial halfway through.
  c.hooks.isTraining = [&] { return training; };
  Data::SetInt("CpuAmount", 3);
  StartDesign("Zen", "1");
  // Going to the characteristics first makes each visit a fresh entry to the price page, and the
  // updates before the clicks let the input lock run out.
  const auto visitPrice = [&] {
    c.Update(1.0f);
    c.ClickCreationSectionButton(Creation::SectionCharacteristics);
    c.Update(1.0f);
    c.ClickCreationSectionButton(Creation::SectionPrice);
    ASSERT_EQ(c.Page(), c.PricePage());
  };
  visitPrice();
  EXPECT_EQ(shown, 0);  // the tutorial has its own texts
  // The visit during the tutorial must not use up the single showing: the next visit still shows
  // the text, and the one after it does not.
  training = false;
  visitPrice();
  visitPrice();
  EXPECT_EQ(shown, 1);
}

}  // namespace
