// Heat against the market's limits in a designed company's 2012, 2016 and
// 2020: processors and graphics cards built through the designer at the
// levels a steady research pace has bought by then. Pushed to every best
// level, a chip comes near its kind's heat limit once its cores, shaders and
// clocks have grown (2016 on; in the first year a steady spread is still
// far off, since a rival's first chips must stay cool enough not to bind the
// rivals' research on heat, but a first year spent on speed alone passes the
// limit); with its heat-carrying levels about a third lower it stays well
// under. A card's cooler has to be chosen for its heat: two
// fans carry a balanced card, a pushed one needs a third.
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

constexpr int kCpu = 0, kGpu = 1, kBoard = 2, kRam = 3, kPower = 4, kDisk = 5, kOs = 6, kLaptop = 7, kPC = 9;
constexpr int kGpuFans = 14, kGpuCooling = 15;
constexpr int kPcCoolerType = 0, kPcCooling = 1;

// The share of a kind's research a company has paid for by the end of
// `year`, at a steady pace that buys a normal game's levels in 26 years.
double ResearchShare(int year) { return std::clamp((year - 2011) / 26.0, 0.0, 1.0); }

// The levels the steady pace buys in those 26 years: the ladders' tops of the
// 2030s. The ladders go on past them (and cost far more further up), which a
// pace measured against the whole ladder would wrongly speed up.
int PacedTop(int kind, int id) {
  static const std::vector<int> cpu = {19, 50, 55, 20, 4, 5, 19, 19, 11, 14, 17};
  static const std::vector<int> gpu = {17, 56, 5, 8, 60, 24, 19, 15, 1, 15, 15, 6, 4, 4, 2, 24, 18};
  const std::vector<int>* tops = kind == kCpu ? &cpu : kind == kGpu ? &gpu : nullptr;
  const int top = Data::ComponentMaxLevel(kind, id);
  if (!tops || id < 0 || static_cast<size_t>(id) >= tops->size()) return top;
  return std::min(top, (*tops)[static_cast<size_t>(id)]);
}

// The best level of each characteristic of `kind` that the share buys: the
// highest level whose research, counted from the first level up, costs no
// more than the share of all that characteristic's research.
std::vector<int> BestLevels(int kind, int year) {
  std::vector<int> best;
  for (size_t i = 0; i < Variables::CHAR_KEYS[static_cast<size_t>(kind)].size(); ++i) {
    const int id = static_cast<int>(i);
    const int top = PacedTop(kind, id);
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

// The levels of a company that spends the share of all its research on
// `kind` that `year` has bought on the `hot` characteristics alone (each as
// far as that share of its own ladder goes), the rest at their first level.
std::vector<int> FocusedLevels(int kind, int year, const std::vector<int>& hot) {
  const size_t n = Variables::CHAR_KEYS[static_cast<size_t>(kind)].size();
  std::vector<double> total(n, 0.0);
  double all = 0, focused = 0;
  for (size_t i = 0; i < n; ++i) {
    for (int l = 1; l <= PacedTop(kind, static_cast<int>(i)); ++l)
      total[i] += Data::ComponentResearchPrice(kind, static_cast<int>(i), l);
    all += total[i];
  }
  for (int i : hot) focused += total[static_cast<size_t>(i)];
  const double share = std::min(ResearchShare(year) * all / focused, 1.0);
  std::vector<int> levels(n, 0);
  for (int i : hot) {
    double paid = 0;
    for (int l = 1; l <= PacedTop(kind, i); ++l) {
      paid += Data::ComponentResearchPrice(kind, i, l);
      if (paid <= share * total[static_cast<size_t>(i)]) levels[static_cast<size_t>(i)] = l;
    }
  }
  return levels;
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
  int cost = 0;             // production cost in dollars
  int rate = 0;             // technology rate
  std::vector<int> levels;  // as the designer kept them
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

  // A design of `kind` with these levels, as the designer computes it; a
  // laptop or PC takes the company's products `parts` in every slot, its
  // processor and card capped at `cap` percent of their heat.
  Built Design(int kind, const std::vector<int>& levels, int parts = -1, int cap = 100) {
    Creation& c = *game.creation;
    c.Open();
    EXPECT_NE(c.SelectOffice(kind), Creation::SelectResult::Locked);
    while (c.SeriesOrderID() < c.SeriesCount()) c.ChangeSeries(1);
    c.SetSeriesText("Heat " + std::to_string(++designs));
    c.SetModelText("1");
    EXPECT_EQ(c.ConfirmName(), Creation::ConfirmResult::Started);
    for (size_t i = 0; i < levels.size(); ++i) c.SetValue(static_cast<int>(i), levels[i]);
    if (parts >= 0) {
      for (int slot = 0; slot < static_cast<int>(c.ComponentsSelectedArr().size()); ++slot)
        c.SetComponent(slot, -1, parts);
      c.SetHeatCaps(cap, cap);
    }
    Built b;
    b.heat = c.HeatRelease();
    b.compatible = !c.CheckCompatibility();  // it answers whether the design has an error
    b.cost = c.ProductionCost();
    b.rate = c.TechnologyRate();
    for (size_t i = 0; i < levels.size(); ++i) b.levels.push_back(c.GetValue(static_cast<int>(i)));
    c.ClickCancelCreation();
    return b;
  }

  // Files `b` (designed of `kind` at `levels`) as the company's product
  // `n`, for a laptop to take as a part.
  static void Keep(int kind, int n, const std::vector<int>& levels, const Built& b) {
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
    const std::string id = std::to_string(n);
    Data::SetInt(K + "HeatRelease" + id, b.heat);
    Data::SetInt(K + "ProductionCost" + id, b.cost);
    Data::SetInt(K + "ProductionCostNoCooling" + id, b.cost);
    Data::SetInt(K + "Price" + id, b.cost);
    Data::SetInt(K + "TechnologyRate" + id, b.rate);
    Data::SetIntArray(K + "Values" + id, levels);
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

    // The fan count is a short ladder of cheap steps, bought early: every
    // card may have up to three fans.
    std::vector<int> gpuBest = BestLevels(kGpu, year);
    gpuBest[kGpuFans] = Data::ComponentMaxLevel(kGpu, kGpuFans);
    Research(kGpu, gpuBest);
    const int fans = Data::ComponentValue(kGpu, kGpuFans, gpuBest[kGpuFans]);
    const int perFan = Data::ComponentValue(kGpu, kGpuCooling, gpuBest[kGpuCooling]);
    std::vector<int> twoFans = gpuBest;
    twoFans[kGpuFans] = 1;
    const std::vector<int> hot = {4, 5, 6, 7, 9, 10};
    const Built gpuPushed = Design(kGpu, gpuBest);
    const Built gpuPushedTwoFans = Design(kGpu, twoFans);
    const Built gpuBalanced = Design(kGpu, Balanced(twoFans, hot));
    EXPECT_LT(gpuBalanced.heat, gpuLimit);
    EXPECT_LT(gpuBalanced.heat, gpuPushed.heat * 4 / 5);
    EXPECT_LE(gpuPushed.heat, gpuLimit * 6 / 5);
    if (year >= 2016) {
      EXPECT_GE(gpuPushed.heat, gpuLimit * 17 / 20);
    }
    // The cooler shapes the card: two fans carry the balanced card, and
    // from 2016 not the pushed one, which needs the third.
    EXPECT_TRUE(gpuBalanced.compatible);
    EXPECT_EQ(gpuPushed.compatible, fans * perFan >= gpuPushed.heat);
    if (year >= 2016) {
      EXPECT_FALSE(gpuPushedTwoFans.compatible);
      EXPECT_TRUE(gpuPushed.compatible);
    }
    std::snprintf(line, sizeof line, "%d %-12s %4d  %5d  %d x %d W%s\n", year, "gpu pushed", gpuPushed.heat, gpuLimit,
                  fans, perFan, gpuPushed.compatible ? "" : " (too small)");
    table += line;
    std::snprintf(line, sizeof line, "%d %-12s %4d  %5d  2 x %d W\n", year, "gpu balanced", gpuBalanced.heat, gpuLimit,
                  perFan);
    table += line;
  }
  std::printf("%s", table.c_str());
}

// The limit binds from the first year for a company that pushes: its first
// year's research on a chip spent on the heat-carrying levels alone makes a
// chip past the limit at the oldest process, and the process shrinks that
// would bring it back under cost research those levels then lack.
TEST_F(HeatScale, AFirstYearSpentOnSpeedAloneMakesAChipPastTheLimit) {
  struct Case {
    int kind;
    std::vector<int> hot;
    int process;
    const char* limitKey;
  };
  const Case cases[] = {{kCpu, {0, 1, 2}, 3, "CpuMaxHeatRelease"},
                        {kGpu, {4, 5, 6, 7, 9, 10}, 16, "GpuMaxHeatRelease"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    const int limit = Data::GetInt(k.limitKey);
    std::vector<int> levels = FocusedLevels(k.kind, 2012, k.hot);
    std::vector<int> research = levels;
    research[static_cast<size_t>(k.process)] = Data::ComponentMaxLevel(k.kind, k.process);
    Research(k.kind, research);
    const int oldest = Design(k.kind, levels).heat;
    EXPECT_GT(oldest, limit);
    int shrinks = 0, heat = oldest;
    while (heat > limit && shrinks < Data::ComponentMaxLevel(k.kind, k.process)) {
      levels[static_cast<size_t>(k.process)] = ++shrinks;
      heat = Design(k.kind, levels).heat;
    }
    EXPECT_GE(heat, limit * 17 / 20);  // the first process under the limit leaves it near
    std::printf("2012 %s on speed alone: %d W at the oldest process, %d W at process level %d (limit %d W)\n",
                k.kind == kCpu ? "processor" : "graphics card", oldest, heat, shrinks, limit);
  }
}

// Typical designs of each year and kind: every level the year's research has
// bought, except the heat-carrying ones of the chips about a third lower
// (as a company builds for its buyers), with their key figures, heat
// against the limit and production cost. The laptop takes that year's
// processor, card and parts, capped as far as its cooling needs; its
// battery earns a review's praise when its minutes top three times its heat.
TEST_F(HeatScale, TypicalDesignsOfEachYearPrintAsATable) {
  for (int k : {kBoard, kRam, kPower, kDisk, kLaptop})
    Data::SetBool(Variables::OfficeKeys[static_cast<size_t>(k)] + "Unlocked", true);
  const auto text = [](int kind, const std::vector<int>& levels, int id) {
    return Data::ComponentStringValue(kind, id, levels[static_cast<size_t>(id)]);
  };
  std::string table = "year kind         key figures                                             heat/limit  cost $\n";
  char line[240];
  const auto row = [&](int year, const char* kind, const std::string& figures, const std::string& heat, int cost) {
    std::snprintf(line, sizeof line, "%d %-12s %-55s %-11s %6d\n", year, kind, figures.c_str(), heat.c_str(), cost);
    table += line;
  };
  int n = 90;
  for (int year : {2012, 2016, 2020}) {
    SCOPED_TRACE(year);
    ++n;
    std::vector<int> cpu = Balanced(BestLevels(kCpu, year), {0, 1, 2});
    Research(kCpu, BestLevels(kCpu, year));
    const Built cpuB = Design(kCpu, cpu);
    Keep(kCpu, n, cpu, cpuB);
    row(year, "processor",
        text(kCpu, cpu, 0) + " cores " + text(kCpu, cpu, 1) + "/" + text(kCpu, cpu, 2) + " " + text(kCpu, cpu, 3) +
            " " + text(kCpu, cpu, 4) + "-" + text(kCpu, cpu, 7),
        std::to_string(cpuB.heat) + "/" + std::to_string(Data::GetInt("CpuMaxHeatRelease")) + " W", cpuB.cost);

    std::vector<int> gpuResearch = BestLevels(kGpu, year);
    gpuResearch[kGpuFans] = Data::ComponentMaxLevel(kGpu, kGpuFans);
    Research(kGpu, gpuResearch);
    std::vector<int> gpu = Balanced(gpuResearch, {4, 5, 6, 7, 9, 10});
    gpu[kGpuFans] = 1;
    const Built gpuB = Design(kGpu, gpu);
    EXPECT_TRUE(gpuB.compatible);
    Keep(kGpu, n, gpu, gpuB);
    row(year, "graphics",
        text(kGpu, gpu, 0) + " " + text(kGpu, gpu, 2) + " " + text(kGpu, gpu, 1) + " " + text(kGpu, gpu, 5) + " sh " +
            text(kGpu, gpu, 4) + " " + text(kGpu, gpu, 14) + "x" + text(kGpu, gpu, 15),
        std::to_string(gpuB.heat) + "/" + std::to_string(Data::GetInt("GpuMaxHeatRelease")) + " W", gpuB.cost);

    // The other parts at what the year's research bought.
    struct Part {
      int kind;
      const char* name;
      std::vector<int> figures;
    };
    const Part parts[] = {{kBoard, "motherboard", {2, 5, 8, 12, 15}},
                          {kRam, "memory", {0, 1, 2}},
                          {kDisk, "disk", {0, 4, 5, 6}},
                          {kPower, "power supply", {0, 6}}};
    for (const Part& p : parts) {
      const std::vector<int> levels = BestLevels(p.kind, year);
      Research(p.kind, levels);
      const Built b = Design(p.kind, levels);
      Keep(p.kind, n, b.levels, b);
      std::string figures;
      std::vector<int> shown = p.figures;
      if (p.kind == kDisk && b.levels[0] == 0) shown = {0, 1, 2, 3};  // a hard disk's own rows
      for (int id : shown) figures += (figures.empty() ? "" : " ") + text(p.kind, b.levels, id);
      row(year, p.name, figures, "-", b.cost);
    }

    // An OS of the first levels, which asks for nothing the parts lack.
    Keep(kOs, n, std::vector<int>(Variables::CHAR_KEYS[kOs].size(), 0), Built{});
    std::vector<int> laptop = BestLevels(kLaptop, year);
    Research(kLaptop, laptop);
    const int cooling = Data::ComponentValue(kLaptop, 26, laptop[26]);
    int cap = 100;
    Built lap = Design(kLaptop, laptop, n, cap);
    while (cap > 10 && lap.heat > cooling) lap = Design(kLaptop, laptop, n, cap -= 10);
    EXPECT_LE(lap.heat, cooling);
    const int battery = Data::ComponentValue(kLaptop, 24, laptop[24]);
    // The battery ladder reaches a review's "good battery life" for the year's laptop.
    EXPECT_GT(Data::ComponentValue(kLaptop, 24, Data::ComponentMaxLevel(kLaptop, 24)) / 3, lap.heat);
    row(year, "laptop",
        text(kLaptop, laptop, 10) + " " + text(kLaptop, laptop, 11) + " cam " + text(kLaptop, laptop, 14) + " " +
            text(kLaptop, laptop, 24) + (battery / 3 > lap.heat ? " (good)" : "") + " caps " + std::to_string(cap) +
            "%",
        std::to_string(lap.heat) + "/" + std::to_string(cooling) + " W", lap.cost);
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
