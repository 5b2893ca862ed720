// Where the 23 rival companies stand on the first day of a new game: their
// value, fans, growth, production-cost factor and last year's revenues, and,
// for every product kind a rival makes, its research pace, its research
// points and the level of each characteristic it starts with. Also the start
// price maxima of each kind. Kept as plain tables in one place so that the
// balance of a new game can be read (and tested) at a glance.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// One rival's company-wide start values.
struct RivalStart {
  int64_t price;                           // company value ("CompanyPrice<c>")
  int64_t fans;                            // "Company<c>Fans"
  int64_t addFans;                         // monthly growth of fans ("Company<c>AddFans")
  float factoryMultiplier;                 // production-cost factor of its products
  std::array<int64_t, 12> monthlyRevenue;  // the last twelve months, oldest first
};

// One rival in one product kind it makes.
struct RivalKindStart {
  int kind;                   // index into Variables::OfficeKeys
  int company;                // rival number 0..22
  int32_t addResearchPoints;  // research points gained each month
  int32_t researchPoints;     // research points held at the start
  // Start level of each characteristic of the kind, in the kind's
  // characteristic order; indices into the component database's levels.
  std::vector<int32_t> levels;
};

class RivalStartTable {
 public:
  static constexpr int COMPANY_COUNT = 23;

  // Company-wide start values by rival number.
  static const std::array<RivalStart, COMPANY_COUNT>& Rivals();
  // Every (kind, rival) pair, grouped by kind in kind order; within a kind the
  // rivals come in the order the kind's makers list keeps them.
  static const std::vector<RivalKindStart>& KindStarts();
  // The rivals that release products of `kind`, in their list order (empty
  // for an unknown kind).
  static std::vector<int32_t> Makers(int kind);
  // The largest of a rival's twelve start revenues: the floor its monthly
  // revenue never drops below.
  static int64_t StartMonthlyRevenue(int company);

  // Start price maxima of each kind (the top of the price categories until a
  // dearer product appears), and the start heat-release maxima of processors
  // and graphics cards.
  static constexpr std::array<int32_t, 10> StartMaxPrices = {75, 150, 100, 30, 40, 20, 5, 750, 200, 750};
  static constexpr int32_t StartCpuMaxHeatRelease = 500;
  static constexpr int32_t StartGpuMaxHeatRelease = 850;
};
