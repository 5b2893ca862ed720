// The rivals' month, company by company: how well a rival's products on sale
// do sets its growth ratio, which moves its fans, company value and monthly
// revenue and books a fifth of the revenue for the quarterly report of bought
// rivals; then each kind it makes researches (rivals_research.cpp).
#include "simulation/rivals_monthly.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "designer/product_formulas.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/product_keys.h"
#include "state/variables.h"

namespace {

constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
// Months of revenue a rival keeps.
constexpr size_t kRevenueMonths = 12;

std::string Company(int c) { return "Company" + std::to_string(c); }

// The mean sales strength (price x popularity x whole rating) of rival `c`'s
// products on sale, 1 when it has none. Popularity and rating are read
// within their ranges and the sum stops at the 32-bit end, so a damaged or
// extreme catalogue cannot wrap it negative.
int32_t RevenueValue(int c) {
  int64_t sum = 0;
  int64_t count = 0;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    const KindKeys& keys = KindKeys::Of(k);
    if (Data::GetInt(keys.CompanyAmount[static_cast<size_t>(c)], 0) == 0) continue;
    const int released = Data::GetComponentsNumber(k, c);
    const std::vector<int32_t>* onSale = Data::FindIntArray(keys.CompanyOnSale[static_cast<size_t>(c)]);
    if (!onSale) continue;
    for (int32_t id : *onSale) {
      // A number the catalogue does not hold names no product.
      if (id < 0 || id >= released) continue;
      const NewsComponent& p = Data::GetNewComponent(k, c, id);
      const int64_t price = std::max<int64_t>(p.price, 1);
      const int64_t popularity = std::clamp(p.popularity, 0, 100);
      const int64_t rating = std::clamp(Num::FloatToInt(p.rating), 0, 10);
      sum = std::min(sum + price * popularity * rating, kIntMax);
      ++count;
    }
  }
  const int64_t rv = count > 0 ? sum / count : 0;
  return rv == 0 ? 1 : static_cast<int32_t>(rv);
}

// (64-bit)(factor x value) in single precision, saturating at the 64-bit ends.
int64_t Grown(float factor, int64_t value) { return Num::ToLong(factor * static_cast<float>(value)); }

void CompanyMonth(int c, const RivalsMonthly::MonthFactors& factors, int crisisStage) {
  const std::string n = std::to_string(c);
  const std::string company = Company(c);

  const int32_t rv = RevenueValue(c);
  const int32_t old = Data::GetInt(company + "RevenueValue", rv);
  Data::SetInt(company + "RevenueValue", rv);

  const float g = RivalsMonthly::GrowthRatio(rv, old, Random::RangeInclusive(0.05f, 0.1f), crisisStage);
  if (RivalsMonthly::monthlyCompaniesDebug) {
    CustomDebug::Log("Company" + n + "\nrevenue_value: " + std::to_string(rv) + "\nlast_revenue_values: " +
                     std::to_string(old) + "\nrevenue_value_ratio: " + ProductFormulas::FloatText(g));
  }

  // Fans: the monthly gain grows with the square root of the ratio. Rivals
  // only ever gain fans; a negative gain in a damaged save counts as none.
  const int64_t gain = std::max<int64_t>(Grown(std::sqrt(g), Data::GetLong(company + "AddFans", 0)), 0);
  Data::SetLong(company + "Fans", Num::SaturatingAdd(std::max<int64_t>(Data::GetLong(company + "Fans", 0), 0), gain));
  Data::SetLong(company + "AddFans", gain);

  // Company value, never below the value it started with.
  const float f = Num::Bounded(Num::Pow(g, 0.75f) + Random::RangeInclusive(-0.01f, 0.02f), 0.99f, 1.03f, 1.0f);
  Data::SetLong("CompanyPrice" + n,
                std::max(Grown(f, Data::GetLong("CompanyPrice" + n, 0)), Data::GetLong("CompanyStartPrice" + n, 0)));

  // Monthly revenue, never below the start's best month; the last twelve kept.
  std::vector<int64_t> revenue = Data::GetLongArray("CompanyMonthlyRevenue" + n, {0});
  const int64_t last = revenue.empty() ? 0 : revenue.back();
  if (revenue.size() >= kRevenueMonths)
    revenue.erase(revenue.begin(), revenue.end() - static_cast<std::ptrdiff_t>(kRevenueMonths - 1));
  const int64_t m = std::max(Grown(g, last), Data::GetLong("CompanyStartMonthlyRevenue" + n, 0));
  revenue.push_back(m);
  Data::SetLongArray("CompanyMonthlyRevenue" + n, revenue);

  // A fifth of it, in whole thousands, for the quarter's report.
  const int64_t quarter = m > 0 ? (m / 5000) * 1000 : 0;
  const int64_t collected = std::max<int64_t>(Data::GetLong(company + "QuarterRevenue", 0), 0);
  Data::SetLong(company + "QuarterRevenue", Num::SaturatingAdd(collected, quarter));

  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    if (Data::GetInt(KindKeys::Of(k).CompanyAmount[static_cast<size_t>(c)], 0) == 0) continue;
    RivalsMonthly::ResearchStep(c, k, g, factors);
  }
}

}  // namespace

RivalsMonthly::MonthFactors RivalsMonthly::Factors(int officesUnlocked, int32_t monthlyRPEarned) {
  MonthFactors f;
  // More offices slow the rivals' pace; a damaged count (negative) reads as none.
  const float offices = static_cast<float>(std::max<int64_t>(int64_t{officesUnlocked} + 1, 0));
  const float d = Num::Bounded(Num::Pow(offices, 0.4f) / 1.4f, 1.0f, 2.5f, 1.0f);
  f.points = Num::FloatToInt(static_cast<float>(monthlyRPEarned) / d);
  f.catchUp = static_cast<float>(f.points) / (5.0f * d);
  f.floor = std::max(Num::FloatToInt(f.catchUp), 30);
  f.ceiling = std::max(f.points, 100);
  f.pace = static_cast<float>(f.points) / (4.0f * d);
  return f;
}

float RivalsMonthly::GrowthRatio(int32_t revenueValue, int32_t lastRevenueValue, float draw, int crisisStage) {
  // A last value of 0 or less (only a damaged save holds one) compares as unchanged.
  const float ratio =
      lastRevenueValue > 0 ? static_cast<float>(revenueValue) / static_cast<float>(lastRevenueValue) : 1.0f;
  float g = Num::Bounded(ratio + draw, 0.99f, 1.05f, 1.0f);
  if (crisisStage == 2) g -= 0.0075f;
  return g;
}

void RivalsMonthly::MonthlyCompaniesUpdate() {
  const MonthFactors factors = Factors(Data::GetInt("OfficesUnlocked", 1), Data::GetInt("MonthlyRPEarned", 0));
  const int crisisStage = Data::GetInt("CrysisStage", 0);
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) CompanyMonth(c, factors, crisisStage);
}
