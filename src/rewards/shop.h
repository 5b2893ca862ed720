// The gem shop: two offers drawn from a weighted catalogue, each bought once
// with gems and turning an on/off setting on; a free-gems button; money and
// research-point exchanges for the current game, free of charge once the
// player confirmed sandbox use for this slot; and that confirmation itself,
// which the sandbox editor asks through here too. Once confirmed ("SandboxUsed"
// in the save) the slot's achievements and board reports stop for good.
//
// The offers are profile settings ("ShopItem0/1" the catalogue index, -1
// none; "ShopItemBought0/1"). The window is ShopApp; the money, the research
// points' readouts and the sounds go through Hooks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DailyQuests;

struct ShopItem {
  int chance = 10;             // weight in the draw of offers
  int price = 100;             // in gems
  bool isPathToGlory = false;  // also a level-track reward: half the weight
  int officeLabel = -1;        // product kind whose badge the offer shows, -1 none
  std::string key;             // the setting that buying turns on
  std::string titleKey;        // language key of the offer's name
  std::string iconName;        // its drawn icon
};

class ShopController {
 public:
  struct Hooks {
    std::function<void()> researchPointsChanged;
    std::function<void(bool show)> showPing;
  };
  // What a readout flashes for after a gain: 0.25 s in, 1 s held, 0.25 s out.
  static constexpr float kFlashSeconds = 1.5f;
  static inline ShopController* Instance = nullptr;

  // The shipped catalogue.
  static const std::vector<ShopItem>& Catalogue();

  explicit ShopController(DailyQuests& wallet);
  ~ShopController();
  ShopController(const ShopController&) = delete;
  ShopController& operator=(const ShopController&) = delete;

  // The saved offers; offers are drawn the first time.
  void Start();
  // The window opens: money amounts from the balance; settled offers are
  // drawn anew while something is left to sell.
  void Open();
  void CheckPing();
  // Counts the readouts' flashes down.
  void Update(float dt);

  // The three money amounts of a balance: B/12, B/6, B/3 within their
  // limits, rounded down to 5 or 10 million.
  static std::array<int64_t, 3> MoneyAmounts(int64_t balance);
  void UpdateMoneyRevenues();
  // Money (5,000,000, then the three amounts) and research points (50,
  // then 250, 625, 1500), after the sandbox-use confirmation; id 0 to 3.
  void ClickMoneyButton(int id);
  void ClickResearchPointsButton(int id);
  int64_t MoneyAmount(int id) const;
  int ResearchPointsAmount(int id) const;
  // The free-gems button: 10 gems a press.
  void ClickAdsGems() { GetGems(10); }
  void GetGems(int gems);

  // The sandbox-use confirmation: `action` runs at once in a slot that
  // already confirmed, else when the player confirms (a later request
  // replaces a waiting one). Cancel drops the waiting step.
  void ShowSandboxUsageConfirmationPanel(std::function<void()> action);
  void ConfirmSandboxUsage();
  void CancelSandboxUsage();
  bool ConfirmationOpen() const { return confirmationOpen_; }

  // A new draw of both offers; the saved offers; buying offer `slot`
  // (answers whether it was bought).
  void ResetShopItems();
  void LoadShopItems();
  bool BuyShopItem(int slot);
  // Catalogue index of offer `slot`, -1 when empty.
  int Offer(int slot) const;
  bool Bought(int slot) const;
  // The offer's price is above the gem balance.
  bool PriceTooHigh(int slot) const;

  // Tests: a catalogue of their own (empty: the shipped one).
  void SetCatalogue(std::vector<ShopItem> items);
  const std::vector<ShopItem>& Items() const { return shopItems; }

  Hooks hooks;
  // Seconds left of each readout's gain flash.
  float balanceFlash = 0, rpFlash = 0, gemsFlash = 0;

 private:
  static bool Owned(const ShopItem& item);
  static int Weight(const ShopItem& item);
  int Draw(int exclude) const;

  DailyQuests& wallet_;
  std::vector<ShopItem> shopItems;
  std::array<int64_t, 3> _gemsMoneyAdds = {25'000'000, 50'000'000, 100'000'000};
  std::array<int, 3> _gemsRPAdds = {250, 625, 1500};
  std::array<int, 2> offers_ = {-1, -1};
  std::function<void()> _sandboxUsageConfirmationAction;
  bool confirmationOpen_ = false;
};
