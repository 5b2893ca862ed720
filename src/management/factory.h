// The factory: built once for money and days, then upgraded level by level.
// It lowers the production cost of the player's products ("FactoryMultiplier")
// for a monthly service fee ("FactoryService"); every upgrade takes longer and
// costs more than the one before, and any running work can be finished at once
// for gems. The stored values are the game's; this object holds the build
// terms and the screen state of the upgrades app's factory section.
//
// One object lives with the game screen (Instance); the upgrades app draws
// its section through management/ui/factory_shops_view.h.
#pragma once

#include <cstdint>
#include <functional>

struct DayTickSteps;

class Factory {
 public:
  static inline Factory* Instance = nullptr;

  // The build terms (hard mode: dearer, with a dearer service).
  int64_t _factoryBuildPrice = 25000000;
  int _factoryBuildDays = 50;
  int _factoryBuildProductionCost = 25;  // percent off the production cost
  int64_t _factoryBuildService = 500000;
  // Screen state: the factory stands, and the section shows the upgrade offer.
  bool _factoryBuilt = false;
  bool _factoryUpgradeClicked = false;

  struct Hooks {
    std::function<void(int amount)> addXp;  // level-track experience
    // A build or upgrade finished: the upgrades app's message with its sound.
    std::function<void()> upgradeFinished;
  };
  Hooks hooks;

  Factory();
  ~Factory();
  Factory(const Factory&) = delete;
  Factory& operator=(const Factory&) = delete;

  // The upgrades app's start: the mode's terms and whether the factory stands.
  void StartFactories();
  void ConnectDayTick(DayTickSteps& steps);

  enum class State { NotBuilt, Building, Built, Upgrading, AtFloor };
  State GetState() const;

  // ---- Figures shown and charged ---------------------------------------------

  // Days left of the running build or upgrade (a damaged negative count is none).
  static int Cooldown();
  // Gems that finish the running work now.
  static int FinishNowGems();
  // What an upgrade costs: the amount the button shows is the amount paid.
  static int64_t UpgradePrice();
  // The production-cost reduction in percent for factor f, and after the next upgrade.
  static int Reduction(float f);
  static int NextReduction(int reduction);
  static float Multiplier();
  // The reduction now (0 before the build).
  int CurrentReduction() const;
  // The factory cannot get cheaper to run from here.
  bool AtFloor() const;
  // 0..1 of the running work done.
  float Progress() const;

  // ---- Steps -------------------------------------------------------------------

  enum class ClickResult {
    Nothing,
    Started,         // a build or upgrade was paid and started ("building")
    UpgradeShown,    // the upgrade offer opened
    Finished,        // finished at once for gems ("success")
    NotEnoughMoney,  // ("error")
    NotEnoughGems,   // ("error", after the wallet's own)
  };
  ClickResult ClickFactoryButton();
  void ClickFactoryBackButton();
  // Once a day: the running work counts down and finishes at 0.
  static void FactoryDailyUpdate();
  void FinishUpgrade();
};
