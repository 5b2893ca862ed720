/*
 * Publishes the app pointers it is handed through the class's statics and resets them on
 * destruction; the apps themselves are not deleted here.
 */
#include "shell/apps_manager.h"

AppsManager::AppsManager(const AppObjects& a) {
  Instance = this;
  Creation = a.creation;
  Learning = a.learning;
  CreatedList = a.createdList;
  PathToGlory = a.pathToGlory;
  Upgrades = a.upgrades;
  Employees = a.employees;
  News = a.news;
  CompaniesRating = a.companiesRating;
  Marketing = a.marketing;
  Achievements = a.achievements;
  ShopController = a.shopController;
  Statistic = a.statistic;
}

AppsManager::~AppsManager() {
  // If a later manager has replaced Instance, the statics hold its pointers and must stay.
  if (Instance != this) return;
  Instance = nullptr;
  Creation = nullptr;
  Learning = nullptr;
  CreatedList = nullptr;
  PathToGlory = nullptr;
  Upgrades = nullptr;
  Employees = nullptr;
  News = nullptr;
  CompaniesRating = nullptr;
  Marketing = nullptr;
  Achievements = nullptr;
  ShopController = nullptr;
  Statistic = nullptr;
}
