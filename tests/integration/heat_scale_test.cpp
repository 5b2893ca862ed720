// Heat against the market's limits in a designed company's 2012, 2016 and
// 2020: processors and graphics cards built through the designer at the
// levels a steady research pace has bought by then. Pushed to every best
// level, a chip comes near its kind's heat limit once its cores, shaders and
// clocks have grown (2016 on; in the first year the limit is still far off,
// since a rival's first chips must stay cool enough not to bind the rivals'
// research on heat); with its heat-carrying levels about a third lower it
// stays well under. A card's cooler has to be chosen for its heat: one
// fan carries a balanced card, a pushed one needs more than one fan can give.
// The run prints a table of the designs it built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "designer/creation.h"
#include "state/data.h"
#include "test_support/road_fixture.h"

namespace {

constexpr int kCpu = 0, kGpu = 1, kPC = 9;
constexpr int kGpuFans = 14, kGpuCooling = 15;
constexpr int kPcCoolerType = 0, kPcCooling = 1;

// The share of a kind's research a company has paid for by the end of
// `year`, at a steady pace that buys a normal game's levels in 26 years.
double ResearchShare(int year) { return std::clamp((year - 2011) / 26.0, 0.0, 1.0); }

// The best level of each characteristic of `kind` that the share buys: the
// highest level whose research, counted from the first level up, costs no
// more than the share of all that characteristic's research.
std::vector<int> BestLevels(int kind, int year) {
  std::vector<int> best;
  for (size_t i = 0; i < Variables::CHAR_KEYS[static_cast<size_t>(kind)].size(); ++i) {
    const int id = static_cast<int>(i);
    const int top = Data::ComponentMaxLevel(kind, id);
    double total = 0;
    for (int l = 1; l <= top; ++l) total += Data::ComponentResearchPrice(kind, id, l);
    double paid = 0;
    int level = 0;
    for (int l = 1; l <= top; ++l) {
      paid += Data::ComponentResearchPrice(kind, id, l);
      if (paid <= ResearchShare(year) * total) level = l;
    }
    best.push_back(level);
  }
  return best;
}

// The heat-carrying levels about a third lower, the rest at their best.
std::vector<int> Balanced(std::vector<int> levels, const std::vector<int>& hot) {
  for (int i : hot)
    levels[static_cast<size_t>(i)] = static_cast<int>(std::lround(levels[static_cast<size_t>(i)] * 0.6));
  return levels;
}

struct Built {
  int heat = 0;
  bool compatible = false;
};

class HeatScale : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartNewGame();
    ASSERT_FALSE(HasFatalFailure());
    // A company that has opened its graphics-card office.
    Data::SetBool(Variables::OfficeKeys[kGpu] + "Unlocked", true);
  }

  // Makes `levels` the company's researched levels of `kind`.
  void Research(int kind, const std::vector<int>& levels) {
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
    for (size_t i = 0; i < levels.size(); ++i) Data::SetInt(K + "CharLevel" + std::to_string(i), levels[i]);
  }

  // A design of `kind` with these levels, as the designer computes it.
  Built Design(int kind, const std::vector<int>& levels) {
    Creation& c = *game.creation;
    c.Open();
    EXPECT_NE(c.SelectOffice(kind), Creation::SelectResult::Locked);
    while (c.SeriesOrderID() < c.SeriesCount()) c.ChangeSeries(1);
    c.SetSeriesText("Heat " + std::to_string(++designs));
    c.SetModelText("1");
    EXPECT_EQ(c.ConfirmName(), Creation::ConfirmResult::Started);
    for (size_t i = 0; i < levels.size(); ++i) c.SetValue(static_cast<int>(i), levels[i]);
    Built b;
    b.heat = c.HeatRelease();
    b.compatible = !c.CheckCompatibility();  // it answers whether the design has an error
    c.ClickCancelCreation();
    return b;
  }

  RoadFixture game;
  int designs = 0;
};

TEST_F(HeatScale, PushedChipsComeNearTheHeatLimitAndBalancedOnesStayUnder) {
  const int cpuLimit = Data::GetInt("CpuMaxHeatRelease");
  const int gpuLimit = Data::GetInt("GpuMaxHeatRelease");
  ASSERT_GT(cpuLimit, 0);
  ASSERT_GT(gpuLimit, 0);
  std::string table = "year kind        heat  limit  cooler\n";
  char line[160];

  for (int year : {2012, 2016, 2020}) {
    SCOPED_TRACE(year);
    const std::vector<int> cpuBest = BestLevels(kCpu, year);
    Research(kCpu, cpuBest);
    const Built cpuPushed = Design(kCpu, cpuBest);
    const Built cpuBalanced = Design(kCpu, Balanced(cpuBest, {0, 1, 2}));
    EXPECT_TRUE(cpuPushed.compatible);
    EXPECT_LE(cpuPushed.heat, cpuLimit * 6 / 5);
    if (year >= 2016) {
      EXPECT_GE(cpuPushed.heat, cpuLimit * 17 / 20);
    }
    EXPECT_LT(cpuBalanced.heat, cpuLimit);
    EXPECT_LT(cpuBalanced.heat, cpuPushed.heat * 4 / 5);

    // The PC cooler the same research gives: a tower cooler's rating, and
    // what the best cooler type makes of it.
    const std::vector<int> pcBest = BestLevels(kPC, year);
    const int tower = Data::ComponentValue(kPC, kPcCooling, pcBest[kPcCooling]);
    const int type = pcBest[kPcCoolerType];
    const int pcCooler = type == 0 ? tower / 3 : type == 2 ? tower * 2 : tower;
    for (const auto& [name, b] : {std::pair{"cpu pushed", cpuPushed}, std::pair{"cpu balanced", cpuBalanced}}) {
      std::snprintf(line, sizeof line, "%d %-12s %4d  %5d  PC %s %d W\n", year, name, b.heat, cpuLimit,
                    type == 0   ? "box"
                    : type == 2 ? "liquid"
                                : "tower",
                    pcCooler);
      table += line;
    }

    std::vector<int> gpuBest = BestLevels(kGpu, year);
    Research(kGpu, gpuBest);
    const int fans = Data::ComponentValue(kGpu, kGpuFans, gpuBest[kGpuFans]);
    const int perFan = Data::ComponentValue(kGpu, kGpuCooling, gpuBest[kGpuCooling]);
    std::vector<int> oneFan = gpuBest;
    oneFan[kGpuFans] = 0;
    const std::vector<int> hot = {4, 5, 6, 7, 9, 10};
    const Built gpuPushed = Design(kGpu, gpuBest);
    const Built gpuPushedOneFan = Design(kGpu, oneFan);
    const Built gpuBalanced = Design(kGpu, Balanced(oneFan, hot));
    EXPECT_LT(gpuBalanced.heat, gpuLimit);
    EXPECT_LT(gpuBalanced.heat, gpuPushed.heat * 4 / 5);
    EXPECT_LE(gpuPushed.heat, gpuLimit * 6 / 5);
    if (year >= 2016) {
      EXPECT_GE(gpuPushed.heat, gpuLimit * 17 / 20);
    }
    // The cooler shapes the card: one fan carries the balanced card but not
    // the pushed one, and the pushed one is buildable once a second fan is
    // researched.
    EXPECT_TRUE(gpuBalanced.compatible);
    EXPECT_FALSE(gpuPushedOneFan.compatible);
    EXPECT_EQ(gpuPushed.compatible, fans * perFan >= gpuPushed.heat);
    if (year >= 2016) {
      EXPECT_TRUE(gpuPushed.compatible);
    }
    std::snprintf(line, sizeof line, "%d %-12s %4d  %5d  %d x %d W%s\n", year, "gpu pushed", gpuPushed.heat, gpuLimit,
                  fans, perFan, gpuPushed.compatible ? "" : " (too small)");
    table += line;
    std::snprintf(line, sizeof line, "%d %-12s %4d  %5d  1 x %d W\n", year, "gpu balanced", gpuBalanced.heat, gpuLimit,
                  perFan);
    table += line;
  }
  std::printf("%s", table.c_str());
}

// The smallest cooler holds the first card and no more: a card one step up
// in shaders already needs a better cooler.
TEST_F(HeatScale, TheSmallestCoolerHoldsOnlyTheFirstCard) {
  std::vector<int> levels(Variables::CHAR_KEYS[kGpu].size(), 0);
  std::vector<int> research(levels.size(), 1);
  Research(kGpu, research);
  EXPECT_TRUE(Design(kGpu, levels).compatible);
  levels[5] = 1;
  EXPECT_FALSE(Design(kGpu, levels).compatible);
}

}  // namespace
