#include "app/game_screen.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "designer/creation.h"
#include "designer/ui/creation_app.h"
#include "management/employees.h"
#include "management/learning.h"
#include "management/statistic.h"
#include "management/ui/employees_app.h"
#include "management/ui/learning_app.h"
#include "management/ui/office_view.h"
#include "os/os_utility.h"
#include "platform/ui/fonts.h"
#include "release/benchmarks_controller.h"
#include "release/copies_panel.h"
#include "release/menu_development.h"
#include "release/news.h"
#include "release/presentation.h"
#include "release/rating.h"
#include "release/rival_products.h"
#include "release/ui/benchmarks_app.h"
#include "release/ui/news_app.h"
#include "release/ui/presentation_screen.h"
#include "shell/app.h"
#include "shell/app_table.h"
#include "shell/apps_manager.h"
#include "shell/ui/desktop_view.h"
#include "shell/ui/menu_art.h"
#include "shell/ui_controller.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/icons.h"

namespace {
using namespace MenuArt::Colors;
}

GameScreen::GameScreen() {
  // ---- Managers and apps of the game screen --------------------------------
  // Every manager of the screen is made here, the hub first; then every app
  // (each registers with the hub in its start step); then AppsManager with the
  // apps that other parts of the game reach through it. Add new managers and
  // apps to this section, and to the destructor's reverse order.
  ui_ = std::make_unique<UIController>();
  time_ = std::make_unique<TimeController>(routines_);
  finance_ = std::make_unique<FinanceController>();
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
  rating_ = std::make_unique<Rating>();
  benchmarks_ = std::make_unique<BenchmarksController>();
  news_ = std::make_unique<News>();
  news_->ConnectDayTick(time_->steps);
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
  creation_ = std::make_unique<Creation>();
  creation_->hooks.osRecommendedPrice = [](int rate) { return OSUtility::GetOSRecommendedPrice(rate); };
  Creation::Instance = creation_.get();
  creationApp_ = std::make_unique<CreationApp>(*creation_);
  copies_ = std::make_unique<CopiesPanel>();
  copies_->hooks.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  presentation_ = std::make_unique<Presentation>(*copies_);
  news_->ConnectRelease(*copies_, *presentation_);
  presentation_->hooks.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  presentationScreen_ = std::make_unique<PresentationScreen>(*presentation_, *copies_);
  employeesApp_ = std::make_unique<EmployeesApp>(*employees_);
  learningApp_ = std::make_unique<LearningApp>(*learning_);
  office_ = std::make_unique<OfficeView>(*employees_);
  newsApp_ = std::make_unique<NewsApp>();
  benchmarksApp_ = std::make_unique<BenchmarksApp>();
  AppsManager::AppObjects objects;
  objects.creation = creation_.get();
  objects.employees = employees_.get();
  objects.news = news_.get();
  objects.learning = learning_.get();
  apps_ = std::make_unique<AppsManager>(objects);
  // The desktop drawn behind and around the app windows; it fills the hub's
  // and the finances' readout hooks.
  desktop_ = std::make_unique<DesktopView>(*ui_, finance_.get());
  desktop_->office = office_.get();
  time_->steps.uiDaily = [this] { ui_->DailyUpdate(); };
  // ---- End of managers and apps ---------------------------------------------
}

GameScreen::~GameScreen() {
  // The objects in reverse order of creation: each stops its own routines
  // (the clock ends a running day tick and its save lock) and clears its
  // Instance. Whatever routine is left goes with them; none is resumed again.
  desktop_.reset();
  apps_.reset();
  benchmarksApp_.reset();
  newsApp_.reset();
  office_.reset();
  presentationScreen_.reset();
  creationApp_.reset();
  creation_.reset();
  presentation_.reset();
  copies_.reset();
  news_.reset();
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
  benchmarks_->Start();
  // The feed's first page before the rivals' first release adds to it.
  newsApp_->Start();
  benchmarksApp_->Start();
  news_->Start(routines_);
  creationApp_->Start();
  employeesApp_->Start();
  learningApp_->Start();
  // Last: the hub's own start step (rows, first refresh, the taskbar), once
  // every app has registered.
  ui_->StartScreen();
}

void GameScreen::Frame(float dt) {
  animations_.Update(dt);
  ui_->Update(dt);
  time_->Update(dt);
  news_->Update();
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
  animations_.DrawBlackHider();
}
