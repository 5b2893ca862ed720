// Shared drawing of the system's small apps; see os_apps2_widgets.h.
#include "os/ui/os_apps2_widgets.h"

#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/ui/text_shaping.h"
#include "ui_kit/ui_probe.h"

namespace OsApps2 {
namespace {
// Draws the small apps' buttons, icons, logos and bars in code, keeping nothing between calls.
// HitArea and TextButton work at the layout cursor and submit a real item, so they move the cursor
// on; the star, bar, file icon and logo take a draw list and a position and leave the layout
// alone. Colours arrive packed or come from the OsAppStyle passed in. Icon shapes are given as
// fractions of the icon's side, so one set of numbers serves small and large icons alike.
ImU32 Rgb(int r, int g, int b, int a = 255) { return IM_COL32(r, g, b, a); }
}  // namespace

ImU32 MixColor(ImU32 a, ImU32 b, float t) {
  const ImVec4 x = ImGui::ColorConvertU32ToFloat4(a), y = ImGui::ColorConvertU32ToFloat4(b);
  t = std::clamp(t, 0.0f, 1.0f);
  return ImGui::ColorConvertFloat4ToU32(
      ImVec4(x.x + (y.x - x.x) * t, x.y + (y.y - x.y) * t, x.z + (y.z - x.z) * t, x.w + (y.w - x.w) * t));
}

ImU32 TextColor(const OsAppStyle& s, float alpha) {
  ImVec4 c = ImGui::ColorConvertU32ToFloat4(s.text);
  // Raw draw list calls don't apply the style's global alpha, so it is multiplied in here;
  // otherwise this text would stay solid while the rest of a window fades.
  c.w *= alpha * ImGui::GetStyle().Alpha;
  return ImGui::ColorConvertFloat4ToU32(c);
}

ImU32 Shade(const OsAppStyle& s, float alpha255) {
  const int v = s.isLight ? 0 : 255;
  // The strength is clamped before the cast to fit one byte, then scaled by the global alpha: 50
  // at a global alpha of 0.5 gives 25.
  return IM_COL32(v, v, v, static_cast<int>(std::clamp(alpha255, 0.0f, 255.0f) * ImGui::GetStyle().Alpha));
}

float Rounding(const OsAppStyle& s, float base) { return s.appsDesignLevel == 0 ? 0.0f : base * s.scale; }

bool HitArea(const char* label, ImVec2 size, bool enabled) {
  // ImGui rejects an item of zero size and reads a negative one as a distance from the region's
  // far edge, so both sides get at least one pixel.
  size.x = std::max(size.x, 1.0f);
  size.y = std::max(size.y, 1.0f);
  // A disabled area is still submitted and recorded along with its state; the Begin and End calls
  // must stay paired under the same condition.
  if (!enabled) ImGui::BeginDisabled();
  const bool clicked = ImGui::InvisibleButton(label, size);
  UiProbe::RecordLastItem(label, enabled);
  if (!enabled) ImGui::EndDisabled();
  return clicked && enabled;
}

void ScaleAppText(const OsAppStyle& s, float factor) {
  // A window's text size multiplies its own scale by its parent's.
  const ImGuiWindow* w = ImGui::GetCurrentWindow();
  const float parent = w->ParentWindow ? w->ParentWindow->FontWindowScale : 1.0f;
  // Dividing by the parent's scale cancels what ImGui multiplies in. With factor 1.5, a desktop
  // scale of 0.8 and a parent at 0.8, the window gets 1.5 and its text ends at 1.2 times the base
  // size. The floors prevent a division by zero and a scale of zero.
  ImGui::SetWindowFontScale(std::max(0.05f, factor * std::max(0.2f, s.scale) / std::max(parent, 0.01f)));
}

// The whole label makes the item's ID, while the part before "##" is shaped, measured and drawn. A
// width or height of zero or less is fitted to the shaped text plus padding at the desktop's
// scale.
bool TextButton(const char* label, ImVec2 size, const OsAppStyle& s, bool selected, bool accent, float alpha) {
  const std::string_view shown =
      TextShaping::ShapedView(std::string_view(label, ImGui::FindRenderedTextEnd(label) - label));
  const ImVec2 text = ImGui::CalcTextSize(shown.data(), shown.data() + shown.size());
  if (size.x <= 0) size.x = text.x + 24 * s.scale;
  if (size.y <= 0) size.y = text.y + 12 * s.scale;
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  // A button faded to nothing must not take clicks, yet a Dummy of the same size holds its place
  // so the layout doesn't jump.
  const bool clicked = alpha > 0.01f && HitArea(label, size);
  if (alpha <= 0.01f) ImGui::Dummy(size);
  const bool hovered = ImGui::IsItemHovered();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = alpha * ImGui::GetStyle().Alpha;
  // Selection outranks hovering, so a selected button keeps shade 50 under the mouse; an accent
  // button ignores `selected` and lightens on hover instead.
  ImU32 bg = accent ? s.accent : Shade(s, selected ? 50.0f : hovered ? 35.0f : 20.0f);
  if (accent && hovered) bg = MixColor(s.accent, IM_COL32(255, 255, 255, 255), 0.15f);
  ImVec4 b = ImGui::ColorConvertU32ToFloat4(bg);
  b.w *= alpha;
  dl->AddRectFilled(pos, ImVec2(pos.x + size.x, pos.y + size.y), ImGui::ColorConvertFloat4ToU32(b), Rounding(s, 6));
  ImVec4 t = ImGui::ColorConvertU32ToFloat4(accent ? IM_COL32(255, 255, 255, 255) : s.text);
  t.w *= a;
  dl->AddText(ImVec2(pos.x + (size.x - text.x) * 0.5f, pos.y + (size.y - text.y) * 0.5f),
              ImGui::ColorConvertFloat4ToU32(t), shown.data(), shown.data() + shown.size());
  return clicked;
}

// Ten points go round in steps of 36 degrees from the top, since -pi/2 points up where y grows
// downwards. Even points lie at the full radius and odd ones at 0.45 of it: for r 10 the notches
// sit 4.5 from the centre.
void DrawStar(ImDrawList* dl, ImVec2 c, float r, ImU32 color, bool filled) {
  ImVec2 pts[10];
  for (int i = 0; i < 10; ++i) {
    const float angle = -1.5707963f + static_cast<float>(i) * 0.6283185f;
    const float rr = i % 2 == 0 ? r : r * 0.45f;
    pts[i] = ImVec2(c.x + std::cos(angle) * rr, c.y + std::sin(angle) * rr);
  }
  if (filled) {
    // A concave star fills as five triangles around a pentagon.
    for (int i = 0; i < 10; i += 2) dl->AddTriangleFilled(pts[i], pts[(i + 1) % 10], pts[(i + 9) % 10], color);
    ImVec2 inner[5] = {pts[1], pts[3], pts[5], pts[7], pts[9]};
    dl->AddConvexPolyFilled(inner, 5, color);
  } else {
    dl->AddPolyline(pts, 10, color, ImDrawFlags_Closed, std::max(1.0f, r * 0.14f));
  }
}

void DrawBar(ImDrawList* dl, ImVec2 min, ImVec2 max, float fill, ImU32 back, ImU32 front) {
  const float r = (max.y - min.y) * 0.5f;
  dl->AddRectFilled(min, max, back, r);
  fill = std::clamp(fill, 0.0f, 1.0f);
  // A filled part narrower than the bar's height could not keep its round ends, so it starts at
  // one full height: a bar 100 by 10 at 0.02 draws 10 wide, not 2. At 0 no front is drawn.
  if (fill > 0) dl->AddRectFilled(min, ImVec2(min.x + std::max(2 * r, (max.x - min.x) * fill), max.y), front, r);
}

void DrawFileIcon(ImDrawList* dl, ImVec2 p, float s, OsFileType type, ImU32 tint, bool colored) {
  // Indexed by the numeric value of OsFileType, so the colours must keep the enum's order and
  // count.
  static const ImU32 kColours[OsFileTree::kTypeCount] = {Rgb(255, 196, 61), Rgb(72, 186, 120), Rgb(80, 140, 235),
                                                         Rgb(236, 92, 140), Rgb(150, 90, 230), Rgb(60, 190, 220),
                                                         Rgb(230, 140, 60)};
  const ImU32 body = colored ? kColours[static_cast<int>(type)] : tint;
  const ImU32 mark = colored ? IM_COL32(255, 255, 255, 235) : IM_COL32(0, 0, 0, 0);
  const float w = std::max(1.0f, s * 0.08f);
  auto P = [&](float x, float y) { return ImVec2(p.x + x * s, p.y + y * s); };
  if (type == OsFileType::Folder) {
    dl->AddRectFilled(P(0.08f, 0.2f), P(0.45f, 0.36f), body, s * 0.05f);
    dl->AddRectFilled(P(0.08f, 0.3f), P(0.92f, 0.82f), body, s * 0.07f);
    if (!colored) dl->AddRectFilled(P(0.14f, 0.4f), P(0.86f, 0.44f), IM_COL32(255, 255, 255, 60));
    return;
  }
  // A sheet with a folded corner, and the type's sign on it.
  if (colored) {
    dl->AddRectFilled(P(0.18f, 0.08f), P(0.82f, 0.92f), body, s * 0.08f);
  } else {
    dl->AddRect(P(0.18f, 0.08f), P(0.82f, 0.92f), body, s * 0.08f, 0, w);
  }
  // Coloured icons lay a near-white sign on the filled sheet; plain ones draw it in the tint, like
  // the sheet's outline.
  const ImU32 sign = colored ? mark : body;
  switch (type) {
    case OsFileType::Image:
      dl->AddTriangleFilled(P(0.28f, 0.78f), P(0.46f, 0.52f), P(0.62f, 0.78f), sign);
      dl->AddTriangleFilled(P(0.5f, 0.78f), P(0.62f, 0.62f), P(0.74f, 0.78f), sign);
      dl->AddCircleFilled(P(0.64f, 0.3f), s * 0.07f, sign);
      break;
    case OsFileType::Text:
      for (int i = 0; i < 4; ++i)
        dl->AddLine(P(0.3f, 0.3f + 0.14f * static_cast<float>(i)),
                    P(i == 3 ? 0.55f : 0.7f, 0.3f + 0.14f * static_cast<float>(i)), sign, w);
      break;
    case OsFileType::Music:
      dl->AddCircleFilled(P(0.4f, 0.7f), s * 0.09f, sign);
      dl->AddLine(P(0.48f, 0.7f), P(0.48f, 0.28f), sign, w);
      dl->AddLine(P(0.48f, 0.28f), P(0.66f, 0.36f), sign, w * 1.4f);
      break;
    case OsFileType::Video:
      dl->AddTriangleFilled(P(0.38f, 0.32f), P(0.38f, 0.68f), P(0.68f, 0.5f), sign);
      break;
    case OsFileType::Application:
      dl->AddRect(P(0.3f, 0.3f), P(0.7f, 0.7f), sign, s * 0.05f, 0, w);
      dl->AddRectFilled(P(0.3f, 0.3f), P(0.7f, 0.4f), sign);
      break;
    case OsFileType::Archive:
      // Teeth alternate about the middle line, even ones left and odd ones right. They are 0.08
      // high on a 0.09 step, so the last ends at 0.6, just above the box at 0.62.
      for (int i = 0; i < 5; ++i) {
        const float y = 0.16f + 0.09f * static_cast<float>(i);
        dl->AddRectFilled(P(i % 2 ? 0.5f : 0.42f, y), P(i % 2 ? 0.58f : 0.5f, y + 0.08f), sign);
      }
      dl->AddRect(P(0.4f, 0.62f), P(0.6f, 0.8f), sign, s * 0.03f, 0, w);
      break;
    case OsFileType::Folder:
      break;
  }
}

void DrawStoreLogo(ImDrawList* dl, ImVec2 p, float s, int id, bool square) {
  struct Look {
    ImU32 from, to;
  };
  static const Look kLooks[10] = {
      {Rgb(40, 60, 140), Rgb(110, 70, 210)},    {Rgb(30, 90, 120), Rgb(40, 160, 190)},
      {Rgb(40, 150, 230), Rgb(90, 200, 250)},   {Rgb(230, 50, 60), Rgb(250, 110, 80)},
      {Rgb(250, 250, 250), Rgb(225, 230, 240)}, {Rgb(40, 40, 60), Rgb(70, 80, 110)},
      {Rgb(30, 190, 100), Rgb(20, 130, 80)},    {Rgb(250, 170, 40), Rgb(240, 100, 60)},
      {Rgb(120, 190, 80), Rgb(70, 150, 70)},    {Rgb(230, 60, 200), Rgb(90, 60, 230)},
  };
  // Keeps the table lookups in range: an id below 0 draws logo 0 and one above 9 draws logo 9.
  id = std::clamp(id, 0, 9);
  const float r = square ? 0.0f : s * 0.22f;
  const ImVec2 q(p.x + s, p.y + s);
  dl->AddRectFilled(p, q, kLooks[id].from, r);
  // The lower half fades from clear to the second colour, whose alpha the mask cuts from 255 to
  // 0x90. This call can't round corners, so the area is inset by 0.3 of the radius: a rounded logo
  // of 100 has radius 22 and inset 6.6.
  dl->AddRectFilledMultiColor(ImVec2(p.x + r * 0.3f, p.y + s * 0.5f), ImVec2(q.x - r * 0.3f, q.y - r * 0.3f), 0, 0,
                              kLooks[id].to & 0x90FFFFFF, kLooks[id].to & 0x90FFFFFF);
  const ImU32 w = IM_COL32(255, 255, 255, 240);
  auto P = [&](float x, float y) { return ImVec2(p.x + x * s, p.y + y * s); };
  const float line = std::max(1.5f, s * 0.07f);
  switch (id) {
    case 0:  // a chip with a crown of pins: the company game
    case 1:
      dl->AddRectFilled(P(0.3f, 0.3f), P(0.7f, 0.7f), w, s * 0.05f);
      for (int i = 0; i < 3; ++i) {
        const float x = 0.38f + 0.12f * static_cast<float>(i);
        dl->AddLine(P(x, 0.18f), P(x, 0.3f), w, line * 0.6f);
        dl->AddLine(P(x, 0.7f), P(x, 0.82f), w, line * 0.6f);
      }
      if (id == 0) dl->AddText(nullptr, s * 0.3f, P(0.42f, 0.34f), kLooks[0].from, "2");
      break;
    case 2:  // a paper plane
      dl->AddTriangleFilled(P(0.2f, 0.5f), P(0.8f, 0.25f), P(0.45f, 0.62f), w);
      dl->AddTriangleFilled(P(0.45f, 0.62f), P(0.8f, 0.25f), P(0.56f, 0.78f), w);
      break;
    case 3:  // a play button
      dl->AddRectFilled(P(0.2f, 0.3f), P(0.8f, 0.7f), w, s * 0.1f);
      dl->AddTriangleFilled(P(0.44f, 0.4f), P(0.44f, 0.6f), P(0.6f, 0.5f), kLooks[3].from);
      break;
    case 4:  // an envelope
      dl->AddRect(P(0.2f, 0.3f), P(0.8f, 0.7f), Rgb(220, 70, 60), s * 0.04f, 0, line);
      dl->AddLine(P(0.2f, 0.3f), P(0.5f, 0.52f), Rgb(220, 70, 60), line);
      dl->AddLine(P(0.8f, 0.3f), P(0.5f, 0.52f), Rgb(220, 70, 60), line);
      break;
    case 5:  // an orbit around a planet
      dl->AddCircleFilled(P(0.5f, 0.5f), s * 0.15f, Rgb(90, 170, 255));
      dl->AddCircle(P(0.5f, 0.5f), s * 0.28f, w, 32, line * 0.7f);
      dl->AddCircleFilled(P(0.74f, 0.36f), s * 0.05f, w);
      break;
    case 6:  // sound waves
      for (int i = 0; i < 3; ++i) {
        // PathStroke empties the path, so the arcs, with radii 0.14, 0.26 and 0.38, stay separate
        // instead of being joined up.
        dl->PathArcTo(P(0.3f, 0.5f), s * (0.14f + 0.12f * static_cast<float>(i)), -0.9f, 0.9f, 16);
        dl->PathStroke(w, 0, line * 0.8f);
      }
      break;
    case 7:  // falling blocks
      for (int i = 0; i < 4; ++i) {
        const float x = 0.22f + 0.14f * static_cast<float>(i), y = i == 1 ? 0.3f : 0.56f;
        dl->AddRectFilled(P(x, y), P(x + 0.13f, y + 0.13f), w, s * 0.02f);
      }
      dl->AddRectFilled(P(0.36f, 0.43f), P(0.49f, 0.56f), w, s * 0.02f);
      break;
    case 8:  // a leaf over a field
      dl->AddCircleFilled(P(0.5f, 0.44f), s * 0.2f, w, 24);
      dl->AddLine(P(0.38f, 0.58f), P(0.62f, 0.3f), kLooks[8].to, line * 0.7f);
      dl->AddRectFilled(P(0.18f, 0.72f), P(0.82f, 0.8f), IM_COL32(255, 255, 255, 160), s * 0.03f);
      break;
    default:  // a diamond with a pulse line
      dl->AddQuadFilled(P(0.5f, 0.2f), P(0.78f, 0.5f), P(0.5f, 0.8f), P(0.22f, 0.5f), w);
      // The temporary array lives until the end of the whole call, long enough for AddPolyline to
      // read its points.
      dl->AddPolyline(
          std::array<ImVec2, 5>{P(0.3f, 0.52f), P(0.42f, 0.52f), P(0.48f, 0.38f), P(0.55f, 0.64f), P(0.7f, 0.52f)}
              .data(),
          5, kLooks[9].to, 0, line * 0.6f);
      break;
  }
}

}  // namespace OsApps2
