/*
 * Works out a shop's price, running cost and sales bonus from the number already open, and keeps
 * the chain's state in the save through Data. The unlock comes first, since opening and closing
 * both refuse without it. Unlocking and opening pay before they write anything, so a refused
 * payment leaves the figures untouched. The sales and expense totals move by one shop at a time
 * and are not recalculated from the count.
 */
#include "management/shops.h"

#include <algorithm>
#include <cstdint>

#include "platform/numbers.h"
#include "simulation/finance_controller.h"
#include "state/data.h"

int32_t Shops::GetShopOpenPrice(int n) {
  if (n < 0) return 0;
  // The power flattens the growth and the division cuts to whole hundred thousands: n = 1 gives
  // about 6,597,500, so 6,500,000.
  const float x = 5000000.0f * Num::Pow(static_cast<float>(n) + 1.0f, 0.4f);
  return Num::FloatToInt(x) / 100000 * 100000;
}

int32_t Shops::GetShopExpenses(int n) {
  if (n < 0) return 0;
  const float x = 500000.0f * Num::Pow(static_cast<float>(n) + 1.0f, 0.3f);
  return Num::FloatToInt(x) / 50000 * 50000;
}

int32_t Shops::GetShopAddSales(int n) {
  if (n < 0) return 0;
  return Num::FloatToInt(20.0f / Num::Pow(static_cast<float>(n) + 1.0f, 0.3f));
}

bool Shops::Unlocked() { return Data::GetBool("ShopsUnlocked", false); }

int Shops::ShopsNumber() { return std::max(Data::GetInt("ShopsNumber", 0), 0); }

bool Shops::UnlockShops() {
  if (Unlocked()) return false;
  const int rp = Data::GetInt("ResearchPoints", 0);
  if (Data::GetLong("Balance", 0) < kUnlockMoney || rp < kUnlockResearchPoints) return false;
  if (!FinanceController::RemoveMoney(kUnlockMoney, "N", "Shops open", false, false)) return false;
  Data::SetInt("ResearchPoints", rp - kUnlockResearchPoints);
  Data::SetBool("ShopsUnlocked", true);
  return true;
}

bool Shops::OpenNewShop() {
  if (!Unlocked()) return false;
  const int n = ShopsNumber();
  if (!FinanceController::RemoveMoney(GetShopOpenPrice(n), "N", "Shop open", false, false)) return false;
  Data::SetInt("ShopsNumber", n + 1);
  const int64_t sales = static_cast<int64_t>(Data::GetInt("ShopSalesMultiplier", 0)) + GetShopAddSales(n);
  Data::SetInt("ShopSalesMultiplier", static_cast<int32_t>(std::min<int64_t>(sales, INT32_MAX)));
  Data::SetLong("ShopMonthlyExpenses", Num::SaturatingAdd(Data::GetLong("ShopMonthlyExpenses", 0), GetShopExpenses(n)));
  return true;
}

bool Shops::CloseShop() {
  // Only an open shop can close, however the button was reached.
  const int n = ShopsNumber();
  if (!Unlocked() || n <= 0) return false;
  Data::SetInt("ShopsNumber", n - 1);
  // The last shop was opened while n - 1 were open, so the same argument takes back what it added:
  // closing the second of two removes 16.
  Data::SetInt("ShopSalesMultiplier", std::max(Data::GetInt("ShopSalesMultiplier", 0) - GetShopAddSales(n - 1), 0));
  Data::SetLong("ShopMonthlyExpenses",
                std::max<int64_t>(Data::GetLong("ShopMonthlyExpenses", 0) - GetShopExpenses(n - 1), 0));
  return true;
}
