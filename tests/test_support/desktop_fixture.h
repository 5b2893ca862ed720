// The game screen's desktop without the rest of the screen, for interface
// tests: the clock, the finances, the hub with three demo apps, and the
// desktop view over them, made and drawn in the game screen's order. The
// test owns the ImGui context (a HeadlessImGui or a UiHarness), or takes
// both from DesktopUiTest, the fixture of an app window clicked on the desktop.
#pragma once

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>

#include "platform/routine.h"
#include "shell/app.h"
#include "shell/app_table.h"
#include "shell/ui/desktop_view.h"
#include "shell/ui_controller.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "test_support/fresh_game.h"
#include "test_support/ui_harness.h"
#include "ui_kit/animations.h"

// An app whose window shows one line and counts its draws.
struct DemoApp : App {
  explicit DemoApp(int id) {
    appID = id;
    appKey = std::string(AppTable::TitleKey(id));
  }
  int draws = 0;
  void Draw() override {
    ++draws;
    ImGui::TextUnformatted("contents");
  }
};

struct DesktopObjects {
  // The clock, the finances and the hub with its apps started; the finances'
  // and the hub's hooks may be filled before MakeView().
  void MakeLogic() {
    clock = std::make_unique<TimeController>(scheduler);
    finance = std::make_unique<FinanceController>();
    hub = std::make_unique<UIController>();
    for (DemoApp* a : {&designer, &research, &staff}) a->Start();
  }
  // The desktop view; it fills the hooks left empty.
  void MakeView() { view = std::make_unique<DesktopView>(*hub, finance.get()); }
  void Destroy() {
    view.reset();
    hub.reset();
    finance.reset();
    clock.reset();
    scheduler.StopAll();
  }
  // One frame of the game screen's order: logic, desktop, overlays, black.
  void Draw(float dt) {
    animations.Update(dt);
    hub->Update(dt);
    view->Draw();
    view->DrawOverlays();
    animations.DrawBlackHider();
  }

  Animations animations;
  Scheduler scheduler;
  std::unique_ptr<TimeController> clock;
  std::unique_ptr<FinanceController> finance;
  std::unique_ptr<UIController> hub;
  std::unique_ptr<DesktopView> view;
  DemoApp designer{0}, research{1}, staff{3};
};

// An app's window on a fresh game's desktop, clicked through the harness. A
// test's SetUp calls MakeLogic(), makes and starts its own apps, calls
// MakeView() and a desktop gallery step, then ShowFrames(); OpenApp() opens a
// window as its taskbar button does.
class DesktopUiTest : public ::testing::Test, public DesktopObjects {
 protected:
  void TearDown() override { Destroy(); }
  // The desktop drawn in every frame from now on, settled for half a second.
  void ShowFrames() {
    ui.SetFrame([this](float dt) { Draw(dt); });
    ui.RunSeconds(0.5f);
  }
  // Opens app `id` at once and lets its window zoom open on top.
  void OpenApp(int id) {
    hub->_appDelay = 0;
    hub->OpenApp(id);
    ui.RunSeconds(0.7f);
    ASSERT_TRUE(hub->IsOnTop(id)) << ui.Drawn();
  }

  // First, so that the store is fresh before the test's own apps are made.
  FreshGame fresh;
  UiHarness ui;
};
