#include "scenarios/late_game.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "designer/developments_list.h"
#include "management/employees.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "release/menu_development.h"
#include "release/presentation.h"
#include "scenarios/headless_game.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

// The kinds the company designs, in the order its offices open. Laptops and
// PCs (assembled from parts) and operating systems (paid licences) are left
// to the rivals.
constexpr std::array<int, 7> kOwnKinds = {0, 1, 3, 2, 5, 4, 8};
// How a 30-year company grows; a shorter run grows in proportion. An office
// opens every 330 days, so all are open after six years; the staff reaches
// its full size after eight years and the range on sale after five (a
// product sells for up to 100 weeks).
constexpr int kReferenceDays = 30 * 365;
constexpr int kDaysPerOffice = 330;
constexpr int kDaysToFullStaff = 365 * 8;
constexpr int kDaysToFullRange = 365 * 5;
int Scaled(int days, int runDays) { return std::max(1, static_cast<int>(int64_t{days} * runDays / kReferenceDays)); }
// Jobs on the staff's desks at once.
constexpr int kJobsAtOnce = 6;
// Investors keep the company afloat: the economy of thirty years is not
// what is being measured.
constexpr int64_t kLowestBalance = 2'000'000'000;
constexpr int64_t kInvestment = 10'000'000'000;

const std::array<std::string, 10> kSeriesNames = {"Quanta", "Vista", "Bridge", "Recall", "Volt",
                                                  "Vault",  "Orbit", "Nomad",  "Pane",   "Tower"};

// Hires the first candidate who costs no gems, making a new one when the
// list has none (as the week's search would).
void HireOne(HeadlessGame& game) {
  for (int tries = 0; tries < 40; ++tries) {
    for (size_t i = 0; i < EmployeeLists::FreeSearchEmployees.size(); ++i) {
      if (EmployeeLists::FreeSearchEmployees[i].special_skill >= 0) continue;
      game.employees->HireEmployee(1, static_cast<int>(i));
      return;
    }
    Employees::AddFreeSearchEmployee();
  }
}

// One day of play: the frames of fast speed until the day tick has run.
bool PassDay(HeadlessGame& game) {
  const int target = TimeController::TotalDays + 1;
  for (int frame = 0; frame < 16; ++frame) {
    if (TimeController::TotalDays >= target && !game.clock->InTick()) return true;
    if (game.finance->loanPanelOpen) game.finance->CloseLoanPanel();
    if (TimeController::TactSpeed == 0) game.clock->TimeScaleButton(2);
    game.Frame(1.0f);
  }
  return TimeController::TotalDays >= target && !game.clock->InTick();
}

}  // namespace

int LateGame::RivalProducts() {
  int products = 0;
  for (int k = 0; k < Data::KIND_COUNT; ++k)
    for (int c = 0; c < Data::COMPANY_COUNT; ++c) products += Data::GetComponentsNumber(k, c);
  return products;
}

namespace {
// The player's steps before each day of play: offices, staff, designs,
// hurried jobs and releases, growing with the day `run` of `days`.
class Player {
 public:
  Player(HeadlessGame& game, const LateGameOptions& options, int days, int designed)
      : game_(game),
        options_(options),
        perOffice_(Scaled(kDaysPerOffice, days)),
        toFullStaff_(Scaled(kDaysToFullStaff, days)),
        toFullRange_(Scaled(kDaysToFullRange, days)),
        designed_(designed) {}

  void Steps(int run, int yearIndex, LateGameFacts& facts) {
    // Offices open one after another.
    const int offices = std::min<int>(static_cast<int>(kOwnKinds.size()), 1 + run / perOffice_);
    for (int o = 0; o < offices; ++o) {
      const std::string key =
          Variables::OfficeKeys[static_cast<size_t>(kOwnKinds[static_cast<size_t>(o)])] + "Unlocked";
      if (!Data::GetBool(key)) {
        Data::SetBool(key, true);
        Data::SetInt("OfficesUnlocked", o + 1);
      }
    }
    // The staff grows; the office is extended to seat each new person.
    const int staffTarget = std::min(options_.staff, 1 + (options_.staff - 1) * (run + 1) / toFullStaff_);
    while (static_cast<int>(EmployeeLists::MyEmployees.size()) < staffTarget) {
      const size_t before = EmployeeLists::MyEmployees.size();
      Data::SetInt("OfficeCapacity", static_cast<int>(before) + 1);
      HireOne(game_);
      if (EmployeeLists::MyEmployees.size() == before) break;
    }
    if (Data::GetLong("Balance") < kLowestBalance) Data::SetLong("Balance", Data::GetLong("Balance") + kInvestment);

    // New designs while the range is short of its size.
    const int rangeTarget = std::min(options_.productsOnSale, 2 + options_.productsOnSale * run / toFullRange_);
    while (SellingsList::Count() + DevelopmentsList::Count() < rangeTarget && DevelopmentsList::Count() < kJobsAtOnce) {
      const int kind = kOwnKinds[static_cast<size_t>(designed_ % offices)];
      // Each product opens a series of its own, named after its year.
      ++designed_;
      const std::string series = kSeriesNames[static_cast<size_t>(kind)] + " " + std::to_string(designed_);
      if (game_.DesignProduct(kind, series, std::to_string(2012 + yearIndex), 1.6f) != Creation::FinishResult::Stored)
        break;
    }
    // The player hurries every job that is a quarter done.
    for (int d = 0; d < DevelopmentsList::Count(); ++d) {
      const int needed = Data::GetInt(DevelopmentsList::NeededKey(d));
      if (!Data::GetBool(DevelopmentsList::FinishedKey(d)) && needed > 0 &&
          Data::GetInt(DevelopmentsList::GeneratedKey(d)) * 4 >= needed)
        game_.employees->FinishDevelopment(d);
    }
    // Finished jobs go on sale.
    game_.Frame(0.0f);
    for (int guard = 0; guard < kJobsAtOnce; ++guard) {
      bool finished = false;
      for (const auto& r : game_.ui->developments->Rows()) finished = finished || r->_devFinished;
      if (!finished) break;
      const int onSale = SellingsList::Count();
      if (!game_.ReleaseFinished(3.0f, {}, true)) break;
      facts.productsReleased += SellingsList::Count() - onSale;
    }
    if (TimeController::TactSpeed == 0) game_.clock->TimeScaleButton(2);
    facts.designed = designed_;
  }

 private:
  HeadlessGame& game_;
  const LateGameOptions& options_;
  const int perOffice_, toFullStaff_, toFullRange_;
  int designed_;
};

// Plays `days` days from day `firstRun` of the player's growth, adding the
// time to `facts`; false when a day did not pass.
bool Play(HeadlessGame& game, const LateGameOptions& options, Player& player, int firstRun, int days,
          LateGameFacts& facts) {
  using Clock = std::chrono::steady_clock;
  const auto playStart = Clock::now();
  bool passed = true;
  for (int run = firstRun; run < firstRun + days && passed; ++run) {
    player.Steps(run, run / 365, facts);
    const auto dayStart = Clock::now();
    passed = PassDay(game);
    facts.daySeconds += std::chrono::duration<double>(Clock::now() - dayStart).count();
    if (passed && (run + 1) % 365 == 0 && options.onYearEnd) options.onYearEnd((run + 1) / 365);
  }
  facts.playSeconds += std::chrono::duration<double>(Clock::now() - playStart).count();
  return passed;
}
}  // namespace

LateGameFacts LateGame::Build(HeadlessGame& game, const LateGameOptions& options) {
  LateGameFacts facts;
  game.CloseScreen();
  KeyValueStore::Instance().DeleteAll();
  Data::ResetAll();
  Data::LockSave = false;
  Presentation::InPresentation = false;
  Random::Seed(options.seed);
  if (!game.NewGameFromMenu(options.company, 0)) return facts;
  game.clock->TimeScaleButton(2);

  const int firstDay = TimeController::TotalDays;
  const int days = options.years * 365;
  Player player(game, options, days, 0);
  Play(game, options, player, 0, days, facts);

  Data::Save();
  Data::FinishWrites();
  facts.days = TimeController::TotalDays - firstDay;
  facts.staff = static_cast<int>(EmployeeLists::MyEmployees.size());
  facts.productsOnSale = SellingsList::Count();
  facts.rivalProducts = RivalProducts();
  facts.slotBytes = KeyValueStore::Instance().GetString("save-0", "").size();
  return facts;
}

LateGameFacts LateGame::Continue(HeadlessGame& game, int days, int designed, const LateGameOptions& options) {
  LateGameFacts facts;
  // Day runs past the growth, so every target is at its full size.
  const int grown = options.years * 365;
  Player player(game, options, grown, designed);
  const int firstDay = TimeController::TotalDays;
  Play(game, options, player, grown, days, facts);
  facts.days = TimeController::TotalDays - firstDay;
  facts.productsOnSale = SellingsList::Count();
  return facts;
}
