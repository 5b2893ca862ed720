/*
 * Draws the shell's vector art straight into a caller's ImGui draw list, in screen pixels and
 * without textures. The backdrop takes its traces from one table that is built on first use from a
 * fixed seed and then only read, so animation comes solely from the time passed in. Positions
 * along a trace are worked out in layout units and mapped to the target box last. Within each
 * drawing the call order is the stacking order, because later shapes cover earlier ones. Colours
 * pass through one helper that applies the fade, except where the caller hands in a packed colour.
 */
#include "shell/ui/menu_art.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/ui/text_shaping.h"

namespace {
constexpr float kPi = 3.14159265f;
using MenuArt::Col;

// A fixed pseudo-random sequence, so the backdrop looks the same every frame
// and on every machine (the game's random engine stays untouched).
struct Lcg {
  uint32_t state;
  uint32_t Next() {
    // Unsigned arithmetic wraps at 32 bits, which serves as the generator's modulus. The low bits
    // of such a generator repeat after short periods, so the top 24 are returned.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  float Unit() { return static_cast<float>(Next() % 10000u) / 10000.0f; }
  // Both ends are included: Range(2, 5) takes the remainder by 4 and gives 2 to 5. `hi` must not
  // be below `lo`.
  int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
};

// One trace: a polyline on a 40-unit grid (units of the 1600x900 layout).
struct Trace {
  std::vector<ImVec2> points;
  // Length and speed are in layout units and units per second; phase counts trace lengths, so it
  // staggers the signals.
  float length = 0;
  float speed = 0;
  float phase = 0;
};

const std::vector<Trace>& Traces() {
  // Every number drawn below comes from one sequence, so adding, removing or reordering a draw
  // changes all the traces that follow.
  static const std::vector<Trace> traces = [] {
    std::vector<Trace> out;
    Lcg rng{20120101u};
    const float grid = 40.0f;
    for (int i = 0; i < 46; ++i) {
      Trace t;
      float x = grid * static_cast<float>(rng.Range(0, 40));
      float y = grid * static_cast<float>(rng.Range(0, 22));
      t.points.push_back(ImVec2(x, y));
      int segments = rng.Range(2, 5);
      // 0 is right, 1 down, 2 left and 3 up, as screen y grows downwards.
      int dir = rng.Range(0, 3);
      for (int s = 0; s < segments; ++s) {
        float len = grid * static_cast<float>(rng.Range(2, 7));
        // Straight runs joined by 45-degree bends, as on a real board.
        float dx = (dir == 0) ? len : (dir == 2) ? -len : 0;
        float dy = (dir == 1) ? len : (dir == 3) ? -len : 0;
        ImVec2 p = t.points.back();
        // Drawn for the first run too, which has no bend; moving it inside the `if` would shift
        // the sequence.
        float diag = grid * 0.5f * static_cast<float>(rng.Range(1, 2));
        if (s > 0) {
          // The bend moves equally in x and y, hence 45 degrees. Along the axis of the coming run
          // it takes that run's sign, so the line never doubles back into it; on the other axis
          // the side is random.
          float ddx = dx != 0 ? (dx > 0 ? diag : -diag) : (rng.Range(0, 1) ? diag : -diag);
          float ddy = dy != 0 ? (dy > 0 ? diag : -diag) : (rng.Range(0, 1) ? diag : -diag);
          p = ImVec2(p.x + ddx, p.y + ddy);
          t.points.push_back(p);
        }
        t.points.push_back(ImVec2(p.x + dx, p.y + dy));
        // Adding 1 or 3 modulo 4 is a quarter turn either way, so a run never continues straight
        // on or reverses. From 0 (right) it goes to 1 (down) or 3 (up).
        dir = (dir + (rng.Range(0, 1) ? 1 : 3)) % 4;
      }
      for (size_t k = 1; k < t.points.size(); ++k) {
        ImVec2 a = t.points[k - 1], b = t.points[k];
        t.length += std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
      }
      t.speed = 60.0f + 90.0f * rng.Unit();
      t.phase = rng.Unit() * 10.0f;
      out.push_back(std::move(t));
    }
    return out;
  }();
  return traces;
}

// Uses up `d` segment by segment, then interpolates in the one where it ends. With segments of 80
// and 28.3, d = 100 leaves 20 for the second, about 0.71 of the way along. Distances past the end
// give the last point; the trace must have at least one point.
ImVec2 PointAlong(const Trace& t, float d) {
  for (size_t k = 1; k < t.points.size(); ++k) {
    ImVec2 a = t.points[k - 1], b = t.points[k];
    float seg = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    if (d <= seg && seg > 0) {
      float f = d / seg;
      return ImVec2(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
    }
    d -= seg;
  }
  return t.points.back();
}
}  // namespace

namespace MenuArt {

ImU32 Col(const ImVec4& c, float alpha) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, std::clamp(c.w * alpha, 0.0f, 1.0f)));
}

Canvas CurrentCanvas() {
  Canvas c;
  c.display = ImGui::GetIO().DisplaySize;
  float sx = c.display.x / 1600.0f, sy = c.display.y / 900.0f;
  // The smaller ratio makes the whole layout fit, and the floor keeps the scale positive when the
  // window has no size. A 1920x1200 window gives min(1.2, 1.33) = 1.2 and an offset of (0, 60).
  c.scale = std::max(0.1f, std::min(sx, sy));
  c.offset = ImVec2((c.display.x - 1600.0f * c.scale) * 0.5f, (c.display.y - 900.0f * c.scale) * 0.5f);
  return c;
}

void DrawLogo(ImDrawList* dl, ImVec2 c, float size, float alpha, float glow) {
  using namespace MenuArt::Colors;
  const float h = size * 0.5f;
  const float body = size * 0.36f;  // half side of the die
  // Pins on all four sides.
  const int pins = 5;
  const float pinLen = h - body;
  // Half a pin's width, as it is applied to both sides of the centre line. At size 100 the pins
  // are 9 wide and 12.96 apart, which leaves gaps of about 4.
  const float pinW = size * 0.045f;
  ImU32 pinCol = Col(ImVec4(0.78f, 0.84f, 0.92f, 1.0f), alpha);
  for (int i = 0; i < pins; ++i) {
    float off = -body * 0.72f + (body * 1.44f) * static_cast<float>(i) / (pins - 1);
    dl->AddRectFilled(ImVec2(c.x + off - pinW, c.y - h), ImVec2(c.x + off + pinW, c.y - body), pinCol, pinW * 0.5f);
    dl->AddRectFilled(ImVec2(c.x + off - pinW, c.y + body), ImVec2(c.x + off + pinW, c.y + h), pinCol, pinW * 0.5f);
    dl->AddRectFilled(ImVec2(c.x - h, c.y + off - pinW), ImVec2(c.x - body, c.y + off + pinW), pinCol, pinW * 0.5f);
    dl->AddRectFilled(ImVec2(c.x + body, c.y + off - pinW), ImVec2(c.x + h, c.y + off + pinW), pinCol, pinW * 0.5f);
  }
  (void)pinLen;
  // Glow behind the die.
  if (glow > 0) {
    // The squares overlap, so their faint alphas add up towards the die and fall off outwards. The
    // largest reaches 0.54 of `size` from the centre, slightly beyond the pins.
    for (int i = 6; i >= 1; --i) {
      float r = body + size * 0.03f * static_cast<float>(i);
      dl->AddRectFilled(ImVec2(c.x - r, c.y - r), ImVec2(c.x + r, c.y + r), Col(Accent, alpha * glow * 0.05f),
                        size * 0.12f);
    }
  }
  // The die: a dark package with an accent gradient core.
  ImVec2 bmin(c.x - body, c.y - body), bmax(c.x + body, c.y + body);
  dl->AddRectFilled(bmin, bmax, Col(ImVec4(0.10f, 0.13f, 0.20f, 1.0f), alpha), size * 0.08f);
  dl->AddRect(bmin, bmax, Col(Accent, alpha * (0.55f + 0.45f * glow)), size * 0.08f, 0, std::max(1.0f, size * 0.018f));
  const float core = body * 0.72f;
  ImVec2 cmin(c.x - core, c.y - core), cmax(c.x + core, c.y + core);
  // ImGui takes the corner colours clockwise from the upper left.
  dl->AddRectFilledMultiColor(cmin, cmax, Col(Accent, alpha), Col(ImVec4(0.36f, 0.55f, 1.0f, 1.0f), alpha),
                              Col(ImVec4(0.52f, 0.30f, 0.95f, 1.0f), alpha), Col(AccentDark, alpha));
  // The crown: three peaks over a band, in white.
  ImU32 white = Col(ImVec4(1, 1, 1, 0.96f), alpha);
  float w = core * 0.78f;
  float base = c.y + core * 0.38f;
  float band = core * 0.22f;
  ImVec2 crown[7] = {ImVec2(c.x - w, base),
                     ImVec2(c.x - w, c.y - core * 0.42f),
                     ImVec2(c.x - w * 0.45f, c.y + core * 0.02f),
                     ImVec2(c.x, c.y - core * 0.58f),
                     ImVec2(c.x + w * 0.45f, c.y + core * 0.02f),
                     ImVec2(c.x + w, c.y - core * 0.42f),
                     ImVec2(c.x + w, base)};
  // Fill the crown as triangles fanned from the band's middle.
  // The triangles are drawn without edge smoothing so no seam shows between them.
  ImVec2 mid(c.x, base);
  ImDrawListFlags flags = dl->Flags;
  dl->Flags &= ~ImDrawListFlags_AntiAliasedFill;
  // The outline is concave at its two valleys, so a single convex fill would not do. Each valley
  // and peak is visible from `mid`, which lets six triangles cover the shape exactly.
  for (int i = 0; i < 6; ++i) dl->AddTriangleFilled(mid, crown[i], crown[i + 1], white);
  // The draw list belongs to the caller, so its smoothing setting is put back before anything else
  // is drawn.
  dl->Flags = flags;
  dl->AddRectFilled(ImVec2(c.x - w, base + band * 0.35f), ImVec2(c.x + w, base + band * 0.35f + band), white,
                    band * 0.3f);
  // Jewels on the peaks.
  float jr = core * 0.09f;
  dl->AddCircleFilled(crown[1], jr, white);
  dl->AddCircleFilled(crown[3], jr * 1.2f, white);
  dl->AddCircleFilled(crown[5], jr, white);
}

void DrawCircuitBackdrop(ImDrawList* dl, ImVec2 min, ImVec2 max, float scale, float time, float alpha,
                         const ImVec4* accent) {
  const ImVec4 Accent = accent ? *accent : Colors::Accent;
  dl->AddRectFilledMultiColor(min, max, Col(ImVec4(0.07f, 0.10f, 0.18f, 1), alpha),
                              Col(ImVec4(0.06f, 0.08f, 0.15f, 1), alpha), Col(ImVec4(0.02f, 0.03f, 0.06f, 1), alpha),
                              Col(ImVec4(0.03f, 0.05f, 0.09f, 1), alpha));
  // A soft accent light from the upper left.
  ImVec2 lightC(min.x + (max.x - min.x) * 0.22f, min.y + (max.y - min.y) * 0.28f);
  // Ten stacked discs of 7% to 70% of the box height build a light that is strongest in the
  // middle. The large ones pass the top and left edges, where only the draw list's clip rectangle
  // cuts them.
  for (int i = 10; i >= 1; --i)
    dl->AddCircleFilled(lightC, (max.y - min.y) * 0.07f * static_cast<float>(i), Col(Accent, alpha * 0.012f), 48);

  // Traces on the 1600x900 layout, spread to cover the whole box.
  float sx = (max.x - min.x) / 1600.0f, sy = (max.y - min.y) / 900.0f;
  // Stretches x and y separately, while radii and line widths use `scale`, so pads stay round when
  // the box has other proportions than the layout.
  auto P = [&](ImVec2 u) { return ImVec2(min.x + u.x * sx, min.y + u.y * sy); };
  const float thick = std::max(1.0f, 2.0f * scale);
  ImU32 traceCol = Col(ImVec4(0.35f, 0.60f, 0.90f, 0.10f), alpha);
  ImU32 padCol = Col(ImVec4(0.45f, 0.70f, 1.00f, 0.22f), alpha);
  for (const Trace& t : Traces()) {
    std::vector<ImVec2> pts;
    pts.reserve(t.points.size());
    for (ImVec2 u : t.points) pts.push_back(P(u));
    dl->AddPolyline(pts.data(), static_cast<int>(pts.size()), traceCol, 0, thick);
    dl->AddCircle(pts.front(), 5.0f * scale, padCol, 16, thick);
    dl->AddCircleFilled(pts.back(), 4.0f * scale, padCol, 16);
    // A signal runs along the trace and fades in and out at its ends.
    float d = std::fmod(time * t.speed + t.phase * t.length, t.length + 200.0f);
    if (d < t.length) {
      // Distance to the nearer end, so one ramp of 60 units serves both fades: at 30 units from
      // either end the signal has half its strength.
      float edge = std::min(d, t.length - d);
      float a = std::clamp(edge / 60.0f, 0.0f, 1.0f);
      ImVec2 p = P(PointAlong(t, d));
      dl->AddCircleFilled(p, 7.0f * scale, Col(Accent, alpha * 0.10f * a), 16);
      dl->AddCircleFilled(p, 3.0f * scale, Col(Accent, alpha * 0.75f * a), 12);
    }
  }
  // Vignette at the bottom for the buttons' contrast.
  dl->AddRectFilledMultiColor(ImVec2(min.x, max.y - (max.y - min.y) * 0.35f), max, Col(ImVec4(0, 0, 0, 0), alpha),
                              Col(ImVec4(0, 0, 0, 0), alpha), Col(ImVec4(0, 0, 0, 0.45f), alpha),
                              Col(ImVec4(0, 0, 0, 0.45f), alpha));
}

void DrawRing(ImDrawList* dl, ImVec2 c, float radius, float thickness, float fill, float angleDegrees, ImU32 track,
              ImU32 arc) {
  dl->AddCircle(c, radius, track, 64, thickness);
  fill = std::clamp(fill, 0.0f, 1.0f);
  // The track is already drawn, so an empty ring still shows.
  if (fill <= 0) return;
  // Screen y grows downwards, so a falling angle turns the arc clockwise on screen
  // when it is negated here.
  float start = -angleDegrees * kPi / 180.0f - kPi * 0.5f;
  float end = start + fill * 2.0f * kPi;
  // Segments follow the arc's share of the circle, with at least 8 so short arcs stay smooth: a
  // fill of 0.25 uses 16, and 0.05 uses 8 instead of 3.
  dl->PathArcTo(c, radius, start, end, std::max(8, static_cast<int>(64 * fill)));
  dl->PathStroke(arc, 0, thickness);
}

void DrawCloud(ImDrawList* dl, ImVec2 c, float s, ImU32 color) {
  float r = s * 0.22f;
  dl->AddCircleFilled(ImVec2(c.x - s * 0.20f, c.y + s * 0.05f), r, color, 24);
  dl->AddCircleFilled(ImVec2(c.x + s * 0.02f, c.y - s * 0.10f), r * 1.35f, color, 24);
  dl->AddCircleFilled(ImVec2(c.x + s * 0.25f, c.y + s * 0.06f), r * 0.95f, color, 24);
  // Fills the gaps under the puffs and gives a flat base: its bottom at 0.27 of `s` meets the
  // lowest point of the left circle (0.05 + 0.22). The shapes overlap, so a translucent colour
  // would look denser there.
  dl->AddRectFilled(ImVec2(c.x - s * 0.20f, c.y + s * 0.02f), ImVec2(c.x + s * 0.25f, c.y + s * 0.27f), color, r);
}

void DrawCheck(ImDrawList* dl, ImVec2 c, float s, float thickness, ImU32 color) {
  ImVec2 pts[3] = {ImVec2(c.x - s * 0.38f, c.y + s * 0.02f), ImVec2(c.x - s * 0.10f, c.y + s * 0.30f),
                   ImVec2(c.x + s * 0.40f, c.y - s * 0.28f)};
  dl->AddPolyline(pts, 3, color, 0, thickness);
}

void CenteredText(ImDrawList* dl, ImFont* font, float size, ImVec2 c, ImU32 color, const char* text) {
  if (!font) font = ImGui::GetFont();
  // A wrap width of 0 turns wrapping off. The text is measured in its shaped form because that is
  // what gets drawn; measuring the raw string could put it off centre.
  ImVec2 ts = font->CalcTextSizeA(size, 1e6f, 0, Shaped(text));
  dl->AddText(font, size, ImVec2(c.x - ts.x * 0.5f, c.y - ts.y * 0.5f), color, Shaped(text));
}

}  // namespace MenuArt
