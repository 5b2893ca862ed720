// The in-game desktop and the pointer: canvas units and the screen, the
// clickable regions the desktop records for the tests, and which layer (the
// banner, the start panel, the taskbar or a window) has the pointer this frame.
#include "os/ui/os_preview.h"
#include "os/ui/os_preview_parts.h"
#include "ui_kit/ui_probe.h"

using namespace OsPreviewParts;

ImVec2 OSPreview::ToCanvas(ImVec2 s) const { return ImVec2((s.x - origin_.x) / px_, (s.y - origin_.y) / px_); }

bool OSPreview::Region(const std::string& label, ImVec2 a, ImVec2 b) {
  const ImVec2 pa = P(a), pb = P(b);
  if (pb.x - pa.x < 1 || pb.y - pa.y < 1) return false;
  ImGui::SetCursorScreenPos(pa);
  const bool clicked = ImGui::InvisibleButton(label.c_str(), ImVec2(pb.x - pa.x, pb.y - pa.y));
  UiProbe::RecordLastItem(label);
  return clicked;
}

void OSPreview::FindMouseOwner() {
  owner_ = Owner::None;
  ownerWindow_ = -1;
  if (Booting() || screen_ != Screen::Desktop) return;
  if (!Inside(ImGui::GetIO().MousePos, shownMin_, shownMax_)) return;
  const ImVec2 m = ToCanvas(ImGui::GetIO().MousePos);
  if (m.x < 0 || m.y < 0 || m.x > canvas_.x || m.y > canvas_.y) return;
  const int v = look_.taskbarDesignLevel;
  if (bannerShown_) {
    const Panel p = BannerFor(v, canvas_);
    if (Inside(m, p.min, p.max)) return void(owner_ = Owner::Banner);
  }
  if (startPanelOpen_) {
    const Panel p = StartPanelFor(v, canvas_);
    if (Inside(m, p.min, p.max)) return void(owner_ = Owner::StartPanel);
  }
  int buttons = 0;
  for (int j = 0; j < kWindows; ++j) buttons += AppShownOnTaskbar(j) ? 1 : 0;
  const Bar bar = BarFor(v, canvas_, buttons);
  if (Inside(m, bar.min, bar.max) || (bar.hasTop && Inside(m, bar.topMin, bar.topMax)))
    return void(owner_ = Owner::Taskbar);
  int order = -1;
  for (int i = 0; i < kWindows; ++i) {
    const OsWindow& w = windows_[static_cast<size_t>(i)];
    if (!w.shown || w.hiding) continue;
    ImVec2 a, b;
    WindowCanvasRect(w, a, b);
    if (Inside(m, a, b) && w.order > order) {
      order = w.order;
      ownerWindow_ = i;
      owner_ = Owner::Window;
    }
  }
}
