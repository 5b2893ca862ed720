// The whole game screen without a window, for play tests that walk the main
// road: a new game made by the main menu's own new-game choices, then every
// manager of the game screen created, wired and started in the screen's own
// order (clock, finances, staff, research, ratings, benchmarks, designer,
// release panels, the desktop's hub with its development and sellings rows),
// on the real component database shipped in assets/. Days pass by driving
// the screen's Scheduler with made-up frame times, so a test reads as a short
// story: StartNewGame(), Hire(...), Design(...), AdvanceUntil(...), Release().
//
// Only the day-tick steps of parts of the game that do not exist yet (rivals'
// news, random events, marketing, rewards) stay empty; everything else is the
// game's own object, wired as the game screen wires it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/creation.h"
#include "designer/developments_list.h"
#include "designer/ui/component_designs.h"
#include "management/employees.h"
#include "management/learning.h"
#include "management/statistic.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/routine.h"
#include "release/benchmarks_controller.h"
#include "release/copies_panel.h"
#include "release/menu_development.h"
#include "release/presentation.h"
#include "release/rating.h"
#include "release/selling_component.h"
#include "shell/ui_controller.h"
#include "simulation/finance_controller.h"
#include "simulation/initialization.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/day_steps.h"

// What the main menu's new game is asked for.
struct RoadNewGame {
  std::string company = "Road Works";
  int mode = 0;
  uint64_t seed = 20120101;
};

class RoadFixture : public DaySteps<RoadFixture> {
 public:
  // Made-up length of one frame.
  static constexpr float kFrameSeconds = 0.25f;

  using NewGame = RoadNewGame;

  // Declared first so that it outlives everything that runs on it.
  Scheduler scheduler;
  Initialization menu;
  std::vector<std::string> scenesLoaded;

  std::unique_ptr<UIController> ui;
  std::unique_ptr<TimeController> clock;
  std::unique_ptr<FinanceController> finance;
  std::unique_ptr<Employees> employees;
  std::unique_ptr<Learning> learning;
  std::unique_ptr<Rating> rating;
  std::unique_ptr<BenchmarksController> benchmarks;
  std::unique_ptr<Creation> creation;
  std::unique_ptr<CopiesPanel> copies;
  std::unique_ptr<Presentation> presentation;

  // Jobs the staff reported finished (Employees' developmentFinished hook).
  std::vector<int> finishedJobs;

  RoadFixture() {
    previousAssets_ = Resources::AssetsDir();
    languageWasLoaded_ = LanguageController::Inited();
    // The real content the game ships: the component database, the
    // review phrases, the texts.
    Resources::SetAssetsDir(std::filesystem::path(SD_TEST_FIXTURES).parent_path().parent_path() / "assets");
  }
  ~RoadFixture() {
    CloseScreen();
    Presentation::InPresentation = false;
    // Leave no game behind for the next test: no slot in memory or in the
    // store, and the texts only when they were loaded before.
    Data::ResetAll();
    KeyValueStore::Instance().DeleteAll();
    if (!languageWasLoaded_) LanguageController::Reset();
    Resources::SetAssetsDir(previousAssets_);
  }
  RoadFixture(const RoadFixture&) = delete;
  RoadFixture& operator=(const RoadFixture&) = delete;

  // The main menu's new game on an empty store: the name, a logo, the mode
  // (clicked twice as a player confirms it) and the normal length; the first
  // office is processors. Then the game screen opens.
  void StartNewGame(const RoadNewGame& options = RoadNewGame()) {
    CloseScreen();
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    Data::LockSave = false;
    Presentation::InPresentation = false;
    Random::Seed(options.seed);
    menu.loadScene = [this](const std::string& scene) { scenesLoaded.push_back(scene); };
    menu.Start(20);
    menu.OpenNewGame();
    ASSERT_TRUE(menu.ApplyCompanyName(options.company));
    menu.ConfirmLogo();
    menu.ClickMode(options.mode);
    menu.ClickMode(options.mode);
    if (menu.CurrentStep() == Initialization::Step::Length) {
      menu.ClickLength(0);
      menu.ClickLength(0);
    }
    if (menu.CurrentStep() == Initialization::Step::Component) {
      menu.SelectComponent(0);
      ASSERT_TRUE(menu.SelectComponentClick());
    }
    ASSERT_EQ(menu.CurrentStep(), Initialization::Step::Closed);
    ASSERT_FALSE(scenesLoaded.empty());
    OpenScreen();
  }

  // The game screen's creation and start steps for the loaded slot, as the
  // screen does them (also after a reload).
  void OpenScreen() {
    CloseScreen();
    ui = std::make_unique<UIController>();
    clock = std::make_unique<TimeController>(scheduler);
    finance = std::make_unique<FinanceController>();
    employees = std::make_unique<Employees>();
    employees->ConnectDayTick(clock->steps);
    Employees::ConnectFinance(finance->hooks);
    employees->hooks.developmentFinished = [this](int d) { finishedJobs.push_back(d); };
    learning = std::make_unique<Learning>();
    rating = std::make_unique<Rating>();
    benchmarks = std::make_unique<BenchmarksController>();
    creation = std::make_unique<Creation>();
    Creation::Instance = creation.get();
    creation->hooks.designMaxValues = &ComponentDesigns::DesignMaxValues;
    copies = std::make_unique<CopiesPanel>();
    presentation = std::make_unique<Presentation>(*copies);
    clock->steps.uiDaily = [this] { ui->DailyUpdate(); };

    // The month backup and the lost-game save go to the store as in play.
    TimeController::MonthBackUp = false;
    TimeController::Save = false;
    clock->Start();
    finance->Start();
    Statistic::StartCheckMaxValue();
    employees->Start();
    learning->Start();
    benchmarks->Start();
    creation->Start();
    ui->StartScreen();
  }

  // Destroys the screen's objects in the screen's reverse order.
  void CloseScreen() {
    presentation.reset();
    copies.reset();
    if (Creation::Instance == creation.get()) Creation::Instance = nullptr;
    creation.reset();
    benchmarks.reset();
    rating.reset();
    learning.reset();
    employees.reset();
    finance.reset();
    clock.reset();
    ui.reset();
    scheduler.StopAll();
  }

  // The speed buttons.
  void SetSpeed(int speed) { clock->TimeScaleButton(speed); }

  // One frame of the game screen.
  void Frame(float dt = kFrameSeconds) {
    ui->Update(dt);
    clock->Update(dt);
    presentation->Update(dt);
    copies->Update(dt);
    scheduler.Update(dt);
  }

  // Plays the release panels for `seconds` of real time in 1/30 s frames,
  // the clock standing still as the release pauses it.
  void PlayRelease(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30.0f) Frame(1.0f / 30.0f);
  }

  // ---- Steps of the story ----------------------------------------------------

  // Names a processor in a new series, sets every characteristic to its
  // researched maximum and the price to `priceMultiple` x the production
  // cost, then stores it. Answers the designer's result.
  Creation::FinishResult DesignProcessor(const std::string& series, const std::string& model,
                                         float priceMultiple = 1.5f) {
    Creation& c = *creation;
    c.Open();
    c.SelectOffice(0);
    while (c.SeriesOrderID() < c.SeriesCount()) c.ChangeSeries(1);
    c.SetSeriesText(series);
    c.SetModelText(model);
    if (c.ConfirmName() != Creation::ConfirmResult::Started) return Creation::FinishResult::NotInCreation;
    for (int id = 0; id < static_cast<int>(c.Values().size()); ++id) c.SetValue(id, c.MaxLevel(id));
    c.SetPriceSlider(priceMultiple);
    c.PriceSliderChanged();
    return c.FinishCreation();
  }

  // The whole release of every finished job: the row's click opens the
  // release screen, all cards are selected, the cheapest tier (the free one
  // when presentations are not offered), the production run at the sliders'
  // `share` percent of the balance, every reveal played out, the benchmarks.
  // `onReveal` sees each product's finished reveal before it is closed.
  // Answers whether the release came to its end.
  bool ReleaseFinished(float share = 50.0f, const std::function<void(const RatingRevealState&)>& onReveal = {}) {
    MenuDevelopment* row = nullptr;
    for (const auto& r : ui->developments->Rows())
      if (r->_devFinished) row = r.get();
    if (!row) return false;
    row->Click();
    if (presentation->page != Presentation::Page::Selection) return false;
    for (size_t i = 0; i < presentation->_components.size(); ++i) presentation->ClickCard(i);
    presentation->ContinueClick();
    if (presentation->page == Presentation::Page::Tiers) {
      if (!presentation->PresentationClick(0)) return false;
    }
    if (copies->stage != CopiesPanel::Stage::Production) return false;
    for (size_t i = 0; i < copies->Components.size(); ++i) copies->slots[i].slider = share;
    copies->SliderValueChanged();
    if (!copies->ConfirmCopies()) return false;
    for (int guard = 0; guard < 10 && copies->stage == CopiesPanel::Stage::Rating; ++guard) {
      PlayRelease(10.0f);
      if (!copies->reveal.closeShown) return false;
      if (onReveal) onReveal(copies->reveal);
      copies->CloseRating();
    }
    PlayRelease(1.0f);
    copies->SkipBenchmarks();
    PlayRelease(1.0f);
    copies->CloseBenchmarks();
    return copies->stage == CopiesPanel::Stage::Closed && !Presentation::InPresentation;
  }

 private:
  std::filesystem::path previousAssets_;
  bool languageWasLoaded_ = false;
};
