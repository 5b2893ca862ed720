/*
 * Fills the stored profile with demo values and then drives the live hub until its animations have
 * run for a moment. ShowDesktop is the base: it writes the company's figures, adds jobs and
 * products where none are stored, starts the hub's lists and advances it. The other three entry
 * points call it first and then put one more thing on top. Everything goes through the shared Data
 * store, so the demo values replace those of the loaded profile.
 */
#include "shell/ui/desktop_gallery.h"

#include <string>
#include <vector>

#include "designer/developments_list.h"
#include "release/selling_component.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace DesktopGallery {
namespace {
// Advances the hub by `seconds` in small frames.
void Settle(UIController& ui, float seconds) {
  // The steps are fixed at 0.05 s, so 0.6 s takes about a dozen updates, whatever the real frame
  // rate.
  for (float t = 0; t < seconds; t += 0.05f) ui.Update(0.05f);
}

// The old amount becomes the new product's index and the suffix of its keys. Amounts are derived
// in whole numbers: a price of 59 gives a production cost of 29, and weekly revenue of 2450000
// gives 8166 copies a week.
void AddProduct(int kind, const std::string& name, int price, int64_t weekly, int popularity,
                std::vector<int64_t> history) {
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
  const int n = Data::GetInt(K + "Amount", 0);
  Data::SetInt(K + "Amount", n + 1);
  const std::string id = std::to_string(n);
  Data::SetString(K + "Name" + id, name);
  Data::SetInt(K + "Price" + id, price);
  Data::SetInt(K + "ProductionCost" + id, price / 2);
  Data::SetInt(K + "Popularity" + id, popularity);
  Data::SetLong(K + "CopiesMade" + id, 400000);
  Data::SetLong(K + "CopiesSold" + id, 130000);
  Data::SetLong(K + "WeeklyRevenue" + id, weekly);
  Data::SetLong(K + "Revenue" + id, weekly * 9);
  Data::SetLong(K + "WeeklyCopiesSold" + id, weekly / 300);
  Data::SetLongArray(K + "WeeklyRevenue" + id, history);
  SellingsPanel::AddSelling(K, n);
}

// Jobs and products of one kind share the same counter. With nothing stored, Quark X4 takes index
// 0 here and Quark X2 later takes 1.
void AddJob(int kind, const std::string& name, int needed, int done, bool paused) {
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
  const int n = Data::GetInt(K + "Amount", 0);
  Data::SetInt(K + "Amount", n + 1);
  Data::SetString(K + "Name" + std::to_string(n), name);
  const int d = DevelopmentsList::Add(kind, n, needed);
  Data::SetInt(DevelopmentsList::GeneratedKey(d), done);
  Data::SetBool(DevelopmentsList::PausedKey(d), paused);
}
}  // namespace

void ShowDesktop(UIController& ui) {
  // An existing company name is kept, while the balance, fans and research points below are
  // overwritten on each call.
  if (Data::GetString("CompanyName", "").empty()) Data::SetString("CompanyName", "Nova Silicon");
  Data::SetLong("Balance", 48250000);
  Data::SetLong("Fans", 186400);
  Data::SetInt("ResearchPoints", 2350);
  for (int i = 0; i < AppTable::kStartUnlocked; ++i) {
    Data::SetBoolSetting("AppUnlocked" + std::to_string(i), true);
    Data::SetBoolSetting("AppAdded" + std::to_string(i), true);
  }
  // The empty checks here and on the sellings keep a repeated call from adding the demo entries
  // twice.
  if (DevelopmentsList::Count() == 0) {
    AddJob(0, "Quark X4", 12000, 7900, false);
    AddJob(1, "Aurora 560", 16000, 4100, false);
    AddJob(7, "Slate Book 13", 9000, 2600, true);
  }
  if (Data::GetInt("Sellings", 0) == 0) {
    AddProduct(3, "Velocity 8GB", 59, 2450000, 46, {400000, 900000, 1600000, 2100000, 2450000});
    AddProduct(0, "Quark X2", 249, 3900000, 58, {2100000, 3300000, 4200000, 4100000, 3900000});
    AddProduct(5, "Stratos 1TB", 89, 980000, 31, {1200000, 1100000, 1050000, 990000, 980000});
  }
  if (!ui.developments || !ui.sellings)
    ui.StartScreen();
  else
    ui.StartApps();
  ui.DailyUpdate();
  Settle(ui, 0.6f);
}

void ShowAddApps(UIController& ui) {
  ShowDesktop(ui);
  // Clicks only while the list is closed, so a list that is already open is left alone.
  if (!ui._addAppsPanelOpened) ui.ClickAddApps();
  Settle(ui, 0.4f);
}

void ShowAppWindow(UIController& ui, int id) {
  ShowDesktop(ui);
  ui._appDelay = 0;
  ui.OpenApp(id);
  Settle(ui, 0.7f);
}

void ShowNotification(UIController& ui) {
  ShowDesktop(ui);
  ui.ShowExpenses(LanguageController::GetString("monthly_expenses"), 1850000);
  ui.ShowAppNotification({AppTable::kEmployees, LanguageController::GetCapString("gallery_app_notification")});
  Settle(ui, 3.1f);
  ui.ShowNotification({LanguageController::GetCapString("gallery_notification_title"),
                       LanguageController::GetCapString("gallery_notification_text"), 0});
  // Sent again because 3.1 s have passed since the first one; this line is 0.4 s old when the call
  // ends.
  ui.ShowExpenses(LanguageController::GetString("monthly_expenses"), 1850000);
  Settle(ui, 0.4f);
}
}  // namespace DesktopGallery
