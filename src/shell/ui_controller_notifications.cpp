// The messages of the game screen: plain banners, app notifications that
// speak from a taskbar button, progress banners, the music banner and the
// three expense lines. Each kind shows one message at a time at its own
// pace; plain and app notifications and the expense lines' time wait while
// a window is open or a release presentation runs. Queued messages live as
// long as the screen; nothing of them is saved.
#include <algorithm>

#include "release/presentation.h"
#include "shell/ui_controller.h"
#include "state/custom_math.h"
#include "state/data.h"

namespace {
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

UIController::AppNotification::AppNotification(int appID, std::string text, Action clickAction, std::string sound)
    : AppID(appID), Text(std::move(text)), ClickAction(std::move(clickAction)), Sound(std::move(sound)) {
  if (!ClickAction)
    ClickAction = [appID] {
      if (UIController::Instance) UIController::Instance->OpenApp(appID);
    };
}

void UIController::ShowNotification(Notification n) { _notificationsQueue.push_back(std::move(n)); }

void UIController::ShowAppNotification(AppNotification n) {
  // Only an app on the taskbar can speak from its button; the rest is dropped.
  if (!Data::GetBoolSetting("AppAdded" + std::to_string(n.AppID), false) || !HasApp(n.AppID)) return;
  _appNotificationsQueue.push_back(std::move(n));
}

void UIController::ShowProgressNotification(ProgressNotification n) {
  _progressNotificationsQueue.push_back(std::move(n));
}

void UIController::ShowExpenses(const std::string& title, int64_t sum) {
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<size_t>(i);
    if (_expensesDelays[k] > 0 || _expensesShown[k]) continue;
    ExpenseLine& line = expensesTexts[k];
    line.text = title + ": -" + CustomMath::MoneyShort(sum);
    // The newest line goes to the end of the stack.
    auto it = std::find(expensesOrder.begin(), expensesOrder.end(), i);
    std::rotate(it, it + 1, expensesOrder.end());
    line.height = -5;
    _expensesDelays[k] = 2;
    _expensesShown[k] = true;
    line.heightTween.Start(40.0f, 0.25f, 0, Ease::Smooth);
    line.active = true;
    return;
  }
  // All three lines in use: the expense is not shown and not kept.
}

void UIController::ShowMusic(const std::string& s) {
  if (_appNotificationDelay > 0) return;
  musicText = s;
  musicBanner.Show(0.5f, 2.5f, 0.5f);
  _appNotificationDelay = 3.25f;
}

void UIController::ClickNotification() {
  if (_notificationAction) _notificationAction();
}
void UIController::ClickAppNotification() {
  if (_appNotificationAction) _appNotificationAction();
}
void UIController::ClickProgressNotification() {
  if (_progressNotificationAction) _progressNotificationAction();
}

void UIController::CloseExpenseEvent(int i) {
  if (i < 0 || i > 2) return;
  _expensesDelays[static_cast<size_t>(i)] = 0;
  _expensesShown[static_cast<size_t>(i)] = false;
}

void UIController::UpdateNotifications(float dt) {
  if (_notificationDelay > 0) {
    _notificationDelay = std::max(0.0f, _notificationDelay - dt);
    return;
  }
  if (appOpened || _notificationsQueue.empty() || Presentation::InPresentation) return;
  shownNotification = std::move(_notificationsQueue.front());
  _notificationsQueue.pop_front();
  _notificationAction = shownNotification.ClickAction;
  notificationBanner.Show(0.25f, 2.75f, 0.25f);
  _notificationDelay = 3.25f;
}

void UIController::UpdateAppNotifications(float dt) {
  if (_appNotificationDelay > 0) {
    _appNotificationDelay = std::max(0.0f, _appNotificationDelay - dt);
    return;
  }
  if (appOpened || _appNotificationsQueue.empty() || Presentation::InPresentation) return;
  shownAppNotification = std::move(_appNotificationsQueue.front());
  _appNotificationsQueue.pop_front();
  _appNotificationAction = shownAppNotification.ClickAction;
  if (!Blank(shownAppNotification.Sound) && playSound) playSound(shownAppNotification.Sound);
  const int id = shownAppNotification.AppID;
  if (ValidSlot(id)) {
    TaskbarPing& ping = taskbarPings[static_cast<size_t>(id)];
    if (!ping.active) {
      ping.active = true;
      ping.alpha = 0;
    }
    ping.tween.Start(1.0f, 0.25f, 0, Ease::Smooth);
    taskbarButtons[static_cast<size_t>(id)].bounceTime = 0;
  }
  appNotificationBubble.Show(0.25f, 2.75f, 0.25f);
  _appNotificationDelay = 3.25f;
}

void UIController::UpdateExpenses(float dt) {
  // The lines' time stands still while a window or a presentation is up.
  if (appOpened || Presentation::InPresentation) return;
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<size_t>(i);
    if (_expensesDelays[k] > 0) _expensesDelays[k] = std::max(0.0f, _expensesDelays[k] - dt);
    if (_expensesDelays[k] <= 0 && _expensesShown[k]) {
      // Closing: the line shrinks away and is only then free again.
      _expensesDelays[k] = 0.5f;
      ExpenseLine& line = expensesTexts[k];
      line.heightTween.Start(-5.0f, 0.25f, 0, Ease::Smooth, [this, i] {
        CloseExpenseEvent(i);
        expensesTexts[static_cast<size_t>(i)].active = false;
      });
      return;
    }
  }
}

void UIController::UpdateProgressNotifications() {
  if (_notificationDelay > 0 || _progressNotificationsQueue.empty()) return;
  shownProgressNotification = std::move(_progressNotificationsQueue.front());
  _progressNotificationsQueue.pop_front();
  _progressNotificationAction = shownProgressNotification.ClickAction;
  _notificationDelay = 3;
  progressBanner.Show(0.25f, 2.25f, 0.25f);
  progressBarFill = 0;
  progressBarTween.Start(1.0f, 0.5f, 0.25f, Ease::Linear);
}
