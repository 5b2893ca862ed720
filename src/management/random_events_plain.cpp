// The twelve events that are only a message: disasters that cost money,
// windfalls, a changed demand, stops of work, a defect, a protest, a rise
// of salaries, a popular post and an employee's mistake. Each handler checks
// whether it can happen now, applies its effect at once and writes the
// message; nothing ever takes more money, fans or copies than the company has.
#include <algorithm>
#include <cmath>

#include "management/employee_lists.h"
#include "management/random_events.h"
#include "management/random_events_rules.h"
#include "management/upgrades.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/finance_controller.h"
#include "state/data.h"

using namespace EventRules;

namespace EventRules {

// Rows with a kind outside the valid range are left out, because callers use the kind to build
// data keys. A position in the result may therefore differ from the number in the SellingOffice
// key. A negative count gives an empty list.
std::vector<SaleRow> SaleRows() {
  std::vector<SaleRow> rows;
  const int n = std::max(Data::GetInt("Sellings", 0), 0);
  for (int i = 0; i < n; ++i) {
    const int kind = Data::GetInt("SellingOffice" + std::to_string(i), 0);
    if (kind < 0 || kind >= Variables::KIND_COUNT) continue;
    rows.push_back({kind, Data::GetInt("SellingId" + std::to_string(i), 0)});
  }
  return rows;
}

// Draws one stored row without building the list. It returns nothing if there are no sales or the
// drawn row has an invalid kind; it does not draw again, so the calling event simply does not
// happen.
std::optional<SaleRow> RandomSaleRow() {
  const int n = Data::GetInt("Sellings", 0);
  if (n <= 0) return std::nullopt;
  const int i = Random::RangeInclusive(0, n - 1);
  const int kind = Data::GetInt("SellingOffice" + std::to_string(i), 0);
  if (kind < 0 || kind >= Variables::KIND_COUNT) return std::nullopt;
  return SaleRow{kind, Data::GetInt("SellingId" + std::to_string(i), 0)};
}

}  // namespace EventRules

namespace {
constexpr int kOsKind = 6;
int64_t Balance() { return Data::GetLong("Balance", 0); }
int64_t Fans() { return Data::GetLong("Fans", 0); }
}  // namespace

bool RandomEvents::FireEvent() {
  const int64_t balance = Balance();
  // Equal to the floor of the damage, so the floor cannot exceed what the company has.
  if (balance < 10'000) return false;
  const int s = Random::RangeInclusive(0, 2);
  const float k = Random::RangeInclusive(0.2f, 1.0f);
  // The damage scales with what the office the company sits in cost: the
  // starting office (level 0) cost nothing, so its fire costs the floor.
  const int level = std::clamp(Data::GetInt("OfficeLevel", 0), 0, Upgrades::kLevels - 1);
  // Uses the price table of the live upgrades object if there is one, otherwise the fixed table.
  const auto& money = Upgrades::Instance ? Upgrades::Instance->officeUpgradeNeededMoney : Upgrades::kOfficeMoney;
  int64_t damage = Num::ToLong(k * static_cast<float>(money[static_cast<size_t>(level)]));
  // A sixth of the balance is the limit before the floor is applied. An office worth 3,000,000 and
  // a factor of 0.5 give 1,500,000, but a balance of 6,000,000 cuts it to 1,000,000. With 12,000
  // the sixth is 2,000, and the floor makes it 10,000.
  damage = std::min(damage, balance / 6);
  damage = Thousands(std::clamp<int64_t>(damage, 10'000, 5'000'000));
  // With a factory, two of three draws report the fire there. This changes only the message, not
  // the damage.
  const bool factory = Data::GetLong("FactoryService", 0) != 0 && s != 2;
  ShowPlain(Text(factory ? "factory_fire_event" : "office_fire_event", {Money(damage)}), 2);
  FinanceController::RemoveMoney(damage, "N", "Random event", true, false);
  Sound("fire");
  return true;
}

bool RandomEvents::EcologicalCatastrophyEvent() {
  const int64_t balance = Balance();
  // A balance under 10,000 or one draw in three spares the company's money. The company prices
  // below fall in either case.
  if (balance < 10'000 || Random::RangeInclusive(0, 2) == 2) {
    ShowPlain(Text("ecological_catastrophy_event.no_damage"), 3);
  } else {
    int64_t loss = Thousands(Num::ToLong(Random::RangeInclusive(0.05f, 0.25f) * static_cast<float>(balance)));
    loss = std::min(loss, balance / 4);
    loss = Thousands(std::clamp<int64_t>(loss, 10'000, 10'000'000));
    // The floor of 10,000 may exceed a quarter of a small balance: never more than there is.
    loss = std::min(loss, balance);
    ShowPlain(Text("ecological_catastrophy_event.damage", {Money(loss)}), 3);
    FinanceController::RemoveMoney(loss, "N", "Random event", true, false);
  }
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
    const std::string key = "CompanyPrice" + std::to_string(c);
    // Drawn anew for each company, so their prices fall by different shares, up to 10 percent.
    const float f = Random::RangeInclusive(0.9f, 1.0f);
    Data::SetLong(key, Num::ToLong(static_cast<float>(Data::GetLong(key, 0)) * f));
  }
  Sound("fire");
  return true;
}

// The attack itself is the mini-game; the calendar never starts it.
bool RandomEvents::HackerAtackEvent() { return false; }

bool RandomEvents::DemandEvent() {
  // Only kinds without a running demand change can be drawn, so a new one does not overwrite a
  // multiplier still in force.
  std::vector<int> free;
  for (int k = 0; k < Variables::KIND_COUNT; ++k)
    if (Data::GetInt(Variables::OfficeKeys[k] + "DemandTimer", 0) <= 0) free.push_back(k);
  if (free.empty() || Data::GetInt("DemandOffices", 0) >= Variables::KIND_COUNT) return false;
  const int kind = free[static_cast<size_t>(Random::RangeInclusive(0, static_cast<int>(free.size()) - 1))];
  const int s = Random::RangeInclusive(-5, 6);
  // A draw of 0 would mean no change. Leaving here, before anything is stored, makes the event
  // count as not having happened.
  if (s == 0) return false;
  const std::string& K = Variables::OfficeKeys[kind];
  // Steps of 5 percent: a draw of -3 stores -0.15, and the message names 15 because its key
  // already tells low from high demand.
  Data::SetFloat(K + "DemandMultiplier", static_cast<float>(s * 5) / 100.0f);
  Data::SetInt(K + "DemandTimer", Random::RangeInclusive(15, 49));
  Data::AddInt("DemandOffices", 1);
  const std::string text = Text(s < 0 ? "low_demand_event" : "high_demand_event",
                                {Variables::OfficeTitle(kind, true), std::to_string(std::abs(s * 5))});
  // The change of demand is already in force at this point. If the message is not to be shown,
  // quietEvent_ marks that, and the event still returns true.
  if (ShowKindMessage(kind, text))
    ShowPlain(text, 0);
  else
    quietEvent_ = true;
  return true;
}

bool RandomEvents::DowntimeEvent() {
  // A second stop of work waits until the first has run out, otherwise it would replace the
  // remaining time.
  if (Data::GetInt("DowntimeTimer", 0) > 0) return false;
  Data::SetInt("DowntimeTimer", Random::RangeInclusive(3, 14));
  ShowPlain(Text("downtime_event"), 0);
  return true;
}

bool RandomEvents::DefectEvent() {
  const auto row = RandomSaleRow();
  if (!row || row->kind == kOsKind) return false;
  const int64_t made = Data::GetLong(row->Field("CopiesMade"), 0);
  const int64_t sold = Data::GetLong(row->Field("CopiesSold"), 0);
  const int32_t cost = Data::GetInt(row->Field("ProductionCost"), 0);
  // The damage is drawn as money, 100,000 to 2,490,000, and divided by the unit cost to get
  // copies: 1,000,000 at a cost of 200 is 5,000 copies. A cost of 0 skips the division and loses
  // none.
  const int64_t x = static_cast<int64_t>(Random::RangeInclusive(10, 249)) * 10'000;
  int64_t c = cost > 0 ? x / cost : 0;
  // At least one unsold copy survives. With 40,000 made and 38,000 sold, 5,000 is cut to 1,999,
  // below the other limit of a tenth of the copies made. With everything sold this gives -1, which
  // the next step turns into 0.
  if (c >= made - sold) c = made - sold - 1;
  // Copies already sold are never lost, and a loss never adds copies.
  const int64_t lost = std::max<int64_t>(0, std::min(made / 10, c));
  Data::SetLong(row->Field("CopiesMade"), made - lost);
  ShowPlain(
      Text(LanguageController::CountKey("defect_event", lost), {Data::GetString(row->Field("Name"), ""), Count(lost)}),
      0);
  return true;
}

bool RandomEvents::MicrowaveRebelEvent() {
  // The stored setting makes this a one-time event. If it is already set, the weight is put to 0
  // again and nothing else happens.
  if (Data::GetBoolSetting("MicrowaveRebel", false)) {
    SetWeight(kMicrowaveRebel, 0);
    return false;
  }
  const int64_t fans = Fans();
  if (fans < 50'000) return false;
  Data::SetBoolSetting("MicrowaveRebel", true);
  // A tenth of the fans, at most 15,000: 80,000 fans lose 8,000, and from 150,000 on the loss
  // stays the same.
  const int64_t lost = Thousands(std::min<int64_t>(std::max<int64_t>(fans / 10, 5'000), 15'000));
  FinanceController::RemoveFans(lost);
  SetWeight(kMicrowaveRebel, 0);
  ShowPlain(Text(LanguageController::CountKey("microwave_rebel_event", lost), {std::to_string(lost)}), 1);
  Sound("protest");
  return true;
}

bool RandomEvents::TaxDeductionEvent() {
  const int64_t balance = Balance();
  if (balance < 1'000'000) return false;
  const int d = Random::RangeInclusive(8, 14);
  // An eighth to a fourteenth of the balance, between 100,000 and 5,000,000. The lowest balance
  // allowed, divided by 14, gives about 71,000 and is raised to 100,000.
  const int64_t refund = Thousands(std::clamp<int64_t>(balance / d, 100'000, 5'000'000));
  FinanceController::AddMoney(refund, "N", "Random event");
  ShowPlain(Text("tax_deduction_event", {Money(refund)}), 4);
  Sound("money");
  return true;
}

bool RandomEvents::BigInvestorEvent() {
  const float f = Random::RangeInclusive(0.1f, 0.25f);
  // There is no condition on the balance: a company without money still receives the lower bound
  // of 5,000,000.
  const int64_t amount =
      Thousands(std::clamp<int64_t>(Num::ToLong(f * static_cast<float>(Balance())), 5'000'000, 100'000'000));
  FinanceController::AddMoney(amount, "Investor", "Investor");
  ShowPlain(Text("big_investor_event", {Money(amount)}), 0);
  Sound("money");
  return true;
}

bool RandomEvents::HighLaborMarketCompetitionEvent() {
  // A raise of 25 to 50 percent in steps of 5. It reaches the candidates in both search lists as
  // well as the staff, so hiring gets dearer too.
  const int p = 5 * Random::RangeInclusive(5, 10);
  for (auto* list :
       {&EmployeeLists::MyEmployees, &EmployeeLists::FreeSearchEmployees, &EmployeeLists::PayedSearchEmployees})
    for (Employee& e : *list) RaiseSalary(e, p, kMaxSalary);
  const float m = Data::GetFloat("SalaryMultiplier", 1.0f);
  // Repeated events multiply: 30 percent and later 25 percent take the multiplier from 1.0 to 1.3
  // and then to 1.625.
  Data::SetFloat("SalaryMultiplier", m * static_cast<float>(100 + p) / 100.0f);
  ShowPlain(Text("high_labor_market_competition_event", {std::to_string(p)}), 0);
  return true;
}

bool RandomEvents::SocialMediaEvent() {
  const auto row = RandomSaleRow();
  if (!row) return false;
  const int32_t p = Data::GetInt(row->Field("Popularity"), 0);
  // Adds half the popularity or 20 points, whichever is more, up to 100: 30 becomes 50, 60 becomes
  // 90 and 80 becomes 100.
  Data::SetInt(row->Field("Popularity"), std::clamp(p + std::max(p / 2, 20), 1, 100));
  ShowPlain(Text("social_media_event", {Data::GetString(row->Field("Name"), "")}), 6);
  return true;
}

bool RandomEvents::EmployeeMistakeEvent() {
  const int developments = Data::GetInt("Developments", 0);
  if (EmployeeLists::MyEmployees.size() <= 9 || developments <= 0) return false;
  const std::string j = std::to_string(Random::RangeInclusive(0, developments - 1));
  // A finished development cannot lose work. No other one is drawn, so the event does not happen
  // this time.
  if (Data::GetBool("DevelopmentFinished" + j, false)) return false;
  const int kind = Data::GetInt("DevelopmentOffice" + j, 0);
  if (kind < 0 || kind >= Variables::KIND_COUNT) return false;
  const int32_t needed = Data::GetInt("DevelopmentNeeded" + j, 0);
  const int32_t produced = Data::GetInt("DevelopmentGenerated" + j, 0);
  const float f = Random::RangeInclusive(0.1f, 0.25f);
  // A share of the work needed, but no more than was produced. With 800 needed and a draw of 0.25
  // the loss is 200, or 100 if only 100 had been produced.
  const int32_t lost = std::max(0, std::min(Num::FloatToInt(f * static_cast<float>(needed)), produced));
  Data::SetInt("DevelopmentGenerated" + j, produced - lost);
  // The message gives the loss as a percentage of the work needed, so 200 of 800 is 25. A need of
  // 0 is caught to avoid dividing by zero.
  const int share = needed > 0 ? Num::FloatToInt(static_cast<float>(lost) / static_cast<float>(needed) * 100.0f) : 0;
  const std::string name = Data::GetString(
      Variables::ProductKey(Variables::OfficeKeys[kind], "Name", Data::GetInt("DevelopmentComponent" + j, 0)), "");
  ShowPlain(Text("employee_mistake_event", {name, std::to_string(share)}), 0);
  return true;
}
