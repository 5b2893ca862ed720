// The finance and market model of the game screen: money and fans (every part
// of the game pays and earns through it), the company value, the daily sales
// of the player's products, the weekly popularity of the player's and the
// rivals' products with the market summary per price category, and the
// monthly finances with the loan limit and losing the game.
//
// Money is signed 64-bit whole dollars. Incomes saturate at the largest
// 64-bit value; payments and the per-product sales counters add without
// saturating (they wrap, never overflow into undefined behaviour). Formulas
// use 32-bit integers and single-precision floats in the order the game's
// rules give, and every float-to-integer conversion goes through Num.
//
// One object lives on the game screen (`Instance`); the money and fan
// operations are static and work without it (its hooks are then silent).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ProductKeys;

// What the finances need of parts of the game built elsewhere (the main
// screen, marketing, employees, rivals, rewards, save slots). Each part fills
// its hooks when its object is created; an empty hook does nothing (or
// answers 0 / false).
struct FinanceHooks {
  // Icon of a notification: a kind index 0..9, or this for the error icon.
  static constexpr int kErrorIcon = -1;

  std::function<void()> moneyChanged;  // UIController.UpdateMoney, the balance readouts
  std::function<void()> fansChanged;   // UIController.UpdateFans
  // UIController.ShowExpenses: an expense line "title: -amount$".
  std::function<void(const std::string& title, int64_t amount)> showExpenses;
  // UIController.ShowNotification.
  std::function<void(const std::string& title, const std::string& text, int icon)> showNotification;
  std::function<void()> showSellingEndingInfo;  // TrainingController.ShowSellingEndingInfo
  std::function<void(int quest, int64_t amount, int office)> progressDailyQuest;  // DailyQuests

  std::function<int()> marketingEffectiveness;  // Marketing.marketingData.totalEffectiveness (percent)
  std::function<int64_t()> marketingExpenses;   // Marketing.marketingData.totalExpenses (a week)
  // Clears every region's budget and effectiveness and both totals, then lets
  // the marketing app apply its regions again (Marketing.WeeklyUpdate).
  std::function<void()> stopMarketing;
  std::function<int64_t()> totalSalary;  // Employees.GetTotalSalary (a month)

  std::function<void()> monthlyCompaniesUpdate;  // the rivals' monthly simulation

  // The controller fills these two with the store's month backup.
  std::function<bool()> lastMonthBackupAvailable;           // Data.LastMonthBackupAvailable
  std::function<void(const std::string& scene)> loadScene;  // SceneController.LoadScene (saves first)
  // AdsController.ShowRewardedAds. Empty (the desktop has no advertising):
  // the reward is given at once.
  std::function<void(std::function<void()> reward)> showRewardedAds;
  std::function<void()> loadMonthBackup;  // Data.LoadMonthBackup (which loads the game screen again)
};

class FinanceController {
 public:
  // Sales multiplier per product kind (Cpu, Gpu, Motherboard, RAM,
  // PowerSupply, Disk, OS, Laptop, Monitor, PC).
  static constexpr std::array<float, 10> OfficeMultipliers = {2.0f, 2.0f, 4.0f, 4.0f, 6.0f,
                                                              5.0f, 1.0f, 0.9f, 4.0f, 0.7f};
  // Sales percentage, fan gain and start-popularity bonus by game mode
  // (normal, vantor, hard).
  static constexpr std::array<int, 3> _difficultyCopiesPercents = {100, 150, 75};
  static constexpr std::array<float, 3> _difficultyFanMultipliers = {1.0f, 1.25f, 0.9f};
  static constexpr std::array<int, 3> _startPopularityDifficulty = {0, 5, -5};
  // Popularity factor of the player's product by weeks on sale 1..8.
  static constexpr std::array<float, 8> _sellingWeeksMults = {0.85f, 1.0f, 1.0f, 0.95f, 0.9f, 0.85f, 0.8f, 0.7f};
  // Divisor of the popularity floor by weeks on sale 1..5, and 6 or more.
  static constexpr std::array<float, 6> _minPopularityMults = {0.95f, 1.0f, 1.2f, 1.4f, 1.75f, 2.0f};
  // Weekly popularity factor of a rival product by weeks since release 0..10.
  static constexpr std::array<float, 11> _concurentPopularityMults = {1.2f,  1.3f, 1.25f, 1.2f, 1.15f, 1.1f,
                                                                      1.05f, 1.0f, 1.0f,  1.0f, 0.95f};

  // Lowest balance a payment allowed under zero may leave; set monthly.
  static inline int64_t _minimumMoney = -10000000;
  // Copy of the setting "debug", taken when the game screen starts.
  static inline bool _debug = false;
  // Game mode of the loaded slot: max(save "GameMode", 0).
  static inline int Difficulty = 0;
  // Pre-drawn values for rivals' start popularity (integers 10..14, factors 1.25..1.5).
  static inline std::vector<int> _randomInts;
  static inline std::vector<float> _randomFloats;
  // Lines kept in the debug log of money additions ("finance_operations").
  static constexpr size_t kMaxFinanceOperations = 1000;

  static inline FinanceController* Instance = nullptr;

  // Makes the object the Instance and fills the random pools.
  FinanceController();
  ~FinanceController();
  FinanceController(const FinanceController&) = delete;
  FinanceController& operator=(const FinanceController&) = delete;

  FinanceHooks hooks;

  // Panel state the game screen draws: the loan panel (its text says the
  // limit) and the bankrupt panel with its "load last month" button.
  bool loanPanelOpen = false;
  std::string loanText;
  bool bankruptPanelOpen = false;
  bool loadLastMonthButtonShown = false;

  // When the game screen starts: the mode, the balance readouts and the
  // lost-game check.
  void Start();

  // ---- Money and fans -------------------------------------------------------

  // Books an income under kind key (or "N") `office`; `reason` labels the
  // debug log. Every total it touches saturates.
  static void AddMoney(int64_t add, std::string_view office, std::string_view reason);
  // Pays `remove`; answers whether it was paid (a refusal changes nothing).
  // With `underZero` the balance may go negative down to _minimumMoney.
  // `office`, `reason` and `showPanel` only label the call.
  static bool RemoveMoney(int64_t remove, std::string_view office, std::string_view reason, bool showPanel,
                          bool underZero);
  // Adds fans, stopping at the largest 64-bit value.
  static void AddFans(int64_t add);
  // Removes fans, never below zero.
  static void RemoveFans(int64_t remove);
  // Balance + office and factory value + 100 per fan + the last twelve
  // months' revenue; also stored as "CompanyPrice".
  static int64_t GetCompanyPrice();

  // ---- Daily sales ----------------------------------------------------------

  // The day's sales of every product on sale.
  void DailyUpdate();
  // Market factor of a kind for a product with `selling_weeks` weeks on sale.
  double GetMultipliers(int office, int selling_weeks) const;
  // The company's fan-gain factor.
  float GetFansMultipliers() const;
  // Books a day's copies and revenue of product `id` of kind key `key`.
  static void UpdateVariables(std::string_view key, int id, int64_t copies, int64_t revenue);

  // ---- Weekly popularity and price categories --------------------------------

  void WeeklyUpdate();
  void UpdatePlayerPopularities();
  // The popularity drive a week of marketing at `effectiveness` percent adds
  // to each product on sale: nothing below 10 %.
  static float MarketingPopularity(int effectiveness);
  void UpdateCompetitorsPopularity();
  // Start popularity of the player's product at release; `presentation` is
  // the tier of its presentation (0 none, 1..3 paid).
  static void StartPopularity(int officeID, int id, int presentation);
  // Start popularity of a rival's new product.
  static int StartConcurentPopularity(int officeID, float rating, int price, int companyID);
  // Market summary of one kind per price category (share of popularity, mean
  // rating; for power supplies and memory the extremes on sale).
  static void UpdatePriceCategories(int officeID);

  // ---- Monthly finances, loan and losing the game -------------------------------

  void MonthlyFinancesUpdate();
  // Charges the month's costs, or loses the game when they would pass the limit.
  void RemoveMonthlyMoney(int64_t remove);
  // Marks the game lost and shows the bankrupt panel; the clock stands still.
  void LoseGame();
  // At screen start: a lost game stays lost unless the balance now covers
  // twice the monthly costs.
  void CheckGameLost();
  // The loan panel's close button.
  void CloseLoanPanel();
  // The bankrupt panel's buttons: back to the main menu, or the last month.
  void FinishGame();
  void LoadLastMonth();
  // Replaces the slot with its month backup and loads the game screen again.
  static void Reward();

  // The index into the mode tables (a damaged "GameMode" reads as normal).
  static size_t ModeIndex() { return Difficulty >= 0 && Difficulty <= 2 ? static_cast<size_t>(Difficulty) : 0; }

 private:
  // Sells product row `i`; answers whether the row left the sales list.
  bool SellRow(int i);
  // UpdateVariables for a product whose keys are known: `office` is its
  // kind's index, or -1 for a text that is no kind key (`otherKind`).
  static void BookSales(int office, const ProductKeys& keys, int64_t copies, int64_t revenue,
                        std::string_view otherKind = {});
  static void FillRandomPools();
  static FinanceHooks& Hooks();
};
