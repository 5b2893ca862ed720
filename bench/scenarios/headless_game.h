// The game screen's managers without a window: every manager the game screen
// creates, wired and started in the screen's own order (clock, finances,
// staff, research, premises, ratings, benchmarks, designer, release panels, the
// desktop's hub with its development and sellings rows), driven by made-up
// frame times. The play tests and the benchmarks' late game both play
// through it, so the company they build is the one the game itself builds.
//
// Only the day-tick steps of parts of the game that do not exist yet (random
// events, marketing) stay empty.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/creation.h"
#include "management/employees.h"
#include "management/learning.h"
#include "management/upgrades.h"
#include "platform/routine.h"
#include "release/benchmarks_controller.h"
#include "release/copies_panel.h"
#include "release/news.h"
#include "release/presentation.h"
#include "release/rating.h"
#include "rewards/daily_quests.h"
#include "rewards/path_to_glory.h"
#include "shell/ui_controller.h"
#include "simulation/finance_controller.h"
#include "simulation/initialization.h"
#include "simulation/time_controller.h"

class HeadlessGame {
 public:
  // Made-up length of one frame.
  static constexpr float kFrameSeconds = 0.25f;

  // Declared first so that it outlives everything that runs on it.
  Scheduler scheduler;
  Initialization menu;
  std::vector<std::string> scenesLoaded;

  std::unique_ptr<UIController> ui;
  std::unique_ptr<TimeController> clock;
  std::unique_ptr<FinanceController> finance;
  std::unique_ptr<Employees> employees;
  std::unique_ptr<Learning> learning;
  std::unique_ptr<Upgrades> upgrades;
  std::unique_ptr<Rating> rating;
  std::unique_ptr<BenchmarksController> benchmarks;
  std::unique_ptr<News> news;
  std::unique_ptr<Creation> creation;
  std::unique_ptr<CopiesPanel> copies;
  std::unique_ptr<Presentation> presentation;
  // The gem wallet and the level track with every source of experience.
  std::unique_ptr<DailyQuests> wallet;
  std::unique_ptr<PathToGlory> levelTrack;

  // Jobs the staff reported finished (Employees' developmentFinished hook).
  std::vector<int> finishedJobs;

  HeadlessGame() = default;
  ~HeadlessGame() { CloseScreen(); }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // The main menu's new game on the loaded profile: the name, a logo, the
  // mode (clicked twice as a player confirms it), the normal length and the
  // processors office. Answers false when the menu did not close into the
  // game; the screen is not opened then.
  // `length` 1 picks the long game where the choice is offered.
  bool NewGameFromMenu(const std::string& company, int mode, int length = 0);

  // The game screen's creation and start steps for the loaded slot, as the
  // screen does them (also after a reload).
  void OpenScreen();
  // Destroys the screen's objects in the screen's reverse order.
  void CloseScreen();

  // One frame of the game screen.
  void Frame(float dt = kFrameSeconds);
  // Plays the release panels for `seconds` of real time in 1/30 s frames,
  // the clock standing still as the release pauses it.
  void PlayRelease(float seconds);
  // Passes `days` whole days (each tick finished); false when they did not
  // pass within a generous number of frames (a paused or lost game).
  bool PassDays(int days);

  // Names a product of kind `office` in a new series, sets every
  // characteristic to its researched maximum and the price to
  // `priceMultiple` x the production cost, then stores it. Answers the
  // designer's result (NotInCreation when the name was refused).
  Creation::FinishResult DesignProduct(int office, const std::string& series, const std::string& model,
                                       float priceMultiple = 1.5f);

  // The whole release of every finished job: the row's click opens the
  // release screen, all cards are selected, the cheapest tier (the free one
  // when presentations are not offered), the production run at the sliders'
  // `share` percent of the balance, every reveal played out (`fastReveal`
  // taps it three times to hurry it), the benchmarks. `onReveal` sees each
  // product's finished reveal before it is closed. Answers whether the
  // release came to its end.
  bool ReleaseFinished(float share = 50.0f, const std::function<void(const RatingRevealState&)>& onReveal = {},
                       bool fastReveal = false);
};
