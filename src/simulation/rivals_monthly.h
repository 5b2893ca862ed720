// The rival companies' month. The 23 rivals are not run day by day: once a
// month, inside the monthly finances, each rival's products on sale decide
// how fast it grows (fans, company value, monthly revenue), and in every kind
// it makes it earns research points at a pace that follows the player's and
// spends them on technology levels, which its next products will carry. The
// rivals' releases lift a rival that fell too far behind with
// UpgradeCompaniesTechnologies.
//
// Everything the month compounds saturates: a rival that grows for decades
// stops at the largest 64-bit value instead of wrapping or starting over, and
// no stored figure becomes NaN, infinite or negative where it cannot be.
#pragma once

#include <cstdint>
#include <vector>

class RivalsMonthly {
 public:
  // Days a rival waits after researching a newer memory type before another
  // rival may go past it.
  static constexpr int kRamUpdateCooldown = 300;

  // Writes the per-rival debug lines of the month (off in the game).
  static inline bool monthlyCompaniesDebug = false;

  // The month of every rival, in index order. Run by the monthly finances
  // after the month's costs, before the player's research counters reset.
  static void MonthlyCompaniesUpdate();

  // Raises rival `company`'s levels `spl` of kind `office` toward the
  // technology rate `targetTechnologyRate`, stores them and what is left of
  // its research points (never below 0: a rival catching up may spend more
  // than it holds), and answers the raised levels. Levels already at their
  // maximum everywhere come back unchanged and nothing is stored.
  static std::vector<int32_t> UpgradeCompaniesTechnologies(int company, int office, std::vector<int32_t> spl,
                                                           int targetTechnologyRate);

  // What one month of the player's research means for the rivals' pace
  // (computed once per month from the player's earned points).
  struct MonthFactors {
    int32_t points = 0;     // P: the player's earned points, scaled by the offices
    float catchUp = 0;      // t: below it a rival's own pace is drawn toward the player's
    int32_t floor = 30;     // fewest points a rival earns in a kind
    int32_t ceiling = 100;  // most points a rival earns in a kind before boosts
    float pace = 0;         // the player's pace a slow rival moves toward
  };
  static MonthFactors Factors(int officesUnlocked, int32_t monthlyRPEarned);

  // The growth ratio of a rival from its revenue value now and a month ago
  // and the random part `draw` (0.05 .. 0.1), in crisis stage `crisisStage`.
  static float GrowthRatio(int32_t revenueValue, int32_t lastRevenueValue, float draw, int crisisStage);

  // The research of rival `company` in kind `office` for one month with the
  // growth ratio `g` (exposed for tests; the month calls it for every kind
  // the rival makes).
  static void ResearchStep(int company, int office, float g, const MonthFactors& factors);
};
