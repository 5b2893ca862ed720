#include "shell/ui/game_screen.h"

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
#include "platform/ui/fonts.h"
#include "release/benchmarks_controller.h"
#include "release/copies_panel.h"
#include "release/presentation.h"
#include "release/ui/presentation_screen.h"
#include "release/rating.h"
#include "shell/app.h"
#include "shell/apps_manager.h"
#include "shell/ui/desktop_view.h"
#include "shell/ui/icons.h"
#include "shell/ui/menu_art.h"
#include "shell/ui_controller.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "simulation/ui/builtin_logos.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"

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
  learning_ = std::make_unique<Learning>();
  rating_ = std::make_unique<Rating>();
  benchmarks_ = std::make_unique<BenchmarksController>();
  creation_ = std::make_unique<Creation>();
  Creation::Instance = creation_.get();
  creationApp_ = std::make_unique<CreationApp>(*creation_);
  copies_ = std::make_unique<CopiesPanel>();
  copies_->hooks.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  presentation_ = std::make_unique<Presentation>(*copies_);
  presentation_->hooks.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  presentationScreen_ = std::make_unique<PresentationScreen>(*presentation_, *copies_);
  employeesApp_ = std::make_unique<EmployeesApp>(*employees_);
  learningApp_ = std::make_unique<LearningApp>(*learning_);
  office_ = std::make_unique<OfficeView>(*employees_);
  AppsManager::AppObjects objects;
  objects.creation = creation_.get();
  objects.employees = employees_.get();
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
  office_.reset();
  presentationScreen_.reset();
  creationApp_.reset();
  creation_.reset();
  presentation_.reset();
  copies_.reset();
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
  creationApp_->Start();
  employeesApp_->Start();
  learningApp_->Start();
  // Last: the hub's own start step (rows, first refresh, the taskbar), once
  // every app has registered.
  ui_->StartScreen();
}

void GameScreen::Frame(float dt) {
  clock_ += dt;
  animations_.Update(dt);
  ui_->Update(dt);
  time_->Update(dt);
  presentation_->Update(dt);
  copies_->Update(dt);
  routines_.Update(dt);
  Draw();
}

void GameScreen::Draw() {
  desktop_->Draw();
  desktop_->DrawOverlays();
  animations_.DrawBlackHider();
}

void GameScreen::DrawTopBar() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float w = c.display.x;
  const float h = c.S(72);
  dl->AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(w, h), MenuArt::Col(ImVec4(0.09f, 0.11f, 0.17f, 0.96f)),
                              MenuArt::Col(ImVec4(0.09f, 0.11f, 0.17f, 0.96f)),
                              MenuArt::Col(ImVec4(0.06f, 0.08f, 0.12f, 0.96f)),
                              MenuArt::Col(ImVec4(0.06f, 0.08f, 0.12f, 0.96f)));
  dl->AddLine(ImVec2(0, h), ImVec2(w, h), MenuArt::Col(ImVec4(Accent.x, Accent.y, Accent.z, 0.35f)), c.S(1.5f));

  // The company: its logo and name.
  float pad = c.S(18);
  CompanyLogo::Draw(dl, ImVec2(pad, c.S(12)), c.S(48));
  std::string name = Data::GetString("CompanyName", "");
  dl->AddText(Fonts::Bold, c.S(22), ImVec2(pad + c.S(62), c.S(14)), MenuArt::Col(Text), name.c_str());
  std::string balance = CustomMath::FormatInt(Data::GetLong("Balance", 0)) + "$";
  dl->AddText(Fonts::Regular, c.S(17), ImVec2(pad + c.S(62), c.S(40)), MenuArt::Col(Money), balance.c_str());

  // The date, in the middle.
  std::string date = TimeController::GetDateString();
  ImVec2 ds = Fonts::Large->CalcTextSizeA(c.S(30), 1e6f, 0, date.c_str());
  float icon = c.S(28);
  float left = w * 0.5f - (ds.x + icon + c.S(12)) * 0.5f;
  Icons::Draw(dl, Icon::Calendar, ImVec2(left, h * 0.5f - icon * 0.5f), icon, MenuArt::Col(Accent));
  dl->AddText(Fonts::Large, c.S(30), ImVec2(left + icon + c.S(12), h * 0.5f - ds.y * 0.5f), MenuArt::Col(Text),
              date.c_str());

  // Back to the main menu (saves on the way).
  std::string label = LanguageController::GetCapString("game_main_menu");
  ImVec2 ts = Fonts::Bold->CalcTextSizeA(c.S(17), 1e6f, 0, label.c_str());
  ImVec2 bmax(w - pad, c.S(56));
  ImVec2 bmin(bmax.x - ts.x - c.S(36), c.S(16));
  ImGui::SetCursorScreenPos(bmin);
  bool clicked = ImGui::InvisibleButton("##to_menu", ImVec2(bmax.x - bmin.x, bmax.y - bmin.y));
  bool hovered = ImGui::IsItemHovered();
  menuHover_ = std::clamp(menuHover_ + (hovered ? 1.0f : -1.0f) * ImGui::GetIO().DeltaTime * 8.0f, 0.0f, 1.0f);
  dl->AddRectFilled(bmin, bmax, MenuArt::Col(ImVec4(1, 1, 1, 0.06f + 0.08f * menuHover_)), c.S(10));
  dl->AddRect(bmin, bmax, MenuArt::Col(ImVec4(Accent.x, Accent.y, Accent.z, 0.25f + 0.5f * menuHover_)), c.S(10), 0,
              c.S(1.2f));
  MenuArt::CenteredText(dl, Fonts::Bold, c.S(17), ImVec2((bmin.x + bmax.x) * 0.5f, (bmin.y + bmax.y) * 0.5f),
                        MenuArt::Col(Text), label.c_str());
  if (clicked) {
    AudioController::PlaySound("select");
    SceneController::LoadScene("SampleScene");
  }
}

void GameScreen::DrawTaskbar() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The taskbar: a rounded glass bar along the bottom that the apps fill.
  float barW = c.S(760), barH = c.S(96);
  ImVec2 min((c.display.x - barW) * 0.5f, c.display.y - barH - c.S(18));
  ImVec2 max(min.x + barW, min.y + barH);
  dl->AddRectFilled(ImVec2(min.x + c.S(3), min.y + c.S(8)), ImVec2(max.x + c.S(3), max.y + c.S(10)),
                    MenuArt::Col(ImVec4(0, 0, 0, 0.35f)), c.S(24));
  dl->AddRectFilled(min, max, MenuArt::Col(ImVec4(0.12f, 0.15f, 0.22f, 0.85f)), c.S(24));
  dl->AddRect(min, max, MenuArt::Col(ImVec4(1, 1, 1, 0.10f)), c.S(24), 0, c.S(1.2f));
  if (!ui_ || std::none_of(ui_->apps.begin(), ui_->apps.end(), [](App* a) { return a != nullptr; }))
    MenuArt::CenteredText(dl, Fonts::Regular, c.S(18), ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f),
                          MenuArt::Col(TextDim), LanguageController::GetCapString("game_desktop_hint").c_str());
}
