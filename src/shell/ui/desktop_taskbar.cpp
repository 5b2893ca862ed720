// The taskbar with its app tiles, pings and the add-apps button, the
// add-apps list, the flying icons, and the app windows with their frames.
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "shell/app.h"
#include "shell/app_table.h"
#include "shell/ui/desktop_common.h"
#include "shell/ui/desktop_view.h"
#include "shell/ui_controller.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/navigation.h"
#include "ui_kit/tween.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

using namespace DesktopDraw;
namespace Pal = Theme::Palette;

namespace {
// Finds an id's icon by the name in its app table entry. An id the table doesn't know gives
// Icon::None instead of an error, so callers can pass a slot id unchecked.
Icon AppIcon(int id) {
  const AppTableEntry* e = AppTable::Find(id);
  return e ? Icons::FromName(e->iconName) : Icon::None;
}
}  // namespace

// ---- Taskbar -----------------------------------------------------------------

void DesktopView::DrawTaskbar() {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float gap = 14, pad = 16;
  float widthUnits = pad;
  // The bar is measured before it is drawn, because its left edge depends on the whole width. With
  // two active buttons of size 90 the sum is 16 + 2 * (90 + 14) = 224 units before the add-apps
  // button and the right padding. The current b.size counts, so the bar widens smoothly if a
  // tile's size is animated.
  for (auto& b : ui_.taskbarButtons)
    if (b.active) widthUnits += b.size + gap;
  // Counted whether or not addAppsButtonShown is set, so the bar does not change its width when
  // that button is hidden.
  widthUnits += UIController::kButtonSize + pad;  // the add-apps button
  // Handed to the controller in units, not pixels.
  ui_.taskbarWidth = widthUnits;

  const float barH = UIController::kButtonSize + 20;
  // At taskbarY 85 the drop is 0 and the bar's bottom edge is 18 units above the screen's. At
  // taskbarY 0 the drop is 85, which puts that edge 67 units below the screen's.
  const float drop = 85.0f - ui_.taskbarY;  // pulled down by this many units
  const ImVec2 min((display_.x - S(widthUnits)) * 0.5f, display_.y - S(18 + barH - drop));
  const ImVec2 max(min.x + S(widthUnits), min.y + S(barH));

  // The glass bar, draggable by its background.
  Glass(dl, min, max, ImVec4(0.13f, 0.16f, 0.24f, 0.78f), S(26));
  ImGui::SetCursorScreenPos(min);
  Navigation::BackgroundButton("##taskbar_drag", ImVec2(max.x - min.x, max.y - min.y));
  // The drag area covers the whole bar and is submitted first. Without this call it would keep the
  // hover for itself, and the tiles and the add-apps button laid over it would not get their
  // presses.
  ImGui::SetItemAllowOverlap();
  // The pointer's height above the bottom of the screen in units. The mouse's y grows downwards,
  // hence the subtraction.
  const float pointerUp = (display_.y - ImGui::GetIO().MousePos.y) / scale_;
  // These three tests read the last submitted item, so they have to stay directly behind the drag
  // button. TaskbarDrag starts only after 2 pixels of movement, so a plain press gives a begin and
  // an end with no drag between them.
  if (ImGui::IsItemActivated()) ui_.TaskbarDragBegin(pointerUp);
  if (ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 2.0f)) ui_.TaskbarDrag(pointerUp);
  if (ImGui::IsItemDeactivated()) ui_.TaskbarDragEnd();

  // From here x is the left edge of the next button in pixels. It moves on by the laid-out size,
  // and after the loop it stands where the add-apps button goes.
  float x = min.x + S(pad);
  const float cy = (min.y + max.y) * 0.5f;
  for (int id = 0; id < ui_.SlotCount(); ++id) {
    UIController::TaskbarButton& b = ui_.taskbarButtons[static_cast<size_t>(id)];
    if (!b.active) continue;
    // The bounce changes only what is drawn. The hit area and the step to the next tile use
    // b.size, so a bouncing tile neither pushes its neighbours nor slips away from the pointer.
    const float size = S(b.size) * b.BounceScale();
    const ImVec2 center(x + S(b.size) * 0.5f, cy);
    // ButtonCenter reads this for the zooming windows, the flying icons, the bubble and the info
    // panels. An inactive button is skipped above and keeps the centre it had last.
    buttonCenters_[static_cast<size_t>(id)] = center;
    const ImVec2 bmin(center.x - size * 0.5f, center.y - size * 0.5f);
    ImGui::SetCursorScreenPos(ImVec2(x, cy - S(b.size) * 0.5f));
    ImGui::PushID(id);
    // ImGui does not accept an invisible button with a zero side, so a tile whose size is still 0
    // gets one of 1 pixel.
    ImGui::InvisibleButton("##app", ImVec2(std::max(1.0f, S(b.size)), std::max(1.0f, S(b.size))));
    UiProbe::RecordLastItem(T(ui_.appNames[static_cast<size_t>(id)]));
    const bool hovered = ImGui::IsItemHovered();
    // Press and release are reported apart instead of as one click. The release also arrives when
    // the pointer has left the tile by then, so the controller gets an AppPointerUp for the press
    // it was told about.
    if (ImGui::IsItemActivated()) ui_.AppPointerDown(id);
    if (ImGui::IsItemDeactivated()) ui_.AppPointerUp(id);
    ImGui::PopID();
    if (b.imageOn && size > 1) {
      if (hovered) Theme::DrawGlow(dl, center, size * 0.75f, Icons::AppColor(AppIcon(id)), 0.35f);
      Icons::DrawAppTile(dl, AppIcon(id), bmin, size, b.alpha);
    }
    // The open window's marker under its tile.
    if (ui_.appOpened && (ui_.openedApp == id || ui_.openAppOnClose == id))
      dl->AddCircleFilled(ImVec2(center.x, max.y - S(6)), S(3), Col(Pal::Accent));
    // The badge's strength is its own alpha times dim, and 0 while the ping is inactive. At 0.01
    // or less nothing is drawn.
    const UIController::TaskbarPing& ping = ui_.taskbarPings[static_cast<size_t>(id)];
    const float pa = ping.active ? ping.alpha * ping.dim : 0.0f;
    if (pa > 0.01f) {
      // Measured from the bounced tile, 8 units in from its top right corner, so the badge moves
      // with the bounce.
      const ImVec2 pc(bmin.x + size - S(8), bmin.y + S(8));
      dl->AddCircleFilled(pc, S(9), Col(Pal::Negative, pa));
      dl->AddCircle(pc, S(9), Col(ImVec4(1, 1, 1, 0.9f), pa), 0, S(1.5f));
    }
    // No name is shown while some app tile is held down, as it would cover the tiles during the
    // press.
    if (hovered && ui_._currentAppPointerDown < 0) Widgets::Tooltip(T(ui_.appNames[static_cast<size_t>(id)]).c_str());
    x += S(b.size + gap);
  }

  // The add-apps button.
  if (ui_.addAppsButtonShown) {
    const float as = S(UIController::kButtonSize);
    const ImVec2 amin(x, cy - as * 0.5f);
    // The add-apps list grows out of this point, and a flying icon starts here when its row has no
    // recorded place. It keeps its last value while the button is hidden.
    addButtonCenter_ = ImVec2(x + as * 0.5f, cy);
    ImGui::SetCursorScreenPos(amin);
    const bool clicked = ImGui::InvisibleButton("##add_apps", ImVec2(as, as));
    UiProbe::RecordLastItem("##add_apps");
    const bool hovered = ImGui::IsItemHovered();
    dl->AddRectFilled(amin, ImVec2(amin.x + as, amin.y + as), Col(ImVec4(1, 1, 1, hovered ? 0.16f : 0.08f)), S(22));
    dl->AddRect(amin, ImVec2(amin.x + as, amin.y + as), Col(ImVec4(1, 1, 1, 0.18f)), S(22), 0, S(1.5f));
    Icons::Draw(dl, Icon::Plus, ImVec2(amin.x + as * 0.28f, amin.y + as * 0.28f), as * 0.44f,
                Col(ui_._addAppsPanelOpened ? Pal::Accent : Pal::Text));
    if (hovered) Widgets::Tooltip(T("desktop_add_apps").c_str());
    if (clicked) {
      AudioController::PlaySound("select");
      ui_.ClickAddApps();
    }
  }

  // Pulled down: a handle to pull it back up.
  if (ui_.taskbarHandleShown) {
    // The handle is 120 by 8 units and ends 6 units above the bottom of the screen. It is only a
    // picture and takes no input; the pull itself goes through the bar's drag area.
    const ImVec2 hmin(display_.x * 0.5f - S(60), display_.y - S(14));
    dl->AddRectFilled(hmin, ImVec2(hmin.x + S(120), hmin.y + S(8)),
                      Col(ImVec4(1, 1, 1, std::max(0.2f, ui_.taskbarArrowAlpha))), S(4));
  }

  // The app notification's bubble, 100 units above its button.
  const auto& bubble = ui_.appNotificationBubble;
  if (bubble.active) {
    const float a = bubble.Alpha();
    // An app without a laid-out button still gets its bubble, since ButtonCenter then answers with
    // a point at the bottom middle of the screen.
    const ImVec2 bc = ButtonCenter(ui_.shownAppNotification.AppID);
    const std::string& text = ui_.shownAppNotification.Text;
    // The wrap width of 320 units has to match the one given to Text below. The bubble is sized
    // from this measurement, and with another width the lines would break differently and leave
    // the box.
    const ImVec2 ts = TextSize(Fonts::Regular, 16, text, S(320));
    const ImVec2 c(bc.x, bc.y - S(100));
    const ImVec2 bmin(c.x - ts.x * 0.5f - S(16), c.y - ts.y * 0.5f - S(12));
    const ImVec2 bmax(c.x + ts.x * 0.5f + S(16), c.y + ts.y * 0.5f + S(12));
    // The foreground list lies above all windows, so an open app does not hide the picture. The
    // click area below is an item of the current window and follows that window's own stacking.
    ImDrawList* fg = ImGui::GetForegroundDrawList();
    Glass(fg, bmin, bmax, Pal::PanelLight, S(14), a);
    fg->AddTriangleFilled(ImVec2(c.x - S(10), bmax.y), ImVec2(c.x + S(10), bmax.y), ImVec2(c.x, bmax.y + S(12)),
                          Col(Pal::PanelLight, a));
    Text(fg, Fonts::Regular, 16, ImVec2(bmin.x + S(16), bmin.y + S(12)), Col(Pal::Text, a), text, S(320));
    ImGui::SetCursorScreenPos(bmin);
    const bool bubbleClicked = ImGui::InvisibleButton("##app_bubble", ImVec2(bmax.x - bmin.x, bmax.y - bmin.y));
    UiProbe::RecordLastItem(text);
    if (bubbleClicked) ui_.ClickAppNotification();
  }
}

// ---- Add-apps list --------------------------------------------------------------

void DesktopView::DrawAddAppsPanel() {
  const auto& p = ui_.addAppsPanel;
  if (!p.active) return;
  // grow drives both the place and the size of the panel. It is clamped so that an animation
  // running past its end cannot carry the panel beyond its open rectangle.
  const float g = std::clamp(p.grow, 0.0f, 1.0f);
  const ImVec2 size(S(600), S(560));
  // The open panel's bottom edge is 18 + 110 + 25 = 153 units above the screen's. With half of the
  // 560 units of height added, its centre is 433 units up.
  const ImVec2 openCenter(display_.x * 0.5f, display_.y - S(18 + 110 + 25) - size.y * 0.5f);
  // The panel slides from the add-apps button to its open place while it grows. At g 0.5 it is
  // halfway there and measures 300 by 280 units.
  const ImVec2 c = Lerp(addButtonCenter_, openCenter, g);
  const ImVec2 half(size.x * 0.5f * g, size.y * 0.5f * g);
  const ImVec2 min(c.x - half.x, c.y - half.y), max(c.x + half.x, c.y + half.y);
  // Leaves before Begin and the first PushStyleVar, so there is nothing to undo here.
  if (half.x < 2) return;
  // The contents stay at zero until the panel is practically full size, since the rows are laid
  // out for the full width and would be squeezed in a smaller one.
  const float a = std::clamp(p.contentAlpha, 0.0f, 1.0f) * (g > 0.98f ? 1.0f : 0.0f);

  // The panel is a window of its own above the desktop; its glass is drawn
  // first so that the rows lie on it.
  ImGui::SetNextWindowPos(min);
  ImGui::SetNextWindowSize(ImVec2(max.x - min.x, max.y - min.y));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(S(20), S(16)));
  // Begin has to come before the Esc test, because GetCurrentWindow there must be this panel and
  // not the desktop.
  ImGui::Begin(Widgets::WindowName(T("desktop_add_apps"), "add_apps_panel").c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings);
  // Esc closes the list while the focus is on it or on the desktop under
  // it (an app window or a dialog in front takes Esc for itself).
  if (ui_._addAppsPanelOpened && Widgets::EscapePressed()) {
    const ImGuiWindow* focused = ImGui::GetCurrentContext()->NavWindow;
    // The focus may be on a child such as the list of rows, so its root window is compared. Having
    // no focused window at all counts as being on the desktop.
    const ImGuiWindow* root = focused ? focused->RootWindow : nullptr;
    // In ImGui a name's id is worked out from the "###" onwards, so the desktop window is found by
    // its fixed part whatever title it shows in the current language.
    if (!root || root == ImGui::GetCurrentWindow() ||
        root == ImGui::FindWindowByName((std::string("###") + kDesktopWindow).c_str()))
      ui_.ClickAddApps();
  }
  ImGui::GetWindowDrawList()->PushClipRectFullScreen();  // the shadow reaches past the panel
  Glass(ImGui::GetWindowDrawList(), min, max, Pal::Panel, S(20) * g, 1.0f);
  ImGui::GetWindowDrawList()->PopClipRect();
  // This way out has to undo just what is open at this point: the window and one style variable.
  // Whatever is pushed above it must be popped here as well as at the end.
  if (a <= 0.01f) {
    ImGui::End();
    ImGui::PopStyleVar();
    return;
  }
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, a);
  Widgets::Heading(T("desktop_add_apps").c_str());
  Widgets::Caption(T("desktop_add_apps_hint").c_str());
  ImGui::Dummy(ImVec2(0, S(4)));
  ImGui::BeginChild("##rows", ImVec2(0, 0), false, ImGuiWindowFlags_NavFlattened);
  ImDrawList* wl = ImGui::GetWindowDrawList();
  const float rowH = S(64), icon = S(48);
  // Indexed like _addApps, so a locked row leaves a default entry in its place instead of
  // shortening the list.
  std::vector<Selectable> ring(ui_._addApps.size());  // each row's Open button
  // Stays -1 when the selection is on none of the row buttons noted in the loop.
  int selectedRow = -1;
  for (int i = 0; i < static_cast<int>(ui_._addApps.size()); ++i) {
    UIController::AppItem& row = ui_._addApps[static_cast<size_t>(i)];
    // The group turns the row into one item. FollowRow is called right behind EndGroup, while the
    // last item is still the whole row and not just one of its buttons.
    ImGui::BeginGroup();
    bool arrived = false;  // the keys came to one of the row's buttons this frame
    const ImVec2 rmin = ImGui::GetCursorScreenPos();
    const float w = ImGui::GetContentRegionAvail().x;
    const ImVec2 rmax(rmin.x + w, rmin.y + rowH);
    wl->AddRectFilled(rmin, rmax, Col(ImVec4(1, 1, 1, 0.05f)), S(12));
    const ImVec2 imin(rmin.x + S(8), rmin.y + (rowH - icon) * 0.5f);
    // Noted for DrawFlyingIcons, which starts an app's flight from here. It is indexed by the
    // app's id, not by the row, so row.id has to be a valid slot.
    rowIconPos_[static_cast<size_t>(row.id)] = ImVec2(imin.x + icon * 0.5f, imin.y + icon * 0.5f);
    Icons::DrawAppTile(wl, AppIcon(row.id), imin, icon, row.locked ? 0.35f : 1.0f);
    Text(wl, Fonts::Bold, 17, ImVec2(imin.x + icon + S(14), rmin.y + S(20)),
         Col(row.locked ? Pal::TextDisabled : Pal::Text), row.title);
    ImGui::PushID(i);
    const float bw = S(96), bh = S(34);
    if (row.locked) {
      // The lock overlay: only the lock shows.
      const ImVec2 lmin(rmax.x - S(130), rmin.y + (rowH - bh) * 0.5f);
      wl->AddRectFilled(lmin, ImVec2(rmax.x - S(10), lmin.y + bh), Col(ImVec4(0, 0, 0, 0.25f)), bh * 0.5f);
      Text(wl, Fonts::Bold, 15, ImVec2(lmin.x + S(16), lmin.y + S(8)), Col(Pal::TextDisabled), T("desktop_locked"));
    } else {
      // Two buttons of 96 units, the 8 between them and the 10 at the edge put the first one 210
      // units left of the row's right end.
      ImGui::SetCursorScreenPos(ImVec2(rmax.x - S(10) - 2 * bw - S(8), rmin.y + (rowH - bh) * 0.5f));
      const bool open = Widgets::PillButton(T("desktop_open").c_str(), ImVec2(bw, bh), Widgets::ButtonKind::Secondary);
      arrived |= Navigation::SelectionArrivedAtLastItem();
      // Has to be read before another item is submitted, or the ring would hold a different button
      // than Open.
      ring[static_cast<size_t>(i)] = Navigation::LastItem();
      if (Navigation::Selected() == ring[static_cast<size_t>(i)]) selectedRow = i;
      if (open) ui_.AppItemOpen(i);
      ImGui::SameLine(0, S(8));
      // Add and Remove share this spot, so that one can fade into the other while both are shown.
      const ImVec2 at = ImGui::GetCursorScreenPos();
      if (row.downloadShown) {
        // Pushing Alpha replaces the value in force instead of multiplying it. The panel's own
        // alpha has to be worked in, or the button would show at full strength while the contents
        // fade.
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, a * row.downloadAlpha);
        // A button at half strength or less is drawn but does nothing, so a click in the middle of
        // the fade does not hit the one that is going away.
        if (Widgets::PillButton(T("desktop_add").c_str(), ImVec2(bw, bh)) && row.downloadAlpha > 0.5f)
          ui_.AppItemDownload(i);
        if (Navigation::Selected() == Navigation::LastItem()) selectedRow = i;
        ImGui::PopStyleVar();
      }
      if (row.removeShown) {
        ImGui::SetCursorScreenPos(at);
        ImGui::PushID("remove");
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, a * row.removeAlpha);
        if (Widgets::PillButton(T("desktop_remove").c_str(), ImVec2(bw, bh), Widgets::ButtonKind::Danger) &&
            row.removeAlpha > 0.5f)
          ui_.AppItemDelete(i);
        if (Navigation::Selected() == Navigation::LastItem()) selectedRow = i;
        ImGui::PopStyleVar();
        ImGui::PopID();
      }
    }
    ImGui::PopID();
    // The buttons leave the cursor at their own height, and a locked row submits no item at all.
    // The empty item at the bottom edge gives the group the same full height in both cases.
    ImGui::SetCursorScreenPos(ImVec2(rmin.x, rmax.y));
    ImGui::Dummy(ImVec2(w, 0));
    ImGui::EndGroup();
    ScrollViewNavigation{.topBorder = 8, .bottomBorder = 8}.FollowRow(arrived);
    // The gap between rows lies outside the group, so it is not part of the row that FollowRow
    // sees. ImGui counts a moved cursor into the content height only once an item follows, hence
    // the empty one.
    ImGui::SetCursorScreenPos(ImVec2(rmin.x, rmax.y + S(8)));
    ImGui::Dummy(ImVec2(w, 0));
  }
  // Down from the last app comes round to the first.
  ListRing::Walk(ring, selectedRow, true);
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::End();
  ImGui::PopStyleVar();
}

// ---- Flying icons ----------------------------------------------------------------

void DesktopView::DrawFlyingIcons() {
  ImDrawList* fg = ImGui::GetForegroundDrawList();
  // From an add-apps row to its new taskbar button.
  for (const auto& f : ui_.addFlies) {
    // An x below 0 is the mark set in the constructor for a place never recorded. That happens
    // when the app's row has not been drawn yet.
    const ImVec2 from =
        rowIconPos_[static_cast<size_t>(f.app)].x >= 0 ? rowIconPos_[static_cast<size_t>(f.app)] : addButtonCenter_;
    // The flight takes 0.4 seconds and slows towards its end: after 0.2 seconds t is 0.5 and e is
    // 0.75. The target is read anew each frame, so the icon follows its button while the bar is
    // still widening.
    const float t = std::min(1.0f, f.t / 0.4f);
    const float e = 1.0f - (1.0f - t) * (1.0f - t);
    const ImVec2 c = Lerp(from, ButtonCenter(f.app), e);
    // Grows from 85 to 90 units in the first 0.2 seconds, so it is 87.5 after 0.1, and keeps that
    // size for the rest of the flight.
    const float size = S(Lerp(85, 90, std::min(1.0f, f.t / 0.2f)));
    Icons::DrawAppTile(fg, AppIcon(f.app), ImVec2(c.x - size * 0.5f, c.y - size * 0.5f), size);
  }
}

// ---- Windows -----------------------------------------------------------------------

void DesktopView::WindowRect(int id, ImVec2& min, ImVec2& max) const {
  // Blends between a square of kZoomWindowSize on the app's taskbar button and the full rectangle.
  // Zoom 0 gives the square, zoom 1 with scale 1 exactly FullRect. The scale works about the
  // centre, so it shrinks the window without moving it.
  const UIController::AppWindow& w = ui_.windows[static_cast<size_t>(id)];
  ImVec2 fmin, fmax;
  FullRect(fmin, fmax);
  const ImVec2 fc((fmin.x + fmax.x) * 0.5f, (fmin.y + fmax.y) * 0.5f);
  const float z = std::clamp(w.zoom, 0.0f, 1.0f);
  const ImVec2 c = Lerp(ButtonCenter(id), fc, z);
  const float zs = S(UIController::kZoomWindowSize);
  const ImVec2 size(Lerp(zs, fmax.x - fmin.x, z) * w.scale, Lerp(zs, fmax.y - fmin.y, z) * w.scale);
  min = ImVec2(c.x - size.x * 0.5f, c.y - size.y * 0.5f);
  max = ImVec2(c.x + size.x * 0.5f, c.y + size.y * 0.5f);
}

// An app can be named by openedApp and openAppOnClose at once, so each step leaves out what
// another one draws. Otherwise the same window would be begun twice in a frame and its contents
// submitted twice.
void DesktopView::DrawWindows() {
  // The lower window first, the top one last (and focused when it changes).
  if (ui_.openAppOnClose >= 0 && ui_.openAppOnClose != ui_.openedApp) DrawWindow(ui_.openAppOnClose, false);
  for (int id = 0; id < ui_.SlotCount(); ++id)
    if (id != ui_.openedApp && id != ui_.openAppOnClose && ui_.windows[static_cast<size_t>(id)].active)
      DrawWindow(id, false);  // one still closing
  // HasApp is asked first because openedApp is used as an index right behind it. The window counts
  // as the top one only while appOpened is set; without it, it is still drawn but disabled.
  if (ui_.HasApp(ui_.openedApp) && ui_.windows[static_cast<size_t>(ui_.openedApp)].active)
    DrawWindow(ui_.openedApp, ui_.appOpened);
}

void DesktopView::DrawWindow(int id, bool top) {
  const UIController::AppWindow& w = ui_.windows[static_cast<size_t>(id)];
  App* app = ui_.apps[static_cast<size_t>(id)];
  // DrawWindows passes openAppOnClose without looking at its active flag, so the check has to be
  // made here.
  if (!w.active || !app) return;
  ImVec2 min, max;
  WindowRect(id, min, max);
  if (max.x - min.x < 2 || max.y - min.y < 2) return;
  // The corner value is kept at 0.2 or more before it is converted, and the result between 10 and
  // 120 units, so the animation can neither make the corners sharp nor round them without limit.
  const float rounding = std::clamp(CornerRadius(std::max(0.2f, w.corner), S(30)), S(10), S(120));
  const float alpha = std::clamp(w.opacity, 0.0f, 1.0f);

  // While it zooms the window is a tile growing out of the icon: the icon
  // under a frame that fades in; the app's own contents show once it stands.
  if (w.masks && ui_.openAppAnimImage.active && ui_.openAppAnimImage.app == id) {
    // The shorter side keeps the tile square while the window's rectangle is already stretching to
    // the screen's shape.
    const float side = std::min(max.x - min.x, max.y - min.y);
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    // The tile fades against the frame but not completely: it is at full strength with the window
    // at alpha 0, and at 0.1 when the window reaches 1.
    Icons::DrawAppTile(ImGui::GetForegroundDrawList(), AppIcon(id), ImVec2(c.x - side * 0.5f, c.y - side * 0.5f), side,
                       1.0f - alpha * 0.9f);
  }
  ImGui::SetNextWindowPos(min);
  ImGui::SetNextWindowSize(ImVec2(max.x - min.x, max.y - min.y));
  // Focus is set only in the frame in which the top app changes, and before Begin, as ImGui
  // requires. Set in each frame, it would take the focus back from a dialog opened in front.
  if (top && lastTop_ != id) ImGui::SetNextWindowFocus();
  if (top) lastTop_ = id;
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, rounding);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  // ImGui's own background is made transparent and its border set to 0, because the shadow,
  // gradient and outline are drawn by hand below. The one colour and four variables pushed here
  // are popped together at the end.
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
  // Its title names it in the window list (Ctrl+Tab).
  const std::string title = T(app->appKey.empty() ? ui_.appNames[static_cast<size_t>(id)] : app->appKey);
  ImGui::Begin(Widgets::WindowName(title, "app_window_" + std::to_string(id)).c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  Theme::DrawShadow(dl, min, max, rounding, S(24), alpha);
  Theme::DrawGradientPanel(dl, min, max, ImVec4(0.12f, 0.14f, 0.20f, 0.99f), ImVec4(0.08f, 0.10f, 0.15f, 0.99f),
                           rounding, alpha);
  dl->AddRect(min, max, Col(ImVec4(1, 1, 1, 0.10f), alpha), rounding, 0, S(1.2f));

  // The title bar: the app's tile and name, and the close button.
  const float titleH = S(52);
  // Title bar and contents wait until the masks are off and the window is more than 104 units
  // high. Until then app->Draw is not called, so an app never has to lay itself out in a
  // tile-sized window.
  if (max.y - min.y > titleH * 2 && !w.masks) {
    dl->AddRectFilled(min, ImVec2(max.x, min.y + titleH), Col(ImVec4(1, 1, 1, 0.04f), alpha), rounding,
                      ImDrawFlags_RoundCornersTop);
    dl->AddLine(ImVec2(min.x, min.y + titleH), ImVec2(max.x, min.y + titleH), Col(ImVec4(1, 1, 1, 0.08f), alpha));
    Icons::DrawAppTile(dl, AppIcon(id), ImVec2(min.x + S(14), min.y + S(10)), S(32), alpha);
    Text(dl, Fonts::Bold, 20, ImVec2(min.x + S(56), min.y + S(14)), Col(Pal::Text, alpha), title);
    const float cs = S(34);
    const ImVec2 cmin(max.x - S(12) - cs, min.y + (titleH - cs) * 0.5f);
    ImGui::SetCursorScreenPos(cmin);
    const bool clicked = ImGui::InvisibleButton("##close", ImVec2(cs, cs));
    UiProbe::RecordLastItem("##close " + title);
    const bool hovered = ImGui::IsItemHovered();
    dl->AddRectFilled(cmin, ImVec2(cmin.x + cs, cmin.y + cs),
                      Col(hovered ? Pal::Negative : ImVec4(1, 1, 1, 0.08f), alpha * (hovered ? 0.9f : 1.0f)),
                      cs * 0.5f);
    Icons::Draw(dl, Icon::Close, ImVec2(cmin.x + S(9), cmin.y + S(9)), cs - S(18), Col(Pal::Text, alpha));
    // CloseApp takes no id, so a click counts only on the top window. The app is still drawn
    // further down in this same call, so CloseApp must not destroy it at once.
    if (clicked && top) {
      AudioController::PlaySound("select");
      ui_.CloseApp();
    }
    // The app's own contents.
    ImGui::SetCursorScreenPos(ImVec2(min.x + S(18), min.y + titleH + S(12)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(S(4), S(4)));
    // The 36 units are the 18 on both sides, and the 24 are the 12 above and below the contents.
    // NavFlattened lets the keys move between the contents and the close button.
    ImGui::BeginChild("##content", ImVec2(max.x - min.x - S(36), max.y - min.y - titleH - S(24)), false,
                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NavFlattened);
    ImGui::PopStyleVar();
    // A lower or closing window goes on showing live contents but takes no input. Draw therefore
    // also runs for apps that are not on top.
    if (!top) ImGui::BeginDisabled();
    app->Draw();
    if (!top) ImGui::EndDisabled();
    ImGui::EndChild();
  }
  ImGui::End();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(4);
}

void DesktopView::DrawInfoPanels() {
  for (int i = 0; i < ui_.SlotCount(); ++i) {
    // HasApp is asked before the pointer in apps is used below.
    if (!ui_.infoActive[static_cast<size_t>(i)] || !ui_.HasApp(i)) continue;
    App* app = ui_.apps[static_cast<size_t>(i)];
    const float a = ui_.infoAlpha[static_cast<size_t>(i)];
    if (a <= 0.01f) continue;
    const ImVec2 bc = ButtonCenter(i);
    const ImVec2 size(S(420), S(300));
    // Centred over the button with its lower edge 70 units above the button's centre, and held 10
    // units inside the screen's sides. The clamp needs a screen at least 440 units wide, the
    // panel's 420 and both margins.
    const ImVec2 min(std::clamp(bc.x - size.x * 0.5f, S(10), display_.x - size.x - S(10)), bc.y - S(70) - size.y);
    ImGui::SetNextWindowPos(min);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, a);
    const std::string name = "##info_" + std::to_string(i);
    // The panel takes neither input nor focus. It lies close to its tile, and if it caught the
    // pointer the tile below would lose its hover.
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing);
    Widgets::Heading(app->infoTitle.c_str());
    app->DrawInfo();
    ImGui::End();
    ImGui::PopStyleVar();
  }
}
