// Popularity, the integer 1..100 per product that drives sales: where it
// starts at a release, how it moves every week for the player's products
// (with the week's marketing payment) and for the rivals' products on sale,
// and the market summary of each kind per price category.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/finance_controller.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/product_keys.h"
#include "state/variables.h"

namespace {

constexpr int kPowerSupply = 4;
constexpr int kRam = 3;

constexpr auto Key = &Variables::ProductKey;

// Known kinds in categories 0 to 2 read through the prebuilt keys, which saves building key text
// for every product each week; anything else falls back to a key put together here. A share that
// was never stored reads as 0, and since callers raise it to a power and multiply by it, that
// wipes out the part it scales.
float CategoryPopularity(std::string_view kind, int category) {
  const int k = Variables::OfficeId(kind);
  if (k >= 0 && category >= 0 && category < 3)
    return static_cast<float>(Data::GetInt(KindKeys::Of(k).CategoryPopularity[category], 0));
  return static_cast<float>(Data::GetInt(std::string(kind) + "CategoryPopularity" + std::to_string(category), 0));
}

// OnSale returns a reference, so its answer for an absent list must outlive the call; a local
// empty vector would dangle.
const std::vector<int32_t> kEmptyList;

// The numbers of rival `company`'s products of a kind on sale, read in place:
// the weekly steps only read them, and change no array of the store while
// they do.
const std::vector<int32_t>& OnSale(const KindKeys& kind, int company) {
  const std::vector<int32_t>* ids = Data::FindIntArray(kind.CompanyOnSale[static_cast<size_t>(company)]);
  return ids ? *ids : kEmptyList;
}

// Running totals of one price category's products on sale.
struct CategoryTotals {
  int count = 0;
  int64_t popularity = 0;
  float rating = 0.0f;
};

}  // namespace

// Ages the player's products first, then moves the popularities. The order matters: SellingWeeks
// is raised here before UpdatePlayerPopularities picks its weekly multiplier from it.
void FinanceController::WeeklyUpdate() {
  const int rows = SellingsList::Count();
  for (int i = 0; i < rows; ++i) {
    const int k = SellingsList::Office(i);
    if (k < 0 || k >= Variables::KIND_COUNT) continue;
    const int n = SellingsList::Id(i);
    const ProductKeys& keys = ProductKeys::Of(k, n);
    const int weeks = Data::AddInt(keys.SellingWeeks, 1, 0);
    // BookSales writes into entry min(SellingWeeks, 9). Weeks 0 to 9 therefore each have an entry
    // of their own, and from week 10 the oldest is dropped and a zero appended, so that entry 9 is
    // free for the new week.
    if (weeks >= 10) {
      // From the tenth week the per-week figures keep the last ten weeks.
      for (const StoreKey* field : {&keys.WeeklyRevenue, &keys.WeeklyCopiesSold}) {
        Data::EditLongArray(*field, std::vector<int64_t>(10, 0), [](std::vector<int64_t>& values) {
          if (!values.empty()) values.erase(values.begin());
          values.push_back(0);
        });
      }
    }
    // BookSales also keeps a plain running total under the same key as the ten-entry array.
    // Dropping that total here lets the new week add up from nothing.
    Data::DeleteLong(keys.WeeklyRevenue);
    Data::DeleteLong(keys.WeeklyCopiesSold);
  }
  Data::RollLongArray("WeeklyRevenue", 10);
  Data::RollLongArray("WeeklySpent", 10);
  // One draw for the whole week: SellRow multiplies by it and divides by 100, so every player
  // product sells at 0.80 to 1.24 of its demand until the next weekly update.
  Data::SetInt("WeeklySellingsMult", Random::RangeInclusive(80, 124));
  UpdatePlayerPopularities();
  UpdateCompetitorsPopularity();
}

// With 89 the integer division gives 8, and 8 to the power 0.75 is about 4.76 points; anything
// from 0 to 9 gives 0.
float FinanceController::MarketingPopularity(int effectiveness) {
  // The effectiveness is a whole percentage; only whole tens of it count.
  return Num::Pow(static_cast<float>(effectiveness / 10), 0.75f);
}

// Takes the marketing payment, then moves each product by its strength. With nothing on sale no
// money is taken. The payment has to come first, because a failed one removes the marketing points
// from this same week's calculation.
void FinanceController::UpdatePlayerPopularities() {
  int e = hooks.marketingEffectiveness ? hooks.marketingEffectiveness() : 0;
  if (SellingsList::Count() > 0) {
    const int64_t expenses = hooks.marketingExpenses ? hooks.marketingExpenses() : 0;
    const bool paid = RemoveMoney(expenses, "N", "Marketing", false, false);
    // Any money the budget takes is shown, even a budget too small to have an
    // effect, so no charge goes by unseen.
    if (paid) {
      if (expenses > 0 && hooks.showExpenses)
        hooks.showExpenses(LanguageController::GetString("marketing_expenses"), expenses);
    } else if (e >= 1 || expenses > 0) {
      // Reached when the money could not be taken, and only if there was a campaign or a cost to
      // stop, so a player without marketing gets no notice.
      if (hooks.stopMarketing) hooks.stopMarketing();
      if (hooks.showNotification) {
        hooks.showNotification(LanguageController::GetString("marketing_stopped"),
                               LanguageController::GetString("not_enough_money"), FinanceHooks::kErrorIcon);
      }
      e = 0;
    }
  }

  const float b = MarketingPopularity(e);
  // The tenth root flattens the fan count: a million fans give about 3.98 points, and the cap of 5
  // is reached at 9,765,625 fans.
  const float c = std::clamp(Num::Pow(static_cast<float>(Data::GetLong("Fans", 0)), 0.1f), 0.0f, 5.0f);
  const int rows = SellingsList::Count();
  for (int i = 0; i < rows; ++i) {
    const int k = SellingsList::Office(i);
    if (k < 0 || k >= Variables::KIND_COUNT) continue;
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(k)];
    const int n = SellingsList::Id(i);
    const ProductKeys& keys = ProductKeys::Of(k, n);
    const float R = Data::GetFloat(keys.Rating, 1.0f);
    // At least 1, because w - 1 indexes the multiplier tables below.
    const int w = std::max(Data::GetInt(keys.SellingWeeks, 1), 1);
    const int cat = Variables::PriceCategory(k, Data::GetInt(keys.Price, 0));
    const float g = Num::Pow(CategoryPopularity(K, cat), 0.3f);
    const int p = std::clamp(Data::GetInt(keys.Popularity, 0), 0, 100);

    // Weeks 1 to 8 use the table; later weeks fade as a power, about 0.64 in week 9 and 0.5 in
    // week 32.
    const float f = w <= 8 ? _sellingWeeksMults[static_cast<size_t>(w - 1)] : Num::Pow(static_cast<float>(w), -0.2f);
    float value = (c + (b + Num::Pow(R, 0.75f))) * g;
    // Each week costs 20 points, which the product's strength has to earn back. With c = 4, b = 0,
    // R = 16 (16^0.75 = 8), g = 3 and f = 0.5 the strength is 12 * 3 * 0.5 = 18, so a popularity
    // of 60 becomes 58.
    value = value * f + static_cast<float>(p) - 20.0f;
    const int fresh = Num::FloatToInt(value);
    // Limits the fall in one week to a fraction of the old value: a table entry of 1.25 would let
    // 50 drop no lower than 40. From week 6 on the last entry used stays the same. The clamp keeps
    // the floor at 1 or more, and at 75 or less so that very popular products can still sink.
    int floor = Num::FloatToInt(static_cast<float>(p) / _minPopularityMults[static_cast<size_t>(std::min(w - 1, 5))]);
    floor = std::clamp(floor, 1, 75);
    Data::SetInt(keys.Popularity, fresh < floor ? floor : std::min(fresh, 100));
  }
}

// Moves rivals' products by age alone; rating, price and fans count only at their release, in
// StartConcurentPopularity. It finishes with the market summary, which needs the new popularity of
// both sides, so the player's update has to run before it.
void FinanceController::UpdateCompetitorsPopularity() {
  FillRandomPools();
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
    for (int k = 0; k < Variables::KIND_COUNT; ++k) {
      const KindKeys& kindKeys = KindKeys::Of(k);
      if (Data::GetInt(kindKeys.CompanyAmount[static_cast<size_t>(c)], 0) == 0) continue;
      for (int32_t id : OnSale(kindKeys, c)) {
        // A listed number beyond the company's stored products is skipped, since it has no record
        // to read.
        if (id < 0 || id >= Data::GetComponentsNumber(k, c)) continue;
        const NewsComponent& record = Data::GetNewComponent(k, c, id);
        // Popularity lives in 0..100, whatever a damaged save holds; the days
        // since the release are counted in 64 bits for the same reason.
        const int p = std::clamp(record.popularity, 0, 100);
        const int64_t days = static_cast<int64_t>(TimeController::TotalDays) - record.release_day;
        // Whole weeks since release: 20 days give week 2. A release day in the future counts as
        // week 0, and everything from week 11 on shares the flat 0.95 below.
        const int weeks = static_cast<int>(std::clamp<int64_t>(days / 7, 0, 11));
        const float x = weeks < 11 ? _concurentPopularityMults[static_cast<size_t>(weeks)] * static_cast<float>(p)
                                   : static_cast<float>(p) * 0.95f;
        // Never more than 3 points lost or 25 won in a week, never below 5.
        // Only the popularity changes: the record is not copied out and back.
        Data::SetNewComponentPopularity(
            k, c, id,
            static_cast<int>(CustomMath::Clamp(Num::FloatToInt(x), std::max(p - 3, 5), std::min(p + 25, 100))));
      }
    }
  }
  for (int k = 0; k <= 8; ++k) UpdatePriceCategories(k);
}

// Sets the first popularity of a player's product. Fans give up to 10 points and the rating is
// scaled by the category share: a rating of 10 in a category with share 32 adds 10 * 2 = 20.
// Rating and Price must already be stored for this product.
void FinanceController::StartPopularity(int officeID, int id, int presentation) {
  if (officeID < 0 || officeID >= Variables::KIND_COUNT) return;
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(officeID)];
  const float R = Data::GetFloat(Key(K, "Rating", id), 1.0f);
  const int cat = Variables::PriceCategory(officeID, Data::GetInt(Key(K, "Price", id), 0));
  const float q = Num::Pow(CategoryPopularity(K, cat), 0.2f);
  const float phi = Num::Pow(static_cast<float>(Data::GetLong("Fans", 0)), 0.1f);
  float s = 2.0f * std::min(phi, 5.0f) + R * q;
  s = s + static_cast<float>(Random::RangeInclusive(0, 7));
  s = s + static_cast<float>(_startPopularityDifficulty[ModeIndex()]);
  if (presentation > 0) {
    const float tier = static_cast<float>(presentation);
    // The presentation bonus grows with its tier: tier 2 multiplies the sum by 1.30 to 1.40. It
    // comes last, so it also scales the random and difficulty points.
    s = s * (1.0f + Random::RangeInclusive(0.15f * tier, 0.2f * tier));
  }
  Data::SetInt(Key(K, "Popularity", id), std::clamp(Num::FloatToInt(s), 1, 100));
}

// The rivals' counterpart of StartPopularity, which returns the value instead of storing it. Each
// call uses up one entry from the front of both random pools; an empty pool supplies a fixed 12 or
// 1.3 instead.
int FinanceController::StartConcurentPopularity(int officeID, float rating, int price, int companyID) {
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(std::clamp(officeID, 0, 9))];
  // The default for a missing fan count, 10 million, lies just above the point where the fan term
  // below reaches its cap of 5.
  const int64_t F = Data::GetLong("Company" + std::to_string(companyID) + "Fans", 10000000);
  const int cat = Variables::PriceCategory(officeID, price);
  const float q = Num::Pow(CategoryPopularity(K, cat), 0.2f);
  if (_randomInts.empty()) _randomInts.push_back(12);
  const int r = _randomInts.front();
  _randomInts.erase(_randomInts.begin());
  if (_randomFloats.empty()) _randomFloats.push_back(1.3f);
  const float m = _randomFloats.front();
  _randomFloats.erase(_randomFloats.begin());
  const float fans = std::clamp(Num::Pow(static_cast<float>(F), 0.1f), 0.0f, 5.0f);
  // With 5 fan points, rating 1, share 32 (q = 2), r = 12 and m = 1.3 this is (5 + 8 + 12) * 1.3 =
  // 32.5 before the conversion to a whole number.
  const float s = (fans + Num::Pow(rating, 0.85f) * (q * 4.0f) + static_cast<float>(r)) * m;
  return std::clamp(Num::FloatToInt(s), 1, 100);
}

// Sums the player's and the rivals' products of one kind through the same lambda, so both sides
// count alike, then stores share and average rating per price category. Power supplies and RAM
// also get market-wide limits.
void FinanceController::UpdatePriceCategories(int officeID) {
  if (officeID < 0 || officeID >= Variables::KIND_COUNT) return;
  std::array<CategoryTotals, 3> totals{};
  int64_t total = 0;
  int32_t maxPower = 0;
  // Starting points above the expected values, so the first product replaces them. If no RAM with
  // three levels is on sale, these numbers themselves are stored.
  int32_t minType = 100, minSize = 100000, minClock = 100000;

  auto count = [&](int price, int popularity, float rating, const std::vector<int32_t>& levels) {
    const int cat = Variables::PriceCategory(officeID, price);
    CategoryTotals& t = totals[static_cast<size_t>(std::clamp(cat, 0, 2))];
    t.count += 1;
    t.popularity += popularity;
    t.rating += rating;
    total += popularity;
    if (officeID == kPowerSupply && !levels.empty()) {
      maxPower = std::max(maxPower, Data::ComponentValue(kPowerSupply, 0, levels[0]));
    } else if (officeID == kRam && levels.size() >= 3) {
      minClock = std::min(minClock, Data::ComponentValue(kRam, 2, levels[2]));
      minSize = std::min(minSize, Data::ComponentValue(kRam, 1, levels[1]));
      // Size and clock are compared as values looked up from their levels, but the type is
      // compared as the level itself.
      minType = std::min(minType, levels[0]);
    }
  };

  const int rows = SellingsList::Count();
  for (int i = 0; i < rows; ++i) {
    if (SellingsList::Office(i) != officeID) continue;
    const ProductKeys& keys = ProductKeys::Of(officeID, SellingsList::Id(i));
    const std::vector<int32_t>* levels = Data::FindIntArray(keys.Values);
    count(Data::GetInt(keys.Price, 0), Data::GetInt(keys.Popularity, 0), Data::GetFloat(keys.Rating, 0.0f),
          levels ? *levels : kEmptyList);
  }
  const KindKeys& kindKeys = KindKeys::Of(officeID);
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
    if (Data::GetInt(kindKeys.CompanyAmount[static_cast<size_t>(c)], 0) == 0) continue;
    for (int32_t id : OnSale(kindKeys, c)) {
      if (id < 0 || id >= Data::GetComponentsNumber(officeID, c)) continue;
      const NewsComponent& record = Data::GetNewComponent(officeID, c, id);
      count(record.price, record.popularity, record.rating, record.values_arr.value);
    }
  }

  for (int cat = 0; cat < 3; ++cat) {
    const CategoryTotals& t = totals[static_cast<size_t>(cat)];
    // A category with nothing on sale keeps the figures it had, and the average below never
    // divides by zero.
    if (t.count == 0) continue;
    // Every product at popularity 0 holds no share at all.
    const float share = total == 0 ? 0.0f : static_cast<float>(t.popularity) / static_cast<float>(total) * 100.0f;
    // The share is taken of the kind's summed popularity: 50 out of 200 is stored as 25.
    Data::SetInt(kindKeys.CategoryCompetition[cat], Num::FloatToInt(share));
    Data::SetFloat(kindKeys.CategoryAverageRating[cat], t.rating / static_cast<float>(t.count));
  }
  if (officeID == kPowerSupply) {
    Data::SetInt("MaxPowerSupply", maxPower);
  } else if (officeID == kRam) {
    Data::SetInt("MinRAMSize", minSize);
    Data::SetInt("MinRAMClock", minClock);
    Data::SetInt("MinRAMType", minType);
  }
}
