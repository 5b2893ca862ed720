// Research on a small made-up database: staging within the points and money
// left, paying and storing (the designer sees the level at once), refusals,
// prerequisites, hold to repeat, and the hard-mode price multipliers.
#include "management/learning.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/resources.h"
#include "simulation/finance_controller.h"
#include "state/data.h"
#include "state/variables.h"
#include "test_support/temp_dir.h"

namespace {

// Every characteristic of a kind with `levels` levels; level i costs 60
// research points and i x 1,000 dollars. Features (X/V) have two levels.
Data::CharacteristicArray MakeKind(int kind, int levels, const std::vector<int>& toggles) {
  Data::CharacteristicArray a;
  const auto& keys = Variables::ComponentKeys(kind);
  for (size_t c = 0; c < keys.size(); ++c) {
    // Toggles holds positions in the key list, so {12} makes row 12 a two-level feature and leaves
    // its neighbours with the full ladder.
    const bool toggle = std::find(toggles.begin(), toggles.end(), static_cast<int>(c)) != toggles.end();
    const int n = toggle ? 2 : levels;
    Data::Characteristic ch;
    ch.key = keys[c];
    // The top level is the last index, not the count: 6 levels give 5, a toggle gives 1.
    ch.max_level = n - 1;
    for (int i = 0; i < n; ++i) {
      ch.string_values.push_back(toggle ? (i == 0 ? "X" : "V") : std::to_string(i * 2) + " GB");
      ch.values.push_back(i);
      ch.prices.push_back(i);
      // Level 0 is the free starting point. Each price sits at the level it leads to, so going
      // from 0 to 1 costs entry 1: 60 points and 1,000 dollars.
      ch.research_prices.push_back(i == 0 ? 0 : 60);
      ch.heat_release.push_back(0);
      ch.technology_rate.push_back(i);
      ch.research_money.push_back(i * 1000);
    }
    a.value.push_back(ch);
  }
  return a;
}

// Each test gets a fresh save and its own database in a temporary folder, so expected prices and
// row limits come from MakeKind and not from the game's real assets.
class LearningTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path oldAssets;
  void SetUp() override {
    oldAssets = Resources::AssetsDir();
    Data::ResetAll();
    Data::StartFreshSave();
    FinanceController::Difficulty = 0;
    std::filesystem::create_directories(dir.path() / "Database");
    auto write = [&](int kind, const Data::CharacteristicArray& a) {
      std::ofstream(dir.path() / "Database" / (Variables::OfficeKeys[static_cast<size_t>(kind)] + ".json"))
          << Json(a).dump();
    };
    // Kind 0 needs the long ladder: the multiplier test applies 26 levels to one row. The other
    // three stop at level 5.
    write(0, MakeKind(0, 40, {}));
    write(1, MakeKind(1, 6, {8}));
    write(3, MakeKind(3, 6, {3}));
    write(7, MakeKind(7, 6, {12}));
    // The folder is switched only after the files are written, and the database is loaded after
    // that; loading earlier would miss these ladders.
    Resources::SetAssetsDir(dir.path());
    Data::InitializeComponentsDatabase(false);
    for (const char* k : {"CpuUnlocked", "GpuUnlocked", "RAMUnlocked", "LaptopUnlocked"}) Data::SetBool(k, true);
    // Enough for one level at 60 but not for two, which is what the staging limits are tested
    // against.
    Data::SetInt("ResearchPoints", 100);
    Data::SetLong("Balance", 1000000);
  }
  void TearDown() override {
    // The assets folder is global state, so leaving it on the temporary one would affect tests
    // that run later.
    Resources::SetAssetsDir(oldAssets);
    Data::ResetAll();
  }
};

}  // namespace

TEST_F(LearningTest, StagesWithinWhatIsLeftAndAppliesAtOnce) {
  Learning research;
  int xp = 0, refreshed = 0;
  research.hooks.addXp = [&](int a) { xp += a; };
  research.hooks.researchPointsChanged = [&] { ++refreshed; };
  ASSERT_TRUE(research.SelectOffice(0));
  EXPECT_EQ(research.RowCount(), 11);
  EXPECT_TRUE(research.Upgrade(0));
  EXPECT_EQ(research.neededResearchPoints, 60);
  EXPECT_EQ(research.neededMoney, 1000);
  // 40 points left: a second level at 60 stages nothing, on any row.
  EXPECT_FALSE(research.Upgrade(0));
  EXPECT_FALSE(research.Upgrade(1));
  EXPECT_FALSE(research.CanAffordResearch(1));
  // Money is judged apart from points: 1,000 staged and 1,000 more fit easily in 1,000,000, so
  // points alone block this row.
  EXPECT_TRUE(research.CanAffordMoney(1));
  EXPECT_EQ(Learning::ResearchedLevel(0, 0), 0);  // nothing stored before confirming

  EXPECT_TRUE(research.ApplyUpgrades());
  EXPECT_EQ(Learning::ResearchedLevel(0, 0), 1);  // what the designer offers now
  EXPECT_EQ(Data::GetInt("CpuCharLevel0"), 1);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 40);
  EXPECT_EQ(Data::GetLong("Balance"), 999000);
  EXPECT_EQ(Data::GetIntArray("MonthlyRPSpent"), (std::vector<int32_t>{60, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(xp, 5);
  // Counted over one staged level, two refusals and one confirmation.
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(research.neededResearchPoints, 0);
  // Nothing staged: confirming does nothing.
  EXPECT_FALSE(research.ApplyUpgrades());
}

TEST_F(LearningTest, RefusedPaymentKeepsTheLevelsStaged) {
  Learning research;
  research.SelectOffice(0);
  ASSERT_TRUE(research.Upgrade(2));
  // The level was staged at 1,000 dollars, so confirming has to check the balance again and not
  // rely on the check made when staging.
  Data::SetLong("Balance", 500);  // spent elsewhere since staging
  EXPECT_FALSE(research.ApplyUpgrades());
  EXPECT_EQ(research.technologyItems[2].upgrades, 1);
  EXPECT_EQ(Data::GetInt("CpuCharLevel2"), 0);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 100);
  Data::SetLong("Balance", 5000);
  Data::SetInt("ResearchPoints", 10);  // points spent elsewhere too
  EXPECT_FALSE(research.ApplyUpgrades());
  // Money now covers the 1,000 but 10 points do not cover 60. The untouched balance shows that
  // neither currency is taken unless both suffice.
  EXPECT_EQ(Data::GetLong("Balance"), 5000);
  research.CancelUpdates();
  EXPECT_EQ(research.technologyItems[2]._level, 0);
  EXPECT_EQ(research.neededMoney, 0);
}

TEST_F(LearningTest, PrerequisitesUnlockWhenStagedAndLockAgainOnCancel) {
  Learning research;
  // Points are plentiful here, so the refusal of row 13 can only come from its missing
  // prerequisite.
  Data::SetInt("ResearchPoints", 1000);
  research.SelectOffice(7);
  EXPECT_TRUE(research.technologyItems[12]._isToggle);
  EXPECT_TRUE(research.IsUnavailable(13));
  EXPECT_TRUE(research.IsUnavailable(14));
  EXPECT_FALSE(research.Upgrade(13));
  ASSERT_TRUE(research.Upgrade(12));  // the camera
  EXPECT_TRUE(research.IsAtMaximum(12));
  // A staged level already satisfies the prerequisite, before anything is paid.
  EXPECT_FALSE(research.IsUnavailable(13));
  EXPECT_TRUE(research.Upgrade(13));
  research.CancelUpdates();
  // Cancelling drops the camera and the row that relied on it together, so no dependent level is
  // left without its prerequisite.
  EXPECT_TRUE(research.IsUnavailable(13));
  EXPECT_EQ(research.technologyItems[13]._level, 0);

  research.SelectOffice(1);
  EXPECT_TRUE(research.IsUnavailable(9));  // ray-tracing units need support
  EXPECT_FALSE(research.IsUnavailable(8));
}

TEST_F(LearningTest, HoldingARowRepeatsFasterAndFaster) {
  Learning research;
  // Eleven levels cost 660 points and 66,000 dollars, so neither currency cuts the repeats short.
  Data::SetInt("ResearchPoints", 100000);
  research.SelectOffice(0);
  research.PointerDown(0);
  std::vector<int> stagedAt;  // in tenths of a second
  for (int tick = 1; tick <= 20; ++tick) {
    const int before = research.technologyItems[0].upgrades;
    research.Update(0.1f);
    if (research.technologyItems[0].upgrades > before) stagedAt.push_back(tick);
  }
  // The first repeat comes after half a second, then the gaps shrink to 4, 3 and 2 ticks and
  // settle at one per tick, making ten levels in two seconds.
  EXPECT_EQ(stagedAt, (std::vector<int>{5, 9, 12, 14, 15, 16, 17, 18, 19, 20}));
  research.PointerUp(0);
  research.OnClick(0);  // the release after repeats is no extra click
  EXPECT_EQ(research.technologyItems[0].upgrades, 10);
  // A short press with no Update in between stages nothing by itself; the click adds the one
  // level, taking 10 to 11.
  research.PointerDown(0);
  research.PointerUp(0);
  research.OnClick(0);
  EXPECT_EQ(research.technologyItems[0].upgrades, 11);
}

TEST_F(LearningTest, MemoryTypeRecordIsRaisedOnlyByAppliedLevels) {
  Learning research;
  Data::SetInt("ResearchPoints", 1000);
  research.SelectOffice(3);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(research.Upgrade(0));
  ASSERT_TRUE(research.ApplyUpgrades());
  EXPECT_EQ(Data::GetInt("MaxResearchedRamType"), 3);
  ASSERT_TRUE(research.Upgrade(0));
  research.CancelUpdates();
  // The fourth level was staged and cancelled, so the record stays at the three that were paid
  // for.
  EXPECT_EQ(Data::GetInt("MaxResearchedRamType"), 3);
}

TEST_F(LearningTest, MultipliersInHardModeAndOtherModes) {
  Learning research;
  Data::SetInt("ResearchPoints", 1000000);
  Data::SetLong("Balance", 1000000000);
  research.SelectOffice(0);
  // One office: multipliers are never written.
  research.Upgrade(0);
  research.ApplyUpgrades();
  EXPECT_FALSE(Data::HasInt("CpuResearchesMultiplier"));

  Data::SetInt("OfficesUnlocked", 2);
  // A value above the floor of 50 shows whether research in another office lowers it; outside hard
  // mode it must stay at 130.
  Data::SetInt("GpuResearchesMultiplier", 130);
  research.Upgrade(0);
  research.ApplyUpgrades();
  EXPECT_EQ(Data::GetInt("CpuResearchesMultiplier"), 50);
  EXPECT_EQ(Data::GetInt("GpuResearchesMultiplier"), 130);

  Data::SetInt("GameMode", 2);
  Data::SetInt("CpuResearchesMultiplier", 50);
  // Each level is confirmed separately, so the multiplier moves twenty times.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(research.Upgrade(1));
    ASSERT_TRUE(research.ApplyUpgrades());
  }
  EXPECT_EQ(Data::GetInt("CpuResearchesMultiplier"), 90);  // 50 + 20 x 2, no surcharge yet
  EXPECT_EQ(Data::GetInt("GpuResearchesMultiplier"), 50);  // 130 - 5 x 20, not below 50
  // At 90 the multiplier is still below 100, and the price percentage does not drop with it.
  EXPECT_EQ(Learning::PricePercent(0), 100);
  int infos = 0;
  research.hooks.showAddResearchPriceInfo = [&] { ++infos; };
  // Six more confirmations take the multiplier through 92, 94, 96, 98 and 100 to 102, yet the
  // price notice appears only once.
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(research.Upgrade(1));
    ASSERT_TRUE(research.ApplyUpgrades());
  }
  EXPECT_EQ(Data::GetInt("CpuResearchesMultiplier"), 102);
  EXPECT_EQ(infos, 1);
  // The surcharge is cut to whole points: 61.2 becomes 61.
  EXPECT_EQ(research.NextResearchPrice(1), 61);  // 60 x 102 / 100
  // Row 1 stands at level 26 after 20 and 6 upgrades, so the next one is level 27: 27,000 dollars
  // becomes 27,540.
  EXPECT_EQ(research.NextMoneyPrice(1), 27 * 1000 * 102 / 100);
}

TEST_F(LearningTest, StoredLevelAboveTheLadderIsLowered) {
  Data::SetInt("GpuCharLevel0", 40);
  Learning research;
  research.SelectOffice(1);
  // Kind 1 has six levels, so a stored 40 is held to index 5. Selecting the office also writes the
  // lowered value back to the save.
  EXPECT_EQ(research.technologyItems[0]._level, 5);
  EXPECT_EQ(Data::GetInt("GpuCharLevel0"), 5);
  EXPECT_TRUE(research.IsAtMaximum(0));
  EXPECT_FALSE(research.Upgrade(0));
}

TEST_F(LearningTest, ClosedOfficeAndAffordableCount) {
  Learning research;
  int closed = -1;
  research.hooks.showClosedOfficePanel = [&](int k) { closed = k; };
  EXPECT_FALSE(research.SelectOffice(9));
  EXPECT_EQ(closed, 9);
  EXPECT_EQ(research._selectedOffice, -1);
  // 100 points: every unlocked kind's characteristics below their last level.
  EXPECT_EQ(research.CountAffordableUpgrades(), 11 + 17 + 4 + 29);
  // One point under the price of 60 is enough to rule out every row.
  Data::SetInt("ResearchPoints", 59);
  EXPECT_EQ(research.CountAffordableUpgrades(), 0);
  research.Start();
  EXPECT_EQ(research._selectedOffice, 0);
  EXPECT_EQ(Data::GetInt("PCCharLevel0"), 1);
}
