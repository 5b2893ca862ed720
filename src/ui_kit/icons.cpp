// Icons drawn with ImGui draw lists: simple bold shapes that read at 16 to 96 pixels.
#include "ui_kit/icons.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ui/text_shaping.h"
#include "ui_kit/theme.h"

namespace {
// Draws icons as a few vector shapes laid out in a unit square, so one set of coordinates serves
// any size. Icons::Draw packs the draw list, corner, side and colour into a Pen, and DrawGlyph
// uses the enum value to find the drawing function in kGlyphs. That function calls the Pen's
// helpers, which scale the points to pixels and append to the draw list, where later shapes cover
// earlier ones. App tiles and inline icons go through the same Draw, while DrawPadlock works out
// its own pixels. kGlyphs and kNames are both indexed by the enum value, so a new icon needs an
// entry at the matching place in each.
constexpr float kPi = std::numbers::pi_v<float>;

// Square drawing frame: points in 0..1 of the icon square.
struct Pen {
  ImDrawList* dl;
  // Top-left corner of the icon square in screen pixels; y grows downwards.
  ImVec2 o;
  // Side of the square in pixels; it scales positions, radii and stroke widths alike.
  float s;
  ImU32 col;
  ImVec2 P(float x, float y) const { return ImVec2(o.x + x * s, o.y + y * s); }
  // Stroke widths are shares of the side but never go below one pixel, so small icons keep visible
  // lines. The default 0.085 gives 1.36 pixels at side 16 and reaches the floor just under side
  // 12.
  float W(float w = 0.085f) const { return std::max(1.0f, w * s); }
  void Line(float x0, float y0, float x1, float y1, float w = 0.085f) const {
    dl->AddLine(P(x0, y0), P(x1, y1), col, W(w));
  }
  void Rect(float x0, float y0, float x1, float y1, float r = 0.06f, float w = 0.085f) const {
    // The corner radius scales without a floor, unlike the stroke width.
    dl->AddRect(P(x0, y0), P(x1, y1), col, r * s, 0, W(w));
  }
  void Fill(float x0, float y0, float x1, float y1, float r = 0.0f, ImDrawFlags f = 0) const {
    dl->AddRectFilled(P(x0, y0), P(x1, y1), col, r * s, f);
  }
  // Zero segments lets ImGui choose the number from the radius in pixels.
  void Circle(float x, float y, float r, float w = 0.085f) const { dl->AddCircle(P(x, y), r * s, col, 0, W(w)); }
  void Disc(float x, float y, float r) const { dl->AddCircleFilled(P(x, y), r * s, col); }
  void Tri(float x0, float y0, float x1, float y1, float x2, float y2) const {
    dl->AddTriangleFilled(P(x0, y0), P(x1, y1), P(x2, y2), col);
  }
  // Points are in the unit square. A filled shape must be convex, because it goes to ImGui's
  // convex fill, and the filled lists here run clockwise on screen as its anti-aliased edges
  // expect. With fill set, closed and w have no effect.
  void Poly(std::initializer_list<ImVec2> pts, bool fill, bool closed = true, float w = 0.085f) const {
    std::vector<ImVec2> v;
    for (auto p : pts) v.push_back(P(p.x, p.y));
    if (fill)
      dl->AddConvexPolyFilled(v.data(), static_cast<int>(v.size()), col);
    else
      dl->AddPolyline(v.data(), static_cast<int>(v.size()), col, closed ? ImDrawFlags_Closed : 0, W(w));
  }
  // Angles are in radians from the positive x axis and turn clockwise on screen because y points
  // down, so kPi to 2 * kPi is the upper half of a circle.
  void Arc(float x, float y, float r, float a0, float a1, float w = 0.085f) const {
    dl->PathArcTo(P(x, y), r * s, a0, a1, 24);
    // Stroking also empties the draw list's shared path, so the next arc doesn't join on to this
    // one.
    dl->PathStroke(col, 0, W(w));
  }
  // An ellipse outline rotated by `angle`.
  void Ellipse(float x, float y, float rx, float ry, float angle, float w = 0.06f) const {
    const int n = 28;
    ImVec2 pts[n];
    // Stops before a full turn; the closed flag on the polyline joins the last point back to the
    // first.
    for (int i = 0; i < n; ++i) {
      float t = 2 * kPi * i / n;
      float ex = std::cos(t) * rx, ey = std::sin(t) * ry;
      // Scales first, then rotates about the centre: (ex, ey) lies on the unrotated ellipse and
      // the sine and cosine terms turn it by angle.
      pts[i] = P(x + ex * std::cos(angle) - ey * std::sin(angle), y + ex * std::sin(angle) + ey * std::cos(angle));
    }
    dl->AddPolyline(pts, n, col, ImDrawFlags_Closed, W(w));
  }
  void Glyph(const char* text, float size) const {
    // Uses ImGui's current font, so this needs a live ImGui context with a font set.
    ImFont* f = ImGui::GetFont();
    float px = size * s;
    // Measures the same shaped text that is drawn below, so the centring matches what appears. The
    // size is a share of the side: 0.55 on a 40 pixel icon asks for 22 pixel text.
    ImVec2 ts = f->CalcTextSizeA(px, FLT_MAX, 0, Shaped(text));
    dl->AddText(f, px, ImVec2(o.x + (s - ts.x) * 0.5f, o.y + (s - ts.y) * 0.5f), col, Shaped(text));
  }
};

void Gear(const Pen& p, float cx, float cy, float r) {
  const int teeth = 8;
  for (int i = 0; i < teeth; ++i) {
    // kPi makes the whole product a float, so the division by teeth keeps its fraction; the spokes
    // stand 45 degrees apart.
    float a = 2 * kPi * i / teeth;
    float ca = std::cos(a), sa = std::sin(a);
    p.dl->AddLine(p.P(cx + ca * r * 0.7f, cy + sa * r * 0.7f), p.P(cx + ca * r * 1.15f, cy + sa * r * 1.15f), p.col,
                  p.W(0.11f));
  }
  p.Circle(cx, cy, r * 0.78f, 0.11f);
  p.Circle(cx, cy, r * 0.3f, 0.08f);
}

// One drawing per icon, in the order of the enum.
namespace glyph {

// Taskbar apps.
// A pencil over a drafting square.
void Designer(const Pen& p) {
  p.Rect(0.14f, 0.30f, 0.64f, 0.86f, 0.05f, 0.07f);
  p.Line(0.86f, 0.14f, 0.42f, 0.58f, 0.13f);
  // The tip starts at the lower end of the pencil stroke, so the two must move together.
  p.Tri(0.42f, 0.58f, 0.36f, 0.68f, 0.47f, 0.63f);
  // A short stroke across the pencil's axis caps its upper end.
  p.Line(0.80f, 0.10f, 0.90f, 0.20f, 0.13f);
}
// A flask with bubbles.
void Research(const Pen& p) {
  p.Poly({{0.40f, 0.12f}, {0.40f, 0.40f}, {0.18f, 0.82f}, {0.82f, 0.82f}, {0.60f, 0.40f}, {0.60f, 0.12f}}, false, true,
         0.08f);
  p.Line(0.34f, 0.12f, 0.66f, 0.12f);
  // The liquid follows the slanted glass: at y = 0.62 the left wall is at x = 0.285 and the fill
  // starts at 0.29; at y = 0.79 the wall is at 0.196 and the fill starts at 0.20.
  p.Poly({{0.29f, 0.62f}, {0.71f, 0.62f}, {0.80f, 0.79f}, {0.20f, 0.79f}}, true);
  p.Disc(0.46f, 0.50f, 0.035f);
  p.Disc(0.56f, 0.32f, 0.025f);
}
// A box seen from above.
void Products(const Pen& p) {
  p.Poly({{0.5f, 0.12f}, {0.86f, 0.30f}, {0.5f, 0.48f}, {0.14f, 0.30f}}, false);
  // Left open because the lid above already supplies the upper edges; closing it would draw a line
  // straight across the lid.
  p.Poly({{0.14f, 0.30f}, {0.14f, 0.70f}, {0.5f, 0.88f}, {0.86f, 0.70f}, {0.86f, 0.30f}}, false, false);
  p.Line(0.5f, 0.48f, 0.5f, 0.88f);
}
// Rising steps and a star.
void LevelTrack(const Pen& p) {
  p.Fill(0.12f, 0.66f, 0.34f, 0.88f, 0.03f);
  p.Fill(0.39f, 0.50f, 0.61f, 0.88f, 0.03f);
  p.Fill(0.66f, 0.34f, 0.88f, 0.88f, 0.03f);
  // Two opposed triangles overlap into a six-pointed star, since a star is not convex and can't be
  // one filled polygon. It ends at y = 0.27, above the highest step at 0.34.
  p.Tri(0.77f, 0.08f, 0.70f, 0.26f, 0.84f, 0.26f);
  p.Tri(0.66f, 0.15f, 0.88f, 0.15f, 0.77f, 0.27f);
}
// Double chevron up.
void Upgrades(const Pen& p) {
  p.Poly({{0.20f, 0.50f}, {0.5f, 0.22f}, {0.80f, 0.50f}}, false, false, 0.12f);
  // The same chevron moved down by 0.28.
  p.Poly({{0.20f, 0.78f}, {0.5f, 0.50f}, {0.80f, 0.78f}}, false, false, 0.12f);
}
// Two people.
void Employees(const Pen& p) {
  p.Disc(0.36f, 0.34f, 0.12f);
  p.Arc(0.36f, 0.84f, 0.24f, kPi, 2 * kPi, 0.11f);
  p.Disc(0.68f, 0.30f, 0.10f);
  // Starts at 198 degrees instead of 180, which trims the shoulder on the side facing the nearer
  // person.
  p.Arc(0.70f, 0.74f, 0.19f, kPi * 1.1f, 2 * kPi, 0.09f);
}
// A newspaper.
void News(const Pen& p) {
  p.Rect(0.12f, 0.18f, 0.88f, 0.84f, 0.06f, 0.07f);
  p.Fill(0.22f, 0.28f, 0.48f, 0.50f, 0.02f);
  p.Line(0.56f, 0.31f, 0.78f, 0.31f, 0.06f);
  p.Line(0.56f, 0.45f, 0.78f, 0.45f, 0.06f);
  p.Line(0.22f, 0.61f, 0.78f, 0.61f, 0.06f);
  p.Line(0.22f, 0.73f, 0.66f, 0.73f, 0.06f);
}
// A podium.
void CompaniesRating(const Pen& p) {
  p.Fill(0.37f, 0.36f, 0.63f, 0.86f, 0.03f);
  p.Fill(0.10f, 0.54f, 0.36f, 0.86f, 0.03f);
  p.Fill(0.64f, 0.64f, 0.90f, 0.86f, 0.03f);
  p.Disc(0.5f, 0.20f, 0.08f);
}
// A megaphone.
void Marketing(const Pen& p) {
  p.Poly({{0.18f, 0.40f}, {0.70f, 0.16f}, {0.70f, 0.78f}, {0.18f, 0.56f}}, true);
  p.Fill(0.10f, 0.40f, 0.20f, 0.56f, 0.02f);
  p.Line(0.30f, 0.58f, 0.38f, 0.84f, 0.09f);
  // Spans 0.9 radians, about 52 degrees, either side of the x axis, so the sound wave opens to the
  // right.
  p.Arc(0.72f, 0.47f, 0.16f, -0.9f, 0.9f, 0.07f);
}
// A trophy.
void Achievements(const Pen& p) {
  p.Poly({{0.28f, 0.14f}, {0.72f, 0.14f}, {0.68f, 0.46f}, {0.5f, 0.58f}, {0.32f, 0.46f}}, true);
  p.Arc(0.28f, 0.30f, 0.12f, kPi * 0.5f, kPi * 1.5f, 0.07f);
  // The start is written as a negative angle so the sweep passes through 0 and bulges right; the
  // left handle passes through 180 degrees instead.
  p.Arc(0.72f, 0.30f, 0.12f, -kPi * 0.5f, kPi * 0.5f, 0.07f);
  p.Line(0.5f, 0.58f, 0.5f, 0.74f, 0.09f);
  p.Fill(0.32f, 0.74f, 0.68f, 0.86f, 0.03f);
}
// A shopping bag.
void Shop(const Pen& p) {
  p.Poly({{0.18f, 0.34f}, {0.82f, 0.34f}, {0.76f, 0.88f}, {0.24f, 0.88f}}, true);
  // The handle's ends fall at x = 0.34 and 0.66 on the bag's top edge, because the arc's centre
  // lies on that edge.
  p.Arc(0.5f, 0.34f, 0.16f, kPi, 2 * kPi, 0.08f);
}
// A bar chart with a trend line.
void Statistics(const Pen& p) {
  p.Line(0.12f, 0.86f, 0.88f, 0.86f, 0.07f);
  // Bars stop at 0.84, inside the baseline's stroke, which covers roughly 0.825 to 0.895, so no
  // gap shows between them.
  p.Fill(0.18f, 0.60f, 0.32f, 0.84f, 0.02f);
  p.Fill(0.43f, 0.44f, 0.57f, 0.84f, 0.02f);
  p.Fill(0.68f, 0.28f, 0.82f, 0.84f, 0.02f);
  p.Poly({{0.16f, 0.46f}, {0.44f, 0.30f}, {0.60f, 0.36f}, {0.86f, 0.12f}}, false, false, 0.06f);
}
// Editor sliders.
void Sandbox(const Pen& p) {
  p.Line(0.14f, 0.26f, 0.86f, 0.26f, 0.06f);
  p.Line(0.14f, 0.50f, 0.86f, 0.50f, 0.06f);
  p.Line(0.14f, 0.74f, 0.86f, 0.74f, 0.06f);
  p.Disc(0.64f, 0.26f, 0.09f);
  p.Disc(0.32f, 0.50f, 0.09f);
  p.Disc(0.72f, 0.74f, 0.09f);
}
// A speed gauge.
void Benchmarks(const Pen& p) {
  p.Arc(0.5f, 0.62f, 0.36f, kPi, 2 * kPi, 0.09f);
  // Both ends count, giving five ticks at 180, 225, 270, 315 and 360 degrees. They reach radius
  // 0.33, just into the dial's stroke, whose inner edge is at 0.315.
  for (int i = 0; i <= 4; ++i) {
    float a = kPi + kPi * i / 4;
    p.Line(0.5f + std::cos(a) * 0.26f, 0.62f + std::sin(a) * 0.26f, 0.5f + std::cos(a) * 0.33f,
           0.62f + std::sin(a) * 0.33f, 0.05f);
  }
  // The needle points up and right at 45 degrees, in line with the fourth tick.
  p.Line(0.5f, 0.62f, 0.72f, 0.40f, 0.08f);
  p.Disc(0.5f, 0.62f, 0.07f);
  p.Line(0.22f, 0.80f, 0.78f, 0.80f, 0.06f);
}

// Readouts and controls.
// A coin with a dollar sign.
void Money(const Pen& p) {
  p.Circle(0.5f, 0.5f, 0.38f, 0.09f);
  p.Glyph("$", 0.55f);
}
// A heart.
void Fans(const Pen& p) {
  p.Disc(0.34f, 0.38f, 0.19f);
  p.Disc(0.66f, 0.38f, 0.19f);
  // The triangle's top edge lies below the disc centres, so it fills the notch between the lobes
  // while leaving the dip at the top.
  p.Poly({{0.16f, 0.44f}, {0.84f, 0.44f}, {0.5f, 0.86f}}, true);
}
// A cut gem.
void Gem(const Pen& p) {
  p.Poly({{0.30f, 0.18f}, {0.70f, 0.18f}, {0.90f, 0.40f}, {0.5f, 0.88f}, {0.10f, 0.40f}}, true);
  // Copying the pen keeps the same list, corner and side while the facet lines take their own
  // colour; p itself is const.
  Pen facet = p;
  facet.col = Theme::ToU32(ImVec4(1, 1, 1, 0.45f));
  facet.Line(0.10f, 0.40f, 0.90f, 0.40f, 0.04f);
  facet.Line(0.36f, 0.40f, 0.5f, 0.88f, 0.04f);
  facet.Line(0.64f, 0.40f, 0.5f, 0.88f, 0.04f);
  facet.Line(0.30f, 0.18f, 0.36f, 0.40f, 0.04f);
  facet.Line(0.70f, 0.18f, 0.64f, 0.40f, 0.04f);
}
// An atom.
void ResearchPoints(const Pen& p) {
  p.Ellipse(0.5f, 0.5f, 0.40f, 0.15f, 0.0f);
  p.Ellipse(0.5f, 0.5f, 0.40f, 0.15f, kPi / 3);
  // An ellipse looks the same after half a turn, so -60 degrees equals 120 and the three orbits
  // are evenly spaced.
  p.Ellipse(0.5f, 0.5f, 0.40f, 0.15f, -kPi / 3);
  p.Disc(0.5f, 0.5f, 0.08f);
}
void Calendar(const Pen& p) {
  p.Rect(0.14f, 0.20f, 0.86f, 0.86f, 0.08f, 0.07f);
  // Rounds just the top corners, to follow the outline while the header's lower edge stays
  // straight.
  p.Fill(0.14f, 0.20f, 0.86f, 0.38f, 0.08f, ImDrawFlags_RoundCornersTop);
  p.Line(0.32f, 0.10f, 0.32f, 0.26f, 0.08f);
  p.Line(0.68f, 0.10f, 0.68f, 0.26f, 0.08f);
  // Two rows of three day cells, each 0.10 square. The last one, r = 1 and c = 2, spans 0.62 to
  // 0.72 across and 0.66 to 0.76 down, within the outline.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      p.Fill(0.26f + c * 0.18f, 0.50f + r * 0.16f, 0.36f + c * 0.18f, 0.60f + r * 0.16f, 0.02f);
}
void Play(const Pen& p) { p.Tri(0.30f, 0.18f, 0.30f, 0.82f, 0.82f, 0.5f); }
void Pause(const Pen& p) {
  p.Fill(0.24f, 0.18f, 0.42f, 0.82f, 0.04f);
  p.Fill(0.58f, 0.18f, 0.76f, 0.82f, 0.04f);
}
void Fast(const Pen& p) {
  p.Tri(0.12f, 0.22f, 0.12f, 0.78f, 0.50f, 0.5f);
  // Starts at x = 0.50, where the first triangle's tip ends.
  p.Tri(0.50f, 0.22f, 0.50f, 0.78f, 0.88f, 0.5f);
}

// General purpose.
void Settings(const Pen& p) { Gear(p, 0.5f, 0.5f, 0.32f); }
void Close(const Pen& p) {
  p.Line(0.24f, 0.24f, 0.76f, 0.76f, 0.11f);
  p.Line(0.76f, 0.24f, 0.24f, 0.76f, 0.11f);
}
// Must stay open: closing it would join the two ends and turn the tick into a triangle.
void Check(const Pen& p) { p.Poly({{0.18f, 0.52f}, {0.42f, 0.74f}, {0.84f, 0.28f}}, false, false, 0.12f); }
void Plus(const Pen& p) {
  p.Line(0.5f, 0.20f, 0.5f, 0.80f, 0.12f);
  p.Line(0.20f, 0.5f, 0.80f, 0.5f, 0.12f);
}
void Minus(const Pen& p) { p.Line(0.20f, 0.5f, 0.80f, 0.5f, 0.12f); }
void ArrowLeft(const Pen& p) { p.Poly({{0.62f, 0.20f}, {0.32f, 0.5f}, {0.62f, 0.80f}}, false, false, 0.12f); }
// Mirror of ArrowLeft, with each x replaced by 1 - x.
void ArrowRight(const Pen& p) { p.Poly({{0.38f, 0.20f}, {0.68f, 0.5f}, {0.38f, 0.80f}}, false, false, 0.12f); }
// A floppy disk.
void Save(const Pen& p) {
  // The step from (0.72, 0.14) to (0.86, 0.28) is the disk's cut corner.
  p.Poly({{0.16f, 0.14f}, {0.72f, 0.14f}, {0.86f, 0.28f}, {0.86f, 0.86f}, {0.16f, 0.86f}}, false);
  p.Fill(0.30f, 0.14f, 0.64f, 0.36f, 0.02f);
  p.Rect(0.28f, 0.54f, 0.72f, 0.86f, 0.02f, 0.06f);
}
// A pair of notes.
void Music(const Pen& p) {
  p.Line(0.40f, 0.24f, 0.40f, 0.72f, 0.07f);
  p.Line(0.80f, 0.16f, 0.80f, 0.64f, 0.07f);
  // The beam's slant matches the stems: the second note is the first moved by 0.40 across and 0.08
  // up, heads included.
  p.Poly({{0.40f, 0.24f}, {0.80f, 0.16f}, {0.80f, 0.28f}, {0.40f, 0.36f}}, true);
  p.Disc(0.31f, 0.74f, 0.11f);
  p.Disc(0.71f, 0.66f, 0.11f);
}
void Warning(const Pen& p) {
  p.Poly({{0.5f, 0.12f}, {0.90f, 0.84f}, {0.10f, 0.84f}}, false, true, 0.08f);
  // Ends at 0.62 while the dot begins at 0.68, which keeps the mark in two parts.
  p.Line(0.5f, 0.38f, 0.5f, 0.62f, 0.09f);
  p.Disc(0.5f, 0.73f, 0.05f);
}
void Info(const Pen& p) {
  p.Circle(0.5f, 0.5f, 0.38f, 0.08f);
  p.Line(0.5f, 0.46f, 0.5f, 0.72f, 0.10f);
  p.Disc(0.5f, 0.31f, 0.055f);
}
}  // namespace glyph

using GlyphFn = void (*)(const Pen&);
// The icon field exists for the compile-time order check; drawing uses just the function pointer.
struct GlyphEntry {
  Icon icon;
  GlyphFn draw;
};
// The size comes from Icon::Count, so extra rows don't compile. A row left out at the end would be
// filled with Icon::None and a null function, which the order check below rejects. The null
// function on the first row is what makes Icon::None draw nothing.
constexpr std::array<GlyphEntry, static_cast<size_t>(Icon::Count)> kGlyphs = {{
    {Icon::None, nullptr},
    {Icon::Designer, glyph::Designer},
    {Icon::Research, glyph::Research},
    {Icon::Products, glyph::Products},
    {Icon::LevelTrack, glyph::LevelTrack},
    {Icon::Upgrades, glyph::Upgrades},
    {Icon::Employees, glyph::Employees},
    {Icon::News, glyph::News},
    {Icon::CompaniesRating, glyph::CompaniesRating},
    {Icon::Marketing, glyph::Marketing},
    {Icon::Achievements, glyph::Achievements},
    {Icon::Shop, glyph::Shop},
    {Icon::Statistics, glyph::Statistics},
    {Icon::Sandbox, glyph::Sandbox},
    {Icon::Benchmarks, glyph::Benchmarks},
    {Icon::Money, glyph::Money},
    {Icon::Fans, glyph::Fans},
    {Icon::Gem, glyph::Gem},
    {Icon::ResearchPoints, glyph::ResearchPoints},
    {Icon::Calendar, glyph::Calendar},
    {Icon::Play, glyph::Play},
    {Icon::Pause, glyph::Pause},
    {Icon::Fast, glyph::Fast},
    {Icon::Settings, glyph::Settings},
    {Icon::Close, glyph::Close},
    {Icon::Check, glyph::Check},
    {Icon::Plus, glyph::Plus},
    {Icon::Minus, glyph::Minus},
    {Icon::ArrowLeft, glyph::ArrowLeft},
    {Icon::ArrowRight, glyph::ArrowRight},
    {Icon::Save, glyph::Save},
    {Icon::Music, glyph::Music},
    {Icon::Warning, glyph::Warning},
    {Icon::Info, glyph::Info},
}};
// The table is indexed by the icon, so every entry must sit at its own place.
constexpr bool GlyphsInOrder() {
  // Compares each row's icon with its index. If Money and Fans were swapped, index 15 would hold
  // Fans, whose value is 16, and the result would be false.
  for (size_t i = 0; i < kGlyphs.size(); ++i)
    if (kGlyphs[i].icon != static_cast<Icon>(i)) return false;
  return true;
}
// Turns a misplaced or missing row into a build error instead of a wrong picture at run time.
static_assert(GlyphsInOrder(), "kGlyphs must list the icons in the order of the enum");

void DrawGlyph(const Pen& p, Icon icon) {
  const auto i = static_cast<size_t>(icon);
  // The range test covers Icon::Count and stray values cast to Icon; a negative one becomes a huge
  // size_t and is rejected too. The pointer test covers Icon::None.
  if (i < kGlyphs.size() && kGlyphs[i].draw) kGlyphs[i].draw(p);
}

// Entries match the enum by position alone, so insert a name exactly where its icon sits; a
// missing one shifts those after it and leaves an empty view at the end. The text need not copy
// the enumerator: Icon::Gem is "gems".
constexpr std::array<std::string_view, static_cast<size_t>(Icon::Count)> kNames = {"none",
                                                                                   "designer",
                                                                                   "research",
                                                                                   "products",
                                                                                   "level_track",
                                                                                   "upgrades",
                                                                                   "employees",
                                                                                   "news",
                                                                                   "companies_rating",
                                                                                   "marketing",
                                                                                   "achievements",
                                                                                   "shop",
                                                                                   "statistics",
                                                                                   "sandbox",
                                                                                   "benchmarks",
                                                                                   "money",
                                                                                   "fans",
                                                                                   "gems",
                                                                                   "research_points",
                                                                                   "calendar",
                                                                                   "play",
                                                                                   "pause",
                                                                                   "fast",
                                                                                   "settings",
                                                                                   "close",
                                                                                   "check",
                                                                                   "plus",
                                                                                   "minus",
                                                                                   "arrow_left",
                                                                                   "arrow_right",
                                                                                   "save",
                                                                                   "music",
                                                                                   "warning",
                                                                                   "info"};
}  // namespace

namespace Icons {
void Draw(ImDrawList* dl, Icon icon, ImVec2 min, float size, ImU32 color) {
  // A null list or a size of zero or less draws nothing, so callers may pass a square that padding
  // has shrunk away.
  if (!dl || size <= 0) return;
  DrawGlyph(Pen{dl, min, size, color}, icon);
}

ImVec4 AppColor(Icon icon) {
  switch (icon) {
    case Icon::Designer:
      return ImVec4(0.24f, 0.56f, 0.98f, 1);
    case Icon::Research:
      return ImVec4(0.16f, 0.74f, 0.68f, 1);
    case Icon::Products:
      return ImVec4(0.96f, 0.58f, 0.20f, 1);
    case Icon::LevelTrack:
      return ImVec4(0.98f, 0.76f, 0.18f, 1);
    case Icon::Upgrades:
      return ImVec4(0.36f, 0.78f, 0.36f, 1);
    case Icon::Employees:
      return ImVec4(0.56f, 0.44f, 0.96f, 1);
    case Icon::News:
      return ImVec4(0.90f, 0.30f, 0.34f, 1);
    case Icon::CompaniesRating:
      return ImVec4(0.86f, 0.66f, 0.22f, 1);
    case Icon::Marketing:
      return ImVec4(0.96f, 0.36f, 0.62f, 1);
    case Icon::Achievements:
      return ImVec4(0.98f, 0.64f, 0.12f, 1);
    case Icon::Shop:
      return ImVec4(0.72f, 0.38f, 0.98f, 1);
    case Icon::Statistics:
      return ImVec4(0.20f, 0.66f, 0.92f, 1);
    case Icon::Sandbox:
      return ImVec4(0.52f, 0.58f, 0.66f, 1);
    case Icon::Benchmarks:
      return ImVec4(0.94f, 0.42f, 0.24f, 1);
    // Takes Icon::None, the readouts, the general icons and out-of-range values. A new app icon
    // without its own case also lands here, with no compile error.
    default:
      return Theme::Palette::AccentDark;
  }
}

// Layers go in from back to front: shadow, gradient panel, thin light border, then the white
// glyph. The same alpha goes to each, so the tile fades as a whole. The list must not be null,
// since it is used before Draw makes its null test.
void DrawAppTile(ImDrawList* dl, Icon icon, ImVec2 min, float size, float alpha) {
  ImVec4 base = AppColor(icon);
  ImVec2 max(min.x + size, min.y + size);
  float r = size * 0.24f;
  Theme::DrawShadow(dl, min, max, r, size * 0.10f, alpha);
  Theme::DrawGradientPanel(dl, min, max, Theme::Lighten(base, 0.22f), base, r, alpha);
  dl->AddRect(min, max, Theme::ToU32(ImVec4(1, 1, 1, 0.18f), alpha), r, 0, std::max(1.0f, size * 0.02f));
  // A fifth of the side on each edge leaves the glyph the middle 60 percent: a 64 pixel tile has
  // 12.8 pixels of padding and a 38.4 pixel glyph.
  float pad = size * 0.2f;
  Draw(dl, icon, ImVec2(min.x + pad, min.y + pad), size - 2 * pad, Theme::ToU32(ImVec4(1, 1, 1, 1), alpha));
}

void Inline(Icon icon, float size, ImU32 color) {
  ImVec2 pos = ImGui::GetCursorScreenPos();
  float lineH = ImGui::GetTextLineHeight();
  // Centres an icon shorter than the text line and starts a taller one at the cursor. With a 20
  // pixel line, size 12 moves down 4 pixels and size 32 doesn't move.
  float y = pos.y + std::max(0.0f, (lineH - size) * 0.5f);
  Draw(ImGui::GetWindowDrawList(), icon, ImVec2(pos.x, y), size, color);
  // Draw leaves ImGui's layout untouched, so this reserves the space and moves the cursor on. It
  // must follow the cursor read above, or the icon would land after its own slot.
  ImGui::Dummy(ImVec2(size, std::max(size, lineH)));
}

Icon FromName(std::string_view name) {
  // Matches exactly, case included, so "gems" finds Icon::Gem but "gem" gives Icon::None. Index 0
  // can be skipped because "none" falls through to the same result.
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Icon>(i);
  return Icon::None;
}

std::string_view Name(Icon icon) {
  auto i = static_cast<size_t>(icon);
  // Values outside the enum read as "none". The views point at string literals, so they stay valid
  // for the whole run.
  return i < kNames.size() ? kNames[i] : "none";
}

// Works from the centre c instead of a corner, so it doesn't use Pen. At size 40, w is 24.8 and h
// is 18.4: the shackle's arc is centred 6.4 pixels above c with radius 7.9, and the body runs from
// 1.8 above c to 14.7 below.
void DrawPadlock(ImDrawList* dl, ImVec2 c, float size, ImU32 col) {
  const float w = size * 0.62f, h = size * 0.46f;
  // Drops points left in the list's shared path, which would otherwise be joined to the shackle.
  dl->PathClear();
  dl->PathArcTo(ImVec2(c.x, c.y - h * 0.35f), w * 0.32f, 3.14159f, 2.0f * 3.14159f, 12);
  // The stroke floor is 1.5 pixels here, against Pen's 1, and holds up to a size of about 16.
  dl->PathStroke(col, 0, std::max(1.5f, size * 0.09f));
  // The legs continue from the arc's two ends down to c.y, slightly below the body's top edge, so
  // shackle and body meet without a gap.
  dl->AddLine(ImVec2(c.x - w * 0.32f, c.y - h * 0.35f), ImVec2(c.x - w * 0.32f, c.y), col,
              std::max(1.5f, size * 0.09f));
  dl->AddLine(ImVec2(c.x + w * 0.32f, c.y - h * 0.35f), ImVec2(c.x + w * 0.32f, c.y), col,
              std::max(1.5f, size * 0.09f));
  dl->AddRectFilled(ImVec2(c.x - w * 0.5f, c.y - h * 0.1f), ImVec2(c.x + w * 0.5f, c.y + h * 0.8f), col, size * 0.08f);
}

}  // namespace Icons
