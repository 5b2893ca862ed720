// Marketing: a weekly budget in six world regions and five advertising
// channels that make a budget go further. Each region's budget, as a share of
// its cap, gives the region an effectiveness of 0..100 %; the weighted total
// and the weekly spend are what the rest of the game reads: the weekly
// finances charge the spend and turn the effectiveness into popularity, the
// daily sales into more fans, and the staff's paid search sizes its slider
// with the same weekly cap.
//
// The record lives in the static `marketingData` while the game screen lives
// and is saved as JSON under "marketing_data". One Marketing object of the
// game screen (Instance) holds the screen state of the app: the region
// sliders, the open price views and the shown section.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"

struct DayTickSteps;
struct FinanceHooks;

// The saved marketing state, fields in the order of its JSON text.
struct MarketingData {
  int32_t totalEffectiveness = 0;                                // percent, 0..100
  int64_t totalExpenses = 0;                                     // weekly spend in dollars
  std::vector<int32_t> upgradeLevels = std::vector<int32_t>(5);  // per channel, 0..8
  std::vector<int32_t> regionExpenses = std::vector<int32_t>(6);
  std::vector<int32_t> regionEffectiveness = std::vector<int32_t>(6);
};

// One week of marketing as it was charged and what it brought: the week runs
// from one weekly step to the next. Kept for the app's results page only.
struct MarketingWeek {
  std::string date;               // the week's first day, "dd.MM.yyyy"
  int64_t spent = 0;              // what the week's charge took
  int32_t effectiveness = 0;      // the total effectiveness the week ran at
  int64_t fansAtStart = 0;        // the company's fans when the week began
  int64_t fansWon = 0;            // fans the week's sales brought, all told
  int64_t fansFromMarketing = 0;  // of those, the share the effectiveness added
  bool onSale = false;            // a product was on sale, so the budget was charged
  bool stopped = false;           // the charge could not be paid: marketing stopped
  bool open = true;               // the week is still running
};

std::string MarketingDataToJson(const MarketingData& data);
// Reads a saved record; a text that is not such a record answers false with
// the reason in `error` and leaves `out` untouched. Numbers are held to their
// ranges (levels 0..8, effectiveness 0..100, budgets from 0).
bool ReadMarketingData(std::string_view text, MarketingData& out, std::string& error);

class Marketing {
 public:
  static constexpr int kAppId = 4;  // the marketing app's taskbar slot
  static constexpr int kRegions = 6;
  static constexpr int kChannels = 5;
  static constexpr int kMaxLevel = 8;

  // Weight of each region in percent of the cap and of the total.
  static constexpr std::array<int, kRegions> REGION_IMPORTANCE = {25, 20, 15, 15, 15, 10};
  static constexpr std::array<const char*, kRegions> RegionTitleKeys = {"north_america", "europe", "asia",
                                                                        "south_america", "africa", "australia"};
  static constexpr std::array<const char*, kChannels> ChannelTitleKeys = {"billboards", "internet", "television",
                                                                          "magazines", "social_media"};
  // Bonus points of a channel at each level, and the price of the next level.
  static constexpr std::array<int, kMaxLevel + 1> UPGRADE_EFFECTIVENESS_BONUS = {5, 10, 25, 50, 75, 100, 150, 200, 250};
  static constexpr std::array<int, kMaxLevel> UpgradeResearchPoints = {50, 100, 250, 500, 750, 1000, 1250, 1500};
  static constexpr std::array<int64_t, kMaxLevel> UpgradeMoney = {10000000,  25000000,  50000000,  100000000,
                                                                  250000000, 500000000, 750000000, 1000000000};

  static inline MarketingData marketingData;
  // The latest weeks of marketing, oldest first, at most kWeeksKept; saved
  // under "marketing_weeks" once there is one.
  static constexpr size_t kWeeksKept = 8;
  static inline std::vector<MarketingWeek> weeks;
  static inline Marketing* Instance = nullptr;

  struct Hooks {
    std::function<void()> researchPointsChanged;  // the main screen's research-point readout
    // The tutorial's marketing page; empty while the game has no tutorial.
    std::function<void()> showMarketingInfo;
  };
  Hooks hooks;

  Marketing();
  ~Marketing();
  Marketing(const Marketing&) = delete;
  Marketing& operator=(const Marketing&) = delete;

  // Screen state: each region's slider (a whole percentage of its cap), the
  // open price view of each channel, the shown section (0 regions, 1 channels, 2 the weeks' results).
  std::array<int, kRegions> sliderValues{};
  std::array<bool, kChannels> upgradeOpened{};
  int _selSection = 0;

  // When the game screen starts: reads the record, saves it with every save
  // and places the sliders from it (changing nothing).
  void Start();
  // The app opens: the tutorial page the first time, every price view closed.
  void Open();

  // ---- Caps and effectiveness -----------------------------------------------

  // The weekly cap of all regions together, from the monthly revenue.
  static int64_t GetMaxExpenses();
  // Region `region`'s share of the cap (0 outside the six regions).
  static int64_t GetMaxExpenses(int region);
  static int GetMarketingBonus();
  // Effectiveness of a region whose budget is `expensesRatio` (0..1) of its cap.
  static int GetRegionEffectiveness(float expensesRatio);
  static void UpdateEffectiveness();
  static int GetEffectiveness() { return marketingData.totalEffectiveness; }
  // What the budget as it stands will do at the next weekly charge.
  enum class Forecast {
    NoBudget,       // nothing is spent
    NothingOnSale,  // not charged: the weekly charge waits for a product on sale
    NoEffect,       // charged, but the effectiveness is 0
    FansOnly,       // too little effectiveness to add popularity; only fans grow
    Working,        // popularity for every product on sale and more fans
  };
  static Forecast CurrentForecast();
  // The popularity drive a week at effectiveness `e` adds to every product on
  // sale, and the percentage by which it raises the fans the sales bring.
  static float PopularityAdded(int e);
  static float FansBonusPercent(int e) { return static_cast<float>(e) / 2.0f; }
  // A channel's level as the tables can use it (0..8).
  static int ChannelLevel(int id);

  // ---- Steps ------------------------------------------------------------------

  // Sets region `region`'s budget to `v` % of its cap (held to 0..100).
  void SliderValueChanged(int region, int v);
  // Every region keeps its share of a cap that follows the revenue.
  void WeeklyUpdate();
  // The day tick's weekly step: closes the week that ran, applies every
  // region again and opens the week the coming charge pays for.
  void WeekPassed();
  // The weekly finances could not pay: every budget and both totals go to 0.
  void StopMarketing();

  enum class UpgradeResult { Nothing, Opened, Closed, Bought, Refused };
  // The channel row's click: closes an open price view, otherwise as ClickUpgrade.
  UpgradeResult Click(int id);
  // Opens the price view, or with it open buys the next level: the money is
  // paid first and the research points are taken only once it is.
  UpgradeResult ClickUpgrade(int id);
  void CloseUpgrade(int id);
  void SelectSection(int id);

  // ---- Saving and the rest of the game -----------------------------------------

  static void LoadMarketingData();
  static void SaveMarketingData();
  void ConnectDayTick(DayTickSteps& steps);
  static void ConnectFinance(FinanceHooks& hooks);

 private:
  Subscription saveSubscription_;
  bool started_ = false;  // only a started screen's record is written at its end
};
