// What every rival company must look like at any point of a game, however
// long it runs: growing figures that never went negative or wrapped, a
// revenue history of at most a year that never fell below the rival's start,
// research levels within the database's range, and products on sale whose
// numbers are finite and within their ranges. Long-running tests call
// ExpectSoundRivals after each stretch of play of at least a month (the
// start values themselves are below the floors a month brings); `when`
// names the moment in the failure messages.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "designer/creation_tables.h"
#include "state/data.h"
#include "state/variables.h"

inline void ExpectSoundProduct(const NewsComponent& p, int kind, const std::string& where) {
  EXPECT_GE(p.price, 0) << where;
  EXPECT_GE(p.production_cost, 0) << where;
  EXPECT_GE(p.technology_rate, 0) << where;
  EXPECT_TRUE(std::isfinite(p.rating)) << where;
  EXPECT_GE(p.rating, 0.0f) << where;
  EXPECT_LE(p.rating, 10.0f) << where;
  EXPECT_GE(p.popularity, 0) << where;
  EXPECT_LE(p.popularity, 100) << where;
  const std::vector<int32_t> levels = p.Values();
  for (size_t i = 0; i < levels.size() && static_cast<int>(i) < Data::ComponentCharsNumber(kind); ++i) {
    EXPECT_GE(levels[i], 0) << where << " level " << i;
    EXPECT_LE(levels[i], Data::ComponentMaxLevel(kind, static_cast<int>(i))) << where << " level " << i;
  }
  // A solid-state disk is no faster than its interface carries.
  if (kind == 5 && levels.size() > 6 && levels[0] > 0) {
    for (int speed : {5, 6})
      EXPECT_LE(Data::ComponentValue(kind, speed, levels[static_cast<size_t>(speed)]),
                CreationTables::SsdSpeedLimit(levels[0]))
          << where << " level " << speed;
  }
}

inline void ExpectSoundRivals(const std::string& when) {
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
    const std::string n = std::to_string(c);
    const std::string company = "Company" + n;
    const std::string where = when + ", rival " + n;
    EXPECT_GE(Data::GetLong(company + "Fans"), 0) << where;
    EXPECT_GE(Data::GetLong(company + "AddFans"), 0) << where;
    EXPECT_GE(Data::GetInt(company + "RevenueValue", 1), 1) << where;
    EXPECT_GE(Data::GetLong(company + "QuarterRevenue"), 0) << where;
    EXPECT_GE(Data::GetInt(company + "QuarterRP"), 0) << where;
    const int64_t startPrice = Data::GetLong("CompanyStartPrice" + n);
    EXPECT_GT(startPrice, 0) << where;
    EXPECT_GE(Data::GetLong("CompanyPrice" + n), startPrice) << where;
    const std::vector<int64_t> revenue = Data::GetLongArray("CompanyMonthlyRevenue" + n);
    EXPECT_GE(revenue.size(), 1u) << where;
    EXPECT_LE(revenue.size(), 12u) << where;
    const int64_t startRevenue = Data::GetLong("CompanyStartMonthlyRevenue" + n);
    EXPECT_GT(startRevenue, 0) << where;
    if (!revenue.empty()) {
      EXPECT_GE(revenue.back(), startRevenue) << where;
    }
    for (int64_t r : revenue) EXPECT_GE(r, 0) << where;

    for (int k = 0; k < Variables::KIND_COUNT; ++k) {
      const std::string prefix = company + Variables::OfficeKeys[static_cast<size_t>(k)];
      const std::string kindWhere = where + " " + Variables::OfficeKeys[static_cast<size_t>(k)];
      if (Data::GetInt(prefix + "Amount") == 0) continue;
      EXPECT_GE(Data::GetInt(prefix + "ResearchPoints"), 0) << kindWhere;
      EXPECT_GE(Data::GetInt(prefix + "AddResearchPoints"), 30) << kindWhere;
      const std::vector<int32_t> levels = Data::GetIntArray(prefix + "Values");
      EXPECT_EQ(static_cast<int>(levels.size()), Data::ComponentCharsNumber(k)) << kindWhere;
      for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_GE(levels[i], 0) << kindWhere << " level " << i;
        EXPECT_LE(levels[i], Data::ComponentMaxLevel(k, static_cast<int>(i))) << kindWhere << " level " << i;
      }
      const int released = Data::GetComponentsNumber(k, c);
      for (int32_t id : Data::GetIntArray(prefix + "OnSale")) {
        EXPECT_GE(id, 0) << kindWhere;
        EXPECT_LT(id, released) << kindWhere;
        if (id >= 0 && id < released) {
          ExpectSoundProduct(Data::GetNewComponent(k, c, id), k, kindWhere + " product " + std::to_string(id));
        }
      }
    }
  }
  const int cooldown = Data::GetInt("RamUpdateCooldown");
  EXPECT_GE(cooldown, 0) << when;
  EXPECT_LE(cooldown, 300) << when;
  EXPECT_GE(Data::GetInt("MaxResearchedRamType"), 0) << when;
}
