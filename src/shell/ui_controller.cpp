// The hub's registry of apps and its frame step.
#include "shell/ui_controller.h"

#include <algorithm>
#include <cmath>

#include "designer/developments_list.h"
#include "release/menu_development.h"
#include "release/selling_component.h"
#include "shell/app.h"
#include "shell/app_table.h"
#include "state/custom_debug.h"

// The newest controller wins. The destructor clears this only if it still points to the object
// being destroyed, so an old controller that goes away late does not unset its successor.
UIController* UIController::Instance = nullptr;

// A negative slot count becomes 0. The per-app lists all get the same length and are indexed by
// app id, so one ValidSlot check covers them all.
UIController::UIController(int slots) : apps(static_cast<size_t>(slots > 0 ? slots : 0), nullptr) {
  const size_t n = apps.size();
  taskbarPings.resize(n);
  taskbarButtons.resize(n);
  windows.resize(n);
  infoAlpha.assign(n, 0.0f);
  infoActive.assign(n, false);
  infoTweens.resize(n);
  appNames.resize(n);
  for (size_t i = 0; i < n; ++i) appNames[i] = std::string(AppTable::TitleKey(static_cast<int>(i)));
  Instance = this;
}

UIController::~UIController() {
  // Routines first: they point into this object.
  routines_.StopAll();
  sellings.reset();
  developments.reset();
  if (Instance == this) Instance = nullptr;
}

// Stores a plain pointer without taking ownership. A second app with the same id replaces the
// first.
bool UIController::Register(App& app) {
  if (!ValidSlot(app.appID)) {
    CustomDebug::PlatformLog("App id outside the taskbar: " + std::to_string(app.appID));
    return false;
  }
  apps[static_cast<size_t>(app.appID)] = &app;
  return true;
}

bool UIController::HasApp(int id) const { return ValidSlot(id) && apps[static_cast<size_t>(id)] != nullptr; }

void UIController::ClosePing(int id) {
  if (!ValidSlot(id)) return;
  TaskbarPing& ping = taskbarPings[static_cast<size_t>(id)];
  if (!ping.active) return;
  // The ping stays active through the fade of 0.25 seconds and is switched off by the callback at
  // its end.
  ping.tween.Start(0.0f, 0.25f, 0, Ease::Smooth, [&ping] { ping.active = false; });
}

void UIController::OpenPing(int id) {
  if (!ValidSlot(id)) return;
  TaskbarPing& ping = taskbarPings[static_cast<size_t>(id)];
  // Only an inactive ping starts from 0. One that is still fading out keeps its alpha and climbs
  // from there, without a jump.
  if (!ping.active) {
    ping.active = true;
    ping.alpha = 0;
  }
  ping.tween.Start(1.0f, 0.25f, 0, Ease::Smooth);
}

// Takes `step` by value, so the coroutine holds its own copy until the wait is over.
Routine UIController::After(float seconds, std::function<void()> step) {
  co_await WaitSeconds(seconds);
  step();
}

void UIController::Later(float seconds, std::function<void()> step) {
  routines_.Start(After(seconds, std::move(step)));
}

// With a transition set, the change is handed over and may not have run when this returns.
void UIController::RunBlack(std::function<void()> change) {
  if (blackTransition)
    blackTransition(std::move(change));
  else
    change();
}

void UIController::Update(float dt) {
  if (dt < 0) dt = 0;
  // The order of the frame: the four message steps, the press-and-hold step,
  // the balance readout, then the lock.
  UpdateNotifications(dt);
  UpdateAppNotifications(dt);
  UpdateExpenses(dt);
  UpdateProgressNotifications();

  if (_currentAppPointerDown >= 0) {
    _appPointerTime += dt;
    const auto i = static_cast<size_t>(_currentAppPointerDown);
    // The panel stays hidden for the first 0.083 seconds of the press, where 3t is still below
    // 0.25, and is fully visible from about 0.417 seconds on.
    if (HasApp(_currentAppPointerDown) && apps[i]->hasInfoPanel)
      infoAlpha[i] = std::clamp(3.0f * _appPointerTime - 0.25f, 0.0f, 1.0f);
  }

  if (_balanceUpdate) {
    if (_balanceUpdateDelay > 0) _balanceUpdateDelay = std::clamp(_balanceUpdateDelay - dt, 0.0f, 1.0f);
    // Runs in the same frame in which the delay reaches 0.
    if (_balanceUpdateDelay <= 0) UpdateMoneyText();
  }

  if (_appDelay > 0) _appDelay = std::max(0.0f, _appDelay - dt);

  UpdateTweens(dt);
  SyncDevelopmentRows();
  // Routines come last, so a tween started by a delayed step first advances in the next frame.
  routines_.Update(dt);
}

void UIController::UpdateTweens(float dt) {
  for (auto& p : taskbarPings) {
    p.tween.Advance(dt, p.alpha);
    p.dimTween.Advance(dt, p.dim);
  }
  for (auto& b : taskbarButtons) {
    b.sizeTween.Advance(dt, b.size);
    if (b.bounceTime >= 0) {
      b.bounceTime += dt;
      // -1 marks a button at rest; a bounce runs from 0 to 1 second.
      if (b.bounceTime >= 1.0f) b.bounceTime = -1;
    }
  }
  for (auto& w : windows) {
    w.opacityTween.Advance(dt, w.opacity);
    w.scaleTween.Advance(dt, w.scale);
    w.zoomTween.Advance(dt, w.zoom);
    w.cornerTween.Advance(dt, w.corner);
  }
  for (size_t i = 0; i < infoTweens.size(); ++i) {
    float a = infoAlpha[i];
    infoTweens[i].Advance(dt, a);
    infoAlpha[i] = a;
  }
  addAppsPanel.growTween.Advance(dt, addAppsPanel.grow);
  addAppsPanel.alphaTween.Advance(dt, addAppsPanel.contentAlpha);
  for (auto& row : _addApps) {
    row.downloadTween.Advance(dt, row.downloadAlpha);
    row.removeTween.Advance(dt, row.removeAlpha);
  }
  for (auto& f : addFlies) f.t += dt;
  // A flying icon lives 0.45 seconds and is dropped afterwards.
  std::erase_if(addFlies, [](const AddFly& f) { return f.t >= 0.45f; });

  notificationBanner.Advance(dt);
  appNotificationBubble.Advance(dt);
  progressBanner.Advance(dt);
  musicBanner.Advance(dt);
  progressBarTween.Advance(dt, progressBarFill);
  for (auto& line : expensesTexts) line.heightTween.Advance(dt, line.height);
  progressPanelTween.Advance(dt, progressPanelFill);
  menuPanelTween.Advance(dt, menuPanelAlpha);
  UpdateTaskbarSlide(dt);
  if (sellings) sellings->Update(dt);
}

void UIController::SyncDevelopmentRows() {
  if (!developments) return;
  // The designer appends jobs to the saved list; a row follows each new one.
  const int jobs = DevelopmentsList::Count();
  const int had = static_cast<int>(developments->Rows().size());
  // Rows are only added here. With 2 rows and 4 jobs, two rows are appended and then rows 2 and 3
  // are bound to jobs 2 and 3; a shorter job list leaves the rows as they are.
  if (had >= jobs) return;
  while (static_cast<int>(developments->Rows().size()) < jobs) developments->AddDevelopment();
  // Several jobs may have come in one frame: each new row shows its own job.
  for (int d = had; d < jobs; ++d)
    if (MenuDevelopment* row = developments->Row(d)) {
      // A row first bound to another job must not keep that job's look.
      row->_devPaused = row->_devFinished = row->_buttonsActive = false;
      row->Initialize(d);
    }
}

// Rises in the first quarter second, holds 1.1 until 0.75, then eases back to 1 at the end of the
// second.
float UIController::TaskbarButton::BounceScale() const {
  if (bounceTime < 0) return 1.0f;
  const float t = bounceTime;
  if (t < 0.25f) {
    // A spring: overshoots past 1.1 and settles there.
    const float x = t / 0.25f;
    // Starts at 0 and peaks near x = 1/3, where it is about 1.1 and the scale about 1.11. At x = 1
    // it is about 1.001, so the switch to the fixed 1.1 is not visible.
    const float spring = 1.0f - std::pow(2.0f, -10.0f * x) * std::cos(x * 3.14159265f * 3.0f);
    return 1.0f + 0.1f * spring;
  }
  if (t < 0.75f) return 1.1f;
  return 1.1f - 0.1f * ApplyEase(Ease::Smooth, (t - 0.75f) / 0.25f);
}

// `outStart` counts from the moment of showing, not from the end of the fade-in. With 0.5, 3 and
// 0.5 the banner is full from 0.5 to 3 seconds and gone at 3.5. Showing it again restarts the
// clock.
void UIController::TimedBanner::Show(float in, float outStart, float out) {
  active = true;
  time = 0;
  fadeIn = in;
  fadeOutStart = outStart;
  fadeOut = out;
}

void UIController::TimedBanner::Advance(float dt) {
  if (!active) return;
  time += dt;
  if (time >= fadeOutStart + fadeOut) active = false;
}

// A fade of zero length counts as finished, which avoids a division by zero.
float UIController::TimedBanner::Alpha() const {
  if (!active) return 0;
  if (time < fadeIn) return ApplyEase(Ease::Smooth, fadeIn > 0 ? time / fadeIn : 1.0f);
  if (time < fadeOutStart) return 1;
  return 1.0f - ApplyEase(Ease::Smooth, fadeOut > 0 ? (time - fadeOutStart) / fadeOut : 1.0f);
}
