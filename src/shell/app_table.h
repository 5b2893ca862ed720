// The one table of the game screen's apps: every taskbar slot with its
// number, the language key of its title, the name of its drawn icon and the
// class that draws its window. Every other place that needs to know which
// app sits in which slot (the taskbar, the add-apps list, notifications that
// jump to an app, the tutorial) reads it from here.
#pragma once

#include <array>
#include <string_view>

struct AppTableEntry {
  int id;                     // the app's slot on the taskbar
  std::string_view titleKey;  // language key of the app's name
  std::string_view iconName;  // name of its drawn icon (Icons::FromName)
  // The class that draws its window; empty while the app is not part of the
  // game yet. Such an app is listed locked and never gets a window.
  std::string_view view;
};

namespace AppTable {
// Slots fixed by the game: the designer, research, product list, news and
// the sandbox editor.
inline constexpr int kDesigner = 0;
inline constexpr int kResearch = 1;
inline constexpr int kProductList = 2;
inline constexpr int kEmployees = 3;
inline constexpr int kMarketing = 4;
inline constexpr int kUpgrades = 5;
inline constexpr int kNews = 6;
inline constexpr int kCompaniesRating = 7;
inline constexpr int kStatistics = 8;
inline constexpr int kAchievements = 9;
inline constexpr int kSandbox = 10;
inline constexpr int kLevelTrack = 11;
inline constexpr int kBenchmarks = 12;
inline constexpr int kShop = 13;
// A new game unlocks and places the apps below this slot.
inline constexpr int kStartUnlocked = 4;

inline constexpr std::array<AppTableEntry, 14> kApps = {{
    {kDesigner, "app_designer", "designer", "CreationApp"},
    {kResearch, "research", "research", "LearningApp"},
    {kProductList, "app_products", "products", "CreatedListApp"},
    {kEmployees, "employees", "employees", "EmployeesApp"},
    {kMarketing, "app_marketing", "marketing", "MarketingApp"},
    {kUpgrades, "upgrades", "upgrades", "UpgradesApp"},
    {kNews, "app_news", "news", "NewsApp"},
    {kCompaniesRating, "app_companies", "companies_rating", "CompaniesRatingApp"},
    {kStatistics, "app_statistics", "statistics", "StatisticsApp"},
    {kAchievements, "app_achievements", "achievements", "AchievementsApp"},
    {kSandbox, "sandbox", "sandbox", "SandboxApp"},
    {kLevelTrack, "app_level_track", "level_track", "PathToGloryApp"},
    {kBenchmarks, "app_benchmarks", "benchmarks", "BenchmarksApp"},
    {kShop, "app_shop", "shop", "ShopApp"},
}};

inline constexpr int kCount = static_cast<int>(kApps.size());

// The entry of slot `id`, or nullptr outside the table.
inline const AppTableEntry* Find(int id) {
  for (const auto& e : kApps)
    if (e.id == id) return &e;
  return nullptr;
}
// The title key of slot `id` ("" outside the table).
inline std::string_view TitleKey(int id) {
  const AppTableEntry* e = Find(id);
  return e ? e->titleKey : std::string_view{};
}
}  // namespace AppTable
