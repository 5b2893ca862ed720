/*
 * Turns weekly regional budgets into an effectiveness percentage and keeps a short history of what
 * each week brought. Moving a slider sets a region's dollars and effectiveness, then the weighted
 * totals that the finance hooks hand out. Once a week WeekPassed closes the running week, fits the
 * budgets to the current cap and opens the next week. If the charge fails, the finance hook calls
 * StopMarketing, which clears the budgets and marks the week just opened. Record and history are
 * static and shared, while sliders and open price views belong to the object; Start must load the
 * record before saves are subscribed.
 */
#include "management/marketing.h"

#include <algorithm>

#include "platform/numbers.h"
#include "simulation/day_tick_steps.h"
#include "simulation/finance_controller.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/json_fields.h"

namespace {

bool ValidRegion(int r) { return r >= 0 && r < Marketing::kRegions; }
bool ValidChannel(int c) { return c >= 0 && c < Marketing::kChannels; }

// The key names must match those in WeeksFromText, which quietly replaces a missing field with
// zero, false or an empty date.
Json WeeksToJson(const std::vector<MarketingWeek>& weeks) {
  Json list = Json::array();
  for (const MarketingWeek& w : weeks) {
    Json o = Json::object();
    o["date"] = w.date;
    o["spent"] = w.spent;
    o["effectiveness"] = w.effectiveness;
    o["fansAtStart"] = w.fansAtStart;
    o["fansWon"] = w.fansWon;
    o["fansFromMarketing"] = w.fansFromMarketing;
    o["onSale"] = w.onSale;
    o["stopped"] = w.stopped;
    o["open"] = w.open;
    list.push_back(std::move(o));
  }
  return list;
}

// The weeks are only shown, never computed with: a text that does not read
// starts the list afresh.
std::vector<MarketingWeek> WeeksFromText(const std::string& text) {
  std::vector<MarketingWeek> weeks;
  Json root;
  std::string error;
  if (text.empty() || !JsonFields::ParseText(text, root, error) || !root.is_array()) return weeks;
  for (const Json& o : root) {
    if (!o.is_object()) continue;
    MarketingWeek w;
    // A missing, non-integer or negative number counts as 0, so one bad field does not cost the
    // whole week.
    const auto num = [&o](const char* key) -> int64_t {
      const auto it = o.find(key);
      return it != o.end() && it->is_number_integer() ? std::max<int64_t>(it->get<int64_t>(), 0) : 0;
    };
    // A missing flag reads as false, also for "open", although a new MarketingWeek starts open.
    // Such a week is therefore never closed a second time by WeekPassed.
    const auto flag = [&o](const char* key) {
      const auto it = o.find(key);
      return it != o.end() && it->is_boolean() && it->get<bool>();
    };
    const auto date = o.find("date");
    if (date != o.end() && date->is_string()) w.date = date->get<std::string>();
    w.spent = num("spent");
    // Limited while still 64 bits wide; narrowing first could turn a huge value into a plausible
    // one.
    w.effectiveness = static_cast<int32_t>(std::min<int64_t>(num("effectiveness"), 100));
    w.fansAtStart = num("fansAtStart");
    w.fansWon = num("fansWon");
    w.fansFromMarketing = num("fansFromMarketing");
    w.onSale = flag("onSale");
    w.stopped = flag("stopped");
    w.open = flag("open");
    weeks.push_back(std::move(w));
  }
  // The list runs oldest first, so the surplus is cut from the front and the latest weeks stay.
  if (weeks.size() > Marketing::kWeeksKept)
    weeks.erase(weeks.begin(), weeks.end() - static_cast<std::ptrdiff_t>(Marketing::kWeeksKept));
  return weeks;
}

}  // namespace

std::string MarketingDataToJson(const MarketingData& d) {
  Json root = Json::object();
  root["totalEffectiveness"] = d.totalEffectiveness;
  root["totalExpenses"] = d.totalExpenses;
  root["upgradeLevels"] = d.upgradeLevels;
  root["regionExpenses"] = d.regionExpenses;
  root["regionEffectiveness"] = d.regionEffectiveness;
  return root.dump();
}

bool ReadMarketingData(std::string_view text, MarketingData& out, std::string& error) {
  Json root;
  if (!JsonFields::ParseText(text, root, error)) return false;
  if (!JsonFields::ExpectObject(root, error, "marketing_data")) return false;
  // Everything is read into a local record and moved to `out` only after the last check, so no
  // failure can leave it half filled.
  MarketingData d;
  if (!ReadJsonMember(root, "totalEffectiveness", d.totalEffectiveness, error, {}) ||
      !ReadJsonMember(root, "totalExpenses", d.totalExpenses, error, {}) ||
      !ReadJsonMember(root, "upgradeLevels", d.upgradeLevels, error, {}) ||
      !ReadJsonMember(root, "regionExpenses", d.regionExpenses, error, {}) ||
      !ReadJsonMember(root, "regionEffectiveness", d.regionEffectiveness, error, {})) {
    error = JsonFields::TopLevelError(error);
    return false;
  }
  // The region loops index these lists up to kRegions without looking at their size, so a shorter
  // list must be refused here.
  if (d.regionExpenses.size() != Marketing::kRegions || d.regionEffectiveness.size() != Marketing::kRegions) {
    error = "the record does not hold six regions";
    return false;
  }
  if (d.upgradeLevels.size() != Marketing::kChannels) {
    error = "the record does not hold one level per channel";
    return false;
  }
  // Whatever a damaged or edited text holds, every number stays where the
  // tables and the week's charge can use it.
  for (int32_t& l : d.upgradeLevels) l = std::clamp(l, 0, Marketing::kMaxLevel);
  for (int32_t& e : d.regionEffectiveness) e = std::clamp(e, 0, 100);
  for (int32_t& e : d.regionExpenses) e = std::max(e, 0);
  d.totalEffectiveness = std::clamp(d.totalEffectiveness, 0, 100);
  d.totalExpenses = std::max<int64_t>(d.totalExpenses, 0);
  out = std::move(d);
  return true;
}

Marketing::Marketing() { Instance = this; }

Marketing::~Marketing() {
  // The screen's end writes the record one last time and clears it.
  saveSubscription_.Reset();
  if (started_) {
    // Must come before the clearing below, since it writes the same static record.
    SaveMarketingData();
    marketingData = MarketingData{};
    weeks.clear();
  }
  if (Instance == this) Instance = nullptr;
}

void Marketing::Start() {
  started_ = true;
  // Loaded before the subscription: a save arriving earlier would overwrite the stored record with
  // the empty one.
  LoadMarketingData();
  saveSubscription_ = Data::ON_SAVE_ACTION.Subscribe([] { SaveMarketingData(); });
  // Sliders are set directly and not through SliderValueChanged, which would round the stored
  // budgets to whole percents. A budget of 750,000 under a cap of 2,500,000 puts the slider at 30.
  for (int r = 0; r < kRegions; ++r) {
    const int64_t cap = GetMaxExpenses(r);
    const int64_t v =
        cap > 0 ? static_cast<int64_t>(marketingData.regionExpenses[static_cast<size_t>(r)]) * 100 / cap : 0;
    sliderValues[static_cast<size_t>(r)] = static_cast<int>(std::clamp<int64_t>(v, 0, 100));
  }
  upgradeOpened.fill(false);
}

void Marketing::Open() {
  // The setting is written only when there is a page to show, so opening the app without the hook
  // does not use up the first time.
  if (hooks.showMarketingInfo && !Data::GetBoolSetting("MarketingInfo", false)) {
    Data::SetBoolSetting("MarketingInfo", true);
    hooks.showMarketingInfo();
  }
  upgradeOpened.fill(false);
}

int64_t Marketing::GetMaxExpenses() {
  // 5 % of the smaller of a third of the best month and the mean of the
  // months with revenue, in whole thousands.
  const std::vector<int64_t> revenue = Data::GetLongArray("MonthlyRevenue");
  const int64_t a = CustomMath::Max(revenue) / 3;
  const int64_t b = CustomMath::Average(revenue, true);
  // A best month of 600 million and a mean of 300 million give min(200, 300) million, so the cap
  // is 10 million. Dividing before multiplying is what leaves whole thousands.
  int64_t cap = std::clamp<int64_t>(std::min(a, b) / 20000 * 1000, 1000000, 15000000);
  // Doubled after the limits, so at this difficulty the cap runs from 2 to 30 million.
  if (FinanceController::Difficulty == 2) cap *= 2;
  return cap;
}

int64_t Marketing::GetMaxExpenses(int region) {
  if (!ValidRegion(region)) return 0;
  // The weights add up to 100, so the regional caps share out the whole: 10 million gives the
  // first region 2.5 million.
  return GetMaxExpenses() * REGION_IMPORTANCE[static_cast<size_t>(region)] / 100;
}

int Marketing::ChannelLevel(int id) {
  if (!ValidChannel(id) || static_cast<size_t>(id) >= marketingData.upgradeLevels.size()) return 0;
  // Callers use the result as an index into the bonus and price tables, so it must stay within
  // 0..kMaxLevel.
  return std::clamp(marketingData.upgradeLevels[static_cast<size_t>(id)], 0, kMaxLevel);
}

int Marketing::GetMarketingBonus() {
  int bonus = 0;
  // Level 0 already counts 5, so five untouched channels give 25 and five full ones 1250.
  for (int c = 0; c < kChannels; ++c) bonus += UPGRADE_EFFECTIVENESS_BONUS[static_cast<size_t>(ChannelLevel(c))];
  return bonus;
}

// The exponent 0.75 makes each further dollar count for less. With untouched channels and a cap of
// 10 million, B is 25 and d is 100, so s is 25. A full budget then gives 31.6 * (11.2 + 5) / 10,
// about 51, while half the budget still gives 30.
int Marketing::GetRegionEffectiveness(float expensesRatio) {
  const float B = static_cast<float>(GetMarketingBonus());
  const int64_t M = GetMaxExpenses();
  const float d = static_cast<float>(std::clamp<int64_t>(M / 1000000, 100, 1000));
  const float e = B / d;
  const float s = e < 0.0f ? 0.0f : std::min(e, 1.0f) * 100.0f;
  const float ratio = std::max(expensesRatio, 0.0f);
  const float x = Num::Pow(ratio * 100.0f, 0.75f) * (Num::Pow(s, 0.75f) + 5.0f) / 10.0f;
  return std::clamp(Num::FloatToInt(x), 0, 100);
}

void Marketing::UpdateEffectiveness() {
  int64_t expenses = 0;
  int64_t weighted = 0;
  for (int r = 0; r < kRegions; ++r) {
    expenses += marketingData.regionExpenses[static_cast<size_t>(r)];
    weighted += static_cast<int64_t>(marketingData.regionEffectiveness[static_cast<size_t>(r)]) *
                REGION_IMPORTANCE[static_cast<size_t>(r)];
  }
  marketingData.totalExpenses = expenses;
  // Dividing by the weights' sum of 100 makes this a weighted mean. If only the first region runs,
  // at 51, the total is 51 * 25 / 100, cut to 12.
  marketingData.totalEffectiveness = static_cast<int32_t>(std::clamp<int64_t>(weighted / 100, 0, 100));
}

void Marketing::SliderValueChanged(int region, int v) {
  if (!ValidRegion(region)) return;
  v = std::clamp(v, 0, 100);
  const size_t r = static_cast<size_t>(region);
  sliderValues[r] = v;
  // The cap is divided first, so budgets move in whole hundredths of it: 2,500,000 at 30 gives
  // 750,000. The largest regional cap is 7.5 million, which fits 32 bits.
  marketingData.regionExpenses[r] = static_cast<int32_t>(GetMaxExpenses(region) / 100 * v);
  marketingData.regionEffectiveness[r] = GetRegionEffectiveness(static_cast<float>(v) / 100.0f);
  // Last, because the totals are summed from the two values just written.
  UpdateEffectiveness();
}

// What carries over is the dollar budget, turned into a whole percentage of the present cap and
// back. 750,000 under a cap grown to 3,000,000 becomes 25 % and stays 750,000, with a lower
// effectiveness; under 2,600,000 it is cut to 28 %, or 728,000. Must also run after a channel
// upgrade, since the stored effectiveness depends on the bonus.
void Marketing::WeeklyUpdate() {
  for (int r = 0; r < kRegions; ++r) {
    const int64_t cap = GetMaxExpenses(r);
    // A budget above a cap that has fallen is held to the new cap: the
    // slider cannot show more, and the region is rated for what it pays.
    const int64_t p =
        cap > 0 ? static_cast<int64_t>(marketingData.regionExpenses[static_cast<size_t>(r)]) * 100 / cap : 0;
    SliderValueChanged(r, static_cast<int>(std::clamp<int64_t>(p, 0, 100)));
  }
}

float Marketing::PopularityAdded(int e) { return FinanceController::MarketingPopularity(e); }

// The order of the tests matters: the first one that applies is the answer, and each later case
// takes the earlier ones as ruled out. A small budget in one light region can still end in
// NoEffect, because the weighted total is cut to 0.
Marketing::Forecast Marketing::CurrentForecast() {
  const MarketingData& d = marketingData;
  if (d.totalExpenses <= 0) return Forecast::NoBudget;
  if (SellingsList::Count() == 0) return Forecast::NothingOnSale;
  if (d.totalEffectiveness <= 0) return Forecast::NoEffect;
  if (PopularityAdded(d.totalEffectiveness) <= 0.0f) return Forecast::FansOnly;
  return Forecast::Working;
}

void Marketing::WeekPassed() {
  const int64_t fans = Data::GetLong("Fans", 0);
  if (!weeks.empty() && weeks.back().open) {
    MarketingWeek& w = weeks.back();
    w.open = false;
    // A week in which the company lost fans counts as 0 won, not as a negative number.
    w.fansWon = std::max<int64_t>(fans - w.fansAtStart, 0);
    // The sales' fans were multiplied by 1 + E/200: this is the part that
    // multiplier added.
    const double e = w.stopped || !w.onSale ? 0.0 : static_cast<double>(w.effectiveness) / 200.0;
    // With an effectiveness of 50, e is 0.25, so of 1000 fans won 1000 * 0.25 / 1.25 = 200 came
    // from marketing: 800 without it, times 1.25, is 1000.
    w.fansFromMarketing = static_cast<int64_t>(static_cast<double>(w.fansWon) * e / (1.0 + e));
  }
  // Runs before the new week is recorded, so the entry holds the spend and effectiveness under the
  // new cap. The closed week used the effectiveness noted when it began and is not affected.
  WeeklyUpdate();
  const MarketingData& d = marketingData;
  // A week without any budget leaves no entry, so the last one in the list may lie further back
  // than a week.
  if (d.totalExpenses <= 0 && d.totalEffectiveness <= 0) return;
  MarketingWeek w;
  w.date = TimeController::GetDateString();
  w.onSale = SellingsList::Count() > 0;
  w.spent = w.onSale ? d.totalExpenses : 0;
  w.effectiveness = d.totalEffectiveness;
  w.fansAtStart = fans;
  weeks.push_back(std::move(w));
  // One entry is added per call and loading trims the list too, so removing a single one is
  // enough.
  if (weeks.size() > kWeeksKept) weeks.erase(weeks.begin());
}

void Marketing::StopMarketing() {
  // The week just opened was not paid for.
  if (!weeks.empty() && weeks.back().open) {
    weeks.back().stopped = true;
    weeks.back().spent = 0;
    weeks.back().effectiveness = 0;
  }
  std::fill(marketingData.regionExpenses.begin(), marketingData.regionExpenses.end(), 0);
  std::fill(marketingData.regionEffectiveness.begin(), marketingData.regionEffectiveness.end(), 0);
  marketingData.totalExpenses = 0;
  marketingData.totalEffectiveness = 0;
  // With every budget at 0 this brings the sliders down to 0 as well. Channel levels are kept.
  WeeklyUpdate();
}

Marketing::UpgradeResult Marketing::Click(int id) {
  if (!ValidChannel(id)) return UpgradeResult::Nothing;
  if (upgradeOpened[static_cast<size_t>(id)]) {
    CloseUpgrade(id);
    return UpgradeResult::Closed;
  }
  return ClickUpgrade(id);
}

Marketing::UpgradeResult Marketing::ClickUpgrade(int id) {
  if (!ValidChannel(id)) return UpgradeResult::Nothing;
  const int level = ChannelLevel(id);
  // Also guards the price tables, which have no entry for the step beyond the highest level.
  if (level >= kMaxLevel) return UpgradeResult::Nothing;
  const size_t c = static_cast<size_t>(id);
  // Buying takes two clicks: the first only opens the price view and spends nothing.
  if (!upgradeOpened[c]) {
    upgradeOpened[c] = true;
    return UpgradeResult::Opened;
  }
  const int rp = UpgradeResearchPoints[static_cast<size_t>(level)];
  const int64_t money = UpgradeMoney[static_cast<size_t>(level)];
  // Both prices are checked before anything is taken, so a lack of research points cannot cost the
  // player money. A refusal leaves the price view open.
  if (Data::GetInt("ResearchPoints", 0) < rp || Data::GetLong("Balance", 0) < money) return UpgradeResult::Refused;
  if (!FinanceController::RemoveMoney(money, "N", "Marketing upgrade", false, false)) return UpgradeResult::Refused;
  Data::SetInt("ResearchPoints", Data::GetInt("ResearchPoints", 0) - rp);
  if (hooks.researchPointsChanged) hooks.researchPointsChanged();
  // Raised before WeeklyUpdate, which rates the regions by the new bonus; the first step of one
  // channel lifts it by 5. Existing budgets thus gain at once.
  marketingData.upgradeLevels[c] = level + 1;
  WeeklyUpdate();
  upgradeOpened[c] = false;
  return UpgradeResult::Bought;
}

void Marketing::CloseUpgrade(int id) {
  if (ValidChannel(id)) upgradeOpened[static_cast<size_t>(id)] = false;
}

void Marketing::SelectSection(int id) {
  if (id >= 0 && id <= 2) _selSection = id;
}

void Marketing::LoadMarketingData() {
  const std::string text = Data::GetString("marketing_data", "");
  MarketingData loaded;
  if (!text.empty()) {
    std::string error;
    if (!ReadMarketingData(text, loaded, error)) {
      // Kept beside the slot so the next save does not lose it without trace.
      Data::SetString("marketing_data_unreadable", text);
      CustomDebug::LogFailure("The marketing record could not be read, marketing starts afresh: " + error);
      loaded = MarketingData{};
    }
  }
  marketingData = std::move(loaded);
  // Read separately from the record, so an unreadable record does not take the history with it,
  // nor the other way round.
  weeks = WeeksFromText(Data::GetString("marketing_weeks", ""));
}

void Marketing::SaveMarketingData() {
  Data::SetString("marketing_data", MarketingDataToJson(marketingData));
  // A game that never ran a campaign keeps its save as it was.
  if (!weeks.empty()) Data::SetString("marketing_weeks", WeeksToJson(weeks).dump());
}

void Marketing::ConnectDayTick(DayTickSteps& steps) {
  // The step holds a pointer to this object and must not be called once the object is gone.
  steps.marketingWeekly = [this] { WeekPassed(); };
}

// These hooks capture no object. The two readings come from the static record, and stopping looks
// up Instance at the time of the call, doing nothing when there is none.
void Marketing::ConnectFinance(FinanceHooks& hooks) {
  hooks.marketingEffectiveness = [] { return marketingData.totalEffectiveness; };
  hooks.marketingExpenses = [] { return marketingData.totalExpenses; };
  hooks.stopMarketing = [] {
    if (Instance) Instance->StopMarketing();
  };
}
