// The random-event engine: the table of 26 events, the daily draw and its
// weights, the effect counters that end with a message, the game tester's
// announcements and the dilemma that waits in the save. The events' own
// rules are in random_events_plain.cpp and random_events_dilemmas.cpp.
#include "management/random_events.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>

#include "management/employee_lists.h"
#include "management/upgrades.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/safe_json.h"
#include "simulation/day_tick_steps.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/json_fields.h"
#include "state/language_controller.h"
#include "state/text_format.h"
#include "state/variables.h"

namespace {

// Positions follow the Index enum, so moving an entry would give its weight to another event. The
// weights add up to 310: at the start the hacker attack (35) comes up about seven times as often
// as the fire (5).
constexpr std::array<int32_t, RandomEvents::kEventCount> kStartWeights = {
    5, 3, 35, 25, 15, 10, 25, 20, 2, 25, 10, 5, 3, 15, 10, 5, 5, 5, 2, 15, 10, 25, 5, 15, 5, 10};
// The value -1 matches no event number, so these entries block nothing while they keep the list at
// its length of five.
const std::vector<int32_t> kNoLastEvents = {-1, -1, -1, -1, -1};
// Numbers here are places in the list that hooks.knownGames returns; these four count as released
// before the first announcement.
const std::vector<int32_t> kFirstGames = {0, 1, 2, 3};
constexpr const char* kPendingKey = "RandomEventDilemma";

std::string Cap(const std::string& key) { return LanguageController::GetCapString(key); }

// Summed in 64 bits, because 26 weights of 32 bits can together exceed INT32_MAX.
int64_t Sum(const std::vector<int32_t>& w) { return std::accumulate(w.begin(), w.end(), int64_t{0}); }

int32_t Total(const std::vector<int32_t>& w) {
  const int64_t s = Sum(w);
  return s > INT32_MAX ? INT32_MAX : static_cast<int32_t>(s);
}

}  // namespace

const std::array<int32_t, RandomEvents::kEventCount>& RandomEvents::StartWeights() { return kStartWeights; }

// The table is built here as well as in Start, so the events and start weights can be used before
// a save has been read.
RandomEvents::RandomEvents() {
  Instance = this;
  BuildTable();
}

// Instance is cleared only when it still points here; if a newer object has already taken over, it
// stays registered.
RandomEvents::~RandomEvents() {
  if (Instance == this) Instance = nullptr;
}

// The step captures this object's address, so the steps must not run it after the object is
// destroyed.
void RandomEvents::ConnectDayTick(DayTickSteps& steps) {
  steps.randomEventsDaily = [this] { DailyUpdate(); };
}

// A row's place is the event number used in the enum, the stored weights and the list of recent
// events, so rows must not be reordered. The arguments are weight, action, dilemma or not, number
// of choices, mini-game or not, and background.
void RandomEvents::BuildTable() {
  // Wraps a member function into a closure bound to this object. A copied table would still act on
  // the original, which fits the deleted copy operations.
  auto e = [this](bool (RandomEvents::*f)()) { return [this, f] { return (this->*f)(); }; };
  const auto& w = kStartWeights;
  _events = {
      Event(w[0], e(&RandomEvents::FireEvent), false, 0, false, 2),
      Event(w[1], e(&RandomEvents::EcologicalCatastrophyEvent), false, 0, false, 3),
      Event(w[2], e(&RandomEvents::HackerAtackEvent), false, 0, true, 0),
      Event(w[3], e(&RandomEvents::DemandEvent), false, 0, false, 0),
      Event(w[4], e(&RandomEvents::DowntimeEvent), false, 0, false, 0),
      Event(w[5], e(&RandomEvents::DefectEvent), false, 0, false, 0),
      Event(w[6], e(&RandomEvents::MicrowaveRebelEvent), false, 0, false, 1),
      Event(w[7], e(&RandomEvents::TaxDeductionEvent), false, 0, false, 4),
      Event(w[8], e(&RandomEvents::EconomicalCrysisEvent), true, 0, false, 4),
      Event(w[9], e(&RandomEvents::OSBugEvent), true, 2, false, 5),
      Event(w[10], e(&RandomEvents::EmployeeQuitEvent), true, 4, false, 0),
      Event(w[11], e(&RandomEvents::CharityEvent), true, 4, false, 1),
      Event(w[12], e(&RandomEvents::DataLeakEvent), true, 4, false, 2),
      Event(w[13], e(&RandomEvents::ExhibitionEvent), true, 4, false, 3),
      Event(w[14], e(&RandomEvents::BigInvestorEvent), false, 0, false, 0),
      Event(w[15], e(&RandomEvents::HighLaborMarketCompetitionEvent), false, 0, false, 0),
      Event(w[16], e(&RandomEvents::FinancialScandalEvent), true, 4, false, 4),
      Event(w[17], e(&RandomEvents::EcologicalCertificationEvent), true, 2, false, 5),
      Event(w[18], e(&RandomEvents::EmployeesStrikeEvent), true, 4, false, 6),
      Event(w[19], e(&RandomEvents::OrganizeConferenceEvent), true, 4, false, 3),
      Event(w[20], e(&RandomEvents::InvestStartupEvent), true, 4, false, 7),
      Event(w[21], e(&RandomEvents::SocialMediaEvent), false, 0, false, 6),
      Event(w[22], e(&RandomEvents::GovernmentalOrderEvent), true, 2, false, 8),
      Event(w[23], e(&RandomEvents::TeambuildingEvent), true, 2, false, 0),
      Event(w[24], e(&RandomEvents::EmployeeMistakeEvent), false, 0, false, 0),
      Event(w[25], e(&RandomEvents::CryptoCurrencyEvent), true, 4, false, 0),
  };
  chances.assign(kStartWeights.begin(), kStartWeights.end());
  totalChance = Total(chances);
}

// The table must be rebuilt before the stored weights go into it, and the waiting dilemma comes
// last because restoring it checks its event against the table.
void RandomEvents::Start() {
  BuildTable();
  std::vector<int32_t> stored = Data::GetIntArray("EventChances", {});
  timer = Data::GetInt("RandomEventTimer", 100);
  bool valid = stored.size() == static_cast<size_t>(kEventCount);
  // A stored weight below zero cannot come from play; the table starts afresh.
  if (valid && std::any_of(stored.begin(), stored.end(), [](int32_t w) { return w < 0; })) {
    CustomDebug::LogError("Stored event weights below zero; the start weights are used");
    valid = false;
  }
  // A save without weights also lands here, since the empty array fails the size check; the start
  // weights are then stored at once.
  if (!valid) {
    chances.assign(kStartWeights.begin(), kStartWeights.end());
    totalChance = Total(chances);
    StoreChances();
  } else {
    // Each weight lives twice: chances is what gets saved, while the Chance in the table is what
    // the draw reads. Every change must write both and then refresh totalChance.
    chances = stored;
    for (int i = 0; i < kEventCount; ++i) _events[i].Chance = chances[i];
    totalChance = Total(chances);
  }
  // The scaled weights are not stored here. Until the next store the save keeps the large ones,
  // and another start scales them the same way.
  if (Sum(chances) > kRescaleTotal) Rescale();
  eventChance = Data::GetFloat("EventChance", 0.0f);
  // With NaN the daily test "random > chance" would always be false, so the chance would no longer
  // hold any event back.
  if (!std::isfinite(eventChance)) eventChance = 0.0f;

  // The hacker attack starts right here through its hook, while any other forced number waits in
  // testEvent for the next daily step.
  const int forced = Data::GetIntSetting(kDebugEventSetting, -1);
  if (forced == kHackerAtack) {
    if (hooks.startHackerAttack) hooks.startHackerAttack();
  } else if (forced >= 0 && forced < kEventCount) {
    testEvent = forced;
  }
  RestorePendingDilemma();
}

// For example, 25 x 0.5 = 12.5 gives 13.
int32_t RandomEvents::Ceil32(int32_t w, float f) {
  const float product = static_cast<float>(w) * f;
  return Num::FloatToInt(std::ceil(product));
}

// Rounding up keeps every positive weight at 1 or more, so scaling never removes an event from the
// draw: 250 becomes 3 and 1 stays 1. A weight of 0 stays 0.
void RandomEvents::Rescale() {
  for (int i = 0; i < kEventCount; ++i) {
    chances[i] = Ceil32(chances[i], 0.01f);
    _events[i].Chance = chances[i];
  }
  totalChance = Total(chances);
}

void RandomEvents::StoreChances() { Data::SetIntArray("EventChances", chances); }

// An unknown event number is ignored and a negative weight counts as 0. The draw skips events of
// weight 0, and since 30 percent of 0 adds nothing, such an event stays out until a new weight is
// set.
void RandomEvents::SetWeight(int event, int32_t weight) {
  if (event < 0 || event >= kEventCount) return;
  weight = std::max(weight, 0);
  chances[event] = weight;
  _events[event].Chance = weight;
  totalChance = Total(chances);
  StoreChances();
}

// With the start weights and the demand event (25) shown, 13 is taken off and 12 remain; the fire
// then goes from 5 to 7, because 1.5 is rounded up to 2. The caller has to store the weights
// afterwards.
void RandomEvents::AdaptWeights(int shown) {
  const int32_t d = Ceil32(chances[shown], 0.5f);
  chances[shown] -= d;
  _events[shown].Chance = chances[shown];
  // Every other event gains, but never past the sum of all other weights: an
  // event that keeps being refused (the hacker attack) would otherwise grow
  // until it took almost every draw and the company's life fell silent.
  const int64_t before = Sum(chances);
  for (int i = 0; i < kEventCount; ++i) {
    if (i == shown) continue;
    const int32_t w = _events[i].Chance;
    int64_t g = Ceil32(w, 0.3f);
    const int64_t others = before - w;
    // Example: with a sum of 140, a weight of 65 has 75 against it. Its gain of 20 would make 85,
    // so it is cut to 10 and the weight stops at 75. A weight already above the others gains
    // nothing but is not lowered.
    if (w + g > others) g = std::max<int64_t>(0, others - w);
    chances[i] += static_cast<int32_t>(g);
    _events[i].Chance = chances[i];
  }
  totalChance = Total(chances);
  if (Sum(chances) > kRescaleTotal) Rescale();
}

// Adds up the weights until they reach r. With the start weights r = 40 passes 5 and 8 and stops
// at 43, which is event 2. DailyUpdate does the same walk itself, so a change to the rule belongs
// in both places.
int RandomEvents::Pick(int32_t r) const {
  int32_t sum = 0;
  for (int i = 0; i < kEventCount; ++i) {
    if (_events[i].Chance <= 0) continue;
    sum += _events[i].Chance;
    if (sum >= r) return i;
  }
  return -1;
}

// Each call needs its counterpart Panel(false), which the Close methods make only if their panel
// was open, so closing twice does not release twice.
void RandomEvents::Pause() {
  if (TimeController::Instance) TimeController::Instance->Panel(true);
}

void RandomEvents::Sound(const char* key) {
  if (hooks.playSound) hooks.playSound(key);
}

void RandomEvents::DailyUpdate() {
  // During the tutorial nothing moves at all: neither the quiet days nor the effect counters count
  // down.
  if (hooks.isTraining && hooks.isTraining()) return;
  timer = std::max(timer - 1, 0);
  Data::SetInt("RandomEventTimer", timer);
  const int day = TimeController::Day, month = TimeController::Month;
  // An announced game ends the day's step before the effect counters, which therefore do not count
  // down that day.
  if (day == 1 && (month == 3 || month == 9) && CheckGameRelease()) return;
  // The first counter that ends with a message stops this chain, so at most one such message comes
  // per day. Counters further along are not reached that day and last one day longer.
  if (UpdateDowntimeTimer() || UpdateDemandTimers() || UpdateCrysisTimer() || UpdateEmployeesStrikeTimer() ||
      UpdateEmployeesTeambuildingTimer())
    return;
  // An event already on screen is answered first.
  if (dilemmaOpen || randomEventOpen) return;
  // A forced event skips both the quiet days and the chance test below.
  if (testEvent >= 0) {
    timer = 0;
  } else if (timer > 0) {
    return;
  }
  // The chance grows only on days that get this far. After an event it restarts at 0.01 with 15
  // quiet days, so the fifteenth day draws at 1.5 percent and the tenth draw after that event is
  // at 6 percent.
  eventChance += 0.005f;
  Data::SetFloat("EventChance", eventChance);
  if (testEvent < 0 && Random::Value() > eventChance) return;
  int32_t r = Random::RangeExclusive(1, totalChance);
  int a = -1;
  int32_t sum = 0;
  if (testEvent >= 0) {
    // testEvent is a public field, so its upper end is limited here. It is cleared before the
    // attempt, which means a refused forced event is not tried again.
    a = std::min(testEvent, kEventCount - 1);
    testEvent = -1;
  } else {
    for (int i = 0; i < kEventCount; ++i) {
      if (_events[i].Chance <= 0) continue;
      sum += _events[i].Chance;
      if (sum >= r) {
        a = i;
        break;
      }
    }
  }
  // Reached without an event when no weight is above 0.
  if (a < 0) return;
  TryEvent(a, r, sum);
}

// Runs the drawn event and, only if it took place, opens its panel and resets the chance, quiet
// days and weights. An event among the last five or one whose action answers false leaves all of
// these alone, so the next day can draw again at a slightly higher chance.
void RandomEvents::TryEvent(int a, int32_t r, int32_t sum) {
  try {
    std::vector<int32_t> last = Data::GetIntArray("last_random_events", kNoLastEvents);
    if (std::find(last.begin(), last.end(), a) != last.end()) return;
    choiceRefused = false;
    quietEvent_ = false;
    // The action must run before the panel opens, because it is what supplies the text and, for a
    // dilemma, the choices.
    if (!_events[a].Action()) return;
    const Event& e = _events[a];
    if (e.IsDilemma) {
      dilemmaBackground = e.Background;
      dilemmaButtonsShown = std::clamp(e.DilemmaVariants, 0, 4);
      dilemmaCloseShown = dilemmaButtonsShown == 0;
      dilemmaEvent = a;
      dilemmaOpen = true;
      // Stored only after the fields above are set, since the saved record includes the event
      // number and the number of choices.
      StorePendingDilemma();
    } else if (!e.MiniGame && !quietEvent_) {
      randomEventBackground = e.Background;
      randomEventOpen = true;
    }
    // A mini-game gets no panel here but still stops the time; an event sent out as a notice does
    // not. Both use up the quiet days and change the weights like any other event.
    if (!quietEvent_) Pause();
    eventChance = 0.01f;
    Data::SetFloat("EventChance", eventChance);
    timer = 15;
    Data::SetInt("RandomEventTimer", timer);
    AdaptWeights(a);
    StoreChances();
    // The list runs from oldest to newest and must hold five entries: {-1, -1, -1, -1, 3} followed
    // by event 8 becomes {-1, -1, -1, 3, 8}. A list of another length is started afresh.
    if (last.size() != 5) last = kNoLastEvents;
    last.erase(last.begin());
    last.push_back(a);
    Data::SetIntArray("last_random_events", last);
  } catch (const std::exception& ex) {
    // An exception from an event ends here, so the rest of the day goes on. What the event changed
    // before throwing is not undone.
    CustomDebug::LogError("Random event error: a = " + std::to_string(a) + ", event_random_number = " +
                          std::to_string(r) + ", event_number_sum = " + std::to_string(sum) +
                          ", total_chance = " + std::to_string(totalChance) + " (" + ex.what() + ")");
  }
}

// ---- Panels ----------------------------------------------------------------

void RandomEvents::ShowPlain(const std::string& text, int background) {
  // Fills the panel without opening it; for a drawn event TryEvent opens it, for a counter's end
  // ShowCounterMessage does.
  randomEventText = text;
  randomEventBackground = background;
}

void RandomEvents::ShowCounterMessage(const std::string& text, int background) {
  ShowPlain(text, background);
  randomEventOpen = true;
  Pause();
  // Keeps at least ten quiet days after such a message: 4 becomes 10, while 12 stays.
  if (timer <= 9) {
    timer = 10;
    Data::SetInt("RandomEventTimer", timer);
  }
}

bool RandomEvents::ShowKindMessage(int kind, const std::string& text) {
  if (Upgrades::KindOpen(kind)) return true;
  if (hooks.showNotice) hooks.showNotice(kind, text);
  return false;
}

void RandomEvents::CloseRandomEvent() {
  if (!randomEventOpen) return;
  randomEventOpen = false;
  if (TimeController::Instance) TimeController::Instance->Panel(false);
}

void RandomEvents::CloseDilemma() {
  // Comes before the check so that the saved dilemma is removed even if none is on screen.
  ClearPendingDilemma();
  if (!dilemmaOpen) return;
  dilemmaOpen = false;
  // ClickDilemmaButton runs a copy of the action, so the action itself may close the dilemma while
  // it is still running.
  _dilemmaAction = nullptr;
  if (TimeController::Instance) TimeController::Instance->Panel(false);
}

void RandomEvents::CloseGameRelease() {
  if (!gameReleaseOpen) return;
  gameReleaseOpen = false;
  if (TimeController::Instance) TimeController::Instance->Panel(false);
}

void RandomEvents::ClickDilemmaButton(int id) {
  // Once a result is shown, dilemmaButtonsShown is 0 and every id is turned away, so a choice
  // cannot be applied a second time.
  if (!dilemmaOpen || !_dilemmaAction || id < 0 || id >= dilemmaButtonsShown) return;
  choiceRefused = false;
  // The action may replace itself (it never does today); keep it alive meanwhile.
  auto action = _dilemmaAction;
  action(id);
}

void RandomEvents::InitializeDilemma(const std::string& title, const std::vector<std::string>& buttonTexts,
                                     std::function<void(int)> dilemmaAction) {
  dilemmaText = title;
  // Texts beyond the fourth are ignored. With fewer texts the later buttons keep their old ones,
  // which do not show as long as the event's number of choices in the table matches.
  for (size_t i = 0; i < buttonTexts.size() && i < dilemmaButtonTexts.size(); ++i)
    dilemmaButtonTexts[i] = buttonTexts[i];
  _dilemmaAction = std::move(dilemmaAction);
}

void RandomEvents::CloseDilemmaButtons() {
  dilemmaButtonsShown = 0;
  dilemmaCloseShown = true;
  // The choice has been made, so the saved dilemma has to go; otherwise the next start would offer
  // it again.
  ClearPendingDilemma();
}

void RandomEvents::ShowResult(const std::string& text) {
  dilemmaText = text;
  CloseDilemmaButtons();
}

// ---- Effect counters -------------------------------------------------------------

namespace {
// Counts a stored counter down; answers whether it reached 0 today.
bool CountDown(const char* key) {
  // A counter of 3 becomes 2 and answers false, 1 becomes 0 and answers true, and 0 stays silent.
  // A negative value is set to 0 and counts as ended, so its message comes once.
  const int32_t v = Data::GetInt(key, 0);
  if (v == 0) return false;
  const int32_t next = v > 0 ? v - 1 : 0;
  Data::SetInt(key, next);
  return next == 0;
}
}  // namespace

bool RandomEvents::UpdateDowntimeTimer() {
  if (!CountDown("DowntimeTimer")) return false;
  ShowCounterMessage(Cap("downtime_end"), 0);
  return true;
}

bool RandomEvents::UpdateEmployeesStrikeTimer() {
  if (!CountDown("EmployeesStrikeTimer")) return false;
  ShowCounterMessage(Cap("employees_strike_end"), 0);
  return true;
}

bool RandomEvents::UpdateEmployeesTeambuildingTimer() {
  if (!CountDown("TeambuildingTimer")) return false;
  // With a skill of 50 and a potential of 55, 50 x 1.2 = 60 is held to 55; a skill of 70 with the
  // same potential stays 70.
  for (Employee& e : EmployeeLists::MyEmployees) {
    // Raises skills towards the potential, never lowers one already past it.
    e.development = std::max(e.development, std::min(e.development * 1.2f, e.development_potential));
    e.researching = std::max(e.researching, std::min(e.researching * 1.2f, e.researching_potential));
  }
  ShowCounterMessage(Cap("teambuilding_ended"), 0);
  return true;
}

bool RandomEvents::UpdateDemandTimers() {
  // DemandOffices counts the kinds whose demand is changed, so the loop over their timers is
  // skipped when there are none.
  if (Data::GetInt("DemandOffices", 0) == 0) return false;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    const std::string& key = Variables::OfficeKeys[k];
    const int32_t t = Data::GetInt(key + "DemandTimer", 0);
    if (t <= 0) continue;
    Data::SetInt(key + "DemandTimer", t - 1);
    if (t - 1 > 0) continue;
    // Only one kind can end per day: the return below leaves the timers of later kinds untouched
    // until tomorrow, while earlier ones have already counted down.
    Data::SetInt("DemandOffices", std::max(Data::GetInt("DemandOffices", 0) - 1, 0));
    Data::DeleteFloat(key + "DemandMultiplier");
    const std::string text = TextFormat::FormatOrRaw(Cap("demand_normal"), {Variables::OfficeTitle(k, true)});
    // For a kind the company does not make, only a notice goes out and time keeps running, yet the
    // answer is still true and ends the day's step.
    if (ShowKindMessage(k, text)) ShowCounterMessage(text, 0);
    return true;
  }
  return false;
}

bool RandomEvents::UpdateCrysisTimer() {
  const int32_t t = Data::GetInt("CrysisTimer", 0);
  if (t == 0) return false;
  Data::SetInt("CrysisTimer", t - 1);
  if (t - 1 > 0) return false;
  // The crisis has two timed stages. When stage 1 runs out, stage 2 sets a negative demand
  // multiplier for 120 to 179 days; when that runs out, or at any other stage value, everything
  // returns to 0.
  if (Data::GetInt("CrysisStage", 0) == 1) {
    Data::SetInt("CrysisStage", 2);
    Data::SetInt("CrysisTimer", Random::RangeInclusive(120, 179));
    Data::SetFloat("CrysisMultiplier", Random::RangeInclusive(-0.35f, -0.2f));
    ShowCounterMessage(Cap("economical_crysis_demand_low"), 4);
  } else {
    Data::SetInt("CrysisStage", 0);
    Data::SetInt("CrysisTimer", 0);
    Data::SetFloat("CrysisMultiplier", 0.0f);
    ShowCounterMessage(Cap("economical_crysis_end"), 4);
  }
  return true;
}

bool RandomEvents::CheckGameRelease() {
  if (!hooks.knownGames) return false;
  std::vector<KnownGame> games = hooks.knownGames();
  if (games.empty()) return false;
  // The save holds places in the knownGames list, so the order of that list must stay the same for
  // old saves to mean the same games.
  std::vector<int32_t> released = Data::GetIntArray("games_released", kFirstGames);
  if (released.empty()) released = kFirstGames;
  std::string list;
  for (size_t i = 0; i < released.size(); ++i) list += (i ? ", " : "") + std::to_string(released[i]);
  CustomDebug::Log("Released games: " + list);
  std::vector<int> order(games.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts places rather than games, so the stored numbers stay valid; games with equal
  // releaseOrder keep their list order.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return games[a].releaseOrder < games[b].releaseOrder; });
  int candidate = -1;
  // Only the earliest unreleased game is considered. If the hardware is too weak for it, nothing
  // is announced, and later games wait behind it even if they need less.
  for (int i : order) {
    if (std::find(released.begin(), released.end(), i) == released.end()) {
      candidate = i;
      break;
    }
  }
  if (candidate < 0) return false;
  const KnownGame& g = games[candidate];
  CustomDebug::Log("Game to release: " + g.title);
  const int64_t cpu = hooks.bestBenchmark ? hooks.bestBenchmark(0) : 0;
  const int64_t gpu = hooks.bestBenchmark ? hooks.bestBenchmark(1) : 0;
  // Twice the best score must reach the requirement: for 9000, a best score of 4500 is enough and
  // 4499 is not. The saturating sum keeps very large scores from overflowing. Without the
  // benchmark hook both scores are 0.
  if (Num::SaturatingAdd(cpu, cpu) < g.cpuRequirement || Num::SaturatingAdd(gpu, gpu) < g.gpuRequirement) return false;
  Pause();
  gameReleaseTitle = g.title;
  gameReleaseText = TextFormat::FormatOrRaw(Cap("x_is_released"), {g.title});
  gameReleaseOpen = true;
  released.push_back(candidate);
  Data::SetIntArray("games_released", released);
  Sound("crowd");
  return true;
}

// ---- The waiting dilemma in the save ---------------------------------------------

void RandomEvents::StorePendingDilemma() {
  // Without choice buttons there is nothing left to answer, so nothing is kept.
  if (dilemmaButtonsShown == 0) return;
  // RestorePendingDilemma reads these same names and drops the dilemma if one is missing, so both
  // methods must change together. The amounts are saved so that the reopened choices still match
  // the question's text.
  nlohmann::ordered_json j;
  j["event"] = dilemmaEvent;
  j["text"] = dilemmaText;
  j["buttons"] = dilemmaButtonTexts;
  j["variants"] = dilemmaButtonsShown;
  j["osID"] = _osID;
  j["employeeID"] = _employeeID;
  j["compensation"] = _compensationPrice;
  j["hushUp"] = _hushUpPrice;
  j["investigation"] = _investigationPrice;
  j["wantedSalaries"] = _wantedSalariesIncrease;
  j["startupMin"] = _startupMinInvestment;
  j["governmentalReward"] = _governmentalReward;
  Data::SetString(kPendingKey, j.dump());
}

void RandomEvents::ClearPendingDilemma() { Data::DeleteString(kPendingKey); }

void RandomEvents::RestorePendingDilemma() {
  const std::string text = Data::GetString(kPendingKey, "");
  if (text.empty()) return;
  nlohmann::json j;
  std::string error;
  // Also deletes the entry, so a broken record is reported once and not at every start.
  auto fail = [&](const std::string& why) {
    CustomDebug::LogError("The waiting dilemma in the save could not be read and is dropped: " + why);
    ClearPendingDilemma();
  };
  if (!SafeJson::Parse(text, j, error)) return fail(error);
  // Every member is read through the checked readers: a number out of its
  // type's range (an edited save's 1e40) is refused, never converted.
  auto read = [&](const char* name, auto& out) {
    // A missing name makes at() throw and a bad value throws here; both end in the catch below,
    // which drops the dilemma.
    if (!ReadJson(j.at(name), out, error, name)) throw std::runtime_error(error);
  };
  try {
    int32_t event = 0, variants = 0, employee = 0;
    read("event", event);
    read("variants", variants);
    if (event < 0 || event >= kEventCount || !_events[event].IsDilemma)
      return fail("no dilemma " + std::to_string(event));
    if (variants < 1 || variants > 4) return fail("choices " + std::to_string(variants));
    std::vector<std::string> buttons;
    read("buttons", buttons);
    if (buttons.size() != 4) return fail("buttons");
    read("employeeID", employee);
    // employeeID is used as a place in MyEmployees, so the employees must be loaded before Start
    // runs. For other events the number is not checked.
    const bool needsEmployee = event == kEmployeeQuit;
    if (needsEmployee && (employee < 0 || employee >= static_cast<int>(EmployeeLists::MyEmployees.size())))
      return fail("no employee " + std::to_string(employee));
    // Everything is read into locals first, and the object's fields change only from dilemmaText
    // onwards. A bad member therefore cannot leave a half-restored dilemma.
    std::string question;
    int32_t osID = 0, wantedSalaries = 0, startupMin = 0;
    int64_t compensation = 0, hushUp = 0, investigation = 0, governmentalReward = 0;
    read("text", question);
    read("osID", osID);
    read("compensation", compensation);
    read("hushUp", hushUp);
    read("investigation", investigation);
    read("wantedSalaries", wantedSalaries);
    read("startupMin", startupMin);
    read("governmentalReward", governmentalReward);
    dilemmaText = std::move(question);
    for (size_t i = 0; i < 4; ++i) dilemmaButtonTexts[i] = buttons[i];
    _osID = osID;
    _employeeID = employee;
    // Negative amounts are raised to 0 and the salary rise is held within 0 to 100, whatever the
    // save contains.
    _compensationPrice = std::max<int64_t>(0, compensation);
    _hushUpPrice = std::max<int64_t>(0, hushUp);
    _investigationPrice = std::max<int64_t>(0, investigation);
    _wantedSalariesIncrease = std::clamp(wantedSalaries, 0, 100);
    _startupMinInvestment = std::max<int32_t>(0, startupMin);
    _governmentalReward = std::max<int64_t>(0, governmentalReward);
    dilemmaEvent = event;
    dilemmaButtonsShown = variants;
    dilemmaCloseShown = false;
    dilemmaBackground = _events[event].Background;
    // A function cannot be saved, so the choice handler is found again from the event number; the
    // event's own action is not run a second time.
    _dilemmaAction = ChoiceAction(event);
    dilemmaOpen = true;
    choiceRefused = false;
    // The time must be stopped again, because CloseDilemma will release it.
    Pause();
  } catch (const std::exception& ex) {
    fail(ex.what());
  }
}
