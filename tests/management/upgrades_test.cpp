// The premises: buying the next office level, opening offices of new kinds
// with their money, research-point and gem prices, the hard-mode prices,
// and the stored level and count a bad save may hold.
#include "management/upgrades.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulation/finance_controller.h"
#include "staff_fixture.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

class UpgradesTest : public StaffTest {
 protected:
  void SetUp() override {
    StaffTest::SetUp();
    // A new game's premises: the processor office at level 1.
    Data::SetInt("OfficeLevel", 0);
    Data::SetInt("OfficeCapacity", 1);
    Data::SetLong("OfficeRent", 100000);
    Data::SetInt("OfficesUnlocked", 1);
    Data::SetBool("CpuUnlocked", true);
    Data::SetBoolSetting("CpuUnlocked", true);
    Upgrades::levelTrackInGame = true;
    Upgrades::gemsInGame = true;
    Data::SetBoolSetting("NewOfficesUnlocked", true);
  }
  void TearDown() override {
    Upgrades::levelTrackInGame = false;
    Upgrades::gemsInGame = false;
    StaffTest::TearDown();
  }
  void Afford(int64_t money, int rp) {
    Data::SetLong("Balance", money);
    Data::SetInt("ResearchPoints", rp);
  }
};

TEST_F(UpgradesTest, ANewGamePreviewsTheSecondLevelAndBuysOnlyTheNextOne) {
  Upgrades u;
  int changedTo = -1, xp = 0;
  u.hooks.officeChanged = [&](int level) { changedTo = level; };
  u.hooks.addXp = [&](int amount) { xp += amount; };
  u.Start();
  EXPECT_EQ(u._selOfficeLevel, 1);
  EXPECT_EQ(u.OfficeExpenses[0], 100000);

  // Short of points: nothing is taken.
  Afford(Upgrades::kOfficeMoney[1] + 5, Upgrades::kOfficeResearchPoints[1] - 1);
  EXPECT_EQ(u.UpgradeOfficeClick(), Upgrades::BuyResult::NotEnough);
  EXPECT_EQ(Data::GetLong("Balance"), Upgrades::kOfficeMoney[1] + 5);
  EXPECT_EQ(Data::GetInt("OfficeLevel"), 0);

  Data::SetInt("ResearchPoints", Upgrades::kOfficeResearchPoints[1] + 3);
  ASSERT_EQ(u.UpgradeOfficeClick(), Upgrades::BuyResult::Bought);
  EXPECT_EQ(Data::GetLong("Balance"), 5);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 3);
  EXPECT_EQ(Data::GetInt("OfficeLevel"), 1);
  EXPECT_EQ(Data::GetInt("OfficeCapacity"), 4);
  EXPECT_EQ(Data::GetLong("OfficeRent"), 250000);
  EXPECT_EQ(changedTo, 1);
  EXPECT_EQ(xp, 50);
  EXPECT_EQ(u._selOfficeLevel, 2);  // the preview moves on

  // A level already bought or two ahead is not for sale.
  Afford(int64_t{10'000'000'000}, 100000);
  u.SwitchUpgradeOffice(-1);
  EXPECT_EQ(u.UpgradeOfficeClick(), Upgrades::BuyResult::NotNextLevel);
  u.SwitchUpgradeOffice(2);
  EXPECT_EQ(u.UpgradeOfficeClick(), Upgrades::BuyResult::NotNextLevel);
  EXPECT_EQ(Data::GetInt("OfficeLevel"), 1);
  // The arrows stop at the first and last level.
  u.SwitchUpgradeOffice(-20);
  EXPECT_EQ(u._selOfficeLevel, 0);
  u.SwitchUpgradeOffice(20);
  EXPECT_EQ(u._selOfficeLevel, 9);
}

TEST_F(UpgradesTest, ARefusedPaymentTakesNoPointsAndGrantsNoLevel) {
  Upgrades u;
  u.Start();
  // Enough on the balance, but the payment is refused (a negative price can
  // never be paid; this stands for any refusal of the finances).
  u.officeUpgradeNeededMoney[1] = -1;
  Afford(1'000'000'000, 500);
  EXPECT_EQ(u.UpgradeOfficeClick(), Upgrades::BuyResult::Refused);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 500);
  EXPECT_EQ(Data::GetInt("OfficeLevel"), 0);
  EXPECT_EQ(Data::GetInt("OfficeCapacity"), 1);
}

TEST_F(UpgradesTest, HardModeDoublesTheMoneyAndRaisesThePointsByHalf) {
  Data::SetInt("GameMode", 2);
  Upgrades u;
  u.Start();
  for (int s = 0; s < Upgrades::kLevels; ++s) {
    EXPECT_EQ(u.officeUpgradeNeededMoney[static_cast<size_t>(s)], Upgrades::kOfficeMoney[static_cast<size_t>(s)] * 2);
    EXPECT_EQ(u.officeUpgradeNeededRP[static_cast<size_t>(s)],
              Upgrades::kOfficeResearchPoints[static_cast<size_t>(s)] * 3 / 2);
  }
  EXPECT_EQ(u.OfficeExpenses[0], 150000);
}

TEST_F(UpgradesTest, OpeningPricesFollowTheOfficesOpenAndTheProfile) {
  struct Case {
    int kind, open;
    bool freeUsed, kindBefore;
    int64_t money;
    int rp, gems;
  };
  const Case cases[] = {
      {9, 1, false, false, 30'000'000, 50, 0},   // the profile's one free opening
      {9, 1, true, false, 30'000'000, 50, 50},   // after it: 25 gems per multiplier step
      {9, 1, true, true, 30'000'000, 50, 0},     // a kind the profile opened before
      {7, 2, true, false, 75'000'000, 150, 75},  // laptops with two offices open
  };
  for (const Case& c : cases) {
    Data::SetInt("OfficesUnlocked", c.open);
    Data::SetBoolSetting("FreeOfficeUnlock", c.freeUsed);
    Data::SetBoolSetting(Variables::OfficeKeys[static_cast<size_t>(c.kind)] + "Unlocked", c.kindBefore);
    const Upgrades::OpenPrice p = Upgrades::OfficeOpenPrice(c.kind);
    EXPECT_EQ(p.money, c.money) << c.kind << " " << c.open;
    EXPECT_EQ(p.researchPoints, c.rp) << c.kind << " " << c.open;
    EXPECT_EQ(p.gems, c.gems) << c.kind << " " << c.open;
  }
}

TEST_F(UpgradesTest, OpeningAKindPaysEverythingOnceAndOnlyWhenCovered) {
  Upgrades u;
  int opened = -1;
  u.hooks.officeOpened = [&](int k) { opened = k; };
  u.Start();
  Data::SetBoolSetting("FreeOfficeUnlock", true);
  Data::SetIntSetting("Gems", 49);
  Afford(40'000'000, 60);
  u.SelectNewOffice(9);  // 30,000,000, 50 points and 50 gems
  EXPECT_EQ(u.OpenOfficeClick(), Upgrades::OpenResult::NotEnough);
  EXPECT_EQ(Data::GetIntSetting("Gems"), 49);
  EXPECT_EQ(Data::GetLong("Balance"), 40'000'000);

  Data::SetIntSetting("Gems", 60);
  ASSERT_EQ(u.OpenOfficeClick(), Upgrades::OpenResult::Opened);
  EXPECT_EQ(Data::GetIntSetting("Gems"), 10);
  EXPECT_EQ(Data::GetLong("Balance"), 10'000'000);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 10);
  EXPECT_TRUE(Data::GetBool("PCUnlocked"));
  EXPECT_TRUE(Data::GetBoolSetting("PCUnlocked"));
  EXPECT_EQ(Data::GetInt("OfficesUnlocked"), 2);
  EXPECT_EQ(opened, 9);
  // Open already: a second click takes nothing.
  EXPECT_EQ(u.OpenOfficeClick(), Upgrades::OpenResult::AlreadyOpen);
  EXPECT_EQ(Data::GetLong("Balance"), 10'000'000);

  // Before the level track hands out new offices, the section opens nothing.
  Data::SetBoolSetting("NewOfficesUnlocked", false);
  Afford(1'000'000'000, 1000);
  u.SelectNewOffice(1);
  EXPECT_EQ(u.OpenOfficeClick(), Upgrades::OpenResult::Locked);
  EXPECT_FALSE(Data::GetBool("GpuUnlocked"));
  // With no level track in the game at all, nothing could hand them out.
  Upgrades::levelTrackInGame = false;
  Data::SetIntSetting("Gems", 50);
  EXPECT_EQ(u.OpenOfficeClick(), Upgrades::OpenResult::Opened);
}

TEST_F(UpgradesTest, TheFirstOpeningOfAProfileIsFreeOfGemsAndUsesItUp) {
  Upgrades u;
  u.Start();
  Data::SetIntSetting("Gems", 0);
  Afford(15'000'000, 25);
  u.SelectNewOffice(3);
  ASSERT_EQ(u.OpenOfficeClick(), Upgrades::OpenResult::Opened);
  EXPECT_TRUE(Data::GetBoolSetting("FreeOfficeUnlock"));
  EXPECT_EQ(Data::GetLong("Balance"), 0);
  EXPECT_EQ(Upgrades::OfficeOpenPrice(5).gems, 25);
}

TEST_F(UpgradesTest, ABadStoredLevelOrCountIsRepairedAndLogged) {
  struct Case {
    int level, offices;
    int wantLevel, wantOffices;
  };
  // Three kinds are open in the save (processors and two more).
  Data::SetBool("GpuUnlocked", true);
  Data::SetBool("RAMUnlocked", true);
  const Case cases[] = {{-4, 0, 0, 3}, {57, 99, 9, 3}, {3, -2147483647 - 1, 3, 3}, {9, 10, 9, 10}};
  std::vector<std::string> errors;
  auto old = CustomDebug::SetPlatformLogSink([&](std::string_view line, bool error) {
    if (error) errors.emplace_back(line);
  });
  CustomDebug::SetDevelopmentEnvironment(true);
  for (const Case& c : cases) {
    Data::SetInt("OfficeLevel", c.level);
    Data::SetInt("OfficesUnlocked", c.offices);
    const size_t errorsBefore = errors.size();
    Upgrades u;
    u.Start();  // reads both, and indexes the tables with them
    EXPECT_EQ(Upgrades::OfficeLevel(), c.wantLevel) << c.level;
    EXPECT_EQ(Data::GetInt("OfficeLevel"), c.wantLevel) << c.level;
    EXPECT_EQ(Upgrades::OfficesUnlocked(), c.wantOffices) << c.offices;
    EXPECT_EQ(u._selOfficeLevel, std::min(c.wantLevel + 1, 9));
    if (c.level != c.wantLevel) {
      EXPECT_EQ(Data::GetInt("OfficeCapacity"), Variables::OfficeCapacities[static_cast<size_t>(c.wantLevel)]);
    }
    if (c.level != c.wantLevel || c.offices != c.wantOffices) {
      EXPECT_GT(errors.size(), errorsBefore) << c.level;
    } else {
      EXPECT_EQ(errors.size(), errorsBefore);
    }
    EXPECT_FALSE(Upgrades::OfficeOpenPrice(9).money < 0);
    EXPECT_FALSE(u.InfoText().empty());
  }
  CustomDebug::SetDevelopmentEnvironment(false);
  CustomDebug::SetPlatformLogSink(old);
}

TEST_F(UpgradesTest, SectionSwitchesWaitAQuarterSecond) {
  Upgrades u;
  u.Start();
  EXPECT_TRUE(u.SelectSection(Upgrades::kNewOfficesSection));
  EXPECT_FALSE(u.SelectSection(Upgrades::kOfficeSection));
  u.Update(0.3f);
  EXPECT_FALSE(u.SelectSection(Upgrades::kOfficeSection + 7));
  EXPECT_TRUE(u.SelectSection(Upgrades::kOfficeSection));
  EXPECT_EQ(u._selSection, Upgrades::kOfficeSection);
}

}  // namespace
