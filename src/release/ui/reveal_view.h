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

 private:
  void DrawRating(float alpha);
  void DrawBenchmarks(float alpha);
  void DrawAnalysis();

  CopiesPanel& panel_;
  float time_ = 0.0f;
  float alpha_ = 0.0f;
  int lastRate_ = -1;
  float black_ = 0.0f;
  std::optional<RatingAnalysisPanel> analysis_;
};
