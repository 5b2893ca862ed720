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
// Draws the shown app windows as ImGui child windows and lets the pointer move and resize them.
// DrawWindows orders them, applies a running drag and then calls DrawWindow for each, which builds
// a WindowFrame in screen pixels and hands it to the helpers for title, buttons, content and
// handles. A press on a title bar or handle goes through StartDrag, which stores the starting
// state; FollowDrag applies it from the next frame on, until the button is released. Positions and
// sizes in OsWindow are canvas units, while everything in WindowFrame is already scaled.
constexpr float kTitleBar = 40.0f;
// In canvas units. The content area is inset by the same amount, which leaves the handles a strip
// of their own, so both uses must go on sharing this value.
constexpr float kHandle = 8.0f;
}  // namespace

// One window as this frame draws it, in screen pixels.
struct OSPreview::WindowFrame {
  int id = 0;
  std::string sid;  // the id as the window's labels carry it
  OsFrameLook look;
  ImVec2 min, max;
  float k = 1.0f;  // pixels per canvas unit inside this window
  float alpha = 1.0f;
  // Already multiplied by k, like rounding, so neither may be scaled again.
  float titleBar = 0.0f;
  float rounding = 0.0f;
  ImDrawList* dl = nullptr;  // the window's own draw list
};

void OSPreview::DrawWindows() {
  std::vector<int> ids;
  for (int i = 0; i < kWindows; ++i)
    if (windows_[static_cast<size_t>(i)].shown) ids.push_back(i);
  // Ascending order puts the window with the highest order last, and so on top of the rest.
  std::sort(ids.begin(), ids.end(), [this](int x, int y) {
    return windows_[static_cast<size_t>(x)].order < windows_[static_cast<size_t>(y)].order;
  });
  // Before the drawing, so that a dragged window appears at its new place in the same frame.
  FollowDrag();
  // At most one window owns the mouse, which keeps a click from reaching windows that lie under
  // it.
  for (int id : ids) DrawWindow(id, owner_ == Owner::Window && ownerWindow_ == id);
}

void OSPreview::FollowDrag() {
  // A drag follows the pointer even when it leaves the title bar.
  if (dragWindow_ < 0) return;
  // The drag also ends if the window stops being movable midway; otherwise the pointer would go on
  // changing the position of a window in full screen.
  if (!ImGui::IsMouseDown(0) || !windows_[static_cast<size_t>(dragWindow_)].Movable()) {
    dragWindow_ = -1;
    return;
  }
  OsWindow& w = windows_[static_cast<size_t>(dragWindow_)];
  const ImVec2 m = ToCanvas(ImGui::GetIO().MousePos);
  // The offset is taken from where the drag began, not from the last frame, so rounding doesn't
  // build up, and a window held at a limit picks up the pointer again when it returns.
  const ImVec2 d(m.x - dragStartMouse_.x, m.y - dragStartMouse_.y);
  if (dragPart_ == 0) {
    // The title bar never leaves the desktop, so a window can always be taken back.
    ImVec2 wmin, wmax;
    WorkArea(canvas_, wmin, wmax);
    const ImVec2 half((wmax.x - wmin.x) * 0.5f, (wmax.y - wmin.y) * 0.5f);
    const float keep = 80.0f;
    // pos is the window's centre measured from the centre of the work area. For a 1600-wide area
    // and a 600-wide window the lowest x is -800 - 300 + 80 = -1020, which puts the right edge at
    // -720: 80 units remain in view. The limits for y keep the top edge between the top of the
    // area and one title bar above its bottom.
    w.pos.x = std::clamp(dragStartPos_.x + d.x, -half.x - w.size.x * 0.5f + keep, half.x + w.size.x * 0.5f - keep);
    w.pos.y = std::clamp(dragStartPos_.y + d.y, -half.y + w.size.y * 0.5f, half.y + w.size.y * 0.5f - kTitleBar);
  } else {
    const OsAppContent* c = Content(dragWindow_);
    const ImVec2 minSize = c ? c->MinSize() : ImVec2(380, 240);
    // dragPart_ is the handle plus one, because 0 stands for the title bar. The starting position
    // and size are passed along with the total offset, so the result doesn't depend on earlier
    // frames.
    OsWindowRules::Resize(dragPart_ - 1, dragStartPos_, dragStartSize_, minSize, d, w.pos, w.size);
  }
}

// Takes the snapshot that FollowDrag measures against. part is 0 for the title bar or 1 plus an
// OsWindowRules handle.
void OSPreview::StartDrag(int id, int part) {
  const OsWindow& w = windows_[static_cast<size_t>(id)];
  dragWindow_ = id;
  dragPart_ = part;
  dragStartMouse_ = ToCanvas(ImGui::GetIO().MousePos);
  dragStartPos_ = w.pos;
  dragStartSize_ = w.size;
}

// Rect answers relative to the centre of the work area, so that centre is added here. With the
// left bar on a 1600 by 900 canvas the area runs from 68 to 1600 and its centre is x = 834, so a
// window from -300 to 300 lands at 534 to 1134.
void OSPreview::WindowCanvasRect(const OsWindow& w, ImVec2& min, ImVec2& max) const {
  ImVec2 wmin, wmax;
  WorkArea(canvas_, wmin, wmax);
  const ImVec2 centre((wmin.x + wmax.x) * 0.5f, (wmin.y + wmax.y) * 0.5f);
  w.Rect(ImVec2(wmax.x - wmin.x, wmax.y - wmin.y), min, max);
  min = ImVec2(centre.x + min.x, centre.y + min.y);
  max = ImVec2(centre.x + max.x, centre.y + max.y);
}

void OSPreview::DrawWindow(int id, bool ownsMouse) {
  OsWindow& w = windows_[static_cast<size_t>(id)];
  ImVec2 a, b;
  WindowCanvasRect(w, a, b);
  WindowFrame f;
  f.min = P(a), f.max = P(b);
  // A window scaled down to almost nothing is skipped. Leaving before BeginChild and PushStyleVar
  // keeps their closing calls balanced.
  if (f.max.x - f.min.x < 4 || f.max.y - f.min.y < 4) return;
  f.id = id;
  f.sid = std::to_string(id);
  f.alpha = ImGui::GetStyle().Alpha * w.Alpha();
  f.look = FrameLookFor(look_.windowDesignLevel, ShownLight(), w.fullScreen);
  // The window's own scale is included, so title, buttons and content shrink and grow along with
  // the frame.
  f.k = px_ * w.Scale();
  f.rounding = f.look.rounding * f.k;
  f.titleBar = kTitleBar * f.k;

  // The shadow falls on the desktop; the window is a child window of its own.
  ImDrawList* host = ImGui::GetWindowDrawList();
  // The shadow goes into the parent's draw list, as the child window would clip everything outside
  // its own rectangle.
  if (f.look.shadow)
    Theme::DrawShadow(host, f.min, f.max, f.rounding, 22 * f.k, f.alpha * 0.8f);
  else
    Theme::DrawShadow(host, f.min, f.max, f.rounding, 8 * f.k, f.alpha * 0.35f);
  ImGuiWindowFlags flags =
      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground;
  // A window being dragged keeps its mouse input even while it isn't the owner, so its title bar
  // or handle stays held.
  if (!ownsMouse && !(dragWindow_ == id)) flags |= ImGuiWindowFlags_NoMouseInputs;
  ImGui::SetCursorScreenPos(f.min);
  // Lets ordinary widgets inside the app fade with the window. f.alpha already contains the
  // previous style alpha, so shapes drawn by hand use f.alpha alone and mustn't multiply by the
  // style again.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, f.alpha);
  ImGui::BeginChild(("##os_window_" + f.sid).c_str(), ImVec2(f.max.x - f.min.x, f.max.y - f.min.y), false, flags);
  f.dl = ImGui::GetWindowDrawList();
  // The inner area below the title bar, so a see-through title bar shows the desktop.
  f.dl->AddRectFilled(ImVec2(f.min.x, f.min.y + f.titleBar), f.max, WithAlpha(f.look.background, f.alpha), f.rounding,
                      ImDrawFlags_RoundCornersBottom);
  f.dl->AddRectFilled(f.min, ImVec2(f.max.x, f.min.y + f.titleBar), WithAlpha(f.look.titleBar, f.alpha), f.rounding,
                      ImDrawFlags_RoundCornersTop);
  // The title is held as a separate string, so the later helpers can use it whatever a click on a
  // window button does to the app.
  const std::string title = Content(id) ? Content(id)->Title() : AppTitle(id);
  DrawWindowTitle(f, w, title);
  DrawWindowButtons(f, w);
  DrawWindowContent(f, w, title, ownsMouse);
  if (w.Movable()) DrawResizeHandles(f);
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

float OSPreview::WindowButtonsWidth(const WindowFrame& f) {
  // Each button is 34 units wide, with 12 more for the margins: 114 for three buttons, 46 for
  // close alone. DrawWindowButtons places its buttons by the same 34, so change both together.
  return (f.look.closeOnly ? 1 : 3) * 34.0f * f.k + 12 * f.k;
}

void OSPreview::DrawWindowTitle(const WindowFrame& f, const OsWindow& w, const std::string& title) {
  // The title bar moves the window (not in full screen).
  const float buttons = WindowButtonsWidth(f);
  const ImVec2 pa = f.min, pb = f.max;
  // The drag area leaves out the buttons: it begins after them when they are circles on the left
  // and ends before them otherwise. An overlap would make the title bar compete for their clicks.
  ImGui::SetCursorScreenPos(ImVec2(f.look.circles ? pa.x + buttons : pa.x, pa.y));
  // ImGui doesn't accept an invisible button of zero size, which a very small window would
  // otherwise ask for.
  ImGui::InvisibleButton("##title", ImVec2(std::max(1.0f, pb.x - pa.x - buttons), std::max(1.0f, f.titleBar)));
  UiProbe::RecordLastItem(title + "##os_title_" + f.sid);
  // Activation is reported only in the frame of the press, so the starting state is stored once
  // per drag and not overwritten while the button is held.
  if (ImGui::IsItemActivated() && w.Movable()) StartDrag(f.id, 0);
  ImFont* font = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float fs = 16 * f.k;
  if (fs >= 3) {
    // Room is taken off on both sides although the buttons are on one, since the title is centred
    // on the whole bar. At scale 1 a 600-wide window with three buttons leaves it 600 - 228 = 372.
    const std::string shown = Widgets::FitText(font, fs, title, pb.x - pa.x - 2 * buttons);
    const ImVec2 ts = font->CalcTextSizeA(fs, FLT_MAX, 0, Shaped(shown.c_str()));
    f.dl->AddText(font, fs, ImVec2((pa.x + pb.x - ts.x) * 0.5f, pa.y + (f.titleBar - ts.y) * 0.5f),
                  WithAlpha(f.look.title, f.alpha), Shaped(shown.c_str()));
  }
}

void OSPreview::DrawWindowButtons(const WindowFrame& f, OsWindow& w) {
  // The window buttons: coloured circles on the left, or marks on the right.
  struct Btn {
    const char* key;
    int kind;  // 0 close, 1 hide, 2 full screen
  };
  // The list gives the order from left to right, while kind says what a button does and indexes
  // the ids and colours below. Reordering the list is harmless; renumbering the kinds isn't.
  std::vector<Btn> list;
  if (f.look.closeOnly)
    list = {{"close", 0}};
  else if (f.look.circles)
    list = {{"close", 0}, {"os_hide", 1}, {"os_full_screen", 2}};
  else
    list = {{"os_hide", 1}, {"os_full_screen", 2}, {"close", 0}};
  const float k = f.k, alpha = f.alpha, tb = f.titleBar;
  const ImVec2 pa = f.min, pb = f.max;
  ImDrawList* dl = f.dl;
  const float bs = 34 * k;
  for (size_t i = 0; i < list.size(); ++i) {
    // Circles count from the left edge, marks back from the right. At scale 1 the last of three
    // marks starts 38 before the right edge and ends 4 before it.
    const float x0 = f.look.circles ? pa.x + 8 * k + i * bs : pb.x - (list.size() - i) * bs - 4 * k;
    const ImVec2 c(x0 + bs * 0.5f, pa.y + tb * 0.5f);
    ImGui::SetCursorScreenPos(ImVec2(x0, pa.y));
    static const char* const kIds[] = {"##os_close_", "##os_hide_", "##os_full_"};
    const std::string label = Cap(list[i].key) + kIds[list[i].kind] + f.sid;
    // The click is only remembered here and carried out after the button is drawn, so the picture
    // stays consistent for this frame.
    const bool clicked = ImGui::InvisibleButton(label.c_str(), ImVec2(bs, std::max(1.0f, tb)));
    UiProbe::RecordLastItem(label);
    const bool hovered = ImGui::IsItemHovered();
    const float r = 7 * k;
    if (f.look.circles) {
      static const ImU32 kCircle[] = {IM_COL32(255, 95, 87, 255), IM_COL32(255, 189, 46, 255),
                                      IM_COL32(40, 200, 64, 255)};
      dl->AddCircleFilled(c, r, WithAlpha(kCircle[list[i].kind], alpha), 16);
      if (hovered) dl->AddCircle(c, r * 0.45f, WithAlpha(IM_COL32(0, 0, 0, 120), alpha), 12, std::max(1.0f, k));
    } else {
      // Only the close mark at the right end has its highlight rounded, to follow the frame's top
      // right corner; the other highlights stay square.
      if (hovered)
        dl->AddRectFilled(
            ImVec2(x0, pa.y), ImVec2(x0 + bs, pa.y + tb),
            list[i].kind == 0 ? WithAlpha(f.look.closeColor, alpha) : WithAlpha(f.look.title, 0.1f * alpha),
            list[i].kind == 0 && i + 1 == list.size() ? f.rounding : 0.0f, ImDrawFlags_RoundCornersTopRight);
      // The cross turns white under the pointer because its background then takes the close
      // colour, in which a lone close mark is otherwise drawn.
      const ImU32 ink = f.look.closeOnly
                            ? WithAlpha(hovered ? IM_COL32_WHITE : f.look.closeColor, alpha)
                            : WithAlpha(hovered && list[i].kind == 0 ? IM_COL32_WHITE : f.look.buttons, alpha);
      // Strokes never get thinner than one pixel, so the marks stay visible on a scaled-down
      // window.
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
        CloseApp(f.id);
      else if (list[i].kind == 1)
        HideApp(f.id);
      else
        w.FullScreenClick();
    }
  }
}

void OSPreview::DrawWindowContent(const WindowFrame& f, const OsWindow& w, const std::string& title, bool ownsMouse) {
  const float k = f.k;
  const ImVec2 pa = f.min, pb = f.max;
  // The app's own area, kept clear of a drawn screen's corners in full screen.
  const ImVec2 inset = w.fullScreen ? layout_.WindowInsets((pb.x - pa.x) / std::max(1.0f, pb.y - pa.y)) : ImVec2(0, 0);
  // Out of full screen the edges are left to the resize handles.
  const float edge = w.Movable() ? kHandle : 0.0f;
  // The larger of the screen inset and the handle strip is used, not their sum. At scale 1 a
  // movable window gives up 8 units at the sides and the bottom; in full screen with no inset it
  // gives up none at the sides and 4 at the bottom.
  const ImVec2 ca(pa.x + std::max(inset.x, edge) * k, pa.y + f.titleBar),
      cb(pb.x - std::max(inset.x, edge) * k, pb.y - std::max(inset.y, std::max(edge, 4.0f)) * k);
  // Checked before anything is pushed or begun, so returning here leaves ImGui's stacks even.
  if (cb.x - ca.x <= 4 || cb.y - ca.y <= 4) return;
  ImGui::SetCursorScreenPos(ca);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(10 * k, 8 * k));
  ImGuiWindowFlags cf = ImGuiWindowFlags_NoBackground;
  // This inner child is a window of its own to ImGui, so it needs the flag as well. Unlike the
  // outer frame it makes no exception for a drag.
  if (!ownsMouse) cf |= ImGuiWindowFlags_NoMouseInputs;
  ImGui::BeginChild("##client", ImVec2(cb.x - ca.x, cb.y - ca.y), false, cf);
  // The font scale follows the window's, with a floor of 0.2 so that text never reaches size zero.
  ImGui::SetWindowFontScale(std::max(0.2f, k));
  if (ImFont* appFont = style_.font) ImGui::PushFont(appFont);
  if (OsAppContent* c = Content(f.id)) {
    // The app's area is what the padding leaves, from the cursor.
    c->Draw(*this, ImVec2(std::max(1.0f, cb.x - ca.x - 20 * k), std::max(1.0f, cb.y - ca.y - 16 * k)));
  } else {
    // An app without its own contents shows its icon and name.
    ImDrawList* cl = ImGui::GetWindowDrawList();
    const ImVec2 mid((ca.x + cb.x) * 0.5f, (ca.y + cb.y) * 0.5f);
    DrawOsAppIcon(cl, f.id, look_.appsDesignLevel, ImVec2(mid.x, mid.y - 24 * k), 84 * k);
    const float tfs = 20 * k;
    // Below 3 pixels the name would be unreadable, so it is left out, as in the title bar.
    if (tfs >= 3) {
      ImFont* font = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
      const ImVec2 ts = font->CalcTextSizeA(tfs, FLT_MAX, 0, Shaped(title.c_str()));
      cl->AddText(font, tfs, ImVec2(mid.x - ts.x * 0.5f, mid.y + 30 * k), WithAlpha(style_.text, f.alpha),
                  Shaped(title.c_str()));
    }
  }
  // Tests the same pointer as the push above, so the app's Draw must not set or clear style_.font,
  // or the font stack would go out of balance.
  if (style_.font) ImGui::PopFont();
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

void OSPreview::DrawResizeHandles(const WindowFrame& f) {
  // Three edge handles resize the window out of full screen.
  const ImVec2 pa = f.min, pb = f.max;
  const float hk = kHandle * f.k, tb = f.titleBar;
  struct H {
    ImVec2 a, b;
    int handle;
  };
  // The side strips start below the title bar, and the bottom one fits between them, so no two
  // handles overlap and none covers the title bar. There are no corner handles: a drag uses one
  // edge at a time.
  const H handles[] = {{ImVec2(pa.x, pa.y + tb), ImVec2(pa.x + hk, pb.y), OsWindowRules::kLeft},
                       {ImVec2(pb.x - hk, pa.y + tb), ImVec2(pb.x, pb.y), OsWindowRules::kRight},
                       {ImVec2(pa.x + hk, pb.y - hk), ImVec2(pb.x - hk, pb.y), OsWindowRules::kBottom}};
  // Indexed by the handle constant, so the names must stay in the numeric order of kLeft, kRight
  // and kBottom.
  static const char* const kNames[] = {"##os_resize_left_", "##os_resize_right_", "##os_resize_bottom_"};
  for (const H& h : handles) {
    ImGui::SetCursorScreenPos(h.a);
    const std::string label = std::string(kNames[h.handle]) + f.sid;
    ImGui::InvisibleButton(label.c_str(), ImVec2(std::max(1.0f, h.b.x - h.a.x), std::max(1.0f, h.b.y - h.a.y)));
    UiProbe::RecordLastItem(label);
    if (ImGui::IsItemHovered())
      ImGui::SetMouseCursor(h.handle == OsWindowRules::kBottom ? ImGuiMouseCursor_ResizeNS : ImGuiMouseCursor_ResizeEW);
    // The added 1 keeps handles apart from part 0, the title bar; FollowDrag takes it off again.
    if (ImGui::IsItemActivated()) StartDrag(f.id, 1 + h.handle);
  }
}
