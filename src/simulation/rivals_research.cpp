// How a rival researches one kind in a month, and how the rivals' releases
// lift a rival that fell behind. A rival earns points at its own pace drawn
// toward the player's, gets a boost when its technology is far behind the
// market's best, and spends on its characteristics cheapest-progress first,
// after its kind's own rules (a processor or graphics card that runs too hot
// first moves to a finer tech process; memory support follows the market).
//
// Every loop raises one level at a time and stops at the characteristic's
// maximum, so a month always ends however the database or the save looks.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "designer/product_formulas.h"
#include "platform/numbers.h"
#include "simulation/rivals_monthly.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

constexpr int CPU = 0, GPU = 1, MOTHERBOARD = 2, RAM = 3, LAPTOP = 7;

int32_t Narrow(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string KindKey(int office) { return Variables::OfficeKeys[static_cast<size_t>(office)]; }

// One characteristic being researched: its level, maximum and the score that
// orders the spending (lower means less advanced for what it costs).
struct Entry {
  int index = 0;
  int32_t level = 0;
  int32_t max = 0;
  float score = 0;
};

float Share(const Entry& e) { return static_cast<float>(e.level + 1) / static_cast<float>(std::max(e.max + 1, 1)); }

// The spending of one rival in one kind, over its levels `levels`. In the
// month a raise must be paid from the points S; when the releases upgrade a
// rival it must keep the technology rate below the target instead, and the
// points may go below zero.
class Spending {
 public:
  Spending(int office, std::vector<int32_t>& levels, int64_t points, bool upgrade, int target)
      : S(points), office_(office), levels_(levels), upgrade_(upgrade), target_(target) {}

  int64_t S;
  std::vector<Entry> entries;

  // Builds the working list; a characteristic the database does not know is
  // logged and left out.
  void Build() {
    for (size_t i = 0; i < levels_.size(); ++i) {
      const int index = static_cast<int>(i);
      if (!Data::FindCharacteristic(office_, index)) {
        CustomDebug::LogError(KindKey(office_) + ": " + std::to_string(index) + ", " + std::to_string(levels_[i]));
        continue;
      }
      // A negative level (only a damaged save holds one) is the lowest level.
      levels_[i] = std::max(levels_[i], 0);
      Entry e{index, levels_[i], Data::ComponentMaxLevel(office_, index), 0};
      e.score = Share(e) * Num::Pow(static_cast<float>(std::max(Price(index, e.level), 0) + 1), 0.1f);
      entries.push_back(e);
    }
  }

  Entry* Find(int index) {
    for (Entry& e : entries)
      if (e.index == index) return &e;
    return nullptr;
  }
  const Entry* Find(int index) const { return const_cast<Spending*>(this)->Find(index); }

  int32_t NextPrice(const Entry& e) const { return std::max(Price(e.index, e.level + 1), 0); }

  // Whether `e` may rise one level now.
  bool CanRaise(const Entry& e) const {
    if (e.level >= e.max) return false;
    if (upgrade_) return Rate() < target_;
    if (office_ == RAM && e.index == 0 && Data::GetInt("RamUpdateCooldown", 0) != 0 &&
        e.level >= Data::GetInt("MaxResearchedRamType", 0))
      return false;
    return S >= NextPrice(e);
  }

  // Raises `e` one level, pays for it and writes it into the levels.
  void Raise(Entry& e) {
    S -= NextPrice(e);
    ++e.level;
    levels_[static_cast<size_t>(e.index)] = e.level;
    // A rival that researches a newer memory type than anyone before holds
    // the others back for a while.
    if (!upgrade_ && office_ == RAM && e.index == 0 && e.level > Data::GetInt("MaxResearchedRamType", 0)) {
      Data::SetInt("MaxResearchedRamType", e.level);
      Data::SetInt("RamUpdateCooldown", RivalsMonthly::kRamUpdateCooldown);
    }
  }

  // A raise made by a kind rule, which scores by progress alone.
  template <typename Condition>
  void RaiseWhile(int index, Condition condition) {
    Entry* e = Find(index);
    if (!e) return;
    while (CanRaise(*e) && condition(*e)) {
      Raise(*e);
      e->score = Share(*e);
    }
  }

  // The kind's own rules; answers false when the kind ends its month early
  // (its tech process is still too hot and the points are saved for it).
  bool KindRules() {
    if (office_ == CPU) return ProcessorRules();
    if (office_ == GPU) return GraphicsRules();
    if (office_ == MOTHERBOARD) MemorySupport(4, 5);
    return true;
  }

  // The remaining points go to the characteristics that lag most for their
  // price, each lifted until it catches up with the next; then one more level
  // for the leader and one for everyone the points still cover.
  void ScoreSpending() {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.score < b.score; });
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
      Entry& e = entries[i];
      const Entry& next = entries[i + 1];
      while (e.score < next.score && CanRaise(e)) {
        Raise(e);
        e.score = Share(e) * Num::Pow(static_cast<float>(NextPrice(e)), 0.1f);
      }
    }
    if (!entries.empty() && CanRaise(entries.back())) Raise(entries.back());
    for (Entry& e : entries)
      if (CanRaise(e)) Raise(e);
  }

  int32_t Rate() const { return ProductFormulas::GetParametrs(levels_, office_, 1.0f).technologyRate; }

  // Whether a rule that ends the month early applies (never to an upgrade).
  bool EndsEarly(int index, bool tooHot) const {
    if (upgrade_) return false;
    const Entry* e = Find(index);
    return tooHot && e && e->level < e->max;
  }

 private:
  int32_t Price(int index, int32_t level) const { return Data::ComponentResearchPrice(office_, index, level); }
  int64_t Value(int index) const {
    const Entry* e = Find(index);
    return e ? Data::ComponentValue(office_, index, e->level) : 0;
  }
  int32_t HeatWith(const std::vector<int32_t>& levels) const {
    return ProductFormulas::GetParametrs(levels, office_, 1.0f).heat;
  }
  // V x H / V0 of the tech process `index`, 0 when its first value is 0.
  int64_t HeatPerProcess(int index, int64_t heat, int64_t v0) const { return v0 == 0 ? 0 : Value(index) * heat / v0; }

  // Memory support follows the market: the largest memory size up to five
  // times the largest on sale (from the second year on), the clock up to a
  // third above the fastest.
  void MemorySupport(int sizeIndex, int clockIndex) {
    const int64_t maxSize = Data::GetInt("MaxRamSize", 0);
    const int64_t maxClock = Data::GetInt("MaxRamClock", 0);
    RaiseWhile(sizeIndex, [&](const Entry&) { return Value(sizeIndex) < 5 * maxSize && TimeController::Year >= 2013; });
    RaiseWhile(clockIndex, [&](const Entry&) { return Value(clockIndex) < maxClock * 4 / 3; });
  }

  bool ProcessorRules() {
    constexpr int kCores = 0, kProcess = 3;
    if (levels_.size() <= kProcess || !Find(kProcess)) {
      MemorySupport(6, 7);
      return true;
    }
    std::vector<int32_t> halved = levels_;
    halved[kCores] /= 2;
    const int64_t heat = HeatWith(halved);
    const int64_t v0 = Value(kProcess);
    RaiseWhile(kProcess, [&](const Entry&) { return HeatPerProcess(kProcess, heat, v0) >= 151; });
    if (EndsEarly(kProcess, HeatPerProcess(kProcess, heat, v0) > 250)) return false;
    MemorySupport(6, 7);
    return true;
  }

  bool GraphicsRules() {
    constexpr int kProcess = 16;
    if (levels_.size() <= kProcess || !Find(kProcess)) return true;
    const int64_t heat0 = HeatWith(levels_);
    std::vector<int32_t> halved = levels_;
    for (size_t i : {0u, 5u, 6u, 7u, 9u, 10u}) halved[i] = std::clamp(halved[i] / 2, 0, 100000);
    if (halved[8] == 0) halved[9] = 0;
    const int64_t heat1 = HeatWith(halved);
    const int64_t v0 = Value(kProcess);
    RaiseWhile(kProcess, [&](const Entry&) {
      return HeatPerProcess(kProcess, heat1, v0) >= 251 || HeatPerProcess(kProcess, heat0, v0) >= 1001;
    });
    return !EndsEarly(kProcess,
                      HeatPerProcess(kProcess, heat1, v0) > 300 || HeatPerProcess(kProcess, heat0, v0) >= 1001);
  }

  int office_;
  std::vector<int32_t>& levels_;
  bool upgrade_;
  int target_;
};

// The points the player spent this month on kind `office`.
int64_t PlayerSpent(int office) {
  const std::vector<int32_t> spent = Data::GetIntArray("MonthlyRPSpent", std::vector<int32_t>(10, 0));
  return static_cast<size_t>(office) < spent.size() ? spent[static_cast<size_t>(office)] : 0;
}

// The rival's standing against the market's best technology: x, from which
// the boost of its spending follows. A market without a best rate yet gives
// no boost.
float Standing(int office, const std::vector<int32_t>& v) {
  const std::string K = KindKey(office);
  const bool laptop = office == LAPTOP;
  const float T = static_cast<float>(laptop ? ProductFormulas::GetComponentTechRate(LAPTOP, v)
                                            : ProductFormulas::GetParametrs(v, office, 1.0f).technologyRate);
  const int32_t best = Data::GetInt(K + (laptop ? "MaxRealTechRate" : "MaxTechRate"), 0);
  if (best <= 0) return 0.0f;
  return (0.9f - T / static_cast<float>(best)) * 2.5f;
}

}  // namespace

void RivalsMonthly::ResearchStep(int company, int office, float g, const MonthFactors& factors) {
  const std::string K = KindKey(office);
  const std::string prefix = "Company" + std::to_string(company) + K;
  std::vector<int32_t> v = Data::GetIntArray(prefix + "Values");

  // Earned points: the rival's own pace, drawn toward the player's when slow.
  int32_t a = Num::FloatToInt(std::clamp(g, 0.75f, 1.25f) *
                              static_cast<float>(std::max(Data::GetInt(prefix + "AddResearchPoints", 0), 0)));
  if (factors.catchUp > static_cast<float>(a) && a > 0)
    a = Num::FloatToInt(static_cast<float>(a) * Num::Pow(factors.pace / static_cast<float>(a), 0.75f));
  int32_t E = std::clamp(a, factors.floor, factors.ceiling);

  const float x = Standing(office, v);
  const float G = x < 1.0f ? 1.0f : std::min(x, 3.0f);
  if (x > 1.5f) E = Num::FloatToInt(static_cast<float>(E) * 1.05f);

  Data::SetInt(prefix + "AddResearchPoints", E);
  const std::string quarterKey = "Company" + std::to_string(company) + "QuarterRP";
  Data::SetInt(quarterKey, Narrow(int64_t{Data::GetInt(quarterKey, 0)} + E / 5));

  const int64_t spent = PlayerSpent(office);
  E = Narrow(std::max<int64_t>(E, spent / 2));
  const int32_t R = Narrow(int64_t{std::max(Data::GetInt(prefix + "ResearchPoints", 0), 0)} + E);
  Data::SetInt(prefix + "ResearchPoints", R);
  const int32_t S = Num::FloatToInt(G * static_cast<float>(R));
  if (monthlyCompaniesDebug) {
    CustomDebug::Log("Company" + std::to_string(company) + K + ": add_res_points - " + std::to_string(E) +
                     ", research_points - " + std::to_string(S));
  }

  if (v.empty()) {
    CustomDebug::LogError("Company " + std::to_string(company) + " " + K + " values length == 0");
    return;
  }
  Spending spending(office, v, S, false, 0);
  spending.Build();
  if (spending.KindRules()) {
    // While the rival keeps up, it spends about what the player spends.
    if (G < 1.1f) {
      const int64_t lo = spent / 2;
      const int64_t hi = std::max<int64_t>(2 * spent, 100);
      if (spending.S < lo)
        spending.S = lo;
      else if (spending.S > hi)
        spending.S = hi;
    }
    spending.ScoreSpending();
  }
  Data::SetInt(prefix + "ResearchPoints", Narrow(std::max<int64_t>(spending.S, 0)));
  Data::SetIntArray(prefix + "Values", v);
}

std::vector<int32_t> RivalsMonthly::UpgradeCompaniesTechnologies(int company, int office, std::vector<int32_t> spl,
                                                                 int targetTechnologyRate) {
  if (office < 0 || office >= Variables::KIND_COUNT) return spl;
  const std::string prefix = "Company" + std::to_string(company) + KindKey(office);
  const int32_t before = ProductFormulas::GetParametrs(spl, office, 1.0f).technologyRate;

  Spending spending(office, spl, Data::GetInt(prefix + "ResearchPoints", 0), true, targetTechnologyRate);
  spending.Build();
  if (std::none_of(spending.entries.begin(), spending.entries.end(), [](const Entry& e) { return e.level < e.max; }))
    return spl;
  spending.KindRules();
  spending.ScoreSpending();

  Data::SetInt(prefix + "ResearchPoints", Narrow(std::max<int64_t>(spending.S, 0)));
  Data::SetIntArray(prefix + "Values", spl);
  const int32_t after = spending.Rate();
  const int64_t percent = Num::SafeDiv<int64_t>(int64_t{after} * 100, before, 100) - 100;
  CustomDebug::PlatformLog("Company technologies upgraded: " + std::to_string(before) + " -> " + std::to_string(after) +
                           " (+" + std::to_string(percent) +
                           "%)\nTarget tech rate: " + std::to_string(targetTechnologyRate));
  return spl;
}
