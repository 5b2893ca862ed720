/*
 * Plays the game without a window by making the calls a player's clicks would make. A new game is
 * walked through the menu, then a set of controllers is built and wired together through hooks and
 * raw pointers. Game time moves only through Frame, which the waiting helpers call in loops, so
 * designing and releasing a product need an open screen first. The controllers also share static
 * state such as the day count and Creation::Instance, which is not owned by the screen.
 */
#include "scenarios/headless_game.h"

#include "designer/developments_list.h"
#include "designer/ui/component_designs.h"
#include "management/statistic.h"
#include "os/os_utility.h"
#include "release/menu_development.h"
#include "release/rival_products.h"
#include "state/data.h"

// Length and component are answered only when the menu stops at those steps, since not each path
// asks for them. The screen opens only once the menu is closed and a scene has been requested; a
// refused name or component returns false with no screen open.
bool HeadlessGame::NewGameFromMenu(const std::string& company, int mode, int length) {
  CloseScreen();
  menu.loadScene = [this](const std::string& scene) { scenesLoaded.push_back(scene); };
  menu.Start(20);
  menu.OpenNewGame();
  if (!menu.ApplyCompanyName(company)) return false;
  menu.ConfirmLogo();
  menu.ClickMode(mode);
  menu.ClickMode(mode);
  if (menu.CurrentStep() == Initialization::Step::Length) {
    menu.ClickLength(length);
    menu.ClickLength(length);
  }
  if (menu.CurrentStep() == Initialization::Step::Component) {
    menu.SelectComponent(0);
    if (!menu.SelectComponentClick()) return false;
  }
  if (menu.CurrentStep() != Initialization::Step::Closed || scenesLoaded.empty()) return false;
  OpenScreen();
  return true;
}

// Builds and wires everything before the first Start call. The copies panel must exist before the
// presentation, which takes a reference to it.
void HeadlessGame::OpenScreen() {
  CloseScreen();
  ui = std::make_unique<UIController>();
  clock = std::make_unique<TimeController>(scheduler);
  finance = std::make_unique<FinanceController>();
  employees = std::make_unique<Employees>();
  employees->ConnectDayTick(clock->steps);
  Employees::ConnectFinance(finance->hooks);
  employees->hooks.developmentFinished = [this](int d) { finishedJobs.push_back(d); };
  learning = std::make_unique<Learning>();
  upgrades = std::make_unique<Upgrades>();
  rating = std::make_unique<Rating>();
  benchmarks = std::make_unique<BenchmarksController>();
  news = std::make_unique<News>();
  news->ConnectDayTick(clock->steps);
  RivalProducts::osRecommendedPrice = &OSUtility::GetOSRecommendedPrice;
  creation = std::make_unique<Creation>();
  Creation::Instance = creation.get();
  creation->hooks.designMaxValues = &ComponentDesigns::DesignMaxValues;
  creation->hooks.osRecommendedPrice = [](int rate) { return OSUtility::GetOSRecommendedPrice(rate); };
  copies = std::make_unique<CopiesPanel>();
  presentation = std::make_unique<Presentation>(*copies);
  news->ConnectRelease(*copies, *presentation);
  clock->steps.uiDaily = [this] { ui->DailyUpdate(); };
  wallet = std::make_unique<DailyQuests>();
  levelTrack = std::make_unique<PathToGlory>();
  levelTrack->ConnectExperience(&clock->steps, employees.get(), learning.get(), upgrades.get(), nullptr, creation.get(),
                                presentation.get());

  // The month backup and the lost-game save go to the store as in play.
  TimeController::MonthBackUp = false;
  // These flags are static and outlive a screen, so a value left by an earlier one is cleared
  // before the clock starts.
  TimeController::Save = false;
  clock->Start();
  finance->Start();
  Statistic::StartCheckMaxValue();
  employees->Start();
  learning->Start();
  upgrades->Start();
  benchmarks->Start();
  news->Start(scheduler);
  creation->Start();
  wallet->Start();
  levelTrack->Start();
  ui->StartScreen();
}

// Users go before what they use: the level track holds pointers to several controllers and the
// presentation refers to the copies panel. Resetting an empty pointer does nothing, so this also
// works before any screen was opened.
void HeadlessGame::CloseScreen() {
  levelTrack.reset();
  wallet.reset();
  presentation.reset();
  copies.reset();
  news.reset();
  // Cleared before the object is destroyed, and only if it is ours, so the static pointer never
  // dangles here.
  if (Creation::Instance == creation.get()) Creation::Instance = nullptr;
  creation.reset();
  benchmarks.reset();
  rating.reset();
  upgrades.reset();
  learning.reset();
  employees.reset();
  finance.reset();
  clock.reset();
  ui.reset();
  scheduler.StopAll();
}

void HeadlessGame::Frame(float dt) {
  ui->Update(dt);
  clock->Update(dt);
  news->Update();
  presentation->Update(dt);
  copies->Update(dt);
  scheduler.Update(dt);
}

// Runs whole frames, so the game clock is updated too, not just the release panels. Zero or
// negative seconds play nothing.
void HeadlessGame::PlayRelease(float seconds) {
  for (float t = 0; t < seconds; t += 1.0f / 30.0f) Frame(1.0f / 30.0f);
}

bool HeadlessGame::PassDays(int days) {
  const int target = TimeController::TotalDays + days;
  // A bound against a clock that stands still: 7 days allow 7 * 64 + 64 = 512 frames.
  const long maxFrames = static_cast<long>(days) * 64 + 64;
  for (long i = 0; i < maxFrames; ++i) {
    // The day count can reach the target while a tick is still running, so both must hold.
    if (TimeController::TotalDays >= target && !clock->InTick()) return true;
    Frame();
  }
  // Checked again because the last frame of the loop may have finished the job.
  return TimeController::TotalDays >= target && !clock->InTick();
}

// A name that is not confirmed comes back as NotInCreation, before any value or price is set.
Creation::FinishResult HeadlessGame::DesignProduct(int office, const std::string& series, const std::string& model,
                                                   float priceMultiple) {
  Creation& c = *creation;
  c.Open();
  c.SelectOffice(office);
  while (c.SeriesOrderID() < c.SeriesCount()) c.ChangeSeries(1);
  c.SetSeriesText(series);
  c.SetModelText(model);
  if (c.ConfirmName() != Creation::ConfirmResult::Started) return Creation::FinishResult::NotInCreation;
  for (int id = 0; id < static_cast<int>(c.Values().size()); ++id) c.SetValue(id, c.MaxLevel(id));
  c.SetPriceSlider(priceMultiple);
  c.PriceSliderChanged();
  return c.FinishCreation();
}

bool HeadlessGame::ReleaseFinished(float share, const std::function<void(const RatingRevealState&)>& onReveal,
                                   bool fastReveal) {
  MenuDevelopment* row = nullptr;
  // There is no break, so with several finished rows the last one is released.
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
  // Each product gets the same share; the handler below is called once, after all sliders are set.
  for (size_t i = 0; i < copies->Components.size(); ++i) copies->slots[i].slider = share;
  copies->SliderValueChanged();
  if (!copies->ConfirmCopies()) return false;
  // Each reveal, at most once per product (and a few more for safety).
  const int reveals = static_cast<int>(copies->Components.size()) + 10;
  for (int guard = 0; guard < reveals && copies->stage == CopiesPanel::Stage::Rating; ++guard) {
    if (fastReveal) {
      // Tapped to its fastest, and closed as soon as the close button shows.
      for (int tap = 0; tap < 4; ++tap) copies->SkipRating();
      // Waits at most about 300 frames and stops early once the button shows.
      for (float t = 0; t < 10.0f && !copies->reveal.closeShown; t += 1.0f / 30.0f) Frame(1.0f / 30.0f);
    } else {
      PlayRelease(10.0f);
    }
    if (!copies->reveal.closeShown) return false;
    // Called before closing, while the reveal still holds this product's result.
    if (onReveal) onReveal(copies->reveal);
    copies->CloseRating();
  }
  PlayRelease(1.0f);
  copies->SkipBenchmarks();
  PlayRelease(1.0f);
  copies->CloseBenchmarks();
  // Also false if the loop above ran out while ratings were still showing.
  return copies->stage == CopiesPanel::Stage::Closed && !Presentation::InPresentation;
}
