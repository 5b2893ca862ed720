// The game desktop's cost: the CPU time of one interface frame (the ImGui
// frame built headless, no GPU) with the demo company on the desktop and the
// staff app, the product browser on its sales graph, or the news app on
// thirty years of news, open in its window, and the resident memory after a
// minute of play at 60 frames a second with days passing at fast speed.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "management/employees.h"
#include "management/ui/employees_app.h"
#include "management/ui/management_gallery.h"
#include "market/news_feed.h"
#include "platform/routine.h"
#include "platform/ui/headless.h"
#include "release/benchmarks_controller.h"
#include "release/created_list.h"
#include "release/ui/browser_gallery.h"
#include "release/ui/news_app.h"
#include "release/ui/product_browser.h"
#include "release/ui/release_gallery.h"
#include "shell/app_table.h"
#include "shell/ui/desktop_gallery.h"
#include "shell/ui/desktop_view.h"
#include "shell/ui_controller.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "ui_kit/animations.h"
#include "ui_kit/theme.h"

namespace {
// Resident memory of this process in megabytes.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The game screen's objects the desktop needs, with the demo company.
struct Desk {
  HeadlessImGui imgui;
  Animations animations;
  Scheduler scheduler;
  std::unique_ptr<TimeController> clock;
  std::unique_ptr<FinanceController> finance;
  std::unique_ptr<UIController> hub;
  std::unique_ptr<Employees> staff;
  std::unique_ptr<EmployeesApp> staffApp;
  std::unique_ptr<DesktopView> view;
  std::unique_ptr<CreatedList> browser;
  std::unique_ptr<CreatedListApp> browserApp;

  Desk() {
    Data::ResetAll();
    Data::StartFreshSave();
    Data::SetInt("day", 1);
    Data::SetInt("month", 1);
    Data::SetInt("year", 2012);
    Data::SetInt("TotalDays", 1);
    LanguageController::UpdateLanguage();
    Theme::Apply(1.0f);
    hub = std::make_unique<UIController>();
    clock = std::make_unique<TimeController>(scheduler);
    finance = std::make_unique<FinanceController>();
    staff = std::make_unique<Employees>();
    staff->ConnectDayTick(clock->steps);
    ManagementGallery::PrepareEmployeesDemo();
    staffApp = std::make_unique<EmployeesApp>(*staff);
    staff->Start();  // as the game screen does before its apps start
    staffApp->Start();
    // The product browser with the demo products, in its slot of the taskbar.
    BrowserGallery::PrepareBrowserDemo();
    browser = std::make_unique<CreatedList>();
    browser->hooks.openApp = [this](int id) { hub->OpenApp(id); };
    browserApp = std::make_unique<CreatedListApp>(*browser);
    browserApp->Start();
    view = std::make_unique<DesktopView>(*hub, finance.get());
    clock->steps.uiDaily = [this] { hub->DailyUpdate(); };
    clock->Start();
    finance->Start();
    DesktopGallery::ShowAppWindow(*hub, Employees::kAppId);
  }
  ~Desk() {
    view.reset();
    browserApp.reset();
    browser.reset();
    staffApp.reset();
    staff.reset();
    finance.reset();
    clock.reset();
    hub.reset();
    scheduler.StopAll();
  }
  void Frame(float dt) {
    imgui.NewFrame(dt);
    animations.Update(dt);
    hub->Update(dt);
    clock->Update(dt);
    scheduler.Update(dt);
    view->Draw();
    view->DrawOverlays();
    animations.DrawBlackHider();
    benchmark::DoNotOptimize(imgui.EndFrame());
  }
};

void BM_DesktopFrameWithAppWindow(benchmark::State& state) {
  Desk desk;
  for (int i = 0; i < 10; ++i) desk.Frame(1.0f / 60.0f);
  for (auto _ : state) desk.Frame(1.0f / 60.0f);
  state.counters["vertices"] = ImGui::GetDrawData() ? ImGui::GetDrawData()->TotalVtxCount : 0;
}
BENCHMARK(BM_DesktopFrameWithAppWindow)->Unit(benchmark::kMillisecond);

// The product browser's window on a processor's twelve-week sales graph.
void BM_DesktopFrameWithProductBrowserGraph(benchmark::State& state) {
  Desk desk;
  desk.hub->_appDelay = 0;
  desk.hub->CloseApp();
  for (int i = 0; i < 40; ++i) desk.Frame(1.0f / 60.0f);
  desk.hub->_appDelay = 0;
  desk.hub->OpenApp(CreatedList::kAppId);
  BrowserGallery::ShowSection(*desk.browser, 0, CreatedList::kGraph);
  for (int i = 0; i < 60; ++i) desk.Frame(1.0f / 60.0f);
  for (auto _ : state) desk.Frame(1.0f / 60.0f);
  state.counters["vertices"] = ImGui::GetDrawData() ? ImGui::GetDrawData()->TotalVtxCount : 0;
  state.counters["points"] = static_cast<double>(desk.browserApp->Chart().Points().size());
}
BENCHMARK(BM_DesktopFrameWithProductBrowserGraph)->Unit(benchmark::kMillisecond);
// The news app open on thirty years of news (a rival presentation every
// twelve days, the player's presentations and new memory types between),
// every item listed after the player has scrolled to the very bottom, and
// one presentation open beside the feed.
void BM_NewsAppFrameThirtyYears(benchmark::State& state) {
  HeadlessImGui imgui;
  Data::ResetAll();
  Data::StartFreshSave();
  LanguageController::UpdateLanguage();
  Theme::Apply(1.0f);
  Animations animations;
  Scheduler scheduler;
  auto hub = std::make_unique<UIController>();
  auto clock = std::make_unique<TimeController>(scheduler);
  auto finance = std::make_unique<FinanceController>();
  auto bench = std::make_unique<BenchmarksController>();
  ReleaseGallery::PrepareNewsDemo();
  for (int day = 0; day < 30 * 365; day += 12) {
    const std::string date = std::to_string(1 + day % 28) + "." + std::to_string(1 + (day / 30) % 12) + "." +
                             std::to_string(2012 + day / 365);
    NewsFeed::AddRivalPresentation(day % 10, day % 23, date, {"Cpu;0", "Cpu;1", "Cpu;2"});
    if (day % 120 == 0) NewsFeed::AddPlayerPresentation({0, 1}, {0, 0}, date);
    if (day % 730 == 0) NewsFeed::AddRamType(3, day % 23, date);
  }
  auto news = std::make_unique<NewsApp>();
  news->Start();
  while (news->feed.EntriesRemain()) news->feed.OnScrollViewValueChanged(0.0f);
  news->OpenNew(news->feed.items[3].id);
  auto view = std::make_unique<DesktopView>(*hub, finance.get());
  DesktopGallery::ShowAppWindow(*hub, AppTable::kNews);
  auto frame = [&] {
    imgui.NewFrame(1.0f / 60.0f);
    animations.Update(1.0f / 60.0f);
    hub->Update(1.0f / 60.0f);
    view->Draw();
    view->DrawOverlays();
    animations.DrawBlackHider();
    benchmark::DoNotOptimize(imgui.EndFrame());
  };
  for (int i = 0; i < 10; ++i) frame();
  for (auto _ : state) frame();
  state.counters["items"] = static_cast<double>(news->feed.items.size());
  view.reset();
  news.reset();
  bench.reset();
  finance.reset();
  clock.reset();
  hub.reset();
  scheduler.StopAll();
}
BENCHMARK(BM_NewsAppFrameThirtyYears)->Unit(benchmark::kMillisecond);

// A minute of play: the window is closed, the game runs fast, messages and
// expense lines come and go.
void BM_DesktopMinuteOfPlay(benchmark::State& state) {
  for (auto _ : state) {
    Desk desk;
    desk.hub->_appDelay = 0;
    desk.hub->CloseApp();
    desk.clock->TimeScaleButton(2);
    for (int f = 0; f < 60 * 60; ++f) {
      if (f % 180 == 0) {
        desk.hub->ShowNotification({"Sold out", "All copies have been sold.", 0});
        desk.hub->ShowExpenses("Salaries", 250000 + f);
      }
      desk.Frame(1.0f / 60.0f);
    }
    state.counters["days"] = TimeController::TotalDays;
    state.counters["rss_mb"] = ResidentMegabytes();
  }
}
BENCHMARK(BM_DesktopMinuteOfPlay)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace
