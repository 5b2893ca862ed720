// The fourteen events that ask the player to decide: a crisis, a bug in an
// operating system, an employee who wants to leave, charity, a data leak, an
// exhibition, a scandal, an ecological certificate, a strike, a conference,
// a start-up, a governmental order, team building and a cryptocurrency. Each
// handler prepares the question and its buttons; each choice action runs
// when a button is pressed. A choice whose payment is refused leaves the
// question open and says so; a loss the company must bear is never more
// than the money or fans it has.
#include <algorithm>
#include <array>
#include <cmath>

#include "management/employee_lists.h"
#include "management/random_events.h"
#include "management/random_events_rules.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/data.h"

using namespace EventRules;

namespace {
// Rows of SaleRows() whose kind equals this index are operating systems; OSBugEvent picks its
// victim among them.
constexpr int kOsKind = 6;
int64_t Balance() { return Data::GetLong("Balance", 0); }
int64_t Fans() { return Data::GetLong("Fans", 0); }
int StaffCount() { return static_cast<int>(EmployeeLists::MyEmployees.size()); }
// A loss the company must bear: what there is, at most.
int64_t Bearable(int64_t amount) { return std::clamp<int64_t>(amount, 0, std::max<int64_t>(Balance(), 0)); }
}  // namespace

namespace {
// What the paid choices cost; the choices and the panel read the same lists.
constexpr std::array<int64_t, 3> kCharityGifts = {500'000, 1'000'000, 2'500'000};
constexpr int64_t kLeakInvestigation = 1'000'000;
constexpr int64_t kLeakSecurity = 10'000'000;
constexpr std::array<int64_t, 3> kExhibitionCosts = {5'000'000, 10'000'000, 25'000'000};
constexpr std::array<int64_t, 3> kConferenceCosts = {50'000'000, 100'000'000, 250'000'000};
constexpr int64_t kCertification = 50'000'000;
constexpr std::array<int64_t, 4> kInvestTimes = {0, 1, 2, 5};
constexpr int64_t kTeambuildingPerHead = 100'000;
}  // namespace

// The position of the paid buttons differs by event. Charity charges for buttons 0 to 2, while the
// exhibition and the conference keep button 0 for declining, so their cost index is id - 1: button
// 2 of the exhibition costs kExhibitionCosts[1], 10,000,000. A closed question, an id without a
// button and a choice that needs no payment up front give 0. The financial scandal falls into the
// default case because its handler takes what the company can bear instead of asking Pay.
int64_t RandomEvents::ChoicePrice(int id) const {
  if (!dilemmaOpen || id < 0 || id >= dilemmaButtonsShown) return 0;
  const size_t i = static_cast<size_t>(id);
  switch (dilemmaEvent) {
    case kCharity:
      return id <= 2 ? kCharityGifts[i] : 0;
    case kDataLeak:
      return id == 0 ? kLeakInvestigation : id == 2 ? kLeakSecurity : 0;
    case kExhibition:
      return id >= 1 && id <= 3 ? kExhibitionCosts[i - 1] : 0;
    case kOrganizeConference:
      return id >= 1 && id <= 3 ? kConferenceCosts[i - 1] : 0;
    case kEcologicalCertification:
      return id == 1 ? kCertification : 0;
    case kInvestStartup:
    case kCryptoCurrency:
      // Button 0 declines and has the factor 0, so one multiplication serves the whole row of
      // buttons. The stake is the one stored when the question was asked, not a new share of
      // today's balance.
      return id <= 3 ? static_cast<int64_t>(_startupMinInvestment) * kInvestTimes[i] : 0;
    case kTeambuilding:
      return id == 1 ? static_cast<int64_t>(StaffCount()) * kTeambuildingPerHead : 0;
    default:
      return 0;
  }
}

bool RandomEvents::ChoiceAffordable(int id) const { return ChoicePrice(id) <= Balance(); }

// A false result means the handler must return at once, before it changes fans, weights or text.
// choiceRefused records the refusal, and the question stays open for another answer.
bool RandomEvents::Pay(int64_t amount, const char* reason) {
  if (FinanceController::RemoveMoney(amount, "N", reason, true, false)) return true;
  choiceRefused = true;
  return false;
}

// Rounds up, then keeps the result between 1 and 100. With a factor of 1.1, a popularity of 45
// gives 49.5 and is stored as 50; with 2.0, a popularity of 60 stops at 100.
void RandomEvents::ScalePopularities(float f) {
  for (const SaleRow& row : SaleRows()) {
    const std::string key = row.Field("Popularity");
    const int32_t p = Data::GetInt(key, 0);
    Data::SetInt(key, std::clamp(Num::FloatToInt(std::ceil(static_cast<float>(p) * f)), 1, 100));
  }
}

// Turns an event number into the handler of its buttons. The returned function holds a plain
// pointer to this object, so it must not be called after the object is gone. An event without
// choices gives an empty function.
std::function<void(int)> RandomEvents::ChoiceAction(int event) {
  using Click = void (RandomEvents::*)(int);
  Click f = nullptr;
  switch (event) {
    case kEconomicalCrysis:
      f = &RandomEvents::ClickCrysisDilemmaButton;
      break;
    case kOSBug:
      f = &RandomEvents::ClickOSBugDilemmaButton;
      break;
    case kEmployeeQuit:
      f = &RandomEvents::ClickEmployeeQuitDilemmaButton;
      break;
    case kCharity:
      f = &RandomEvents::ClickCharityDilemmaButton;
      break;
    case kDataLeak:
      f = &RandomEvents::ClickDataLeakDilemmaButton;
      break;
    case kExhibition:
      f = &RandomEvents::ClickExhibitionDilemmaAction;
      break;
    case kFinancialScandal:
      f = &RandomEvents::ClickFinancialScandalDilemmaButton;
      break;
    case kEcologicalCertification:
      f = &RandomEvents::ClickEcologicalCertificationDilemmaButton;
      break;
    case kEmployeesStrike:
      f = &RandomEvents::ClickEmployeesStrikeDilemmaButton;
      break;
    case kOrganizeConference:
      f = &RandomEvents::ClickOrganizeConferenceDilemmaButton;
      break;
    case kInvestStartup:
      f = &RandomEvents::ClickStartupDilemmaButton;
      break;
    case kGovernmentalOrder:
      f = &RandomEvents::ClickGovernmentalOrderDilemmaButton;
      break;
    case kTeambuilding:
      f = &RandomEvents::ClickTeambuildingDilemmaButton;
      break;
    case kCryptoCurrency:
      f = &RandomEvents::ClickCryptocurrencyDilemmaButton;
      break;
    default:
      return nullptr;
  }
  return [this, f](int id) { (this->*f)(id); };
}

// ---- Economic crisis ---------------------------------------------------------------

bool RandomEvents::EconomicalCrysisEvent() {
  // A running crisis blocks a second one, which would overwrite its timer, stage and multiplier.
  // Before 2014 the event does not happen.
  if (Data::GetInt("CrysisTimer", 0) > 0 || TimeController::Year < 2014) return false;
  Data::SetInt("CrysisTimer", Random::RangeInclusive(20, 39));
  Data::SetInt("CrysisStage", 1);
  Data::SetFloat("CrysisMultiplier", Random::RangeInclusive(0.25f, 0.75f));
  const bool onSale = Data::GetInt("Sellings", 0) > 0;
  // The number of answers depends on the moment: raising prices makes sense only with something on
  // sale. Without sales the event still starts the crisis, but shows a plain text with no buttons
  // and no action.
  _events[kEconomicalCrysis].DilemmaVariants = onSale ? 4 : 0;
  if (onSale) {
    InitializeDilemma(Text("economical_crysis_event_dilemma"),
                      {Text("do_not_increase"), Text("increase_by", {"20"}), Text("increase_by", {"50"}),
                       Text("increase_by", {"100"})},
                      ChoiceAction(kEconomicalCrysis));
  } else {
    InitializeDilemma(Text("economical_crysis_event_default"), {}, nullptr);
  }
  return true;
}

// Button 0 leaves prices alone, so it ends after closing the question. The others trade popularity
// for price: button 2 turns a price of 400 into 600 and a popularity of 55 into 35.
void RandomEvents::ClickCrysisDilemmaButton(int id) {
  CloseDilemma();
  if (id < 1 || id > 3) return;
  // New price as a percentage of the old one, indexed by button. Entry 0 is only a filler, since
  // id 0 has already returned.
  static constexpr int kPercents[] = {0, 120, 150, 200};
  for (const SaleRow& row : SaleRows()) {
    const std::string price = row.Field("Price"), popularity = row.Field("Popularity");
    // The product is computed in 64 bits because a large 32-bit price times 200 would overflow
    // before the division. The next step caps the result at what the 32-bit field can hold.
    const int64_t raised = static_cast<int64_t>(Data::GetInt(price, 0)) * kPercents[id] / 100;
    Data::SetInt(price, static_cast<int32_t>(std::min<int64_t>(raised, INT32_MAX)));
    Data::SetInt(popularity, std::clamp(Data::GetInt(popularity, 0) - 10 * id, 1, 100));
  }
}

// ---- Operating-system bug ----------------------------------------------------------

bool RandomEvents::OSBugEvent() {
  if (Data::GetInt("OSAmount", 0) == 0) return false;
  std::vector<int> systems;
  for (const SaleRow& row : SaleRows())
    if (row.kind == kOsKind) systems.push_back(row.id);
  // The company may own operating systems and sell none of them. Leaving here also keeps the draw
  // below from getting an empty range.
  if (systems.empty()) return false;
  // The chosen id is kept in _osID because the answer comes later, and ClickOSBugDilemmaButton
  // builds its data keys from it.
  _osID = systems[static_cast<size_t>(Random::RangeInclusive(0, static_cast<int>(systems.size()) - 1))];
  InitializeDilemma(Text("os_bug_event", {Data::GetString("OSName" + std::to_string(_osID), "")}),
                    {Text("no"), Text("yes")}, ChoiceAction(kOSBug));
  Sound("virus");
  return true;
}

void RandomEvents::ClickOSBugDilemmaButton(int id) {
  const std::string n = std::to_string(_osID);
  if (id == 1) {
    // A negative technology rate is raised to 0 first, since the square root of a negative number
    // is not a number. The work grows slowly with the rate: 400 needs 200 units, 1,600 needs 400.
    const float rate = static_cast<float>(std::max(Data::GetInt("OSTechnologyRate" + n, 0), 0));
    Data::SetInt("OSPatchNeeded", Num::FloatToInt(10.0f * std::sqrt(rate)));
  } else {
    const int32_t p = Data::GetInt("OSPopularity" + n, 0);
    // Ignoring the bug costs half the popularity or 25 points, whichever loss is smaller, and
    // leaves at least 1. So 80 falls to 55, while 30 falls to 15.
    Data::SetInt("OSPopularity" + n, std::max(p / 2, std::max(p - 25, 1)));
    const float r = Data::GetFloat("OSRating" + n, 0.0f);
    // The same idea for the rating: it loses a third or 2 points, whichever is less, and ends
    // between 1 and 10. A rating of 9 becomes 7, a rating of 3 becomes 2.
    Data::SetFloat("OSRating" + n, std::min(std::max(r / 1.5f, std::max(r - 2.0f, 1.0f)), 10.0f));
  }
  // The hook may be unset, so it is tested before the call. It runs after the new values are
  // stored, so that a display reading them gets the current state.
  if (hooks.uiDailyUpdate) hooks.uiDailyUpdate();
  CloseDilemma();
}

// ---- An employee who wants to leave ----------------------------------------------------

bool RandomEvents::EmployeeQuitEvent() {
  // With two employees or more, a departure still leaves somebody on the staff.
  if (StaffCount() < 2) return false;
  // This is a position in MyEmployees, not a lasting identifier. It has meaning only for the list
  // as it stands, which is why the button handler checks the range again.
  _employeeID = Random::RangeInclusive(0, StaffCount() - 1);
  const Employee& e = EmployeeLists::MyEmployees[static_cast<size_t>(_employeeID)];
  InitializeDilemma(Text("employee_quit_event", {e.name, std::to_string(Num::FloatToInt(e.development)),
                                                 std::to_string(Num::FloatToInt(e.researching)), Money(e.salary)}),
                    {Text("offer_salary_increase", {"10"}), Text("offer_salary_increase", {"20"}),
                     Text("offer_salary_increase", {"30"}), Text("release_employee")},
                    ChoiceAction(kEmployeeQuit));
  return true;
}

// Button 3 lets the employee go at once. Buttons 0 to 2 offer a raise that may be turned down, and
// a refusal also removes the employee from the staff.
void RandomEvents::ClickEmployeeQuitDilemmaButton(int id) {
  auto& staff = EmployeeLists::MyEmployees;
  // The staff may have shrunk since the question was asked. An index outside the list just closes
  // the question, because using it would read past the end.
  if (_employeeID < 0 || _employeeID >= StaffCount()) return CloseDilemma();
  const auto it = staff.begin() + _employeeID;
  if (id == 3) {
    staff.erase(it);
    return CloseDilemma();
  }
  // Chance in percent that the offer is accepted, in the order of the buttons: 10 percent more pay
  // succeeds 25 times in 100, 30 percent more succeeds 60 times.
  static constexpr int kAccept[] = {25, 40, 60};
  static constexpr float kRaise[] = {1.1f, 1.2f, 1.3f};
  const int i = std::clamp(id, 0, 2);
  // Copied before the draw because erase destroys the employee, while the refusal message still
  // needs the name.
  const std::string name = it->name;
  // The draw gives 0 to 99. For the first offer the limit is 100 - 25 = 75, so the 75 values from
  // 0 to 74 mean refusal and the 25 from 75 to 99 mean acceptance.
  if (Random::RangeInclusive(0, 99) < 100 - kAccept[i]) {
    staff.erase(it);
    ShowResult(Text("employee_deny_salary_increase", {name}));
    return;
  }
  const int64_t raised = Thousands(Num::ToLong(kRaise[i] * static_cast<float>(it->salary)));
  // The cap must not turn a raise into a cut: an employee already paid more than kMaxSalary keeps
  // the present salary, as the outer maximum shows.
  it->salary = static_cast<int32_t>(std::max<int64_t>(std::min(raised, kMaxSalary), it->salary));
  ShowResult(Text("employee_agree_salary_increase", {name}));
}

// ---- Charity -----------------------------------------------------------------------

bool RandomEvents::CharityEvent() {
  // Four times the largest gift, so each of the three was within reach when the question appeared.
  // The balance can change before the answer, hence the check in Pay.
  if (Balance() < 10'000'000) return false;
  InitializeDilemma(
      Text("charity_event"),
      {Text("donate_to_charity", {Money(kCharityGifts[0])}), Text("donate_to_charity", {Money(kCharityGifts[1])}),
       Text("donate_to_charity", {Money(kCharityGifts[2])}), Text("not_donate")},
      ChoiceAction(kCharity));
  return true;
}

void RandomEvents::ClickCharityDilemmaButton(int id) {
  if (id < 0 || id > 2) return CloseDilemma();
  // Lowest number of new fans for each gift; the highest is ten times as many.
  static constexpr int64_t kLow[] = {5'000, 7'500, 10'000};
  if (!Pay(kCharityGifts[static_cast<size_t>(id)], "Charity")) return;
  // A tenth of the present fans, held within the range of the gift. For the middle gift the range
  // is 7,500 to 75,000, so 200,000 fans bring 20,000 more, and a company without fans still gains
  // from the lower bound.
  const int64_t fans = Thousands(std::clamp(Fans() / 10, kLow[id], kLow[id] * 10));
  FinanceController::AddFans(fans);
  ShowResult(Text(LanguageController::CountKey("charity_effect", fans), {Count(fans)}));
}

// ---- Data leak -----------------------------------------------------------------------

bool RandomEvents::DataLeakEvent() {
  const int64_t balance = Balance();
  if (balance < 1'000'000 || StaffCount() <= 3) return false;
  // Between 2 and 10 percent of the balance. A balance of 20,000,000 and a draw of 0.05 make a
  // loss of 1,000,000.
  int64_t loss = Num::ToLong(Random::RangeInclusive(0.02f, 0.1f) * static_cast<float>(balance));
  loss = Thousands(std::clamp<int64_t>(loss, 10'000, 100'000'000));
  // The stolen money is taken before the player answers. The answer cannot undo this loss; it
  // mainly changes how heavily the event weighs in later draws.
  FinanceController::RemoveMoney(loss, "N", "Data leak", true, false);
  InitializeDilemma(Text("data_leak_event", {Money(loss)}),
                    {Text("leak_investigate", {Money(kLeakInvestigation)}), Text("leak_report_to_police"),
                     Text("leak_upgrade_security", {Money(kLeakSecurity)}), Text("do_nothing")},
                    ChoiceAction(kDataLeak));
  Sound("virus");
  return true;
}

void RandomEvents::ClickDataLeakDilemmaButton(int id) {
  // Read once, before any branch writes a new weight, so that each answer scales the weight the
  // event had when the button was pressed.
  const int32_t w = chances[kDataLeak];
  if (id == 0) {
    if (!Pay(kLeakInvestigation, "Data leak investigation")) return;
    // Four of the ten values fail, a 40 percent chance. An empty staff also counts as failure,
    // since there is nobody to blame and the draw of a culprit would have no valid range.
    if (Random::RangeInclusive(0, 9) < 4 || EmployeeLists::MyEmployees.empty()) {
      SetWeight(kDataLeak, w + Ceil32(w, 1.5f));
      ShowResult(Text("leak_investigation_fail"));
    } else {
      // Between 100,000 and 900,000, so even a successful investigation does not win back its full
      // cost of 1,000,000.
      const int64_t x = static_cast<int64_t>(Random::RangeInclusive(1, 9)) * 100'000;
      const int culprit = Random::RangeInclusive(0, StaffCount() - 1);
      // The name is copied before the culprit is erased from the list, because the result text
      // below still uses it.
      const std::string name = EmployeeLists::MyEmployees[static_cast<size_t>(culprit)].name;
      FinanceController::AddMoney(x, "N", "Data leak compensation");
      EmployeeLists::MyEmployees.erase(EmployeeLists::MyEmployees.begin() + culprit);
      ShowResult(Text("leak_investigation_success", {name, Money(x)}));
    }
  } else if (id == 1) {
    // Reporting to the police triples the weight and doing nothing quadruples it: from 10 they
    // lead to 30 and 40. Only the paid security upgrade sets it to 0.
    SetWeight(kDataLeak, w * 3);
    ShowResult(Text("leak_police_investigation"));
  } else if (id == 2) {
    if (!Pay(kLeakSecurity, "Data leak investigation")) return;
    SetWeight(kDataLeak, 0);
    ShowResult(Text("leak_security_upgraded"));
  } else {
    CloseDilemma();
    SetWeight(kDataLeak, w * 4);
  }
  // Reached by every answer that was carried out. A refused payment returns earlier, with the
  // weights unchanged and nothing to store.
  StoreChances();
}

// ---- Crowd events (exhibition, conference) -------------------------------------------

// Choice 0 declines; choices 1 to 3 pay their cost, bring their fans and
// scale every product's popularity.
void RandomEvents::CrowdEventChoice(int id, const CrowdChoices& choices, const char* expense, const char* resultKey) {
  if (id < 1 || id > 3) return CloseDilemma();
  // Button 0 declines, so button 1 uses entry 0 of the cost, fans and lift arrays.
  const size_t i = static_cast<size_t>(id - 1);
  // Payment comes before the rewards, otherwise a refused choice would still bring fans and
  // popularity.
  if (!Pay(choices.cost[i], expense)) return;
  FinanceController::AddFans(choices.fans[i]);
  ScalePopularities(choices.lift[i]);
  ShowResult(Text(LanguageController::CountKey(resultKey, choices.fans[i]), {Count(choices.fans[i])}));
  Sound("crowd");
}

// ---- Exhibition ----------------------------------------------------------------------

bool RandomEvents::ExhibitionEvent() {
  // Enough for the small stand only. The larger ones are offered anyway, and Pay refuses them if
  // the money is lacking.
  if (Balance() < 5'000'000) return false;
  InitializeDilemma(Text("exhibition_event"),
                    {Text("do_not_participate"), Text("exhibition_small_stand", {Money(kExhibitionCosts[0])}),
                     Text("exhibition_medium_stand", {Money(kExhibitionCosts[1])}),
                     Text("exhibition_big_stand", {Money(kExhibitionCosts[2])})},
                    ChoiceAction(kExhibition));
  return true;
}

void RandomEvents::ClickExhibitionDilemmaAction(int id) {
  // The arrays are read by column: the medium stand costs 10,000,000, brings 25,000 fans and
  // multiplies popularity by 1.15.
  static constexpr CrowdChoices kChoices = {kExhibitionCosts, {10'000, 25'000, 50'000}, {1.1f, 1.15f, 1.2f}};
  CrowdEventChoice(id, kChoices, "Exhibition", "exhibition_results");
}

// ---- Financial scandal ----------------------------------------------------------------

bool RandomEvents::FinancialScandalEvent() {
  const int64_t balance = Balance();
  if (balance < 50'000'000) return false;
  const int d = Random::RangeInclusive(8, 14);
  // An eighth to a fourteenth of the balance, held between 5 and 50 million. With 100,000,000 and
  // a divisor of 10 it is 10,000,000; with 50,000,000 and a divisor of 14 the quotient is about
  // 3,570,000, so the floor of 5,000,000 applies.
  _compensationPrice = std::clamp<int64_t>(Thousands(balance / d), 5'000'000, 50'000'000);
  _hushUpPrice = std::min<int64_t>(10'000'000, _compensationPrice / 2);
  _investigationPrice = std::min<int64_t>(25'000'000, _compensationPrice);
  InitializeDilemma(Text("financial_scandal_event"),
                    {Text("financial_scandal_deny_allegations"),
                     Text("financial_scandal_pay_compensation", {Money(_compensationPrice)}),
                     Text("financial_scandal_try_to_hush_up", {Money(_hushUpPrice)}),
                     Text("financial_scandal_investigate", {Money(_investigationPrice)})},
                    ChoiceAction(kFinancialScandal));
  return true;
}

void RandomEvents::ClickFinancialScandalDilemmaButton(int id) {
  // The company bears the consequences of its answer, but never more money
  // or fans than it has: what the result names is what was taken.
  auto settle = [&](int64_t amount, int dLow, int dHigh, int64_t fLow, int64_t fHigh, const char* key) {
    const int64_t paid = Bearable(amount);
    // The clamp sets the range for this answer and the outer minimum protects a small company.
    // Denying with 30,000 fans and a divisor of 15 gives 2,000, raised to 5,000; a company with
    // 3,000 fans loses just those 3,000.
    const int64_t f = std::min(std::clamp<int64_t>(Fans() / Random::RangeInclusive(dLow, dHigh), fLow, fHigh), Fans());
    FinanceController::RemoveMoney(paid, "N", "Financial scandal compensation", true, false);
    FinanceController::RemoveFans(f);
    ShowResult(Text(LanguageController::CountKey(key, f), {Money(paid), Count(f)}));
  };
  switch (id) {
    case 0:
      return settle(_compensationPrice, 15, 19, 5'000, 100'000, "financial_scandal_ignore_result");
    case 1:
      return settle(_compensationPrice, 50, 99, 500, 10'000, "financial_scandal_pay_result");
    case 2:
      // Twice the compensation, cut to the balance: 10,000,000 with 15,000,000 in hand takes
      // 15,000,000. The small divisors, 5 to 9, also make this the answer with the heaviest loss
      // of fans.
      return settle(Thousands(std::min(2 * _compensationPrice, Balance())), 5, 9, 10'000, 250'000,
                    "financial_scandal_hush_up_result");
    default:
      // Even odds. A successful investigation takes neither money nor fans; a failed one takes the
      // compensation but leaves the fans alone.
      if (Random::RangeInclusive(0, 1) == 1) return ShowResult(Text("financial_scandal_investigation_success"));
      {
        const int64_t paid = Bearable(_compensationPrice);
        FinanceController::RemoveMoney(paid, "N", "Financial scandal compensation", true, false);
        ShowResult(Text("financial_scandal_investigation_fail", {Money(paid)}));
      }
  }
}

// ---- Ecological certificate -------------------------------------------------------------

bool RandomEvents::EcologicalCertificationEvent() {
  if (Balance() < 50'000'000) return false;
  InitializeDilemma(Text("ecological_certification_event", {Money(kCertification)}), {Text("no"), Text("yes")},
                    ChoiceAction(kEcologicalCertification));
  Sound("nature");
  return true;
}

void RandomEvents::ClickEcologicalCertificationDilemmaButton(int id) {
  if (id != 1) return CloseDilemma();
  if (!Pay(kCertification, "Ecological certification")) return;
  // Computed from the fans before the new ones are added: a seventh to a tenth of them, at least
  // 10,000 and at most 10,000,000.
  const int64_t fans = std::clamp<int64_t>(Fans() / Random::RangeInclusive(7, 10), 10'000, 10'000'000);
  ShowResult(Text(LanguageController::CountKey("ecological_certification_finished", fans), {Count(fans)}));
  FinanceController::AddFans(fans);
  Data::SetFloat("EcologyMultiplier", 0.05f);
  // The certificate is earned once, so the weight of its event drops to 0. Declining or a refused
  // payment leaves the weight as it was.
  SetWeight(kEcologicalCertification, 0);
}

// ---- Strike -------------------------------------------------------------------------

bool RandomEvents::EmployeesStrikeEvent() {
  if (StaffCount() < 30 || Balance() < 10'000'000) return false;
  // Gives 30, 40 or 50 percent. All three halve without a remainder, so the counter-offer on the
  // third button is exactly 15, 20 or 25.
  _wantedSalariesIncrease = 10 * Random::RangeInclusive(3, 5);
  InitializeDilemma(Text("employees_strike_event", {std::to_string(_wantedSalariesIncrease)}),
                    {Text("do_nothing"), Text("employees_strike_increase_salaries"),
                     Text("employees_strike_offer_50_percent", {std::to_string(_wantedSalariesIncrease / 2)}),
                     Text("employees_strike_threaten_with_dismissal")},
                    ChoiceAction(kEmployeesStrike));
  Sound("protest");
  return true;
}

void RandomEvents::ClickEmployeesStrikeDilemmaButton(int id) {
  // The buttons go first, then each branch writes dilemmaText, so the outcome takes the place of
  // the question.
  CloseDilemmaButtons();
  auto& staff = EmployeeLists::MyEmployees;
  const int wanted = _wantedSalariesIncrease;
  if (id == 0) {
    dilemmaText = Text("employees_strike_continuing");
    Data::SetInt("EmployeesStrikeTimer", Random::RangeInclusive(10, 19));
  } else if (id == 1) {
    for (Employee& e : staff) RaiseSalary(e, wanted, kMaxSalary);
    dilemmaText = Text("employees_strike_finished", {std::to_string(wanted)});
  } else if (id == 2) {
    // Half the raise is accepted with even odds. A rejection changes no salary and sets the strike
    // timer to 7 to 14, against 10 to 19 for doing nothing.
    if (Random::RangeInclusive(0, 1) == 1) {
      for (Employee& e : staff) RaiseSalary(e, wanted / 2, kMaxSalary);
      dilemmaText = Text("employees_strike_finished", {std::to_string(wanted / 2)});
    } else {
      dilemmaText = Text("employees_strike_offer_rejected", {std::to_string(wanted)});
      Data::SetInt("EmployeesStrikeTimer", Random::RangeInclusive(7, 14));
    }
  } else {
    // The limit to the size of the staff is essential: the loop below looks for k different
    // positions and would never end if k were greater than the number of employees.
    const int k = std::min(Random::RangeInclusive(1, 4), StaffCount());
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < k) {
      const int i = Random::RangeInclusive(0, StaffCount() - 1);
      if (std::find(picked.begin(), picked.end(), i) == picked.end()) picked.push_back(i);
    }
    // Sorted so that the erasing loop can go from the highest position down. Removing 9, then 5,
    // then 2 leaves the lower positions valid, while the other direction would shift them. The
    // names are collected before anything is erased.
    std::sort(picked.begin(), picked.end());
    std::string names;
    for (int i : picked) names += (names.empty() ? "" : ", ") + staff[static_cast<size_t>(i)].name;
    for (auto i = picked.rbegin(); i != picked.rend(); ++i) staff.erase(staff.begin() + *i);
    dilemmaText = Text("employees_strike_threatened_result", {names});
  }
}

// ---- Conference ----------------------------------------------------------------------

bool RandomEvents::OrganizeConferenceEvent() {
  // The balance covers the small and the medium conference. The big one costs 250,000,000 and may
  // be refused by Pay.
  if (Fans() < 1'000'000 || Balance() < 100'000'000) return false;
  InitializeDilemma(
      Text("organize_conference_event"),
      {Text("do_not_organize"), Text("small_conference", {Money(kConferenceCosts[0])}),
       Text("medium_conference", {Money(kConferenceCosts[1])}), Text("big_conference", {Money(kConferenceCosts[2])})},
      ChoiceAction(kOrganizeConference));
  return true;
}

void RandomEvents::ClickOrganizeConferenceDilemmaButton(int id) {
  static constexpr CrowdChoices kChoices = {kConferenceCosts, {100'000, 250'000, 500'000}, {1.5f, 0.75f, 2.0f}};
  CrowdEventChoice(id, kChoices, "Conference", "conference_results");
}

// ---- Start-up and cryptocurrency --------------------------------------------------------

namespace {
// A twentieth of the balance, between 5 and 100 million, rounded down to a full 100,000:
// 345,678,900 gives 17,283,945 and then 17,200,000. The upper bound keeps the result well inside
// 32 bits.
int32_t MinInvestment() {
  const int64_t m = std::clamp<int64_t>(Balance() / 20, 5'000'000, 100'000'000);
  return static_cast<int32_t>(m / 100'000 * 100'000);
}
}  // namespace

// Start-up and cryptocurrency ask the same question of the balance.
bool RandomEvents::AskInvestment(const char* questionKey, int event) {
  // From this balance on, a twentieth is at least the floor of 5,000,000. The largest stake, five
  // times the minimum, is therefore at most a quarter of the money at the time of asking.
  if (Balance() < 100'000'000) return false;
  // Stored so that the button texts, ChoicePrice and Invest use the same stake even if the balance
  // changes before the answer.
  _startupMinInvestment = MinInvestment();
  const int64_t m = _startupMinInvestment;
  InitializeDilemma(Text(questionKey),
                    {Text("do_not_invest"), Text("startup_invest", {Money(m)}), Text("startup_invest", {Money(2 * m)}),
                     Text("startup_invest", {Money(5 * m)})},
                    ChoiceAction(event));
  return true;
}

bool RandomEvents::InvestStartupEvent() { return AskInvestment("invest_in_startup_event", kInvestStartup); }

bool RandomEvents::CryptoCurrencyEvent() { return AskInvestment("crypto_currency_event", kCryptoCurrency); }

void RandomEvents::Invest(int id, const char* failedKey, const char* succeededKey, bool crypto) {
  if (id < 1 || id > 3) return CloseDilemma();
  const int64_t investment = static_cast<int64_t>(_startupMinInvestment) * kInvestTimes[static_cast<size_t>(id)];
  if (!Pay(investment, "Startup investment")) return;
  CloseDilemmaButtons();
  // Half of the investments fail, and then the whole stake is lost, since it has already been
  // paid.
  if (Random::RangeInclusive(0, 1) == 0) {
    dilemmaText = Text(failedKey);
    return;
  }
  // The factor applies to the whole stake and the gain includes it: 10,000,000 at 2.5 returns
  // 25,000,000, a profit of 15,000,000. The lowest factor, 1.25, still leaves a profit.
  const float f = Random::RangeInclusive(1.25f, 4.0f);
  const int64_t gain = Thousands(Num::ToLong(f * static_cast<float>(investment)));
  dilemmaText = Text(succeededKey, {Money(gain)});
  if (crypto) {
    Sound("money");
    Data::SetFloat("CryptoCurrencyMultiplier", 0.15f);
  }
  FinanceController::AddMoney(gain, "N", "Startup");
}

void RandomEvents::ClickStartupDilemmaButton(int id) { Invest(id, "startup_failed", "startup_succeded", false); }

void RandomEvents::ClickCryptocurrencyDilemmaButton(int id) {
  Invest(id, "crypto_currency_failed", "crypto_currency_succeded", true);
}

// ---- Governmental order ------------------------------------------------------------------

bool RandomEvents::GovernmentalOrderEvent() {
  // No order is offered while an operating-system patch is still needed, the work that
  // ClickOSBugDilemmaButton sets.
  if (StaffCount() < 30 || Fans() < 100'000 || Data::GetInt("OSPatchNeeded", 0) > 0) return false;
  const int64_t balance = Balance();
  _governmentalReward = static_cast<int64_t>(Random::RangeInclusive(1, 10)) * 5'000'000;
  // A reward above the balance is replaced by the balance rounded down to a multiple of 5,000,000,
  // but at least that amount. A draw of 40,000,000 with 23,000,000 in hand becomes 20,000,000;
  // with 3,000,000 it becomes 5,000,000.
  if (balance < _governmentalReward)
    _governmentalReward = std::max<int64_t>(balance / 5'000'000 * 5'000'000, 5'000'000);
  InitializeDilemma(Text("governmental_order_event", {Money(_governmentalReward)}), {Text("no"), Text("yes")},
                    ChoiceAction(kGovernmentalOrder));
  return true;
}

void RandomEvents::ClickGovernmentalOrderDilemmaButton(int id) {
  CloseDilemma();
  if (id != 1) return;
  // Accepting pays nothing yet. It stores the amount of work, 3,000 to 4,999, and the reward named
  // in the question.
  Data::SetInt("GovernmentalOrderNeeded", Random::RangeInclusive(3'000, 4'999));
  Data::SetLong("GovernmentalOrderReward", _governmentalReward);
  if (hooks.uiDailyUpdate) hooks.uiDailyUpdate();
}

// ---- Team building ---------------------------------------------------------------------

bool RandomEvents::TeambuildingEvent() {
  if (StaffCount() <= 9) return false;
  InitializeDilemma(Text("teambuilding_event", {Money(static_cast<int64_t>(StaffCount()) * kTeambuildingPerHead)}),
                    {Text("no"), Text("yes")}, ChoiceAction(kTeambuilding));
  return true;
}

void RandomEvents::ClickTeambuildingDilemmaButton(int id) {
  if (id == 1) {
    // The price is worked out again from the present staff with the formula of ChoicePrice: 12
    // employees cost 1,200,000. The event does not check the balance when it asks, so a refusal
    // here is an ordinary case.
    if (!Pay(static_cast<int64_t>(StaffCount()) * kTeambuildingPerHead, "Teambuilding event")) return;
    Data::SetInt("TeambuildingTimer", 14);
  }
  CloseDilemma();
}
