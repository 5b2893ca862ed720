// Silicon Dynasty: opens the window and runs the frame loop.
//
// Flags (`--help` lists them; for players, CI and the screenshot gallery):
//   --help                 print the options and end
//   --quit-after SECONDS   end the game by itself after this much real time
//   --frames N             end the game by itself after N frames
//   --data-dir DIR         keep saves and settings in DIR instead of the user's data folder
//   --size WxH             play in a window of this size (never full screen) for this run
//   --screenshot FILE      write the last frame as a PNG before quitting
//   --language N           play in language N (0 English, 1 Russian, ... 14 Arabic), kept
//   --developer            turn the developer tools on (kept in the settings)
//   --screen NAME          start on another screen with a prepared state:
//                          boot (default), menu, newgame (the menu with the
//                          new-game panel open), game (a fresh company) or
//                          loading (the loading screen on the way from the
//                          menu to the game), or one of the game screen's
//                          demo states (see kGalleryStates below)
#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "app/game_screen.h"
#include "app/screen_factory.h"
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
#include "platform/device.h"
#include "platform/frame_pacer.h"
#include "platform/game_service.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/ui/window.h"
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
#include "shell/initialization_controller.h"
#include "shell/main_menu_ui.h"
#include "shell/scene_controller.h"
#include "shell/settings_script.h"
#include "shell/ui/boot_screen.h"
#include "shell/ui/desktop_gallery.h"
#include "shell/ui/loading_cover.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/menu_gallery.h"
#include "shell/ui_controller.h"
#include "simulation/companies_rating.h"
#include "simulation/initialization.h"
#include "simulation/partnership_controller.h"
#include "simulation/ui/companies_gallery.h"
#include "simulation/ui/deals_gallery.h"
#include "simulation/ui/new_game_panel.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/social_platforms_controller.h"
#include "state/variables.h"
#include "tools/ui/tools_gallery.h"
#include "tools/ui/tools_layer.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/music_controller.h"
#include "ui_kit/navigation.h"
#include "ui_kit/screen_fit.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {
// The game screen's demo states for the screenshot gallery: each starts a
// fresh company on the game screen and then prepares what the picture shows.
constexpr const char* kGalleryStates[] = {
    "desktop",
    "add-apps",
    "app-window",
    "notification",
    "designer-name",
    "designer-chars",
    "designer-design",
    "designer-price",
    "designer-laptop-parts",
    "designer-pc-parts",
    "designer-os-name",
    "designer-os-design",
    "designer-os-requirements",
    "designer-os-price",
    "designer-locked-look",
    "designer-unlock-panel",
    "designer-unlocked-look",
    "employees",
    "research",
    "research-info",
    "presentation",
    "presentation-overview",
    "production-run",
    "reveal",
    "benchmarks",
    "sellings",
    "sale-dialog",
    "marketing",
    "marketing-channels",
    "factory",
    "shops",
    "upgrades",
    "upgrades-new-offices",
    "office-level-4",
    "office-level-9",
    "companies",
    "company-page",
    "company-products",
    "company-offer",
    "quarterly-report",
    "deals-request",
    "deals-conversation",
    "deals-report",
    "deals-part",
    "browser-info",
    "browser-chars",
    "browser-statistics",
    "browser-graph",
    "browser-parts",
    "browser-requirements",
    "browser-testing",
    "browser-laptop-parts",
    "browser-laptop-on",
    "browser-pc-on",
    "game-tester-list",
    "game-tester-run",
    "game-tester-results",
    "rival-looks",
    "news",
    "news-preview",
    "benchmarks-app",
    "statistics-new",
    "statistics-company-value",
    "statistics-earned",
    "statistics-spent",
    "statistics-copies",
    "statistics-fans",
    "statistics-total-earned",
    "level-track",
    "level-track-end",
    "shop",
    "shop-confirm",
    "achievements",
    "sandbox",
    "sandbox-panel",
    "event-plain",
    "event-dilemma",
    "hacker-attack",
    "dev-console",
    "dev-tools",
    "feedback-review",
    "year-report",
    "gem-slot-machine",
    "gem-lottery",
    "leaderboards",
    "tutorial-welcome",
    "tutorial-designer",
    "tutorial-research",
    "invitation",
    "device-laptop-front",
    "device-laptop-top",
    "device-laptop-side",
    "device-laptop-back",
    "device-laptop-box",
    "device-laptop-compact",
    "device-laptop-compact-top",
    "device-pc-tower",
    "device-pc-mini",
    "device-monitor",
    "device-monitor-plain",
    "device-full-screen",
    "os-desktop-0",
    "os-desktop-1",
    "os-desktop-2",
    "os-desktop-3",
    "os-desktop-4",
    "os-desktop-5",
    "os-desktop-6",
    "os-installer",
    "os-login",
    "os-settings",
    "os-browser",
    "music-paused",
    "keyboard-highlight",
};

bool IsGalleryState(const std::string& name) {
  return std::any_of(std::begin(kGalleryStates), std::end(kGalleryStates), [&](const char* s) { return name == s; }) ||
         OsApps2Gallery::IsState(name) || OsAppsGallery::IsState(name);
}

struct Options {
  double quitAfter = -1;
  long frames = -1;
  std::string dataDir;
  std::string screenshot;
  std::string screen = "boot";
  int width = 1600;
  int height = 900;
  bool sizeGiven = false;
  bool developer = false;
  int language = -1;
};

constexpr const char* kHelp =
    "Usage: silicon-dynasty [OPTIONS]\n"
    "\n"
    "  --help                 print these options and end\n"
    "  --size WxH             play in a window of WIDTHxHEIGHT pixels for this run,\n"
    "                         never full screen (F11 and the settings still switch)\n"
    "  --data-dir DIR         keep saves and settings in DIR instead of the user's data folder\n"
    "  --quit-after SECONDS   end the game by itself after this much real time\n"
    "  --frames N             end the game by itself after N frames\n"
    "  --screenshot FILE      write the last frame as a PNG before quitting\n"
    "  --language N           play in language N (0 English, 1 Russian, 10 Chinese,\n"
    "                         7 Hindi, 14 Arabic, ...), kept as the chosen language\n"
    "  --developer            turn the developer tools on: the console opens with the ` key\n"
    "                         on the game screen (kept; setboolsetting.DeveloperTools.false ends it)\n"
    "  --screen NAME          start on another screen with a prepared state: boot (default),\n"
    "                         menu, newgame, settings, saves, game, loading, or a demo state\n"
    "                         of the game screen\n"
    "\n"
    "In the game, F11 switches between full screen and a window; the settings\n"
    "(Display) choose the window's size, and the choice is kept for the next start.\n";

// Exit code of a --help run: printed, nothing else to do.
constexpr int kHelpShown = -1;

int Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return kHelpShown;
    }
    auto next = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", what);
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--quit-after") {
      const char* v = next("--quit-after");
      if (!v) return 0;
      o.quitAfter = std::atof(v);
    } else if (a == "--frames") {
      const char* v = next("--frames");
      if (!v) return 0;
      o.frames = std::atol(v);
      if (o.frames < 1) {
        std::fprintf(stderr, "--frames wants a number of frames above 0\n");
        return 0;
      }
    } else if (a == "--developer") {
      o.developer = true;
    } else if (a == "--data-dir") {
      const char* v = next("--data-dir");
      if (!v) return 0;
      o.dataDir = v;
    } else if (a == "--screenshot") {
      const char* v = next("--screenshot");
      if (!v) return 0;
      o.screenshot = v;
    } else if (a == "--screen") {
      const char* v = next("--screen");
      if (!v) return 0;
      o.screen = v;
      if (o.screen != "boot" && o.screen != "menu" && o.screen != "newgame" && o.screen != "game" &&
          o.screen != "loading" && o.screen != "settings" && o.screen != "saves" && !IsGalleryState(o.screen)) {
        std::string names;
        for (const char* g : kGalleryStates) names += std::string(", ") + g;
        for (const std::string& g : OsApps2Gallery::States()) names += ", " + g;
        for (const std::string& g : OsAppsGallery::States()) names += ", " + g;
        std::fprintf(stderr, "--screen wants boot, menu, newgame, settings, saves, game, loading%s\n", names.c_str());
        return 0;
      }
    } else if (a == "--language") {
      const char* v = next("--language");
      if (!v) return 0;
      char* end = nullptr;
      const long n = std::strtol(v, &end, 10);
      if (end == v || *end != '\0' || n < 0 || n >= LanguageController::kLanguageCount) {
        std::fprintf(stderr, "--language wants a language number from 0 to %d\n",
                     LanguageController::kLanguageCount - 1);
        return 0;
      }
      o.language = static_cast<int>(n);
    } else if (a == "--size") {
      const char* v = next("--size");
      if (!v || std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width < 320 || o.height < 240) {
        std::fprintf(stderr, "--size wants WIDTHxHEIGHT\n");
        return 0;
      }
      o.sizeGiven = true;
    } else {
      std::fprintf(stderr, "Unknown option %s\n", a.c_str());
      return 0;
    }
  }
  return 1;
}

// Before any window exists: full screen when the stored preference
// "FullScreen" (default 1) is 1. A window size asked for on the command line wins.
bool PreloadFullScreen(const Options& o) {
  if (o.sizeGiven) return false;
  return KeyValueStore::Instance().GetInt("FullScreen", 1) == 1;
}

// The window's size: the command line's, else the stored preference "WindowSize".
void PreloadWindowSize(Options& o) {
  if (o.sizeGiven) return;
  int w = 0, h = 0;
  if (SettingsScript::ParseSize(KeyValueStore::Instance().GetString("WindowSize", ""), w, h)) {
    o.width = w;
    o.height = h;
  }
}

// What the store and the sign-in ask of the screens.
void ConnectShell() {
  Data::hooks.loadScene = [](const std::string& scene) { SceneController::LoadScene(scene); };
  Data::hooks.currentScene = [] { return SceneController::CurrentScene; };
  Data::hooks.sceneChanging = [] { return SceneController::Instance && SceneController::Instance->IsChanging(); };
  Data::hooks.mainMenuExists = [] { return MainMenuUI::Instance != nullptr; };
  Data::hooks.showCloudSaveIcon = [](bool success) {
    if (MainMenuUI::Instance) MainMenuUI::Instance->ShowCloudSaveIcon(success);
  };
  Data::hooks.showLogoNotLoaded = [] { MainMenuUI::ShowLogoNotLoaded(); };
  Data::hooks.showSaveFileTooBig = [] { MainMenuUI::ShowSaveFileTooBig(); };

  // The sign-in reports its steps to the boot screen's status line and cloud icon.
  SocialPlatformsController::hooks.setStatus = [](const std::string& text) {
    InitializationController::ConnectionStatus = text;
  };
  SocialPlatformsController::hooks.cloudStep = [](SocialPlatformsController::CloudStep step) {
    using Step = SocialPlatformsController::CloudStep;
    switch (step) {
      case Step::Started:
        InitializationController::CloudConnectionStarted = true;
        break;
      case Step::Succeeded:
        InitializationController::CloudConnectionSucceded = true;
        break;
      case Step::Failed:
        InitializationController::CloudConnectionFailed = true;
        break;
      case Step::Canceled:
        InitializationController::CloudConnectionCanceled = true;
        break;
    }
  };
}

// The gallery's "game" start: a company founded just now, when the profile has none.
void PrepareGame() {
  if (Data::GetIntSetting("SavesAmount", 0) > 0 && Data::HasSaveRecord()) return;
  MenuGallery::FoundCompany();
}

// Opens app `id` in its window and runs the hub until the zoom has settled.
void OpenAppSettled(UIController& ui, int id) {
  ui._appDelay = 0;
  ui.OpenApp(id);
  for (float t = 0; t < 0.8f; t += 0.05f) ui.Update(0.05f);
}

// Prepares demo state `name` on the live game screen (after its start step).
// Answers false when the screen's objects it needs are missing.
bool PrepareGalleryState(const std::string& name) {
  UIController* ui = UIController::Instance;
  if (!ui) return false;
  // The designer's and the research app's rows read the component database.
  if (!Data::IsDatabaseLoaded()) Data::InitializeComponentsDatabase(Data::GetBool("IsLongMode", false));
  // The once-only info pages belong to the tutorial's own pictures.
  TrainingController::QuietPages = name.rfind("tutorial-", 0) != 0;

  if (name == "desktop" || name == "keyboard-highlight") {
    DesktopGallery::ShowDesktop(*ui);
  } else if (OsApps2Gallery::IsState(name)) {
    DesktopGallery::ShowDesktop(*ui);
    return OsApps2Gallery::Prepare(name);
  } else if (OsGallery::Has(name)) {
    // The in-game system full screen over a company's desktop.
    DesktopGallery::ShowDesktop(*ui);
    if (!OSPreview::Instance || !OsGallery::Show(*OSPreview::Instance, name)) return false;
  } else if (name == "add-apps") {
    DesktopGallery::ShowAddApps(*ui);
  } else if (name == "app-window") {
    DesktopGallery::ShowAppWindow(*ui);
  } else if (name == "notification") {
    DesktopGallery::ShowNotification(*ui);
  } else if (name.rfind("designer-", 0) == 0) {
    auto* app = ui->apps.empty() ? nullptr : dynamic_cast<CreationApp*>(ui->apps[AppTable::kDesigner]);
    if (!app) return false;
    DesignerGallery::PrepareDemo();
    // Opening the designer starts it on its first page, so the page comes after.
    OpenAppSettled(*ui, AppTable::kDesigner);
    DesignerGallery::Show(*app, name);
  } else if (name == "employees") {
    ManagementGallery::PrepareEmployeesDemo();
    OpenAppSettled(*ui, AppTable::kEmployees);
  } else if (name == "research" || name == "research-info") {
    if (!Learning::Instance) return false;
    // Opening the app lays out its rows afresh, so the staged levels come after.
    OpenAppSettled(*ui, AppTable::kResearch);
    ManagementGallery::PrepareResearchDemo();
    // The description of the processor's boost clock, opened by its info button.
    if (name == "research-info")
      if (auto* app = ui->apps.empty() ? nullptr : dynamic_cast<LearningApp*>(ui->apps[AppTable::kResearch]))
        app->infoRow = 2;
  } else if (name == "marketing" || name == "marketing-channels") {
    if (!Marketing::Instance) return false;
    Data::SetBoolSetting("AppUnlocked" + std::to_string(AppTable::kMarketing), true);
    Data::SetBoolSetting("AppAdded" + std::to_string(AppTable::kMarketing), true);
    ui->StartApps();
    OpenAppSettled(*ui, AppTable::kMarketing);
    ManagementGallery::PrepareMarketingDemo();
    if (name == "marketing-channels") {
      Marketing::Instance->SelectSection(1);
      Marketing::Instance->ClickUpgrade(1);
    }
  } else if (name == "factory" || name == "shops") {
    if (!Factory::Instance || !Upgrades::Instance) return false;
    DesktopGallery::ShowDesktop(*ui);
    if (name == "factory") ManagementGallery::PrepareFactoryDemo();
    if (name == "shops") ManagementGallery::PrepareShopsDemo();
    ManagementGallery::PrepareUpgradesDemo(2, name == "factory" ? Upgrades::kFactorySection : Upgrades::kShopsSection);
    OpenAppSettled(*ui, AppTable::kUpgrades);
  } else if (name == "upgrades" || name == "upgrades-new-offices") {
    if (!Upgrades::Instance) return false;
    DesktopGallery::ShowDesktop(*ui);
    ManagementGallery::PrepareUpgradesDemo(
        2, name == "upgrades" ? Upgrades::kOfficeSection : Upgrades::kNewOfficesSection);
    OpenAppSettled(*ui, AppTable::kUpgrades);
  } else if (name == "office-level-4" || name == "office-level-9") {
    DesktopGallery::ShowDesktop(*ui);
    const int level = name == "office-level-4" ? 3 : 8;
    ManagementGallery::PrepareUpgradesDemo(level);
    ui->officeLevel = level;
    ui->UpdateBackgroundElementsColor(level);
  } else if (name == "companies" || name == "company-page" || name == "company-products" || name == "company-offer" ||
             name == "quarterly-report") {
    CompaniesRating* rating = CompaniesRating::Instance;
    if (!rating) return false;
    CompaniesGallery::PrepareDemo();
    // The taskbar takes the unlocked app, then the window opens on the ranking.
    ui->StartApps();
    OpenAppSettled(*ui, AppTable::kCompaniesRating);
    if (name == "company-page" || name == "company-products")
      CompaniesGallery::ShowCompanyPage(*rating, name == "company-products");
    if (name == "company-offer") CompaniesGallery::ShowOffer(*rating);
    if (name == "quarterly-report") CompaniesGallery::PrepareReport(*rating);
  } else if (name.rfind("deals-", 0) == 0) {
    PartnershipController* deals = PartnershipController::Instance;
    if (!deals) return false;
    DesktopGallery::ShowDesktop(*ui);
    if (name == "deals-request") DealsGallery::ShowRequest(*deals);
    if (name == "deals-conversation") DealsGallery::ShowConversation(*deals);
    if (name == "deals-report") DealsGallery::ShowReport(*deals);
    if (name == "deals-part") DealsGallery::ShowPartNegotiation(*deals);
  } else if (name.rfind("browser-", 0) == 0) {
    if (!CreatedList::Instance) return false;
    BrowserGallery::PrepareBrowserDemo();
    OpenAppSettled(*ui, AppTable::kProductList);
    // Each picture shows one section of the browser, on a product that has it.
    struct Shot {
      const char* name;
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
      const int kind = name == "browser-laptop-on" ? 7 : 9;
      GameTesterGallery::StoreDemoResults(kind, 0);
      BrowserGallery::ShowDevice(*CreatedList::Instance, kind, 0, true, false);
      CreatedList::Instance->SelectSection(CreatedList::kTesting);
    }
  } else if (GameTesterGallery::IsState(name)) {
    DesktopGallery::ShowDesktop(*ui);
    if (!GameTesterGallery::Prepare(name)) return false;
  } else if (name == "rival-looks") {
    DesktopGallery::ShowDesktop(*ui);
    RivalLooksGallery::Prepare();
  } else if (name == "news" || name == "news-preview" || name == "benchmarks-app") {
    auto* news = dynamic_cast<NewsApp*>(ui->apps[AppTable::kNews]);
    if (!news || !ui->HasApp(AppTable::kBenchmarks)) return false;
    DesktopGallery::ShowDesktop(*ui);
    ReleaseGallery::PrepareNewsDemo();
    // The feed as the screen would have built it with this market.
    news->feed.GenerateNews();
    if (name == "benchmarks-app") {
      OpenAppSettled(*ui, AppTable::kBenchmarks);
    } else {
      OpenAppSettled(*ui, AppTable::kNews);
      // The newest rival presentation of several products.
      for (const NewsFeedItem& item : news->feed.items)
        if (Data::GetInt("NewType" + std::to_string(item.id), -1) == 0 &&
            Data::GetStringArray("NewComponents" + std::to_string(item.id)).size() > 1) {
          news->OpenNew(item.id);
          break;
        }
      if (name == "news-preview") {
        news->OpenComponentPreview(2);
        news->SelectPreviewSection(1);
      }
    }
  } else if (name.rfind("statistics-", 0) == 0) {
    // Each picture shows one graph type over one of its periods.
    struct Shot {
      const char* name;
      int type, period;
    };
    static constexpr Shot kShots[] = {
        {"statistics-new", 0, 0},          {"statistics-company-value", 0, 0}, {"statistics-earned", 1, 1},
        {"statistics-spent", 2, 2},        {"statistics-copies", 3, 1},        {"statistics-fans", 4, 2},
        {"statistics-total-earned", 5, 0},
    };
    if (name != "statistics-new") ManagementGallery::PrepareStatisticsDemo();
    Data::SetBoolSetting("AppUnlocked" + std::to_string(AppTable::kStatistics), true);
    Data::SetBoolSetting("AppAdded" + std::to_string(AppTable::kStatistics), true);
    ui->StartApps();
    OpenAppSettled(*ui, AppTable::kStatistics);
    auto* app = static_cast<size_t>(AppTable::kStatistics) < ui->apps.size()
                    ? dynamic_cast<StatisticsApp*>(ui->apps[static_cast<size_t>(AppTable::kStatistics)])
                    : nullptr;
    if (!app) return false;
    for (const Shot& shot : kShots)
      if (name == shot.name) {
        app->SelectGraphType(shot.type);
        app->SelectPeriod(shot.period);
      }
  } else if (name == "level-track" || name == "level-track-end") {
    DesktopGallery::ShowDesktop(*ui);
    if (name == "level-track") RewardsGallery::PrepareLevelTrackDemo();
    if (name == "level-track-end") RewardsGallery::PrepareLevelTrackEndDemo();
    OpenAppSettled(*ui, AppTable::kLevelTrack);
  } else if (name.rfind("tutorial-", 0) == 0) {
    DesktopGallery::ShowDesktop(*ui);
    if (name == "tutorial-designer") OpenAppSettled(*ui, AppTable::kDesigner);
    if (name == "tutorial-research") {
      ManagementGallery::PrepareResearchDemo();
      OpenAppSettled(*ui, AppTable::kResearch);
    }
    RewardsGallery::PrepareTutorialDemo(name == "tutorial-designer" ? 2 : name == "tutorial-research" ? 15 : 0);
  } else if (name == "invitation") {
    DesktopGallery::ShowDesktop(*ui);
    RewardsGallery::ShowInvitationPanel();
  } else if (name == "shop" || name == "shop-confirm") {
    DesktopGallery::ShowDesktop(*ui);
    OpenAppSettled(*ui, AppTable::kShop);
    RewardsGallery::PrepareShopDemo(name == "shop-confirm");
  } else if (name == "achievements") {
    DesktopGallery::ShowDesktop(*ui);
    RewardsGallery::PrepareAchievementsDemo();
    OpenAppSettled(*ui, AppTable::kAchievements);
  } else if (name == "sandbox" || name == "sandbox-panel") {
    DesktopGallery::ShowDesktop(*ui);
    OpenAppSettled(*ui, AppTable::kSandbox);
    RewardsGallery::PrepareSandboxDemo(name == "sandbox-panel");
  } else if (name == "event-plain" || name == "event-dilemma") {
    if (!RandomEvents::Instance) return false;
    DesktopGallery::ShowDesktop(*ui);
    if (name == "event-plain") EventsGallery::ShowPlainEvent(*RandomEvents::Instance);
    if (name == "event-dilemma") EventsGallery::ShowDilemma(*RandomEvents::Instance);
  } else if (name == "gem-slot-machine" || name == "gem-lottery") {
    if (!GemGamesPanel::Instance || !DailyQuests::Instance) return false;
    DesktopGallery::ShowDesktop(*ui);
    if (name == "gem-slot-machine")
      RewardsGallery::ShowSlotMachineSpinning(*GemGamesPanel::Instance, *DailyQuests::Instance);
    else
      RewardsGallery::ShowLotteryWon(*GemGamesPanel::Instance, *DailyQuests::Instance);
  } else if (name == "leaderboards") {
    if (!LeaderboardsPanel::Instance) return false;
    DesktopGallery::ShowDesktop(*ui);
    RewardsGallery::PrepareLeaderboardsDemo();
    LeaderboardsPanel::Instance->Open();
  } else if (name == "dev-console" || name == "dev-tools" || name == "feedback-review" || name == "year-report") {
    if (!ToolsLayer::Instance) return false;
    DesktopGallery::ShowDesktop(*ui);
    if (name == "dev-console") ToolsGallery::ShowConsole(*ToolsLayer::Instance);
    if (name == "dev-tools") ToolsGallery::ShowDeveloperScreen(*ToolsLayer::Instance);
    if (name == "feedback-review") ToolsGallery::ShowFeedbackReview(*ToolsLayer::Instance);
    if (name == "year-report") ToolsGallery::ShowYearReport(*ToolsLayer::Instance);
  } else if (name == "hacker-attack") {
    if (!MiniGamesController::Instance) return false;
    DesktopGallery::ShowDesktop(*ui);
    HackerGallery::ShowTerminal(MiniGamesController::Instance->hackerAttack);
  } else if (name.rfind("device-", 0) == 0) {
    // The laptop, PC and monitor looks in the product browser, lit and in full screen.
    auto* app = ui->apps.size() > AppTable::kProductList
                    ? dynamic_cast<CreatedListApp*>(ui->apps[AppTable::kProductList])
                    : nullptr;
    if (!CreatedList::Instance || !app) return false;
    BrowserGallery::PrepareBrowserDemo();
    OpenAppSettled(*ui, AppTable::kProductList);
    struct Shot {
      const char* name;
      int kind, variant, view;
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
      app->CardLook().laptopView = shot.view;
    }
  } else if (name == "music-paused") {
    // A pause (a game test with its videos, an ad break) leaves the resume pill.
    DesktopGallery::ShowDesktop(*ui);
    if (!MusicController::Instance) return false;
    MusicController::Instance->Pause();
  } else if (OsAppsGallery::IsState(name)) {
    DesktopGallery::ShowDesktop(*ui);
    if (!OsAppsGallery::Prepare(name)) return false;
  } else if (name == "sellings" || name == "sale-dialog") {
    if (!ui->sellings) return false;
    DesktopGallery::ShowDesktop(*ui);
    ReleaseGallery::PrepareSellingsDemo(*ui->sellings, name == "sale-dialog");
  } else {
    Presentation* p = Presentation::Instance;
    CopiesPanel* copies = CopiesPanel::Instance;
    if (!p || !copies) return false;
    // Records of the market so far, so the reviews weigh the new products
    // against rivals rather than against an empty market.
    const std::pair<int, int> records[] = {{0, 230}, {1, 270}};
    for (const auto& [kind, rate] : records) {
      const std::string key = Variables::OfficeKeys[static_cast<size_t>(kind)] + "MaxTechRate";
      if (Data::GetInt(key, 1) < rate) Data::SetInt(key, rate);
    }
    if (name == "presentation") ReleaseGallery::PreparePresentationDemo(*p, false);
    if (name == "presentation-overview") ReleaseGallery::PreparePresentationDemo(*p, true);
    if (name == "production-run") ReleaseGallery::PrepareProductionRunDemo(*p, *copies);
    if (name == "reveal") ReleaseGallery::PrepareRevealDemo(*p, *copies);
    if (name == "benchmarks") ReleaseGallery::PrepareBenchmarksDemo(*p, *copies);
  }
  // The top bar shows what the demo put into the slot.
  UIController::UpdateMoney();
  UIController::UpdateFans();
  ui->UpdateResearchPoints();
  return true;
}

// The keys a player presses for the keyboard highlight's picture: down twice,
// then right, each held for a moment.
void PressGalleryKeys(double runTime) {
  ImGuiIO& io = ImGui::GetIO();
  const int down = io.KeyMap[ImGuiKey_DownArrow], right = io.KeyMap[ImGuiKey_RightArrow];
  if (down < 0 || right < 0) return;
  io.KeysDown[down] = (runTime > 0.5 && runTime < 0.6) || (runTime > 0.7 && runTime < 0.8);
  io.KeysDown[right] = runTime > 0.9 && runTime < 1.0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const int parsed = Parse(argc, argv, options);
  if (parsed == kHelpShown) return 0;
  if (parsed == 0) return 2;
  if (!options.dataDir.empty()) Device::SetDataFolder(options.dataDir);
  Random::SeedFromClock();
  // The gallery's demo states look the same on every run.
  if (IsGalleryState(options.screen)) Random::Seed(2012);

  Window window;
  PreloadWindowSize(options);
  if (!window.Open("Silicon Dynasty", options.width, options.height, PreloadFullScreen(options))) return 1;
  if (options.sizeGiven) {
    // A run in a window of a given size (the gallery, CI) keeps that window
    // whatever the stored settings say.
    Device::SetFullScreen = [](bool) {};
    Device::SetWindowSize = [](int, int) {};
  }
  AudioController::OpenDevice();
  Theme::Apply();
  ConnectShell();
  // The cloud copy lives in the data folder's cloud/ on the desktop.
  GameService::Install(FolderGameService::InDataFolder());
  // The store's start-up: settings, the current slot, the language, the rival names.
  Data::Initialize();
  if (options.developer) Data::SetBoolSetting(DevellopingUtile::kDeveloperSetting, true);
  // The fonts follow at the first frame.
  if (options.language >= 0) Data::SetLanguage(options.language);
  // The sign-in lives for the whole run and signs in as the boot screen starts.
  static SocialPlatformsController social(true);
  // The music lives for the whole run and plays through every screen; a new
  // track is announced on the game screen's banner.
  auto music = std::make_unique<MusicController>();
  music->hooks.showBanner = [](const std::string& name) {
    if (UIController::Instance) UIController::Instance->ShowMusic(name);
  };
  music->Start();

  SceneController scenes(MakeGameScreen);
  if (options.screen == "boot") {
    scenes.ShowDirectly(SceneController::kBootScene);
  } else {
    // Gallery starts: jump past the boot screen (as if it had handed over),
    // with the language of a profile that has chosen one.
    SceneController::CurrentScene = SceneController::kMenuScene;
    if (Data::GetIntSetting("Language", -1) == -1 || options.language >= 0) {
      Data::SetLanguage(std::max(0, options.language));
      Data::SetStringSetting("ProfileVersion", Device::ApplicationVersion());
    }
    if (options.screen == "game") {
      PrepareGame();
      scenes.ShowDirectly(SceneController::kGameScene);
    } else if (IsGalleryState(options.screen)) {
      PrepareGame();
      // The tutorial's pictures run it from its start; every other picture
      // shows a profile that has been through it.
      const bool tutorialShot = options.screen.rfind("tutorial-", 0) == 0;
      Data::SetBoolSetting("TrainingFinished", !tutorialShot);
      Data::SetBoolSetting("BaseTrainingPassed", !tutorialShot);
      scenes.ShowDirectly(SceneController::kGameScene);
      if (!PrepareGalleryState(options.screen)) {
        std::fprintf(stderr, "The game screen cannot show %s yet\n", options.screen.c_str());
        return 1;
      }
    } else if (options.screen == "loading") {
      PrepareGame();
      scenes.ShowDirectly(SceneController::kMenuScene);
      SceneController::LoadScene("MainScene");
    } else {
      scenes.ShowDirectly(SceneController::kMenuScene);
      if (auto* menu = dynamic_cast<MainMenuScreen*>(scenes.CurrentScreen())) {
        if (options.screen == "newgame") menu->NewGame().Open();
        if (options.screen == "settings") menu->Menu().MenuButtonClick(MainMenuUI::kSettings);
        if (options.screen == "saves") {
          MenuGallery::PrepareSlots();
          menu->Menu().MenuButtonClick(MainMenuUI::kSaveSlots);
        }
      }
    }
  }

  // Frames come at the "Fps" cap while anything moves or the player acts,
  // and slow down while the picture stands still.
  // The frame-rate setting, whose counter the screens draw.
  ShowFPS& fpsSetting = ShowFPS::Shared();
  fpsSetting.UpdateFPS();
  FramePacer pacer;
  pacer.SetCap(fpsSetting.frameCap);
  double settingRead = 0;

  const double start = Window::Now();
  double last = start;
  long frame = 0;
  double runTime = 0;
  bool running = true;
  while (running) {
    const double now = Window::Now();
    running = window.PollEvents() && !Device::QuitRequested();
    // Real frame time; a stall (a dragged window, a slow disk) counts as a
    // quarter of a second at most so no timer leaps ahead.
    float dt = std::clamp(static_cast<float>(now - last), 0.0f, 0.25f);
    last = now;
    runTime += dt;
    ++frame;
    double elapsed = now - start;
    bool lastFrame =
        (options.quitAfter >= 0 && elapsed >= options.quitAfter) || (options.frames > 0 && frame >= options.frames);

    // The keyboard highlight's picture: the arrow keys move the selection onto the desktop.
    if (options.screen == "keyboard-highlight") PressGalleryKeys(runTime);
    window.BeginFrame();
    VirtualCanvas::BeginFrame();
    Data::Update(dt);
    music->Update(dt);
    scenes.Frame(dt);
    if (options.screen == "rival-looks") RivalLooksGallery::Draw(static_cast<float>(runTime));
    if (OsApps2Gallery::IsState(options.screen)) OsApps2Gallery::Draw(static_cast<float>(runTime));
    if (GameTesterGallery::IsState(options.screen)) GameTesterGallery::Draw(dt);
    if (OsAppsGallery::IsState(options.screen)) OsAppsGallery::Draw(dt);
    LoadingCover::Draw(scenes, static_cast<float>(runTime));
    // The highlight of the control the keys or the pad have selected, over everything drawn.
    Navigation::EndFrame();
    // A frame that looks like the one on screen is not rendered again; events
    // (a window uncovered or resized) and the last frame always are. Past the
    // boot screen (whose loading ring is drawn there) the background layer is
    // decoration: its drift alone does not keep frames at full rate, and it
    // holds still while the game idles.
    const bool backgroundIsDecoration = SceneController::CurrentScene != SceneController::kBootScene;
    const Window::Shown shown =
        window.EndFrame(window.HadEvents() || lastFrame, !backgroundIsDecoration, !pacer.Idle());
    if (lastFrame && !options.screenshot.empty() && !window.SaveScreenshot(options.screenshot))
      std::fprintf(stderr, "Could not write the screenshot %s\n", options.screenshot.c_str());
    if (shown.drawn) window.Present();

    // The player may leave at any moment once the window loses focus: keep the game safe.
    if (window.LostFocusThisFrame()) Data::OnFocusLost();
    if (window.FullScreenKeyPressed()) SettingsScript::ToggleFullScreen();
    if (lastFrame) running = false;

    // The cap follows the setting within a second of a change.
    if (runTime - settingRead >= 1.0) {
      settingRead = runTime;
      fpsSetting.UpdateFPS();
      pacer.SetCap(fpsSetting.frameCap);
    }
    double next = pacer.NextFrameAt(now, window.HadEvents(), shown.changed);
    // With vsync the display's refresh sets the beat: wake a little early so
    // the wait in Present() is the one that decides.
    if (window.HasVsync() && !pacer.Idle()) next -= 0.001;
    if (running) Window::WaitUntil(next, pacer.Idle());
  }
  // Quitting by any way (window closed, quit button, a timed end) saves.
  Data::OnQuit();
  music.reset();  // its tracks go back to the mixer before the device closes
  AudioController::CloseDevice();
  return 0;
}
