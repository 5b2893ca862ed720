// The month's end of the finances: buyers' taste for the three price
// categories drifts, the month's figures per kind are closed, the month's
// costs are charged (down to a loan limit that grows with the fixed costs),
// the rivals' month runs and a new month opens in the histories. A month
// whose costs would pass the limit loses the game.
#include <algorithm>
#include <limits>
#include <string>

#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/text_format.h"
#include "state/variables.h"

namespace {

// The month's fixed costs (rent and factory service), which set the loan limit.
int64_t FixedCosts() { return Num::SaturatingAdd(Data::GetLong("OfficeRent", 0), Data::GetLong("FactoryService", 0)); }

}  // namespace

void FinanceController::MonthlyFinancesUpdate() {
  // Buyers' taste drifts, pulled toward about 30 per category.
  for (const std::string& K : Variables::OfficeKeys) {
    const std::string key0 = K + "CategoryPopularity0";
    const std::string key1 = K + "CategoryPopularity1";
    // Each share is a percentage; a save holding more is read at the nearest end.
    const int x0 = std::clamp(Data::GetInt(key0, 0), 0, 100);
    const int x1 = std::clamp(Data::GetInt(key1, 0), 0, 100);
    int new0 = x0 + Random::RangeInclusive((x0 - 30) / -5 - 5, 5);
    new0 = std::max(std::min(new0, 60), 20);
    const int v = x1 + Random::RangeInclusive((x1 - 30) / -5 - 5, 5);
    const int new1 = v < 20 ? 20 : std::min(v, 80 - new0);
    Data::SetInt(key0, new0);
    Data::SetInt(key1, new1);
    Data::SetInt(K + "CategoryPopularity2", 100 - new0 - new1);
  }

  const int64_t rent = Data::GetLong("OfficeRent", 0);
  const int64_t salaries = hooks.totalSalary ? hooks.totalSalary() : 0;
  const int64_t service = Data::GetLong("FactoryService", 0);
  // The shops run at the cost each one showed when it opened.
  const int64_t shops = std::max<int64_t>(Data::GetLong("ShopMonthlyExpenses", 0), 0);

  Data::SetLongArray("MonthlyOfficeRevenueLast", Data::GetLongArray("MonthlyOfficeRevenue"));
  Data::SetLongArray("MonthlyOfficeRevenue", {});
  Data::SetLongArray("MonthlyOfficeCopiesSoldLast", Data::GetLongArray("MonthlyOfficeCopiesSold"));
  Data::SetLongArray("MonthlyOfficeCopiesSold", {});

  RemoveMonthlyMoney(Num::SaturatingAdd(Num::SaturatingAdd(Num::SaturatingAdd(rent, salaries), service), shops));

  Data::RollLongArray("MonthlyRevenue", 12);
  Data::RollLongArray("MonthlySpent", 12);
  if (hooks.monthlyCompaniesUpdate) {
    try {
      hooks.monthlyCompaniesUpdate();
    } catch (const std::exception& e) {
      // The rivals' month must not keep the research counters from starting over.
      CustomDebug::LogError(e, "FinanceController.MonthlyCompaniesUpdate");
    }
  }
  Data::DeleteIntArray("MonthlyRPSpent");
  Data::DeleteInt("MonthlyRPEarned");
}

void FinanceController::RemoveMonthlyMoney(int64_t remove) {
  const int64_t balance = Data::GetLong("Balance", 0);

  // The bank lends 5,000,000 more for every 10,000,000 of fixed costs.
  const int64_t fixed = FixedCosts();
  int64_t m = std::min<int64_t>(-10000000, fixed == std::numeric_limits<int64_t>::min() ? 0 : -fixed);
  m = (m / 10000000) * 5000000;
  _minimumMoney = CustomMath::Clamp(m, -50000000, -10000000);

  int64_t left;
  if (__builtin_sub_overflow(balance, remove, &left) || left < _minimumMoney) {
    LoseGame();
    TimeController::Save = true;
    return;
  }

  RemoveMoney(remove, "N", "Monthly expenses", false, true);
  if (hooks.showExpenses) hooks.showExpenses(LanguageController::GetString("monthly_expenses"), remove);

  if (balance < remove && !Data::GetBool("NegativePanelShown", false)) {
    Data::SetBool("NegativePanelShown", true);
    loanText = TextFormat::FormatOrRaw(LanguageController::GetString("loan_text"),
                                       {CustomMath::Money(_minimumMoney), CustomMath::Money(0)});
    loanPanelOpen = true;
    if (TimeController::Instance) TimeController::Instance->Panel(true);
  }
  TimeController::MonthBackUp = true;
}

void FinanceController::LoseGame() {
  Data::SetBool("GameLost", true);
  bankruptPanelOpen = true;
  loadLastMonthButtonShown = hooks.lastMonthBackupAvailable ? hooks.lastMonthBackupAvailable() : false;
  // The clock stands still while the game is lost (see TimeController::Update);
  // the speed buttons show it paused too.
  if (TimeController::Instance) TimeController::Instance->TimeScaleButton(0);
}

void FinanceController::CheckGameLost() {
  if (!Data::GetBool("GameLost", false)) return;
  const int64_t salaries = hooks.totalSalary ? hooks.totalSalary() : 0;
  const int64_t costs = Num::SaturatingAdd(FixedCosts(), salaries);
  const int64_t twice = Num::SaturatingAdd(costs, costs);
  if (twice < Data::GetLong("Balance", 0)) {
    Data::SetBool("GameLost", false);
    bankruptPanelOpen = false;
    return;
  }
  LoseGame();
}

void FinanceController::CloseLoanPanel() {
  if (!loanPanelOpen) return;  // a second click of a closing panel must not resume time twice
  loanPanelOpen = false;
  if (TimeController::Instance) TimeController::Instance->Panel(false);
}

void FinanceController::FinishGame() {
  if (hooks.loadScene) hooks.loadScene("SampleScene");
}

void FinanceController::LoadLastMonth() {
  if (hooks.showRewardedAds) {
    hooks.showRewardedAds(&FinanceController::Reward);
  } else {
    Reward();
  }
}

void FinanceController::Reward() {
  if (Instance && Instance->hooks.loadMonthBackup) Instance->hooks.loadMonthBackup();
}
