// The glyphs are drawn with the draw list (triangles, bars, arcs), so they
// take any colour of the system's look and stay sharp at every scale.
#include "os/ui/os_player_controls.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "state/language_controller.h"
#include "ui_kit/ui_probe.h"

namespace OsPlayerControls {
namespace {
// Draws small icons from circles, bars, arcs and triangles and wraps them in clickable ImGui
// buttons. Both button functions lay down an invisible item first, which supplies the click and
// hover state, then paint the background and hand centre and size to DrawGlyph. SectionColumn
// stacks such buttons. Nothing is kept between frames: the caller passes in the selection and acts
// on the answer.
constexpr float kPi = std::numbers::pi_v<float>;
ImVec2 At(ImVec2 c, float x, float y) { return ImVec2(c.x + x, c.y + y); }

// The sign of dir mirrors the x offsets. With s = 100 and dir = 1 the upright edge lies at x = -35
// and the tip at x = 45.
void Triangle(ImDrawList* dl, ImVec2 c, float s, float dir, ImU32 col) {
  dl->AddTriangleFilled(At(c, -0.35f * s * dir, -0.4f * s), At(c, -0.35f * s * dir, 0.4f * s),
                        At(c, 0.45f * s * dir, 0), col);
}
}  // namespace

ImU32 Grey(int value, int alpha) {
  // Without the clamp a value over 255 would spill into the neighbouring channels when IM_COL32
  // packs the bytes.
  value = std::clamp(value, 0, 255);
  return IM_COL32(value, value, value, std::clamp(alpha, 0, 255));
}

ImU32 Fade(ImU32 color, float alpha) {
  // The alpha byte is scaled and its fraction cut off: 255 at 0.85 becomes 216.
  const float a = static_cast<float>((color >> IM_COL32_A_SHIFT) & 0xFF) * std::clamp(alpha, 0.0f, 1.0f);
  return (color & ~IM_COL32_A_MASK) | (static_cast<ImU32>(a) << IM_COL32_A_SHIFT);
}

void DrawGlyph(ImDrawList* dl, Glyph glyph, ImVec2 c, float s, ImU32 col) {
  // Strokes grow with the glyph but keep at least 1.5 pixels: size 40 gives 3.6, while size 10
  // would give 0.9 and gets 1.5.
  const float line = std::max(1.5f, s * 0.09f);
  switch (glyph) {
    case Glyph::Play:
      // A triangle's centre of mass sits towards its flat side, so the small shift to the right
      // makes it look centred.
      Triangle(dl, At(c, s * 0.05f, 0), s * 0.8f, 1, col);
      break;
    case Glyph::Pause:
      dl->AddRectFilled(At(c, -0.3f * s, -0.33f * s), At(c, -0.08f * s, 0.33f * s), col, s * 0.04f);
      dl->AddRectFilled(At(c, 0.08f * s, -0.33f * s), At(c, 0.3f * s, 0.33f * s), col, s * 0.04f);
      break;
    case Glyph::Reset: {  // an arrow turning back on itself
      // With y pointing down the arc runs clockwise from -63 to 243 degrees, which leaves a gap of
      // 54 degrees at the top; the arrowhead sits at its starting end.
      dl->PathArcTo(c, s * 0.3f, -kPi * 0.35f, kPi * 1.35f, 20);
      dl->PathStroke(col, 0, line);
      const ImVec2 tip = At(c, s * 0.3f * std::cos(-kPi * 0.35f), s * 0.3f * std::sin(-kPi * 0.35f));
      dl->AddTriangleFilled(At(tip, -0.16f * s, -0.05f * s), At(tip, 0.1f * s, -0.16f * s),
                            At(tip, 0.08f * s, 0.12f * s), col);
      break;
    }
    case Glyph::Previous:
    case Glyph::Next: {
      const float dir = glyph == Glyph::Next ? 1.0f : -1.0f;
      Triangle(dl, At(c, -0.12f * s * dir, 0), s * 0.6f, dir, col);
      // The bar's corners are chosen by direction, not multiplied by it, so that the first stays
      // left of the second.
      dl->AddRectFilled(At(c, (dir > 0 ? 0.2f : -0.28f) * s, -0.26f * s),
                        At(c, (dir > 0 ? 0.28f : -0.2f) * s, 0.26f * s), col);
      break;
    }
    case Glyph::Plus:
      dl->AddRectFilled(At(c, -0.32f * s, -line * 0.6f), At(c, 0.32f * s, line * 0.6f), col);
      dl->AddRectFilled(At(c, -line * 0.6f, -0.32f * s), At(c, line * 0.6f, 0.32f * s), col);
      break;
    case Glyph::Heart: {
      const float r = s * 0.17f;
      dl->AddCircleFilled(At(c, -r * 0.95f, -r * 0.5f), r, col, 16);
      dl->AddCircleFilled(At(c, r * 0.95f, -r * 0.5f), r, col, 16);
      dl->AddTriangleFilled(At(c, -r * 1.9f, -r * 0.25f), At(c, r * 1.9f, -r * 0.25f), At(c, 0, s * 0.36f), col);
      break;
    }
    case Glyph::Clock:
      dl->AddCircle(c, s * 0.36f, col, 24, line);
      dl->AddLine(c, At(c, 0, -s * 0.22f), col, line);
      dl->AddLine(c, At(c, s * 0.16f, 0), col, line);
      break;
    case Glyph::Stopwatch:
      dl->AddCircle(At(c, 0, s * 0.05f), s * 0.32f, col, 24, line);
      dl->AddRectFilled(At(c, -s * 0.08f, -s * 0.42f), At(c, s * 0.08f, -s * 0.33f), col);
      dl->AddLine(At(c, 0, s * 0.05f), At(c, s * 0.14f, -s * 0.1f), col, line);
      break;
    case Glyph::Timer:  // an hourglass
      dl->AddTriangleFilled(At(c, -0.26f * s, -0.36f * s), At(c, 0.26f * s, -0.36f * s), At(c, 0, 0), col);
      dl->AddTriangle(At(c, -0.26f * s, 0.36f * s), At(c, 0.26f * s, 0.36f * s), At(c, 0, 0), col, line);
      break;
    case Glyph::Bell:
      // From pi to 2 pi is the upper half of the circle, as y points down. The two points after it
      // widen the foot, and the fill closes the outline and empties the path.
      dl->PathArcTo(At(c, 0, -0.02f * s), s * 0.24f, kPi, 2 * kPi, 12);
      dl->PathLineTo(At(c, 0.3f * s, 0.24f * s));
      dl->PathLineTo(At(c, -0.3f * s, 0.24f * s));
      dl->PathFillConvex(col);
      dl->AddCircleFilled(At(c, 0, 0.32f * s), s * 0.07f, col);
      break;
    case Glyph::Note:
      dl->AddCircleFilled(At(c, -0.1f * s, 0.22f * s), s * 0.13f, col, 14);
      dl->AddRectFilled(At(c, 0.0f, -0.36f * s), At(c, line, 0.22f * s), col);
      dl->AddTriangleFilled(At(c, line, -0.36f * s), At(c, 0.3f * s, -0.2f * s), At(c, line, -0.12f * s), col);
      break;
    case Glyph::List:
      for (int i = -1; i <= 1; ++i)
        dl->AddRectFilled(At(c, -0.3f * s, i * 0.22f * s - line * 0.5f), At(c, 0.3f * s, i * 0.22f * s + line * 0.5f),
                          col, line * 0.5f);
      break;
    case Glyph::Text:
      for (int i = 0; i < 4; ++i) {
        const float w = i == 3 ? 0.3f : 0.6f;
        const float y = (-0.3f + i * 0.2f) * s;
        dl->AddRectFilled(At(c, -0.3f * s, y - line * 0.4f), At(c, (-0.3f + w) * s, y + line * 0.4f), col);
      }
      break;
  }
}

bool RoundButton(const char* label, Glyph glyph, float d, ImU32 fill, ImU32 glyphColor) {
  // The position is read before the item is placed, because InvisibleButton moves the cursor on.
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const bool clicked = ImGui::InvisibleButton(label, ImVec2(d, d));
  // The probe and the hover test refer to the item placed last, so no other item may come in
  // between.
  UiProbe::RecordLastItem(label);
  const bool hovered = ImGui::IsItemHovered();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 c(pos.x + d * 0.5f, pos.y + d * 0.5f);
  dl->AddCircleFilled(c, d * 0.5f, hovered ? Fade(fill, 0.85f) : fill, 32);
  DrawGlyph(dl, glyph, c, d * 0.5f, glyphColor);
  return clicked;
}

bool SectionButton(const char* label, Glyph glyph, float size, ImU32 color, bool selected, ImU32 selectedFill) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const bool clicked = ImGui::InvisibleButton(label, ImVec2(size, size));
  UiProbe::RecordLastItem(label);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (selected || ImGui::IsItemHovered())
    dl->AddRectFilled(pos, ImVec2(pos.x + size, pos.y + size), selected ? selectedFill : Fade(selectedFill, 0.4f),
                      size * 0.22f);
  DrawGlyph(dl, glyph, ImVec2(pos.x + size * 0.5f, pos.y + size * 0.5f), size * 0.62f, color);
  return clicked;
}

int SectionColumn(const SectionEntry* entries, int count, int selected, float width, float scale, ImU32 color,
                  ImU32 selectedColor, ImU32 selectedFill) {
  const float button = 44 * scale;
  // Each button moves the cursor, so all places are counted from the saved origin: at scale 1 and
  // width 60 the buttons sit 8 pixels in, at 10, 62 and 114 down.
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  int pressed = -1;
  for (int i = 0; i < count; ++i) {
    ImGui::SetCursorScreenPos(
        ImVec2(origin.x + (width - button) * 0.5f, origin.y + 10 * scale + i * (button + 8 * scale)));
    // ImGui hides what follows ## but counts it in the item's id, so the same caption elsewhere in
    // the window does not clash.
    const std::string label = LanguageController::GetCapString(entries[i].key) + "##section";
    if (SectionButton(label.c_str(), entries[i].glyph, button, i == selected ? selectedColor : color, i == selected,
                      selectedFill))
      pressed = i;
  }
  return pressed;
}
}  // namespace OsPlayerControls
