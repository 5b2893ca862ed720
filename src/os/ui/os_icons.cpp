// The in-game system's app icons; see os_icons.h.
#include "os/ui/os_icons.h"

#include <algorithm>
#include <cmath>

#include "os/os_look.h"

namespace {
// Draws app icons from plain shapes, with no image files, at whatever size is asked for.
// DrawOsAppIcon paints a background tile in one of three styles, then Glyph draws the app's
// picture on it in white, with details in a colour close to the tile's so that they look cut out.
// Both take their colours from one table indexed by app number, which OsAppColor also reads.
// Nothing is kept between calls, and shapes drawn later cover earlier ones, so their order
// matters.
constexpr float kPi = 3.14159265f;

struct Rgb {
  int r, g, b;
};
// An entry's position is the app's number, so the order must follow OsApps. The extra slot past
// kCount makes room for indices up to kGameTester, the highest the range checks let through.
constexpr Rgb kColors[OsApps::kCount + 1] = {
    {52, 58, 72},     // clock
    {242, 176, 52},   // files
    {46, 140, 236},   // browser
    {128, 134, 148},  // settings
    {60, 164, 240},   // e-mail
    {236, 82, 74},    // calendar
    {38, 120, 246},   // app store
    {250, 70, 110},   // music
    {54, 186, 110},   // antivirus
    {255, 150, 40},   // calculator
    {150, 70, 220},   // movies
    {60, 176, 236},   // weather
    {104, 72, 220},   // game tester
};

ImU32 Shade(Rgb c, float k, int a = 255) {
  auto ch = [k](int v) { return static_cast<int>(std::clamp(v * k, 0.0f, 255.0f)); };
  return IM_COL32(ch(c.r), ch(c.g), ch(c.b), a);
}

// The app's picture in `ink`, inside a square of half-side h around c.
void Glyph(ImDrawList* dl, int app, ImVec2 c, float h, ImU32 ink, ImU32 base) {
  // Lines scale with the icon but stay at least one unit thick: h = 39 gives 4.68, while h = 5
  // would give 0.6 and is raised to 1.
  const float t = std::max(1.0f, h * 0.12f);
  // Turns fractions of the half-side into screen points. Y grows downwards, so P(0, -0.42f) lies
  // above the centre.
  auto P = [&](float x, float y) { return ImVec2(c.x + x * h, c.y + y * h); };
  switch (app) {
    case OsApps::kClock:
      dl->AddCircle(c, h * 0.62f, ink, 32, t);
      dl->AddLine(c, P(0, -0.42f), ink, t);
      dl->AddLine(c, P(0.3f, 0.12f), ink, t);
      break;
    case OsApps::kFiles:
      dl->AddRectFilled(P(-0.62f, -0.48f), P(-0.05f, -0.2f), ink, h * 0.08f);
      dl->AddRectFilled(P(-0.62f, -0.3f), P(0.62f, 0.48f), ink, h * 0.1f);
      dl->AddLine(P(-0.5f, -0.12f), P(0.5f, -0.12f), base, t * 0.7f);
      break;
    case OsApps::kBrowser:
      dl->AddCircle(c, h * 0.6f, ink, 32, t);
      dl->AddLine(P(-0.6f, 0), P(0.6f, 0), ink, t * 0.8f);
      dl->AddBezierCubic(P(0, -0.6f), P(-0.4f, -0.3f), P(-0.4f, 0.3f), P(0, 0.6f), ink, t * 0.8f);
      dl->AddBezierCubic(P(0, -0.6f), P(0.4f, -0.3f), P(0.4f, 0.3f), P(0, 0.6f), ink, t * 0.8f);
      break;
    case OsApps::kSettings: {
      // Eight thick spokes 45 degrees apart form the gear's teeth. The disc of radius 0.46 hides
      // their inner ends at 0.35, and the hole has to be painted last.
      for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        const ImVec2 d(std::cos(a), std::sin(a));
        dl->AddLine(P(d.x * 0.35f, d.y * 0.35f), P(d.x * 0.64f, d.y * 0.64f), ink, t * 2.0f);
      }
      dl->AddCircleFilled(c, h * 0.46f, ink, 24);
      dl->AddCircleFilled(c, h * 0.2f, base, 16);
      break;
    }
    case OsApps::kEmail:
      dl->AddRect(P(-0.62f, -0.42f), P(0.62f, 0.42f), ink, h * 0.08f, 0, t);
      dl->AddLine(P(-0.58f, -0.36f), P(0, 0.08f), ink, t);
      dl->AddLine(P(0.58f, -0.36f), P(0, 0.08f), ink, t);
      break;
    case OsApps::kCalendar:
      dl->AddRectFilled(P(-0.56f, -0.5f), P(0.56f, 0.56f), ink, h * 0.1f);
      // The header strip covers the top of the sheet, so it repeats the sheet's rounding on its
      // upper corners only. Indexing the table with `app` is within bounds here because this case
      // needs a known app.
      dl->AddRectFilled(P(-0.56f, -0.5f), P(0.56f, -0.22f), Shade(kColors[app], 0.75f), h * 0.1f,
                        ImDrawFlags_RoundCornersTop);
      for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k)
          dl->AddRectFilled(P(-0.4f + k * 0.3f, -0.08f + r * 0.28f), P(-0.22f + k * 0.3f, 0.08f + r * 0.28f), base);
      break;
    case OsApps::kAppStore:
      dl->AddRectFilled(P(-0.5f, -0.2f), P(0.5f, 0.56f), ink, h * 0.1f);
      // With y pointing down, the angles from pi to two pi trace the upper half of the circle,
      // which makes the bag's handle.
      dl->PathArcTo(P(0, -0.2f), h * 0.26f, kPi, 2 * kPi, 12);
      dl->PathStroke(ink, 0, t);
      dl->AddCircleFilled(P(0, 0.18f), h * 0.1f, base, 12);
      break;
    case OsApps::kMusic:
      dl->AddLine(P(-0.2f, 0.35f), P(-0.2f, -0.5f), ink, t);
      dl->AddLine(P(0.42f, 0.22f), P(0.42f, -0.62f), ink, t);
      dl->AddQuadFilled(P(-0.2f, -0.5f), P(0.42f, -0.62f), P(0.42f, -0.4f), P(-0.2f, -0.28f), ink);
      dl->AddCircleFilled(P(-0.36f, 0.38f), h * 0.2f, ink, 16);
      dl->AddCircleFilled(P(0.26f, 0.25f), h * 0.2f, ink, 16);
      break;
    case OsApps::kAntivirus:
      // The outline runs clockwise from the top point, as ImGui needs for smooth filled edges.
      // Each curve starts at the point before it, and the fill closes the last edge back to the
      // top.
      dl->PathLineTo(P(0, -0.62f));
      dl->PathLineTo(P(0.52f, -0.42f));
      dl->PathBezierCubicCurveTo(P(0.52f, 0.1f), P(0.3f, 0.42f), P(0, 0.62f));
      dl->PathBezierCubicCurveTo(P(-0.3f, 0.42f), P(-0.52f, 0.1f), P(-0.52f, -0.42f));
      dl->PathFillConvex(ink);
      dl->AddLine(P(-0.22f, 0.0f), P(-0.04f, 0.2f), base, t * 1.2f);
      dl->AddLine(P(-0.04f, 0.2f), P(0.26f, -0.2f), base, t * 1.2f);
      break;
    case OsApps::kCalculator:
      dl->AddRectFilled(P(-0.46f, -0.6f), P(0.46f, 0.6f), ink, h * 0.1f);
      dl->AddRectFilled(P(-0.34f, -0.48f), P(0.34f, -0.22f), base, h * 0.04f);
      // The steps line the keys up with the display: the third column runs from 0.16 to 0.34,
      // ending at the display's right edge.
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
          dl->AddRectFilled(P(-0.34f + k * 0.25f, -0.1f + r * 0.22f), P(-0.16f + k * 0.25f, 0.06f + r * 0.22f), base,
                            h * 0.03f);
      break;
    case OsApps::kMovies:
      dl->AddRectFilled(P(-0.6f, -0.36f), P(0.6f, 0.46f), ink, h * 0.08f);
      // Four slanted stripes, 0.3 apart and 0.18 wide, with their lower edges shifted 0.12 to the
      // left.
      for (int k = 0; k < 4; ++k)
        dl->AddQuadFilled(P(-0.6f + k * 0.3f, -0.62f), P(-0.42f + k * 0.3f, -0.62f), P(-0.54f + k * 0.3f, -0.42f),
                          P(-0.72f + k * 0.3f, -0.42f), ink);
      dl->AddTriangleFilled(P(-0.14f, -0.14f), P(-0.14f, 0.28f), P(0.22f, 0.07f), base);
      break;
    case OsApps::kWeather:
      // The sun keeps its own yellow instead of the ink and comes first, so the cloud covers part
      // of it.
      dl->AddCircleFilled(P(-0.18f, -0.2f), h * 0.3f, IM_COL32(255, 206, 60, 255), 20);
      dl->AddCircleFilled(P(0.12f, 0.14f), h * 0.3f, ink, 20);
      dl->AddCircleFilled(P(-0.24f, 0.24f), h * 0.22f, ink, 20);
      dl->AddCircleFilled(P(0.42f, 0.28f), h * 0.18f, ink, 20);
      // Fills the cloud's flat underside: the two lower circles both reach down to 0.46 (0.24 +
      // 0.22 and 0.28 + 0.18), where this box ends.
      dl->AddRectFilled(P(-0.24f, 0.24f), P(0.42f, 0.46f), ink);
      break;
    case OsApps::kGameTester:
      dl->AddRectFilled(P(-0.62f, -0.26f), P(0.62f, 0.34f), ink, h * 0.28f);
      dl->AddLine(P(-0.42f, 0.04f), P(-0.14f, 0.04f), base, t);
      dl->AddLine(P(-0.28f, -0.1f), P(-0.28f, 0.18f), base, t);
      dl->AddCircleFilled(P(0.26f, -0.02f), h * 0.07f, base, 10);
      dl->AddCircleFilled(P(0.4f, 0.12f), h * 0.07f, base, 10);
      break;
    // Unknown apps arrive here as -1 and get a plain rounded square.
    default:
      dl->AddRectFilled(P(-0.4f, -0.4f), P(0.4f, 0.4f), ink, h * 0.1f);
      break;
  }
}
}  // namespace

ImU32 OsAppColor(int appIndex) {
  // An index outside the table gets the same grey that DrawOsAppIcon uses for an unknown app.
  if (appIndex < 0 || appIndex > OsApps::kGameTester) return IM_COL32(128, 128, 136, 255);
  return Shade(kColors[appIndex], 1.0f);
}

void DrawOsAppIcon(ImDrawList* dl, int appIndex, int iconSet, ImVec2 c, float size) {
  // Without a draw list, or below 2 units, nothing is drawn.
  if (!dl || size < 2.0f) return;
  const bool known = appIndex >= 0 && appIndex <= OsApps::kGameTester;
  const Rgb base = known ? kColors[appIndex] : Rgb{128, 128, 136};
  // Numbers out of range take the nearest style: -1 draws as 0, and 7 as 2.
  const int set = std::clamp(iconSet, 0, 2);
  const float h = size * 0.5f;
  const ImVec2 a(c.x - h, c.y - h), b(c.x + h, c.y + h);
  ImU32 ink = IM_COL32(255, 255, 255, 255);
  ImU32 hole = Shade(base, 1.0f);
  switch (set) {
    case 0:  // flat squares with small corners
      dl->AddRectFilled(a, b, Shade(base, 1.0f), size * 0.12f);
      break;
    case 1:  // round badges with a soft rim
      // The darker disc shows only around the smaller one on top, as a rim one tenth of the radius
      // wide.
      dl->AddCircleFilled(c, h, Shade(base, 0.82f), 40);
      dl->AddCircleFilled(c, h * 0.9f, Shade(base, 1.0f), 40);
      break;
    default: {  // glossy tiles: a light-to-dark gradient and a shine
      const float r = size * 0.24f;
      // The shadow goes first, shifted down by 4% of the size, so only its lower edge shows under
      // the tile.
      dl->AddRectFilled(ImVec2(a.x, a.y + size * 0.04f), ImVec2(b.x, b.y + size * 0.04f), IM_COL32(0, 0, 0, 50), r);
      dl->AddRectFilled(a, b, Shade(base, 0.85f), r);
      // This ImGui call cannot round corners, so the gradient is inset to stay inside the rounded
      // tile. At size 100 the radius is 24 and the inset 7.2; its corner is then about 23.8 from
      // the centre of the rounding, just within the curve.
      dl->AddRectFilledMultiColor(ImVec2(a.x + r * 0.3f, a.y + r * 0.3f), ImVec2(b.x - r * 0.3f, b.y - r * 0.3f),
                                  Shade(base, 1.18f), Shade(base, 1.18f), Shade(base, 0.9f), Shade(base, 0.9f));
      dl->AddRectFilled(ImVec2(a.x + size * 0.08f, a.y + size * 0.05f), ImVec2(b.x - size * 0.08f, c.y - size * 0.1f),
                        IM_COL32(255, 255, 255, 40), r * 0.8f);
      // The cut-out details need one flat colour against a gradient, so it is taken near the
      // middle of 1.18 and 0.9.
      hole = Shade(base, 1.05f);
      break;
    }
  }
  if (appIndex == OsApps::kSettings && set == 0) hole = Shade(base, 1.0f);
  // The glyph uses 78% of the tile's half-side to leave a margin: a 100-unit icon gives it h = 39.
  Glyph(dl, known ? appIndex : -1, c, h * 0.78f, ink, hole);
}
