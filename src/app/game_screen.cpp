#include "app/game_screen.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "designer/creation.h"
#include "designer/ui/creation_app.h"
#include "management/employees.h"
#include "management/factory.h"
#include "management/learning.h"
#include "management/marketing.h"
#include "management/random_events.h"
#include "management/statistic.h"
#include "management/ui/employees_app.h"
#include "management/ui/factory_shops_view.h"
#include "management/ui/learning_app.h"
#include "management/ui/marketing_app.h"
#include "management/ui/office_view.h"
#include "management/ui/random_events_panel.h"
#include "management/ui/statistics_app.h"
#include "management/ui/upgrades_app.h"
#include "management/upgrades.h"
#include "os/game_testing.h"
#include "os/os_look.h"
#include "os/os_utility.h"
#include "os/ui/game_tester_app.h"
#include "os/ui/os_antivirus_app.h"
#include "os/ui/os_app_store_app.h"
#include "os/ui/os_browser_app.h"
#include "os/ui/os_calendar_app.h"
#include "os/ui/os_clock_app.h"
#include "os/ui/os_email_app.h"
#include "os/ui/os_files_app.h"
#include "os/ui/os_misc_apps.h"
#include "os/ui/os_music_app.h"
#include "os/ui/os_preview.h"
#include "os/ui/os_settings_app.h"
#include "platform/ad_layer.h"
#include "platform/device.h"
#include "platform/ui/fonts.h"
#include "release/benchmarks_controller.h"
#include "release/copies_panel.h"
#include "release/created_list.h"
#include "release/menu_development.h"
#include "release/news.h"
#include "release/presentation.h"
#include "release/rating.h"
#include "release/rival_products.h"
#include "release/selling_component.h"
#include "release/ui/benchmarks_app.h"
#include "release/ui/news_app.h"
#include "release/ui/presentation_screen.h"
#include "release/ui/product_browser.h"
#include "release/ui/release_art.h"
#include "rewards/achievements.h"
#include "rewards/daily_quests.h"
#include "rewards/hacker_attack_mini_game.h"
#include "rewards/invitation.h"
#include "rewards/leaderboards.h"
#include "rewards/path_to_glory.h"
#include "rewards/sandbox.h"
#include "rewards/shop.h"
#include "rewards/tutorial.h"
#include "rewards/ui/achievements_app.h"
#include "rewards/ui/gem_games_panel.h"
#include "rewards/ui/hacker_attack_view.h"
#include "rewards/ui/invitation_panel.h"
#include "rewards/ui/leaderboards_panel.h"
#include "rewards/ui/path_to_glory_app.h"
#include "rewards/ui/sandbox_app.h"
#include "rewards/ui/shop_app.h"
#include "rewards/ui/tutorial_view.h"
#include "shell/app.h"
#include "shell/app_table.h"
#include "shell/apps_manager.h"
#include "shell/ui/desktop_view.h"
#include "shell/ui/menu_art.h"
#include "shell/ui/settings_panel.h"
#include "shell/ui_controller.h"
#include "simulation/companies_rating.h"
#include "simulation/finance_controller.h"
#include "simulation/partnership_controller.h"
#include "simulation/time_controller.h"
#include "simulation/ui/companies_rating_app.h"
#include "simulation/ui/partnership_panel.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "tools/ui/tools_layer.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/icons.h"
#include "ui_kit/widgets.h"

namespace {
using namespace MenuArt::Colors;

// The look of a device's installed system whose record is gone, made from
// its name: the same system always boots the same way.
OsLook FallbackOsLook(const InstalledOs& os) {
  uint32_t h = 2166136261u;
  for (unsigned char c : os.name) h = (h ^ c) * 16777619u;
  OsLook look;
  look.title = os.name;
  look.taskbarDesignLevel = static_cast<int>(h % 7);
  look.appsDesignLevel = static_cast<int>((h / 7) % 3);
  look.windowDesignLevel = static_cast<int>((h / 21) % 6);
  look.widgetsLevel = static_cast<int>((h / 126) % 4);
  look.darkThemeAvailable = true;
  look.wallpapersAvailable = 5;
  OSPreview::ApplyWallpaper(look, static_cast<int>((h / 504) % 6), true);
  look.animationsLevel = 1;
  look.installLevel = static_cast<int>((h / 3024) % 3);
  look.loginLevel = static_cast<int>((h / 9072) % 3);
  look.logo = 0;
  look.companyLogo = os.company;
  look.appLevels.assign(OsApps::kCount, 0);
  for (int k = 0; k < OsApps::kCount; ++k)
    look.appLevels[static_cast<size_t>(k)] =
        k < 4 ? 1 + static_cast<int>((h >> k) % 3) : static_cast<int>((h >> k) % 2);
  return look;
}
static_assert(Marketing::kAppId == AppTable::kMarketing, "the marketing app's slot");
static_assert(Statistic::kAppId == AppTable::kStatistics, "the statistics app's slot");
}  // namespace

GameScreen::GameScreen() {
  // Every manager of the screen is made here, the hub first; then every app
  // (each registers with the hub in its start step); then AppsManager with the
  // apps that other parts of the game reach through it. The order of the steps
  // is the order of the hooks, and so of their effects each day: add new
  // managers and apps to a step, and to the destructor's reverse order.
  MakeHubAndClock();
  ConnectStaff();
  ConnectRivalsAndNews();
  ConnectDesigner();
  ConnectRelease();
  ConnectStaffApps();
  ConnectUpgrades();
  ConnectCompanies();
  ConnectOfficeAndMarketing();
  ConnectFactory();
  ConnectProductLists();
  ConnectRewards();
  ConnectAppsManager();
  ConnectDesktop();
  ConnectRandomEvents();
  ConnectTutorial();
  ConnectInvitation();
  ConnectGameTester();
  ConnectOs();
  ConnectTools();
}

// The hub, the clock and the finances, which every later step hooks into.
void GameScreen::MakeHubAndClock() {
  ui_ = std::make_unique<UIController>();
  time_ = std::make_unique<TimeController>(routines_);
  finance_ = std::make_unique<FinanceController>();
}

// The staff and the research: their daily steps, expenses and messages.
void GameScreen::ConnectStaff() {
  employees_ = std::make_unique<Employees>();
  employees_->ConnectDayTick(time_->steps);
  Employees::ConnectFinance(finance_->hooks);
  // What the staff tell the desktop: finished jobs, messages and expense lines.
  employees_->hooks.developmentFinished = [](int d) {
    if (UIController::Instance && UIController::Instance->developments)
      UIController::Instance->developments->FinishDevelopment(d);
  };
  employees_->hooks.showNotification = [](const std::string& titleKey, const std::string& text) {
    if (UIController::Instance)
      UIController::Instance->ShowNotification(
          UIController::Notification(LanguageController::GetCapString(titleKey), text, UIController::kIconInfo));
  };
  employees_->hooks.showAppNotification = [](const std::string& textKey) {
    if (UIController::Instance)
      UIController::Instance->ShowAppNotification(
          UIController::AppNotification(Employees::kAppId, LanguageController::GetCapString(textKey)));
  };
  employees_->hooks.showExpenses = [](const std::string& title, int64_t amount) {
    if (UIController::Instance) UIController::Instance->ShowExpenses(title, amount);
  };
  learning_ = std::make_unique<Learning>();
  learning_->hooks.researchPointsChanged = [] {
    if (UIController::Instance) UIController::Instance->UpdateResearchPoints();
  };
}

// The ratings, the benchmarks, the deals with rivals and the news feed.
void GameScreen::ConnectRivalsAndNews() {
  rating_ = std::make_unique<Rating>();
  benchmarks_ = std::make_unique<BenchmarksController>();
  partnership_ = std::make_unique<PartnershipController>();
  partnership_->ConnectDayTick(time_->steps);
  partnership_->hooks.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  news_ = std::make_unique<News>();
  news_->ConnectDayTick(time_->steps);
  // A rival building a laptop or PC asks the player for parts.
  news_->hooks.requestPartnership = [p = partnership_.get()](int company, int officeID, int id, int64_t copies,
                                                             float wanted, float minimum, bool isPc) {
    return p->RequestPartnership(company, officeID, id, copies, wanted, minimum, isPc);
  };
  news_->hooks.closePartnership = [p = partnership_.get()] { p->ClosePartnership(); };
  news_->hooks.forceClosePartnership = [p = partnership_.get()] { p->ForceClosePartnership(); };
  RivalProducts::osRecommendedPrice = &OSUtility::GetOSRecommendedPrice;
  news_->hooks.appUnlocked = [] {
    return Data::GetBoolSetting("AppUnlocked" + std::to_string(AppTable::kNews), false);
  };
  // Clicking a news notification opens its item in the news app.
  news_->hooks.showNotification = [this](const std::string& text, int item) {
    if (UIController::Instance)
      UIController::Instance->ShowAppNotification(UIController::AppNotification(AppTable::kNews, text, [this, item] {
        if (newsApp_) newsApp_->OpenNewFromMenu(item);
      }));
  };
  news_->hooks.feedAddNew = [this](int) {
    if (newsApp_) newsApp_->feed.AddNew();
  };
}

// The designer and its window.
void GameScreen::ConnectDesigner() {
  creation_ = std::make_unique<Creation>();
  creation_->hooks.osRecommendedPrice = [](int rate) { return OSUtility::GetOSRecommendedPrice(rate); };
  // An operating system is paid for in full when its development starts.
  creation_->hooks.payOsDevelopment = [](int64_t price) {
    return FinanceController::RemoveMoney(price, "OS", "OS development", true, false);
  };
  creation_->hooks.osSystemRequirements = [](const std::vector<int>& levels) {
    return OSUtility::GetOsSystemRequirements(levels);
  };
  creation_->hooks.startPartConversation = [p = partnership_.get()](int kind, int company, int id,
                                                                    std::function<void(const std::string&)> text) {
    p->StartCreationConversation(kind, company, id, std::move(text));
  };
  partnership_->hooks.hidePartnershipButton = [c = creation_.get()] { c->HidePartnershipButton(); };
  Creation::Instance = creation_.get();
  creationApp_ = std::make_unique<CreationApp>(*creation_);
}

// The release: the copies, the show and its screens.
void GameScreen::ConnectRelease() {
  copies_ = std::make_unique<CopiesPanel>();
  copies_->hooks.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  presentation_ = std::make_unique<Presentation>(*copies_);
  news_->ConnectRelease(*copies_, *presentation_);
  presentation_->hooks.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  presentationScreen_ = std::make_unique<PresentationScreen>(*presentation_, *copies_);
}

// The staff's and the research's app windows.
void GameScreen::ConnectStaffApps() {
  employeesApp_ = std::make_unique<EmployeesApp>(*employees_);
  learningApp_ = std::make_unique<LearningApp>(*learning_);
}

void GameScreen::ConnectUpgrades() {
  // The premises: the office levels and the offices of further kinds. The
  // new offices are a level-track reward, so while the track is not part of
  // the game they are open to every profile.
  upgrades_ = std::make_unique<Upgrades>();
  const AppTableEntry* levelTrack = AppTable::Find(AppTable::kLevelTrack);
  Upgrades::levelTrackInGame = levelTrack && !levelTrack->view.empty();
  Upgrades::gemsInGame = false;
  for (int source : {AppTable::kLevelTrack, AppTable::kAchievements, AppTable::kShop}) {
    const AppTableEntry* app = AppTable::Find(source);
    if (app && !app->view.empty()) Upgrades::gemsInGame = true;
  }
  upgrades_->hooks.officeChanged = [](int level) {
    if (!UIController::Instance) return;
    UIController::Instance->officeLevel = level;
    UIController::Instance->UpdateBackgroundElementsColor(level);
  };
  upgrades_->hooks.researchPointsChanged = [] {
    if (UIController::Instance) UIController::Instance->UpdateResearchPoints();
  };
  upgradesApp_ = std::make_unique<UpgradesApp>(*upgrades_);
}

// The companies' rating, its daily step and its app.
void GameScreen::ConnectCompanies() {
  companies_ = std::make_unique<CompaniesRating>();
  companies_->ConnectDayTick(time_->steps);
  companies_->hooks.researchPointsChanged = [] {
    if (UIController::Instance) UIController::Instance->UpdateResearchPoints();
  };
  companies_->hooks.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  // A company's product rows open the product browser on that product.
  companies_->hooks.openPlayerProduct = [](int kind, int id) {
    if (CreatedList::Instance) CreatedList::Instance->OpenAppComponent(kind, id);
  };
  companies_->hooks.openRivalProduct = [](int kind, int id, int company) {
    if (CreatedList::Instance) CreatedList::Instance->OpenAppComponent(kind, id, company);
  };
  companiesApp_ = std::make_unique<CompaniesRatingApp>(*companies_);
  companiesApp_->drawKindBadge = [](ImDrawList* dl, int kind, ImVec2 min, float size) {
    ReleaseArt::DrawKindBadge(dl, kind, min, size, ImGui::GetStyle().Alpha);
  };
}

// The office in the middle of the desktop, the marketing and the statistics.
void GameScreen::ConnectOfficeAndMarketing() {
  office_ = std::make_unique<OfficeView>(*employees_);
  marketing_ = std::make_unique<Marketing>();
  marketing_->ConnectDayTick(time_->steps);
  Marketing::ConnectFinance(finance_->hooks);
  marketing_->hooks.researchPointsChanged = [] {
    if (UIController::Instance) UIController::Instance->UpdateResearchPoints();
  };
  marketingApp_ = std::make_unique<MarketingApp>(*marketing_);
  statisticsApp_ = std::make_unique<StatisticsApp>();
}

void GameScreen::ConnectFactory() {
  // The factory's daily step runs from the start; its section lives in the
  // upgrades app.
  factory_ = std::make_unique<Factory>();
  factory_->ConnectDayTick(time_->steps);
  factory_->hooks.upgradeFinished = [] {
    if (UIController::Instance)
      UIController::Instance->ShowAppNotification(UIController::AppNotification(
          AppTable::kUpgrades, LanguageController::GetCapString("upgrade_finished"), {}, "success"));
  };
  // The factory's and the shops' sections of the upgrades app.
  factoryShopsView_ = std::make_unique<FactoryShopsView>(*factory_);
  upgradesApp_->drawFactory = [this] { factoryShopsView_->DrawFactory(ImGui::GetContentRegionAvail()); };
  upgradesApp_->drawShops = [this] { factoryShopsView_->DrawShops(ImGui::GetContentRegionAvail()); };
}

// The product browser, the news app and the benchmarks app.
void GameScreen::ConnectProductLists() {
  createdList_ = std::make_unique<CreatedList>();
  createdList_->hooks.openApp = [](int id) {
    if (UIController::Instance) UIController::Instance->OpenApp(id);
  };
  createdListApp_ = std::make_unique<CreatedListApp>(*createdList_);
  newsApp_ = std::make_unique<NewsApp>();
  benchmarksApp_ = std::make_unique<BenchmarksApp>();
}

void GameScreen::ConnectRewards() {
  // The gem wallet and the level track: experience from every part of the
  // game that hands it out, and the rewards that unlock the rest.
  wallet_ = std::make_unique<DailyQuests>();
  wallet_->hooks.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  levelTrack_ = std::make_unique<PathToGlory>();
  levelTrack_->ConnectExperience(&time_->steps, employees_.get(), learning_.get(), upgrades_.get(), factory_.get(),
                                 creation_.get(), presentation_.get());
  levelTrackApp_ = std::make_unique<PathToGloryApp>(*levelTrack_, *wallet_);
  gemGames_ = std::make_unique<GemGamesPanel>(*wallet_);
  leaderboards_ = std::make_unique<LeaderboardsController>();
  leaderboardsPanel_ = std::make_unique<LeaderboardsPanel>();
  levelTrackApp_->openGemGames = [this] { gemGames_->Open(); };
  // The gem shop with the sandbox-use confirmation, the achievements and the
  // sandbox editor, which asks the shop's confirmation before every change.
  shop_ = std::make_unique<ShopController>(*wallet_);
  shop_->hooks.researchPointsChanged = [] {
    if (UIController::Instance) UIController::Instance->UpdateResearchPoints();
  };
  shopApp_ = std::make_unique<ShopApp>(*shop_);
  achievements_ = std::make_unique<Achievements>(*wallet_);
  achievementsApp_ = std::make_unique<AchievementsApp>(*achievements_);
  achievementsApp_->openLeaderboards = [this] { leaderboardsPanel_->Open(); };
  sandbox_ = std::make_unique<Sandbox>();
  sandbox_->hooks.askSandboxUse = [s = shop_.get()](std::function<void()> apply) {
    s->ShowSandboxUsageConfirmationPanel(std::move(apply));
  };
  sandbox_->hooks.valuesChanged = [w = wallet_.get()] {
    w->UpdateGems();
    if (UIController::Instance) UIController::Instance->UpdateResearchPoints();
  };
  sandboxApp_ = std::make_unique<SandboxApp>(*sandbox_);
  ui_->sandboxApp = sandboxApp_.get();
}

// The apps that other parts of the game reach through AppsManager.
void GameScreen::ConnectAppsManager() {
  AppsManager::AppObjects objects;
  objects.upgrades = upgrades_.get();
  objects.creation = creation_.get();
  objects.createdList = createdList_.get();
  objects.employees = employees_.get();
  objects.news = news_.get();
  objects.learning = learning_.get();
  objects.marketing = marketing_.get();
  objects.companiesRating = companies_.get();
  objects.achievements = achievements_.get();
  apps_ = std::make_unique<AppsManager>(objects);
}

void GameScreen::ConnectDesktop() {
  // The desktop drawn behind and around the app windows; it fills the hub's
  // and the finances' readout hooks.
  desktop_ = std::make_unique<DesktopView>(*ui_, finance_.get());
  desktop_->office = office_.get();
  partnershipPanel_ = std::make_unique<PartnershipPanel>(*partnership_);
  time_->steps.uiDaily = [this] { ui_->DailyUpdate(); };
}

void GameScreen::ConnectRandomEvents() {
  // The company's surprises, and the hacker attack's mini-game that their
  // developer switch may start.
  miniGames_ = std::make_unique<MiniGamesController>();
  miniGames_->hackerAttack.hooks.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  randomEvents_ = std::make_unique<RandomEvents>();
  randomEvents_->ConnectDayTick(time_->steps);
  randomEvents_->hooks.isTraining = [this] { return time_->steps.isTraining && time_->steps.isTraining(); };
  randomEvents_->hooks.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  randomEvents_->hooks.uiDailyUpdate = [this] { ui_->DailyUpdate(); };
  randomEvents_->hooks.startHackerAttack = [this] { miniGames_->hackerAttack.startAttack = true; };
  randomEvents_->hooks.showNotice = [](int kind, const std::string& text) {
    if (UIController::Instance)
      UIController::Instance->ShowNotification({Variables::OfficeTitle(kind, true), text, kind});
  };
  randomEventsPanel_ = std::make_unique<RandomEventsPanel>(*randomEvents_);
  hackerView_ = std::make_unique<HackerAttackView>(miniGames_->hackerAttack);
}

void GameScreen::ConnectTutorial() {
  // The tutorial: its daily step, the parts of the game that behave
  // differently while its first part runs, and the info pages other apps open.
  training_ = std::make_unique<TrainingController>();
  training_->hooks.startApps = [this] { ui_->StartApps(); };
  training_->hooks.addApp = [this](int id) { ui_->AddApp(id); };
  training_->hooks.closeApp = [this] { ui_->CloseApp(); };
  training_->hooks.updateResearchPoints = [this] { ui_->UpdateResearchPoints(); };
  training_->hooks.showAddAppsButton = [this](bool shown) { ui_->addAppsButtonShown = shown; };
  training_->hooks.scrollLevelTrackToStart = [this] { levelTrackApp_->pendingScroll = 0; };
  training_->hooks.appOnTop = [this](int id) { return ui_->IsOnTop(id); };
  time_->steps.tutorialDaily = [t = training_.get()] { t->DailyUpdate(); };
  const auto training = [] { return TrainingController::IsTraining; };
  InputController::isTraining = training;
  time_->steps.isTraining = training;
  copies_->hooks.isTraining = training;
  creation_->hooks.isTraining = training;
  levelTrack_->hooks.isTraining = training;
  presentation_->hooks.showPresentationInfo = [t = training_.get()] { t->ShowPresentationInfo(); };
  upgrades_->hooks.showNewOfficeInfo = [t = training_.get()] { t->ShowNewOffice(); };
  upgrades_->hooks.showFactoryInfo = [t = training_.get()] { t->ShowFactoryInfo(); };
  learning_->hooks.showAddResearchPriceInfo = [t = training_.get()] { t->ShowAddResearchPriceInfo(); };
  marketing_->hooks.showMarketingInfo = [t = training_.get()] { t->ShowMarketingInfo(); };
  companies_->hooks.showCompaniesInfo = [t = training_.get()] { t->ShowCompaniesInfo(); };
  creation_->hooks.showHeatReleaseInfo = [t = training_.get()] { t->ShowHeatReleaseInfo(); };
  creation_->hooks.showPriceCategoryInfo = [t = training_.get()] { t->ShowPriceCategoryInfo(); };
  finance_->hooks.showSellingEndingInfo = [t = training_.get()] { t->ShowSellingEndingInfo(); };
  tutorialView_ = std::make_unique<TutorialView>(*training_);
}

void GameScreen::ConnectInvitation() {
  // The invitation panel: invitations are off, so nothing of the game opens it.
  invitation_ = std::make_unique<InvitationController>();
  invitationPanel_ = std::make_unique<InvitationPanel>(*invitation_);
}

void GameScreen::ConnectGameTester() {
  // The game tester: its games for the calendar's announcements, the
  // browser's devices, the wallet and the ad layer.
  gameTesting_ = std::make_unique<GameTesting>();
  gameTesting_->hooks.removeGems = [this](int gems) { return wallet_->RemoveGems(gems, true); };
  gameTesting_->hooks.showRewardedAds = &AdsController::ShowRewardedAds;
  finance_->hooks.showRewardedAds = &AdsController::ShowRewardedAds;
  randomEvents_->hooks.knownGames = [] {
    std::vector<RandomEvents::KnownGame> out;
    if (!GameTesting::LogosLoaded) return out;
    for (const GameTesting::Game& g : GameTesting::Games())
      out.push_back({g.title, g.releaseOrder, g.cpuRequirements[1], g.gpuRequirements[1]});
    return out;
  };
  randomEvents_->hooks.bestBenchmark = [this](int kind) -> int64_t {
    for (const BenchmarkEntry& e : benchmarks_->GetBenchmarksList(kind))
      if (e && !e->calibration) return e->score;
    return 0;
  };
  // The browser's and the news preview's devices run the game tester.
  for (CreatedList* list : {createdList_.get(), &newsApp_->Preview()}) {
    list->hooks.deviceOn = [](int office, int company, int id) {
      if (company < 0)
        GameTesting::SetDeviceAssembly(office, id);
      else
        GameTesting::SetDeviceAssembly(office, company, id);
    };
    list->hooks.deviceOff = [this] { gameTesting_->ForceStopGameTesting(); };
  }
  // The designer's working design: its chosen parts, counts and heat limits.
  creationApp_->deviceSwitchedOn = [this] {
    const int office = creation_->OfficeID();
    const bool pc = office == 9;
    const GameTesting::DeviceAssembly d = GameTesting::PartsDevice(
        office, std::vector<int32_t>(creation_->ComponentCompanies().begin(), creation_->ComponentCompanies().end()),
        std::vector<int32_t>(creation_->ComponentIDs().begin(), creation_->ComponentIDs().end()));
    GameTesting::SetDeviceAssembly(d.cpuValues, d.gpuValues, d.ramValues, d.osValues, creation_->RamNumber(),
                                   creation_->MaxCpuHeatRelease(), creation_->MaxGpuHeatRelease(),
                                   pc ? std::max(1, creation_->GpuNumber()) : 1);
  };
  creationApp_->deviceSwitchedOff = [this] { gameTesting_->ForceStopGameTesting(); };
}

// The in-game system's desktop, shown in the devices' screens and the designer's system page.
void GameScreen::ConnectOs() {
  osPreview_ = std::make_unique<OSPreview>();
  osPreview_->AddApp(std::make_unique<OsBrowserApp>());
  osPreview_->AddApp(std::make_unique<OsSettingsApp>(*osPreview_));
  osPreview_->AddApp(std::make_unique<OsCalculatorApp>());
  osPreview_->AddApp(std::make_unique<OsMoviesApp>());
  osPreview_->AddApp(std::make_unique<OsWeatherApp>());
  osPreview_->AddApp(MakeOsAppStoreApp());
  osPreview_->AddApp(MakeOsAntivirusApp());
  osPreview_->AddApp(MakeOsCalendarApp());
  osPreview_->AddApp(MakeOsFilesApp());
  osPreview_->AddApp(MakeOsEmailApp());
  osPreview_->AddApp(MakeOsClockApp());
  osPreview_->AddApp(MakeOsMusicApp());
  osPreview_->AddApp(MakeGameTesterApp(*gameTesting_));
  // The desktop's power button switches off the device showing it.
  osPreview_->hooks.powerOff = [this] {
    DevicePower* p = osPower_;
    if (!p) return;
    if (p->laptopOn)
      p->ClickLaptopPowerButton();
    else if (p->monitorOn)
      p->ClickMonitorPowerButton();
    else if (p->pcPreviewOn)
      p->ClosePcPreview();
  };
  for (DeviceView* view : {&creationApp_->Device(), &createdListApp_->Device(), &newsApp_->Device()}) {
    view->hooks.bootDesktop = [this](const InstalledOs& os, bool pc, DevicePower& power) {
      osPower_ = &power;
      osPreview_->InitializeOS(!os.found        ? FallbackOsLook(os)
                               : os.company < 0 ? PlayerOsLook(os.number)
                                                : RivalOsLook(os.company, os.number));
      osPreview_->SetSafeAreaState(pc ? OsLayout::kFullScreen : OsLayout::kDevice);
      osPreview_->StartOSPreview();
    };
    view->hooks.drawDesktop = [this](ImVec2 min, ImVec2 max, float rounding) { DrawOsPreview(min, max, rounding); };
  }
  // The designer's system page shows the design being made on the same desktop.
  creationApp_->uiHooks.osPreviewChanged = [this](const OsLook& look) {
    osPower_ = nullptr;
    osPreview_->SetSafeAreaState(OsLayout::kPreview);
    osPreview_->InitializeOS(look);
    osPreview_->OpenDefaultPreview();
  };
  creationApp_->uiHooks.drawOsPreview = [this](const OsLook&, ImVec2 min, ImVec2 max) {
    DrawOsPreview(min, max, 8.0f);
  };
  osPreview_->hooks.quitGameTesting = [this] {
    gameTesting_->ForceStopGameTesting();
    gameTesting_->CloseGameManager();
    gameTesting_->CloseGameManager();
  };
  osPreview_->ConnectGameSounds();
  creation_->hooks.showOsInfo = [t = training_.get()] { t->ShowOSInfo(); };
}

void GameScreen::ConnectTools() {
  // The developer console and screen, the feedback form and the beta-test
  // gate with its year report.
  tools_ = std::make_unique<ToolsLayer>();
  tools_->Connect({.loadScene = [](const std::string& scene) { SceneController::LoadScene(scene); },
                   .playSound = [](const std::string& key) { AudioController::PlaySound(key); },
                   .quit = [] { Device::Quit(); }});
  time_->steps.testingToolsEndYear = [t = tools_.get()](int year) { t->testing.EndYear(year); };
  SettingsPanel::openFeedback = [t = tools_.get()] { t->feedback.Open(); };
}

GameScreen::~GameScreen() {
  InputController::isTraining = nullptr;
  // The objects in reverse order of creation: each stops its own routines
  // (the clock ends a running day tick and its save lock) and clears its
  // Instance. Whatever routine is left goes with them; none is resumed again.
  if (time_) time_->steps.testingToolsEndYear = nullptr;
  SettingsPanel::openFeedback = nullptr;
  tools_.reset();
  for (DeviceView* view : {&creationApp_->Device(), &createdListApp_->Device(), &newsApp_->Device()}) view->hooks = {};
  creationApp_->uiHooks = {};
  creation_->hooks.showOsInfo = nullptr;
  osPreview_.reset();
  invitationPanel_.reset();
  invitation_.reset();
  tutorialView_.reset();
  training_.reset();
  creationApp_->deviceSwitchedOn = nullptr;
  creationApp_->deviceSwitchedOff = nullptr;
  for (CreatedList* list : {createdList_.get(), &newsApp_->Preview()}) list->hooks = {};
  gameTesting_.reset();
  hackerView_.reset();
  randomEventsPanel_.reset();
  randomEvents_.reset();
  miniGames_.reset();
  partnershipPanel_.reset();
  desktop_.reset();
  apps_.reset();
  if (ui_) ui_->sandboxApp = nullptr;
  sandboxApp_.reset();
  sandbox_.reset();
  achievementsApp_.reset();
  achievements_.reset();
  shopApp_.reset();
  shop_.reset();
  levelTrackApp_.reset();
  levelTrack_.reset();
  leaderboardsPanel_.reset();
  leaderboards_.reset();
  gemGames_.reset();
  wallet_.reset();
  factoryShopsView_.reset();
  factory_.reset();
  statisticsApp_.reset();
  marketingApp_.reset();
  marketing_.reset();
  createdListApp_.reset();
  createdList_.reset();
  benchmarksApp_.reset();
  newsApp_.reset();
  office_.reset();
  upgradesApp_.reset();
  upgrades_.reset();
  companiesApp_.reset();
  companies_.reset();
  presentationScreen_.reset();
  creationApp_.reset();
  creation_.reset();
  presentation_.reset();
  copies_.reset();
  news_.reset();
  partnership_.reset();
  learningApp_.reset();
  employeesApp_.reset();
  benchmarks_.reset();
  rating_.reset();
  learning_.reset();
  employees_.reset();
  finance_.reset();
  time_.reset();
  ui_.reset();
  routines_.StopAll();
}

void GameScreen::Start() {
  // Start steps, after every object of the screen exists.
  audio_.Start();
  time_->Start();
  finance_->Start();
  Statistic::StartCheckMaxValue();
  employees_->Start();
  learning_->Start();
  marketing_->Start();
  factory_->StartFactories();
  upgrades_->Start();
  benchmarks_->Start();
  // The feed's first page before the rivals' first release adds to it.
  newsApp_->Start();
  benchmarksApp_->Start();
  news_->Start(routines_);
  partnership_->Start();
  creationApp_->Start();
  employeesApp_->Start();
  learningApp_->Start();
  marketingApp_->Start();
  statisticsApp_->Start();
  upgradesApp_->Start();
  wallet_->Start();
  levelTrackApp_->Start();
  levelTrack_->Start();
  shopApp_->Start();
  shop_->Start();
  achievementsApp_->Start();
  achievements_->Start();
  sandboxApp_->Start();
  // After the clock has started paused: a report still waiting pauses it.
  companies_->Start();
  companiesApp_->Start();
  createdListApp_->Start();
  // With the staff loaded: a dilemma left waiting in the save opens again.
  randomEvents_->Start();
  gameTesting_->Start();
  tools_->Start();
  // Last: the hub's own start step (rows, first refresh, the taskbar), once
  // every app has registered.
  ui_->StartScreen();
  // After the taskbar is built: the tutorial may cut it down to its first apps.
  training_->Start();
  invitationPanel_->companyName = Data::GetString("CompanyName");
  input_.Start();
  ShowFPS::Shared().UpdateFPS();
  // The sale rows' list button opens the product in the browser.
  if (ui_->sellings)
    ui_->sellings->hooks.openInBrowser = [](int kind, int id) {
      if (CreatedList::Instance) CreatedList::Instance->OpenAppComponent(kind, id);
    };
}

void GameScreen::DrawOsPreview(ImVec2 min, ImVec2 max, float rounding) {
  const float w = max.x - min.x, h = max.y - min.y;
  if (osPreview_->Layout().state != OsLayout::kFullScreen) {
    // The drawn screen's corner needs as much room in the desktop's units.
    const ImVec2 canvas = OsLayout::CanvasFit(h > 0 ? w / h : 0.0f);
    const float corner = rounding * canvas.x / std::max(1.0f, w);
    osPreview_->SetPreviewSize(w, h, 22.5f / std::max(1.0f, corner));
  }
  osPreview_->Frame(ImGui::GetIO().DeltaTime);
  osPreview_->Draw(min, max, rounding);
}

void GameScreen::Frame(float dt) {
  input_.Update(dt);
  animations_.Update(dt);
  ui_->Update(dt);
  time_->Update(dt);
  news_->Update();
  miniGames_->hackerAttack.Update(dt);
  wallet_->Update(dt);
  leaderboards_->Update(dt);
  training_->Update(dt);
  achievements_->Update(dt);
  routines_.Update(dt);
  // The office's bubbles and seat buttons run on real time, paused or not.
  office_->Update(dt);
  Draw(dt);
}

void GameScreen::Draw(float dt) {
  desktop_->Draw();
  // The release screens over the desktop (selection, show, production run,
  // reveal); drawing them also advances the release's and the copies'
  // timelines, once a frame.
  presentationScreen_->Draw(dt);
  desktop_->DrawOverlays();
  companiesApp_->DrawReport();
  // Deals with rivals above everything of the desktop: a request holds the day.
  partnershipPanel_->Draw(dt);
  randomEventsPanel_->Draw(dt);
  hackerView_->Draw(dt);
  gemGames_->Draw(dt);
  leaderboardsPanel_->Draw(dt);
  // The tutorial over everything of the desktop, under the black fades.
  invitationPanel_->Draw(dt);
  tutorialView_->Draw(dt);
  // The in-game system over everything in its full-screen layout.
  osPreview_->DrawFullScreen(dt);
  // The sandbox-use confirmation over everything it may be asked from.
  shopApp_->DrawConfirmation();
  tools_->Draw(dt);
  animations_.DrawBlackHider();
  ShowFPS::Shared().Frame(dt);
}
