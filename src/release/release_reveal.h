// The second half of a release: the rating reveal (four reviewers, then the
// total counting up under ten stars), each product's place in the benchmarks,
// and the bookkeeping that puts the released products on sale. The screens
// draw the display state kept here; the steps themselves are CopiesPanel's
// (copies_panel.h), implemented in release_reveal.cpp.
//
// Nothing here reads a clock: fades and count-ups move only when the panel's
// Update(dt) is called, so tests can play a reveal frame by frame.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "state/value_types.h"

// A value that moves linearly to a target over a set time: the opacity of a
// reveal element, a typed-out text's share, a button's scale.
struct RevealFade {
  float value = 0.0f;
  float target = 0.0f;
  float speed = 0.0f;  // units per second; 0 when not moving

  // Moves to `to` over `time` seconds (at once for a time of 0 or less).
  void Start(float to, float time);
  void Set(float v) {
    value = target = v;
    speed = 0.0f;
  }
  void Step(float dt);
  bool Moving() const { return value != target; }
};

// One reviewer's card on the rating panel.
struct ReviewSlot {
  RevealFade background;  // card opacity
  RevealFade nameAlpha;
  RevealFade typed;  // share of the review text shown (typewriter)
  RevealFade scoreAlpha;
  std::string name;
  std::string review;
  std::string scoreText;  // "7.4 / 10"
  float score = 0.0f;
};

// What the rating panel shows for the product being revealed.
struct RatingRevealState {
  std::string title;
  std::array<ReviewSlot, 4> reviews;
  RevealFade totalAlpha;
  std::string totalText = "0.0 / 10";
  float shown = 0.0f;             // the counted-up rating under the stars
  std::array<float, 10> stars{};  // fill of each star 0..1
  RevealFade closeScale;
  RevealFade analysisScale;
  bool closeShown = false;
  bool analysisShown = false;
  bool debugShown = false;
  std::string debugText;
  bool finished = false;  // the count-up reached the rating
  float rating = 0.0f;

  // Fills the stars for a value on the 0-10 scale: every star below its
  // whole part full, the next one by the fraction.
  void FillStars(float value);
};

// One row of the benchmarks panel.
struct BenchmarkRow {
  bool shown = false;
  std::string title;
  std::string scoreText = "...";
  float bar = 0.0f;     // progress bar fill 0..1
  float target = 0.0f;  // fill the count-up ends at (score / best of the kind)
  float shownScore = 0.0f;
  int score = 0;
  int place = 0;
  std::string placeText;  // "#3"
  RevealFade placeAlpha;
};

namespace ReleaseReveal {

// The colour of a value on the 0-10 scale (red through yellow to green);
// values outside 0-10 are not clamped.
Color GetRatingColor(float value, float alpha);

// A rating as the panel writes it: one decimal in the shortest form ("7.4",
// "6", "10") followed by " / 10".
std::string ScoreText(float value);
// The counting-up form: always one decimal ("6.0 / 10").
std::string CountingText(float value);

// Books one released product of kind `officeID`, number `id`, released with
// presentation tier `tier`: the kind's records, its start popularity, the
// list of products on sale, price categories and highest price, the
// operating-system version, the memory market and the release day.
// `announceRamType` is told of a new memory type (the news feed).
void BookProduct(int officeID, int id, int tier, const std::function<void(int)>& announceRamType);

}  // namespace ReleaseReveal
