// The rating reveal and the benchmarks panel: four review cards that appear
// one after another, the total counting up under ten stars with the close
// and analysis buttons, then each product's benchmark bar counting up to its
// score and place. A click anywhere speeds the reveal up or finishes the
// count-up.
#pragma once

#include <optional>

#include "release/rating_analysis.h"

class CopiesPanel;

class RevealView {
 public:
  explicit RevealView(CopiesPanel& panel) : panel_(panel) {}
  void Draw(float dt);
  // The rating analysis over the whole screen (the reveal's and the product
  // browser's); answers true when the player closed it (its button, Esc or
  // a click anywhere).
  static bool DrawAnalysisPanel(const RatingAnalysisPanel& analysis);

 private:
  void DrawRating(float alpha);
  void DrawBenchmarks(float alpha);

  CopiesPanel& panel_;
  float time_ = 0.0f;
  float alpha_ = 0.0f;
  int lastRate_ = -1;
  float black_ = 0.0f;
  std::optional<RatingAnalysisPanel> analysis_;
};
