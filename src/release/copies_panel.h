// The release panel that follows publishing: the production run (how many
// copies of each released product to make, paid at once from the balance),
// then the rating reveal with its reviews, the benchmark places and the
// bookkeeping that puts the products on sale (release_reveal.cpp). One
// object lives with the game screen (`Instance`); the screens draw its state
// and call its operations.
//
// Copies and spending are signed 64-bit whole numbers. Shares are taken so
// that the spending never exceeds the balance and no product gets negative
// copies, whatever the balance.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/routine.h"
#include "release/benchmarks_controller.h"
#include "release/release_reveal.h"

class CopiesPanel {
 public:
  // One product of the release.
  struct Component {
    int32_t ProductionCost = 1;
    int OfficeID = 0;
    int ID = 0;
    int DevID = 0;
    std::string Key;
    int64_t Copies = 0;
    std::string Name;
    float Rating = 0.0f;
  };

  // The display of one product slot (0..2) or of the rest of the balance (3).
  struct Slot {
    bool shown = false;
    float slider = 50.0f;         // 0..100
    std::string sliderLabel;      // "Name: 1,234 copies"
    std::string percentText;      // "25%"
    float barWidth = 0.0f;        // layout units of the usage bar
    std::string usageText;        // "1.23m$"
    std::string input = "1,000";  // the input page's field
    std::string inputTitle;
  };

  // Where the release is.
  enum class Stage { Closed, Production, Rating, Benchmarks };

  // What the panel asks of the rest of the game. Empty hooks do nothing.
  // Benchmarks come from BenchmarksController::Instance (none: score 0).
  struct Hooks {
    std::function<void(const std::string&)> playSound;  // AudioController.PlaySound
    std::function<bool()> isTraining;                   // TrainingController.IsTraining
    std::function<void(int)> announceRamType;           // News.AddRamTypeNew(type, -1)
  };

  static inline CopiesPanel* Instance = nullptr;

  // Width of the usage bars in layout units, shared by the products that need copies.
  static constexpr int kBarsWidth = 1200;
  // The input page is offered from this balance on (outside the tutorial).
  static constexpr int64_t kInputPageBalance = 50000000;

  CopiesPanel();
  ~CopiesPanel();
  CopiesPanel(const CopiesPanel&) = delete;
  CopiesPanel& operator=(const CopiesPanel&) = delete;

  Hooks hooks;

  // ---- Production run (copies_panel.cpp) --------------------------------------

  // Sets the panel up for the jobs `devIDs` released with presentation tier
  // `tier`. A release of operating systems only skips straight to the reveal.
  void Initialize(std::vector<int> devIDs, int tier);
  // Recomputes copies and spending from the sliders.
  void SliderValueChanged();
  // Reads slot `i`'s field (its digits) and recomputes the display.
  void InputFieldValueChanged(int i);
  void ClickInputFieldsButton();
  void ClickSlidersButton();
  // Books the run and starts the reveal. Answers false (and changes nothing)
  // when the payment is refused.
  bool ConfirmCopies();

  // ---- Reveal and bookkeeping (release_reveal.cpp) -----------------------------

  // Starts the reveal of product `_rateID` (after a short wait on a restart).
  void AnimateRating(bool restart);
  // A tap on the rating panel: the reveal goes faster, up to three times.
  void SkipRating();
  // The rating panel's close button: next product, or the benchmarks.
  void CloseRating();
  // Scores every product in the benchmarks and starts the count-up.
  void ShowBenchmarks();
  // A tap on the benchmarks panel: the count-up finishes at once.
  void SkipBenchmarks() { _skipBenchmarks = true; }
  // Books the release and ends it (pause, save lock and presentation flag
  // released). Nothing the second time.
  void CloseBenchmarks();
  // The 0-10 colour scale of the whole game.
  static Color GetRatingColor(float value, float alpha) { return ReleaseReveal::GetRatingColor(value, alpha); }

  // Once a frame with the real frame time: the reveal's waits and fades.
  void Update(float dt);

  // ---- State the screens read ---------------------------------------------------

  std::vector<Component> Components;
  int64_t totalBudjetUsed = 0;
  int _presentation = 0;
  int _componentsNumber = 0;
  std::array<int64_t, 3> _inputExpenses{};
  bool _initialized = false;
  std::array<Slot, 4> slots;
  bool inputPage = false;
  bool inputButtonShown = false;
  Stage stage = Stage::Closed;

  int _rateID = 0;
  float _ratingSpeedMult = 1.0f;
  std::array<int, 3> _benchmarkPoints{};
  std::array<BenchmarkEntry, 3> _benchmarkProducts{};
  bool _skipBenchmarks = false;
  RatingRevealState reveal;
  std::array<BenchmarkRow, 3> benchmarkRows;
  bool benchmarksPanelShown = false;
  // The close button's pulse after a while (scale above 1 while it runs).
  RevealFade closePulse;

  static bool IsOS(const Component& c) { return c.OfficeID == 6; }

 private:
  void ComputeDisplay(bool fromSliders);
  void ShowRest(int rest);
  void ReleaseProducts(bool withCopies);
  Routine RatingRoutine(bool restart);
  Routine BenchmarksRoutine();
  void StepFades(float dt);

  Scheduler scheduler_;
  Scheduler::RoutineId ratingRoutine_ = 0;
  Scheduler::RoutineId benchmarksRoutine_ = 0;
  float pulseWait_ = -1.0f;
  float frameTime_ = 0.0f;
};
