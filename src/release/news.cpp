// The rivals' calendar and releases; see news.h.
#include "release/news.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

#include "designer/creation_tables.h"
#include "designer/product_formulas.h"
#include "market/news_feed.h"
#include "market/release_calendar.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "release/benchmarks_controller.h"
#include "release/copies_panel.h"
#include "release/presentation.h"
#include "release/rival_products.h"
#include "release/text_format.h"
#include "simulation/day_tick_steps.h"
#include "simulation/finance_controller.h"
#include "simulation/rivals_monthly.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

constexpr int kCpu = 0, kGpu = 1, kMotherboard = 2, kRam = 3, kPowerSupply = 4, kDisk = 5, kOS = 6, kLaptop = 7,
              kPC = 9;
constexpr size_t kOnSaleLimit = 8;

// An out-of-range kind is clamped to the nearest end instead of indexing past the keys. The
// reference points into the shared table, so it stays valid across the awaits of ReleaseComponent.
const std::string& KindKey(int k) { return Variables::OfficeKeys[static_cast<size_t>(std::clamp(k, 0, 9))]; }
// Builds the store key of one rival's field for one kind, such as "Company3CpuOnSale".
std::string CompanyKey(int c, const std::string& K, const char* field) {
  return "Company" + std::to_string(c) + K + field;
}

int32_t Level(const std::vector<int32_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

// A level scaled by the series' share, truncated and kept in range.
void Scale(std::vector<int32_t>& v, size_t i, float s) {
  if (i >= v.size()) return;
  // Truncation loses the fraction: level 7 at a share of 0.5 becomes 3.
  v[i] = std::clamp(Num::FloatToInt(static_cast<float>(v[i]) * s), 0, 100000);
}

// Raises level `ch` of kind `k` one step at a time until its value reaches
// `need`, never past the highest level.
void RaiseTo(std::vector<int32_t>& v, int k, size_t ch, int64_t need) {
  if (ch >= v.size()) return;
  // The loop also stops at the top level, so the value may still be short of `need` afterwards. A
  // level that already reaches it is left as it is.
  const int32_t top = Data::ComponentMaxLevel(k, static_cast<int>(ch));
  while (v[ch] < top && Data::ComponentValue(k, static_cast<int>(ch), v[ch]) < need) ++v[ch];
}

// Lowers level `ch` until its value is at most `limit`, never below 0.
void LowerTo(std::vector<int32_t>& v, int k, size_t ch, int64_t limit) {
  if (ch >= v.size()) return;
  while (v[ch] > 0 && Data::ComponentValue(k, static_cast<int>(ch), v[ch]) > limit) --v[ch];
}

void InsertFront(const std::string& key, int32_t value, size_t limit) {
  std::vector<int32_t> list = Data::GetIntArray(key);
  // The newest entry comes first, so cutting the list to `limit` drops the oldest ones.
  list.insert(list.begin(), value);
  if (list.size() > limit) list.resize(limit);
  Data::SetIntArray(key, list);
}

// The running average of price per technology point: the first value
// outright, then a quarter of each new one.
void AverageInto(const std::string& key, float r) {
  const float stored = Data::GetFloat(key, 0.0f);
  // A stored 0 means no average yet, and a non-finite one is replaced so that it cannot spoil
  // later averages. With 2 stored, a new value of 4 gives (4 + 6) / 4 = 2.5.
  Data::SetFloat(key, (stored == 0.0f || !std::isfinite(stored)) ? r : (r + 3.0f * stored) * 0.25f);
}

// The rival's levels of a kind shaped to one series.
void ShapeLevels(std::vector<int32_t>& V, int k, int c, float m, float s, const ComponentRelease& release,
                 float maxPerformanceMult, bool debug) {
  // The two factors are used differently: `s` scales levels, while for motherboards and disks the
  // whole part of `m` is itself level 0. A kind without a case keeps the rival's levels unchanged.
  switch (k) {
    case kCpu: {
      const int32_t before = Level(V, 0);
      Scale(V, 0, s);
      if (debug) {
        char text[256];
        std::snprintf(text, sizeof text,
                      "%s\nValues[0] (start): %d, values[0] (end): %d, release.performance_multiplier: %s, "
                      "max_performance_multiplier: %s",
                      release.SeriesName.c_str(), before, Level(V, 0), ProductFormulas::FloatText(m).c_str(),
                      ProductFormulas::FloatText(maxPerformanceMult).c_str());
        CustomDebug::Log(text);
      }
      // A new processor takes at least the market's current memory type, which the memory case
      // below moves forward.
      if (V.size() > 4) V[4] = std::max(V[4], Data::GetInt("MaxRamType", 0));
      const int64_t minClock = Data::GetInt("MinRAMClock", 0), maxClock = Data::GetInt("MaxRamClock", 0);
      const int64_t minSize = Data::GetInt("MinRAMSize", 0), maxSize = Data::GetInt("MaxRamSize", 0);
      // The supported memory must reach a quarter of the way from the market's lowest to its
      // highest: between 800 and 3200 that is 1400. This runs after the scaling, so a weak series
      // is lifted too.
      RaiseTo(V, kCpu, 7, minClock + (maxClock - minClock) / 4);
      RaiseTo(V, kCpu, 6, minSize + (maxSize - minSize) / 4);
      break;
    }
    case kGpu: {
      for (size_t i : {0u, 5u, 6u, 7u, 9u, 10u}) Scale(V, i, s);
      // Level 9 has no meaning without level 8 here, so it is zeroed with it.
      if (Level(V, 8) == 0 && V.size() > 9) V[9] = 0;
      // The cooling steps index levels 14 and 15 directly, so a shorter array has to stop here.
      if (V.size() <= 15) break;
      const float F = RivalProducts::FactoryMultiplier(c);
      // The heat is taken after the scaling, because the fans and cooling must suit this series
      // and not the rival's full levels.
      int64_t H = ProductFormulas::GetParametrs(V, kGpu, F).heat;
      // The cooling of one unit at the current level 15. It is a lambda because that level rises
      // below and each test needs the new value.
      auto C = [&] { return static_cast<int64_t>(Data::ComponentValue(kGpu, 15, V[15])); };
      int32_t& fans = V[14];
      // Total cooling is one unit times fans + 1. With 100 per unit, a heat of 90 needs no fan,
      // 180 one and 350 two. A card that started with no fan or one never gets more, so the count
      // can fall but not rise.
      if (C() >= H || fans == 0) {
        fans = 0;
      } else if (H <= 2 * C() || fans == 1) {
        fans = 1;
      } else {
        fans = 2;
      }
      // Better cooling is tried before any performance is given up: at 100 per unit and two fans,
      // a heat of 350 exceeds 300, so level 15 rises until the product suffices or the top is
      // reached.
      const int32_t top = Data::ComponentMaxLevel(kGpu, 15);
      while (V[15] < top && C() * (fans + 1) < H) ++V[15];
      // Still too hot: every unit gives a level until the cooling copes or
      // nothing is left to lower.
      auto anyLeft = [&] {
        // Levels 14 and 15 are left out, as they are the fans and the cooling itself.
        for (size_t i = 0; i <= 13; ++i)
          if (V[i] > 0) return true;
        return false;
      };
      // The heat must be worked out again after each pass. The loop ends because every pass lowers
      // each level that is still above 0.
      while (C() * (fans + 1) < H && anyLeft()) {
        for (size_t i = 0; i <= 13; ++i) V[i] = std::max(V[i] - 1, 0);
        H = ProductFormulas::GetParametrs(V, kGpu, F).heat;
      }
      break;
    }
    case kMotherboard: {
      if (V.empty()) break;
      // The whole part of the multiplier becomes level 0 and picks the column of the limit tables.
      // A multiplier of 2.0 picks column 2, with at most 8 memory slots; the clamp keeps the index
      // within the five columns.
      V[0] = std::max(Num::FloatToInt(m), 0);
      const size_t f = static_cast<size_t>(std::clamp(V[0], 0, 4));
      static constexpr int kMemorySlots[] = {4, 4, 8, 8, 4}, kSata[] = {3, 4, 8, 8, 3}, kX16[] = {1, 2, 4, 6, 1},
                           kX1[] = {0, 1, 2, 2, 0}, kUsbA[] = {6, 8, 12, 12, 8}, kUsbC[] = {6, 8, 8, 8, 8};
      LowerTo(V, kMotherboard, 1, kMemorySlots[f]);
      // Characteristic 3 is limited by the value of characteristic 1, so this has to follow the
      // line that lowers level 1.
      LowerTo(V, kMotherboard, 3, Data::ComponentValue(kMotherboard, 1, Level(V, 1)));
      LowerTo(V, kMotherboard, 6, kSata[f]);
      LowerTo(V, kMotherboard, 10, kX16[f]);
      LowerTo(V, kMotherboard, 11, kX1[f]);
      LowerTo(V, kMotherboard, 13, kUsbA[f]);
      LowerTo(V, kMotherboard, 14, kUsbC[f]);
      if (V.size() > 2) V[2] = Data::GetInt("MaxRamType", 0);
      break;
    }
    case kRam: {
      Scale(V, 1, s);
      if (V.empty()) break;
      const int32_t maxType = Data::GetInt("MaxRamType", 0);
      // A rival behind the market is lifted to the current memory type. One ahead of it sets the
      // new type for everyone, restarts the upgrade day count and gets a news item; later
      // processors and motherboards pick the type up from the store.
      if (V[0] < maxType) {
        V[0] = maxType;
      } else if (V[0] > maxType) {
        Data::SetInt("MaxRamType", V[0]);
        Data::SetInt("MaxRamTypeUpgradeDays", 0);
        if (News::Instance) News::Instance->AddRamTypeNew(V[0], c);
      }
      // These market bests only grow, and the processor case above reads them for its memory
      // support.
      Data::SetInt("MaxRamSize", std::max(Data::GetInt("MaxRamSize", 0), Data::ComponentValue(kRam, 1, Level(V, 1))));
      Data::SetInt("MaxRamClock", std::max(Data::GetInt("MaxRamClock", 0), Data::ComponentValue(kRam, 2, Level(V, 2))));
      break;
    }
    case kPowerSupply:
      for (size_t i = 0; i <= 4; ++i) Scale(V, i, s);
      break;
    case kDisk:
      if (V.empty()) break;
      V[0] = std::max(Num::FloatToInt(m), 0);
      // Levels 4 to 6 are cleared for disk type 0 and levels 1 to 3 for the other types, so a disk
      // keeps only the group that belongs to its type.
      for (size_t i = V[0] == 0 ? 4 : 1, end = i + 3; i < end && i < V.size(); ++i) V[i] = 0;
      if (V[0] > 0) {
        LowerTo(V, kDisk, 5, CreationTables::SsdSpeedLimit(V[0]));
        LowerTo(V, kDisk, 6, CreationTables::SsdSpeedLimit(V[0]));
      }
      break;
    default:
      break;
  }
}

}  // namespace

News::News() {
  Instance = this;
  // A rival that falls behind the market catches its levels up through its
  // own research, as in its monthly step.
  hooks.upgradeCompaniesTechnologies = &RivalsMonthly::UpgradeCompaniesTechnologies;
  // The assembly calls back through this object, and the lambdas look at `hooks` only when they
  // run, so the game may set its hooks after construction. Without a partnership hook the answer
  // is 0.
  assembly_.hooks.contractValue = [this] { return GetContractValue(); };
  assembly_.hooks.requestPartnership = [this](int company, int officeID, int id, int64_t copies, float wanted,
                                              float minimum, bool isPc) -> Task<float> {
    if (!hooks.requestPartnership) co_return 0.0f;
    co_return co_await hooks.requestPartnership(company, officeID, id, copies, wanted, minimum, isPc);
  };
  assembly_.hooks.forceClosePartnership = [this] {
    if (hooks.forceClosePartnership) hooks.forceClosePartnership();
  };
}

News::~News() {
  // The first release's routine works on this object, so it must not outlive it.
  if (scheduler_ && firstReleaseId_ != 0 && scheduler_->IsRunning(firstReleaseId_)) scheduler_->Stop(firstReleaseId_);
  // Cleared only if it still points here, so that a newer instance is not unregistered.
  if (Instance == this) Instance = nullptr;
}

void News::ConnectDayTick(DayTickSteps& steps) {
  steps.newsDaily = [this](int month, int day) { return DailyUpdate(month, day); };
  steps.newsMayWait = [this](int month, int day) { return MayWait(month, day); };
  steps.resetReleaseCalendar = [this] { ResetCalendar(); };
}

void News::ConnectRelease(CopiesPanel& copies, Presentation& presentation) {
  // Company -1 marks the player as the maker of the new memory type.
  copies.hooks.announceRamType = [this](int type) { AddRamTypeNew(type, -1); };
  presentation.hooks.addPlayerPresentationNew = [this](const std::vector<std::pair<int, int>>& products) {
    std::vector<int> offices, ids;
    for (const auto& [office, id] : products) {
      offices.push_back(office);
      ids.push_back(id);
    }
    AddPlayerPresentationNew(offices, ids);
  };
}

void News::Start(Scheduler& scheduler) {
  scheduler_ = &scheduler;
  const int stored = Data::GetInt("ReleaseId", 0);
  // A damaged save must not index past the calendar.
  releaseID = stored >= 0 && stored < ReleaseCalendar::kEntries ? stored : 0;
  SetReleaseDate();
  // The routine sets "StartRelease" itself, so the rivals' first products are made once per save.
  // Its id is kept for the destructor.
  if (!Data::GetBool("StartRelease", false)) firstReleaseId_ = scheduler.Start(FirstReleaseCompetitors());
}

void News::SetReleaseDate() {
  // Needs a valid releaseID, which Start, ResetCalendar and DailyUpdate ensure before they call
  // it.
  const ComponentsPresentation& e = ReleaseCalendar::Presentations()[static_cast<size_t>(releaseID)];
  releaseDay = e.Day();
  releaseMonth = e.Month();
}

void News::ResetCalendar() {
  releaseID = 0;
  // The pending date follows the entry, so the first entry waits for its own day.
  SetReleaseDate();
}

void News::Update() {
  // The feed rows written since the last frame go to the top of the news
  // app's list, oldest first.
  const int count = NewsFeed::Count();
  // The last _newsOnUpdate rows are the new ones: with 10 rows and 2 new, rows 8 and 9 are passed
  // on. Each increment must therefore go with exactly one appended row.
  for (int i = count - _newsOnUpdate; i < count; ++i)
    if (hooks.feedAddNew) hooks.feedAddNew(i);
  _newsOnUpdate = 0;
  // The pool is refilled here on the next frame after a draw, so an assembly normally just takes a
  // ready value.
  if (_getContractMult) {
    _getContractMult = false;
    TopUpContractPool();
  }
}

void News::TopUpContractPool() {
  while (_contractValues.size() < kContractPoolSize) _contractValues.push_back(Random::RangeInclusive(0.75f, 1.1f));
}

float News::GetContractValue() {
  // Filled at once when empty (before the first frame), so an assembly never
  // finds the pool dry.
  if (_contractValues.empty()) TopUpContractPool();
  const float v = _contractValues.front();
  _contractValues.pop_front();
  _getContractMult = true;
  return v;
}

bool News::ShowsNotifications() const {
  return hooks.appUnlocked && hooks.appUnlocked() && TimeController::TotalDays > 5 && !_firstRelease;
}

// Tells the day tick whether DailyUpdate may have to wait for the player. The date test mirrors
// the one in DailyUpdate, so a change to one belongs in the other.
bool News::MayWait(int month, int day) const {
  // Only a purchase request can make the release wait.
  if (!hooks.requestPartnership) return false;
  const ComponentsPresentation& e = ReleaseCalendar::Presentations()[static_cast<size_t>(releaseID)];
  const int kind = e.Components.empty() ? 0 : e.Components.front().OfficeID;
  if (kind != kLaptop && kind != kPC) return false;
  // Month times 100 plus day orders dates within a year: 15 March is 315 and comes after 10 March,
  // 310.
  return month * 100 + day >= releaseMonth * 100 + releaseDay && !(month >= 11 && releaseID == 0);
}

Task<void> News::DailyUpdate(int month, int day) {
  // An entry fires on its date, or on the first day after it when that date
  // was missed (a loaded calendar position); after the last entry the
  // calendar waits for the new year.
  if (month * 100 + day < releaseMonth * 100 + releaseDay) co_return;
  // After the last entry releaseID is back at 0, whose earlier date would already count as passed.
  // November and December therefore hold it back.
  if (month >= 11 && releaseID == 0) co_return;
  // In January 2012 the entry is passed over without a presentation, but the calendar still moves
  // on below.
  if (!(month == 1 && TimeController::Year == 2012)) {
    // A failure is only logged, and the position advances regardless; if the exception escaped,
    // the same entry would be due again on the next call.
    std::string failure;
    try {
      co_await MakePresentation(releaseID);
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown error";
    }
    if (!failure.empty())
      CustomDebug::LogError("Couldn't make presentation: " + TimeController::GetDateString() + "\n" + failure);
  }
  // One call handles one entry, so of two entries due on the same day the second fires on the next
  // call. The position is saved at once for Start to resume from.
  releaseID = (releaseID + 1) % ReleaseCalendar::kEntries;
  SetReleaseDate();
  Data::SetInt("ReleaseId", releaseID);
}

// Releases each series of one calendar entry in order, then writes a single news item for all of
// them. An exception from one series ends the presentation before the item is written, though the
// series already released stay in the catalogue.
Task<void> News::MakePresentation(int presentationID) {
  const auto& calendar = ReleaseCalendar::Presentations();
  if (presentationID < 0 || presentationID >= static_cast<int>(calendar.size())) co_return;
  const ComponentsPresentation& E = calendar[static_cast<size_t>(presentationID)];
  const int years = std::max(TimeController::Year - 2012, 0);
  const int count = ReleaseCalendar::SeriesTakingPart(E, years);
  if (count == 0) co_return;
  const int kind = E.Components.front().OfficeID;
  CustomDebug::Log("Presentation: " + std::to_string(kind) + ". Company " + std::to_string(E.CompanyID));
  // Lets ReleaseComponent catch the rival's levels up once per presentation, at the first series.
  _techUpgraded = false;
  // The last series taking part is the yardstick: with multipliers 0.5 and 0.8 the shares are
  // 0.625 and 1, so the last one gets the rival's full levels.
  const float maxMult = E.Components[static_cast<size_t>(count - 1)].PerformanceMultiplier;
  const std::string date = _firstRelease ? E.Date + ".2011" : TimeController::GetDateString();
  std::vector<std::string> released;
  for (int j = 0; j < count; ++j) {
    const ComponentRelease& series = E.Components[static_cast<size_t>(j)];
    co_await ReleaseComponent(series, date, maxMult);
    // _amount is the number ReleaseComponent has just given its product, so it has to be read
    // before the next series overwrites it. An entry looks like "Cpu;12".
    released.push_back(KindKey(series.OfficeID) + ";" + std::to_string(_amount));
  }
  CustomDebug::Log("Presentation components released: " + std::to_string(kind));
  // A laptop or PC record carries the day it was assembled (the game's first
  // day for the first release), and its news item says the same date.
  const bool device = kind == kLaptop || kind == kPC;
  const int item =
      NewsFeed::AddRivalPresentation(kind, E.CompanyID, device ? TimeController::GetDateString() : date, released);
  ++_newsOnUpdate;
  if (ShowsNotifications() && hooks.showNotification) {
    const std::string text = TextFormat::FormatOrRaw(LanguageController::GetCapString("presentation"),
                                                     {Data::COMPANY_NAMES[static_cast<size_t>(E.CompanyID)]});
    hooks.showNotification(text, item);
  }
  if (hooks.closePartnership) hooks.closePartnership();
  // Skipped in the first release, whose routine updates every kind once at the end.
  if (!_firstRelease) FinanceController::UpdatePriceCategories(kind);
  CustomDebug::Log("Presentation ended: " + std::to_string(kind));
}

Routine News::FirstReleaseCompetitors() {
  // Set before any work, so that a later Start on the same data does not release everything twice.
  Data::SetBool("StartRelease", true);
  _firstRelease = true;
  CustomDebug::Log("release method started");
  const auto& calendar = ReleaseCalendar::Presentations();
  // Parts first; the laptops and PCs are then built from them.
  for (int devices = 0; devices < 2; ++devices) {
    for (int i = 0; i < static_cast<int>(calendar.size()); ++i) {
      const int kind = calendar[static_cast<size_t>(i)].Components.front().OfficeID;
      const bool device = kind == kLaptop || kind == kPC;
      if (device != (devices == 1)) continue;
      std::string failure;
      try {
        // Caught per entry, so one failed presentation does not cost the remaining rivals their
        // products.
        co_await MakePresentation(i);
      } catch (const std::exception& e) {
        failure = e.what();
      }
      if (!failure.empty()) CustomDebug::LogError("Couldn't make presentation: " + failure);
    }
  }
  CustomDebug::Log("releases awaited");
  // Has to wait for both passes, because RevenueValue averages over the products on sale.
  for (int c = 0; c < Data::COMPANY_COUNT; ++c)
    Data::SetInt("Company" + std::to_string(c) + "RevenueValue", RevenueValue(c));
  _firstRelease = false;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) FinanceController::UpdatePriceCategories(k);
}

// The mean of popularity times price times whole rating over a rival's products on sale.
// Popularity 50, price 200 and rating 7.9 count as 50 * 200 * 7 = 70000. The result is at least 1,
// also when nothing is on sale.
int32_t News::RevenueValue(int company) {
  int64_t sum = 0;
  int64_t count = 0;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    const std::string& K = KindKey(k);
    if (Data::GetInt(CompanyKey(company, K, "Amount"), 0) == 0) continue;
    for (int32_t id : Data::GetIntArray(CompanyKey(company, K, "OnSale"))) {
      // A number that no longer matches a catalogue entry is left out of both the sum and the
      // count.
      if (id < 0 || id >= Data::GetComponentsNumber(k, company)) continue;
      const NewsComponent& r = Data::GetNewComponent(k, company, id);
      const int64_t value = static_cast<int64_t>(std::max(r.popularity, 0)) * std::max(r.price, 1) *
                            std::max(Num::FloatToInt(r.rating), 0);
      sum = Num::SaturatingAdd(sum, value);
      ++count;
    }
  }
  if (count == 0) return 1;
  const int64_t mean = sum / count;
  return static_cast<int32_t>(std::clamp<int64_t>(mean, 1, std::numeric_limits<int32_t>::max()));
}

// Advances the series' stored count on every call, so it must be called once per released product
// and not just to look a name up.
std::string News::GetComponentName(const ComponentRelease& release, const std::vector<int32_t>& values) {
  const int c = release.CompanyID;
  const std::string key = "Company" + std::to_string(c) + release.SeriesName + "Amount";
  const int a = Data::AddInt(key, 1);
  const int b = a - 1;
  char digits[32];
  std::string suffix;
  // With a = 3 and b = 2, styles 0 to 5 give "-3", " 12", "2", "020", " 120" and "02", and style 8
  // gives " 3". Styles 6 and 7 print the value of level 0 instead, so equal levels give equal
  // suffixes.
  switch (release.ModelNumeration) {
    case 0:
      suffix = "-" + std::to_string(a);
      break;
    case 1:
      suffix = " " + std::to_string(a + 9);
      break;
    case 2:
      suffix = std::to_string(b);
      break;
    case 3:
      std::snprintf(digits, sizeof digits, "%02d0", b);
      suffix = digits;
      break;
    case 4:
      suffix = " " + std::to_string(10 * a + 90);
      break;
    case 5:
      std::snprintf(digits, sizeof digits, "%02d", b);
      suffix = digits;
      break;
    case 6:
      suffix = " " + std::to_string(Data::ComponentValue(release.OfficeID, 0, Level(values, 0))) + "W";
      break;
    case 7:
      suffix = std::to_string(Data::ComponentValue(release.OfficeID, 0, Level(values, 0)));
      break;
    case 8:
      suffix = " " + std::to_string(a);
      break;
    default:
      break;
  }
  // Operating systems go without the company name.
  if (release.OfficeID == kOS) return release.SeriesName + suffix;
  const std::string company = c >= 0 && c < Data::COMPANY_COUNT ? Data::COMPANY_NAMES[static_cast<size_t>(c)] : "";
  return company + " " + release.SeriesName + suffix;
}

// The arguments are taken by value because a coroutine may resume after the caller's temporaries
// are gone. The order is: catch up the levels, shape or assemble, name, store in the catalogue,
// and only then update the rival's lists and the market's figures.
Task<void> News::ReleaseComponent(ComponentRelease release, std::string releaseDate, float maxPerformanceMult) {
  const int k = release.OfficeID;
  const int c = release.CompanyID;
  const std::string& K = KindKey(k);
  const float m = release.PerformanceMultiplier;
  // The share of the presentation's best; only the kinds that scale use it,
  // and a presentation whose best multiplier is 0 scales nothing.
  const float s = maxPerformanceMult > 0.0f ? m / maxPerformanceMult : 1.0f;
  CustomDebug::Log("Component release: " + std::to_string(k));

  std::vector<int32_t> V = Data::GetIntArray(CompanyKey(c, K, "Values"));

  if (k != kLaptop && k != kPC && !_techUpgraded) {
    const int32_t T = Data::GetInt(CompanyKey(c, K, "MaxTechRate"), 0);
    const int32_t rate = ProductFormulas::GetParametrs(V, k, 1.0f).technologyRate;
    // The rival should be at least 10% above its last best. With 1000 stored, a rate of 1050 is
    // too low and the levels are raised towards 1100. Laptops and PCs skip this, as they are
    // assembled from parts.
    if (T > 0 && static_cast<float>(rate) / static_cast<float>(T) < 1.1f && hooks.upgradeCompaniesTechnologies) {
      const int64_t target = static_cast<int64_t>(T) * 11 / 10;
      V = hooks.upgradeCompaniesTechnologies(
          c, k, V, static_cast<int>(std::min<int64_t>(target, std::numeric_limits<int32_t>::max())));
    }
    // Stored before ShapeLevels cuts the levels down, so the next comparison uses the rival's full
    // ability and not that of a weaker series.
    Data::SetInt(CompanyKey(c, K, "MaxTechRate"), ProductFormulas::GetParametrs(V, k, 1.0f).technologyRate);
    _techUpgraded = true;
  }

  // Numbers start at 0, so the current count is the new product's number.
  const int n = Data::GetComponentsNumber(k, c);
  RivalAssembly::Device device;
  int pcType = 0;
  if (k == kLaptop) {
    device = co_await assembly_.AssembleLaptop(c, V, m);
  } else if (k == kPC) {
    // One multiplier carries both the PC's type and its performance share.
    const auto [type, share] = RivalAssembly::SplitPcMultiplier(m);
    pcType = type;
    device = co_await assembly_.AssemblePc(c, type, share, &V);
  } else {
    ShapeLevels(V, k, c, m, s, release, maxPerformanceMult, debug);
  }

  // Runs on the shaped levels, so the market's best per characteristic reflects what was really
  // released.
  for (size_t i = 0; i < V.size(); ++i) {
    const std::string key = K + "MaxTechRate" + std::to_string(i);
    Data::SetInt(key, std::max(Data::GetInt(key, 0), Data::ComponentTechnologyRate(k, static_cast<int>(i), V[i])));
  }

  // Named after the shaping because two naming styles print level 0, and after the assembly so
  // that a failed one does not use up a number.
  const std::string name = GetComponentName(release, V);
  NewsComponent record;
  if (k == kLaptop) {
    record = RivalProducts::Laptop(name, V, c, device.companies, device.ids, 2, device.ramAmount, device.contractMults,
                                   device.maxHeatReleasePercent);
  } else if (k == kPC) {
    record = RivalProducts::Pc(name, pcType, V, c, device.companies, device.ids, device.gpuNumber, device.ramAmount, 2,
                               device.contractMults);
  } else {
    record = RivalProducts::Part(k, name, V, c, releaseDate);
  }
  if (k == kOS) {
    // For an operating system the whole part of the multiplier is the licence; any other than 2
    // makes the product free.
    const int licence = Num::FloatToInt(m);
    record.add_values_arr.value = {licence};
    if (licence != 2) record.price = 0;
  }

  // Thrown before the lists and the amount are written, so they never name a product the catalogue
  // does not hold. The presentation's caller logs it.
  if (!Data::SetNewComponent(k, c, n, record)) throw std::runtime_error("The market catalogue refused a product");
  CustomDebug::Log("New component set: " + std::to_string(k) + ", " + std::to_string(c) + ", " + std::to_string(n));
  // The chronology keeps the kind of every release, newest first and without a limit, while the
  // sale list below holds the eight newest numbers.
  InsertFront("Company" + std::to_string(c) + "Chronology", k, std::numeric_limits<size_t>::max());
  InsertFront(CompanyKey(c, K, "OnSale"), n, kOnSaleLimit);

  Data::SetInt(K + "MaxTechRate", std::max(Data::GetInt(K + "MaxTechRate", 0), record.technology_rate));
  if (k == kLaptop || k == kPC)
    Data::SetInt(K + "MaxRealTechRate", std::max(Data::GetInt(K + "MaxRealTechRate", 0),
                                                 ProductFormulas::GetComponentTechRate(k, record.values_arr.value)));

  // Price per technology point. A product without technology says nothing
  // about it and leaves the averages alone.
  const int cat = Variables::PriceCategory(k, record.price);
  // Not-a-number stands for "no value" and is filtered out by the isfinite test below.
  float r = std::numeric_limits<float>::quiet_NaN();
  if (k == kOS && record.price == 0) {
    // A free system would pull the average towards 0, so the stored average is fed in instead of
    // its price.
    r = Data::GetFloat("OSPriceToTech", 0.05f);
  } else if (record.technology_rate > 0) {
    r = static_cast<float>(record.price) / static_cast<float>(record.technology_rate);
  }
  if (std::isfinite(r)) {
    // For example, a price of 300 at a rate of 1200 enters as 0.25, once for the whole kind and
    // once for its price category.
    AverageInto(K + "PriceToTech", r);
    AverageInto(K + "PriceToTech" + std::to_string(cat), r);
  }
  Variables::UpdateMaxPrice(k, record.price);

  Data::SetInt(CompanyKey(c, K, "Amount"), n + 1);
  // Left for MakePresentation, which lists the product in the news item by this number.
  _amount = n;
  if (BenchmarksController::Instance) BenchmarksController::Instance->AddBenchmarkProduct(k, c, n, record);
  CustomDebug::Log("Component released successfully: " + std::to_string(k));
}

void News::AddPlayerPresentationNew(const std::vector<int>& officeIds, const std::vector<int>& componentIds) {
  const int item = NewsFeed::AddPlayerPresentation(officeIds, componentIds, TimeController::GetDateString());
  // Passed to the news app at once and therefore not counted in _newsOnUpdate; otherwise Update
  // would add the same row again.
  if (hooks.feedAddNew) hooks.feedAddNew(item);
}

void News::AddRamTypeNew(int ramType, int company) {
  const int item = NewsFeed::AddRamType(ramType, company, TimeController::GetDateString());
  // Left for Update to pass on in the next frame, as the type may be announced in the middle of a
  // rival's release.
  ++_newsOnUpdate;
  if (hooks.appUnlocked && hooks.appUnlocked() && TimeController::TotalDays > 5 && hooks.showNotification)
    hooks.showNotification(LanguageController::GetCapString("new_ram_type_title"), item);
}
