// A realistic late game, played by the game's own operations: a company made
// by the main menu's new game, staff hired from the candidate lists, products
// designed on the designer, developed by the staff's daily points, released
// through the presentation, production run and reveal, and sold day by day;
// 30 years of day ticks with every daily, weekly, monthly and yearly step.
// The rivals release their products on their own calendar meanwhile. The
// company grows into the size the
// options ask for: the staff, the products on sale, the offices.
//
// The same options and seed always build the same slot. The benchmarks build
// it once per run and measure on it; a test builds a short one and checks its
// shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class HeadlessGame;

struct LateGameOptions {
  int years = 30;
  int staff = 60;
  int productsOnSale = 50;
  uint64_t seed = 20120101;
  std::string company = "Late Game Computing";
  // Called after each whole year of play with the number of years played.
  std::function<void(int years)> onYearEnd;
};

// What the build made.
struct LateGameFacts {
  int days = 0;
  int staff = 0;
  int productsReleased = 0;
  int productsOnSale = 0;
  int rivalProducts = 0;
  size_t slotBytes = 0;
  // Wall-clock seconds spent passing the days (the day ticks, the month
  // backups and the frames that run them), without the player's designing
  // and releasing.
  double daySeconds = 0;
  // Wall-clock seconds of the whole play: the days and the player's steps.
  double playSeconds = 0;
  // Products designed so far (each named in a series of its own).
  int designed = 0;
};

class LateGame {
 public:
  // Plays a new game in slot 0 of the loaded profile (the key-value store's
  // current file, which it empties first) on `game`, for `options.years`
  // years, and saves it. The screen of `game` is left open on the last day.
  // The month backups run as in the game.
  static LateGameFacts Build(HeadlessGame& game, const LateGameOptions& options = {});
  // Plays `days` more days of the grown company (every office open, the
  // full staff, the range kept at its size) on the open screen of `game`, as
  // the player of Build would, going on from `designed` products designed.
  // Answers the days passed and the seconds spent.
  static LateGameFacts Continue(HeadlessGame& game, int days, int designed, const LateGameOptions& options = {});
  // Every rival product in the market catalogue.
  static int RivalProducts();
};
