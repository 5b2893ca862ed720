// A small game for tests: starts a new game in memory with the keys the
// calendar and the finances need, and passes days by driving the screen's
// Scheduler with made-up frame times, so a test reads like a short story of
// play: StartNewGame(), AddProductOnSale(...), AdvanceDays(30), EXPECT...
//
// Other tests may reuse it: hooks of the clock (`clock->steps`) and of the
// finances (`finance->hooks`) can be filled before advancing days.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "simulation/finance_controller.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/variables.h"
#include "test_support/day_steps.h"

// What a new test game starts with.
struct NewGameOptions {
  int64_t balance = 15000000;
  int gameMode = 0;
  int64_t officeRent = 100000;
  // Buyers' preference for the cheap, medium and expensive category, every kind.
  int categoryPopularity[3] = {30, 40, 30};
  uint64_t seed = 20120101;
  // 1 normal, 2 fast; the game is left running at this speed.
  int speed = 2;
};

// A product of the player put on sale.
struct ProductOnSale {
  int kind = 0;
  int32_t price = 500;
  int32_t productionCost = 200;
  float rating = 7.0f;
  int32_t popularity = 40;
  int64_t copiesMade = 1000000;
  int32_t sellingWeeks = 0;
  std::string name = "Test product";
};

class GameFixture : public DaySteps<GameFixture> {
 public:
  // Made-up length of one frame.
  static constexpr float kFrameSeconds = 0.25f;

  // Declared first so that it outlives the controllers that use it.
  Scheduler scheduler;
  std::unique_ptr<FinanceController> finance;
  std::unique_ptr<TimeController> clock;

  GameFixture() = default;
  ~GameFixture() {
    clock.reset();
    finance.reset();
    scheduler.StopAll();
    Data::LockSave = false;
  }
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  // An empty store and a fresh slot on 01.01.2012 with the options' money, mode, rent and
  // buyers' taste; the clock and the finances created and started as the
  // game screen starts them; then the game runs at the options' speed.
  void StartNewGame(const NewGameOptions& options = {}) {
    clock.reset();
    finance.reset();
    scheduler.StopAll();
    Random::Seed(options.seed);
    // Month ends save and back up into the store: start from an empty one.
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    Data::StartFreshSave();
    Data::SetInt("day", 1);
    Data::SetInt("month", 1);
    Data::SetInt("year", 2012);
    Data::SetInt("TotalDays", 1);
    Data::SetInt("GameMode", options.gameMode);
    Data::SetLong("Balance", options.balance);
    Data::SetLong("OfficeRent", options.officeRent);
    for (const std::string& K : Variables::OfficeKeys) {
      for (int cat = 0; cat < 3; ++cat) {
        Data::SetInt(K + "CategoryPopularity" + std::to_string(cat), options.categoryPopularity[cat]);
      }
    }
    TimeController::MonthBackUp = false;
    TimeController::Save = false;
    FinanceController::_minimumMoney = -10000000;
    finance = std::make_unique<FinanceController>();
    clock = std::make_unique<TimeController>(scheduler);
    clock->Start();
    finance->Start();
    clock->TimeScaleButton(options.speed);
  }

  // Puts a product on sale as a finished release does, and answers its number.
  int AddProductOnSale(const ProductOnSale& p) {
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(p.kind)];
    int n = Data::GetInt(K + "Amount", 0);
    Data::SetInt(K + "Amount", n + 1);
    std::string id = std::to_string(n);
    Data::SetString(K + "Name" + id, p.name);
    Data::SetInt(K + "Price" + id, p.price);
    Data::SetInt(K + "ProductionCost" + id, p.productionCost);
    Data::SetFloat(K + "Rating" + id, p.rating);
    Data::SetInt(K + "Popularity" + id, p.popularity);
    Data::SetLong(K + "CopiesMade" + id, p.copiesMade);
    Data::SetInt(K + "SellingWeeks" + id, p.sellingWeeks);
    Variables::UpdateMaxPrice(p.kind, p.price);
    SellingsList::Add(p.kind, n);
    return n;
  }

  // One frame of `seconds`: the clock's countdown, then the routines.
  void Frame(float seconds = kFrameSeconds) {
    if (clock) clock->Update(seconds);
    scheduler.Update(seconds);
  }
};
