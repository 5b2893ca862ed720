// The antivirus's window; see os_antivirus_app.h.
#include "os/ui/os_antivirus_app.h"

#include <cmath>
#include <string>

#include "os/os_look.h"
#include "os/ui/os_apps2_widgets.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"

using namespace OsApps2;

namespace {
// The tools' colours: blue for cloud security on, red for off, orange while cleaning.
constexpr ImU32 kLightBlue = IM_COL32(80, 170, 255, 255);
constexpr ImU32 kLightRed = IM_COL32(255, 96, 96, 255);
constexpr ImU32 kLightOrange = IM_COL32(255, 170, 70, 255);
// In reference pixels. DrawSections and DrawClient both multiply it by the scale, so the tools'
// area begins exactly where the column ends.
constexpr float kSelectorWidth = 50.0f;

// Indexed by section number in the order of the glyphs in DrawSections. SectionCount must not
// exceed three, or the lookup reads past the end.
const char* const kSectionKeys[3] = {"os_av_fast_scan", "os_av_cloud", "os_av_cleaning"};

// A shield with a tick: the scan's emblem.
void DrawShield(ImDrawList* dl, ImVec2 c, float r, ImU32 color) {
  // The points run clockwise from the top and form a convex outline, which AddConvexPolyFilled
  // needs; moving a point inwards would break the fill.
  const ImVec2 pts[6] = {{c.x, c.y - r}, {c.x + r * 0.8f, c.y - r * 0.7f}, {c.x + r * 0.7f, c.y + r * 0.2f},
                         {c.x, c.y + r}, {c.x - r * 0.7f, c.y + r * 0.2f}, {c.x - r * 0.8f, c.y - r * 0.7f}};
  dl->AddConvexPolyFilled(pts, 6, color);
  // The tick is two strokes that share the point at (-0.05, 0.3) of the radius; change it in both
  // calls or the tick comes apart.
  dl->AddLine(ImVec2(c.x - r * 0.35f, c.y), ImVec2(c.x - r * 0.05f, c.y + r * 0.3f), IM_COL32(255, 255, 255, 255),
              r * 0.14f);
  dl->AddLine(ImVec2(c.x - r * 0.05f, c.y + r * 0.3f), ImVec2(c.x + r * 0.4f, c.y - r * 0.3f),
              IM_COL32(255, 255, 255, 255), r * 0.14f);
}

void DrawCloudGlyph(ImDrawList* dl, ImVec2 c, float r, ImU32 color) {
  dl->AddCircleFilled(ImVec2(c.x - r * 0.4f, c.y + r * 0.1f), r * 0.38f, color);
  dl->AddCircleFilled(ImVec2(c.x + r * 0.05f, c.y - r * 0.15f), r * 0.5f, color);
  dl->AddCircleFilled(ImVec2(c.x + r * 0.5f, c.y + r * 0.15f), r * 0.33f, color);
  // Squares off the underside: the outer circles both end at 0.48 of the radius (0.1 + 0.38 and
  // 0.15 + 0.33), which is also the rectangle's bottom edge.
  dl->AddRectFilled(ImVec2(c.x - r * 0.4f, c.y + r * 0.1f), ImVec2(c.x + r * 0.5f, c.y + r * 0.48f), color);
}

// A broom's sweep: three sparkles.
void DrawSparkles(ImDrawList* dl, ImVec2 c, float r, ImU32 color) {
  // Each sparkle is two thin diamonds crossed at right angles, one upright and one lying flat,
  // with the waist at 0.3 of the length.
  auto sparkle = [&](ImVec2 p, float s) {
    dl->AddQuadFilled(ImVec2(p.x, p.y - s), ImVec2(p.x + s * 0.3f, p.y), ImVec2(p.x, p.y + s),
                      ImVec2(p.x - s * 0.3f, p.y), color);
    dl->AddQuadFilled(ImVec2(p.x - s, p.y), ImVec2(p.x, p.y - s * 0.3f), ImVec2(p.x + s, p.y),
                      ImVec2(p.x, p.y + s * 0.3f), color);
  };
  sparkle(ImVec2(c.x - r * 0.2f, c.y + r * 0.1f), r * 0.6f);
  sparkle(ImVec2(c.x + r * 0.5f, c.y - r * 0.45f), r * 0.3f);
  sparkle(ImVec2(c.x + r * 0.45f, c.y + r * 0.5f), r * 0.22f);
}

// A round tool button of radius `r` around the cursor's spot; answers a click.
bool RoundButton(const char* label, ImVec2 center, float r, float scale) {
  // The radius comes in reference pixels and is scaled here, so callers pass it unscaled and
  // multiply it themselves when they draw the circle. The area that answers is the square around
  // the circle, corners included.
  r *= scale;
  ImGui::SetCursorScreenPos(ImVec2(center.x - r, center.y - r));
  return HitArea(label, ImVec2(2 * r, 2 * r));
}
}  // namespace

int OsAntivirusApp::AppIndex() const { return OsApps::kAntivirus; }
std::string OsAntivirusApp::Title() const { return LanguageController::GetString("os_av_title"); }
void OsAntivirusApp::Opened(OsDesktop& desktop) {
  antivirus.Open(desktop.AppLevel(OsApps::kAntivirus), desktop.Look().animationsLevel);
}

void OsAntivirusApp::Tick(float dt) { antivirus.Update(dt); }

// Draws the column and passes a click on to the tool, then puts the cursor back where it was, so
// the caller can place the next area from the same origin.
void OsAntivirusApp::DrawSections(const OsAppStyle& s, float height) {
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float w = kSelectorWidth * s.scale;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(p, ImVec2(p.x + w, p.y + height), Shade(s, 12), Rounding(s, 8));
  for (int i = 0; i < antivirus.SectionCount(); ++i) {
    // Buttons are 50 apart and 40 wide (the column's 50 less 10), which leaves a gap of 10 between
    // them and a margin of 5 on either side.
    const ImVec2 at(p.x + 5 * s.scale, p.y + 10 * s.scale + static_cast<float>(i) * 50 * s.scale);
    const float size = w - 10 * s.scale;
    ImGui::SetCursorScreenPos(at);
    // The scan's text also labels the large button in DrawFastScan; the suffix after ## keeps the
    // two ids apart without being shown.
    const std::string label = LanguageController::GetString(kSectionKeys[i]) + "##section";
    // Read before the click is handled, so the highlight moves to a newly chosen section on the
    // next frame.
    const bool selected = antivirus.Section() == i;
    if (HitArea(label.c_str(), ImVec2(size, size))) antivirus.SelectSection(i);
    const bool hovered = ImGui::IsItemHovered();
    dl->AddRectFilled(at, ImVec2(at.x + size, at.y + size), selected ? s.accent : Shade(s, hovered ? 30.0f : 0.0f),
                      Rounding(s, 8));
    const ImU32 glyph = selected ? IM_COL32(255, 255, 255, 255) : TextColor(s, 0.8f);
    const ImVec2 c(at.x + size * 0.5f, at.y + size * 0.5f);
    if (i == 0) DrawShield(dl, c, size * 0.32f, glyph);
    if (i == 1) DrawCloudGlyph(dl, c, size * 0.36f, glyph);
    if (i == 2) DrawSparkles(dl, c, size * 0.36f, glyph);
    if (hovered) ImGui::SetTooltip("%s", Shaped(LanguageController::GetString(kSectionKeys[i]).c_str()));
  }
  ImGui::SetCursorScreenPos(p);
}

void OsAntivirusApp::DrawFastScan(const OsAppStyle& s, ImVec2 size) {
  const ImVec2 p = ImGui::GetCursorScreenPos();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The button starts in the middle and moves left after the first scan, making room for the report.
  const float offset = antivirus.ScanButtonOffset() / 150.0f;  // 0 .. -1
  const float r = 70 * antivirus.ScanButtonScale();
  const ImVec2 c(p.x + size.x * (0.5f + 0.27f * offset), p.y + size.y * 0.45f);
  const std::string label = LanguageController::GetString("os_av_fast_scan") + "##scan";
  if (RoundButton(label.c_str(), c, r, s.scale)) antivirus.FastScan();
  // IsItemHovered speaks of the last item submitted, so this has to stay right behind RoundButton.
  const bool hovered = ImGui::IsItemHovered();
  dl->AddCircleFilled(c, r * s.scale, MixColor(s.accent, IM_COL32(255, 255, 255, 255), hovered ? 0.12f : 0.0f), 48);
  DrawShield(dl, ImVec2(c.x, c.y - 12 * s.scale), 30 * s.scale, IM_COL32(255, 255, 255, 230));
  const std::string name = LanguageController::GetString("os_av_fast_scan");
  const ImVec2 ts = ImGui::CalcTextSize(Shaped(name.c_str()));
  dl->AddText(ImVec2(c.x - ts.x * 0.5f, c.y + 28 * s.scale), IM_COL32(255, 255, 255, 255), Shaped(name.c_str()));
  // With no scan running, the report stays hidden until the button is within one unit of its final
  // place, so the two do not overlap. A running scan shows it at once.
  if (antivirus.ScanButtonOffset() > -149.0f && !antivirus.Scanning()) return;
  // The report to the right of the button.
  const float x = p.x + size.x * 0.42f, w = size.x * 0.52f;
  DrawBar(dl, ImVec2(x, c.y - 90 * s.scale), ImVec2(x + w, c.y - 82 * s.scale), antivirus.ScanFill(), Shade(s, 30),
          s.accent);
  if (antivirus.ScanTextAlpha() > 0.01f)
    dl->AddText(ImVec2(x, c.y - 70 * s.scale), TextColor(s, antivirus.ScanTextAlpha()),
                Shaped(antivirus.ScanText().c_str()));
  if (antivirus.FinishedAlpha() > 0.01f) {
    const std::string done = LanguageController::GetString("os_av_scan_done");
    // Mixing from 0, which is fully transparent, makes the green shield fade in together with its
    // text.
    DrawShield(dl, ImVec2(x + 20 * s.scale, c.y), 18 * s.scale,
               MixColor(0, IM_COL32(60, 190, 110, 255), antivirus.FinishedAlpha()));
    dl->AddText(ImVec2(x + 48 * s.scale, c.y - 8 * s.scale), TextColor(s, antivirus.FinishedAlpha()),
                Shaped(done.c_str()));
  }
}

void OsAntivirusApp::DrawCloud(const OsAppStyle& s, ImVec2 size) {
  const ImVec2 p = ImGui::GetCursorScreenPos();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 c(p.x + size.x * 0.5f, p.y + size.y * 0.42f);
  const float r = 70 * antivirus.CloudButtonScale();
  const std::string label = std::string(OsAntivirus::CloudText(antivirus.CloudEnabled())) + "##cloud";
  if (RoundButton(label.c_str(), c, r, s.scale)) antivirus.CloudSecurity();
  // The mix runs from red at 0 to blue at 1, so the ring and the glyph change colour gradually
  // instead of jumping with the switch.
  const ImU32 color = MixColor(kLightRed, kLightBlue, antivirus.CloudMix());
  dl->AddCircle(c, r * s.scale, color, 48, 5 * s.scale);
  DrawCloudGlyph(dl, c, 40 * s.scale, color);
  // Asked for again after the click, so the caption follows whatever state the click has left in
  // this same frame.
  const char* text = OsAntivirus::CloudText(antivirus.CloudEnabled());
  const ImVec2 ts = ImGui::CalcTextSize(Shaped(text));
  // `r` is still unscaled here, so the scale applies to the sum. The caption stays 18 reference
  // pixels below the ring while the button's scale changes.
  dl->AddText(ImVec2(c.x - ts.x * 0.5f, c.y + (r + 18) * s.scale), TextColor(s), Shaped(text));
}

void OsAntivirusApp::DrawCleaning(const OsAppStyle& s, ImVec2 size) {
  const ImVec2 p = ImGui::GetCursorScreenPos();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 c(p.x + size.x * 0.5f, p.y + size.y * 0.42f);
  const float r = 70 * antivirus.CleaningButtonScale();
  const std::string label = LanguageController::GetString("os_av_clean") + "##clean";
  if (RoundButton(label.c_str(), c, r, s.scale)) antivirus.Cleaning();
  const ImU32 color = MixColor(kLightOrange, s.accent, antivirus.CleaningDoneMix());
  dl->AddCircle(c, r * s.scale, Shade(s, 30), 48, 6 * s.scale);
  // The ring follows the tool's own fill while cleaning runs or the done colour is still blending
  // in. Once the mix has reached 1 with nothing running, it is held full whatever CleaningFill
  // says.
  const float fill = antivirus.CleaningRunning() || antivirus.CleaningDoneMix() < 1 ? antivirus.CleaningFill() : 1.0f;
  if (fill > 0.001f) {
    // The arc starts at the top, a quarter turn before angle zero, and grows clockwise: a fill of
    // 0.25 ends at three o'clock and 1 closes the circle.
    dl->PathArcTo(c, r * s.scale, -1.5707963f, -1.5707963f + 6.2831853f * fill, 64);
    dl->PathStroke(color, 0, 6 * s.scale);
  }
  DrawSparkles(dl, c, 36 * s.scale, color);
  const std::string text =
      LanguageController::GetString(antivirus.CleaningRunning() ? "os_av_cleaning_now" : "os_av_clean");
  const ImVec2 ts = ImGui::CalcTextSize(Shaped(text.c_str()));
  dl->AddText(ImVec2(c.x - ts.x * 0.5f, c.y + (r + 18) * s.scale), TextColor(s), Shaped(text.c_str()));
}

void OsAntivirusApp::DrawClient(const OsAppStyle& s, ImVec2 size) {
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  float left = 0;
  // With a single section there is nothing to choose, so the column is left out and the tool gets
  // the full width.
  if (antivirus.SectionCount() > 1) {
    DrawSections(s, size.y);
    left = kSelectorWidth * s.scale;
  }
  const ImVec2 area(size.x - left, size.y);
  // Pushed after the column is drawn, so a section's fade leaves the column alone. It multiplies
  // the alpha already in force, which keeps any fade set outside, and must be popped after the
  // switch.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * antivirus.SectionAlpha());
  ImGui::SetCursorScreenPos(ImVec2(origin.x + left, origin.y));
  switch (antivirus.Section()) {
    case OsAntivirus::kCloudSection:
      DrawCloud(s, area);
      break;
    case OsAntivirus::kCleaningSection:
      DrawCleaning(s, area);
      break;
    // Any other section number falls back to the fast scan, so the area is not left empty.
    default:
      DrawFastScan(s, area);
      break;
  }
  ImGui::PopStyleVar();
}

OsAppPtr MakeOsAntivirusApp() { return std::make_unique<OsAntivirusApp>(); }
