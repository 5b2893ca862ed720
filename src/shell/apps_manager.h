// Where the game screen's twelve main apps can be reached by other parts of
// the game (the product formulas read the designer's part choice, the market
// opens the companies app...). The game screen creates one AppsManager after
// its apps; it fills these statics and clears them again when the screen
// goes, so no pointer outlives its app.
#pragma once

#include <string>

class Creation;
class Learning;
class CreatedList;
class PathToGlory;
class Upgrades;
class Employees;
class News;
class CompaniesRating;
class Marketing;
class Achievements;
class ShopController;
class Statistic;

class AppsManager {
 public:
  // The app objects of the game screen, in this order; any may be absent
  // (nullptr) while that app is not part of the game yet.
  struct AppObjects {
    class Creation* creation = nullptr;
    class Learning* learning = nullptr;
    class CreatedList* createdList = nullptr;
    class PathToGlory* pathToGlory = nullptr;
    class Upgrades* upgrades = nullptr;
    class Employees* employees = nullptr;
    class News* news = nullptr;
    class CompaniesRating* companiesRating = nullptr;
    class Marketing* marketing = nullptr;
    class Achievements* achievements = nullptr;
    class ShopController* shopController = nullptr;
    class Statistic* statistic = nullptr;
  };

  static inline AppsManager* Instance = nullptr;
  static inline class Creation* Creation = nullptr;
  static inline class Learning* Learning = nullptr;
  static inline class CreatedList* CreatedList = nullptr;
  static inline class PathToGlory* PathToGlory = nullptr;
  static inline class Upgrades* Upgrades = nullptr;
  static inline class Employees* Employees = nullptr;
  static inline class News* News = nullptr;
  static inline class CompaniesRating* CompaniesRating = nullptr;
  static inline class Marketing* Marketing = nullptr;
  static inline class Achievements* Achievements = nullptr;
  static inline class ShopController* ShopController = nullptr;
  static inline class Statistic* Statistic = nullptr;

  // The creation step: stores the references.
  explicit AppsManager(const AppObjects& apps);
  // Clears every reference this manager stored.
  ~AppsManager();
  AppsManager(const AppsManager&) = delete;
  AppsManager& operator=(const AppsManager&) = delete;

  // The notice about a save made by an old version, filled by the test tools
  // when the game screen starts.
  bool oldSaveVersionObject = false;
  std::string oldSaveVersionText;
};
