// The in-game desktop's app windows: drawn back to front, each with its
// frame in the window design's look (title bar, buttons, shadow), the app's
// own area and the edge handles, and moved or resized while the pointer
// drags a title bar or a handle.
#include <algorithm>
#include <string>
#include <vector>

#include "os/ui/os_icons.h"
#include "os/ui/os_preview.h"
#include "os/ui/os_preview_parts.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

using namespace OsPreviewParts;

namespace {
constexpr float kTitleBar = 40.0f;
constexpr float kHandle = 8.0f;
}  // namespace

void OSPreview::DrawWindows() {
  std::vector<int> ids;
  for (int i = 0; i < kWindows; ++i)
    if (windows_[static_cast<size_t>(i)].shown) ids.push_back(i);
  std::sort(ids.begin(), ids.end(), [this](int x, int y) {
    return windows_[static_cast<size_t>(x)].order < windows_[static_cast<size_t>(y)].order;
  });
  // A drag follows the pointer even when it leaves the title bar.
  if (dragWindow_ >= 0) {
    if (!ImGui::IsMouseDown(0) || !windows_[static_cast<size_t>(dragWindow_)].Movable()) {
      dragWindow_ = -1;
    } else {
      OsWindow& w = windows_[static_cast<size_t>(dragWindow_)];
      const ImVec2 m = ToCanvas(ImGui::GetIO().MousePos);
      const ImVec2 d(m.x - dragStartMouse_.x, m.y - dragStartMouse_.y);
      if (dragPart_ == 0) {
        // The title bar never leaves the desktop, so a window can always be taken back.
        ImVec2 wmin, wmax;
        WorkArea(canvas_, wmin, wmax);
        const ImVec2 half((wmax.x - wmin.x) * 0.5f, (wmax.y - wmin.y) * 0.5f);
        const float keep = 80.0f;
        w.pos.x = std::clamp(dragStartPos_.x + d.x, -half.x - w.size.x * 0.5f + keep, half.x + w.size.x * 0.5f - keep);
        w.pos.y = std::clamp(dragStartPos_.y + d.y, -half.y + w.size.y * 0.5f, half.y + w.size.y * 0.5f - kTitleBar);
      } else {
        const OsAppContent* c = Content(dragWindow_);
        const ImVec2 minSize = c ? c->MinSize() : ImVec2(380, 240);
        OsWindowRules::Resize(dragPart_ - 1, dragStartPos_, dragStartSize_, minSize, d, w.pos, w.size);
      }
    }
  }
  for (int id : ids) DrawWindow(id, owner_ == Owner::Window && ownerWindow_ == id);
}

void OSPreview::DrawWindow(int id, bool ownsMouse) {
  OsWindow& w = windows_[static_cast<size_t>(id)];
  ImVec2 wmin, wmax;
  WorkArea(canvas_, wmin, wmax);
  const ImVec2 work(wmax.x - wmin.x, wmax.y - wmin.y);
  const ImVec2 centre((wmin.x + wmax.x) * 0.5f, (wmin.y + wmax.y) * 0.5f);
  ImVec2 a, b;
  w.Rect(work, a, b);
  a = ImVec2(centre.x + a.x, centre.y + a.y);
  b = ImVec2(centre.x + b.x, centre.y + b.y);
  const ImVec2 pa = P(a), pb = P(b);
  if (pb.x - pa.x < 4 || pb.y - pa.y < 4) return;
  const float alpha = ImGui::GetStyle().Alpha * w.Alpha();
  const bool light = ShownLight();
  const OsFrameLook f = FrameLookFor(look_.windowDesignLevel, light, w.fullScreen);
  const float scale = w.Scale();
  const float k = px_ * scale;  // pixels per canvas unit inside this window
  const float rounding = f.rounding * k;

  ImDrawList* host = ImGui::GetWindowDrawList();
  if (f.shadow)
    Theme::DrawShadow(host, pa, pb, rounding, 22 * k, alpha * 0.8f);
  else
    Theme::DrawShadow(host, pa, pb, rounding, 8 * k, alpha * 0.35f);

  const std::string sid = std::to_string(id);
  ImGuiWindowFlags flags =
      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground;
  if (!ownsMouse && !(dragWindow_ == id)) flags |= ImGuiWindowFlags_NoMouseInputs;
  ImGui::SetCursorScreenPos(pa);
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
  ImGui::BeginChild(("##os_window_" + sid).c_str(), ImVec2(pb.x - pa.x, pb.y - pa.y), false, flags);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float tb = kTitleBar * k;
  // The inner area below the title bar, so a see-through title bar shows the desktop.
  dl->AddRectFilled(ImVec2(pa.x, pa.y + tb), pb, WithAlpha(f.background, alpha), rounding,
                    ImDrawFlags_RoundCornersBottom);
  dl->AddRectFilled(pa, ImVec2(pb.x, pa.y + tb), WithAlpha(f.titleBar, alpha), rounding, ImDrawFlags_RoundCornersTop);
  const std::string title = Content(id) ? Content(id)->Title() : AppTitle(id);

  // The title bar moves the window (not in full screen).
  const float buttons = (f.closeOnly ? 1 : 3) * 34.0f * k + 12 * k;
  const bool circlesLeft = f.circles;
  ImGui::SetCursorScreenPos(ImVec2(circlesLeft ? pa.x + buttons : pa.x, pa.y));
  ImGui::InvisibleButton("##title", ImVec2(std::max(1.0f, pb.x - pa.x - buttons), std::max(1.0f, tb)));
  UiProbe::RecordLastItem(title + "##os_title_" + sid);
  if (ImGui::IsItemActivated() && w.Movable()) {
    dragWindow_ = id;
    dragPart_ = 0;
    dragStartMouse_ = ToCanvas(ImGui::GetIO().MousePos);
    dragStartPos_ = w.pos;
  }
  ImFont* font = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float fs = 16 * k;
  if (fs >= 3) {
    const std::string shown = Widgets::FitText(font, fs, title, pb.x - pa.x - 2 * buttons);
    const ImVec2 ts = font->CalcTextSizeA(fs, FLT_MAX, 0, Shaped(shown.c_str()));
    dl->AddText(font, fs, ImVec2((pa.x + pb.x - ts.x) * 0.5f, pa.y + (tb - ts.y) * 0.5f), WithAlpha(f.title, alpha),
                Shaped(shown.c_str()));
  }
  // The window buttons: coloured circles on the left, or marks on the right.
  struct Btn {
    const char* key;
    int kind;  // 0 close, 1 hide, 2 full screen
  };
  std::vector<Btn> list;
  if (f.closeOnly)
    list = {{"close", 0}};
  else if (f.circles)
    list = {{"close", 0}, {"os_hide", 1}, {"os_full_screen", 2}};
  else
    list = {{"os_hide", 1}, {"os_full_screen", 2}, {"close", 0}};
  const float bs = 34 * k;
  for (size_t i = 0; i < list.size(); ++i) {
    const float x0 = circlesLeft ? pa.x + 8 * k + i * bs : pb.x - (list.size() - i) * bs - 4 * k;
    const ImVec2 c(x0 + bs * 0.5f, pa.y + tb * 0.5f);
    ImGui::SetCursorScreenPos(ImVec2(x0, pa.y));
    static const char* const kIds[] = {"##os_close_", "##os_hide_", "##os_full_"};
    const std::string label = Cap(list[i].key) + kIds[list[i].kind] + sid;
    const bool clicked = ImGui::InvisibleButton(label.c_str(), ImVec2(bs, std::max(1.0f, tb)));
    UiProbe::RecordLastItem(label);
    const bool hovered = ImGui::IsItemHovered();
    const float r = 7 * k;
    if (f.circles) {
      static const ImU32 kCircle[] = {IM_COL32(255, 95, 87, 255), IM_COL32(255, 189, 46, 255),
                                      IM_COL32(40, 200, 64, 255)};
      dl->AddCircleFilled(c, r, WithAlpha(kCircle[list[i].kind], alpha), 16);
      if (hovered) dl->AddCircle(c, r * 0.45f, WithAlpha(IM_COL32(0, 0, 0, 120), alpha), 12, std::max(1.0f, k));
    } else {
      if (hovered)
        dl->AddRectFilled(ImVec2(x0, pa.y), ImVec2(x0 + bs, pa.y + tb),
                          list[i].kind == 0 ? WithAlpha(f.closeColor, alpha) : WithAlpha(f.title, 0.1f * alpha),
                          list[i].kind == 0 && i + 1 == list.size() ? rounding : 0.0f,
                          ImDrawFlags_RoundCornersTopRight);
      const ImU32 ink = f.closeOnly ? WithAlpha(hovered ? IM_COL32_WHITE : f.closeColor, alpha)
                                    : WithAlpha(hovered && list[i].kind == 0 ? IM_COL32_WHITE : f.buttons, alpha);
      const float t = std::max(1.0f, 1.6f * k), s = 6 * k;
      if (list[i].kind == 0) {
        dl->AddLine(ImVec2(c.x - s, c.y - s), ImVec2(c.x + s, c.y + s), ink, t);
        dl->AddLine(ImVec2(c.x + s, c.y - s), ImVec2(c.x - s, c.y + s), ink, t);
      } else if (list[i].kind == 1) {
        dl->AddLine(ImVec2(c.x - s, c.y + 1), ImVec2(c.x + s, c.y + 1), ink, t);
      } else {
        dl->AddRect(ImVec2(c.x - s, c.y - s), ImVec2(c.x + s, c.y + s), ink, 1.5f * k, 0, t);
      }
    }
    if (clicked) {
      if (list[i].kind == 0)
        CloseApp(id);
      else if (list[i].kind == 1)
        HideApp(id);
      else
        w.FullScreenClick();
    }
  }

  // The app's own area, kept clear of a drawn screen's corners in full screen.
  const ImVec2 inset = w.fullScreen ? layout_.WindowInsets((pb.x - pa.x) / std::max(1.0f, pb.y - pa.y)) : ImVec2(0, 0);
  // Out of full screen the edges are left to the resize handles.
  const float edge = w.Movable() ? kHandle : 0.0f;
  const ImVec2 ca(pa.x + std::max(inset.x, edge) * k, pa.y + tb),
      cb(pb.x - std::max(inset.x, edge) * k, pb.y - std::max(inset.y, std::max(edge, 4.0f)) * k);
  if (cb.x - ca.x > 4 && cb.y - ca.y > 4) {
    ImGui::SetCursorScreenPos(ca);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(10 * k, 8 * k));
    ImGuiWindowFlags cf = ImGuiWindowFlags_NoBackground;
    if (!ownsMouse) cf |= ImGuiWindowFlags_NoMouseInputs;
    ImGui::BeginChild("##client", ImVec2(cb.x - ca.x, cb.y - ca.y), false, cf);
    ImGui::SetWindowFontScale(std::max(0.2f, k));
    if (ImFont* appFont = style_.font) ImGui::PushFont(appFont);
    if (OsAppContent* c = Content(id)) {
      // The app's area is what the padding leaves, from the cursor.
      c->Draw(*this, ImVec2(std::max(1.0f, cb.x - ca.x - 20 * k), std::max(1.0f, cb.y - ca.y - 16 * k)));
    } else {
      // An app without its own contents shows its icon and name.
      ImDrawList* cl = ImGui::GetWindowDrawList();
      const ImVec2 mid((ca.x + cb.x) * 0.5f, (ca.y + cb.y) * 0.5f);
      DrawOsAppIcon(cl, id, look_.appsDesignLevel, ImVec2(mid.x, mid.y - 24 * k), 84 * k);
      const float tfs = 20 * k;
      if (tfs >= 3) {
        const ImVec2 ts = font->CalcTextSizeA(tfs, FLT_MAX, 0, Shaped(title.c_str()));
        cl->AddText(font, tfs, ImVec2(mid.x - ts.x * 0.5f, mid.y + 30 * k), WithAlpha(style_.text, alpha),
                    Shaped(title.c_str()));
      }
    }
    if (style_.font) ImGui::PopFont();
    ImGui::EndChild();
    ImGui::PopStyleVar();
  }

  // Three edge handles resize the window out of full screen.
  if (w.Movable()) {
    const float hk = kHandle * k;
    struct H {
      ImVec2 a, b;
      int handle;
    };
    const H handles[] = {{ImVec2(pa.x, pa.y + tb), ImVec2(pa.x + hk, pb.y), OsWindowRules::kLeft},
                         {ImVec2(pb.x - hk, pa.y + tb), ImVec2(pb.x, pb.y), OsWindowRules::kRight},
                         {ImVec2(pa.x + hk, pb.y - hk), ImVec2(pb.x - hk, pb.y), OsWindowRules::kBottom}};
    static const char* const kNames[] = {"##os_resize_left_", "##os_resize_right_", "##os_resize_bottom_"};
    for (const H& h : handles) {
      ImGui::SetCursorScreenPos(h.a);
      const std::string label = std::string(kNames[h.handle]) + sid;
      ImGui::InvisibleButton(label.c_str(), ImVec2(std::max(1.0f, h.b.x - h.a.x), std::max(1.0f, h.b.y - h.a.y)));
      UiProbe::RecordLastItem(label);
      if (ImGui::IsItemHovered())
        ImGui::SetMouseCursor(h.handle == OsWindowRules::kBottom ? ImGuiMouseCursor_ResizeNS
                                                                 : ImGuiMouseCursor_ResizeEW);
      if (ImGui::IsItemActivated()) {
        dragWindow_ = id;
        dragPart_ = 1 + h.handle;
        dragStartMouse_ = ToCanvas(ImGui::GetIO().MousePos);
        dragStartPos_ = w.pos;
        dragStartSize_ = w.size;
      }
    }
  }
  ImGui::EndChild();
  ImGui::PopStyleVar();
}
