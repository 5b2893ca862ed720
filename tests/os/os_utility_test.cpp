// An OS's hardware requirements and recommended price on the real database.
#include "os/os_utility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/data.h"
#include "state/variables.h"

namespace {

struct OSRequirements : ::testing::Test {
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    Data::InitializeComponentsDatabase(false);
    SellTopParts();
  }
  // The player sells the best of every required kind in 2012, so the
  // market bounds nothing and the formula's own answer shows.
  static void SellTopParts() {
    for (int kind : OSUtility::RequirementKinds) {
      std::vector<int32_t> top;
      for (int i = 0; i < Data::ComponentCharsNumber(kind); ++i) top.push_back(Data::ComponentMaxLevel(kind, i));
      if (kind == 5 && !top.empty()) top[0] = 0;  // a hard disk: its size is the one asked for
      SellOwn(kind, top, "01.01.2012");
    }
  }
  static void SellOwn(int kind, const std::vector<int32_t>& levels, const std::string& date) {
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
    const int n = Data::GetInt(K + "Amount", 0);
    Data::SetInt(K + "Amount", n + 1);
    Data::SetBool(K + "DevFinished" + std::to_string(n), true);
    Data::SetString(K + "ReleaseDate" + std::to_string(n), date);
    Data::SetIntArray(K + "Values" + std::to_string(n), levels);
  }
  static std::vector<int32_t> Lowest() { return std::vector<int32_t>(OSUtility::kCharCount, 0); }
  static std::vector<int32_t> Highest() {
    std::vector<int32_t> v(OSUtility::kCharCount);
    for (int i = 0; i < OSUtility::kCharCount; ++i) v[static_cast<size_t>(i)] = Data::ComponentMaxLevel(6, i);
    return v;
  }
  // The highest level of every required characteristic, as the requirements are laid out.
  static std::vector<std::vector<int32_t>> Tops() {
    std::vector<std::vector<int32_t>> tops;
    for (size_t k = 0; k < OSUtility::RequirementKinds.size(); ++k) {
      tops.emplace_back();
      for (int id : OSUtility::RequirementChars()[k])
        tops.back().push_back(Data::ComponentMaxLevel(OSUtility::RequirementKinds[k], id));
    }
    return tops;
  }
  // Every required level, flattened in order.
  static std::vector<int32_t> Flat(const std::vector<std::vector<int32_t>>& r) {
    std::vector<int32_t> all;
    for (const auto& kind : r) all.insert(all.end(), kind.begin(), kind.end());
    return all;
  }
};

TEST_F(OSRequirements, ShapeFollowsTheKindsAndTheirCharacteristics) {
  const auto r = OSUtility::GetOsSystemRequirements(Lowest());
  ASSERT_EQ(r.size(), 4u);
  for (size_t k = 0; k < r.size(); ++k) EXPECT_EQ(r[k].size(), OSUtility::RequirementChars()[k].size()) << k;
}

TEST_F(OSRequirements, RicherFeaturesAskForMoreAndTuningAsksForLess) {
  const std::vector<int32_t> low = Flat(OSUtility::GetOsSystemRequirements(Lowest()));
  std::vector<int32_t> rich = Highest();
  rich[9] = rich[11] = rich[12] = 0;  // no tuning
  const auto richReq = OSUtility::GetOsSystemRequirements(rich);
  const std::vector<int32_t> high = Flat(richReq);
  const std::vector<int32_t> top = Flat(Tops());
  for (size_t i = 0; i < high.size(); ++i) {
    EXPECT_GE(high[i], low[i]) << i;
    EXPECT_GE(high[i], 0) << i;
    EXPECT_LE(high[i], top[i]) << i;
  }
  EXPECT_GT(high, low);

  // Performance and a light footprint ease processor, graphics and memory;
  // light storage use eases only the disk (on a middling OS, which asks for
  // less than the top).
  for (int32_t& level : rich) level /= 3;
  const auto middleReq = OSUtility::GetOsSystemRequirements(rich);
  for (size_t tuned : {9u, 11u}) {
    std::vector<int32_t> v = rich;
    v[tuned] = Data::ComponentMaxLevel(6, static_cast<int>(tuned));
    const auto r = OSUtility::GetOsSystemRequirements(v);
    for (size_t k = 0; k < 3; ++k)
      for (size_t c = 0; c < r[k].size(); ++c) EXPECT_LE(r[k][c], middleReq[k][c]) << tuned << " " << k << " " << c;
    EXPECT_LT(Flat(r), Flat(middleReq)) << tuned;
    EXPECT_EQ(r[3], middleReq[3]) << tuned;
  }
  for (const auto& [design, before] : {std::pair{rich, middleReq}, std::pair{Highest(), richReq}}) {
    std::vector<int32_t> v = design;
    v[9] = v[11] = 0;
    v[12] = Data::ComponentMaxLevel(6, 12);
    const auto r = OSUtility::GetOsSystemRequirements(v);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(r[k], before[k]) << k;
    EXPECT_LE(r[3][0], before[3][0]);
  }
  // The full OS needs a bigger disk than the same OS using little storage.
  std::vector<int32_t> light = Highest();
  light[9] = light[11] = 0;
  EXPECT_LT(OSUtility::GetOsSystemRequirements(light)[3][0], richReq[3][0]);
}

// An OS researched a share of the way up its ladders asks for parts no
// further up theirs than that share, in both lengths, so a rival's OS never
// asks for hardware nobody can have yet; and the disk it asks for always
// holds many times the memory it asks for.
TEST_F(OSRequirements, RequirementsStayWithinWhatThePartsLaddersOfferAtTheTime) {
  for (bool longGame : {false, true}) {
    Data::InitializeComponentsDatabase(longGame);
    const std::vector<std::vector<int32_t>> tops = Tops();
    for (int tenth = 0; tenth <= 10; ++tenth) {
      SCOPED_TRACE((longGame ? "long, " : "normal, ") + std::to_string(tenth * 10) + "%");
      for (bool tuned : {false, true}) {
        std::vector<int32_t> os = Highest();
        for (int32_t& level : os) level = level * tenth / 10;
        if (!tuned) os[9] = os[11] = os[12] = 0;
        const auto req = OSUtility::GetOsSystemRequirements(os);
        for (size_t k = 0; k < req.size(); ++k)
          for (size_t c = 0; c < req[k].size(); ++c) {
            EXPECT_GE(req[k][c], 0) << k << " " << c;
            EXPECT_LE(req[k][c], (tops[k][c] * tenth + 9) / 10) << k << " " << c;
          }
        const int64_t memoryGb = Data::ComponentValue(3, 1, req[2][1]);
        const int64_t diskGb = Data::ComponentValue(5, 1, req[3][0]);
        EXPECT_GE(diskGb, memoryGb * 8) << memoryGb << " GB of memory, " << diskGb << " GB of disk";
      }
    }
  }
}

TEST_F(OSRequirements, ADatabaseWithoutRatesOrAShortRecordAsksForTheLowest) {
  // A short record (damaged) reads its missing levels as the lowest.
  const auto shortRecord = OSUtility::GetOsSystemRequirements({1, 1});
  EXPECT_EQ(shortRecord.size(), 4u);
  Data::ResetAll();
  Data::StartFreshSave();
  SellTopParts();
  const auto r = OSUtility::GetOsSystemRequirements(Highest());
  for (int32_t level : Flat(r)) EXPECT_EQ(level, 0);
}

// The market of the OS's year bounds what it asks: a rich OS asks for no
// more than one part on sale gives, in every line of its kind at once; a
// part released after that year does not count, and a solid-state disk
// counts by its size.
TEST_F(OSRequirements, APartOnSaleInTheReleaseYearMeetsEveryRequirement) {
  std::vector<int32_t> os = Highest();
  os[9] = os[11] = os[12] = 0;
  const auto unbounded = OSUtility::GetOsSystemRequirements(os, 2012);
  // The top parts leave the market; a new one opens below.
  for (int kind : OSUtility::RequirementKinds)
    Data::SetInt(Variables::OfficeKeys[static_cast<size_t>(kind)] + "Amount", 0);
  ASSERT_GT(unbounded[0][0], 1);
  ASSERT_GT(unbounded[0][1], 1);
  // Two processors of 2012, each short of one line, and a strong one of 2014.
  const auto cpu = [](int32_t cores, int32_t clock) {
    std::vector<int32_t> v(static_cast<size_t>(Data::ComponentCharsNumber(0)), 0);
    v[0] = cores;
    v[1] = clock;
    return v;
  };
  SellOwn(0, cpu(unbounded[0][0], 1), "14.03.2012");
  SellOwn(0, cpu(1, unbounded[0][1] - 1), "20.06.2012");
  SellOwn(0, cpu(Data::ComponentMaxLevel(0, 0), Data::ComponentMaxLevel(0, 1)), "01.02.2014");
  // A solid-state disk of 2012 (type 1) with its size at level 2.
  std::vector<int32_t> ssd(static_cast<size_t>(Data::ComponentCharsNumber(5)), 0);
  ssd[0] = 1;
  ssd[4] = 2;
  SellOwn(5, ssd, "01.05.2012");

  const auto r2012 = OSUtility::GetOsSystemRequirements(os, 2012);
  // The met part is the one that leaves the most: the fast one, short one core level.
  EXPECT_EQ(r2012[0], (std::vector<int32_t>{1, unbounded[0][1] - 1}));
  int32_t filled = 0;
  while (filled < Data::ComponentMaxLevel(5, 1) &&
         Data::ComponentValue(5, 1, filled + 1) <= Data::ComponentValue(5, 4, 2))
    ++filled;
  EXPECT_EQ(r2012[3][0], std::min(filled, unbounded[3][0]));
  EXPECT_EQ(OSUtility::GetOsSystemRequirements(os, 2014)[0], unbounded[0]);
  // A product whose date cannot be read counts in any year.
  EXPECT_EQ(OSUtility::YearOf("xx", 2013), 2013);
  EXPECT_EQ(OSUtility::YearOf("01.02.2014", 0), 2014);
}

TEST_F(OSRequirements, RecommendedPriceAgainstThePlayersBestOS) {
  struct Case {
    int32_t best, rate, price;
  };
  const Case cases[] = {
      {1000, 400, 26},                                                      // 10 + 16
      {1000, 0, 1},    {1000, 40, 2},   {1000, 5000, 250},    {0, 7, 250},  // no OS yet: "best" is 1
      {-50, 3, 120},   {1000, -400, 1}, {1, 2147483647, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.best) + " best, rate " + std::to_string(c.rate));
    if (c.best == 0)
      Data::DeleteInt("OSMaxTechRate");
    else
      Data::SetInt("OSMaxTechRate", c.best);
    EXPECT_EQ(OSUtility::GetOSRecommendedPrice(c.rate), c.price);
  }
}

}  // namespace
