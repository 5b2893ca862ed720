// The companies rating's rules: the ranking rows, a company's details and
// products, the offer on a rival and the quarterly report; see
// companies_rating.h.
#include "simulation/companies_rating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/day_tick_steps.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

std::string N(int64_t n) { return std::to_string(n); }
std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }
// RivalKey(3, "Fans") gives "Company3Fans". Price and monthly revenue put the number last
// ("CompanyPrice3"), so their keys are built by hand where they are read.
std::string RivalKey(int c, std::string_view field) { return "Company" + N(c) + std::string(field); }
// The player's id of -1 fails this test, so code that also accepts the player has to check for a
// negative id first.
bool ValidRival(int c) { return c >= 0 && c < Data::COMPANY_COUNT; }

// The last entry of a stored history, 0 when it has none.
int64_t Last(const std::vector<int64_t>& values) { return values.empty() ? 0 : values.back(); }

// Adds in 64 bits and clamps afterwards: 2,147,483,000 + 1,000 gives 2,147,483,647 instead of
// wrapping to a negative number.
int32_t SaturatingAdd32(int32_t a, int64_t b) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Time the bars take to their new fill, and each half of a section switch.
constexpr float kBarSeconds = 0.25f;
constexpr float kFadeSeconds = 0.15f;

}  // namespace

// ---- Rows -------------------------------------------------------------------------

void CompanyRow::UpdateValue(int section) {
  // An id of -1 stands for the player. Other ids index COMPANY_NAMES directly below, so they must
  // be valid rivals, as those made in Start() are.
  budjet = CompaniesRating::RowValue(id, section);
  budjetText = section == 3 ? CustomMath::FormatInt3Symbols(budjet) : CustomMath::MoneyShort(budjet);
  bought = id < 0 || CompaniesRating::IsBought(id);
  title = id < 0 ? Data::GetString("CompanyName", "") : Data::COMPANY_NAMES[static_cast<size_t>(id)];
}

// Sections: 0 is the company price, 1 the sum of the stored months, 2 the monthly revenue, 3 the
// fans. An unknown rival or section counts as 0, and so does a value that was not saved yet.
int64_t CompaniesRating::RowValue(int id, int section) {
  const bool player = id < 0;
  if (!player && !ValidRival(id)) return 0;
  switch (section) {
    case 0:
      return player ? FinanceController::GetCompanyPrice() : Data::GetLong("CompanyPrice" + N(id), 0);
    case 1:
      return CustomMath::Sum(Data::GetLongArray(player ? "MonthlyRevenue" : "CompanyMonthlyRevenue" + N(id), {0}));
    case 2: {
      if (!player) return Last(Data::GetLongArray("CompanyMonthlyRevenue" + N(id), {0}));
      // The month just begun may hold only a few days: the better of the
      // last two months stands for the company.
      const std::vector<int64_t> revenue = Data::GetLongArray("MonthlyRevenue", {0});
      // With fewer than two entries there is no earlier month to index. For a history of {500,
      // 900, 40} the line below gives 900, not 40.
      if (revenue.size() < 2) return Last(revenue);
      return std::max(revenue[revenue.size() - 1], revenue[revenue.size() - 2]);
    }
    case 3:
      return Data::GetLong(player ? std::string("Fans") : RivalKey(id, "Fans"), 0);
    default:
      return 0;
  }
}

CompaniesRating::CompaniesRating() { Instance = this; }

// Instance is cleared only while it still points here, so destroying an older object does not take
// away a newer one that has replaced it.
CompaniesRating::~CompaniesRating() {
  if (Instance == this) Instance = nullptr;
}

// The step keeps a plain pointer to this object, so the object has to be alive whenever the
// monthly step runs.
void CompaniesRating::ConnectDayTick(DayTickSteps& steps) {
  steps.companiesRatingMonthly = [this] { MonthlyUpdate(); };
}

// Builds the rows with the values of section 0 but does not rank them; the first UpdateCompanies()
// does. The player starts at the end, so on that first stable sort a rival with an equal value is
// placed above the player.
void CompaniesRating::Start() {
  _amount = Data::COMPANY_COUNT;
  _rows.clear();
  for (int c = -1; c < _amount; ++c) {
    CompanyRow row;
    row.id = c < 0 ? -1 : c;
    row.UpdateValue(0);
    _rows.push_back(row);
  }
  // The rivals in order, the player last.
  std::rotate(_rows.begin(), _rows.begin() + 1, _rows.end());
  // A report left in the save by an earlier session is shown again. reportShown_ lets Panel(true)
  // run once per report, to be matched by the one Panel(false) in CollectQuarterlyRevenue().
  if (ReportPending()) {
    LoadReport();
    if (!reportShown_ && TimeController::Instance) TimeController::Instance->Panel(true);
    reportShown_ = true;
  }
}

void CompaniesRating::Open() {
  UpdateCompanies();
  // The flag is stored before the hook is called, and also when no hook is set, so later openings
  // skip the introduction.
  if (!Data::GetBoolSetting("CompaniesInfo", false)) {
    Data::SetBoolSetting("CompaniesInfo", true);
    if (hooks.showCompaniesInfo) hooks.showCompaniesInfo();
  }
}

std::string CompaniesRating::OpenInfo() {
  // PlayerPlace() reads the order of the rows, so they must be sorted first. The total after the
  // slash includes the player's own row.
  UpdateCompanies();
  return CustomMath::MoneyShort(FinanceController::GetCompanyPrice()) + "   |   " + N(PlayerPlace()) + " / " +
         N(static_cast<int64_t>(_rows.size()));
}

void CompaniesRating::SelectSection(int section) {
  if (section < 0 || section >= kSectionCount) return;
  // Choosing the current section again refreshes the rows at once, without a fade.
  if (section == _selSection) {
    UpdateCompanies();
    return;
  }
  _selSection = section;
  // The rows fade out, take the new section and fade back in.
  switchTime_ = 0;
}

void CompaniesRating::UpdateCompanies() {
  // Values first, then the sort that reads them. The sort is stable, so rows with equal values
  // keep their places from one refresh to the next.
  for (CompanyRow& row : _rows) row.UpdateValue(_selSection);
  std::stable_sort(_rows.begin(), _rows.end(),
                   [](const CompanyRow& a, const CompanyRow& b) { return a.budjet > b.budjet; });
  // Bars are drawn relative to the leader; a leader without a positive value
  // (an empty section, a company at a loss) leaves every bar empty.
  const int64_t top = _rows.empty() ? 0 : _rows.front().budjet;
  for (CompanyRow& row : _rows) {
    // The bar starts from the fill it shows now, so a refresh in mid-movement causes no jump. With
    // a leader at 200, a row at 50 gets a target of 0.25.
    row.barFrom = row.progressBar;
    row.targetFill =
        top > 0 && row.budjet > 0
            ? static_cast<float>(std::clamp(static_cast<double>(row.budjet) / static_cast<double>(top), 0.0, 1.0))
            : 0.0f;
  }
  // Restarts the movement; Update() carries the bars from barFrom to targetFill.
  barTime_ = 0;
}

// Counts from 1. Without a player row the result is the number of rows.
int CompaniesRating::PlayerPlace() const {
  for (size_t i = 0; i < _rows.size(); ++i)
    if (_rows[i].id < 0) return static_cast<int>(i) + 1;
  return static_cast<int>(_rows.size());
}

void CompaniesRating::Update(float dt) {
  // Written as a negation so that a NaN frame time is turned away along with zero and negative
  // ones.
  if (!(dt > 0)) return;
  // The switch comes before the bars, so a refresh at its midpoint already moves the new bars in
  // the same frame.
  if (switchTime_ >= 0) {
    const float before = switchTime_;
    switchTime_ += dt;
    // Compares the times before and after the step, so the refresh happens once per switch however
    // the frames fall: a step from 0.14 to 0.16 triggers it, and so does one long frame of 0.4.
    if (before < kFadeSeconds && switchTime_ >= kFadeSeconds) UpdateCompanies();
    // Falls from 1 to 0 in the first half and rises again in the second: 0.05 s gives about 0.67,
    // 0.225 s gives 0.5.
    rowsAlpha = switchTime_ < kFadeSeconds ? 1.0f - switchTime_ / kFadeSeconds
                                           : std::min(1.0f, (switchTime_ - kFadeSeconds) / kFadeSeconds);
    if (switchTime_ >= 2 * kFadeSeconds) {
      switchTime_ = -1;
      rowsAlpha = 1;
    }
  }
  if (barTime_ < kBarSeconds) {
    // Capped at the full time, so the last step has t = 1 and leaves the bars at their targets.
    barTime_ = std::min(kBarSeconds, barTime_ + dt);
    const float t = barTime_ / kBarSeconds;
    // Fast at first, then slowing down: halfway through the time, e is already 0.75.
    const float e = 1.0f - (1.0f - t) * (1.0f - t);
    for (CompanyRow& row : _rows) row.progressBar = row.barFrom + (row.targetFill - row.barFrom) * e;
  }
}

// ---- Details and products --------------------------------------------------------

void CompaniesRating::OpenCompanyInfo(int id) {
  // A negative id opens the player's own company. A rival number out of range changes nothing, and
  // details already open stay as they are.
  if (id >= 0 && !ValidRival(id)) return;
  _selCompany = id;
  detailsOpen = true;
  componentsOpen = false;
  buyState = BuyState::Closed;
  // Filled as a fresh object and assigned at the end, so the owned and buy marks of the company
  // shown before cannot carry over to the player.
  CompanyDetails d;
  d.id = id;
  const auto money = [](int64_t v) { return CustomMath::MoneyShort(v); };
  if (id < 0) {
    d.title = Data::GetString("CompanyName", "");
    d.home = Data::GetString("CompanyLocation", "World, the Universe");
  } else {
    d.title = Data::COMPANY_NAMES[static_cast<size_t>(id)];
    d.home = Data::COMPANY_COUNTRIES[static_cast<size_t>(id)];
    d.ownedShown = IsBought(id);
    d.buyShown = !d.ownedShown;
  }
  const int64_t price = RowValue(id, 0);
  // OfferFor() works from this price, so the offer keeps to the value read when the details were
  // opened, even if the stored price changes meanwhile.
  if (id >= 0) _price = price;
  d.priceLine = Cap("company_price") + ": " + money(price);
  d.annualLine = Cap("annual_revenue") + ": " + money(RowValue(id, 1));
  d.monthlyLine = Cap("monthly_revenue") + ": " + money(RowValue(id, 2));
  d.fansLine = Cap("fans") + ": " + CustomMath::FormatInt3Symbols(RowValue(id, 3));
  details = d;
}

void CompaniesRating::CloseCompanyInfo() {
  detailsOpen = false;
  componentsOpen = false;
  buyState = BuyState::Closed;
}

// The player's products are read from settings named by kind and number, such as key + "Name0"; a
// rival's come from its component record.
void CompanyComponentButton::Initialize(int company, std::string_view key, int id) {
  _company = company;
  _officeID = Variables::OfficeId(key);
  _id = id;
  int64_t shownPrice = 0;
  if (company < 0) {
    title = Data::GetString(std::string(key) + "Name" + N(id), "");
    shownPrice = Data::GetInt(std::string(key) + "Price" + N(id), 0);
  } else {
    const NewsComponent& record = Data::GetNewComponent(_officeID, company, id);
    title = record.name;
    shownPrice = record.price;
  }
  price = CustomMath::Money(shownPrice);
}

void CompaniesRating::OpenCompanyComponents() {
  const int c = _selCompany;
  if (c >= 0 && !ValidRival(c)) return;
  components.clear();
  componentsOpen = true;
  // The chronology keeps the newest release first. Numbers within a kind
  // count from the oldest release, so they are counted from the end.
  const std::vector<int32_t> chronology =
      Data::GetIntArray(c < 0 ? std::string("Chronology") : RivalKey(c, "Chronology"));
  // Counts the releases seen so far for each kind; the count before a release is that product's
  // number.
  std::array<int, Variables::KIND_COUNT> counter{};
  std::vector<CompanyComponentButton> oldestFirst;
  // For a chronology of {1, 0, 1} the walk from the end meets kind 1 number 0, kind 0 number 0,
  // kind 1 number 1. The list then shows them in reverse, newest first.
  for (auto it = chronology.rbegin(); it != chronology.rend(); ++it) {
    const int k = *it;
    // Checked before the kind is used as an index into the counters and the office keys.
    if (k < 0 || k >= Variables::KIND_COUNT) continue;
    const int n = counter[static_cast<size_t>(k)]++;
    const std::string& key = Variables::OfficeKeys[static_cast<size_t>(k)];
    const int known = c < 0 ? Data::GetInt(key + "Amount", 0) : Data::GetComponentsNumber(k, c);
    if (n >= known) continue;  // a history longer than the products kept
    CompanyComponentButton row;
    row.Initialize(c, key, n);
    oldestFirst.push_back(std::move(row));
  }
  components.assign(oldestFirst.rbegin(), oldestFirst.rend());
}

void CompaniesRating::ClickComponent(size_t row) {
  if (row >= components.size()) return;
  const CompanyComponentButton& b = components[row];
  if (b._company < 0) {
    if (hooks.openPlayerProduct) hooks.openPlayerProduct(b._officeID, b._id);
  } else if (hooks.openRivalProduct) {
    hooks.openRivalProduct(b._officeID, b._id, b._company);
  }
}

// ---- Buying a rival ----------------------------------------------------------------

std::vector<int32_t> CompaniesRating::Bought() { return Data::GetIntArray("companies_bought"); }

// Reads the stored list on every call, so a purchase counts as soon as ConfirmBuyOffer() has
// written it.
bool CompaniesRating::IsBought(int company) {
  const std::vector<int32_t> bought = Bought();
  return std::find(bought.begin(), bought.end(), company) != bought.end();
}

bool CompaniesRating::CanNegotiate() const {
  if (!ValidRival(_selCompany)) return false;
  // The day is stored when an offer is denied; -1 means that none was denied yet.
  const int last = Data::GetInt(RivalKey(_selCompany, "LastNegotiations"), -1);
  // The wait must be exceeded, not just reached: after a denial on day 100, talks open again on
  // day 100 + kNegotiationCooldown + 1.
  return last < 0 || int64_t{TimeController::TotalDays} - last > kNegotiationCooldown;
}

int64_t CompaniesRating::OfferFor(float v) const {
  // The slider moves in whole percent of the value; counted in whole numbers
  // so that "340b$" takes 340,000,000,000$, not what a float scale makes of it.
  if (_price <= 0) return 0;
  // Rounded, because a slider value such as 1.15 is not exact in floats and could otherwise lose a
  // percent.
  const int64_t percent = std::max<int64_t>(Num::RoundToInt(v * 100.0f), 0);
  // Splitting off the remainder keeps the products small without losing the last digits: 1,050 at
  // 115% is 10 * 115 + 50 * 115 / 100 = 1,150 + 57 = 1,207.
  const int64_t whole = _price / 100, rest = _price % 100;
  // The limit is tested by division, before multiplying, because a signed overflow cannot be
  // detected afterwards. The divisor is at least 1, since percent may be 0.
  if (whole > std::numeric_limits<int64_t>::max() / std::max<int64_t>(percent, 1))
    return std::numeric_limits<int64_t>::max();
  return whole * percent + rest * percent / 100;
}

void CompaniesRating::ClickBuyCompany() {
  const int c = _selCompany;
  if (!ValidRival(c) || IsBought(c)) return;
  int64_t points = 0;
  for (const std::string& K : Variables::OfficeKeys) points += Data::GetInt(RivalKey(c, K + "AddResearchPoints"), 0);
  // A fifth of the rival's last monthly revenue and of its summed research points, in whole
  // numbers: 23 points show as 4.
  profitLine = Cap("predicted_monthly_profit") + ": " +
               CustomMath::MoneyShort(Last(Data::GetLongArray("CompanyMonthlyRevenue" + N(c), {0})) / 5) + " & " +
               N(points / 5) + "`";
  resultText.clear();
  if (CanNegotiate()) {
    buyState = BuyState::Negotiating;
    // Called with the unchanged slider value to work out the offer, balance mark and chance for
    // this company, as the texts may still belong to another one.
    BuySliderChanged(sliderValue);
  } else {
    buyState = BuyState::ReturnLater;
    resultText = Cap("return_later");
  }
}

void CompaniesRating::BuySliderChanged(float v) {
  // Clamping does not repair NaN, so a value that is not finite falls back to the start position.
  sliderValue = std::isfinite(v) ? std::clamp(v, kSliderMin, kSliderMax) : kSliderStart;
  const int64_t offer = OfferFor(sliderValue);
  offerText = CustomMath::MoneyShort(offer);
  // This only sets the mark for display; ConfirmBuyOffer() compares the balance again.
  offerAboveBalance = Data::GetLong("Balance", 0) < offer;
  // Rounded: the slider's steps of 0.05 are not exact in floats, and a
  // truncation would show 0.6 as -4%.
  chanceText = Cap("success_chance") + ": " + N(Num::RoundToInt(sliderValue * 100.0f - 65.0f)) + "%";
}

// Returns true once the rival has answered, whether it accepted or denied. False means that no
// deal was tried or the payment failed; the state then stays as it was and no waiting time begins.
bool CompaniesRating::ConfirmBuyOffer() {
  const int c = _selCompany;
  if (buyState != BuyState::Negotiating || !ValidRival(c) || IsBought(c) || !CanNegotiate()) return false;
  const int64_t offer = OfferFor(sliderValue);
  // A rival without a positive value has nothing to sell.
  if (offer <= 0 || Data::GetLong("Balance", 0) < offer) {
    Sound("error");
    return false;
  }
  const float chance = sliderValue - 0.65f;
  const float r = Random::Value();
  // At 1.15 the chance is 0.5, so a draw of 0.3 is accepted and 0.7 denied. Up to 0.65 the offer
  // is denied; from 1.65 it is accepted whatever the draw, so float rounding of the chance cannot
  // spoil it.
  const bool accepted = chance > 0 && (sliderValue >= 1.65f || r <= chance);
  if (!accepted) {
    Data::SetInt(RivalKey(c, "LastNegotiations"), TimeController::TotalDays);
    buyState = BuyState::Denied;
    resultText = Cap("offer_denied");
    Sound("error");
    return true;
  }
  // Paid first: a payment the finances refuse buys nothing.
  if (!FinanceController::RemoveMoney(offer, "N", "Buying company", true, false)) {
    Sound("error");
    return false;
  }
  std::vector<int32_t> bought = Bought();
  // The IsBought() check above keeps a company from entering the list twice.
  bought.push_back(c);
  Data::SetIntArray("companies_bought", bought);
  buyState = BuyState::Accepted;
  resultText = Cap("offer_accepted");
  // The open details are changed in place, as they are not built again after the purchase.
  details.buyShown = false;
  details.ownedShown = true;
  // Every row again: the bought rival's and the player's own, whose money went.
  UpdateCompanies();
  Sound("success");
  return true;
}

// ---- Quarterly report -------------------------------------------------------------

bool CompaniesRating::ReportPending() { return !Data::GetIntArray(kReportCompanies).empty(); }

void CompaniesRating::MonthlyUpdate() {
  const int month = TimeController::Month;
  // In other months the quarter's amounts stay stored, since the deletion at the end is not
  // reached either.
  if (month % 3 != 0) return;
  const std::vector<int32_t> bought = Bought();
  if (!bought.empty()) {
    // Straight into the save, added to a report that still waits (one left
    // uncollected while time ran on), so nothing earned is ever dropped.
    std::vector<int32_t> companies = Data::GetIntArray(kReportCompanies);
    std::vector<int64_t> revenues = Data::GetLongArray(kReportRevenues);
    std::vector<int32_t> points = Data::GetIntArray(kReportPoints);
    // The three lists belong together by position, so the other two are brought to the length of
    // the company list, with 0 for missing entries.
    revenues.resize(companies.size(), 0);
    points.resize(companies.size(), 0);
    for (int32_t c : bought) {
      if (!ValidRival(c)) continue;
      // A company already in the waiting report is added to its line: 300 uncollected and 200 new
      // make one line of 500.
      auto at = std::find(companies.begin(), companies.end(), c);
      size_t i = static_cast<size_t>(at - companies.begin());
      if (at == companies.end()) {
        companies.push_back(c);
        revenues.push_back(0);
        points.push_back(0);
        i = companies.size() - 1;
      }
      // A quarter with a loss counts as 0, so it takes nothing from an amount still waiting.
      revenues[i] =
          Num::SaturatingAdd(revenues[i], std::max<int64_t>(Data::GetLong(RivalKey(c, "QuarterRevenue"), 0), 0));
      points[i] = SaturatingAdd32(points[i], std::max(Data::GetInt(RivalKey(c, "QuarterRP"), 0), 0));
    }
    // Still empty when no report waits and the bought list holds no valid rival; then there is
    // nothing to show.
    if (!companies.empty()) {
      Data::SetIntArray(kReportCompanies, companies);
      Data::SetLongArray(kReportRevenues, revenues);
      Data::SetIntArray(kReportPoints, points);
      // Month 6 gives "Q2". A report that was still waiting takes on the title of the newest
      // quarter.
      Data::SetString(kReportTitle, N(TimeController::Year) + " Q" + N(month / 3));
      LoadReport();
      if (!reportShown_ && TimeController::Instance) TimeController::Instance->Panel(true);
      reportShown_ = true;
    }
  }
  // Cleared for all rivals, bought or not. The amounts just booked must not enter the next report
  // again, and a company bought later should not bring along earlier quarters.
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
    Data::DeleteLong(RivalKey(c, "QuarterRevenue"));
    Data::DeleteInt(RivalKey(c, "QuarterRP"));
  }
}

// Rebuilds the lines and totals from the save and writes nothing back, so it can be called again
// at any time with the same result.
void CompaniesRating::LoadReport() {
  const std::vector<int32_t> companies = Data::GetIntArray(kReportCompanies);
  std::vector<int64_t> revenues = Data::GetLongArray(kReportRevenues);
  std::vector<int32_t> points = Data::GetIntArray(kReportPoints);
  revenues.resize(companies.size(), 0);
  points.resize(companies.size(), 0);
  reportTitle = Data::GetString(kReportTitle, "");
  reportLines.clear();
  _totalRevenue = 0;
  _totalRP = 0;
  for (size_t i = 0; i < companies.size(); ++i) {
    const int c = companies[i];
    QuarterlyReportCompany line;
    // A company number out of range is shown as "?", but its amounts still count in the totals.
    line.title = ValidRival(c) ? Data::COMPANY_NAMES[static_cast<size_t>(c)] : std::string("?");
    line.revenueText =
        CustomMath::SignedMoney(revenues[i]) + "  &  " + (points[i] >= 0 ? "+" : "") + N(points[i]) + "`";
    reportLines.push_back(std::move(line));
  }
  _totalRevenue = Num::SaturatingSum(revenues);
  // The points are summed in 64 bits and then limited to the 32-bit range in which they are
  // stored.
  _totalRP = SaturatingAdd32(0, Num::SaturatingSum(points));
  totalLine = Cap("total") + ": " + CustomMath::SignedMoney(_totalRevenue) + "  &  " + (_totalRP >= 0 ? "+" : "") +
              N(_totalRP) + "`";
}

void CompaniesRating::CollectQuarterlyRevenue() {
  // A second click finds the report gone and pays nothing.
  if (!ReportPending()) {
    reportShown_ = false;
    return;
  }
  // The totals are worked out again from the save, so the amount paid matches the report that is
  // deleted below.
  LoadReport();
  // Booked and taken out of the save in one step: the next save holds
  // either the waiting report or its money, never both, never neither.
  FinanceController::AddMoney(_totalRevenue, "N", "Companies profit");
  Data::SetInt("ResearchPoints", SaturatingAdd32(Data::GetInt("ResearchPoints", 0), _totalRP));
  Data::DeleteIntArray(kReportCompanies);
  Data::DeleteLongArray(kReportRevenues);
  Data::DeleteIntArray(kReportPoints);
  Data::DeleteString(kReportTitle);
  if (hooks.researchPointsChanged) hooks.researchPointsChanged();
  Sound("success");
  // Lifted only if this report was shown, so that Panel(false) matches the earlier Panel(true).
  if (reportShown_ && TimeController::Instance) TimeController::Instance->Panel(false);
  reportShown_ = false;
}

void CompaniesRating::Sound(const std::string& key) const {
  if (hooks.playSound) hooks.playSound(key);
}
