// Drawing a device with its power buttons; see device_view.h.
#include "designer/ui/device_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {
// Fits a device drawing into a rectangle and fills its screen according to the power state. Draw
// eases the zoom, draws the device, asks it where its screen ended up and hands that rectangle to
// DrawScreen; DrawPcSystem gives DrawScreen a rectangle of its own instead. DrawScreen chooses
// between the hooked desktop, the boot picture, a notice and the look prepared by SetSystem.
// Buttons and ViewTabs change the power state and the laptop view, which the drawing reads.
constexpr float kZoomedOut = 0.65f;
constexpr float kZoomSeconds = 0.25f;

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

// Places the button at an absolute position, so callers advance their own x from one button to the
// next.
bool Button(const std::string& label, ImVec2 at, ImVec2 size, bool lit) {
  ImGui::SetCursorScreenPos(at);
  return Widgets::PillButton(label.c_str(), size, lit ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary);
}
}  // namespace

void DeviceView::SetSystem(const InstalledOs& os) {
  os_ = os;
  // The missing system is still stored, which makes DrawScreen show its notice. The old look stays
  // in osLook_ but is not reached while found is false.
  if (!os.found) return;
  // Series "Horizon" with version "2" gives "Horizon 2"; without a series the version stands
  // alone, with no leading space.
  const std::string name = os.series.empty() ? os.version : os.series + " " + os.version;
  osLook_.UpdateDesign(6, name, os.design, nullptr);
}

void DeviceView::Draw(ComponentDesigns& look, DevicePower& power, ImVec2 min, ImVec2 max, float time,
                      bool interactive) {
  if (max.x - min.x < 8 || max.y - min.y < 8) return;
  const float dt = ImGui::GetIO().DeltaTime;
  const bool zoomed = power.laptopFullScreen || power.monitorFullScreen;
  // The zoom runs from 0 to 1 in a quarter of a second and back at the same pace. A frame of 0.05
  // seconds moves it by 0.2.
  zoom_ = std::clamp(zoom_ + (zoomed ? dt : -dt) / kZoomSeconds, 0.0f, 1.0f);
  // A laptop switched on turns to face the player.
  if (power.laptopOn && !wasLaptopOn_ && look.OfficeID() == 7) look.laptopView = ComponentDesigns::kFront;
  // Stored after the test above, so the view turns only at the moment of switching on. The player
  // can then pick another view while the laptop stays on.
  wasLaptopOn_ = power.laptopOn;
  // Zooming grows the device from its 0.65 view to full size around its screen.
  const float k = 1.0f + zoom_ * (1.0f / kZoomedOut - 1.0f);
  const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
  // At full zoom k is about 1.54, so an area 1000 wide gives a half width of about 769.
  const ImVec2 half((max.x - min.x) * 0.5f * k, (max.y - min.y) * 0.5f * k);
  // Moves the screen's middle towards the middle of the area as the zoom grows. The offset is a
  // fraction of the full drawn size: 0.1 of a width of 1538 shifts the device by about 154 pixels.
  const ImVec2 shift(-screenOffset_.x * half.x * 2.0f * zoom_, -screenOffset_.y * half.y * 2.0f * zoom_);
  const ImVec2 a(c.x - half.x + shift.x, c.y - half.y + shift.y), b(c.x + half.x + shift.x, c.y + half.y + shift.y);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The enlarged device reaches past the given area and is cut off at its edges.
  dl->PushClipRect(min, max, true);
  look.Draw(a, b, time, interactive);
  ImVec2 s0, s1;
  float rounding = 0;
  if (look.ScreenRect(s0, s1, rounding)) {
    // Measured only when not zoomed, where no shift is applied. Measuring during the zoom would
    // feed the shift back into its own source.
    if (zoom_ <= 0.0f)
      screenOffset_ = ImVec2(((s0.x + s1.x) * 0.5f - c.x) / std::max(1.0f, b.x - a.x),
                             ((s0.y + s1.y) * 0.5f - c.y) / std::max(1.0f, b.y - a.y));
    const bool lit = (look.OfficeID() == 7 && power.laptopOn) || (look.OfficeID() == 8 && power.monitorOn);
    if (lit) DrawScreen(power, s0, s1, rounding, time);
  }
  dl->PopClipRect();
}

// The order of the cases matters: a hooked desktop with a system found comes before the boot
// picture, and the boot picture before the notice that there is no system.
void DeviceView::DrawScreen(DevicePower& power, ImVec2 min, ImVec2 max, float rounding, float time, bool pc) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float w = max.x - min.x, h = max.y - min.y;
  if (w < 4 || h < 4) return;
  dl->AddRectFilled(min, max, Theme::ToU32(ImVec4(0.0f, 0.0f, 0.0f, 1.0f)), rounding);
  if (hooks.drawDesktop && os_.found) {
    // The desktop boots behind its own cover when the screen comes on or
    // shows another system.
    const int frame = ImGui::GetFrameCount();
    // A gap of more than one frame means that the screen was not showing the desktop just before.
    // Last drawn at frame 100, it carries on at 101 but boots again at 105.
    if (frame - desktopFrame_ > 1 || !(desktopOs_ == os_) || desktopPc_ != pc) {
      desktopOs_ = os_;
      desktopPc_ = pc;
      if (hooks.bootDesktop) hooks.bootDesktop(os_, pc, power);
    }
    // Updated on every desktop frame; otherwise the test above would restart the boot each time.
    desktopFrame_ = frame;
    hooks.drawDesktop(min, max, rounding);
    return;
  }
  if (power.Booting()) {
    // The boot picture: a moment of black, then the system's mark and a spinner.
    const float t = power.bootTime;
    if (t < 0.25f) return;
    // The mark is half faded in at 0.45 seconds and fully visible at 0.65.
    const float fade = std::min(1.0f, (t - 0.25f) / 0.4f);
    const float side = std::min(w, h) * 0.28f;
    const ImVec2 c((min.x + max.x) * 0.5f, min.y + h * 0.42f);
    ComponentDesigns::DrawLogoMark(dl, ImVec2(c.x - side * 0.5f, c.y - side * 0.5f),
                                   ImVec2(c.x + side * 0.5f, c.y + side * 0.5f), Theme::ToU32(ImVec4(1, 1, 1, fade)));
    const float r = std::max(3.0f, std::min(w, h) * 0.045f);
    const ImVec2 sc(c.x, min.y + h * 0.78f);
    // The arc turns by 5 radians a second, a full turn in about 1.26 seconds, and covers roughly
    // 240 degrees.
    const float start = time * 5.0f;
    dl->PathArcTo(sc, r, start, start + 4.2f, 24);
    dl->PathStroke(Theme::ToU32(ImVec4(1, 1, 1, 0.85f * fade)), 0, std::max(1.5f, r * 0.28f));
    return;
  }
  if (!os_.found) {
    const std::string text = Cap("browser_no_os");
    // Shortened to leave 8 pixels on each side once it is centred.
    const std::string fitted = Widgets::FitText(ImGui::GetFont(), ImGui::GetFontSize(), text, w - 16);
    const ImVec2 ts = ImGui::CalcTextSize(Shaped(fitted.c_str()));
    dl->AddText(ImVec2(min.x + (w - ts.x) * 0.5f, min.y + (h - ts.y) * 0.5f), Theme::ToU32(Theme::Palette::TextDim),
                Shaped(fitted.c_str()));
    return;
  }
  // The system's own look fills the screen (its 640 x 480 desktop cut to
  // the screen's shape); the look carries the system's name under its logo,
  // so nothing more is written over it. On a wide screen the look moves up
  // as far as it takes to keep that name (170 units below its middle) in sight.
  const float fill = std::max(w / 640.0f, h / 480.0f);
  const ImVec2 half(640.0f * fill / 0.92f * 0.5f, 480.0f * fill / 0.88f * 0.5f);
  // A screen of 1600 x 600 has a fill of 2.5, so the look rises by 445 - 300 = 145 pixels. At 640
  // x 480 the result is negative and nothing moves. The 178 is the name's 170 units and 8 more.
  const float lift = std::max(0.0f, 178.0f * fill - h * 0.5f);
  const ImVec2 mid((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f - lift);
  // The look is drawn larger than the screen and would spill over the device's frame without this
  // clip.
  dl->PushClipRect(min, max, true);
  osLook_.Draw(ImVec2(mid.x - half.x, mid.y - half.y), ImVec2(mid.x + half.x, mid.y + half.y), time);
  dl->PopClipRect();
}

void DeviceView::DrawPcSystem(DevicePower& power, ImVec2 min, ImVec2 max, float time) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(min, max, Theme::ToU32(ImVec4(0.02f, 0.03f, 0.06f, 1)), 14.0f);
  const float bh = 44.0f;
  // The screen ends 74 pixels above the bottom, leaving 16 between it and the close button. The
  // last argument marks the desktop as the PC's, so changing between a PC and a device screen
  // boots it again.
  DrawScreen(power, ImVec2(min.x + 20, min.y + 20), ImVec2(max.x - 20, max.y - bh - 30), 8.0f, time, true);
  ImGui::PushID("pc_system");
  if (Button(Cap("close"), ImVec2(max.x - 180, max.y - bh - 14), ImVec2(160, bh), false)) power.ClosePcPreview();
  ImGui::PopID();
}

// Returns the width used, including the gap after the last button, so a caller can continue the
// row; other kinds draw nothing and return 0.
float DeviceView::Buttons(DevicePower& power, int kind, int pcType, ImVec2 at, float h) {
  if (kind != 7 && kind != 9) return 0.0f;
  ImGui::PushID("device_buttons");
  float x = at.x;
  const std::string full = Cap(power.fullScreen ? "browser_leave_full_screen" : "browser_full_screen");
  const float fw = std::max(150.0f, ImGui::CalcTextSize(Shaped(full.c_str())).x + 40.0f);
  if (Button(full, ImVec2(x, at.y), ImVec2(fw, h), false)) power.FullScreen();
  x += fw + 10.0f;
  const bool ownScreen = kind == 7 || pcType == 2;
  // The zoom button needs a screen on the device itself, so a tower never gets one.
  if (power.fullScreen && ownScreen) {
    const bool zoomed = kind == 7 ? power.laptopFullScreen : power.monitorFullScreen;
    if (Button(Cap("browser_zoom"), ImVec2(x, at.y), ImVec2(120, h), zoomed)) {
      if (kind == 7)
        power.ClickLaptopFullScreen();
      else
        power.ClickMonitorFullScreen();
    }
    x += 130.0f;
  }
  // A laptop or an all-in-one lights its own screen; a tower boots over the view.
  const bool on = ownScreen && (kind == 7 ? power.laptopOn : power.monitorOn);
  // Dims the power button by the device's own button alpha on top of the current style; a tower's
  // button keeps the style's alpha. It is popped right after, so no other button is affected.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha,
                      ImGui::GetStyle().Alpha *
                          (ownScreen ? 0.6f + (kind == 7 ? power.laptopButtonAlpha : power.monitorButtonAlpha) : 1.0f));
  const bool pressed = Button(Cap("browser_power"), ImVec2(x, at.y), ImVec2(110, h), on);
  ImGui::PopStyleVar();
  if (pressed) {
    if (kind == 7)
      power.ClickLaptopPowerButton();
    else if (ownScreen)
      power.ClickMonitorPowerButton();
    else
      power.ClickPcPowerButton();
  }
  x += 120.0f;
  ImGui::PopID();
  return x - at.x;
}

float DeviceView::ViewTabs(ComponentDesigns& look, ImVec2 at, float h) {
  if (look.OfficeID() != 7) return 0.0f;
  // The order must follow the view numbers, because the index of a tab is stored directly as
  // laptopView.
  static const char* const kKeys[ComponentDesigns::kLaptopViews] = {
      "laptop_view_front", "laptop_view_top", "laptop_view_side", "laptop_view_back", "laptop_view_box"};
  ImGui::PushID("laptop_views");
  float x = at.x;
  for (int v = 0; v < ComponentDesigns::kLaptopViews; ++v) {
    const std::string label = Cap(kKeys[v]);
    const float w = ImGui::CalcTextSize(Shaped(label.c_str())).x + 32.0f;
    if (Button(label, ImVec2(x, at.y), ImVec2(w, h), look.laptopView == v)) look.laptopView = v;
    // A label 68 pixels wide makes a tab of 100, and the next one starts 106 further on.
    x += w + 6.0f;
  }
  ImGui::PopID();
  return x - at.x;
}
