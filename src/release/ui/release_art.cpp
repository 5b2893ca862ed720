// Code-drawn art of the release screens; see release_art.h.
#include "release/ui/release_art.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/text_shaping.h"
#include "release/copies_panel.h"
#include "ui_kit/screen_fit.h"
#include "ui_kit/theme.h"

namespace ReleaseArt {
namespace {

// The shape's own alpha and the picture's fade travel separately, so helpers here pass the
// caller's `alpha` through untouched and a whole picture fades from one number.
ImU32 Col(ImVec4 c, float alpha) { return Theme::ToU32(c, alpha); }

constexpr float kPi = 3.14159265f;

// Lays 40 points nine degrees apart and lets the filled path close itself, so the start point is
// not repeated. With y pointing down, the growing angle runs clockwise on screen, the winding
// ImGui's anti-aliased fill expects.
void Ellipse(ImDrawList* dl, ImVec2 c, ImVec2 r, ImU32 col) {
  for (int i = 0; i < 40; ++i) {
    const float a = static_cast<float>(i) * 2.0f * kPi / 40.0f;
    dl->PathLineTo(ImVec2(c.x + std::cos(a) * r.x, c.y + std::sin(a) * r.y));
  }
  dl->PathFillConvex(col);
}

// Everything scales with `r`, except that the rim is kept at least one pixel thick so it does not
// vanish on small fans. The hub is drawn last, and its radius of 0.22 covers the blades' inner
// points at 0.2.
void Fan(ImDrawList* dl, ImVec2 c, float r, float time, float alpha) {
  dl->AddCircleFilled(c, r, Col(ImVec4(0.07f, 0.08f, 0.10f, 1), alpha), 40);
  dl->AddCircle(c, r, Col(ImVec4(0.45f, 0.50f, 0.58f, 1), alpha), 40, std::max(1.0f, r * 0.06f));
  // The angle comes straight from `time` with no stored state, so a caller that passes the same
  // time gets the same still picture.
  const float spin = time * 6.0f;
  for (int b = 0; b < 7; ++b) {
    // Seven blades sit about 0.898 radians apart and each spans 0.9, so one blade's trailing
    // corner ends just about where the next begins. The longest reach is 0.88 of the radius, which
    // keeps the blades inside the rim.
    const float a = spin + static_cast<float>(b) * 2.0f * kPi / 7.0f;
    ImVec2 p1(c.x + std::cos(a) * r * 0.2f, c.y + std::sin(a) * r * 0.2f);
    ImVec2 p2(c.x + std::cos(a + 0.5f) * r * 0.88f, c.y + std::sin(a + 0.5f) * r * 0.88f);
    ImVec2 p3(c.x + std::cos(a + 0.9f) * r * 0.75f, c.y + std::sin(a + 0.9f) * r * 0.75f);
    dl->AddTriangleFilled(p1, p2, p3, Col(ImVec4(0.30f, 0.34f, 0.40f, 1), alpha));
  }
  dl->AddCircleFilled(c, r * 0.22f, Col(ImVec4(0.55f, 0.60f, 0.68f, 1), alpha), 24);
}

// An empty name draws nothing, which is how DrawKindBadge gets the artwork without text. The text
// is neither wrapped nor shrunk, so its width depends on the name and the size passed.
void Name(ImDrawList* dl, ImVec2 c, std::string_view name, float size, float alpha,
          ImVec4 color = ImVec4(1, 1, 1, 0.9f)) {
  if (name.empty()) return;
  CenteredText(dl, c, name, Col(color, alpha), Font(nullptr), size);
}

}  // namespace

// The canvas is looked up on each call, so a result belongs to the canvas current at that moment.
// Use this for positions and S for lengths.
ImVec2 R(float x, float y) { return VirtualCanvas::Current().RefToScreen(ImVec2(x, y)); }
float S(float units) { return VirtualCanvas::Current().ToScreen(units); }

// Only red and green are clamped to 0..1 here; blue and alpha pass on as CopiesPanel gives them.
ImVec4 RatingColor(float value, float alpha) {
  const Color c = CopiesPanel::GetRatingColor(value, alpha);
  return ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), c.b, c.a);
}

// The table's order matches the case numbers in DrawProduct, so a kind that moves in one must move
// in the other. Ids outside the table take the nearest end: 12 gives the last colour, -1 the
// first.
ImVec4 KindColor(int officeID) {
  static const ImVec4 colors[10] = {{0.25f, 0.79f, 1.00f, 1}, {0.46f, 0.92f, 0.45f, 1}, {0.98f, 0.62f, 0.26f, 1},
                                    {0.78f, 0.45f, 1.00f, 1}, {1.00f, 0.80f, 0.30f, 1}, {0.40f, 0.66f, 1.00f, 1},
                                    {0.30f, 0.92f, 0.85f, 1}, {1.00f, 0.45f, 0.62f, 1}, {0.62f, 0.76f, 1.00f, 1},
                                    {1.00f, 0.40f, 0.40f, 1}};
  return colors[std::clamp(officeID, 0, 9)];
}

// A null font stands for ImGui's current one, so callers without a font of their own can pass
// nullptr.
ImFont* Font(ImFont* f) { return f ? f : ImGui::GetFont(); }

// The text is shaped first, and the same shaped bytes are both measured and drawn; measuring the
// raw text could put the centre off. A string_view need not end in a zero byte, so the end pointer
// goes to both calls.
void CenteredText(ImDrawList* dl, ImVec2 center, std::string_view text, ImU32 color, ImFont* font, float size) {
  font = Font(font);
  const std::string_view shown = TextShaping::ShapedView(text);
  const char* b = shown.data();
  const char* e = b + shown.size();
  ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0.0f, b, e);
  dl->AddText(font, size, ImVec2(center.x - ts.x * 0.5f, center.y - ts.y * 0.5f), color, b, e);
}

// Each picture is laid out in fractions of `size` around the centre `c`, with y growing downwards,
// and painted back to front, so the order of calls within a case decides what covers what. Motion
// depends on `time` alone, and `alpha` fades all the parts together.
void DrawProduct(ImDrawList* dl, int officeID, ImVec2 c, float size, std::string_view name, float time, float alpha) {
  const ImVec4 accent = KindColor(officeID);
  const ImVec4 dark(0.10f, 0.11f, 0.14f, 1);
  const ImVec4 metal(0.62f, 0.66f, 0.72f, 1);
  const ImVec4 gold(0.93f, 0.76f, 0.32f, 1);
  const float h = size;
  // Turns fractions of the size into two screen corners. With size 200 and centre (500, 300),
  // rect(-0.30, -0.30, 0.30, 0.30) gives (440, 240) and (560, 360).
  auto rect = [&](float x0, float y0, float x1, float y1) {
    return std::pair<ImVec2, ImVec2>(ImVec2(c.x + x0 * h, c.y + y0 * h), ImVec2(c.x + x1 * h, c.y + y1 * h));
  };
  // Drawn ahead of the switch so that the glow lies behind whichever picture follows.
  Theme::DrawGlow(dl, c, h * 0.55f, accent, 0.35f * alpha);
  switch (officeID) {
    case 0: {  // processor: a chip with pins and a shining lid
      auto [a, b] = rect(-0.30f, -0.30f, 0.30f, 0.30f);
      // Each pass draws one pin on each of the four sides. The last starts at -0.26 + 11 * 0.0473
      // = 0.26 and ends at 0.28, still within the chip's 0.30 edge.
      for (int i = 0; i < 12; ++i) {
        const float t = -0.26f + static_cast<float>(i) * 0.0473f;
        dl->AddRectFilled(ImVec2(c.x + t * h, a.y - h * 0.04f), ImVec2(c.x + (t + 0.02f) * h, a.y), Col(gold, alpha));
        dl->AddRectFilled(ImVec2(c.x + t * h, b.y), ImVec2(c.x + (t + 0.02f) * h, b.y + h * 0.04f), Col(gold, alpha));
        dl->AddRectFilled(ImVec2(a.x - h * 0.04f, c.y + t * h), ImVec2(a.x, c.y + (t + 0.02f) * h), Col(gold, alpha));
        dl->AddRectFilled(ImVec2(b.x, c.y + t * h), ImVec2(b.x + h * 0.04f, c.y + (t + 0.02f) * h), Col(gold, alpha));
      }
      Theme::DrawGradientPanel(dl, a, b, ImVec4(0.20f, 0.45f, 0.30f, 1), ImVec4(0.08f, 0.22f, 0.14f, 1), h * 0.03f,
                               alpha);
      auto [la, lb] = rect(-0.22f, -0.22f, 0.22f, 0.22f);
      Theme::DrawAngledGradient(dl, la, lb, Theme::Lighten(metal, 0.3f), metal, 35.0f, h * 0.02f, alpha);
      // Runs from 0 to 1 over four units of time and then starts again. The line joins the top
      // edge to the left edge at that fraction: at 0.5 it links their midpoints, near 1 it lies
      // along the lid's diagonal. The name is drawn afterwards and stays on top.
      const float shine = std::fmod(time * 0.25f, 1.0f);
      dl->AddLine(ImVec2(la.x + (lb.x - la.x) * shine, la.y), ImVec2(la.x, la.y + (lb.y - la.y) * shine),
                  Col(ImVec4(1, 1, 1, 0.5f), alpha), h * 0.02f);
      Name(dl, c, name, h * 0.06f, alpha, ImVec4(0.15f, 0.17f, 0.20f, 1));
      break;
    }
    case 1: {  // graphics card: shroud with two fans, gold edge
      auto [a, b] = rect(-0.48f, -0.18f, 0.48f, 0.16f);
      dl->AddRectFilled(ImVec2(a.x + h * 0.12f, b.y), ImVec2(a.x + h * 0.62f, b.y + h * 0.05f), Col(gold, alpha));
      Theme::DrawGradientPanel(dl, a, b, ImVec4(0.18f, 0.20f, 0.24f, 1), ImVec4(0.07f, 0.08f, 0.10f, 1), h * 0.03f,
                               alpha);
      dl->AddRectFilled(ImVec2(a.x, a.y), ImVec2(b.x, a.y + h * 0.025f), Col(accent, alpha), h * 0.02f);
      Fan(dl, ImVec2(c.x - h * 0.22f, c.y - h * 0.01f), h * 0.13f, time, alpha);
      // Running a tenth faster lets this fan drift out of step with the first, so the two do not
      // turn as one.
      Fan(dl, ImVec2(c.x + h * 0.12f, c.y - h * 0.01f), h * 0.13f, time * 1.1f, alpha);
      Name(dl, ImVec2(c.x + h * 0.36f, c.y), name.substr(0, 6), h * 0.045f, alpha);
      break;
    }
    case 2: {  // motherboard: board, socket, slots
      auto [a, b] = rect(-0.36f, -0.36f, 0.36f, 0.36f);
      Theme::DrawGradientPanel(dl, a, b, ImVec4(0.10f, 0.16f, 0.18f, 1), ImVec4(0.05f, 0.08f, 0.09f, 1), h * 0.02f,
                               alpha);
      auto [sa, sb] = rect(-0.22f, -0.28f, 0.02f, -0.04f);
      dl->AddRectFilled(sa, sb, Col(metal, alpha), h * 0.01f);
      dl->AddRect(sa, sb, Col(accent, alpha), h * 0.01f, 0, h * 0.008f);
      for (int i = 0; i < 4; ++i) {
        auto [ma, mb] =
            rect(0.08f + 0.05f * static_cast<float>(i), -0.30f, 0.11f + 0.05f * static_cast<float>(i), 0.0f);
        dl->AddRectFilled(ma, mb, Col(ImVec4(0.25f, 0.28f, 0.33f, 1), alpha));
      }
      for (int i = 0; i < 3; ++i) {
        auto [pa, pb] =
            rect(-0.30f, 0.06f + 0.09f * static_cast<float>(i), 0.20f, 0.09f + 0.09f * static_cast<float>(i));
        dl->AddRectFilled(pa, pb, Col(i == 0 ? accent : ImVec4(0.3f, 0.32f, 0.38f, 1), alpha));
      }
      // The last trace starts at 0.34 and drops to 0.36, exactly the board's lower edge, so adding
      // lines or widening the step would run off it. The lines stay one pixel thick at any size.
      for (int i = 0; i < 18; ++i) {
        const float y = -0.34f + static_cast<float>(i) * 0.04f;
        dl->AddLine(ImVec2(c.x + 0.25f * h, c.y + y * h), ImVec2(c.x + 0.34f * h, c.y + (y + 0.02f) * h),
                    Col(ImVec4(accent.x, accent.y, accent.z, 0.35f), alpha), 1.0f);
      }
      break;
    }
    case 3: {  // memory: a stick with chips and contacts, a light bar on top
      auto [a, b] = rect(-0.46f, -0.10f, 0.46f, 0.10f);
      Theme::DrawGradientPanel(dl, a, b, ImVec4(0.14f, 0.16f, 0.20f, 1), ImVec4(0.06f, 0.07f, 0.09f, 1), h * 0.015f,
                               alpha);
      for (int i = 0; i < 8; ++i) {
        auto [ca, cb] =
            rect(-0.42f + 0.105f * static_cast<float>(i), -0.06f, -0.34f + 0.105f * static_cast<float>(i), 0.04f);
        dl->AddRectFilled(ca, cb, Col(dark, alpha), h * 0.005f);
      }
      // Thirty contacts at a step of 0.03 end at 0.43 + 0.018 = 0.448, just inside the stick's
      // 0.46 edge.
      for (int i = 0; i < 30; ++i) {
        const float x = -0.44f + static_cast<float>(i) * 0.03f;
        dl->AddRectFilled(ImVec2(c.x + x * h, b.y), ImVec2(c.x + (x + 0.018f) * h, b.y + h * 0.035f), Col(gold, alpha));
      }
      // Shifts the sine from -1..1 to 0..1 so it can serve as a mixing share.
      const float glow = 0.5f + 0.5f * std::sin(time * 2.0f);
      // The four colours go clockwise from the upper left, so the accent holds the left end and
      // the two mixed ones the right; only the right end changes colour over time.
      dl->AddRectFilledMultiColor(ImVec2(a.x, a.y - h * 0.03f), ImVec2(b.x, a.y), Col(accent, alpha),
                                  Col(Theme::Mix(accent, ImVec4(1, 0.4f, 0.8f, 1), glow), alpha),
                                  Col(Theme::Mix(accent, ImVec4(1, 0.4f, 0.8f, 1), glow), alpha), Col(accent, alpha));
      break;
    }
    case 4: {  // power supply: a box with a big fan
      auto [a, b] = rect(-0.32f, -0.26f, 0.32f, 0.26f);
      Theme::DrawGradientPanel(dl, a, b, ImVec4(0.20f, 0.22f, 0.26f, 1), ImVec4(0.08f, 0.09f, 0.11f, 1), h * 0.03f,
                               alpha);
      Fan(dl, ImVec2(c.x - h * 0.04f, c.y), h * 0.2f, time, alpha);
      // The slots begin at 0.20, clear of the fan, whose right edge is at -0.04 + 0.2 = 0.16.
      for (int i = 0; i < 5; ++i) {
        const float y = -0.15f + static_cast<float>(i) * 0.07f;
        dl->AddRectFilled(ImVec2(c.x + h * 0.20f, c.y + y * h), ImVec2(c.x + h * 0.28f, c.y + (y + 0.03f) * h),
                          Col(i == 0 ? accent : metal, alpha), h * 0.01f);
      }
      break;
    }
    case 5: {  // drive: a slim case with its label
      auto [a, b] = rect(-0.34f, -0.22f, 0.34f, 0.22f);
      Theme::DrawAngledGradient(dl, a, b, Theme::Lighten(metal, 0.2f), ImVec4(0.35f, 0.38f, 0.43f, 1), 20.0f, h * 0.03f,
                                alpha);
      auto [la, lb] = rect(-0.26f, -0.14f, 0.26f, 0.10f);
      Theme::DrawGradientPanel(dl, la, lb, ImVec4(0.12f, 0.13f, 0.16f, 1), ImVec4(0.05f, 0.06f, 0.07f, 1), h * 0.015f,
                               alpha);
      dl->AddRectFilled(ImVec2(la.x, lb.y - h * 0.03f), ImVec2(lb.x, lb.y), Col(accent, alpha));
      Name(dl, ImVec2(c.x, c.y - h * 0.03f), name, h * 0.05f, alpha);
      break;
    }
    case 6: {  // operating system: a window with a wallpaper and a taskbar
      auto [a, b] = rect(-0.44f, -0.28f, 0.44f, 0.28f);
      Theme::DrawAngledGradient(dl, a, b, Theme::Mix(accent, ImVec4(0.1f, 0.1f, 0.3f, 1), 0.4f),
                                ImVec4(0.08f, 0.06f, 0.20f, 1), 30.0f + time * 5.0f, h * 0.03f, alpha);
      // Only the lower corners are rounded, with the window's own radius, so the taskbar follows
      // the window's outline and meets the wallpaper in a straight line.
      dl->AddRectFilled(ImVec2(a.x, b.y - h * 0.06f), b, Col(ImVec4(0, 0, 0, 0.45f), alpha), h * 0.03f,
                        ImDrawFlags_RoundCornersBottom);
      for (int i = 0; i < 5; ++i) {
        const float x = -0.12f + static_cast<float>(i) * 0.06f;
        dl->AddRectFilled(ImVec2(c.x + x * h, b.y - h * 0.05f), ImVec2(c.x + (x + 0.04f) * h, b.y - h * 0.01f),
                          Col(i == 0 ? accent : ImVec4(1, 1, 1, 0.6f), alpha), h * 0.008f);
      }
      // The smaller accent disc covers the middle of this white one, leaving a ring 0.03 of the
      // size wide.
      dl->AddCircleFilled(ImVec2(c.x, c.y - h * 0.06f), h * 0.08f, Col(ImVec4(1, 1, 1, 0.9f), alpha), 32);
      dl->AddCircleFilled(ImVec2(c.x, c.y - h * 0.06f), h * 0.05f, Col(accent, alpha), 32);
      Name(dl, ImVec2(c.x, c.y + h * 0.1f), name, h * 0.055f, alpha);
      break;
    }
    case 7: {  // laptop: open lid and base
      auto [a, b] = rect(-0.36f, -0.32f, 0.36f, 0.12f);
      dl->AddRectFilled(a, b, Col(ImVec4(0.16f, 0.17f, 0.20f, 1), alpha), h * 0.03f);
      auto [sa, sb] = rect(-0.33f, -0.29f, 0.33f, 0.09f);
      Theme::DrawAngledGradient(dl, sa, sb, Theme::Mix(accent, ImVec4(0, 0, 0.2f, 1), 0.5f),
                                ImVec4(0.05f, 0.05f, 0.12f, 1), 45.0f, h * 0.01f, alpha);
      // The upper edge matches the lid's width and lower edge, and the lower edge widens from 0.36
      // to 0.46 on each side, which makes the base seem to come towards the viewer.
      dl->AddQuadFilled(ImVec2(c.x - 0.36f * h, c.y + 0.12f * h), ImVec2(c.x + 0.36f * h, c.y + 0.12f * h),
                        ImVec2(c.x + 0.46f * h, c.y + 0.20f * h), ImVec2(c.x - 0.46f * h, c.y + 0.20f * h),
                        Col(metal, alpha));
      dl->AddRectFilled(ImVec2(c.x - 0.06f * h, c.y + 0.13f * h), ImVec2(c.x + 0.06f * h, c.y + 0.155f * h),
                        Col(Theme::Lighten(metal, 0.3f), alpha), h * 0.01f);
      Name(dl, ImVec2(c.x, c.y - 0.1f * h), name, h * 0.05f, alpha);
      break;
    }
    case 8: {  // monitor: thin frame on a stand
      auto [a, b] = rect(-0.46f, -0.32f, 0.46f, 0.18f);
      // The neck runs down to 0.30 while the foot starts at 0.28, so the two overlap and no gap
      // shows between them.
      dl->AddRectFilled(ImVec2(c.x - 0.04f * h, b.y), ImVec2(c.x + 0.04f * h, c.y + 0.30f * h), Col(metal, alpha));
      dl->AddRectFilled(ImVec2(c.x - 0.18f * h, c.y + 0.28f * h), ImVec2(c.x + 0.18f * h, c.y + 0.32f * h),
                        Col(metal, alpha), h * 0.02f);
      dl->AddRectFilled(a, b, Col(ImVec4(0.08f, 0.09f, 0.11f, 1), alpha), h * 0.02f);
      auto [sa, sb] = rect(-0.44f, -0.30f, 0.44f, 0.16f);
      Theme::DrawAngledGradient(dl, sa, sb, accent, ImVec4(0.10f, 0.05f, 0.25f, 1), 25.0f + time * 4.0f, h * 0.01f,
                                alpha);
      Name(dl, ImVec2(c.x, c.y - 0.07f * h), name, h * 0.06f, alpha);
      break;
    }
    // Catches 9 and any id without a case of its own, so an unknown kind still gets a picture.
    default: {  // PC: a tower with a glass side and lights
      auto [a, b] = rect(-0.22f, -0.40f, 0.22f, 0.40f);
      Theme::DrawGradientPanel(dl, a, b, ImVec4(0.16f, 0.17f, 0.21f, 1), ImVec4(0.06f, 0.06f, 0.08f, 1), h * 0.03f,
                               alpha);
      auto [ga, gb] = rect(-0.18f, -0.34f, 0.18f, 0.30f);
      dl->AddRectFilled(ga, gb, Col(ImVec4(0.05f, 0.06f, 0.10f, 0.9f), alpha), h * 0.02f);
      // The fans turn at one speed, but the added `i` becomes six radians inside Fan, which is not
      // a whole number of blade steps, so their blades stand at different angles.
      for (int i = 0; i < 3; ++i)
        Fan(dl, ImVec2(c.x, c.y + (-0.22f + 0.2f * static_cast<float>(i)) * h), h * 0.075f,
            time + static_cast<float>(i), alpha);
      const float pulse = 0.5f + 0.5f * std::sin(time * 3.0f);
      // The pulse moves the border's strength between 0.5 and 1, so it dims but does not go out.
      dl->AddRect(ga, gb, Col(Theme::WithAlpha(accent, 0.5f + 0.5f * pulse), alpha), h * 0.02f, 0, h * 0.008f);
      dl->AddCircleFilled(ImVec2(c.x, c.y + 0.35f * h), h * 0.015f, Col(accent, alpha));
      break;
    }
  }
}

// `fills` must hold at least `count` values, each the filled share of one star: 1, 1, 1, 0.5 shows
// three and a half. The row starts at `min` and is `count` times `size` wide.
void DrawStars(ImDrawList* dl, ImVec2 min, float size, const float* fills, int count, ImVec4 color, float alpha) {
  // The star is filled as triangles; anti-aliasing their shared edges would
  // leave faint seams, so it is off while they are drawn.
  const ImDrawListFlags flags = dl->Flags;
  dl->Flags &= ~ImDrawListFlags_AntiAliasedFill;
  for (int s = 0; s < count; ++s) {
    const ImVec2 c(min.x + size * (static_cast<float>(s) + 0.5f), min.y + size * 0.5f);
    ImVec2 pts[10];
    // Points alternate between the outer radius 0.48 and the inner 0.2, 36 degrees apart, starting
    // from the top because -kPi / 2 points up.
    for (int k = 0; k < 10; ++k) {
      const float r = (k % 2 == 0 ? 0.48f : 0.2f) * size;
      const float a = -kPi / 2 + static_cast<float>(k) * kPi / 5;
      pts[k] = ImVec2(c.x + std::cos(a) * r, c.y + std::sin(a) * r);
    }
    auto fillStar = [&](ImU32 col) {
      // A star is not convex, so it is filled as ten triangles from its centre; the modulo joins
      // the last point back to the first.
      for (int k = 0; k < 10; ++k) dl->AddTriangleFilled(c, pts[k], pts[(k + 1) % 10], col);
    };
    fillStar(Col(ImVec4(1, 1, 1, 0.10f), alpha));
    const float f = std::clamp(fills[s], 0.0f, 1.0f);
    if (f > 0.0f) {
      // A partial star is a full one cut off by width: at size 20 and fill 0.5 only the left 10
      // pixels are coloured. The final `true` intersects with the caller's clip, so stars in a
      // clipped area do not spill out of it. Each push needs the pop below.
      dl->PushClipRect(ImVec2(c.x - size * 0.5f, c.y - size * 0.5f),
                       ImVec2(c.x - size * 0.5f + size * f, c.y + size * 0.5f), true);
      fillStar(Col(color, alpha));
      dl->PopClipRect();
    }
    dl->Flags = flags;
    dl->AddPolyline(pts, 10, Col(ImVec4(1, 1, 1, 0.25f), alpha), ImDrawFlags_Closed, 1.0f);
    dl->Flags &= ~ImDrawListFlags_AntiAliasedFill;
  }
  // The loop leaves the fill flag cleared, and the draw list is shared with whatever is drawn
  // next, so the caller's flags must be put back here.
  dl->Flags = flags;
}

// The picture takes 0.8 of the badge, leaving a coloured margin, and the fixed time of zero keeps
// it still.
void DrawKindBadge(ImDrawList* dl, int officeID, ImVec2 min, float size, float alpha) {
  const ImVec4 accent = KindColor(officeID);
  const ImVec2 max(min.x + size, min.y + size);
  Theme::DrawAngledGradient(dl, min, max, accent, Theme::Mix(accent, ImVec4(0, 0, 0, 1), 0.45f), 135.0f, size * 0.25f,
                            alpha);
  DrawProduct(dl, officeID, ImVec2(min.x + size * 0.5f, min.y + size * 0.5f), size * 0.8f, "", 0.0f, alpha);
}

// Paints wall, floor, pool of light and then beams, each over the last; products belong on top, so
// draw them afterwards. It sets no clip of its own, and the lamps are centred slightly above
// `min`.
void DrawStage(ImDrawList* dl, ImVec2 min, ImVec2 max, float time, ImVec4 tint, float alpha) {
  const float w = max.x - min.x;
  const float h = max.y - min.y;
  dl->AddRectFilledMultiColor(min, max, Col(ImVec4(0.03f, 0.03f, 0.06f, 1), alpha),
                              Col(ImVec4(0.03f, 0.03f, 0.06f, 1), alpha), Col(ImVec4(0.01f, 0.01f, 0.02f, 1), alpha),
                              Col(ImVec4(0.01f, 0.01f, 0.02f, 1), alpha));
  // The floor: an ellipse of light in front of the back wall.
  const float floorY = min.y + h * 0.74f;
  dl->AddRectFilledMultiColor(ImVec2(min.x, floorY), max, Col(ImVec4(0.08f, 0.09f, 0.14f, 1), alpha),
                              Col(ImVec4(0.08f, 0.09f, 0.14f, 1), alpha), Col(ImVec4(0.02f, 0.02f, 0.04f, 1), alpha),
                              Col(ImVec4(0.02f, 0.02f, 0.04f, 1), alpha));
  const ImVec2 centre(min.x + w * 0.5f, floorY + h * 0.04f);
  // Six nested ellipses of the same faint tint overlap, so the light builds up towards the middle,
  // where all six lie, and fades outwards in steps. The count stops at 1 because ring 0 would have
  // no size.
  for (int ring = 6; ring > 0; --ring) {
    const float f = static_cast<float>(ring) / 6.0f;
    Ellipse(dl, centre, ImVec2(w * 0.22f * f, h * 0.05f * f), Col(Theme::WithAlpha(tint, 0.07f), alpha));
  }
  // Spotlights sweeping from the top.
  for (int i = 0; i < 4; ++i) {
    const float baseX = min.x + w * (0.12f + 0.25f * static_cast<float>(i));
    // Each lamp has its own speed, 0.5 to 0.89, and its own phase, so the beams do not swing
    // together. The swing reaches 0.08 of the stage's width either way.
    const float sway = std::sin(time * (0.5f + 0.13f * static_cast<float>(i)) + static_cast<float>(i)) * w * 0.08f;
    const ImVec2 top(baseX, min.y - h * 0.02f);
    // The beams lean inwards: only a fifth of a lamp's distance from the centre remains on the
    // floor. On a stage 1000 wide starting at 0, the first lamp hangs at 120 and aims at 500 - 380
    // * 0.2 = 424, give or take 80 for the sway.
    const ImVec2 hit(centre.x + sway + (baseX - centre.x) * 0.2f, floorY + h * 0.05f);
    const float spread = w * 0.07f;
    const ImVec4 beam = i % 2 == 0 ? Theme::Lighten(tint, 0.4f) : ImVec4(1, 0.95f, 0.85f, 1);
    // The beam is a four-sided shape split into two triangles along the line from the lamp's left
    // side to the right end of its spot. It widens from 0.008 of the stage's width to 0.14.
    dl->AddTriangleFilled(ImVec2(top.x - w * 0.004f, top.y), ImVec2(top.x + w * 0.004f, top.y),
                          ImVec2(hit.x + spread, hit.y), Col(Theme::WithAlpha(beam, 0.05f), alpha));
    dl->AddTriangleFilled(ImVec2(top.x - w * 0.004f, top.y), ImVec2(hit.x - spread, hit.y),
                          ImVec2(hit.x + spread, hit.y), Col(Theme::WithAlpha(beam, 0.06f), alpha));
    // Uses the same `spread` as the beam, so the spot's ends meet the beam's lower corners.
    Ellipse(dl, hit, ImVec2(spread, h * 0.018f), Col(Theme::WithAlpha(beam, 0.10f), alpha));
    dl->AddCircleFilled(top, w * 0.008f, Col(Theme::WithAlpha(beam, 0.9f), alpha), 16);
  }
}

// Covers the whole display, not a panel's rectangle, though the draw list's current clip still
// applies. It must come before whatever should stand out above the dimming.
void DrawDim(ImDrawList* dl, float alpha) {
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  dl->AddRectFilled(ImVec2(0, 0), size, Col(ImVec4(0.01f, 0.01f, 0.03f, 1), alpha));
}

}  // namespace ReleaseArt
