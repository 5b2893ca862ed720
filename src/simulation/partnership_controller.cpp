// Purchase requests, their booking and the daily deals report; see
// partnership_controller.h. The haggle over a rival part's price in the
// designer is in partnership_creation.cpp.
#include "simulation/partnership_controller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/numbers.h"
#include "simulation/day_tick_steps.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/json_fields.h"
#include "state/language_controller.h"
#include "state/text_format.h"
#include "state/variables.h"

namespace {

constexpr int kGpu = 1;
constexpr int kOs = 6;

// Requests answered while a day waited, for a reload that plays that day
// again: "day|company|kind|product|share" lines, good for that day only.
constexpr std::string_view kAnsweredKey = "AnsweredRequests";
// Automatic deals of the day not yet reported, and those of the open report.
constexpr std::string_view kPendingKey = "DealReports";
constexpr std::string_view kReportKey = "DealReportRows";

std::string N(int n) { return std::to_string(n); }

const std::string& KindKey(int office) { return Variables::OfficeKeys[static_cast<size_t>(office)]; }

bool RealKind(int office) { return office >= 0 && office < Data::KIND_COUNT; }

// A whole number of dollars per copy at `mult` of `price`.
int64_t PerCopy(float mult, int32_t price) { return Num::ToLong(mult * static_cast<float>(price)); }

int64_t MulSaturating(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
  return r;
}

}  // namespace

// ---- DealReport ---------------------------------------------------------------------

std::string DealReport::ToJson() const {
  Json j = Json::object();
  j["Office"] = Office;
  j["Title"] = Title;
  j["Revenue"] = Revenue;
  return j.dump();
}

std::optional<DealReport> DealReport::FromJson(std::string_view text) {
  Json j;
  std::string error;
  if (!JsonFields::ParseText(text, j, error) || !j.is_object()) return std::nullopt;
  DealReport r;
  const auto read = [&](const char* name, auto& field) {
    auto it = j.find(name);
    return it != j.end() && ReadJson(*it, field, error, name);
  };
  if (!read("Office", r.Office) || !read("Title", r.Title) || !read("Revenue", r.Revenue)) return std::nullopt;
  if (!RealKind(r.Office)) return std::nullopt;
  return r;
}

// ---- Life cycle -------------------------------------------------------------------------

PartnershipController::PartnershipController() { Instance = this; }

PartnershipController::~PartnershipController() {
  if (Instance == this) Instance = nullptr;
}

void PartnershipController::ConnectDayTick(DayTickSteps& steps) {
  steps.dealReports = [this] { UpdateDealReports(); };
}

void PartnershipController::Start() {
  // A report the player had not collected when the game was left comes back
  // with its money; so do the deals gathered on a day that did not end.
  if (!ReadReports(kReportKey).empty()) OpenReport();
}

void PartnershipController::Update() {
  if (_showPartnership) {
    _showPartnership = false;
    _closePartnership = false;
    _requestPanelShown = true;
  } else if (_closePartnership && _requestPanelShown) {
    _closePartnership = false;
    _requestPanelShown = false;
  }
}

// ---- Purchase requests ----------------------------------------------------------------

Task<float> PartnershipController::RequestPartnership(int company, int officeID, int id, int64_t copies,
                                                      float wantedMult, float minimumMult, bool isPc) {
  // A request that names no real product or rival, or no sensible offer, is refused.
  if (!RealKind(officeID) || company < 0 || company >= Data::COMPANY_COUNT || id < 0 || copies < 0 ||
      !std::isfinite(wantedMult) || !std::isfinite(minimumMult)) {
    _requestStatus = 0;
    co_return 0.0f;
  }
  // 1. No rival pays more than the price.
  wantedMult = std::min(wantedMult, 1.0f);
  minimumMult = std::min(minimumMult, 1.0f);
  // A day played again after a reload: a deal already made on it is in the
  // save, so it is answered as it was and booked no second time.
  if (const std::optional<float> earlier = TakeAnswered(company, officeID, id)) {
    _requestStatus = 1;
    _requestMult = *earlier;
    co_return *earlier;
  }

  // 2. The buttons, and whether there is anything to negotiate.
  _requestButtonsUsable = true;
  _conversationButtonUsable = !(std::fabs(wantedMult - minimumMult) < 0.01f || wantedMult >= 1.0f);
  _conversationButtonAlpha = _conversationButtonUsable ? 1.0f : 0.3f;

  // 3. Price and cost; a graphics card is sold without its cooler.
  const std::string& K = KindKey(officeID);
  const bool gpu = officeID == kGpu;
  const int32_t P = Data::GetInt(K + (gpu ? "PriceNoCooling" : "Price") + N(id), 0);
  const int32_t C = Data::GetInt(K + (gpu ? "ProductionCostNoCooling" : "ProductionCost") + N(id), 0);
  _requestProductPrice = P;
  _requestProductProductionCost = C;

  // 4. The rival never buys below the production cost.
  if (minimumMult * static_cast<float>(P) < static_cast<float>(C)) {
    _requestStatus = 0;
    co_return 0.0f;
  }
  // 5. A first offer below cost becomes the full price.
  if (wantedMult * static_cast<float>(P) < static_cast<float>(C)) wantedMult = 1.0f;
  // 6. Nothing to negotiate when the first offer is the full price.
  const int64_t offered = PerCopy(wantedMult, P);
  if (offered >= P) {
    _conversationButtonUsable = false;
    _conversationButtonAlpha = 0.3f;
  }
  // 7. The player's profit at the first offer.
  _requestRevenue = MulSaturating(copies, offered - C);
  // 8. The request's text.
  const std::string name = Data::GetString(K + "Name" + N(id));
  _requestStr =
      TextFormat::FormatOrRaw(LanguageController::GetCapString(LanguageController::CountKey(
                                  isPc ? "partnership_request_pc" : "partnership_request_laptop", copies)),
                              {Data::COMPANY_NAMES[static_cast<size_t>(company)], CustomMath::FormatInt(copies), name,
                               CustomMath::Money(offered), CustomMath::Money(P), CustomMath::Money(_requestRevenue)});
  // 9. The request waits for an answer.
  _showPartnership = true;
  _requestCompany = company;
  _requestOfficeID = officeID;
  _requestID = id;
  _requestCopies = copies;
  _wantedMult = wantedMult;
  _minimumMult = minimumMult;
  _requestMult = 0.0f;
  _requestStatus = -1;
  _conversationOpen = false;

  // 10. The product's negotiation settings may answer at once.
  const std::optional<NegotiationsSettings> settings =
      NegotiationsSettings::FromJson(Data::GetString(K + "NegotiationSettings" + N(id)));
  if (settings && settings->enabled) {
    _showPartnership = false;
    if (settings->denyAll) {
      _requestStatus = 0;
      co_return 0.0f;
    }
    if (wantedMult >= settings->minimalAcceptedMult) {
      _requestMult = wantedMult;
      _requestStatus = 1;
      AddDealReport(DealReport(officeID, name, _requestRevenue), wantedMult);
      co_return wantedMult;
    }
    if (settings->negotiationsRequestedMult <= minimumMult) {
      _requestMult = settings->negotiationsRequestedMult;
      _requestStatus = 1;
      // A counter-offer below the cost is a loss and is reported as one.
      _requestRevenue = MulSaturating(PerCopy(_requestMult, P) - C, copies);
      AddDealReport(DealReport(officeID, name, _requestRevenue), _requestMult);
      co_return _requestMult;
    }
    _requestStatus = 0;
    co_return 0.0f;
  }

  // 11. The player answers; the rival (and the day) waits.
  auto answered = [this] { return _requestStatus != -1; };
  co_await WaitUntil(answered);
  co_return _requestStatus == 1 ? _requestMult : 0.0f;
}

void PartnershipController::ConfirmRequest() {
  // One answer per request: a second click books nothing.
  if (_requestStatus != -1 || !_requestButtonsUsable) return;
  _requestButtonsUsable = false;
  _requestMult = _wantedMult;
  BookDeal(_wantedMult);
  _requestStatus = 1;
  _closePartnership = true;
}

void PartnershipController::DenyRequest() {
  if (_requestStatus != -1 || !_requestButtonsUsable) return;
  _requestButtonsUsable = false;
  _requestStatus = 0;
  _closePartnership = true;
}

void PartnershipController::ConversationClick() {
  if (_requestStatus != -1 || !_conversationButtonUsable) return;
  _requestButtonsUsable = true;
  const int32_t P = _requestProductPrice;
  const int64_t offered = PerCopy(_wantedMult, P);
  _conversationTitle =
      Data::GetString(KindKey(_requestOfficeID) + "Name" + N(_requestID)) + "  |  " + CustomMath::Money(P);
  _companyOfferText = TextFormat::FormatOrRaw(
      LanguageController::GetCapString(LanguageController::CountKey("company_offer", _requestCopies)),
      {Data::COMPANY_NAMES[static_cast<size_t>(_requestCompany)], CustomMath::FormatInt(_requestCopies),
       CustomMath::Money(offered), CustomMath::Money(_requestRevenue)});
  _sliderMin = static_cast<float>(offered);
  _sliderMax = static_cast<float>(std::max<int64_t>(P, offered));
  _conversationResultText.clear();
  _conversationOutcome = Outcome::None;
  _conversationCloseShown = false;
  _conversationSliderUsable = true;
  _requestMult = 0.0f;
  _conversationOpen = true;
  OnConversationSliderChanged(_sliderMin);
}

void PartnershipController::OnConversationSliderChanged(float value) {
  if (!std::isfinite(value)) value = _sliderMin;
  // The slider moves in whole dollars.
  _sliderValue = std::floor(std::clamp(value, _sliderMin, _sliderMax));
  const int64_t perCopy = Num::ToLong(_sliderValue);
  _playerOfferText = LanguageController::GetCapString("your_offer") + ": " + CustomMath::Money(perCopy) + "  |  " +
                     SignedMoney(MulSaturating(perCopy - _requestProductProductionCost, _requestCopies));
}

void PartnershipController::ConfirmConversationOffer() {
  if (!_conversationOpen || !_conversationSliderUsable) return;
  _conversationSliderUsable = false;
  const int32_t P = _requestProductPrice;
  // A product without a price has nothing to negotiate; its share is whole.
  const float share = P > 0 ? _sliderValue / static_cast<float>(P) : 1.0f;
  if (share <= _minimumMult) {
    _conversationOutcome = Outcome::Accepted;
    _requestMult = share;
    _conversationResultText = LanguageController::GetCapString("offer_accepted");
    _requestRevenue = MulSaturating(Num::ToLong(_sliderValue) - _requestProductProductionCost, _requestCopies);
  } else {
    _conversationOutcome = Outcome::Denied;
    _requestMult = -1.0f;
    _conversationResultText = LanguageController::GetCapString("offer_denied");
  }
  _conversationCloseShown = true;
}

void PartnershipController::CloseConversation() {
  if (!_conversationOpen || !_conversationCloseShown) return;
  _conversationCloseShown = false;
  _conversationOpen = false;
  if (_requestStatus != -1) return;
  _requestButtonsUsable = false;
  if (_requestMult > 0.0f) {
    BookDeal(_requestMult);
    _requestStatus = 1;
  } else {
    _requestStatus = 0;
  }
  _closePartnership = true;
}

void PartnershipController::LeaveConversation() {
  // After an offer the answer stands: leaving is closing.
  if (_conversationCloseShown) {
    CloseConversation();
    return;
  }
  _conversationOpen = false;
}

void PartnershipController::ForceClosePartnership() {
  if (_requestStatus == -1) _requestStatus = 0;
  _conversationOpen = false;
  _requestButtonsUsable = false;
  _closePartnership = true;
}

// ---- Booking ---------------------------------------------------------------------------

PartnershipController::Deal PartnershipController::CurrentDeal(float mult) const {
  Deal d;
  d.office = _requestOfficeID;
  d.id = _requestID;
  d.company = _requestCompany;
  d.copies = _requestCopies;
  d.price = _requestProductPrice;
  d.mult = mult;
  d.revenue = _requestRevenue;
  return d;
}

void PartnershipController::BookMoney(int64_t amount, std::string_view reason) {
  // A deal at a loss takes its loss off the balance and the earnings, as the
  // profit it is; it is never booked, nor shown, as 0.
  FinanceController::AddMoney(amount, "N", reason);
}

void PartnershipController::ApplyDeal(const Deal& d) {
  const std::string& K = KindKey(d.office);
  const std::string n = N(d.id);
  BookMoney(d.revenue, "Partnership");
  const float rating = Data::GetFloat(K + "Rating" + n, 1.0f);
  FinanceController::AddFans(Num::ToLong(Num::Pow(static_cast<float>(d.copies), 0.3f) * (rating - 1.0f)));
  if (d.office != kOs) Data::AddLong(K + "CopiesMade" + n, d.copies);
  Data::AddLong(K + "CopiesSold" + n, d.copies);
  Data::AddLong(K + "Revenue" + n, MulSaturating(d.copies, PerCopy(d.mult, d.price)));
  Data::AddLong(K + "Profit" + n, d.revenue);
  for (const char* key : {"CopiesSold", "YearCopiesSold", "WeekCopiesSold", "MonthCopiesSold"})
    Data::AddLong(key, d.copies);
  for (const char* key : {"MonthlyOfficeRevenue", "MonthlyOfficeCopiesSold"}) {
    std::vector<int64_t> values = Data::GetLongArray(key);
    if (values.size() < static_cast<size_t>(Data::KIND_COUNT)) values.assign(Data::KIND_COUNT, 0);
    int64_t& entry = values[static_cast<size_t>(d.office)];
    entry += std::string_view(key) == "MonthlyOfficeRevenue" ? d.revenue : d.copies;
    Data::SetLongArray(key, values);
  }
}

void PartnershipController::BookDeal(float mult) {
  const Deal d = CurrentDeal(mult);
  // The held day first, so the live day's readouts are the last to change.
  Data::AmendHeldDay([&] {
    ApplyDeal(d);
    NoteAnswered(d.company, d.office, d.id, mult);
  });
  ApplyDeal(d);
}

void PartnershipController::AddDealReport(const DealReport& report, float mult) {
  const auto append = [&] {
    std::vector<DealReport> pending = ReadReports(kPendingKey);
    pending.push_back(report);
    WriteReports(kPendingKey, pending);
  };
  Data::AmendHeldDay([&] {
    append();
    NoteAnswered(_requestCompany, _requestOfficeID, _requestID, mult);
  });
  append();
}

void PartnershipController::NoteAnswered(int company, int office, int id, float mult) {
  std::vector<std::string> lines = Data::GetStringArray(kAnsweredKey);
  lines.push_back(N(TimeController::TotalDays) + "|" + N(company) + "|" + N(office) + "|" + N(id) + "|" +
                  JsonFields::FloatValue(mult).dump());
  Data::SetStringArray(kAnsweredKey, lines);
}

std::optional<float> PartnershipController::TakeAnswered(int company, int office, int id) {
  std::vector<std::string> lines = Data::GetStringArray(kAnsweredKey);
  const std::string head = N(TimeController::TotalDays) + "|" + N(company) + "|" + N(office) + "|" + N(id) + "|";
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (it->rfind(head, 0) != 0) continue;
    const std::optional<float> mult = AnsweredMult(std::string_view(*it).substr(head.size()));
    lines.erase(it);
    Data::SetStringArray(kAnsweredKey, lines);
    return mult;
  }
  return std::nullopt;
}

std::optional<float> PartnershipController::AnsweredMult(std::string_view text) {
  float mult = 0.0f;
  try {
    mult = std::stof(std::string(text));
  } catch (...) {
    return std::nullopt;
  }
  if (std::isfinite(mult) && mult > 0.0f && mult <= 1.0f) return mult;
  return std::nullopt;
}

// ---- Deals report ------------------------------------------------------------------------

std::vector<DealReport> PartnershipController::ReadReports(std::string_view key) {
  std::vector<DealReport> out;
  for (const std::string& line : Data::GetStringArray(key)) {
    if (std::optional<DealReport> r = DealReport::FromJson(line)) {
      out.push_back(std::move(*r));
    } else {
      CustomDebug::LogError("A damaged deal was left out of the report: " + line);
    }
  }
  return out;
}

void PartnershipController::WriteReports(std::string_view key, const std::vector<DealReport>& reports) {
  if (reports.empty()) {
    Data::DeleteStringArray(key);
    return;
  }
  std::vector<std::string> lines;
  lines.reserve(reports.size());
  for (const DealReport& r : reports) lines.push_back(r.ToJson());
  Data::SetStringArray(key, lines);
}

std::string PartnershipController::SignedMoney(int64_t amount) { return CustomMath::SignedMoney(amount); }

void PartnershipController::BuildReportRows() {
  _dealReportRows.clear();
  _totalDealsMoney = 0;
  for (const DealReport& r : ReadReports(kReportKey)) {
    _dealReportRows.push_back(DealReportRow{r.Office, r.Title, SignedMoney(r.Revenue)});
    _totalDealsMoney = Num::SaturatingAdd(_totalDealsMoney, r.Revenue);
  }
}

std::string PartnershipController::DealReportSummary() const {
  return LanguageController::GetCapString("total_profit") + ": " + SignedMoney(_totalDealsMoney);
}

void PartnershipController::OpenReport() {
  BuildReportRows();
  // One pause for as long as the report is open, however many days add to it.
  if (!_dealsReportOpen && TimeController::Instance) TimeController::Instance->Panel(true);
  _dealsReportOpen = true;
}

void PartnershipController::UpdateDealReports() {
  // The notes of a day played again are spent once its rivals' step is over.
  Data::DeleteStringArray(kAnsweredKey);
  std::vector<DealReport> pending = ReadReports(kPendingKey);
  if (pending.empty()) return;
  // A report still open from an earlier day keeps its deals: the new ones join it.
  std::vector<DealReport> rows = ReadReports(kReportKey);
  rows.insert(rows.end(), pending.begin(), pending.end());
  WriteReports(kReportKey, rows);
  Data::DeleteStringArray(kPendingKey);
  OpenReport();
}

void PartnershipController::CollectDealsMoney() {
  if (!_dealsReportOpen) return;
  const auto collect = [] {
    int64_t total = 0;
    for (const DealReport& r : ReadReports(kReportKey)) total = Num::SaturatingAdd(total, r.Revenue);
    // The money and the end of the report go together: collected once.
    Data::DeleteStringArray(kReportKey);
    BookMoney(total, "Deals");
  };
  Data::AmendHeldDay(collect);
  collect();
  _dealsReportOpen = false;
  _dealReportRows.clear();
  _totalDealsMoney = 0;
  if (hooks.playSound) hooks.playSound("money");
  if (TimeController::Instance) TimeController::Instance->Panel(false);
}
