// A fresh save slot for the random events: English texts, a fixed seed, the
// date of a day in the middle of the game, empty staff lists and one engine.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "management/employee_lists.h"
#include "management/random_events.h"
#include "platform/random.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/fresh_game.h"

class RandomEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(11);
    TimeController::Day = 10;
    TimeController::Month = 6;
    TimeController::Year = 2015;
    for (auto* list :
         {&EmployeeLists::MyEmployees, &EmployeeLists::FreeSearchEmployees, &EmployeeLists::PayedSearchEmployees})
      list->clear();
    events = std::make_unique<RandomEvents>();
    events->Start();
  }
  void TearDown() override {
    events.reset();
    for (auto* list :
         {&EmployeeLists::MyEmployees, &EmployeeLists::FreeSearchEmployees, &EmployeeLists::PayedSearchEmployees})
      list->clear();
    TimeController::Year = 2012;
  }

  static void Staff(int n, int32_t salary = 20'000) {
    for (int i = 0; i < n; ++i) {
      Employee e;
      e.name = "Worker " + std::to_string(i);
      e.salary = salary;
      e.development = 40.0f;
      e.development_potential = 80.0f;
      e.researching = 30.0f;
      e.researching_potential = 90.0f;
      e.special_skill = -1;
      EmployeeLists::MyEmployees.push_back(e);
    }
  }
  // Product `id` of kind `kind` on sale with a price and a popularity.
  static void OnSale(int kind, int id, int price, int popularity) {
    const int row = Data::GetInt("Sellings", 0);
    Data::SetInt("SellingOffice" + std::to_string(row), kind);
    Data::SetInt("SellingId" + std::to_string(row), id);
    Data::SetInt("Sellings", row + 1);
    const std::string K = Variables::OfficeKeys[static_cast<size_t>(kind)];
    Data::SetString(K + "Name" + std::to_string(id), K + " Product " + std::to_string(id));
    Data::SetInt(K + "Price" + std::to_string(id), price);
    Data::SetInt(K + "Popularity" + std::to_string(id), popularity);
  }
  // Forces event `e` on the next day and runs it.
  void Force(int e) {
    events->testEvent = e;
    events->DailyUpdate();
  }

  std::unique_ptr<RandomEvents> events;
  FreshGame fresh;
};
