// The in-game desktop's taskbar in its seven variants: where each puts its
// bars, buttons, start panel and notification banner on the canvas, the
// area it leaves the windows, and drawing the bar, the start panel and the
// banner with their clickable regions.
#include <algorithm>
#include <string>
#include <vector>

#include "os/ui/os_icons.h"
#include "os/ui/os_preview.h"
#include "os/ui/os_preview_parts.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "ui_kit/theme.h"

namespace OsPreviewParts {
// Lays out and draws the taskbar, the start panel and the notification banner, all chosen by the
// same variant number, look_.taskbarDesignLevel. Three plain functions turn that number and the
// canvas size into rectangles; the drawing methods then paint them and submit clickable regions
// over the same coordinates. WorkArea exposes the part of the bar layout that windows must
// respect. The panel and banner functions repeat the bar's heights as literal numbers, so a change
// to a bar here has to be carried over to them. Everything is measured in canvas units.
Bar BarFor(int v, ImVec2 canvas, int buttons) {
  const float W = canvas.x, H = canvas.y;
  Bar b;
  switch (v) {
    case 0:
      b.min = {0, H - 56}, b.max = {W, H};
      b.icon = 36, b.step = 54, b.start = {32, H - 28}, b.first = {90, H - 28}, b.tray = {W - 24, H - 28};
      b.workMin = {0, 0}, b.workMax = {W, H - 56};
      break;
    case 1: {
      // The start button and the apps are centred as one row of 58-unit cells. With 4 apps on a
      // 1600 canvas the row is 290 wide and begins at 655, so the start button's centre is at 684
      // and the first app's at 742.
      const float total = (buttons + 1) * 58.0f;
      b.min = {0, H - 60}, b.max = {W, H}, b.alpha = 0.8f;
      b.icon = 40, b.step = 58, b.start = {(W - total) * 0.5f + 29, H - 30};
      b.first = {b.start.x + 58, H - 30}, b.tray = {W - 24, H - 30};
      b.workMin = {0, 0}, b.workMax = {W, H - 60};
      break;
    }
    case 2: {
      // The floating bar is as wide as its cells plus 12 units of padding at each end, hence 44 =
      // 12 + 32 to the first centre. With 4 apps it is 344 wide. The work area stops 10 units
      // above it.
      const float w = (buttons + 1) * 64.0f + 24;
      b.min = {(W - w) * 0.5f, H - 86}, b.max = {(W + w) * 0.5f, H - 14}, b.rounding = 24, b.alpha = 0.85f;
      b.icon = 46, b.step = 64, b.start = {b.min.x + 44, H - 50}, b.first = {b.start.x + 64, H - 50};
      b.tray = {W - 24, H - 50};
      b.workMin = {0, 0}, b.workMax = {W, H - 96};
      break;
    }
    case 3:
      // On the left bar the buttons run downwards, and the work area loses a 68-unit strip in
      // width instead of height.
      b.vertical = true;
      b.min = {0, 0}, b.max = {68, H};
      b.icon = 40, b.step = 58, b.start = {34, 36}, b.first = {34, 104}, b.tray = {34, H - 30};
      b.workMin = {68, 0}, b.workMax = {W, H};
      break;
    case 4:
      b.min = {0, 0}, b.max = {W, 52};
      b.icon = 34, b.step = 52, b.start = {30, 26}, b.first = {86, 26}, b.tray = {W - 24, 26};
      b.workMin = {0, 52}, b.workMax = {W, H};
      break;
    case 5: {
      // The start button lives in the top bar here, so the dock is sized for the apps alone. Its
      // first centre is 12 units of padding plus half a 70-unit cell, 47 from the edge.
      const float w = buttons * 70.0f + 24;
      b.hasTop = true, b.topMin = {0, 0}, b.topMax = {W, 30}, b.startInBar = false;
      b.min = {(W - w) * 0.5f, H - 86}, b.max = {(W + w) * 0.5f, H - 12}, b.rounding = 18, b.alpha = 0.75f;
      b.icon = 54, b.step = 70, b.start = {22, 15}, b.first = {b.min.x + 47, H - 49}, b.tray = {W - 16, 15};
      b.workMin = {0, 30}, b.workMax = {W, H - 96};
      break;
    }
    // The drawing methods test for 6 exactly when they add this look's shadow, outline and centred
    // clock, whereas this layout also catches any other number.
    default: {
      const float w = (buttons + 1) * 66.0f + 28;
      b.hasTop = true, b.topMin = {0, 0}, b.topMax = {W, 32};
      b.min = {(W - w) * 0.5f, H - 90}, b.max = {(W + w) * 0.5f, H - 16}, b.rounding = 28, b.alpha = 0.6f;
      b.icon = 48, b.step = 66, b.start = {b.min.x + 47, H - 53}, b.first = {b.start.x + 66, H - 53};
      // This variant's clock is centred on the tray point, in the middle of the top bar, rather
      // than ending at it.
      b.tray = {W * 0.5f, 16};
      b.workMin = {0, 32}, b.workMax = {W, H - 100};
      break;
    }
  }
  return b;
}

// The values are the two corners, the corner radius and whether the apps form a grid instead of a
// list. Each panel is placed against its bar: in variant 0 it stands directly on the 56-unit bar,
// in variant 1 it floats 10 above the 60-unit one, and in variant 5 it hangs 4 below the 30-unit
// top bar.
Panel StartPanelFor(int v, ImVec2 c) {
  const float W = c.x, H = c.y;
  switch (v) {
    case 0:
      return {{0, H - 56 - 520}, {380, H - 56}, 0, false};
    case 1:
      return {{W * 0.5f - 300, H - 60 - 510}, {W * 0.5f + 300, H - 70}, 10, true};
    case 2:
      return {{W * 0.5f - 270, H - 100 - 450}, {W * 0.5f + 270, H - 100}, 22, true};
    case 3:
      return {{68, 0}, {68 + 360, 560}, 0, false};
    case 4:
      return {{0, 52}, {380, 52 + 520}, 4, false};
    case 5:
      return {{8, 34}, {300, 34 + 470}, 8, false};
    default:
      // Centred across the canvas but 30 units above the middle in height: 310 up and 250 down.
      return {{W * 0.5f - 340, H * 0.5f - 310}, {W * 0.5f + 340, H * 0.5f + 250}, 26, true};
  }
}
// Banners sit clear of the bar, at the bottom right for the first two variants and at the top for
// the others. The last value is the grid flag, which the banner drawing doesn't read.
Panel BannerFor(int v, ImVec2 c) {
  const float W = c.x, H = c.y;
  switch (v) {
    case 0:
      return {{W - 372, H - 56 - 98}, {W - 12, H - 56 - 12}, 0, false};
    case 1:
      return {{W - 376, H - 60 - 100}, {W - 16, H - 60 - 14}, 10, false};
    case 2:
      // A radius of 41 is half the 82-unit height, which makes the banner a pill.
      return {{W * 0.5f - 200, 16}, {W * 0.5f + 200, 98}, 41, false};
    case 3:
      return {{W - 376, 16}, {W - 16, 102}, 8, false};
    case 4:
      return {{W - 376, 64}, {W - 16, 150}, 6, false};
    case 5:
      return {{W - 376, 40}, {W - 16, 126}, 14, false};
    default:
      return {{W * 0.5f - 210, 44}, {W * 0.5f + 210, 128}, 20, false};
  }
}
}  // namespace OsPreviewParts

using namespace OsPreviewParts;

// BarFor needs the number of buttons, but no variant's work area depends on it, so opening or
// closing apps doesn't shift the area that windows are placed in.
void OSPreview::WorkArea(ImVec2 canvas, ImVec2& min, ImVec2& max) const {
  int buttons = 0;
  for (int j = 0; j < kWindows; ++j) buttons += AppShownOnTaskbar(j) ? 1 : 0;
  const Bar bar = BarFor(look_.taskbarDesignLevel, canvas, buttons);
  min = bar.workMin;
  max = bar.workMax;
}

void OSPreview::DrawTaskbar(ImDrawList* dl) {
  const float a = ImGui::GetStyle().Alpha;
  const int v = look_.taskbarDesignLevel;
  std::vector<int> apps;
  for (int j = 0; j < kWindows; ++j)
    if (AppShownOnTaskbar(j)) apps.push_back(j);
  // The apps are picked by the same test as in WorkArea, so both see the same bar.
  const Bar bar = BarFor(v, canvas_, static_cast<int>(apps.size()));
  const ImU32 bg = WithAlpha(style_.backgroundElements, bar.alpha * a);
  const ImU32 ink = WithAlpha(style_.textAndIcons, a);
  if (v == 6) Theme::DrawShadow(dl, P(bar.min), P(bar.max), Px(bar.rounding), Px(18), a * 0.6f);
  dl->AddRectFilled(P(bar.min), P(bar.max), bg, Px(bar.rounding));
  if (v == 2 || v == 6)
    dl->AddRect(P(bar.min), P(bar.max), WithAlpha(IM_COL32(255, 255, 255, 90), a), Px(bar.rounding));
  if (bar.hasTop) {
    dl->AddRectFilled(P(bar.topMin), P(bar.topMax), WithAlpha(style_.backgroundElements, (v == 5 ? 0.85f : 0.5f) * a));
    if (v == 5) Text(dl, ImVec2(44, 6), 16, ink, look_.title, true, 400);
  }
  // The start button.
  const float s = bar.startInBar ? bar.icon : 22.0f;
  const ImVec2 sc = bar.start;
  if (startPanelOpen_)
    dl->AddRectFilled(P(sc.x - s * 0.6f, sc.y - s * 0.6f), P(sc.x + s * 0.6f, sc.y + s * 0.6f), WithAlpha(ink, 0.15f),
                      Px(6));
  DrawLogo(dl, P(sc.x - s * 0.45f, sc.y - s * 0.45f), Px(s * 0.9f), a);
  // The region is the same square as the highlight, 1.2 times the icon size, so what lights up is
  // what can be clicked; the logo fills 0.9 of that size.
  if (Region(Cap("os_start") + "##os_start", ImVec2(sc.x - s * 0.6f, sc.y - s * 0.6f),
             ImVec2(sc.x + s * 0.6f, sc.y + s * 0.6f)))
    ClickStartPanel();
  // One button per app, the game tester's last.
  ImVec2 c = bar.first;
  const int set = look_.appsDesignLevel;
  for (int j : apps) {
    const OsWindow& w = windows_[static_cast<size_t>(j)];
    // Regions are a full step wide, so neighbouring buttons touch and the pointer finds no dead
    // gap between them.
    const float hs = bar.step * 0.5f;
    if (Region(AppTitle(j) + "##os_app_" + std::to_string(j), ImVec2(c.x - hs, c.y - hs), ImVec2(c.x + hs, c.y + hs)))
      OpenApp(j);
    // This asks about the last item submitted, so it has to follow the app's own Region. Painting
    // it before the icon keeps the highlight behind.
    if (ImGui::IsItemHovered())
      dl->AddRectFilled(P(c.x - hs + 3, c.y - hs + 3), P(c.x + hs - 3, c.y + hs - 3), WithAlpha(ink, 0.1f), Px(8));
    DrawOsAppIcon(dl, j, set, P(c), Px(bar.icon));
    // An app that is active but hidden keeps a smaller, half-transparent dot; a shown one has a
    // full dot of radius 3.
    if (w.active) {
      // An open app is marked under its icon (beside it on the left bar).
      const ImVec2 m = bar.vertical ? ImVec2(c.x - hs + 3, c.y) : ImVec2(c.x, c.y + bar.icon * 0.5f + 5);
      dl->AddCircleFilled(P(m), Px(w.shown ? 3.0f : 2.0f), WithAlpha(ink, w.shown ? 1.0f : 0.5f), 12);
    }
    if (bar.vertical)
      c.y += bar.step;
    else
      c.x += bar.step;
  }
  // The clock in the tray.
  const std::string clock = ClockText();
  // Here bar.tray is the centre of the clock; in the other variants it is the clock's right end.
  if (bar.vertical || v == 6)
    TextCentered(dl, bar.tray, 15, ink, clock, true);
  else {
    ImFont* font = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
    // The text is measured in screen pixels and divided by px_ to return to canvas units: 80
    // pixels at 2 pixels per unit are 40 units. Leaving out the division would misplace the clock
    // at other scales.
    const float tw = font->CalcTextSizeA(Px(15), FLT_MAX, 0, Shaped(clock.c_str())).x / px_;
    Text(dl, ImVec2(bar.tray.x - tw, bar.tray.y - 9), 15, ink, clock, true);
  }
}

// The panel goes on being drawn while startPanelFade_ falls after closing, so painting and
// clicking are separated: clicks count only while startPanelOpen_ is set.
void OSPreview::DrawStartPanel(ImDrawList* dl) {
  const float a = ImGui::GetStyle().Alpha * startPanelFade_;
  const int v = look_.taskbarDesignLevel;
  const Panel p = StartPanelFor(v, canvas_);
  const ImU32 bg = WithAlpha(style_.backgroundElements, (v == 6 ? 0.82f : 0.96f) * a);
  const ImU32 ink = WithAlpha(style_.textAndIcons, a);
  Theme::DrawShadow(dl, P(p.min), P(p.max), Px(p.rounding), Px(v == 6 ? 26 : 12), a * 0.7f);
  dl->AddRectFilled(P(p.min), P(p.max), bg, Px(p.rounding));
  const float pad = 22;
  DrawLogo(dl, P(p.min.x + pad, p.min.y + pad), Px(44), a);
  Text(dl, ImVec2(p.min.x + pad + 58, p.min.y + pad + 2), 20, ink, look_.title, true, p.max.x - p.min.x - 110);
  Text(dl, ImVec2(p.min.x + pad + 58, p.min.y + pad + 26), 14, WithAlpha(ink, 0.6f), Cap("os_all_apps"));
  std::vector<int> apps;
  for (int j = 0; j < OsApps::kCount; ++j)
    if (AppShownOnTaskbar(j)) apps.push_back(j);
  const float top = p.min.y + pad + 70;
  // Rows must end here, above the divider and the two power buttons.
  const float bottom = p.max.y - 64;
  const float width = p.max.x - p.min.x - 2 * pad;
  int k = 0;
  for (int j : apps) {
    ImVec2 a0, a1;
    if (p.grid) {
      const int cols = 4;
      const float cw = width / cols, ch = 92;
      // Cells fill from left to right and then down: with 4 columns, k = 5 lands in the second
      // column of the second row. In variant 1 a cell is 556 / 4 = 139 wide.
      a0 = ImVec2(p.min.x + pad + (k % cols) * cw, top + (k / cols) * ch);
      a1 = ImVec2(a0.x + cw, a0.y + ch);
    } else {
      // Rows are 34 high until they no longer fit, then shrink so that all of them do. Variant 5
      // has 314 units: 9 apps keep 34, 10 apps get 31.4 each.
      const float rh = std::min(34.0f, (bottom - top) / std::max<size_t>(1, apps.size()));
      a0 = ImVec2(p.min.x + pad, top + k * rh);
      a1 = ImVec2(p.max.x - pad, a0.y + rh);
    }
    // Shrunken rows add up to exactly the space available, so the spare unit keeps rounding errors
    // from dropping the last one. The grid doesn't shrink; its apps beyond the last full row are
    // left out.
    if (a1.y > bottom + 1) break;
    // Region comes first in the test so that the row is submitted even on a closing panel, and the
    // hover check below still refers to this row.
    if (Region(AppTitle(j) + "##os_start_app_" + std::to_string(j), a0, a1) && startPanelOpen_) {
      OpenApp(j);
      ClickStartPanel();
    }
    if (ImGui::IsItemHovered()) dl->AddRectFilled(P(a0), P(a1), WithAlpha(ink, 0.08f), Px(6));
    if (p.grid) {
      DrawOsAppIcon(dl, j, look_.appsDesignLevel, P((a0.x + a1.x) * 0.5f, a0.y + 34), Px(46));
      TextCentered(dl, ImVec2((a0.x + a1.x) * 0.5f, a0.y + 74), 13, ink, AppTitle(j));
    } else {
      const float rh = a1.y - a0.y;
      DrawOsAppIcon(dl, j, look_.appsDesignLevel, P(a0.x + rh * 0.5f + 4, (a0.y + a1.y) * 0.5f), Px(rh * 0.72f));
      Text(dl, ImVec2(a0.x + rh + 14, a0.y + rh * 0.5f - 9), 15, ink, AppTitle(j), false, width - rh - 20);
    }
    ++k;
  }
  // Restart and power off along the bottom.
  dl->AddLine(P(p.min.x + pad, p.max.y - 60), P(p.max.x - pad, p.max.y - 60), WithAlpha(ink, 0.12f), Px(1));
  const std::string restart = Cap("os_restart"), off = Cap("os_power_off");
  const float bw = 150, bh = 38, by = p.max.y - 50;
  const ImVec2 r0(p.max.x - pad - 2 * bw - 10, by), r1(r0.x + bw, by + bh);
  const ImVec2 o0(p.max.x - pad - bw, by), o1(o0.x + bw, by + bh);
  // The buttons follow the panel's style: round ends where it has rounded corners, square ones
  // where it has none.
  const float br = p.rounding > 0 ? bh * 0.5f : 0;
  dl->AddRectFilled(P(r0), P(r1), WithAlpha(ink, 0.1f), Px(br));
  dl->AddRectFilled(P(o0), P(o1), WithAlpha(IM_COL32(220, 60, 60, 255), 0.9f * a), Px(br));
  TextCentered(dl, ImVec2((r0.x + r1.x) * 0.5f, (r0.y + r1.y) * 0.5f), 15, ink, restart, true);
  TextCentered(dl, ImVec2((o0.x + o1.x) * 0.5f, (o0.y + o1.y) * 0.5f), 15, WithAlpha(IM_COL32(255, 255, 255, 255), a),
               off, true);
  // A panel that is fading out still shows both buttons but submits no regions for them, so a late
  // click can't restart or power off.
  if (!startPanelOpen_) return;
  if (Region(restart + "##os_restart", r0, r1)) ClickReload();
  if (Region(off + "##os_power_off", o0, o1)) ClickOff();
}

void OSPreview::DrawBanner(ImDrawList* dl) {
  const float a = ImGui::GetStyle().Alpha * bannerFade_;
  // An invisible banner must stop here, or its region would go on catching clicks meant for what
  // lies beneath.
  if (a <= 0.0f) return;
  const int v = look_.taskbarDesignLevel;
  const Panel p = BannerFor(v, canvas_);
  const ImU32 ink = WithAlpha(style_.textAndIcons, a);
  if (v == 6 || v == 2) Theme::DrawShadow(dl, P(p.min), P(p.max), Px(p.rounding), Px(18), a * 0.6f);
  dl->AddRectFilled(P(p.min), P(p.max), WithAlpha(style_.backgroundElements, (v == 6 ? 0.85f : 0.97f) * a),
                    Px(p.rounding));
  const float h = p.max.y - p.min.y;
  // The pill variant moves the icon 6 units further in, away from its round end.
  const ImVec2 ic(p.min.x + (v == 2 ? 44 : 38), p.min.y + h * 0.5f);
  // A negative bannerIcon_ means that no app belongs to the message; variant 0 shows the bell
  // whatever the icon.
  if (v == 0 || bannerIcon_ < 0) {
    // A bell.
    dl->AddCircleFilled(P(ic), Px(20), WithAlpha(style_.accent, a), 24);
    dl->AddTriangleFilled(P(ic.x, ic.y - 11), P(ic.x + 9, ic.y + 6), P(ic.x - 9, ic.y + 6),
                          WithAlpha(IM_COL32_WHITE, a));
    dl->AddCircleFilled(P(ic.x, ic.y + 9), Px(3), WithAlpha(IM_COL32_WHITE, a), 8);
  } else {
    DrawOsAppIcon(dl, bannerIcon_, look_.appsDesignLevel, P(ic), Px(40));
  }
  // The text starts clear of the icon's 20-unit radius and stops 16 units before the right edge.
  // In variant 0 that leaves 272 of the banner's 360 units.
  const float tx = ic.x + 34, tw = p.max.x - tx - 16;
  Text(dl, ImVec2(tx, p.min.y + h * 0.5f - 22), 17, ink, bannerTitle_, true, tw);
  Text(dl, ImVec2(tx, p.min.y + h * 0.5f + 2), 14, WithAlpha(ink, 0.7f), bannerText_, false, tw);
  // The whole banner is one click target. Once it is closing it takes no more clicks, so one
  // notification isn't answered twice during the fade.
  if (!bannerClosing_ && Region(bannerTitle_ + "##os_banner", p.min, p.max)) ClickNotification();
}
