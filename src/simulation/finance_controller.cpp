// Money, fans, the company value and the finance object's set-up; see
// finance_controller.h. The sales, popularity and monthly steps live in
// finance_sales.cpp, finance_popularity.cpp and finance_monthly.cpp.
#include "simulation/finance_controller.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/rivals_monthly.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"

namespace {

constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();

// Adds to the last entry of a 64-bit history array (an absent or empty array
// counts as one entry 0).
void AddToLastEntry(const StoreKey& key, int64_t add, bool saturate) {
  Data::EditLongArray(key, {}, [&](std::vector<int64_t>& values) {
    if (values.empty()) values.push_back(0);
    values.back() = saturate ? Num::SaturatingAdd(values.back(), add) : Num::WrapAdd64(values.back(), add);
  });
}

void AddSaturating(const StoreKey& key, int64_t add) {
  Data::SetLong(key, Num::SaturatingAdd(Data::GetLong(key, 0), add));
}

// The money keys of every income and payment, built once: a product on
// sale books into them every day.
struct MoneyKeys {
  StoreKey balance{"Balance"}, totalEarned{"TotalEarned"}, yearRevenue{"YearRevenue"}, monthlyRevenue{"MonthlyRevenue"},
      weeklyRevenue{"WeeklyRevenue"}, totalSpent{"TotalSpent"}, yearSpent{"YearSpent"}, monthlySpent{"MonthlySpent"},
      weeklySpent{"WeeklySpent"}, fans{"Fans"};
};
const MoneyKeys& Keys() {
  static const MoneyKeys keys;
  return keys;
}

// "<office>TotalEarned", built once per office text (the kinds and "N");
// found again without building the text (every sale of every day asks).
const StoreKey& EarnedKey(std::string_view office) {
  static constexpr std::string_view kSuffix = "TotalEarned";
  static std::vector<std::unique_ptr<StoreKey>> keys;
  for (const auto& key : keys) {
    const std::string_view text = key->Text();
    if (text.size() == office.size() + kSuffix.size() && text.starts_with(office)) return *key;
  }
  keys.push_back(std::make_unique<StoreKey>(std::string(office) + std::string(kSuffix)));
  return *keys.back();
}

}  // namespace

FinanceController::FinanceController() {
  Instance = this;
  // The month backup is the store's own; tests may put stand-ins here.
  hooks.lastMonthBackupAvailable = [] { return Data::LastMonthBackupAvailable(); };
  hooks.loadMonthBackup = [] { Data::LoadMonthBackup(); };
  // The rivals' month runs inside the monthly finances.
  hooks.monthlyCompaniesUpdate = [] { RivalsMonthly::MonthlyCompaniesUpdate(); };
  _randomInts.clear();
  _randomFloats.clear();
  FillRandomPools();
}

FinanceController::~FinanceController() {
  if (Instance == this) Instance = nullptr;
}

FinanceHooks& FinanceController::Hooks() {
  static FinanceHooks none;
  if (Instance) return Instance->hooks;
  none = FinanceHooks{};
  return none;
}

void FinanceController::FillRandomPools() {
  while (_randomInts.size() < 100) _randomInts.push_back(Random::RangeInclusive(10, 14));
  while (_randomFloats.size() < 100) _randomFloats.push_back(Random::RangeInclusive(1.25f, 1.5f));
}

void FinanceController::Start() {
  _debug = Data::GetBoolSetting("debug", false);
  int mode = Data::GetInt("GameMode", 0);
  Difficulty = mode > 0 ? mode : 0;
  AddMoney(0, "N", "start");
  CheckGameLost();
}

void FinanceController::AddMoney(int64_t add, std::string_view office, std::string_view reason) {
  const MoneyKeys& k = Keys();
  int64_t oldBalance = Data::GetLong(k.balance, 0);
  int64_t newBalance = Num::SaturatingAdd(oldBalance, add);
  Data::SetLong(k.balance, newBalance);
  FinanceHooks& hooks = Hooks();
  if (hooks.moneyChanged) hooks.moneyChanged();

  AddSaturating(k.totalEarned, add);
  AddSaturating(EarnedKey(office), add);
  AddSaturating(k.yearRevenue, add);
  AddToLastEntry(k.monthlyRevenue, add, true);
  AddToLastEntry(k.weeklyRevenue, add, true);

  if (add > 0 && _debug) {
    try {
      std::vector<std::string> log = Data::GetStringArray("finance_operations", {"start"});
      log.push_back(CustomMath::FormatInt(oldBalance) + "$  >  " + CustomMath::FormatInt(newBalance) +
                    "\nAdd: " + CustomMath::FormatInt(add) + ", office: " + std::string(office) +
                    ", reason: " + std::string(reason));
      // One line per income per day would grow the save without end; keep the latest.
      if (log.size() > kMaxFinanceOperations) log.erase(log.begin(), log.end() - kMaxFinanceOperations);
      Data::SetStringArray("finance_operations", log);
    } catch (...) {
      // The log is a debugging aid; a failure to write it never stops an income.
    }
  }
}

bool FinanceController::RemoveMoney(int64_t remove, std::string_view office, std::string_view reason,
                                    bool /*showPanel*/, bool underZero) {
  if (remove < 0) {
    // A negative payment would be an income booked as spending.
    CustomDebug::LogError("Refused a negative payment of " + std::to_string(remove) +
                          ", office: " + std::string(office) + ", reason: " + std::string(reason));
    return false;
  }
  int64_t balance = Data::GetLong("Balance", 0);
  int64_t left;
  if (__builtin_sub_overflow(balance, remove, &left)) return false;
  if (left < 0 && (!underZero || left < _minimumMoney)) return false;

  const MoneyKeys& k = Keys();
  Data::SetLong(k.balance, left);
  FinanceHooks& hooks = Hooks();
  if (hooks.moneyChanged) hooks.moneyChanged();
  Data::AddLong(k.totalSpent, remove);
  Data::AddLong(k.yearSpent, remove);
  AddToLastEntry(k.monthlySpent, remove, false);
  AddToLastEntry(k.weeklySpent, remove, false);
  return true;
}

void FinanceController::AddFans(int64_t add) {
  if (add < 0) {
    // Taking fans away never wraps round to a huge number.
    RemoveFans(add == std::numeric_limits<int64_t>::min() ? kLongMax : -add);
    return;
  }
  Data::SetLong(Keys().fans, Num::SaturatingAdd(Data::GetLong(Keys().fans, 0), add));
  FinanceHooks& hooks = Hooks();
  if (hooks.fansChanged) hooks.fansChanged();
}

void FinanceController::RemoveFans(int64_t remove) {
  int64_t fans = Data::GetLong("Fans", 0);
  if (fans < remove) {
    fans = 0;
  } else {
    fans = Num::SaturatingAdd(fans, remove == std::numeric_limits<int64_t>::min() ? kLongMax : -remove);
  }
  Data::SetLong("Fans", fans);
  FinanceHooks& hooks = Hooks();
  if (hooks.fansChanged) hooks.fansChanged();
}

int64_t FinanceController::GetCompanyPrice() {
  int64_t fanValue;
  if (__builtin_mul_overflow(Data::GetLong("Fans", 0), int64_t{100}, &fanValue)) fanValue = kLongMax;
  std::vector<int64_t> revenue = Data::GetLongArray("MonthlyRevenue", {0});
  int64_t assets = Num::SaturatingAdd(Data::GetLong("OfficePrice", 1000000), Data::GetLong("FactoryPrice", 10000000));
  assets = Num::SaturatingAdd(assets, fanValue);
  assets = Num::SaturatingAdd(assets, CustomMath::Sum(revenue));
  int64_t price = Num::SaturatingAdd(Data::GetLong("Balance", 0), assets);
  Data::SetLong("CompanyPrice", price);
  return price;
}
