// The taskbar's contents and the add-apps list. Which apps sit on the
// taskbar is a profile setting ("AppAdded" + slot), shared by every save
// slot; which apps may be added is "AppUnlocked" + slot. Both are written at
// once, while any animation still runs, so a save made meanwhile already
// holds the new taskbar. Apps that are not part of the game yet are listed
// locked and never get a taskbar button.
#include <algorithm>
#include <cmath>

#include "shell/app.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace {
std::string AddedKey(int id) { return "AppAdded" + std::to_string(id); }
std::string UnlockedKey(int id) { return "AppUnlocked" + std::to_string(id); }
}  // namespace

void UIController::StartApps() {
  if (ValidSlot(AppTable::kSandbox)) {
    if (sandboxApp) apps[AppTable::kSandbox] = sandboxApp;
    appNames[AppTable::kSandbox] = "sandbox";
  }
  // A profile that never placed an app gets the apps a new game unlocks, as
  // the first lesson of the tutorial would put them there.
  bool anyPlaced = false;
  for (int i = 0; i < SlotCount(); ++i) anyPlaced = anyPlaced || Data::HasBoolSetting(AddedKey(i));
  if (!anyPlaced)
    for (int i = 0; i < std::min(AppTable::kStartUnlocked, SlotCount()); ++i)
      if (Data::GetBoolSetting(UnlockedKey(i), false)) Data::SetBoolSetting(AddedKey(i), true);
  // The level track is where the rewards are collected: it is placed once on
  // every profile's taskbar; a player who takes it off keeps it off.
  if (ValidSlot(AppTable::kLevelTrack) && HasApp(AppTable::kLevelTrack) &&
      Data::GetBoolSetting(UnlockedKey(AppTable::kLevelTrack), false) &&
      !Data::HasBoolSetting(AddedKey(AppTable::kLevelTrack)))
    Data::SetBoolSetting(AddedKey(AppTable::kLevelTrack), true);

  for (int i = 0; i < SlotCount(); ++i) {
    TaskbarButton& b = taskbarButtons[static_cast<size_t>(i)];
    b.sizeTween.Stop();
    b.active = Data::GetBoolSetting(AddedKey(i), false) && HasApp(i);
    b.imageOn = true;
    b.size = kButtonSize;
    b.alpha = 1;
  }
  if (_addApps.empty()) {
    _addApps.resize(static_cast<size_t>(SlotCount()));
    for (int i = 0; i < SlotCount(); ++i) _addApps[static_cast<size_t>(i)].id = i;
  }
  for (int i = 0; i < static_cast<int>(_addApps.size()); ++i) RefreshAppItem(i);
  Later(0.25f, [this] { UpdateSidePanelsSizes(); });
}

void UIController::RefreshAppItem(int i) {
  if (i < 0 || i >= static_cast<int>(_addApps.size())) return;
  AppItem& row = _addApps[static_cast<size_t>(i)];
  row.title = LanguageController::GetCapString(appNames[static_cast<size_t>(row.id)]);
  // An app that is not part of the game yet stays locked whatever the setting says.
  row.locked = !Data::GetBoolSetting(UnlockedKey(row.id), false) || !HasApp(row.id);
  row.added = Data::GetBoolSetting(AddedKey(row.id), false);
  row.downloadTween.Stop();
  row.removeTween.Stop();
  row.removeShown = !row.locked && row.added;
  row.downloadShown = !row.locked && !row.added;
  row.removeAlpha = row.removeShown ? 1.0f : 0.0f;
  row.downloadAlpha = row.downloadShown ? 1.0f : 0.0f;
}

void UIController::ClickAddApps() {
  _addAppsPanelOpened = !_addAppsPanelOpened;
  AddAppsPanel& p = addAppsPanel;
  if (_addAppsPanelOpened) {
    for (int i = 0; i < static_cast<int>(_addApps.size()); ++i) RefreshAppItem(i);
    p.active = true;
    p.grow = 0;
    p.contentAlpha = 0;
    p.growTween.Start(1.0f, 0.25f, 0, Ease::Decelerating);
    p.alphaTween.Start(1.0f, 0.05f, 0, Ease::Smooth);
  } else {
    p.growTween.Start(0.0f, 0.25f, 0, Ease::Accelerating, [&p] { p.active = false; });
    p.alphaTween.Start(0.0f, 0.05f, 0.2f, Ease::Smooth);
  }
}

void UIController::AddApp(int id) {
  if (!ValidSlot(id)) return;
  Data::SetBoolSetting(AddedKey(id), true);
  if (!HasApp(id)) return;  // not part of the game yet: no button
  TaskbarButton& b = taskbarButtons[static_cast<size_t>(id)];
  b.active = true;
  b.imageOn = true;
  b.size = 0;
  b.alpha = 0;
  addFlies.push_back({id, 0});
  b.sizeTween.Start(kButtonSize, 0.3f, 0, Ease::Smooth, [this, id] {
    Later(0.1f, [this, id] {
      taskbarButtons[static_cast<size_t>(id)].alpha = 1;
      UpdateSidePanelsSizes();
    });
  });
}

void UIController::RemoveApp(int id) {
  if (!ValidSlot(id)) return;
  Data::SetBoolSetting(AddedKey(id), false);
  TaskbarButton& b = taskbarButtons[static_cast<size_t>(id)];
  if (!b.active) return;
  b.sizeTween.Start(0.0f, 0.25f, 0, Ease::Smooth, [this, id] {
    // Added again meanwhile: the button stays.
    if (!Data::GetBoolSetting(AddedKey(id), false)) taskbarButtons[static_cast<size_t>(id)].active = false;
    UpdateSidePanelsSizes();
  });
}

void UIController::AppItemOpen(int i) {
  if (i < 0 || i >= static_cast<int>(_addApps.size()) || _addApps[static_cast<size_t>(i)].locked) return;
  OpenMarketApp(_addApps[static_cast<size_t>(i)].id);
}

void UIController::AppItemDownload(int i) {
  if (i < 0 || i >= static_cast<int>(_addApps.size())) return;
  AppItem& row = _addApps[static_cast<size_t>(i)];
  if (row.locked) return;
  AddApp(row.id);
  row.added = true;
  row.downloadTween.Start(0.0f, 0.15f, 0, Ease::Smooth, [&row] { row.downloadShown = false; });
  row.removeShown = true;
  row.removeTween.Start(1.0f, 0.15f, 0.15f, Ease::Smooth);
}

void UIController::AppItemDelete(int i) {
  if (i < 0 || i >= static_cast<int>(_addApps.size())) return;
  AppItem& row = _addApps[static_cast<size_t>(i)];
  if (row.locked) return;
  RemoveApp(row.id);
  row.added = false;
  row.removeTween.Start(0.0f, 0.15f, 0, Ease::Smooth, [&row] { row.removeShown = false; });
  row.downloadShown = true;
  row.downloadTween.Start(1.0f, 0.15f, 0.15f, Ease::Smooth);
}

void UIController::TaskbarDragBegin(float pointerY) {
  taskbarYTime = -1;
  _addY = taskbarY - pointerY;
}

void UIController::TaskbarDrag(float pointerY) { taskbarY = std::clamp(pointerY + _addY, -75.0f, 85.0f); }

void UIController::TaskbarDragEnd() {
  taskbarYFrom = taskbarY;
  taskbarYTime = 0;
  if (taskbarY < 30) {
    taskbarOpened = false;
    taskbarYTo = -75;
    taskbarYElastic = false;
    taskbarHandleShown = true;
    taskbarArrowTween.Start(50.0f / 255.0f, 0.25f, 0, Ease::Smooth);
  } else {
    taskbarOpened = true;
    taskbarYTo = 85;
    taskbarYElastic = true;
    taskbarArrowTween.Start(0.0f, 0.25f, 0, Ease::Smooth, [this] { taskbarHandleShown = false; });
  }
  UpdateSidePanelsSizes();
}

float UIController::SidePanelsBottom(float ratio, bool opened, float taskbarWidthUnits) {
  const float reference = ratio > 16.0f / 9.0f ? ratio * 900.0f : 1600.0f;
  return opened && reference - taskbarWidthUnits < 700.0f ? 160.0f : 25.0f;
}

void UIController::UpdateSidePanelsSizes() {
  sidePanelsTween.Start(SidePanelsBottom(screenRatio, taskbarOpened, taskbarWidth), 0.25f, 0, Ease::Smooth);
}

// The taskbar slide runs with the other tweens of the frame.
void UIController::UpdateTaskbarSlide(float dt) {
  UIController& ui = *this;
  ui.taskbarArrowTween.Advance(dt, ui.taskbarArrowAlpha);
  ui.sidePanelsTween.Advance(dt, ui.sidePanelsBottom);
  if (ui.taskbarYTime < 0) return;
  ui.taskbarYTime += dt;
  const float t = std::min(1.0f, ui.taskbarYTime / 0.25f);
  const float e = ApplyEase(ui.taskbarYElastic ? Ease::Elastic : Ease::Smooth, t);
  ui.taskbarY = ui.taskbarYFrom + (ui.taskbarYTo - ui.taskbarYFrom) * e;
  if (t >= 1.0f) {
    ui.taskbarY = ui.taskbarYTo;
    ui.taskbarYTime = -1;
  }
}
