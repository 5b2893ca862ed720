// The rating reveal, the benchmark places and the bookkeeping of a release;
// see release_reveal.h and copies_panel.h.
#include "release/release_reveal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "designer/product_formulas.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "release/copies_panel.h"
#include "release/presentation.h"
#include "release/rating.h"
#include "release/rating_analysis.h"
#include "release/selling_component.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/variables.h"

namespace {
// Plays the rating reveal and the benchmark count-up as coroutines, then books the released
// products. CopiesPanel::Update drives it all: it records the frame time, moves the fades and
// resumes the routines. RatingRoutine rates and reveals the component at _rateID; CloseRating
// moves that index on until no component is left, then opens the benchmarks. CloseBenchmarks books
// the products and ends the presentation. The player's input reaches running routines through
// shared members, the speed multiplier and the skip flag, which they read again as they go.
std::string N(int n) { return std::to_string(n); }
}  // namespace

// ---- Display helpers ---------------------------------------------------------------

void RevealFade::Start(float to, float time) {
  target = to;
  // Written as a negation so that a NaN time also jumps straight to the target.
  if (!(time > 0.0f)) {
    value = to;
    speed = 0.0f;
  } else {
    // Speed is kept without a sign, and Step picks the direction: 0 to 1 in 0.25 s gives 4 per
    // second.
    speed = std::abs(to - value) / time;
  }
}

// Lands exactly on the target instead of passing it, which is what lets Moving() turn false. At
// speed 4 and 0.1 s frames a fade from 0 goes 0.4, 0.8, 1.
void RevealFade::Step(float dt) {
  if (value == target) return;
  const float step = speed * dt;
  if (!(speed > 0.0f) || std::abs(target - value) <= step)
    value = target;
  else
    value += target > value ? step : -step;
}

void RatingRevealState::FillStars(float value) {
  for (size_t i = 0; i < stars.size(); ++i) {
    // For 7.4, stars 0 to 6 clamp to 1, star 7 gets 0.4 and the last two clamp to 0.
    const float fill = value - static_cast<float>(i);
    stars[i] = std::clamp(fill, 0.0f, 1.0f);
  }
}

namespace ReleaseReveal {

// The two branches meet at 5 with red and green both 1. From there red falls to 0.5 at 10, and
// green falls to 0.5 at 0.
Color GetRatingColor(float value, float alpha) {
  Color c;
  if (value > 5.0f) {
    c.r = (10.0f - value) / 10.0f + 0.5f;
    c.g = 1.0f;
  } else {
    c.r = 1.0f;
    c.g = 1.0f - (5.0f - value) / 10.0f;
  }
  c.b = 0.5f;
  c.a = alpha;
  return c;
}

std::string ScoreText(float value) { return CustomMath::DecimalText(CustomMath::Round(value, 1)) + " / 10"; }

std::string CountingText(float value) {
  char buf[32];
  // The fixed decimal keeps the count-up from switching between "6" and "6.1". RatingRoutine ends
  // with ScoreText, so a final 6 reads "6 / 10".
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(CustomMath::Round(value, 1)));
  return CustomMath::LocalDecimals(buf) + " / 10";
}

// Works from the product's stored keys, so its values, price, cost and technology rate must be
// saved beforehand. Call it once per product, since each call raises the kind's RealAmount.
void BookProduct(int officeID, int id, int tier, const std::function<void(int)>& announceRamType) {
  if (officeID < 0 || officeID >= Variables::KIND_COUNT) return;
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(officeID)];
  const std::string n = N(id);
  const std::vector<int32_t> v = Data::GetIntArray(K + "Values" + n);

  Data::AddInt(K + "RealAmount", 1, 0);
  std::vector<int32_t> M = Data::GetIntArray(K + "MaxValues");
  if (M.empty()) M = v;
  // Makes the record at least as long as the values before the loop indexes it. Record {3, 5} with
  // values {2, 6, 4} is padded to {3, 5, 4} and then becomes {3, 6, 4}.
  if (M.size() < v.size()) M.insert(M.end(), v.begin() + static_cast<std::ptrdiff_t>(M.size()), v.end());
  for (size_t j = 0; j < v.size(); ++j) {
    M[j] = std::max(M[j], v[j]);
    const std::string key = K + "MaxTechRate" + N(static_cast<int>(j));
    const int rate = Data::ComponentTechnologyRate(officeID, static_cast<int>(j), v[j]);
    Data::SetInt(key, std::max(Data::GetInt(key, 1), rate));
  }
  const int techRate = Data::GetInt(K + "TechnologyRate" + n, 0);
  Data::SetInt(K + "MaxTechRate", std::max(Data::GetInt(K + "MaxTechRate", 1), techRate));
  // Laptops also keep a record computed from their values, apart from the stored technology rate
  // used above.
  if (officeID == 7) {
    Data::SetInt(K + "MaxRealTechRate",
                 std::max(Data::GetInt(K + "MaxRealTechRate", 0), ProductFormulas::GetComponentTechRate(7, v)));
  }
  Data::SetInt(K + "CompanyMaxTechRate", std::max(Data::GetInt(K + "CompanyMaxTechRate", 1), techRate));
  Data::SetIntArray(K + "MaxValues", M);

  FinanceController::StartPopularity(officeID, id, tier);
  // A private operating system is only for the company's own devices.
  if (!(officeID == 6 && Data::GetInt("OSLicenseType" + n, 0) == 0)) SellingsPanel::AddSelling(K, id);
  FinanceController::UpdatePriceCategories(officeID);

  // The kind's highest price, counted at most at a usual mark-up so that one
  // overpriced product does not make every other look cheap.
  int price = Data::GetInt(K + "Price" + n, 0);
  const int cost = Data::GetInt(K + "ProductionCost" + n, 0);
  const float extra = Data::GetFloat("AverageExtraCharge", 2.0f);
  // With no cost the share is infinite for a priced product, so the limit below turns its counted
  // price into 0; a free one has share 0 and stays at 0.
  const float share = cost != 0 ? static_cast<float>(price) / static_cast<float>(cost) : (price > 0 ? INFINITY : 0.0f);
  // With cost 100 and a usual charge of 2 the limit is 250: a price of 400 counts as 250, while
  // 240 counts in full.
  if (share >= 1.25f * extra) price = Num::FloatToInt(extra * static_cast<float>(cost) * 1.25f);
  Variables::UpdateMaxPrice(officeID, price);

  if (officeID == 6) {
    const int series = Data::GetInt("OSSeries" + n, 0);
    // Each release overwrites its series' version name, so the series shows the latest one.
    Data::SetString("OSVersion" + N(series), Data::GetString("OSVersionName" + n));
  }
  if (officeID == 3 && v.size() >= 3) {
    if (v[0] > Data::GetInt("MaxRamType", 0)) {
      Data::SetInt("MaxRamType", v[0]);
      // The day count belongs to the newest type and restarts with it; the reviews read it to
      // judge whether an older type is still acceptable.
      Data::SetInt("MaxRamTypeUpgradeDays", 0);
      if (announceRamType) announceRamType(v[0]);
    }
    // Size and clock records hold real values, not levels, hence the conversion; the type record
    // above holds the level itself.
    Data::SetInt("MaxRamSize", std::max(Data::GetInt("MaxRamSize", 0), Data::ComponentValue(3, 1, v[1])));
    Data::SetInt("MaxRamClock", std::max(Data::GetInt("MaxRamClock", 0), Data::ComponentValue(3, 2, v[2])));
  }
  Data::SetInt(K + "LastReleaseDay", TimeController::TotalDays);
}

}  // namespace ReleaseReveal

// ---- The reveal steps of CopiesPanel ---------------------------------------------------

void CopiesPanel::Update(float dt) {
  // Set before the routines run because their count-ups read it. Fades move first, so one started
  // by a routine in this frame begins to move in the next.
  frameTime_ = dt;
  StepFades(dt);
  scheduler_.Update(dt);
}

// A fade of the panel moves only if it is stepped here; one left out would stay at its starting
// value. Benchmark bars are missing because BenchmarksRoutine moves them itself.
void CopiesPanel::StepFades(float dt) {
  for (ReviewSlot& s : reveal.reviews) {
    s.background.Step(dt);
    s.nameAlpha.Step(dt);
    s.typed.Step(dt);
    s.scoreAlpha.Step(dt);
  }
  reveal.totalAlpha.Step(dt);
  reveal.closeScale.Step(dt);
  reveal.analysisScale.Step(dt);
  for (BenchmarkRow& r : benchmarkRows) r.placeAlpha.Step(dt);
}

void CopiesPanel::AnimateRating(bool restart) {
  if (_rateID < 0 || _rateID >= static_cast<int>(Components.size())) return;
  // Two rating routines at once would write to the same reveal state.
  scheduler_.Stop(ratingRoutine_);
  ratingRoutine_ = scheduler_.Start(RatingRoutine(restart));
}

// Holds a reference into Components across its waits, so that vector must not be resized while the
// routine runs.
Routine CopiesPanel::RatingRoutine(bool restart) {
  reveal.debugShown = false;
  if (restart) co_await WaitSeconds(0.25f);
  // Copied because CloseRating advances _rateID while this routine may still be waiting; the
  // reminder at the end compares the two.
  const int rateID = _rateID;
  Component& c = Components[static_cast<size_t>(rateID)];
  // A speed-up lasts for one product only.
  _ratingSpeedMult = 1.0f;
  reveal.totalAlpha.Set(0.0f);
  reveal.title = c.Name;
  for (ReviewSlot& s : reveal.reviews) {
    s.background.Set(0.0f);
    s.nameAlpha.Set(0.0f);
    s.typed.Set(0.0f);
    s.scoreAlpha.Set(0.0f);
    s.name.clear();
    s.review.clear();
    s.scoreText.clear();
  }
  reveal.closeShown = false;
  reveal.analysisShown = false;
  reveal.closeScale.Set(0.0f);
  reveal.analysisScale.Set(0.0f);
  reveal.finished = false;
  reveal.shown = 0.0f;
  reveal.FillStars(0.0f);
  co_await WaitSeconds(rateID == 0 ? 1.0f : 0.5f);

  const RatingResult r = Rating::GetRating(c.OfficeID, c.ID);
  for (size_t i = 0; i < reveal.reviews.size(); ++i) {
    ReviewSlot& s = reveal.reviews[i];
    s.name = Rating::GenerateNickname();
    s.review = r.reviews[i];
    s.score = CustomMath::Round(r.ratings[i], 1);
    s.scoreText = ReleaseReveal::ScoreText(s.score);
    // The waits are shorter than the fades, so the elements overlap. A card takes 0.15 + 0.15 +
    // 0.35 + 0.15 = 0.8 s at normal speed and 0.4 s at multiplier 2. The multiplier is read at
    // each step, so a skip shortens the steps still to come.
    s.background.Start(1.0f, 0.25f / _ratingSpeedMult);
    co_await WaitSeconds(0.15f / _ratingSpeedMult);
    s.nameAlpha.Start(1.0f, 0.25f / _ratingSpeedMult);
    co_await WaitSeconds(0.15f / _ratingSpeedMult);
    s.typed.Start(1.0f, 0.5f / _ratingSpeedMult);
    co_await WaitSeconds(0.35f / _ratingSpeedMult);
    const float scoreFade = 0.25f / _ratingSpeedMult;
    s.scoreAlpha.Start(1.0f, scoreFade);
    // The bell rings as the score has faded in; the next card starts meanwhile.
    scheduler_.Start([](CopiesPanel* self, float wait) -> Routine {
      // `self` and `wait` are parameters, not captures: a coroutine copies its parameters into its
      // own frame, while captures would vanish with the temporary lambda before the wait ends.
      co_await WaitSeconds(wait);
      if (self->hooks.playSound) self->hooks.playSound("bell");
    }(this, scoreFade));
    co_await WaitSeconds(0.15f / _ratingSpeedMult);
  }

  c.Rating = CustomMath::Round(r.rating, 1);
  // The save keeps the unrounded rating, while the component and the panel use one decimal: 7.44
  // is stored but 7.4 shown. This happens before the close button appears, so the rating is in
  // place when the player moves on.
  Data::SetFloat(c.Key + "Rating" + N(c.ID), r.rating);
  reveal.rating = c.Rating;
  reveal.FillStars(0.0f);
  reveal.totalText = "0.0 / 10";
  reveal.totalAlpha.Start(1.0f, 0.25f / _ratingSpeedMult);
  co_await WaitSeconds(0.25f / _ratingSpeedMult);

  // The total counts up under the stars: 1.5 s at normal speed.
  float f = 0.0f;
  // A rating that is not finite would never end the count-up properly, so 1 stands in for the
  // display.
  const float target = std::isfinite(r.rating) ? r.rating : 1.0f;
  while (target > 0.0f) {
    // The step scales with the target, so high and low ratings take equally long: 7.5 climbs by 5
    // per second, and at multiplier 3 it is done in 0.5 s.
    f += _ratingSpeedMult * frameTime_ * target / 1.5f;
    // Leaves before an overshoot is drawn; the exact target is set after the loop.
    if (f >= target) break;
    reveal.shown = f;
    reveal.FillStars(f);
    reveal.totalText = ReleaseReveal::CountingText(f);
    co_await NextFrame();
  }
  if (hooks.playSound) hooks.playSound("bell");
  reveal.shown = target;
  reveal.FillStars(target);
  reveal.totalText = ReleaseReveal::ScoreText(target);
  // From here on CloseRating accepts the click.
  reveal.closeShown = true;
  reveal.closeScale.Start(1.0f, 0.25f);
  reveal.finished = true;
  if (Data::GetBoolSetting("debug", false)) {
    reveal.debugShown = true;
    reveal.debugText = r.debugText.value_or("");
  }
  co_await WaitSeconds(0.2f);
  reveal.analysisShown = true;
  reveal.analysisScale.Start(1.0f, 0.25f);

  // A reminder that the close button moves things on.
  co_await WaitSeconds(2.8f);
  // The player may have closed this product during the wait, so stage, index and button are
  // checked again before the button pulses.
  if (stage == Stage::Rating && _rateID == rateID && reveal.closeShown) {
    reveal.closeScale.Start(1.25f, 0.5f);
    co_await WaitSeconds(0.65f);
    if (reveal.closeShown) reveal.closeScale.Start(1.0f, 0.25f);
  }
}

// Each call adds half the normal speed, so four calls go from 1 to the limit of 3.
void CopiesPanel::SkipRating() { _ratingSpeedMult = std::clamp(_ratingSpeedMult + 0.5f, 1.0f, 3.0f); }

void CopiesPanel::CloseRating() {
  if (stage != Stage::Rating || !reveal.closeShown) return;
  // Clearing the flag first makes a second click do nothing until the next product's button
  // appears.
  reveal.closeShown = false;
  reveal.analysisShown = false;
  ++_rateID;
  if (_rateID < static_cast<int>(Components.size())) {
    AnimateRating(true);
  } else {
    // The reminder part of the routine may still be waiting.
    scheduler_.Stop(ratingRoutine_);
    ShowBenchmarks();
  }
}

void CopiesPanel::ShowBenchmarks() {
  stage = Stage::Benchmarks;
  const bool training = hooks.isTraining && hooks.isTraining();
  if (training) {
    // The tutorial books the release at once and never shows the panel.
    CloseBenchmarks();
  } else {
    benchmarksPanelShown = true;
  }
  for (size_t i = 0; i < benchmarkRows.size(); ++i) {
    BenchmarkRow& row = benchmarkRows[i];
    row = BenchmarkRow{};
    // Rows beyond the released components have just been reset and so stay hidden.
    if (i >= Components.size()) continue;
    const Component& c = Components[i];
    row.shown = true;
    row.title = c.Name;
    row.score = 0;
    _benchmarkProducts[i] = nullptr;
    if (BenchmarksController::Instance) {
      auto [score, entry] = BenchmarksController::Instance->AddPlayerBenchmarkProduct(c.OfficeID, c.ID);
      row.score = score;
      _benchmarkProducts[i] = entry;
    }
    _benchmarkPoints[i] = row.score;
  }
  // A second pass, because places and best scores are right only once all the released products
  // are entered: two of the same kind affect each other's place.
  for (size_t i = 0; i < Components.size() && i < benchmarkRows.size(); ++i) {
    const Component& c = Components[i];
    BenchmarkRow& row = benchmarkRows[i];
    int place = 1;
    int best = row.score;
    if (BenchmarksController::Instance) {
      const std::vector<BenchmarkEntry> list = BenchmarksController::Instance->GetBenchmarksList(c.OfficeID);
      if (!list.empty() && list.front()) best = list.front()->score;
      place = std::max(1, BenchmarksController::Instance->GetPlace(c.OfficeID, _benchmarkProducts[i].get()));
    }
    row.place = place;
    row.placeText = "#" + N(place);
    // A score of 300 against a best of 1200 fills a quarter of the bar. Without a positive best
    // there is nothing to divide by.
    row.target = best > 0 ? std::clamp(static_cast<float>(row.score) / static_cast<float>(best), 0.0f, 1.0f)
                          : (row.score > 0 ? 1.0f : 0.0f);
  }
  // Cleared so that a skip from an earlier release does not carry over.
  _skipBenchmarks = false;
  scheduler_.Stop(benchmarksRoutine_);
  benchmarksRoutine_ = scheduler_.Start(BenchmarksRoutine());
}

Routine CopiesPanel::BenchmarksRoutine() {
  co_await WaitSeconds(0.5f);
  for (size_t i = 0; i < Components.size() && i < benchmarkRows.size(); ++i) {
    BenchmarkRow& row = benchmarkRows[i];
    // Each row gets its own duration of 2 to 4 s.
    const float T = Random::RangeInclusive(2.0f, 4.0f);
    const float score = static_cast<float>(row.score);
    for (;;) {
      // When skipping, one frame counts as the full duration and carries the count to its end.
      // Otherwise a score of 900 over 3 s climbs by 300 per second.
      const float dt = _skipBenchmarks ? T : frameTime_;
      // The upper bound is kept at 0 or more because clamp needs its limits in order, even for a
      // negative score.
      row.shownScore = std::clamp(row.shownScore + dt * score / T, 0.0f, std::max(score, 0.0f));
      row.bar = std::clamp(row.bar + dt * row.target / T, 0.0f, row.target);
      row.scoreText = CustomMath::FormatInt(Num::FloatToInt(row.shownScore));
      if (row.shownScore >= score) break;
      co_await NextFrame();
    }
    // The loop ends on the score alone, so the bar is set to its exact end here.
    row.bar = row.target;
    row.placeAlpha.Start(1.0f, 0.25f);
    if (!_skipBenchmarks) co_await WaitSeconds(0.5f);
  }
}

void CopiesPanel::CloseBenchmarks() {
  // This flag is cleared below, so a repeated call cannot book the products twice.
  if (!Presentation::InPresentation) return;
  benchmarksPanelShown = false;
  for (const Component& c : Components)
    ReleaseReveal::BookProduct(c.OfficeID, c.ID, _presentation, hooks.announceRamType);
  if (TimeController::Instance) TimeController::Instance->Panel(false);
  // Saving is unlocked only after the booking loop has gone through all components.
  Data::LockSave = false;
  Presentation::InPresentation = false;
  _initialized = false;
  stage = Stage::Closed;
  // Comes last, so the callee finds the panel already closed and the presentation over.
  if (Presentation::Instance) Presentation::Instance->ReleaseFinished();
}
