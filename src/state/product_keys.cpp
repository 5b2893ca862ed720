// Product keys built once (see product_keys.h).
#include "state/product_keys.h"

#include <map>
#include <utility>

#include "state/data.h"
#include "state/variables.h"

// Builds the store keys of products and of whole kinds once, and keeps them in function-local
// statics for the rest of the run. A lookup by kind index goes to a table indexed by kind and
// number; what doesn't fit there goes to an ordered map keyed by kind text and number. Callers
// should hold on to the returned reference, because each StoreKey also remembers where it was last
// found, and a copy would keep its own memory of that.
ProductKeys::ProductKeys(std::string_view kind, int id)
    : Price(Variables::ProductKey(kind, "Price", id)),
      CopiesMade(Variables::ProductKey(kind, "CopiesMade", id)),
      CopiesSold(Variables::ProductKey(kind, "CopiesSold", id)),
      Rating(Variables::ProductKey(kind, "Rating", id)),
      Popularity(Variables::ProductKey(kind, "Popularity", id)),
      ProductionCost(Variables::ProductKey(kind, "ProductionCost", id)),
      SellingWeeks(Variables::ProductKey(kind, "SellingWeeks", id)),
      Name(Variables::ProductKey(kind, "Name", id)),
      WeeklyRevenue(Variables::ProductKey(kind, "WeeklyRevenue", id)),
      WeeklyCopiesSold(Variables::ProductKey(kind, "WeeklyCopiesSold", id)),
      Revenue(Variables::ProductKey(kind, "Revenue", id)),
      Profit(Variables::ProductKey(kind, "Profit", id)),
      Values(Variables::ProductKey(kind, "Values", id)) {}

namespace {
// Products are numbered from 0 up; a number no real game reaches (a damaged
// save) is kept apart rather than sizing the list to it.
constexpr int kListed = 1 << 16;
}  // namespace

const ProductKeys& ProductKeys::Of(int kind, int id) {
  // Per kind, per product number.
  static std::vector<std::vector<std::unique_ptr<ProductKeys>>> byKind(Variables::KIND_COUNT);

  // The upper limit on id bounds the table: the largest listed number, 65535, makes a list of
  // 65536 pointers.
  if (kind >= 0 && kind < Variables::KIND_COUNT && id >= 0 && id < kListed) {
    auto& products = byKind[static_cast<size_t>(kind)];
    // Growing the list moves only the pointers, not the keys they own, so references handed out
    // earlier stay valid. Asking for number 5 first makes six slots and fills just the last.
    if (products.size() <= static_cast<size_t>(id)) products.resize(static_cast<size_t>(id) + 1);
    auto& keys = products[static_cast<size_t>(id)];
    if (!keys) keys = std::make_unique<ProductKeys>(Variables::OfficeKeys[static_cast<size_t>(kind)], id);
    return *keys;
  }
  // A number outside the listed range fails the same test in the text overload, so the two can't
  // call each other forever: 70000 ends up in the map there.
  return Of(
      kind >= 0 && kind < Variables::KIND_COUNT ? Variables::OfficeKeys[static_cast<size_t>(kind)] : std::string(), id);
}

const ProductKeys& ProductKeys::Of(std::string_view kind, int id) {
  const int office = Variables::OfficeId(kind);
  // A known kind is sent to the table, so both overloads answer with the same object.
  if (office >= 0 && id >= 0 && id < kListed) return Of(office, id);
  static std::map<std::pair<std::string, int>, std::unique_ptr<ProductKeys>, std::less<>> others;
  // The map key owns a copy of the text, so the caller's view may end after the call. A new pair
  // starts with a null pointer, filled just below.
  auto& keys = others[{std::string(kind), id}];
  if (!keys) keys = std::make_unique<ProductKeys>(kind, id);
  return *keys;
}

namespace {
// A negative number means no suffix, while 0 is written out, as in "CpuCategoryPopularity0".
StoreKey KindKey(const std::string& kind, const char* field, int number = -1) {
  return StoreKey(kind + field + (number >= 0 ? std::to_string(number) : std::string()));
}
}  // namespace

// The kind indexes OfficeKeys unchecked, so it must lie between 0 and KIND_COUNT - 1.
KindKeys::KindKeys(int kind)
    : CopiesSold(KindKey(Variables::OfficeKeys[static_cast<size_t>(kind)], "CopiesSold")),
      DemandMultiplier(KindKey(Variables::OfficeKeys[static_cast<size_t>(kind)], "DemandMultiplier")),
      CategoryPopularity{KindKey(Variables::OfficeKeys[static_cast<size_t>(kind)], "CategoryPopularity", 0),
                         KindKey(Variables::OfficeKeys[static_cast<size_t>(kind)], "CategoryPopularity", 1),
                         KindKey(Variables::OfficeKeys[static_cast<size_t>(kind)], "CategoryPopularity", 2)},
      CategoryCompetition{KindKey(Variables::OfficeKeys[static_cast<size_t>(kind)], "CategoryCompetition", 0),
                          KindKey(Variables::OfficeKeys[static_cast<size_t>(kind)], "CategoryCompetition", 1),
                          KindKey(Variables::OfficeKeys[static_cast<size_t>(kind)], "CategoryCompetition", 2)},
      CategoryAverageRating{KindKey(Variables::OfficeKeys[static_cast<size_t>(kind)], "CategoryAverageRating", 0),
                            KindKey(Variables::OfficeKeys[static_cast<size_t>(kind)], "CategoryAverageRating", 1),
                            KindKey(Variables::OfficeKeys[static_cast<size_t>(kind)], "CategoryAverageRating", 2)} {
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
  // Keys are added in company order, so a company's number is its index: CompanyOnSale[3] holds
  // "Company3CpuOnSale" for the Cpu kind.
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
    CompanyAmount.emplace_back("Company" + std::to_string(c) + K + "Amount");
    CompanyOnSale.emplace_back("Company" + std::to_string(c) + K + "OnSale");
  }
}

const KindKeys& KindKeys::Of(int kind) {
  // The first call builds the keys of every kind, in index order so that position equals kind;
  // OfficeKeys must be filled by then. The list never changes afterwards, which keeps the
  // references valid.
  static const std::vector<KindKeys> all = [] {
    std::vector<KindKeys> kinds;
    for (int k = 0; k < Variables::KIND_COUNT; ++k) kinds.emplace_back(k);
    return kinds;
  }();
  return all[static_cast<size_t>(kind)];
}
