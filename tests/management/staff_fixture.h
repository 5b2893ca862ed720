// A fresh save slot for staff and research tests: empty lists, normal mode,
// a fixed random seed, no automatic holiday unless a test sets one.
#pragma once

#include <gtest/gtest.h>

#include "management/employees.h"
#include "platform/random.h"
#include "simulation/finance_controller.h"
#include "state/data.h"

class StaffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    FinanceController::Difficulty = 0;
    Random::Seed(7);
    Data::SetIntSetting("AutoVacation", 0);
  }
  void TearDown() override {
    FinanceController::Difficulty = 0;
    Data::ResetAll();
  }

  // A working employee whose skills are at their potential (no growth draws)
  // and who produces no research today.
  static Employee Worker(float development, int age = 25, float researching = 60.0f) {
    Employee e;
    e.name = "Test Person";
    e.development = e.development_potential = development;
    e.researching = e.researching_potential = researching;
    e.age = age;
    e.energy = 100.0f;
    e.study = -1;
    e.skill = -1;
    e.special_skill = -1;
    e.research_cooldown = 100;
    e.salary = 20000;
    return e;
  }
  // Appends a running development job needing `needed` points; answers its index.
  static int AddJob(int needed) {
    const int d = Data::GetInt("Developments", 0);
    Data::SetInt("DevelopmentOffice" + std::to_string(d), 0);
    Data::SetInt("DevelopmentComponent" + std::to_string(d), d);
    Data::SetInt("DevelopmentNeeded" + std::to_string(d), needed);
    Data::SetInt("DevelopmentGenerated" + std::to_string(d), 0);
    Data::SetBool("DevelopmentFinished" + std::to_string(d), false);
    Data::SetBool("DevelopmentPaused" + std::to_string(d), false);
    Data::SetInt("Developments", d + 1);
    return d;
  }
  static int Generated(int d) { return Data::GetInt("DevelopmentGenerated" + std::to_string(d), 0); }
};
