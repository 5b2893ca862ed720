// Opening and closing app windows: the zoom out of a taskbar button, the
// full-screen open behind a black fade, the one remembered window below the
// top one, the pause count, and the press-and-hold on a taskbar button.
//
// Every step that runs later (a black screen's change, a timer, a follow
// routine) checks the window's generation: a window that was opened again
// meanwhile is never hidden by its old close, and a window that was closed
// meanwhile is never shown by its old open. So no window ends up open but
// invisible, or shown with nothing open.
#include <algorithm>

#include "shell/app.h"
#include "shell/ui_controller.h"
#include "simulation/time_controller.h"
#include "state/data.h"

namespace {
void PausePanel(bool open) {
  if (TimeController::Instance) TimeController::Instance->Panel(open);
}
}  // namespace

bool UIController::BeginOpen(int id) {
  // Opening the app on top again would make it its own return target and
  // leave a hidden window behind the next close: it changes nothing.
  if (IsOnTop(id)) return false;
  if (appOpened) {
    if (openAppOnClose != -1) return false;  // two windows already
    openAppOnClose = openedApp;
  } else {
    openAppOnClose = -1;
    appOpened = true;
  }
  App* app = apps[static_cast<size_t>(id)];
  app->ClosePing();
  openedApp = id;
  ++windows[static_cast<size_t>(id)].generation;
  return true;
}

void UIController::OpenApp(int id) {
  if (!HasApp(id) || _appDelay > 0) return;
  if (Data::GetBoolSetting("disable_app_open_animation", false)) {
    OpenMarketApp(id);
    return;
  }
  if (!BeginOpen(id)) return;
  _fromMarket = false;
  App* app = apps[static_cast<size_t>(id)];
  AppWindow& w = windows[static_cast<size_t>(id)];
  w.active = true;
  app->Open();

  w.opacity = 0;
  w.scale = 0.1f;
  w.zoom = 0;
  w.masks = true;
  w.corner = 0.267f;
  taskbarButtons[static_cast<size_t>(id)].imageOn = false;
  routines_.Start(FollowIcon(id, w.generation));
  w.opacityTween.Start(1.0f, 0.1f, 0, Ease::Smooth);
  w.scaleTween.Start(1.0f, 0.25f, 0, Ease::Smooth);
  w.zoomTween.Start(1.0f, 0.25f, 0, Ease::Smooth);
  Later(0.5f, [this] {
    if (appOpened) menuCanvasesDrawn = false;
  });
  PausePanel(true);
  _appDelay = 0.5f;
}

void UIController::OpenMarketApp(int id) {
  if (!HasApp(id)) return;
  if (!BeginOpen(id)) return;
  _fromMarket = true;
  App* app = apps[static_cast<size_t>(id)];
  AppWindow& w = windows[static_cast<size_t>(id)];
  const int generation = w.generation;
  RunBlack([this, id, generation] {
    AppWindow& win = windows[static_cast<size_t>(id)];
    const bool stillOpen = appOpened && (openedApp == id || openAppOnClose == id);
    if (win.generation != generation || !stillOpen) return;
    win.active = true;
    menuCanvasesDrawn = false;
  });
  w.opacityTween.Stop();
  w.scaleTween.Stop();
  w.zoomTween.Stop();
  w.opacity = 1;
  w.zoom = 1;
  w.scale = 1;
  w.masks = false;
  w.corner = 20;
  app->Open();
  PausePanel(true);
}

void UIController::OpenAppFromMenu(int id) {
  if (HasApp(id) && apps[static_cast<size_t>(id)]->hasInfoPanel && infoActive[static_cast<size_t>(id)] &&
      infoAlpha[static_cast<size_t>(id)] > 0)
    return;
  OpenApp(id);
}

void UIController::CloseApp() {
  // Closing with no window open would count the pause down for nothing.
  if (_appDelay > 0 || !appOpened) return;
  _appDelay = 0.5f;
  const int top = openedApp;
  App* app = HasApp(top) ? apps[static_cast<size_t>(top)] : nullptr;
  AppWindow& w = windows[static_cast<size_t>(top)];
  const int generation = w.generation;
  auto hideIfUnchanged = [this, top, generation] {
    AppWindow& win = windows[static_cast<size_t>(top)];
    if (win.generation == generation) win.active = false;
  };

  if (openAppOnClose >= 0) {
    // The window below was never hidden and is on top again.
    RunBlack(hideIfUnchanged);
    if (app) app->Close();
    PausePanel(false);
    openedApp = openAppOnClose;
    openAppOnClose = -1;
    return;
  }

  menuCanvasesDrawn = true;
  appOpened = false;
  if (_fromMarket) {
    RunBlack(hideIfUnchanged);
  } else {
    w.masks = true;
    taskbarButtons[static_cast<size_t>(top)].imageOn = false;
    routines_.Start(FollowClose(top, generation));
    w.opacityTween.Start(0.0f, 0.1f, 0.15f, Ease::Smooth);
    w.scaleTween.Start(0.1f, 0.25f, 0, Ease::Smooth);
    w.zoomTween.Start(0.0f, 0.25f, 0, Ease::Smooth);
    Later(0.25f, hideIfUnchanged);
  }
  PausePanel(false);
  if (app) app->Close();
}

Routine UIController::FollowIcon(int id, int generation) {
  const auto i = static_cast<size_t>(id);
  TaskbarPing& ping = taskbarPings[i];
  ping.dimTween.Start(0.0f, 0.1f, 0, Ease::Smooth);
  openAppAnimImage = {true, id};
  auto changed = [this, i, generation] { return windows[i].generation != generation; };
  // The flying icon follows the window (the desktop draws it at the window's
  // rectangle) until the window is opaque.
  while (windows[i].opacity < 1.0f) {
    if (changed()) co_return;
    co_await NextFrame();
  }
  AppWindow& w = windows[i];
  w.cornerTween.Start(3.0f, 0.15f, 0, Ease::Linear);
  co_await WaitSeconds(0.15f);
  w.cornerTween.Start(20.0f, 0.02f, 0, Ease::Linear);
  co_await WaitSeconds(0.03f);
  if (changed()) co_return;
  w.masks = false;
  if (openAppAnimImage.app == id) openAppAnimImage.active = false;
  taskbarButtons[i].imageOn = true;
  co_await WaitSeconds(0.15f);
  ping.dimTween.Start(1.0f, 0, 0, Ease::Linear);
  ping.dim = 1.0f;
}

Routine UIController::FollowClose(int id, int generation) {
  const auto i = static_cast<size_t>(id);
  TaskbarPing& ping = taskbarPings[i];
  AppWindow& w = windows[i];
  openAppAnimImage = {true, id};
  ping.dimTween.Stop();
  ping.dim = 0;
  w.cornerTween.Start(2.67f, 0.05f, 0, Ease::Linear);
  auto reopened = [this, i, generation] { return windows[i].generation != generation; };
  while (w.opacity >= 1.0f && !reopened()) co_await NextFrame();
  while (w.opacity > 0.0f && !reopened()) {
    w.corner = w.scale * 2.67f;
    co_await NextFrame();
  }
  if (openAppAnimImage.app == id) openAppAnimImage.active = false;
  taskbarButtons[i].imageOn = true;
  ping.dimTween.Start(1.0f, 0.25f, 0, Ease::Smooth);
}

void UIController::AppPointerDown(int id) {
  if (_currentAppPointerDown >= 0 || !ValidSlot(id)) return;
  _currentAppPointerDown = id;
  _appPointerTime = 0;
  if (HasApp(id) && apps[static_cast<size_t>(id)]->hasInfoPanel) {
    apps[static_cast<size_t>(id)]->OpenInfo();
    infoTweens[static_cast<size_t>(id)].Stop();
    infoAlpha[static_cast<size_t>(id)] = 0;
    infoActive[static_cast<size_t>(id)] = true;
  }
}

void UIController::AppPointerUp(int id) {
  if (id != _currentAppPointerDown || id < 0) return;
  if (_appPointerTime < 0.25f) OpenApp(id);
  if (HasApp(id) && apps[static_cast<size_t>(id)]->hasInfoPanel) {
    const auto i = static_cast<size_t>(id);
    infoTweens[i].Start(0.0f, 0.25f, 0, Ease::Smooth, [this, i] { infoActive[i] = false; });
  }
  _currentAppPointerDown = -1;
}
