// The looks of memory, power supplies and disks.
#include <algorithm>
#include <cmath>

#include "designer/ui/component_designs.h"
#include "designer/ui/component_looks.h"
#include "state/data.h"
#include "ui_kit/theme.h"

namespace Looks {

namespace {
// Paints three kinds of computer part, each as the bare product followed by its retail box,
// straight into the canvas's ImGui draw list. Colours, numbers and style choices come from
// numbered slots on the canvas, and a slot can feed both the product and the box. Positions are
// design units with y pointing up and rectangles given by centre and size, which the canvas turns
// into screen points. Later shapes cover earlier ones, so the order of the calls is the layering:
// shadow, body, details, then lettering.
constexpr float kPi = 3.14159265f;

}  // namespace

// ---- Memory ---------------------------------------------------------------------

void DrawRam(Canvas& cv) {
  ImDrawList* dl = cv.dl;
  const int design = cv.Choice(0, ComponentDesigns::kModuleDesigns);
  ImVec2 p0, p1;
  cv.Rect(0, 0, -30, 860, 180, p0, p1);
  DropShadow(cv, p0, p1, cv.S(6));
  dl->AddRectFilled(p0, p1, cv.U(ImVec4(0.08f, 0.30f, 0.17f, 1)), cv.S(6));
  // Gold contacts with the key notch.
  const ImVec2 g0 = cv.P(0, -410, -98), g1 = cv.P(0, -70, -98), g2 = cv.P(0, -40, -98), g3 = cv.P(0, 410, -98);
  GoldContacts(dl, g0.x, g1.x, g0.y, cv.S(22), cv.S(10), cv.alpha);
  GoldContacts(dl, g2.x, g3.x, g2.y, cv.S(22), cv.S(10), cv.alpha);
  dl->AddRectFilled(cv.P(0, -66, -100), cv.P(0, -44, -124), cv.U(ImVec4(0, 0, 0, 0)));
  // The heat spreader in the main colour, shaped by the module design.
  const ImVec4 main = cv.C(0), extra = cv.C(1);
  ImVec2 h0, h1;
  // The spreader's bottom edge stays at -80 while its top moves. A top of 100 gives centre 10 and
  // height 180, and a top of 118 gives centre 19 and height 198. The light bar below is also
  // placed from this value.
  const float top = design % 4 == 3 ? 118 : 100;
  cv.Rect(0, 0, (top - 80) * 0.5f, 850, top + 80, h0, h1);
  ShadedRect(cv, h0, h1, main, cv.S(design % 2 ? 4 : 12), 0.12f);
  const float w = h1.x - h0.x, h = h1.y - h0.y;
  // Maps fractions of the spreader to screen points, with (0, 0) at its upper left, so the
  // patterns stretch with the taller design.
  const auto at = [&](float fx, float fy) { return ImVec2(h0.x + w * fx, h0.y + h * fy); };
  // Keeps thick strokes, such as the chevron that starts in the lower corners, inside the
  // spreader. It has to be popped before the light bar, which sits almost wholly above this
  // rectangle.
  dl->PushClipRect(h0, h1, true);
  // The remainder picks the pattern and designs from 4 up add ridges, so design 6 is pattern 2
  // with ridges over it.
  switch (design % 4) {
    case 0:
      dl->AddRectFilled(at(0, 0.62f), at(1, 0.72f), cv.U(extra));
      break;
    case 1: {
      // Corners go clockwise on screen, the winding ImGui expects for anti-aliased filled shapes.
      const ImVec2 q[4] = {at(0.55f, 0), at(1, 0), at(1, 1), at(0.72f, 1)};
      dl->AddConvexPolyFilled(q, 4, cv.U(extra));
      break;
    }
    case 2:
      for (int i = 0; i < 6; ++i)
        dl->AddRectFilled(at(0.05f + i * 0.15f, 0.05f), at(0.1f + i * 0.15f, 0.3f), cv.U(extra));
      break;
    default: {
      const ImVec2 l[3] = {at(0, 1), at(0.5f, 0.35f), at(1, 1)};
      dl->AddPolyline(l, 3, cv.U(extra), 0, cv.S(12));
      break;
    }
  }
  if (design >= 4) {  // cooling ridges along the top
    for (int i = 0; i < 20; ++i)
      dl->AddLine(at(0.03f + i * 0.05f, 0.02f), at(0.03f + i * 0.05f, 0.16f), cv.U(Shade(main, -0.3f)), cv.S(3));
  }
  dl->PopClipRect();
  // The light bar along the top edge (any value but 0 lights it), shaped by
  // the module design: one bar, lit segments, two thin rails or a crown.
  const bool lit = cv.Value(1) != 0;
  if (lit) {
    // While animating, the gradient turns by 100 for each unit of time on top of the chosen angle;
    // otherwise it rests at that angle.
    const float angle = static_cast<float>(cv.Value(2)) + (cv.animate ? cv.time * 100.0f : 0.0f);
    ImVec2 b0, b1;
    // Spans top - 1 to top + 25, overlapping the spreader by one unit so that no gap shows between
    // them.
    cv.Rect(0, 0, top + 12, 840, 26, b0, b1);
    // Drawn before the bar so that the bar covers the middle of the glow.
    Theme::DrawGlow(dl, ImVec2((b0.x + b1.x) * 0.5f, b0.y), cv.S(160), cv.C(2), 0.3f * cv.alpha);
    const ImU32 gap = cv.U(Shade(main, -0.45f));
    switch (design % 4) {
      case 1:  // segments: dark gaps across the bar
        Theme::DrawAngledGradient(dl, b0, b1, cv.C(2), cv.C(3), angle, cv.S(4), cv.alpha);
        // Starting at 1 and stopping at 9 leaves both ends lit: nine gaps make ten segments.
        for (int i = 1; i < 10; ++i) {
          const float x = b0.x + (b1.x - b0.x) * static_cast<float>(i) / 10.0f;
          dl->AddRectFilled(ImVec2(x - cv.S(4), b0.y), ImVec2(x + cv.S(4), b1.y), gap);
        }
        break;
      case 2: {  // two thin rails
        // Leaving 3 units free on each side of the middle splits the 26-unit bar into two rails of
        // 10 with a gap of 6.
        const float mid = (b0.y + b1.y) * 0.5f;
        Theme::DrawAngledGradient(dl, b0, ImVec2(b1.x, mid - cv.S(3)), cv.C(2), cv.C(3), angle, cv.S(3), cv.alpha);
        Theme::DrawAngledGradient(dl, ImVec2(b0.x, mid + cv.S(3)), b1, cv.C(2), cv.C(3), angle, cv.S(3), cv.alpha);
        break;
      }
      case 3: {  // a crown rising in the middle
        Theme::DrawAngledGradient(dl, b0, b1, cv.C(2), cv.C(3), angle, cv.S(8), cv.alpha);
        ImVec2 c0, c1;
        // The crown spans top + 15 to top + 45, so it overlaps the bar by 10 units and looks
        // joined to it. Its two colours are swapped to stand out from the bar.
        cv.Rect(0, 0, top + 30, 300, 30, c0, c1);
        Theme::DrawAngledGradient(dl, c0, c1, cv.C(3), cv.C(2), angle, cv.S(10), cv.alpha);
        break;
      }
      default:
        Theme::DrawAngledGradient(dl, b0, b1, cv.C(2), cv.C(3), angle, cv.S(8), cv.alpha);
        break;
    }
    // A lit module throws a soft shadow under its name and mark.
    for (int k = 1; k <= 3; ++k) {
      ImVec2 t0, t1, l0, l1;
      MovableRect(cv, 0, t0, t1);
      MovableRect(cv, 1, l0, l1);
      // Three faint copies, each further out, up to 4.5 right and 7.5 down, build a soft edge.
      // Where all three overlap the darkness reaches about 0.41 (1 - 0.84^3).
      const ImVec2 o(cv.S(1.5f * k), cv.S(2.5f * k));
      StyledText(cv, cv.Value(3), cv.name, ImVec2(t0.x + o.x, t0.y + o.y), ImVec2(t1.x + o.x, t1.y + o.y),
                 cv.U(ImVec4(0, 0, 0, 0.16f)));
      ComponentDesigns::DrawLogoMark(dl, ImVec2(l0.x + o.x, l0.y + o.y), ImVec2(l1.x + o.x, l1.y + o.y),
                                     cv.U(ImVec4(0, 0, 0, 0.16f)));
    }
  } else {
    ImVec2 b0, b1;
    cv.Rect(0, 0, top + 6, 840, 12, b0, b1);
    dl->AddRectFilled(b0, b1, cv.U(Shade(main, -0.35f)), cv.S(4));
  }
  // Movables 0 and 1 are the module's name and mark. The shadow above reads the same two indices
  // and the same text style, so change them together.
  MovableText(cv, 0, cv.Value(3), cv.C(4));
  MovableLogo(cv, 1, cv.C(5));

  // The box must come before movables 2 and 3, which are lettered on top of it.
  RetailBox(cv, 1, cv.Choice(4, ComponentDesigns::kBoxDesigns), cv.C(6), cv.C(7), cv.C(8));
  MovableText(cv, 2, cv.Value(5), cv.C(9));
  MovableLogo(cv, 3, cv.C(10));
}

// ---- Power supply -----------------------------------------------------------------

void DrawPowerSupply(Canvas& cv) {
  ImDrawList* dl = cv.dl;
  const ImVec4 body(0.14f, 0.14f, 0.16f, 1), accent = Opaque(cv.C(2));
  ImVec2 a, b;
  cv.Rect(0, 0, 0, 520, 400, a, b);
  DropShadow(cv, a, b, cv.S(14));
  ShadedRect(cv, a, b, body, cv.S(14), 0.08f);
  dl->AddRect(a, b, cv.U(ImVec4(1, 1, 1, 0.08f)), cv.S(14), 0, cv.S(2));
  dl->AddRectFilled(cv.P(0, -260, 200), cv.P(0, 260, 186), cv.U(accent), cv.S(6), ImDrawFlags_RoundCornersTop);
  // The fan behind its grille.
  const ImVec2 c = cv.P(0, -70, -5);
  // With its centre at x = -70 the fan ends at 90, leaving room for the rating label that starts
  // at 110.
  const float r = cv.S(160);
  Fan(cv, c, r, ImVec4(0.2f, 0.2f, 0.22f, 1), ImVec4(0.10f, 0.10f, 0.11f, 1), 0.4f, 0.3f);
  // Dividing by 5.2 rather than 5 keeps the outermost ring at about 0.96 of the radius, inside the
  // fan's edge.
  for (int i = 1; i <= 5; ++i) dl->AddCircle(c, r * i / 5.2f, cv.U(ImVec4(0.55f, 0.56f, 0.6f, 1)), 64, cv.S(3));
  for (int i = 0; i < 4; ++i) {
    // Each line is a full diameter, so four of them at 45 degree steps give eight spokes. The hub
    // drawn afterwards hides the crossing.
    const float ang = i * kPi / 4;
    dl->AddLine(ImVec2(c.x - std::cos(ang) * r, c.y - std::sin(ang) * r),
                ImVec2(c.x + std::cos(ang) * r, c.y + std::sin(ang) * r), cv.U(ImVec4(0.55f, 0.56f, 0.6f, 1)), cv.S(3));
  }
  dl->AddCircleFilled(c, r * 0.2f, cv.U(ImVec4(0.18f, 0.18f, 0.2f, 1)), 32);
  ComponentDesigns::DrawLogoMark(dl, ImVec2(c.x - r * 0.16f, c.y - r * 0.16f), ImVec2(c.x + r * 0.16f, c.y + r * 0.16f),
                                 cv.U(cv.C(4)));
  // The rating label with the model name.
  ImVec2 l0, l1;
  cv.Rect(0, 175, 30, 130, 220, l0, l1);
  ShadedRect(cv, l0, l1, Shade(accent, 0.1f), cv.S(8), 0.06f);
  ImVec2 n0, n1;
  cv.Rect(0, 175, 90, 115, 40, n0, n1);
  StyledText(cv, cv.Value(1), cv.name, n0, n1, cv.U(ImVec4(0.08f, 0.08f, 0.1f, 1)));
  for (int i = 0; i < 5; ++i) {
    ImVec2 s0, s1;
    // The lines step down from 40 to -48, between the name, which ends at 70, and the badge, which
    // starts at -75.
    cv.Rect(0, 175, 40 - i * 22.0f, 100, 6, s0, s1);
    dl->AddRectFilled(s0, s1, cv.U(ImVec4(0.1f, 0.1f, 0.12f, 0.35f)), 2.0f);
  }
  ImVec2 k0, k1;
  cv.Rect(0, 175, -110, 70, 70, k0, k1);
  dl->AddCircleFilled(ImVec2((k0.x + k1.x) * 0.5f, (k0.y + k1.y) * 0.5f), cv.S(34), cv.U(ImVec4(0.1f, 0.1f, 0.12f, 1)));
  StyledText(cv, 1, "80+", ImVec2(k0.x, k0.y + cv.S(14)), ImVec2(k1.x, k1.y - cv.S(14)),
             cv.U(ImVec4(0.95f, 0.8f, 0.35f, 1)));
  // Screws at the corners.
  for (const ImVec2& s : {ImVec2(-235, 160), ImVec2(235, 160), ImVec2(-235, -175), ImVec2(235, -175)})
    dl->AddCircleFilled(cv.P(0, s.x, s.y), cv.S(9), cv.U(ImVec4(0.6f, 0.6f, 0.64f, 1)), 16);

  // Only the box's name and mark are movable here; those on the unit have fixed places. Both names
  // share style slot 1 and both marks share colour slot 4.
  RetailBox(cv, 1, cv.Choice(0, ComponentDesigns::kBoxDesigns), cv.C(0), cv.C(1), cv.C(2));
  MovableText(cv, 0, cv.Value(1), cv.C(3));
  MovableLogo(cv, 1, cv.C(4));
}

// ---- Disk --------------------------------------------------------------------------

void DrawDisk(Canvas& cv) {
  ImDrawList* dl = cv.dl;
  const ImVec4 label = Opaque(cv.C(1)), stripe = Opaque(cv.C(2));
  ImVec2 a, b;
  // Type 0 is a hard disk; any other value is drawn as a solid-state drive.
  if (cv.diskType == 0) {
    // A hard disk: cast body, top cover, spindle and actuator bumps, label.
    cv.Rect(0, 0, 0, 400, 540, a, b);
    DropShadow(cv, a, b, cv.S(18));
    ShadedRect(cv, a, b, ImVec4(0.62f, 0.64f, 0.68f, 1), cv.S(18), 0.1f);
    ImVec2 c0, c1;
    cv.Rect(0, 0, 5, 360, 500, c0, c1);
    ShadedRect(cv, c0, c1, ImVec4(0.80f, 0.81f, 0.84f, 1), cv.S(26), 0.08f);
    const ImVec2 spindle = cv.P(0, 0, 90);
    dl->AddCircle(spindle, cv.S(150), cv.U(ImVec4(0.62f, 0.64f, 0.68f, 1)), 64, cv.S(4));
    dl->AddCircleFilled(spindle, cv.S(34), cv.U(ImVec4(0.7f, 0.71f, 0.75f, 1)), 32);
    for (int i = 0; i < 6; ++i) {
      const float ang = i * kPi / 3;
      dl->AddCircleFilled(ImVec2(spindle.x + std::cos(ang) * cv.S(22), spindle.y + std::sin(ang) * cv.S(22)), cv.S(4),
                          cv.U(ImVec4(0.45f, 0.46f, 0.5f, 1)), 12);
    }
    dl->AddCircleFilled(cv.P(0, 120, -150), cv.S(40), cv.U(ImVec4(0.74f, 0.75f, 0.79f, 1)), 32);
    ImVec2 l0, l1;
    // Covers y from -215 to -65, just under the ring around the spindle, and hides most of the
    // actuator bump drawn before it.
    cv.Rect(0, 0, -140, 300, 150, l0, l1);
    ShadedRect(cv, l0, l1, label, cv.S(8), 0.05f);
    // Uses the label's own corner radius on its lower corners, so the stripe follows the label's
    // outline.
    dl->AddRectFilled(ImVec2(l0.x, l1.y - cv.S(26)), l1, cv.U(stripe), cv.S(8), ImDrawFlags_RoundCornersBottom);
    ImVec2 n0, n1;
    cv.Rect(0, -30, -115, 220, 44, n0, n1);
    StyledText(cv, cv.Value(1), cv.name, n0, n1, cv.U(cv.C(3)));
    for (const ImVec2& s :
         {ImVec2(-170, 245), ImVec2(170, 245), ImVec2(-170, -245), ImVec2(170, -245), ImVec2(-170, 0), ImVec2(170, 0)})
      dl->AddCircleFilled(cv.P(0, s.x, s.y), cv.S(9), cv.U(ImVec4(0.35f, 0.36f, 0.4f, 1)), 16);
  } else {
    // A solid-state drive: slim case, label, vents and the connector edge.
    cv.Rect(0, 0, 20, 340, 480, a, b);
    DropShadow(cv, a, b, cv.S(16));
    ShadedRect(cv, a, b, ImVec4(0.12f, 0.12f, 0.14f, 1), cv.S(16), 0.08f);
    ImVec2 l0, l1;
    cv.Rect(0, 0, 40, 290, 340, l0, l1);
    ShadedRect(cv, l0, l1, label, cv.S(10), 0.06f);
    // A band with a slanted top, rising from -60 at the left to 40 at the right. Its other edges
    // match the label's, so these numbers depend on the label's rectangle.
    const ImVec2 d[4] = {cv.P(0, -145, -60), cv.P(0, 145, 40), cv.P(0, 145, -130), cv.P(0, -145, -130)};
    dl->PushClipRect(l0, l1, true);
    dl->AddConvexPolyFilled(d, 4, cv.U(stripe));
    dl->PopClipRect();
    ImVec2 n0, n1;
    cv.Rect(0, 0, 130, 250, 50, n0, n1);
    StyledText(cv, cv.Value(1), cv.name, n0, n1, cv.U(cv.C(3)));
    ImVec2 k0, k1;
    cv.Rect(0, 0, 40, 80, 80, k0, k1);
    ComponentDesigns::DrawLogoMark(dl, k0, k1, cv.U(cv.C(4)));
    // The case ends at y = -220, so the contacts begin just beyond its lower edge.
    const ImVec2 e0 = cv.P(0, -120, -222), e1 = cv.P(0, 120, -222);
    GoldContacts(dl, e0.x, e1.x, e0.y, cv.S(18), cv.S(12), cv.alpha);
  }
  // Shared by both kinds of disk, so slots 1 and 2 colour the box as well as the label and stripe.
  RetailBox(cv, 1, cv.Choice(0, ComponentDesigns::kBoxDesigns), cv.C(0), cv.C(1), cv.C(2));
  MovableText(cv, 0, cv.Value(1), cv.C(3));
  MovableLogo(cv, 1, cv.C(4));
}

}  // namespace Looks
