// The daily sales of the player's products: how many copies each product on
// sale sells today, the fans and money they bring, and the counters they are
// booked into. A product other than an operating system leaves the market
// when it is sold out or after more than 100 weeks on sale.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/finance_controller.h"
#include "simulation/sellings_list.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/product_keys.h"
#include "state/variables.h"

namespace {

constexpr int kOS = 6;

constexpr auto Key = &Variables::ProductKey;

// Adds to entry `index` of a 64-bit array, first making it `length` zeros
// when it is shorter (an absent array starts empty, so it is made so too).
void AddToEntry(const StoreKey& key, size_t index, int64_t add, size_t length) {
  Data::EditLongArray(key, {}, [&](std::vector<int64_t>& values) {
    if (values.size() < length) values.assign(length, 0);
    values[index] = Num::WrapAdd64(values[index], add);
  });
}

// The company's sales counters, built once: every product on sale books
// into them every day.
struct SalesKeys {
  StoreKey copiesSold{"CopiesSold"}, yearCopiesSold{"YearCopiesSold"}, weekCopiesSold{"WeekCopiesSold"},
      monthCopiesSold{"MonthCopiesSold"}, monthlyOfficeRevenue{"MonthlyOfficeRevenue"},
      monthlyOfficeCopiesSold{"MonthlyOfficeCopiesSold"}, weeklySellingsMult{"WeeklySellingsMult"},
      crisis{"CrysisMultiplier"}, ecology{"EcologyMultiplier"}, crypto{"CryptoCurrencyMultiplier"},
      shopSales{"ShopSalesMultiplier"}, sandboxSales{"SandboxSalesMultiplier"}, sandboxFans{"FansSandboxMultiplier"};
};
const SalesKeys& Keys() {
  static const SalesKeys keys;
  return keys;
}

}  // namespace

void FinanceController::DailyUpdate() {
  // The count is read again before every row. When a row leaves the list the
  // next product moves into its index, so that index is sold again rather
  // than skipped.
  int i = 0;
  while (i < SellingsList::Count()) {
    if (!SellRow(i)) ++i;
  }
}

bool FinanceController::SellRow(int i) {
  const int k = SellingsList::Office(i);
  if (k < 0 || k >= Variables::KIND_COUNT) {
    // A row that names no kind cannot sell; it is left for the player to see.
    return false;
  }
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(k)];
  const int n = SellingsList::Id(i);
  const ProductKeys& keys = ProductKeys::Of(k, n);
  const int32_t P = Data::GetInt(keys.Price, 0);
  const int64_t M = Data::GetLong(keys.CopiesMade, 0);
  const int64_t S = Data::GetLong(keys.CopiesSold, 0);
  const float R = Data::GetFloat(keys.Rating, 1.0f);
  // Popularity lives in 0..100; a save holding more is damaged, not a better seller.
  const int32_t Q = std::clamp(Data::GetInt(keys.Popularity, 10), 0, 100);
  const int32_t C = Data::GetInt(keys.ProductionCost, 0);
  const bool isOS = k == kOS;

  // Price damping: dear products sell fewer copies.
  int32_t h;
  if (Difficulty == 1) {
    h = std::clamp(Num::FloatToInt(Num::Pow(static_cast<float>(P), 0.15f)), 3, 5);
  } else {
    h = std::clamp(Num::FloatToInt(Num::Pow(static_cast<float>(P), 0.2f)), 3, 10);
  }

  // Cost share: a product priced near its cost sells better. The product is
  // taken in 64 bits so that a large production cost cannot wrap.
  int32_t l = 100;
  if (!isOS) {
    int64_t share = Num::SafeDiv<int64_t>(static_cast<int64_t>(C) * 125, P, 25);
    l = static_cast<int32_t>(std::clamp<int64_t>(share, 25, 100));
  }

  // Base demand, in 64-bit integers and in this order.
  int64_t x = Num::ToLong(Num::Pow(R, 0.9f) + 0.5f);
  x = Num::WrapMul64(x, 30);
  x = Num::WrapMul64(x, Num::ToLong(Num::Pow(static_cast<float>(Q + 10), 0.75f)));
  x = Num::WrapMul64(x, Random::RangeInclusive(6, 8));
  x = Num::SafeDiv<int64_t>(x, h);
  x = Num::WrapMul64(x, Data::GetInt(Keys().weeklySellingsMult, 100));
  x /= 100;
  x = Num::WrapMul64(x, l);
  x /= 75;
  x = Num::WrapMul64(x, _difficultyCopiesPercents[ModeIndex()]);
  x /= 100;

  const int32_t W = Data::GetInt(keys.SellingWeeks, 0);
  int64_t copies = Num::ToLong(GetMultipliers(k, W) * static_cast<double>(x));
  const int64_t left = Num::SaturatingSub(M, S);
  if (!isOS) copies = std::min(copies, left);
  // A product never sells back copies (a list that was sold past its run).
  if (copies < 0) copies = 0;

  // Fans, in double precision from the single-precision powers.
  double fans = static_cast<double>(Num::Pow(R - 1.0f, 1.25f));
  fans *= static_cast<double>(Num::Pow(static_cast<float>(copies), 0.7f));
  fans *= h;
  fans /= 20.0;
  fans *= static_cast<double>(GetFansMultipliers());
  AddFans(std::max<int64_t>(Num::ToLong(fans), 0));

  bool removed = false;
  if (!isOS && (copies >= left || W > 100)) {
    removed = SellingsList::Remove(i);
    FinanceHooks& h2 = Hooks();
    if (h2.showNotification) {
      h2.showNotification(Data::GetString(keys.Name, "name not found"),
                          LanguageController::GetString("sellings_finished"), k);
    }
    if (W > 100 && h2.showSellingEndingInfo) h2.showSellingEndingInfo();
  }

  const int64_t revenue = Num::WrapMul64(copies, P);
  AddMoney(revenue, K, "Sellings");
  BookSales(k, keys, copies, revenue);
  return removed;
}

double FinanceController::GetMultipliers(int office, int selling_weeks) const {
  if (office < 0 || office >= Variables::KIND_COUNT) return 0.0;
  const int sellings = SellingsList::Count();
  float a = 1.0f;
  if (sellings >= 6) a = std::clamp(1.5f - 0.1f * static_cast<float>(sellings), 0.5f, 1.0f);
  float d = a + Data::GetFloat(KindKeys::Of(office).DemandMultiplier, 0.0f) + Data::GetFloat(Keys().crisis, 0.0f) +
            Data::GetFloat(Keys().ecology, 0.0f);
  static const int kGpu = Variables::OfficeId("Gpu");
  if (office == kGpu) d += Data::GetFloat(Keys().crypto, 0.0f);
  float e = std::clamp((1.0f - Num::Pow(static_cast<float>(selling_weeks), 0.2f)) + d, 0.2f, 3.0f);
  if (std::isnan(e)) e = 0.2f;  // a week count below zero has no real power
  float result = e * OfficeMultipliers[static_cast<size_t>(office)];
  result = result * (static_cast<float>(Data::GetInt(Keys().shopSales, 0)) + 1000.0f);
  result = result / 1000.0f;
  result = result * std::clamp(Data::GetFloat(Keys().sandboxSales, 1.0f), 0.2f, 10.0f);
  return static_cast<double>(result);
}

float FinanceController::GetFansMultipliers() const {
  int effectiveness = hooks.marketingEffectiveness ? hooks.marketingEffectiveness() : 0;
  float result = _difficultyFanMultipliers[ModeIndex()];
  result = result * Data::GetFloat(Keys().sandboxFans, 1.0f);
  result = result * (static_cast<float>(Data::GetInt(Keys().shopSales, 0)) * 0.5f + 1000.0f) / 1000.0f;
  result = result * (static_cast<float>(effectiveness) / 200.0f + 1.0f);
  return result;
}

void FinanceController::UpdateVariables(std::string_view key, int id, int64_t copies, int64_t revenue) {
  const int office = Variables::OfficeId(key);
  if (office >= 0) {
    BookSales(office, ProductKeys::Of(office, id), copies, revenue);
    return;
  }
  // A text that is no kind key books under its own keys and into no kind's figures.
  BookSales(-1, ProductKeys::Of(key, id), copies, revenue, key);
}

void FinanceController::BookSales(int office, const ProductKeys& keys, int64_t copies, int64_t revenue,
                                  std::string_view otherKind) {
  static const int kOsKind = Variables::OfficeId("OS");
  Data::AddLong(keys.CopiesSold, copies);
  if (revenue != 0 || office != kOsKind) {
    Data::AddLong(keys.WeeklyRevenue, revenue);
  } else {
    Data::AddLong(keys.WeeklyCopiesSold, copies);
  }
  Data::AddLong(keys.Revenue, revenue);
  Data::AddLong(keys.Profit, revenue);
  if (office >= 0)
    Data::AddLong(KindKeys::Of(office).CopiesSold, copies);
  else
    Data::AddLong(std::string(otherKind) + "CopiesSold", copies);
  FinanceHooks& hooks = Hooks();
  if (hooks.progressDailyQuest) hooks.progressDailyQuest(1, copies, office);
  const SalesKeys& sales = Keys();
  Data::AddLong(sales.copiesSold, copies);
  Data::AddLong(sales.yearCopiesSold, copies);
  Data::AddLong(sales.weekCopiesSold, copies);
  Data::AddLong(sales.monthCopiesSold, copies);
  const size_t j = static_cast<size_t>(std::clamp(Data::GetInt(keys.SellingWeeks, 0), 0, 9));
  AddToEntry(keys.WeeklyRevenue, j, revenue, 10);
  if (office >= 0) {
    AddToEntry(sales.monthlyOfficeRevenue, static_cast<size_t>(office), revenue, 10);
    AddToEntry(sales.monthlyOfficeCopiesSold, static_cast<size_t>(office), copies, 10);
  }
  AddToEntry(keys.WeeklyCopiesSold, j, copies, 10);
}
