// The shop chain: unlocked once for money and research points, then extended
// or shrunk shop by shop. Every open shop adds to the sales and, by half as
// much, to the fans the sales bring ("ShopSalesMultiplier", tenths of a
// percent), and costs its monthly expenses ("ShopMonthlyExpenses"), which the
// monthly costs charge. Each further shop costs more, runs dearer and adds
// less; closing always takes the last one and gives no money back.
#pragma once

#include <cstdint>

class Shops {
 public:
  static constexpr int64_t kUnlockMoney = 100000000;
  static constexpr int kUnlockResearchPoints = 100;

  // Figures of shop n + 1 while n shops are open (0 for a negative n).
  static int32_t GetShopOpenPrice(int shopsNumber);
  static int32_t GetShopExpenses(int shopsNumber);  // a month
  static int32_t GetShopAddSales(int shopsNumber);  // tenths of a percent

  static bool Unlocked();
  // Open shops as the tables may use them (a damaged negative count is none).
  static int ShopsNumber();

  // Each answers whether it happened; nothing changes when it did not. The
  // research points of the unlock are taken only once its money is paid.
  static bool UnlockShops();
  static bool OpenNewShop();
  static bool CloseShop();
};
