// The store keys of a product's fields that the daily and weekly steps read
// and write ("CpuPrice3", "CpuCopiesSold3" ...). Fifty products on sale make
// thousands of lookups a day; building each key anew (an allocation and a
// hash per lookup) was most of the day's cost, so each product's keys are
// built once, with their hashes, and kept for the run. The keys are exactly
// Variables::ProductKey's, so the store and its saved text are unchanged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/serializable_dictionary.h"

struct ProductKeys {
  ProductKeys(std::string_view kind, int id);
  StoreKey Price, CopiesMade, CopiesSold, Rating, Popularity, ProductionCost, SellingWeeks, Name, WeeklyRevenue,
      WeeklyCopiesSold, Revenue, Profit, Values;

  // The keys of product `id` of kind `kind` (an index of
  // Variables::OfficeKeys; any other index has an empty kind key). The
  // answer stays valid until the end of the run.
  static const ProductKeys& Of(int kind, int id);
  // The same by kind key; a text that is no kind key is used as it is.
  static const ProductKeys& Of(std::string_view kind, int id);
};

// The same for the keys of a kind as a whole and of the rivals' products of
// a kind ("CpuCategoryPopularity0", "Company3CpuOnSale" ...).
struct KindKeys {
  explicit KindKeys(int kind);
  StoreKey CopiesSold, DemandMultiplier;
  StoreKey CategoryPopularity[3], CategoryCompetition[3], CategoryAverageRating[3];
  // Per rival company: how many products it has released of the kind and
  // the numbers of those on sale.
  std::vector<StoreKey> CompanyAmount, CompanyOnSale;

  // The keys of kind `kind`, an index of Variables::OfficeKeys (valid only).
  static const KindKeys& Of(int kind);
};
