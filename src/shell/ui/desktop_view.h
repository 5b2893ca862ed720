// The game desktop drawn with Dear ImGui: the wallpaper, the top bar of
// readouts (company, balance, fans, research points, the date with its
// weekday marks, the speed buttons and the menu button), the developments
// and sellings panels at the sides, the office in the middle, the glassy
// taskbar with its app tiles and the add-apps list, the app windows with
// their frames, the message banners and expense lines, the in-game menu and
// the loan and bankrupt panels.
//
// It draws what UIController (the logic half) holds and calls its
// operations on clicks; all presentation state it keeps is last frame's
// rectangles (where a taskbar button was, so a window can zoom out of it)
// and a few hover values. The game screen makes one after its managers and
// calls Draw() once a frame, and DrawOverlays() after everything else.
#pragma once

#include <imgui.h>

#include <string>
#include <vector>

#include "release/ui/sellings_view.h"
#include "ui_kit/navigation.h"

class UIController;
class FinanceController;
class OfficeView;
class Animations;

class DesktopView {
 public:
  // Fills the hub's hooks (black screen, sounds) and the finances' readout
  // and panel hooks; `finance` may be null.
  DesktopView(UIController& ui, FinanceController* finance);
  ~DesktopView();
  DesktopView(const DesktopView&) = delete;
  DesktopView& operator=(const DesktopView&) = delete;

  // The office view drawn in the middle of the desktop (optional).
  OfficeView* office = nullptr;

  // The desktop and the windows, in one frame.
  void Draw();
  // Banners, expense lines and modal panels, above the windows.
  void DrawOverlays();

  // Where taskbar button `id` was drawn last frame (pixels), for zooms.
  ImVec2 ButtonCenter(int id) const;

 private:
  void DrawWallpaper();
  void DrawTopBar();
  void DrawSpeedButtons(ImVec2 min, float h);
  void DrawLeftPanel();
  void DrawRightPanel();
  void DrawDevelopmentRows(ImVec2 min, ImVec2 max);
  void DrawSellingRows(ImVec2 min, ImVec2 max);
  void DrawTaskbar();
  void DrawAddAppsPanel();
  void DrawFlyingIcons();
  void DrawWindows();
  void DrawWindow(int id, bool top);
  void DrawInfoPanels();
  void DrawNotifications();
  void DrawExpenses();
  void DrawMenuPanel();
  void DrawFinancePanels();
  void DrawSaleDialog();
  // The rectangle of app window `id` now (pixels).
  void WindowRect(int id, ImVec2& min, ImVec2& max) const;
  // The area windows fill (pixels).
  void FullRect(ImVec2& min, ImVec2& max) const;

  UIController& ui_;
  ButtonClickOnKey menuKey_{.button = "Menu", .type = ButtonClickOnKey::Type::Button};
  FinanceController* finance_;
  float time_ = 0;
  // The sale rows' ten-week graphs.
  SaleRowGraphs saleGraphs_;
  float scale_ = 1;
  ImVec2 display_{1600, 900};
  std::vector<ImVec2> buttonCenters_;
  std::vector<ImVec2> rowIconPos_;
  ImVec2 addButtonCenter_{800, 850};
  int lastTop_ = -1;
  std::vector<float> devFill_;
};
