// The hub of the game screen: the taskbar's apps and their windows, the
// messages the screen shows without stopping the game, the company's
// readouts behind the windows and the in-game menu.
//
// This is the logic half. It keeps every state the desktop draws (window
// opacity, zoom and corner rounding, taskbar buttons, banners, expense
// lines, readout texts) and moves it with real-time tweens and routines of
// its own, so tests drive it with made-up frame times and no window. The
// drawing lives in shell/ui/desktop_*.cpp; the black screen between
// full-screen changes is the interface kit's and reaches this class through
// the `blackTransition` hook (empty: the change happens at once).
//
// Files: ui_controller.cpp (registry, frame), ui_controller_windows.cpp
// (opening and closing windows, the taskbar press), ui_controller_taskbar.cpp
// (taskbar contents, add-apps list, drag), ui_controller_notifications.cpp
// (queues, paces, expense lines), ui_controller_readouts.cpp (daily refresh,
// readouts, in-game menu).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine.h"
#include "platform/value_tween.h"
#include "state/value_types.h"

class App;
class DevelopmentsPanel;
class SellingsPanel;

class UIController {
 public:
  // Number of app slots on the taskbar (every per-app list has this length).
  static constexpr int kAppSlots = 14;
  // Size of a taskbar button and of a window before it zooms (layout units).
  static constexpr float kButtonSize = 90.0f;
  static constexpr float kZoomWindowSize = 900.0f;

  // The hub of the game screen; nullptr on the other screens.
  static UIController* Instance;

  // ---- Records the other parts of the game queue ---------------------------

  // Picture of a message: a product kind 0..9, or one of the kinds below.
  static constexpr int kIconError = -1;
  static constexpr int kIconInfo = -2;
  static constexpr int kIconMoney = -3;
  static constexpr int kIconAchievement = -4;
  static constexpr int kIconLevelTrack = -5;

  using Action = std::function<void()>;

  // A plain banner: title, text, icon and what a click on it does.
  struct Notification {
    std::string Title;
    std::string Text;
    int Icon = kIconInfo;
    Action ClickAction;
    Notification() = default;
    Notification(std::string title, std::string text, int icon, Action clickAction = {})
        : Title(std::move(title)), Text(std::move(text)), Icon(icon), ClickAction(std::move(clickAction)) {}
  };
  // A message that speaks from an app's taskbar button; a click opens the
  // app unless the caller gave another action.
  struct AppNotification {
    int AppID = 0;
    std::string Text;
    Action ClickAction;
    std::string Sound;
    AppNotification() = default;
    AppNotification(int appID, std::string text, Action clickAction = {}, std::string sound = {});
  };
  // A banner with a two-colour gradient and a filling bar (a level reached).
  struct ProgressNotification {
    std::string Text;
    int Icon = kIconAchievement;
    Color Color1{0.25f, 0.79f, 1.0f, 1.0f};
    Color Color2{0.78f, 0.42f, 1.0f, 1.0f};
    Action ClickAction;
    ProgressNotification() = default;
    ProgressNotification(std::string text, int icon, Color color1, Color color2, Action clickAction = {})
        : Text(std::move(text)), Icon(icon), Color1(color1), Color2(color2), ClickAction(std::move(clickAction)) {}
  };

  // ---- State the desktop draws -----------------------------------------------

  // The ping of an app's taskbar button: lit by an app notification.
  struct TaskbarPing {
    bool active = false;
    float alpha = 1.0f;
    ValueTween<float> tween;
    // Held at 0 while the app's icon flies to or from its window.
    float dim = 1.0f;
    ValueTween<float> dimTween;
  };
  // A taskbar button: shown when the app is on the taskbar.
  struct TaskbarButton {
    bool active = false;
    bool imageOn = true;  // off while the flying icon stands in for it
    float size = kButtonSize;
    float alpha = 1.0f;
    ValueTween<float> sizeTween;
    float bounceTime = -1;  // time into the bounce of an app notification, -1 for none
    // Scale of the bounce now: up to 1.1 (springy), held, back to 1.
    float BounceScale() const;
  };
  // An app's window. `zoom` is 0 when the window stands at its taskbar
  // button (900 x 900 units at `scale` 0.1 cover the 90-unit button) and 1
  // when it fills the desktop.
  struct AppWindow {
    bool active = false;
    float opacity = 0;
    float scale = 1;
    float zoom = 1;
    float corner = 3;    // corner multiplier of the mask (smaller: rounder)
    bool masks = false;  // clipped to the rounded mask while it zooms
    int generation = 0;  // raised by every open, so a late step of an old close does nothing
    ValueTween<float> opacityTween, scaleTween, zoomTween, cornerTween;
  };
  // The icon copy that flies between a taskbar button and a zooming window.
  struct FlyingIcon {
    bool active = false;
    int app = -1;
  };
  // A banner that fades in, stays and fades out; deactivates at its end.
  struct TimedBanner {
    bool active = false;
    float time = 0;
    float fadeIn = 0.25f, fadeOutStart = 2.75f, fadeOut = 0.25f;
    void Show(float in, float outStart, float out);
    void Advance(float dt);
    float Alpha() const;
  };
  struct ExpenseLine {
    bool active = false;
    std::string text;
    float height = -5;
    ValueTween<float> heightTween;
  };
  // The add-apps panel: grows out of its button.
  struct AddAppsPanel {
    bool active = false;
    float grow = 0;  // 0 at the button, 1 open
    float contentAlpha = 0;
    ValueTween<float> growTween, alphaTween;
  };
  // One row of the add-apps list.
  struct AppItem {
    int id = 0;
    std::string title;
    bool locked = true;
    bool added = false;
    float downloadAlpha = 1, removeAlpha = 0;
    bool downloadShown = true, removeShown = false;
    ValueTween<float> downloadTween, removeTween;
  };
  // An icon flying from an add-apps row to its new taskbar button.
  struct AddFly {
    int app = 0;
    float t = 0;  // 0..0.45 s: 0.4 s of flight, then 0.05 s at the button
  };
  // Which panel the left side of the desktop shows.
  enum class LeftPanel { Developments, OSPatch, GovernmentalOrder };

  // The creation step: sets Instance, one empty entry per slot.
  explicit UIController(int slots = kAppSlots);
  ~UIController();
  UIController(const UIController&) = delete;
  UIController& operator=(const UIController&) = delete;

  // ---- Apps and windows -------------------------------------------------------

  // The registered app of each slot; nullptr where no app has that id.
  std::vector<App*> apps;
  std::vector<TaskbarPing> taskbarPings;
  std::vector<TaskbarButton> taskbarButtons;
  std::vector<AppWindow> windows;
  // Language key of each slot's name.
  std::vector<std::string> appNames;
  // The sandbox editor, put into slot 10 when the taskbar starts (may be absent).
  App* sandboxApp = nullptr;
  FlyingIcon openAppAnimImage;
  // The desktop behind the windows is drawn (a window covering it stops it).
  bool menuCanvasesDrawn = true;

  // Id of the app whose window is on top; meaningful while appOpened.
  int openedApp = 0;
  // A window is open.
  bool appOpened = false;
  // The remembered window under the top one, -1 for none.
  int openAppOnClose = -1;
  bool _fromMarket = false;
  // Open/close lock after each zoom open and each close (seconds).
  float _appDelay = 0;
  int _currentAppPointerDown = -1;
  float _appPointerTime = 0;
  // Info panels of the apps that have one (opacity 0..1, active).
  std::vector<float> infoAlpha;
  std::vector<bool> infoActive;
  std::vector<ValueTween<float>> infoTweens;

  // Stores `app` under its appID; ids outside the slots are refused.
  bool Register(App& app);
  // Fades a lit ping out over 0.25 s and switches it off; an unlit one stays.
  void ClosePing(int id);
  // Fades the app's taskbar ping in (an app with something waiting in it).
  void OpenPing(int id);
  // Opens app `id` by zooming its window out of its taskbar button.
  void OpenApp(int id);
  // Opens app `id` full-screen behind a black fade.
  void OpenMarketApp(int id);
  // OpenApp unless the app's info panel is showing.
  void OpenAppFromMenu(int id);
  // Closes the window on top.
  void CloseApp();
  // Press and release on taskbar button `id`.
  void AppPointerDown(int id);
  void AppPointerUp(int id);
  // Whether app `id` is the window on top.
  bool IsOnTop(int id) const { return appOpened && openedApp == id; }
  bool HasApp(int id) const;

  // ---- Taskbar and add-apps list ----------------------------------------------

  std::vector<AppItem> _addApps;
  AddAppsPanel addAppsPanel;
  // The add-apps button: hidden while the tutorial runs or waits for its second part.
  bool addAppsButtonShown = true;
  bool _addAppsPanelOpened = false;
  std::vector<AddFly> addFlies;
  // The taskbar drag: its vertical position (85 up, -75 pulled down).
  float taskbarY = 85;
  bool taskbarOpened = true;
  bool taskbarHandleShown = false;
  float taskbarArrowAlpha = 0;
  float _addY = 0;
  ValueTween<float> taskbarArrowTween, sidePanelsTween;
  // The taskbar's slide after a drag (elastic on the way up).
  float taskbarYFrom = 85, taskbarYTo = 85, taskbarYTime = -1;
  bool taskbarYElastic = false;
  // Bottom edge of the two side panels (25, or 160 to make room for a wide taskbar).
  float sidePanelsBottom = 25;
  // Width of the taskbar in layout units (the desktop sets it as it lays the buttons out).
  float taskbarWidth = 0;
  // The window's longer side over its shorter (the desktop sets it).
  float screenRatio = 16.0f / 9.0f;

  // Builds the taskbar and the add-apps rows from the profile settings.
  void StartApps();
  // The add-apps button: opens or closes the panel.
  void ClickAddApps();
  // Puts app `id` on the taskbar (stored at once) or takes it off.
  void AddApp(int id);
  void RemoveApp(int id);
  // Refreshes add-apps row `i` from the settings (locked, added).
  void RefreshAppItem(int i);
  // Row buttons: open full-screen, add to the taskbar, remove from it.
  void AppItemOpen(int i);
  void AppItemDownload(int i);
  void AppItemDelete(int i);
  // The taskbar's vertical drag.
  void TaskbarDragBegin(float pointerY);
  void TaskbarDrag(float pointerY);
  void TaskbarDragEnd();
  void UpdateSidePanelsSizes();
  // The side panels' bottom edge for a screen ratio, taskbar state and width.
  static float SidePanelsBottom(float ratio, bool opened, float taskbarWidthUnits);

  // ---- Notifications and expense lines ------------------------------------------

  std::deque<Notification> _notificationsQueue;
  std::deque<AppNotification> _appNotificationsQueue;
  std::deque<ProgressNotification> _progressNotificationsQueue;
  float _notificationDelay = 0;
  float _appNotificationDelay = 3;
  Action _notificationAction, _appNotificationAction, _progressNotificationAction;
  // What the banners show now.
  Notification shownNotification;
  AppNotification shownAppNotification;
  ProgressNotification shownProgressNotification;
  std::string musicText;
  TimedBanner notificationBanner, appNotificationBubble, progressBanner, musicBanner;
  float progressBarFill = 0;
  ValueTween<float> progressBarTween;
  std::array<ExpenseLine, 3> expensesTexts;
  std::array<float, 3> _expensesDelays{0, 0, 0};
  std::array<bool, 3> _expensesShown{false, false, false};
  // Draw order of the expense lines (the newest last).
  std::array<int, 3> expensesOrder{0, 1, 2};
  // The colour of the expense lines for the office level.
  Color expensesColor{0.95f, 0.35f, 0.35f, 1.0f};

  void ShowNotification(Notification n);
  // Queued only while the app is on the taskbar ("AppAdded"+id).
  void ShowAppNotification(AppNotification n);
  void ShowProgressNotification(ProgressNotification n);
  // An expense line "title: -sum$" at once when one of the three is free.
  void ShowExpenses(const std::string& title, int64_t sum);
  // The music banner at once when the app-notification pace allows.
  void ShowMusic(const std::string& s);
  void ClickNotification();
  void ClickAppNotification();
  void ClickProgressNotification();
  void CloseExpenseEvent(int i);
  // Plays an effect by key (the desktop sets it to the audio controller).
  std::function<void(const std::string&)> playSound;

  // ---- Readouts, daily refresh and the in-game menu ------------------------------

  std::string balanceText, fansText, researchPointsText, dateText;
  // The weekday mark lit today (0..6).
  int weekdayLit = 0;
  LeftPanel leftPanel = LeftPanel::Developments;
  std::string progressPanelText;  // "30.8%" of the patch or order
  float progressPanelFill = 0;
  ValueTween<float> progressPanelTween;
  bool developmentsSpeedShown = false;
  std::string developmentsSpeedText;
  bool sellingsSpeedShown = false;
  std::string sellingsSpeedText;
  int officeLevel = 0;
  Color _backgroundElementsColor{0.11f, 0.13f, 0.18f, 0.9f};
  bool _balanceUpdate = false;
  float _balanceUpdateDelay = 0;
  // The in-game menu (pauses like a window).
  bool menuPanelOpen = false;
  float menuPanelAlpha = 0;
  ValueTween<float> menuPanelTween;
  bool menuPanelActive = false;

  // The rows of the developments and sellings lists (made at the start step).
  std::unique_ptr<DevelopmentsPanel> developments;
  std::unique_ptr<SellingsPanel> sellings;

  // The start step of the screen: colours, rows, the first refresh, the taskbar.
  void StartScreen();
  void DailyUpdate();
  static void UpdateMoney();
  static void UpdateFans();
  void UpdateResearchPoints();
  void UpdateBackgroundElementsColor(int level);
  void ClickMenuButton();
  void CloseMenuPanel();
  // Back to the main menu (saves first).
  void MainMenu();
  // Saves, writes the cloud copy and quits.
  void QuitApp();

  // Bonus readout of n running developments ("+10%".."+50%"), "" below 2.
  static std::string DevelopmentsBonusText(int running);
  // Penalty readout of s products on sale ("-10%".."-50%"), "" up to 5.
  static std::string SellingsPenaltyText(int sellingsCount);
  // p x 100 rounded to one decimal with "." and "%" ("30.8%").
  static std::string PercentText(float p);

  // ---- Hooks the desktop fills ------------------------------------------------

  // Runs `change` while the screen is black (queued behind a running black
  // screen, never dropped). Empty: the change runs at once.
  std::function<void(std::function<void()> change)> blackTransition;
  // Leaves for another screen (empty: SceneController::LoadScene); quits the
  // program (empty: Device::Quit).
  std::function<void(const std::string&)> loadScene;
  std::function<void()> quit;
  // The office view's daily refresh of its seats (the office is drawn by the desktop).
  std::function<void()> officeUpdateProgressBars;

  // One frame of real time: the notification steps, the press-and-hold step,
  // the balance refresh, the lock countdown, then the tweens and routines.
  void Update(float dt);
  int SlotCount() const { return static_cast<int>(apps.size()); }
  Scheduler& Routines() { return routines_; }

 private:
  bool ValidSlot(int id) const { return id >= 0 && id < SlotCount(); }
  // Open bookkeeping shared by both opens; false when the open is abandoned.
  bool BeginOpen(int id);
  void RunBlack(std::function<void()> change);
  Routine FollowIcon(int id, int generation);
  Routine FollowClose(int id, int generation);
  Routine After(float seconds, std::function<void()> step);
  void Later(float seconds, std::function<void()> step);
  void UpdateNotifications(float dt);
  void UpdateAppNotifications(float dt);
  void UpdateExpenses(float dt);
  void UpdateProgressNotifications();
  void UpdateTweens(float dt);
  void SyncDevelopmentRows();
  void UpdateMoneyText();
  void UpdateTaskbarSlide(float dt);

  Scheduler routines_;
};
