// The benchmarks app: for one product kind at a time, the benchmark ranking
// of every product released so far by the player and the rivals (place,
// product, company and score, best first), with a marker on the player's
// own rows. It only reads the rankings; the rows are made again whenever
// the window opens or a kind is chosen, and only the rows in view are drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/value_tween.h"
#include "shell/app.h"

class BenchmarksApp : public App {
 public:
  // One shown row of the ranking.
  struct Row {
    std::string place;    // "#1"
    std::string title;    // the product's name ("" when it no longer exists)
    std::string company;  // the maker's name
    std::string score;    // grouped digits
    bool player = false;
  };

  BenchmarksApp();

  void Open() override;
  void Close() override {}
  void Draw() override;

  // Shows kind `id` (0..9); the kind already shown changes nothing.
  void SelectOffice(int id);
  // Fills the rows from the kind's ranking.
  void UpdateBenchmark(int officeId);

  int _selOffice = -1;
  std::vector<Row> rows;
  // How often the rows were filled (a refresh while the window stays open
  // would make it more).
  int refreshes = 0;
  // The highlight of each kind button, fading in and out.
  float highlight[10] = {};
  ValueTween<float> highlightTweens[10];

 private:
  void DrawKindButtons(float width);
  void DrawRows(float width);
};
