/*
 * Puts the running game into a named demo state, ready to be pictured. Prepare looks the name up
 * in kStates and then in the families of the in-game system, and runs the set-up step it finds,
 * which stages demo data and brings up the matching screen. The steps share the live hub and the
 * singletons behind the Instance pointers. Several names often lead to one step, which compares
 * the name again to choose its variant, so a new name may need an entry in the table and a branch
 * in its step. PressKeys and DrawOver then act by run time for the states that need input or
 * drawing after the set-up.
 */
#include "app/gallery_states.h"

#include <imgui.h>

#include <utility>

#include "designer/ui/creation_app.h"
#include "designer/ui/designer_gallery.h"
#include "management/factory.h"
#include "management/learning.h"
#include "management/marketing.h"
#include "management/random_events.h"
#include "management/ui/events_gallery.h"
#include "management/ui/learning_app.h"
#include "management/ui/management_gallery.h"
#include "management/ui/statistics_app.h"
#include "management/upgrades.h"
#include "os/ui/game_tester_gallery.h"
#include "os/ui/os_apps2_gallery.h"
#include "os/ui/os_apps_gallery.h"
#include "os/ui/os_gallery.h"
#include "os/ui/os_preview.h"
#include "release/copies_panel.h"
#include "release/created_list.h"
#include "release/presentation.h"
#include "release/selling_component.h"
#include "release/ui/browser_gallery.h"
#include "release/ui/news_app.h"
#include "release/ui/product_browser.h"
#include "release/ui/release_gallery.h"
#include "release/ui/rival_looks_gallery.h"
#include "rewards/daily_quests.h"
#include "rewards/hacker_attack_mini_game.h"
#include "rewards/tutorial.h"
#include "rewards/ui/gem_games_panel.h"
#include "rewards/ui/hacker_gallery.h"
#include "rewards/ui/leaderboards_panel.h"
#include "rewards/ui/rewards_gallery.h"
#include "shell/app_table.h"
#include "shell/ui/desktop_gallery.h"
#include "shell/ui_controller.h"
#include "simulation/companies_rating.h"
#include "simulation/partnership_controller.h"
#include "simulation/ui/companies_gallery.h"
#include "simulation/ui/deals_gallery.h"
#include "state/data.h"
#include "state/variables.h"
#include "tools/ui/tools_gallery.h"
#include "tools/ui/tools_layer.h"
#include "ui_kit/music_controller.h"

namespace {
// Opens app `id` in its window and runs the hub until the zoom has settled.
void OpenAppSettled(UIController& ui, int id) {
  // The hub's app delay is zeroed first, so the opening does not depend on what an earlier step
  // left there.
  ui._appDelay = 0;
  ui.OpenApp(id);
  // Simulated time, not a real wait: about sixteen updates of 0.05 s make up the 0.8 s. The small
  // step lets the animation pass through its stages instead of jumping over them in one update.
  for (float t = 0; t < 0.8f; t += 0.05f) ui.Update(0.05f);
}

// The set-up steps, one per kind of picture: each gets the live hub (never
// null) and the state's name, and answers false when an object it needs is
// missing.
using SetUp = bool (*)(UIController* ui, const std::string& name);

bool ShowDesktop(UIController* ui, const std::string&) {
  DesktopGallery::ShowDesktop(*ui);
  return true;
}

bool ShowOsApp(UIController* ui, const std::string& name) {
  // An app of the in-game system in its own window on the real desktop,
  // full screen over the company's desktop.
  DesktopGallery::ShowDesktop(*ui);
  // Instance is tested before it is dereferenced, and the answer of ShowApp is passed on, so a
  // name it turns down makes Prepare fail as well.
  return OSPreview::Instance && OsGallery::ShowApp(*OSPreview::Instance, name);
}

bool ShowOsDesktop(UIController* ui, const std::string& name) {
  // The in-game system full screen over a company's desktop.
  DesktopGallery::ShowDesktop(*ui);
  if (!OSPreview::Instance || !OsGallery::Show(*OSPreview::Instance, name)) return false;
  return true;
}

bool ShowAddApps(UIController* ui, const std::string&) {
  DesktopGallery::ShowAddApps(*ui);
  return true;
}

bool ShowAppWindow(UIController* ui, const std::string&) {
  DesktopGallery::ShowAppWindow(*ui);
  return true;
}

bool ShowNotification(UIController* ui, const std::string&) {
  DesktopGallery::ShowNotification(*ui);
  return true;
}

bool ShowDesigner(UIController* ui, const std::string& name) {
  // An empty app list and an entry of another type both end as null here, so the step gives up
  // before it has staged any demo data.
  auto* app = ui->apps.empty() ? nullptr : dynamic_cast<CreationApp*>(ui->apps[AppTable::kDesigner]);
  if (!app) return false;
  DesignerGallery::PrepareDemo();
  // Opening the designer starts it on its first page, so the page comes after.
  OpenAppSettled(*ui, AppTable::kDesigner);
  DesignerGallery::Show(*app, name);
  return true;
}

bool ShowEmployees(UIController* ui, const std::string&) {
  ManagementGallery::PrepareEmployeesDemo();
  OpenAppSettled(*ui, AppTable::kEmployees);
  return true;
}

bool ShowResearch(UIController* ui, const std::string& name) {
  if (!Learning::Instance) return false;
  // Opening the app lays out its rows afresh, so the staged levels come after.
  OpenAppSettled(*ui, AppTable::kResearch);
  // Here the order is opening first and staging second; ShowEmployees does it the other way round.
  // Swapping the two lines would let the opening lay out the rows over the staged levels.
  ManagementGallery::PrepareResearchDemo();
  // The description of the processor's boost clock, opened by its info button.
  if (name == "research-info")
    if (auto* app = ui->apps.empty() ? nullptr : dynamic_cast<LearningApp*>(ui->apps[AppTable::kResearch]))
      app->infoRow = 2;
  return true;
}

bool ShowMarketing(UIController* ui, const std::string& name) {
  if (!Marketing::Instance) return false;
  // Both flags are stored before StartApps, so that the taskbar it fills takes the app in and
  // OpenAppSettled has it to open.
  Data::SetBoolSetting("AppUnlocked" + std::to_string(AppTable::kMarketing), true);
  Data::SetBoolSetting("AppAdded" + std::to_string(AppTable::kMarketing), true);
  ui->StartApps();
  OpenAppSettled(*ui, AppTable::kMarketing);
  ManagementGallery::PrepareMarketingDemo();
  // The channels picture continues from the plain marketing one. The section has to be selected
  // before the click, since the index given to ClickUpgrade is meant for the section on show.
  if (name == "marketing-channels") {
    Marketing::Instance->SelectSection(1);
    Marketing::Instance->ClickUpgrade(1);
  }
  return true;
}

bool ShowFactoryOrShops(UIController* ui, const std::string& name) {
  // Both singletons are required for either picture, although "factory" and "shops" each stage
  // only their own part.
  if (!Factory::Instance || !Upgrades::Instance) return false;
  DesktopGallery::ShowDesktop(*ui);
  if (name == "factory") ManagementGallery::PrepareFactoryDemo();
  if (name == "shops") ManagementGallery::PrepareShopsDemo();
  // Both names open the same upgrades app and differ in the section passed here: "factory" gets
  // the factory section, and the other name routed to this step, "shops", falls to the shops
  // section. The section is staged before the window opens.
  ManagementGallery::PrepareUpgradesDemo(2, name == "factory" ? Upgrades::kFactorySection : Upgrades::kShopsSection);
  OpenAppSettled(*ui, AppTable::kUpgrades);
  return true;
}

bool ShowUpgrades(UIController* ui, const std::string& name) {
  if (!Upgrades::Instance) return false;
  DesktopGallery::ShowDesktop(*ui);
  // Only the exact name "upgrades" selects the office section. The other name in the table,
  // "upgrades-new-offices", takes the second branch, and so would a further name added for this
  // step.
  ManagementGallery::PrepareUpgradesDemo(2,
                                         name == "upgrades" ? Upgrades::kOfficeSection : Upgrades::kNewOfficesSection);
  OpenAppSettled(*ui, AppTable::kUpgrades);
  return true;
}

bool ShowOfficeLevel(UIController* ui, const std::string& name) {
  DesktopGallery::ShowDesktop(*ui);
  // The names count levels from one and the code from zero: "office-level-4" gives 3 and
  // "office-level-9" gives 8. A further name would also get 8 unless this choice is extended.
  const int level = name == "office-level-4" ? 3 : 8;
  ManagementGallery::PrepareUpgradesDemo(level);
  // The hub's level is written directly and the same value goes to the recolouring, so the staged
  // upgrades, the hub and the background agree on one level.
  ui->officeLevel = level;
  ui->UpdateBackgroundElementsColor(level);
  return true;
}

// The plain "companies" state matches none of the name tests below and stays on the ranking. The
// others start from that same opened window and add a page, an offer or a report to it.
bool ShowCompanies(UIController* ui, const std::string& name) {
  CompaniesRating* rating = CompaniesRating::Instance;
  if (!rating) return false;
  CompaniesGallery::PrepareDemo();
  // The taskbar takes the unlocked app, then the window opens on the ranking.
  ui->StartApps();
  OpenAppSettled(*ui, AppTable::kCompaniesRating);
  // Two names share the company page; the flag is true for "company-products" alone and picks that
  // variant.
  if (name == "company-page" || name == "company-products")
    CompaniesGallery::ShowCompanyPage(*rating, name == "company-products");
  if (name == "company-offer") CompaniesGallery::ShowOffer(*rating);
  if (name == "quarterly-report") CompaniesGallery::PrepareReport(*rating);
  return true;
}

// Unlike most app pictures, no window is opened through the hub here: each name asks the gallery
// for its own view of the partnership controller over the fresh desktop.
bool ShowDeals(UIController* ui, const std::string& name) {
  PartnershipController* deals = PartnershipController::Instance;
  if (!deals) return false;
  DesktopGallery::ShowDesktop(*ui);
  if (name == "deals-request") DealsGallery::ShowRequest(*deals);
  if (name == "deals-conversation") DealsGallery::ShowConversation(*deals);
  if (name == "deals-report") DealsGallery::ShowReport(*deals);
  if (name == "deals-part") DealsGallery::ShowPartNegotiation(*deals);
  return true;
}

bool ShowBrowser(UIController* ui, const std::string& name) {
  if (!CreatedList::Instance) return false;
  // The demo products are staged before the product list opens, and a section is chosen only after
  // that, because ShowSection needs both a product of the given kind and the open browser.
  BrowserGallery::PrepareBrowserDemo();
  OpenAppSettled(*ui, AppTable::kProductList);
  // Each picture shows one section of the browser, on a product that has it.
  struct Shot {
    // Matched against the state's name by text, not by pointer, since the name compared with it is
    // a std::string.
    const char* name;
    // The kind picks the product and the section the page to show for it. Kind 7 serves two
    // pictures, once with its testing section and once with its parts.
    int kind, section;
  };
  static constexpr Shot kShots[] = {
      {"browser-info", 0, CreatedList::kInfo},
      {"browser-chars", 1, CreatedList::kChars},
      {"browser-statistics", 0, CreatedList::kStatistics},
      {"browser-graph", 0, CreatedList::kGraph},
      {"browser-parts", 9, CreatedList::kParts},
      {"browser-requirements", 6, CreatedList::kRequirements},
      {"browser-testing", 7, CreatedList::kTesting},
      {"browser-laptop-parts", 7, CreatedList::kParts},
  };
  for (const Shot& shot : kShots)
    if (name == shot.name) BrowserGallery::ShowSection(*CreatedList::Instance, shot.kind, shot.section);
  // A laptop and an all-in-one switched on, with their game tests.
  if (name == "browser-laptop-on" || name == "browser-pc-on") {
    // The two switched-on pictures are not in kShots, so the loop above leaves them alone.
    // "browser-laptop-on" gives kind 7 and "browser-pc-on" kind 9, the same kinds the device
    // pictures use for a laptop and a PC.
    const int kind = name == "browser-laptop-on" ? 7 : 9;
    // Results are stored for the same kind and variant 0 that is shown next, and before the
    // testing section is selected, so that section finds them when it comes up.
    GameTesterGallery::StoreDemoResults(kind, 0);
    // The last two arguments are on and full screen, as in ShowDevice below: the device is lit but
    // stays inside the browser.
    BrowserGallery::ShowDevice(*CreatedList::Instance, kind, 0, true, false);
    CreatedList::Instance->SelectSection(CreatedList::kTesting);
  }
  return true;
}

bool ShowRivalLooks(UIController* ui, const std::string&) {
  DesktopGallery::ShowDesktop(*ui);
  RivalLooksGallery::Prepare();
  return true;
}

bool ShowNews(UIController* ui, const std::string& name) {
  auto* news = dynamic_cast<NewsApp*>(ui->apps[AppTable::kNews]);
  // The benchmarks app is required for all three names, even for "news", which never opens it. The
  // check stands before the demo data is staged.
  if (!news || !ui->HasApp(AppTable::kBenchmarks)) return false;
  DesktopGallery::ShowDesktop(*ui);
  ReleaseGallery::PrepareNewsDemo();
  // The feed as the screen would have built it with this market.
  news->feed.GenerateNews();
  if (name == "benchmarks-app") {
    OpenAppSettled(*ui, AppTable::kBenchmarks);
  } else {
    // Both news names go through this branch, so "news-preview" has an item opened before its
    // component preview is asked for.
    OpenAppSettled(*ui, AppTable::kNews);
    // The newest rival presentation of several products.
    for (const NewsFeedItem& item : news->feed.items)
      if (Data::GetInt("NewType" + std::to_string(item.id), -1) == 0 &&
          Data::GetStringArray("NewComponents" + std::to_string(item.id)).size() > 1) {
        // An item without a stored type reads as -1 and can't match type 0, and a presentation of
        // a single product is passed over too. The loop ends at the first hit, so later matches
        // don't replace the opened item.
        news->OpenNew(item.id);
        break;
      }
    // The preview belongs to the item opened in the loop above, so it can't be moved ahead of it;
    // its section is selected once the preview is open.
    if (name == "news-preview") {
      news->OpenComponentPreview(2);
      news->SelectPreviewSection(1);
    }
  }
  return true;
}

bool ShowStatistics(UIController* ui, const std::string& name) {
  // Each picture shows one graph type over one of its periods.
  struct Shot {
    const char* name;
    // Both are passed on as plain numbers to SelectGraphType and SelectPeriod. For example,
    // "statistics-spent" selects type 2 over period 2.
    int type, period;
  };
  static constexpr Shot kShots[] = {
      {"statistics-new", 0, 0},          {"statistics-company-value", 0, 0}, {"statistics-earned", 1, 1},
      {"statistics-spent", 2, 2},        {"statistics-copies", 3, 1},        {"statistics-fans", 4, 2},
      {"statistics-total-earned", 5, 0},
  };
  // "statistics-new" and "statistics-company-value" choose the same graph and period, 0 and 0.
  // They differ only in this line, which leaves the first without staged statistics.
  if (name != "statistics-new") ManagementGallery::PrepareStatisticsDemo();
  Data::SetBoolSetting("AppUnlocked" + std::to_string(AppTable::kStatistics), true);
  Data::SetBoolSetting("AppAdded" + std::to_string(AppTable::kStatistics), true);
  ui->StartApps();
  OpenAppSettled(*ui, AppTable::kStatistics);
  // The entry is looked up after StartApps and the opening, so the pointer comes from the list as
  // it stands now. The index is checked against the size first, and the cast gives null for an
  // entry of another type.
  auto* app = static_cast<size_t>(AppTable::kStatistics) < ui->apps.size()
                  ? dynamic_cast<StatisticsApp*>(ui->apps[static_cast<size_t>(AppTable::kStatistics)])
                  : nullptr;
  if (!app) return false;
  for (const Shot& shot : kShots)
    if (name == shot.name) {
      app->SelectGraphType(shot.type);
      app->SelectPeriod(shot.period);
    }
  return true;
}

bool ShowLevelTrack(UIController* ui, const std::string& name) {
  DesktopGallery::ShowDesktop(*ui);
  // The track's data is staged before its app opens. Each of the two names has its own demo, one
  // of them for the end of the track.
  if (name == "level-track") RewardsGallery::PrepareLevelTrackDemo();
  if (name == "level-track-end") RewardsGallery::PrepareLevelTrackEndDemo();
  OpenAppSettled(*ui, AppTable::kLevelTrack);
  return true;
}

bool ShowTutorial(UIController* ui, const std::string& name) {
  DesktopGallery::ShowDesktop(*ui);
  // The app that a tutorial page talks about is opened first and the page staged last, so the page
  // comes up over a settled window. "tutorial-welcome" opens none and stays on the desktop.
  if (name == "tutorial-designer") OpenAppSettled(*ui, AppTable::kDesigner);
  if (name == "tutorial-research") {
    ManagementGallery::PrepareResearchDemo();
    OpenAppSettled(*ui, AppTable::kResearch);
  }
  // Picks the tutorial step: 2 for the designer, 15 for research, and 0 for any other name, which
  // in the table means "tutorial-welcome".
  RewardsGallery::PrepareTutorialDemo(name == "tutorial-designer" ? 2 : name == "tutorial-research" ? 15 : 0);
  return true;
}

bool ShowInvitation(UIController* ui, const std::string&) {
  DesktopGallery::ShowDesktop(*ui);
  RewardsGallery::ShowInvitationPanel();
  return true;
}

bool ShowShop(UIController* ui, const std::string& name) {
  DesktopGallery::ShowDesktop(*ui);
  OpenAppSettled(*ui, AppTable::kShop);
  // Staged after the opening, because the confirmation is shown on top of the shop. The flag is
  // true for "shop-confirm" only.
  RewardsGallery::PrepareShopDemo(name == "shop-confirm");
  return true;
}

bool ShowAchievements(UIController* ui, const std::string&) {
  DesktopGallery::ShowDesktop(*ui);
  // Here the data comes before the window, the reverse of the shop, so the app opens on the staged
  // achievements.
  RewardsGallery::PrepareAchievementsDemo();
  OpenAppSettled(*ui, AppTable::kAchievements);
  return true;
}

bool ShowSandbox(UIController* ui, const std::string& name) {
  DesktopGallery::ShowDesktop(*ui);
  OpenAppSettled(*ui, AppTable::kSandbox);
  // The flag is true for "sandbox-panel" only, and the app is already open and settled when the
  // panel is asked for.
  RewardsGallery::PrepareSandboxDemo(name == "sandbox-panel");
  return true;
}

bool ShowEvent(UIController* ui, const std::string& name) {
  // Tested before the desktop is shown, so a missing event system leaves the hub untouched by this
  // step.
  if (!RandomEvents::Instance) return false;
  DesktopGallery::ShowDesktop(*ui);
  if (name == "event-plain") EventsGallery::ShowPlainEvent(*RandomEvents::Instance);
  if (name == "event-dilemma") EventsGallery::ShowDilemma(*RandomEvents::Instance);
  return true;
}

bool ShowGemGame(UIController* ui, const std::string& name) {
  // Both objects go by reference into either demo, so each of them must exist whichever game is
  // pictured.
  if (!GemGamesPanel::Instance || !DailyQuests::Instance) return false;
  DesktopGallery::ShowDesktop(*ui);
  // The lottery is the fallback: any name other than "gem-slot-machine" that the table sends here
  // shows it.
  if (name == "gem-slot-machine")
    RewardsGallery::ShowSlotMachineSpinning(*GemGamesPanel::Instance, *DailyQuests::Instance);
  else
    RewardsGallery::ShowLotteryWon(*GemGamesPanel::Instance, *DailyQuests::Instance);
  return true;
}

bool ShowLeaderboards(UIController* ui, const std::string&) {
  if (!LeaderboardsPanel::Instance) return false;
  DesktopGallery::ShowDesktop(*ui);
  // The boards are filled before Open, so the panel comes up with the demo entries.
  RewardsGallery::PrepareLeaderboardsDemo();
  LeaderboardsPanel::Instance->Open();
  return true;
}

bool ShowTools(UIController* ui, const std::string& name) {
  if (!ToolsLayer::Instance) return false;
  DesktopGallery::ShowDesktop(*ui);
  // The four names exclude each other, so one view at most is opened on the layer. A name that
  // matches none would leave the bare desktop and still count as success.
  if (name == "dev-console") ToolsGallery::ShowConsole(*ToolsLayer::Instance);
  if (name == "dev-tools") ToolsGallery::ShowDeveloperScreen(*ToolsLayer::Instance);
  if (name == "feedback-review") ToolsGallery::ShowFeedbackReview(*ToolsLayer::Instance);
  if (name == "year-report") ToolsGallery::ShowYearReport(*ToolsLayer::Instance);
  return true;
}

bool ShowHackerAttack(UIController* ui, const std::string&) {
  if (!MiniGamesController::Instance) return false;
  DesktopGallery::ShowDesktop(*ui);
  // Works on the attack game held by the controller itself, not on a separate one made for the
  // picture.
  HackerGallery::ShowTerminal(MiniGamesController::Instance->hackerAttack);
  return true;
}

bool ShowDevice(UIController* ui, const std::string& name) {
  // The laptop, PC and monitor looks in the product browser, lit and in full screen.
  auto* app = ui->apps.size() > AppTable::kProductList ? dynamic_cast<CreatedListApp*>(ui->apps[AppTable::kProductList])
                                                       : nullptr;
  // Both the list and its app are needed: the list shows the device, while the app holds the look
  // that carries the laptop's view.
  if (!CreatedList::Instance || !app) return false;
  BrowserGallery::PrepareBrowserDemo();
  OpenAppSettled(*ui, AppTable::kProductList);
  struct Shot {
    const char* name;
    // Kinds 7, 8 and 9 are the laptop, the monitor and the PC, as the names in the table show. The
    // variant picks one look of that kind, and the view is a side of the laptop: 0 front, 1 top, 2
    // side, 3 back, 4 box.
    int kind, variant, view;
    // Only "device-laptop-front" and "device-full-screen" are switched on, and only the latter
    // fills the screen.
    bool on, fullScreen;
  };
  static constexpr Shot kShots[] = {
      {"device-laptop-front", 7, 0, 0, true, false},
      {"device-laptop-top", 7, 0, 1, false, false},
      {"device-laptop-side", 7, 0, 2, false, false},
      {"device-laptop-back", 7, 0, 3, false, false},
      {"device-laptop-box", 7, 0, 4, false, false},
      {"device-laptop-compact", 7, 1, 0, false, false},
      {"device-laptop-compact-top", 7, 1, 1, false, false},
      {"device-pc-tower", 9, 1, 0, false, false},
      {"device-pc-mini", 9, 2, 0, false, false},
      {"device-monitor", 8, 0, 0, false, false},
      {"device-monitor-plain", 8, 1, 0, false, false},
      {"device-full-screen", 9, 0, 0, true, true},
  };
  for (const Shot& shot : kShots) {
    if (name != shot.name) continue;
    BrowserGallery::ShowDevice(*CreatedList::Instance, shot.kind, shot.variant, shot.on, shot.fullScreen);
    // Set after ShowDevice and for every match, not just for laptops. The PC and monitor entries
    // write 0, which also clears a view left by an earlier state: "device-laptop-side" leaves 2
    // and "device-pc-tower" puts it back to 0.
    app->CardLook().laptopView = shot.view;
  }
  return true;
}

bool ShowMusicPaused(UIController* ui, const std::string&) {
  // A pause (a game test with its videos, an ad break) leaves the resume pill.
  DesktopGallery::ShowDesktop(*ui);
  // This test comes after the desktop was shown, so a false answer here still leaves the desktop
  // changed.
  if (!MusicController::Instance) return false;
  MusicController::Instance->Pause();
  return true;
}

bool ShowSellings(UIController* ui, const std::string& name) {
  if (!ui->sellings) return false;
  DesktopGallery::ShowDesktop(*ui);
  // The component comes from the hub, not from an Instance pointer. The flag is true for
  // "sale-dialog" only, while "sellings" shows the same demo without the dialog.
  ReleaseGallery::PrepareSellingsDemo(*ui->sellings, name == "sale-dialog");
  return true;
}

// The one step that ignores the hub: it works on the presentation and the copies panel directly
// and doesn't reset the desktop first.
bool ShowRelease(UIController*, const std::string& name) {
  Presentation* p = Presentation::Instance;
  CopiesPanel* copies = CopiesPanel::Instance;
  // Both are required for all five names, although the two presentation pictures use only the
  // first.
  if (!p || !copies) return false;
  // Records of the market so far, so the reviews weigh the new products
  // against rivals rather than against an empty market.
  const std::pair<int, int> records[] = {{0, 230}, {1, 270}};
  for (const auto& [kind, rate] : records) {
    const std::string key = Variables::OfficeKeys[static_cast<size_t>(kind)] + "MaxTechRate";
    // Raises a record but never lowers it. With nothing stored, kind 0 reads as 1 and becomes 230;
    // a stored 300 stays. Running the step twice therefore changes nothing more.
    if (Data::GetInt(key, 1) < rate) Data::SetInt(key, rate);
  }
  if (name == "presentation") ReleaseGallery::PreparePresentationDemo(*p, false);
  if (name == "presentation-overview") ReleaseGallery::PreparePresentationDemo(*p, true);
  if (name == "production-run") ReleaseGallery::PrepareProductionRunDemo(*p, *copies);
  if (name == "reveal") ReleaseGallery::PrepareRevealDemo(*p, *copies);
  if (name == "benchmarks") ReleaseGallery::PrepareBenchmarksDemo(*p, *copies);
  return true;
}

// One table row, tying a name to its set-up step. The step receives the name again, so one
// function can serve many rows.
struct State {
  const char* name;
  SetUp setUp;
};

// The game screen's demo states in the order the help lists them.
constexpr State kStates[] = {
    {"desktop", ShowDesktop},
    {"add-apps", ShowAddApps},
    {"app-window", ShowAppWindow},
    {"notification", ShowNotification},
    {"designer-name", ShowDesigner},
    {"designer-chars", ShowDesigner},
    {"designer-design", ShowDesigner},
    {"designer-price", ShowDesigner},
    {"designer-laptop-parts", ShowDesigner},
    {"designer-pc-parts", ShowDesigner},
    {"designer-os-name", ShowDesigner},
    {"designer-os-design", ShowDesigner},
    {"designer-os-requirements", ShowDesigner},
    {"designer-os-price", ShowDesigner},
    {"designer-locked-look", ShowDesigner},
    {"designer-unlock-panel", ShowDesigner},
    {"designer-unlocked-look", ShowDesigner},
    {"employees", ShowEmployees},
    {"research", ShowResearch},
    {"research-info", ShowResearch},
    {"presentation", ShowRelease},
    {"presentation-overview", ShowRelease},
    {"production-run", ShowRelease},
    {"reveal", ShowRelease},
    {"benchmarks", ShowRelease},
    {"sellings", ShowSellings},
    {"sale-dialog", ShowSellings},
    {"marketing", ShowMarketing},
    {"marketing-channels", ShowMarketing},
    {"factory", ShowFactoryOrShops},
    {"shops", ShowFactoryOrShops},
    {"upgrades", ShowUpgrades},
    {"upgrades-new-offices", ShowUpgrades},
    {"office-level-4", ShowOfficeLevel},
    {"office-level-9", ShowOfficeLevel},
    {"companies", ShowCompanies},
    {"company-page", ShowCompanies},
    {"company-products", ShowCompanies},
    {"company-offer", ShowCompanies},
    {"quarterly-report", ShowCompanies},
    {"deals-request", ShowDeals},
    {"deals-conversation", ShowDeals},
    {"deals-report", ShowDeals},
    {"deals-part", ShowDeals},
    {"browser-info", ShowBrowser},
    {"browser-chars", ShowBrowser},
    {"browser-statistics", ShowBrowser},
    {"browser-graph", ShowBrowser},
    {"browser-parts", ShowBrowser},
    {"browser-requirements", ShowBrowser},
    {"browser-testing", ShowBrowser},
    {"browser-laptop-parts", ShowBrowser},
    {"browser-laptop-on", ShowBrowser},
    {"browser-pc-on", ShowBrowser},
    {"game-tester-list", ShowOsApp},
    {"game-tester-run", ShowOsApp},
    {"game-tester-results", ShowOsApp},
    {"rival-looks", ShowRivalLooks},
    {"news", ShowNews},
    {"news-preview", ShowNews},
    {"benchmarks-app", ShowNews},
    {"statistics-new", ShowStatistics},
    {"statistics-company-value", ShowStatistics},
    {"statistics-earned", ShowStatistics},
    {"statistics-spent", ShowStatistics},
    {"statistics-copies", ShowStatistics},
    {"statistics-fans", ShowStatistics},
    {"statistics-total-earned", ShowStatistics},
    {"level-track", ShowLevelTrack},
    {"level-track-end", ShowLevelTrack},
    {"shop", ShowShop},
    {"shop-confirm", ShowShop},
    {"achievements", ShowAchievements},
    {"sandbox", ShowSandbox},
    {"sandbox-panel", ShowSandbox},
    {"event-plain", ShowEvent},
    {"event-dilemma", ShowEvent},
    {"hacker-attack", ShowHackerAttack},
    {"dev-console", ShowTools},
    {"dev-tools", ShowTools},
    {"feedback-review", ShowTools},
    {"year-report", ShowTools},
    {"gem-slot-machine", ShowGemGame},
    {"gem-lottery", ShowGemGame},
    {"leaderboards", ShowLeaderboards},
    {"tutorial-welcome", ShowTutorial},
    {"tutorial-designer", ShowTutorial},
    {"tutorial-research", ShowTutorial},
    {"invitation", ShowInvitation},
    {"device-laptop-front", ShowDevice},
    {"device-laptop-top", ShowDevice},
    {"device-laptop-side", ShowDevice},
    {"device-laptop-back", ShowDevice},
    {"device-laptop-box", ShowDevice},
    {"device-laptop-compact", ShowDevice},
    {"device-laptop-compact-top", ShowDevice},
    {"device-pc-tower", ShowDevice},
    {"device-pc-mini", ShowDevice},
    {"device-monitor", ShowDevice},
    {"device-monitor-plain", ShowDevice},
    {"device-full-screen", ShowDevice},
    {"os-desktop-0", ShowOsDesktop},
    {"os-desktop-1", ShowOsDesktop},
    {"os-desktop-2", ShowOsDesktop},
    {"os-desktop-3", ShowOsDesktop},
    {"os-desktop-4", ShowOsDesktop},
    {"os-desktop-5", ShowOsDesktop},
    {"os-desktop-6", ShowOsDesktop},
    {"os-installer", ShowOsDesktop},
    {"os-login", ShowOsDesktop},
    {"os-settings", ShowOsDesktop},
    {"os-browser", ShowOsDesktop},
    {"music-paused", ShowMusicPaused},
    {"keyboard-highlight", ShowDesktop},
};

// The states that a gallery of the in-game system lists itself.
struct Family {
  // Asked only for names that kStates doesn't hold, so the table wins if a name should appear in
  // both.
  bool (*has)(const std::string& name);
  SetUp setUp;
  // False where the pictures show an app of the in-game system over the
  // desktop as it stands, top bar and all.
  bool refreshesTopBar;
};
// Searched from the top, and the first family that knows the name is taken. A family added here
// also has to be added to Names and Has, which call the galleries directly and don't read this
// array.
const Family kFamilies[] = {
    {OsApps2Gallery::IsState, ShowOsApp, false},
    {OsAppsGallery::IsState, ShowOsApp, true},
};

// Compares by text from the top, so the first of two equal names would win. The pointer leads into
// the constant table and stays valid for the whole run; null means the name is not in it.
const State* FindState(const std::string& name) {
  for (const State& s : kStates)
    if (name == s.name) return &s;
  return nullptr;
}
}  // namespace

namespace GalleryStates {

// Lists the table first and the two galleries after it, the same order in which Prepare searches.
// The names are copied, so the caller owns the result.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const State& s : kStates) names.emplace_back(s.name);
  for (const std::string& g : OsApps2Gallery::States()) names.push_back(g);
  for (const std::string& g : OsAppsGallery::States()) names.push_back(g);
  return names;
}

bool Has(const std::string& name) {
  // Tells only whether a name is known. Prepare can still answer false for it when an object that
  // its step needs is missing.
  return FindState(name) || OsApps2Gallery::IsState(name) || OsAppsGallery::IsState(name);
}

// Answers false without a hub, for an unknown name, or when the step gives up. The database and
// the quiet-pages flag are dealt with before the name is looked up, so even a false answer for an
// unknown name can leave them changed.
bool Prepare(const std::string& name) {
  UIController* ui = UIController::Instance;
  if (!ui) return false;
  // The designer's and the research app's rows read the component database.
  if (!Data::IsDatabaseLoaded()) Data::InitializeComponentsDatabase(Data::GetBool("IsLongMode", false));
  // The once-only info pages belong to the tutorial's own pictures.
  TrainingController::QuietPages = name.rfind("tutorial-", 0) != 0;

  SetUp setUp = nullptr;
  // Stays true for states from the table; only a family can switch it off.
  bool refreshTopBar = true;
  if (const State* s = FindState(name)) setUp = s->setUp;
  for (const Family& f : kFamilies)
    if (!setUp && f.has(name)) {
      // Step and top-bar choice are taken together from the same family. Once the step is set, the
      // test above skips the families that remain.
      setUp = f.setUp;
      refreshTopBar = f.refreshesTopBar;
    }
  // The null test must come first, since calling an empty function pointer is undefined.
  if (!setUp || !setUp(ui, name)) return false;
  // Leaving early is still a success: the picture is ready and only the refresh of the bar is
  // skipped.
  if (!refreshTopBar) return true;
  // The top bar shows what the demo put into the slot.
  UIController::UpdateMoney();
  UIController::UpdateFans();
  ui->UpdateResearchPoints();
  return true;
}

// The keyboard highlight's picture: the arrow keys move the selection onto
// the desktop, as a player presses them: down twice, then right, each held
// for a moment.
void PressKeys(const std::string& name, double runTime) {
  // Other states leave the keyboard input alone, so this can be called for whichever state is on
  // show.
  if (name != "keyboard-highlight") return;
  ImGuiIO& io = ImGui::GetIO();
  // KeyMap turns Dear ImGui's key names into indices of KeysDown. An unmapped key holds -1, which
  // would index before the array, hence the check that follows.
  const int down = io.KeyMap[ImGuiKey_DownArrow], right = io.KeyMap[ImGuiKey_RightArrow];
  if (down < 0 || right < 0) return;
  // Written on each call, so the key is released as soon as the time leaves a window. At 0.55 it
  // is down, at 0.65 up and at 0.75 down again, which makes two presses. Frames must be shorter
  // than the 0.1 s windows and gap, or a press can be missed or two can merge.
  io.KeysDown[down] = (runTime > 0.5 && runTime < 0.6) || (runTime > 0.7 && runTime < 0.8);
  // Starts after the second press down has ended at 0.8, so the two directions are never held
  // together.
  io.KeysDown[right] = runTime > 0.9 && runTime < 1.0;
}

// Only "rival-looks" draws anything here. Its drawing gets the total run time instead of the
// frame's step, so the unused dt is left unnamed.
void DrawOver(const std::string& name, float /*dt*/, double runTime) {
  if (name == "rival-looks") RivalLooksGallery::Draw(static_cast<float>(runTime));
}

}  // namespace GalleryStates
