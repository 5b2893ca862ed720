// The looks of the processor, graphics card and motherboard, and the texts
// and logos the player moves on every look.
#include <algorithm>
#include <cmath>

#include "designer/ui/component_designs.h"
#include "designer/ui/component_looks.h"
#include "state/data.h"
#include "ui_kit/theme.h"

namespace Looks {

namespace {

bool BoxBoard(int kind, int board) { return board == 1 && kind != 8 && kind != 6 && kind != 9; }

// The front face's centre of a retail box board (the box is drawn with depth).
ImVec2 BoxFrontCentre(const Canvas& cv, int b) {
  const BoardSize bs = cv.sizes[static_cast<size_t>(b)];
  const float depth = std::min(bs.w, bs.h) * 0.07f;
  return ImVec2(-depth * 0.5f, -depth * 0.5f);
}

}  // namespace

ImVec2 MovableOrigin(const Canvas& cv, int index) {
  const std::vector<int> boards = MovableBoards(cv.kind);
  if (index < 0 || index >= static_cast<int>(boards.size())) return ImVec2(0, 0);
  const int b = boards[static_cast<size_t>(index)];
  if (BoxBoard(cv.kind, b)) return BoxFrontCentre(cv, b);
  if (cv.kind == 7 && index >= 2) return BoxFrontCentre(cv, 0);  // the laptop's box view
  if (cv.kind == 8) return ImVec2(0, MonitorChinY(cv));
  return ImVec2(0, 0);
}

void MovableRect(const Canvas& cv, int index, ImVec2& min, ImVec2& max) {
  const std::vector<int> boards = MovableBoards(cv.kind);
  min = max = ImVec2(0, 0);
  if (!cv.design || index < 0 || index >= static_cast<int>(boards.size())) return;
  const int b = std::clamp(boards[static_cast<size_t>(index)], 0, static_cast<int>(cv.sizes.size()) - 1);
  const size_t i = static_cast<size_t>(index);
  // Stored geometry is outside input: keep it within reach of the board.
  const Vector2 pos = i < cv.design->positions.size() ? cv.design->positions[i] : Vector2{};
  const Vector2 size = i < cv.design->sizes.size() ? cv.design->sizes[i] : Vector2{100, 40};
  // A laptop shows its title and logo on the back, the box's on the box.
  if (cv.kind == 7 && cv.laptopView != (index < 2 ? 3 : 4)) return;
  const ImVec2 o = MovableOrigin(cv, index);
  const float px = std::clamp(pos.x, -4000.0f, 4000.0f), py = std::clamp(pos.y, -4000.0f, 4000.0f);
  cv.Rect(b, o.x + px, o.y + py, std::clamp(size.x, 1.0f, 4000.0f), std::clamp(size.y, 1.0f, 4000.0f), min, max);
}

void MovableText(const Canvas& cv, int index, int style, const ImVec4& color) {
  ImVec2 a, b;
  MovableRect(cv, index, a, b);
  StyledText(cv, style, cv.name, a, b, cv.U(color));
}

void MovableLogo(const Canvas& cv, int index, const ImVec4& color) {
  ImVec2 a, b;
  MovableRect(cv, index, a, b);
  ComponentDesigns::DrawLogoMark(cv.dl, a, b, cv.U(color));
}

// ---- Processor ----------------------------------------------------------------

namespace {

// The model name printed on the lid: a marking placed over the lid is kept
// within the lid's face (with a margin), so a long name is set smaller
// instead of running off both edges. Slanted styles lean out by a share of
// the text height, so their box gives that share back too.
void CpuMarking(const Canvas& cv, float lidLeft, float lidRight) {
  const int style = cv.Value(1);
  ImVec2 a, b;
  MovableRect(cv, 0, a, b);
  const float margin = cv.S(14);
  const float left = lidLeft + margin, right = lidRight - margin;
  const float centre = (a.x + b.x) * 0.5f;
  if (right > left && centre > lidLeft && centre < lidRight) {
    a.x = std::max(a.x, left);
    b.x = std::min(b.x, right);
    const int s = ((style % ComponentDesigns::kFonts) + ComponentDesigns::kFonts) % ComponentDesigns::kFonts;
    if (s == 4 || s == 5) {
      const float lean = (b.y - a.y) * 0.78f * 0.22f * 0.5f;
      a.x += lean;
      b.x -= lean;
    }
  }
  if (b.x - a.x < 1.0f) return;
  StyledText(cv, style, cv.name, a, b, cv.U(cv.C(0)));
}

}  // namespace

void DrawCpu(Canvas& cv) {
  ImDrawList* dl = cv.dl;
  const int design = cv.Choice(0, ComponentDesigns::kChipDesigns);
  static const ImVec4 kSubstrates[8] = {{0.10f, 0.33f, 0.20f, 1}, {0.13f, 0.13f, 0.15f, 1}, {0.10f, 0.20f, 0.42f, 1},
                                        {0.07f, 0.32f, 0.33f, 1}, {0.36f, 0.22f, 0.10f, 1}, {0.06f, 0.06f, 0.07f, 1},
                                        {0.26f, 0.30f, 0.12f, 1}, {0.12f, 0.12f, 0.30f, 1}};
  const ImVec4 sub = kSubstrates[design];
  ImVec2 a, b;
  cv.Rect(0, 0, 0, 380, 380, a, b);
  DropShadow(cv, a, b, cv.S(16));
  ShadedRect(cv, a, b, sub, cv.S(16), 0.08f);
  dl->AddRect(a, b, cv.U(Shade(sub, 0.25f)), cv.S(16), 0, cv.S(2));
  // Contact pads along the four edges.
  const float pad = cv.S(9), pitch = cv.S(19);
  for (float t = a.x + cv.S(30); t < b.x - cv.S(30); t += pitch) {
    GoldContacts(dl, t, t + pitch * 0.8f, a.y + cv.S(6), pad * 0.6f, pitch * 0.9f, cv.alpha);
    GoldContacts(dl, t, t + pitch * 0.8f, b.y - cv.S(6) - pad * 0.6f, pad * 0.6f, pitch * 0.9f, cv.alpha);
  }
  for (float t = a.y + cv.S(30); t < b.y - cv.S(30); t += pitch) {
    dl->AddRectFilled(ImVec2(a.x + cv.S(6), t), ImVec2(a.x + cv.S(6) + pad * 0.6f, t + pitch * 0.5f),
                      cv.U(ImVec4(0.93f, 0.74f, 0.30f, 1)), 1.0f);
    dl->AddRectFilled(ImVec2(b.x - cv.S(6) - pad * 0.6f, t), ImVec2(b.x - cv.S(6), t + pitch * 0.5f),
                      cv.U(ImVec4(0.93f, 0.74f, 0.30f, 1)), 1.0f);
  }
  // Small capacitors near the corners.
  for (int k = 0; k < 4; ++k) {
    const float sx = k % 2 ? 1.0f : -1.0f, sy = k / 2 ? 1.0f : -1.0f;
    for (int j = 0; j < 3; ++j) {
      ImVec2 c0, c1;
      cv.Rect(0, sx * (150 - j * 14), sy * 160, 8, 14, c0, c1);
      dl->AddRectFilled(c0, c1, cv.U(ImVec4(0.62f, 0.48f, 0.30f, 1)), 1.0f);
    }
  }
  // Pin-one marker.
  const ImVec2 t[3] = {cv.P(0, -178, -150), cv.P(0, -178, -178), cv.P(0, -150, -178)};
  dl->AddConvexPolyFilled(t, 3, cv.U(ImVec4(0.93f, 0.74f, 0.30f, 1)));

  const ImVec4 metal(0.80f, 0.81f, 0.84f, 1);
  float lidLeft = 0, lidRight = 0;  // the face the marking is printed on (pixels)
  if (design < 6) {
    // The heat spreader, its outline set by the chip design.
    ImVec2 h0, h1;
    const float half = design == 2 ? 128 : 140;
    cv.Rect(0, 0, 0, half * 2, half * 2, h0, h1);
    lidLeft = h0.x;
    lidRight = h1.x;
    const int shape = design % 4;
    if (shape == 1) {
      const float c = cv.S(34);
      const ImVec2 oct[8] = {ImVec2(h0.x + c, h0.y), ImVec2(h1.x - c, h0.y), ImVec2(h1.x, h0.y + c),
                             ImVec2(h1.x, h1.y - c), ImVec2(h1.x - c, h1.y), ImVec2(h0.x + c, h1.y),
                             ImVec2(h0.x, h1.y - c), ImVec2(h0.x, h0.y + c)};
      dl->AddConvexPolyFilled(oct, 8, cv.U(Shade(metal, -0.12f)));
      dl->AddPolyline(oct, 8, cv.U(Shade(metal, 0.3f)), ImDrawFlags_Closed, cv.S(2));
    } else {
      if (shape == 2) {  // tabs on the sides
        ImVec2 w0, w1;
        cv.Rect(0, 0, 0, half * 2 + 60, 120, w0, w1);
        ShadedRect(cv, w0, w1, Shade(metal, -0.2f), cv.S(10), 0.1f);
      }
      ShadedRect(cv, h0, h1, Shade(metal, -0.05f), cv.S(shape == 3 ? 40 : 10), 0.14f);
      dl->AddRect(h0, h1, cv.U(Shade(metal, 0.35f)), cv.S(shape == 3 ? 40 : 10), 0, cv.S(2));
    }
    // Brushed metal lines and a soft reflection.
    for (int i = 0; i < 9; ++i) {
      const float y = h0.y + (h1.y - h0.y) * (0.1f + 0.1f * i);
      dl->AddLine(ImVec2(h0.x + cv.S(16), y), ImVec2(h1.x - cv.S(16), y), cv.U(ImVec4(1, 1, 1, 0.05f)), 1.0f);
    }
    const ImVec2 g[4] = {ImVec2(h0.x + cv.S(20), h0.y + cv.S(10)), ImVec2(h0.x + cv.S(110), h0.y + cv.S(10)),
                         ImVec2(h0.x + cv.S(40), h1.y - cv.S(10)), ImVec2(h0.x + cv.S(6), h1.y - cv.S(10))};
    dl->AddConvexPolyFilled(g, 4, cv.U(ImVec4(1, 1, 1, 0.10f)));
  } else {
    // A bare die: dark glossy silicon with its sheen.
    ImVec2 d0, d1;
    cv.Rect(0, 0, 10, 200, 170, d0, d1);
    lidLeft = d0.x;
    lidRight = d1.x;
    dl->AddRectFilledMultiColor(d0, d1, cv.U(ImVec4(0.10f, 0.12f, 0.22f, 1)), cv.U(ImVec4(0.22f, 0.16f, 0.35f, 1)),
                                cv.U(ImVec4(0.08f, 0.18f, 0.22f, 1)), cv.U(ImVec4(0.05f, 0.06f, 0.12f, 1)));
    for (int i = 1; i < 6; ++i) {
      const float x = d0.x + (d1.x - d0.x) * i / 6.0f, y = d0.y + (d1.y - d0.y) * i / 6.0f;
      dl->AddLine(ImVec2(x, d0.y), ImVec2(x, d1.y), cv.U(ImVec4(0.6f, 0.7f, 1, 0.10f)), 1.0f);
      dl->AddLine(ImVec2(d0.x, y), ImVec2(d1.x, y), cv.U(ImVec4(0.6f, 0.7f, 1, 0.10f)), 1.0f);
    }
    dl->AddRect(d0, d1, cv.U(ImVec4(0.5f, 0.55f, 0.7f, 0.6f)), 0, 0, cv.S(2));
  }
  CpuMarking(cv, lidLeft, lidRight);
  // The fine print under the marking.
  ImVec2 s0, s1;
  cv.Rect(0, 0, -110, 220, 22, s0, s1);
  const std::string& company = cv.maker;
  StyledText(cv, 0, company.empty() ? std::string("SILICON") : company + " 2012", s0, s1, cv.U(cv.C(0), 0.55f));

  RetailBox(cv, 1, cv.Choice(2, ComponentDesigns::kBoxDesigns), cv.C(1), cv.C(2), cv.C(3));
  MovableText(cv, 1, cv.Value(3), cv.C(4));
  MovableLogo(cv, 2, cv.C(5));
}

// ---- Graphics card -------------------------------------------------------------

void DrawGpu(Canvas& cv) {
  ImDrawList* dl = cv.dl;
  const int design = cv.Choice(0, ComponentDesigns::kCardDesigns);
  const ImVec4 main = cv.C(0), extra = cv.C(1);
  const int fans = cv.Add(0) == 0 ? 1 : cv.Add(0) == 1 ? 2 : 3;
  // The mounting bracket with its display ports.
  ImVec2 br0, br1;
  cv.Rect(0, -480, 0, 36, 400, br0, br1);
  ShadedRect(cv, br0, br1, ImVec4(0.72f, 0.74f, 0.78f, 1), cv.S(3), 0.15f);
  for (int i = 0; i < 4; ++i) {
    ImVec2 p0, p1;
    cv.Rect(0, -480, 120 - i * 70, 18, i == 3 ? 44 : 34, p0, p1);
    dl->AddRectFilled(p0, p1, cv.U(ImVec4(0.08f, 0.08f, 0.09f, 1)), cv.S(3));
  }
  // The board and its gold connector.
  ImVec2 pcb0, pcb1;
  cv.Rect(0, 10, -150, 920, 70, pcb0, pcb1);
  dl->AddRectFilled(pcb0, pcb1, cv.U(ImVec4(0.06f, 0.12f, 0.09f, 1)), cv.S(4));
  const ImVec2 f0 = cv.P(0, -260, -184), f1 = cv.P(0, 160, -184);
  GoldContacts(dl, f0.x, f1.x, f0.y, cv.S(16), cv.S(9), cv.alpha);
  // The shroud: a dark body painted with the two colours by the card design.
  ImVec2 s0, s1;
  cv.Rect(0, 15, 20, 930, 330, s0, s1);
  // Only 1 switches the light on; designs 4 to 7 are lit from below, so
  // their light sits under the shroud.
  const bool backlight = cv.Value(1) == 1;
  const bool underLit = design >= 4;
  const float angle = static_cast<float>(cv.Value(2)) + (cv.animate ? cv.time * 100.0f : 0.0f);
  if (backlight && underLit) {
    const ImVec2 u0(s0.x + cv.S(30), s1.y - cv.S(14)), u1(s1.x - cv.S(30), s1.y + cv.S(12));
    Theme::DrawGlow(dl, ImVec2((u0.x + u1.x) * 0.5f, u1.y), cv.S(260), cv.C(3), 0.35f * cv.alpha);
    Theme::DrawAngledGradient(dl, u0, u1, cv.C(2), cv.C(3), angle, cv.S(8), cv.alpha);
  }
  DropShadow(cv, s0, s1, cv.S(26));
  const float round = cv.S(design % 2 ? 40 : 18);
  ShadedRect(cv, s0, s1, ImVec4(0.13f, 0.13f, 0.15f, 1), round, 0.06f);
  dl->PushClipRect(s0, s1, true);
  const float w = s1.x - s0.x, h = s1.y - s0.y;
  const auto at = [&](float fx, float fy) { return ImVec2(s0.x + w * fx, s0.y + h * fy); };
  switch (design % 4) {
    case 0: {  // angular panels at both ends
      const ImVec2 l[4] = {at(0, 0), at(0.22f, 0), at(0.12f, 1), at(0, 1)};
      const ImVec2 r[4] = {at(0.78f, 0), at(1, 0), at(1, 1), at(0.88f, 1)};
      dl->AddConvexPolyFilled(l, 4, cv.U(main));
      dl->AddConvexPolyFilled(r, 4, cv.U(main));
      dl->AddLine(at(0.22f, 0), at(0.12f, 1), cv.U(extra), cv.S(8));
      dl->AddLine(at(0.78f, 0), at(0.88f, 1), cv.U(extra), cv.S(8));
      break;
    }
    case 1:  // fully painted with a bold stripe
      dl->AddRectFilled(at(0, 0), at(1, 1), cv.U(main), round);
      dl->AddRectFilled(at(0, 0.80f), at(1, 0.88f), cv.U(extra));
      break;
    case 2: {  // two-tone split
      const ImVec2 q[4] = {at(0, 0), at(0.55f, 0), at(0.45f, 1), at(0, 1)};
      dl->AddConvexPolyFilled(q, 4, cv.U(main));
      const ImVec2 e[4] = {at(0.55f, 0), at(0.58f, 0), at(0.48f, 1), at(0.45f, 1)};
      dl->AddConvexPolyFilled(e, 4, cv.U(extra));
      break;
    }
    default:  // a clean top rail
      dl->AddRectFilled(at(0, 0), at(1, 0.16f), cv.U(main));
      dl->AddRectFilled(at(0, 0.16f), at(1, 0.19f), cv.U(extra));
      break;
  }
  if (design >= 4) {  // heatsink fins showing through the top
    for (int i = 0; i < 40; ++i) {
      const float x = 0.04f + i * 0.024f;
      dl->AddLine(at(x, 0.02f), at(x, 0.14f), cv.U(ImVec4(0.75f, 0.76f, 0.8f, 0.35f)), cv.S(2));
    }
  }
  dl->PopClipRect();
  dl->AddRect(s0, s1, cv.U(ImVec4(1, 1, 1, 0.10f)), round, 0, cv.S(2));

  // Backlight: a strip along the top edge in the two gradient colours (the
  // under-lit designs have theirs below the shroud instead).
  if (backlight && !underLit) {
    const ImVec2 b0 = at(0.06f, -0.03f), b1 = at(0.94f, 0.025f);
    Theme::DrawGlow(dl, ImVec2((b0.x + b1.x) * 0.5f, b0.y), cv.S(140), cv.C(2), 0.35f * cv.alpha);
    Theme::DrawAngledGradient(dl, b0, b1, cv.C(2), cv.C(3), angle, cv.S(6), cv.alpha);
  }
  // The fans, evenly spread over the shroud.
  const float span = 820.0f;
  const float radius = std::min(140.0f, span / (2.0f * fans) - 12.0f);
  for (int i = 0; i < fans; ++i) {
    const float x = 20.0f - span * 0.5f + span * (i + 0.5f) / fans;
    const ImVec2 c = cv.P(0, x, 5);
    if (backlight) {
      const ImVec4 ring = i % 2 ? cv.C(3) : cv.C(2);
      cv.dl->AddCircle(c, cv.S(radius + 8), cv.U(ring, 0.9f), 64, cv.S(6));
    }
    Fan(cv, c, cv.S(radius), extra, ImVec4(0.16f, 0.16f, 0.18f, 1), 0.25f, static_cast<float>(i));
  }
  // The card's own name and mark sit where the card design puts them.
  // Each card design lays its name and mark out anew for each fan set: a
  // single fan leaves room beside it, three fans only the top rail.
  struct Template {
    float x, y, w, rot;  // the title
    float lx, ly;        // the mark
  };
  static const Template kTemplates[3][4] = {
      {{-300, 40, 300, 0, -300, -40},
       {260, 40, 320, 0, 260, -40},
       {0, 162, 460, 0, 400, 160},
       {-420, 20, 260, 90, 430, 20}},
      {{-250, 160, 360, 0, 380, 160},
       {230, 160, 380, 0, -330, 160},
       {0, 162, 460, 0, 380, 160},
       {-420, 20, 260, 90, 430, 20}},
      {{-270, 163, 320, 0, 390, 163},
       {250, 163, 340, 0, -360, 163},
       {-60, 163, 420, 0, 400, 163},
       {-428, 20, 240, 90, 436, 20}},
  };
  const Template t = kTemplates[fans - 1][design % 4];
  const float fontUnits = std::clamp(static_cast<float>(cv.Value(4)), 6.0f, 50.0f) * 1.6f;
  ImVec2 t0, t1;
  cv.Rect(0, t.x, t.y, t.w, 40, t0, t1);
  ImVec2 l0, l1;
  cv.Rect(0, t.lx, t.ly, 36, 36, l0, l1);
  // A lit card throws a soft shadow under its name and mark.
  if (backlight) {
    for (int k = 1; k <= 3; ++k) {
      const ImVec2 o(cv.S(1.5f * k), cv.S(2.5f * k));
      StyledText(cv, cv.Value(3), cv.name, ImVec2(t0.x + o.x, t0.y + o.y), ImVec2(t1.x + o.x, t1.y + o.y),
                 cv.U(ImVec4(0, 0, 0, 0.16f)), t.rot, cv.S(fontUnits));
      ComponentDesigns::DrawLogoMark(dl, ImVec2(l0.x + o.x, l0.y + o.y), ImVec2(l1.x + o.x, l1.y + o.y),
                                     cv.U(ImVec4(0, 0, 0, 0.16f)));
    }
  }
  StyledText(cv, cv.Value(3), cv.name, t0, t1, cv.U(cv.C(4)), t.rot, cv.S(fontUnits));
  ComponentDesigns::DrawLogoMark(dl, l0, l1, cv.U(cv.C(5)));

  RetailBox(cv, 1, cv.Choice(5, ComponentDesigns::kBoxDesigns), cv.C(6), cv.C(7), cv.C(8));
  MovableText(cv, 0, cv.Value(6), cv.C(9));
  MovableLogo(cv, 1, cv.C(10));
}

// ---- Motherboard ----------------------------------------------------------------

void DrawMotherboard(Canvas& cv) {
  ImDrawList* dl = cv.dl;
  const ImVec4 pcb(0.08f, 0.10f, 0.11f, 1), heat = Shade(Opaque(cv.C(1)), 0.05f), hi = Opaque(cv.C(2));
  ImVec2 a, b;
  cv.Rect(0, 0, 0, 540, 620, a, b);
  DropShadow(cv, a, b, cv.S(8));
  ShadedRect(cv, a, b, pcb, cv.S(8), 0.05f);
  // Copper traces.
  for (int i = 0; i < 14; ++i) {
    const float y = -260.0f + i * 38.0f;
    const ImVec2 p[3] = {cv.P(0, -250, y), cv.P(0, -120 + (i % 3) * 30.0f, y), cv.P(0, -90 + (i % 3) * 30.0f, y + 30)};
    dl->AddPolyline(p, 3, cv.U(ImVec4(0.25f, 0.35f, 0.35f, 0.25f)), 0, 1.0f);
  }
  // Mounting holes.
  for (const ImVec2& h :
       {ImVec2(-240, 280), ImVec2(230, 280), ImVec2(-240, -280), ImVec2(230, -280), ImVec2(-240, 0)}) {
    dl->AddCircleFilled(cv.P(0, h.x, h.y), cv.S(11), cv.U(ImVec4(0.75f, 0.7f, 0.45f, 1)), 20);
    dl->AddCircleFilled(cv.P(0, h.x, h.y), cv.S(6), cv.U(ImVec4(0.02f, 0.02f, 0.02f, 1)), 20);
  }
  // Rear connectors under their cover, and the power delivery heatsinks.
  ImVec2 io0, io1;
  cv.Rect(0, -225, 180, 70, 200, io0, io1);
  ShadedRect(cv, io0, io1, heat, cv.S(8), 0.12f);
  for (int i = 0; i < 5; ++i) {
    ImVec2 f0, f1;
    cv.Rect(0, -225, 255 - i * 36, 50, 6, f0, f1);
    dl->AddRectFilled(f0, f1, cv.U(Shade(heat, -0.3f)), 2.0f);
  }
  ImVec2 v0, v1;
  cv.Rect(0, -30, 265, 240, 44, v0, v1);
  ShadedRect(cv, v0, v1, heat, cv.S(8), 0.12f);
  dl->AddLine(ImVec2(v0.x + cv.S(8), v1.y - cv.S(6)), ImVec2(v1.x - cv.S(8), v1.y - cv.S(6)), cv.U(hi), cv.S(3));
  // The processor socket: frame, pin field and lever.
  ImVec2 k0, k1;
  cv.Rect(0, -30, 140, 170, 170, k0, k1);
  dl->AddRectFilled(k0, k1, cv.U(ImVec4(0.7f, 0.72f, 0.75f, 1)), cv.S(6));
  ImVec2 p0, p1;
  cv.Rect(0, -30, 140, 130, 130, p0, p1);
  dl->AddRectFilled(p0, p1, cv.U(ImVec4(0.25f, 0.22f, 0.18f, 1)), cv.S(3));
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      dl->AddRectFilled(cv.P(0, -85 + x * 10.0f, 195 - y * 10.0f), cv.P(0, -81 + x * 10.0f, 191 - y * 10.0f),
                        cv.U(ImVec4(0.9f, 0.72f, 0.35f, 0.9f)));
  dl->AddLine(cv.P(0, 62, 225), cv.P(0, 62, 60), cv.U(ImVec4(0.8f, 0.8f, 0.83f, 1)), cv.S(5));
  // Memory slots with their latches.
  for (int i = 0; i < 4; ++i) {
    const float x = 115.0f + i * 26.0f;
    ImVec2 m0, m1;
    cv.Rect(0, x, 150, 14, 270, m0, m1);
    dl->AddRectFilled(m0, m1, cv.U(i % 2 ? ImVec4(0.16f, 0.16f, 0.18f, 1) : Shade(heat, -0.1f)), cv.S(3));
    dl->AddRectFilled(cv.P(0, x - 7, 288), cv.P(0, x + 7, 280), cv.U(hi), cv.S(2));
    dl->AddRectFilled(cv.P(0, x - 7, 20), cv.P(0, x + 7, 12), cv.U(hi), cv.S(2));
  }
  // The 24-pin power connector.
  ImVec2 c0, c1;
  cv.Rect(0, 245, 130, 26, 130, c0, c1);
  dl->AddRectFilled(c0, c1, cv.U(ImVec4(0.9f, 0.9f, 0.88f, 1)), cv.S(3));
  for (int i = 0; i < 12; ++i) {
    const ImVec2 q = cv.P(0, 245, 190 - i * 10.0f);
    dl->AddRectFilled(ImVec2(q.x - cv.S(8), q.y), ImVec2(q.x + cv.S(8), q.y + cv.S(5)),
                      cv.U(ImVec4(0.2f, 0.2f, 0.2f, 1)));
  }
  // Expansion slots: the first reinforced in metal, with an M.2 cover between.
  for (int i = 0; i < 3; ++i) {
    ImVec2 e0, e1;
    const float y = -40.0f - i * 85.0f;
    cv.Rect(0, -60, y, 360, 16, e0, e1);
    dl->AddRectFilled(e0, e1, cv.U(i == 0 ? ImVec4(0.72f, 0.74f, 0.78f, 1) : ImVec4(0.14f, 0.14f, 0.16f, 1)), cv.S(3));
    dl->AddRectFilled(cv.P(0, 108, y + 10), cv.P(0, 124, y - 10), cv.U(hi), cv.S(2));
  }
  ImVec2 m0, m1;
  cv.Rect(0, -60, -85, 300, 34, m0, m1);
  ShadedRect(cv, m0, m1, heat, cv.S(6), 0.12f);
  // The chipset heatsink with the company mark, and the storage ports.
  ImVec2 h0, h1;
  cv.Rect(0, 175, -190, 120, 120, h0, h1);
  ShadedRect(cv, h0, h1, heat, cv.S(14), 0.15f);
  ImVec2 lg0, lg1;
  cv.Rect(0, 175, -190, 70, 70, lg0, lg1);
  ComponentDesigns::DrawLogoMark(dl, lg0, lg1, cv.U(cv.C(4)));
  for (int i = 0; i < 4; ++i) {
    ImVec2 q0, q1;
    cv.Rect(0, 250, -60 - i * 34.0f, 22, 26, q0, q1);
    dl->AddRectFilled(q0, q1, cv.U(ImVec4(0.12f, 0.12f, 0.14f, 1)), cv.S(2));
    dl->AddRect(q0, q1, cv.U(hi, 0.7f), cv.S(2));
  }
  ImVec2 n0, n1;
  cv.Rect(0, -70, -285, 300, 24, n0, n1);
  StyledText(cv, cv.Value(1), cv.name, n0, n1, cv.U(ImVec4(0.9f, 0.92f, 0.95f, 0.75f)));

  RetailBox(cv, 1, cv.Choice(0, ComponentDesigns::kBoxDesigns), cv.C(0), cv.C(1), cv.C(2));
  MovableText(cv, 0, cv.Value(1), cv.C(3));
  MovableLogo(cv, 1, cv.C(4));
}

}  // namespace Looks
