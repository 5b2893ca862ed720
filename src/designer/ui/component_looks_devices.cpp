// The looks of laptops (front, top, side, back and box), monitors and PCs,
// shaped by their characteristic levels (DeviceGeometry).
#include <algorithm>
#include <cmath>

#include "designer/ui/component_designs.h"
#include "designer/ui/component_looks.h"
#include "state/custom_debug.h"
#include "ui_kit/theme.h"

namespace Looks {

namespace {
constexpr float kPi = 3.14159265f;

// Corner radius of a sliced image with corner multiplier `m`: a larger
// multiplier draws smaller corners.
float Corner(float base, float m) { return base / std::max(m, 0.01f); }

// A screen: a deep gradient with a soft sunrise and two hills.
void Screen(const Canvas& cv, ImVec2 a, ImVec2 b, float rounding, float dull, int detail) {
  // Shared by laptops and monitors. detail sets how many strips shape each hill, so a coarse panel
  // shows angular hills: the callers pass textureWidth / 20, and 400 gives 20 strips, within the
  // limits of 6 and 48. dull fades the picture with a grey veil, none at 0 and 28 percent at 1.
  ImDrawList* dl = cv.dl;
  dl->AddRectFilled(a, b, cv.U(ImVec4(0.03f, 0.04f, 0.08f, 1)), rounding);
  // The clip is a plain rectangle, so the picture is drawn a little inside the rounded backing.
  // For a rounding of 10 the inset is 3, just past the 2.9 at which a square corner fits inside
  // the arc; the 4 pixel cap keeps the dark rim thin on rounder screens.
  const float inset = std::min(rounding * 0.3f, 4.0f);
  const ImVec2 a2(a.x + inset, a.y + inset), b2(b.x - inset, b.y - inset);
  dl->PushClipRect(a2, b2, true);
  dl->AddRectFilledMultiColor(a2, b2, cv.U(ImVec4(0.10f, 0.18f, 0.42f, 1)), cv.U(ImVec4(0.38f, 0.16f, 0.48f, 1)),
                              cv.U(ImVec4(0.95f, 0.45f, 0.35f, 1)), cv.U(ImVec4(0.20f, 0.30f, 0.62f, 1)));
  const float w = b2.x - a2.x, h = b2.y - a2.y;
  Theme::DrawGlow(dl, ImVec2(a2.x + w * 0.62f, a2.y + h * 0.66f), h * 0.45f, ImVec4(1.0f, 0.78f, 0.45f, 1),
                  0.8f * cv.alpha);
  const ImDrawListFlags flags = dl->Flags;
  dl->Flags &= ~ImDrawListFlags_AntiAliasedFill;  // strips meet without seams
  for (int layer = 0; layer < 2; ++layer) {
    const int n = std::clamp(detail, 6, 48);
    const ImVec4 col = layer ? ImVec4(0.07f, 0.08f, 0.18f, 1) : ImVec4(0.16f, 0.12f, 0.30f, 1);
    for (int i = 0; i < n; ++i) {
      const float x0 = static_cast<float>(i) / n, x1 = static_cast<float>(i + 1) / n;
      const auto y = [&](float x) {
        return layer ? 0.80f - 0.10f * std::sin(x * kPi * 1.4f + 0.6f) : 0.70f - 0.12f * std::sin(x * kPi * 2.0f);
      };
      const ImVec2 q[4] = {ImVec2(a2.x + w * x0, a2.y + h * y(x0)), ImVec2(a2.x + w * x1, a2.y + h * y(x1)),
                           ImVec2(a2.x + w * x1, b2.y), ImVec2(a2.x + w * x0, b2.y)};
      dl->AddConvexPolyFilled(q, 4, cv.U(col));
    }
  }
  dl->Flags = flags;
  // Glass reflection, stronger on a plainer screen.
  const ImVec2 g[4] = {a2, ImVec2(a2.x + w * 0.45f, a2.y), ImVec2(a2.x + w * 0.25f, b2.y), ImVec2(a2.x, b2.y)};
  dl->AddConvexPolyFilled(g, 4, cv.U(ImVec4(1, 1, 1, 0.05f)));
  // A plainer panel looks washed out.
  if (dull > 0.0f) dl->AddRectFilled(a2, b2, cv.U(ImVec4(0.55f, 0.58f, 0.62f, 0.28f * dull)));
  dl->PopClipRect();
}

// The rectangle is stored even when it is too small to count, so readers must test hasScreen
// first. More than 2 pixels are needed in both directions.
void NoteScreen(Canvas& cv, ImVec2 a, ImVec2 b, float rounding) {
  cv.hasScreen = b.x - a.x > 2 && b.y - a.y > 2;
  cv.screenMin = a;
  cv.screenMax = b;
  cv.screenRounding = rounding;
}

// A soft light behind a shape (the title and logo backlights).
void Backlight(const Canvas& cv, ImVec2 a, ImVec2 b, const ImVec4& c) {
  // Nothing is lit behind an element less than a pixel wide. The glow ignores the colour's own
  // alpha, so a translucent title keeps its full light and just the group opacity dims it.
  if (b.x - a.x < 1) return;
  Theme::DrawGlow(cv.dl, ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f), std::max(b.x - a.x, b.y - a.y) * 0.75f,
                  Opaque(c), 0.55f * cv.alpha);
}

// One camera lens (two side by side for a double camera).
void Lens(const Canvas& cv, ImVec2 c, float r, int count) {
  // Two lenses sit 1.4 radii either side of the centre and leave a gap of 0.8 radii. Counts other
  // than 2 stay on the centre, and 0 draws nothing.
  for (int i = 0; i < count; ++i) {
    const ImVec2 p(c.x + (count == 2 ? (i ? 1.4f : -1.4f) * r : 0.0f), c.y);
    cv.dl->AddCircleFilled(p, r, cv.U(ImVec4(0.04f, 0.04f, 0.06f, 1)), 20);
    cv.dl->AddCircleFilled(p, r * 0.5f, cv.U(ImVec4(0.16f, 0.22f, 0.42f, 1)), 16);
    cv.dl->AddCircleFilled(ImVec2(p.x - r * 0.2f, p.y - r * 0.2f), r * 0.18f, cv.U(ImVec4(1, 1, 1, 0.5f)), 8);
  }
}

const DeviceGeometry::Laptop& LaptopOf(const Canvas& cv) {
  static const DeviceGeometry::Laptop kNone;
  return cv.laptop ? *cv.laptop : kNone;
}

// ---- Laptop views ----------------------------------------------------------------

void LaptopFront(Canvas& cv) {
  // The parts stack downwards from 30 units below the board's top: lid, deck surface, front edge.
  // On a board 1000 high with H 600 the lid's centre is at 170 and its bottom at -130; with T 20
  // the surface then ends at -150 and the front edge at -170.
  const DeviceGeometry::Laptop& g = LaptopOf(cv);
  ImDrawList* dl = cv.dl;
  const ImVec4 body = Opaque(cv.C(0));
  const float bh = cv.sizes[0].h;
  const float lidCy = bh * 0.5f - 30.0f - g.H * 0.5f, lidBottom = lidCy - g.H * 0.5f;
  ImVec2 a, b;
  cv.Rect(0, 0, lidCy, g.W, g.H, a, b);
  DropShadow(cv, a, b, cv.S(Corner(80, g.R)));
  ShadedRect(cv, a, b, body, cv.S(Corner(80, g.R)), 0.06f);
  if (g.border) {
    // The corner radius shrinks by the same inset, so the black border stays concentric with the
    // lid; an inset beyond the radius gives square corners.
    const float d = cv.S(g.borderInset);
    dl->AddRectFilled(ImVec2(a.x + d, a.y + d), ImVec2(b.x - d, b.y - d), cv.U(ImVec4(0.03f, 0.03f, 0.05f, 1)),
                      std::max(0.0f, cv.S(Corner(80, g.R)) - d));
  }
  ImVec2 s0, s1;
  cv.Rect(0, 0, lidCy + DeviceGeometry::kLaptopScreenY, g.screenW, g.screenH, s0, s1);
  const float sr = std::min(cv.S(Corner(40, g.screenMultiplier)), (s1.y - s0.y) * 0.5f);
  // A screen squeezed to a unit or less is neither drawn nor noted, so hasScreen then keeps its
  // default of false.
  if (g.screenW > 1 && g.screenH > 1) {
    Screen(cv, s0, s1, sr, g.qualityAlpha, g.textureWidth / 20);
    NoteScreen(cv, s0, s1, sr);
  }
  // The camera in its style.
  if (g.cameraShown) {
    const ImVec2 c = cv.P(0, 0, lidCy + g.H * 0.5f + g.cameraY);
    const float r = cv.S(5.0f);
    const int lenses = g.camera == 2 ? 2 : 1;
    const ImU32 black = cv.U(ImVec4(0.02f, 0.02f, 0.03f, 1));
    switch (g.cameraStyle) {
      case 1:  // a notch hanging into the screen
        // The notch hangs from the screen's own top edge, whatever cameraY says, and starts a
        // pixel above it so no bright line shows between. Its lens sits 12 units down, half of the
        // notch's 24.
        dl->AddRectFilled(ImVec2(c.x - cv.S(60), s0.y - 1), ImVec2(c.x + cv.S(60), s0.y + cv.S(24)), black, cv.S(10),
                          ImDrawFlags_RoundCornersBottom);
        Lens(cv, ImVec2(c.x, s0.y + cv.S(12)), r, lenses);
        break;
      case 2:  // an island on the screen
        dl->AddRectFilled(ImVec2(c.x - cv.S(40), c.y - cv.S(11)), ImVec2(c.x + cv.S(40), c.y + cv.S(11)), black,
                          cv.S(11));
        Lens(cv, c, r, lenses);
        break;
      case 3:  // a hole in the screen
        // Two lenses reach 2.4 radii from the centre (the 1.4 offset plus their own radius), so
        // their hole needs 2.6; for one lens 1.5 is enough.
        dl->AddCircleFilled(c, r * (lenses == 2 ? 2.6f : 1.5f), black, 20);
        Lens(cv, c, r, lenses);
        break;
      default:
        Lens(cv, c, r, lenses);
        break;
    }
    // The camera's image (4) of each kind takes the body colour.
    if (g.cameraStyle == 4)
      dl->AddRectFilled(ImVec2(c.x - cv.S(26), c.y - cv.S(9)), ImVec2(c.x + cv.S(26), c.y - cv.S(7)), cv.U(body));
  }
  // The deck seen from the front: its top surface and front edge.
  const float dw = g.W * 1.25f;
  // The surface widens from the lid's width at the hinge to 1.25 times that in front, which gives
  // the perspective. The front edge below must use the same width dw and start at lidBottom - T to
  // join it.
  const ImVec2 deck[4] = {cv.P(0, -g.W * 0.5f, lidBottom), cv.P(0, g.W * 0.5f, lidBottom),
                          cv.P(0, dw * 0.5f, lidBottom - g.T), cv.P(0, -dw * 0.5f, lidBottom - g.T)};
  dl->AddConvexPolyFilled(deck, 4, cv.U(Shade(body, 0.1f)));
  ImVec2 e0, e1;
  cv.Rect(0, 0, lidBottom - g.T * 1.5f, dw, g.T, e0, e1);
  ShadedRect(cv, e0, e1, Shade(body, -0.08f), std::min(cv.S(Corner(30, g.S)), (e1.y - e0.y) * 0.5f), 0.1f);
  dl->AddRectFilled(ImVec2((e0.x + e1.x) * 0.5f - cv.S(60), e0.y),
                    ImVec2((e0.x + e1.x) * 0.5f + cv.S(60), e0.y + cv.S(3)), cv.U(Shade(body, -0.3f)), cv.S(2));
}

void LaptopTop(Canvas& cv) {
  // Seen from above, the lid's edge lies at the top of the board and the deck joins it directly
  // below, so the deck's centre cy depends on both L and H. trackpadY counts from that centre.
  const DeviceGeometry::Laptop& g = LaptopOf(cv);
  ImDrawList* dl = cv.dl;
  const ImVec4 body = Opaque(cv.C(0)), keys = Opaque(cv.C(3)), symbols = Opaque(cv.C(4)), second = Opaque(cv.C(5));
  const float bh = cv.sizes[0].h;
  // The lid's edge behind the deck.
  const float lidCy = bh * 0.5f - 30.0f - g.L * 0.5f;
  ImVec2 l0, l1;
  cv.Rect(0, 0, lidCy, g.W, g.L, l0, l1);
  ShadedRect(cv, l0, l1, Shade(body, -0.12f), std::min(cv.S(Corner(40, g.R)), (l1.y - l0.y) * 0.5f), 0.08f);
  const float cy = lidCy - g.L * 0.5f - g.H * 0.5f;
  ImVec2 a, b;
  cv.Rect(0, 0, cy, g.W, g.H, a, b);
  DropShadow(cv, a, b, cv.S(Corner(80, g.R)));
  ShadedRect(cv, a, b, body, cv.S(Corner(80, g.R)), 0.05f);
  const float top = cy + g.H * 0.5f;
  if (g.touchbar) {
    ImVec2 t0, t1;
    // The bar covers 29 to 51 units below the deck's top, which is why the keypad starts at 70
    // instead of 45 when it is present.
    cv.Rect(0, 0, top - 40, g.keypadAreaW * 0.8f, 22, t0, t1);
    dl->AddRectFilled(t0, t1, cv.U(ImVec4(0.03f, 0.03f, 0.05f, 1)), cv.S(6));
    Theme::DrawAngledGradient(dl, ImVec2(t0.x + cv.S(6), t0.y + cv.S(6)), ImVec2(t1.x - cv.S(6), t1.y - cv.S(6)),
                              ImVec4(0.25f, 0.5f, 1.0f, 0.5f), ImVec4(0.8f, 0.3f, 1.0f, 0.5f), 0, cv.S(4), cv.alpha);
  }
  // Trackpad where the fit put it; the keypad fills the room above it.
  ImVec2 p0, p1;
  cv.Rect(0, 0, cy + g.trackpadY, g.trackpadW, g.trackpadH, p0, p1);
  dl->AddRectFilled(p0, p1, cv.U(Shade(body, -0.06f)), cv.S(16));
  dl->AddRect(p0, p1, cv.U(Shade(body, -0.2f)), cv.S(16), 0, cv.S(2));
  // The keypad takes what is left between the top margin and 30 units above the trackpad. With the
  // deck's top at 300, the trackpad's at -100 and no touchbar, it runs from 255 to -70 and is 325
  // high.
  const float kTop = top - (g.touchbar ? 70.0f : 45.0f), kBottom = cy + g.trackpadY + g.trackpadH * 0.5f + 30.0f;
  // The minimum of 60 keeps the keys drawable when there is hardly any room; the top stays fixed,
  // so the keypad then grows down towards the trackpad.
  const float kh = std::max(60.0f, kTop - kBottom);
  ImVec2 k0, k1;
  cv.Rect(0, 0, kTop - kh * 0.5f, g.keypadAreaW, kh, k0, k1);
  dl->AddRectFilled(k0, k1, cv.U(Shade(body, -0.25f)), cv.S(8));
  const int rows = 6, cols = 15;
  // kw and khh are the step from key to key, gap included. One pad is taken off before dividing,
  // so the gap after the last key equals the one before the first.
  const float pad = cv.S(5), kw = (k1.x - k0.x - pad) / cols, khh = (k1.y - k0.y - pad) / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      if (r == rows - 1 && c > 4 && c < 10) continue;  // the space bar
      const ImVec2 q0(k0.x + pad + c * kw, k0.y + pad + r * khh), q1(q0.x + kw - pad, q0.y + khh - pad);
      dl->AddRectFilled(q0, q1, cv.U(keys), cv.S(3));
      const float share = static_cast<float>(c) / (cols - 1);
      const ImVec4 sym = g.keypadBacklight == 2 ? ImVec4(1, 1, 1, 1) : symbols;
      // Backlight 2 runs from colour slot 5 on the left to slot 4 on the right (column 7 is an
      // even mix) with white symbols; backlight 1 puts a halo of the symbol colour a pixel around
      // each key. Both are laid over the key's own colour, so the symbol has to be drawn last.
      if (g.keypadBacklight == 2) {
        const ImVec4 mix(second.x + (symbols.x - second.x) * share, second.y + (symbols.y - second.y) * share,
                         second.z + (symbols.z - second.z) * share, 1);
        dl->AddRectFilled(q0, q1, cv.U(mix, 0.35f), cv.S(3));
      } else if (g.keypadBacklight == 1) {
        dl->AddRectFilled(ImVec2(q0.x - 1, q0.y - 1), ImVec2(q1.x + 1, q1.y + 1), cv.U(symbols, 0.25f), cv.S(3));
      }
      const ImVec2 m((q0.x + q1.x) * 0.5f, (q0.y + q1.y) * 0.5f);
      dl->AddRectFilled(ImVec2(m.x - kw * 0.12f, m.y - khh * 0.12f), ImVec2(m.x + kw * 0.12f, m.y + khh * 0.12f),
                        cv.U(sym), cv.S(1));
    }
  {
    // Spans columns 5 to 9, the ones skipped above; 10 * kw is where a key in column 9 would end,
    // so the gap to column 10 stays even.
    const ImVec2 q0(k0.x + pad + 5 * kw, k0.y + pad + (rows - 1) * khh), q1(k0.x + 10 * kw, q0.y + khh - pad);
    dl->AddRectFilled(q0, q1, cv.U(keys), cv.S(3));
  }
  if (g.speakers) {
    for (int side = -1; side <= 1; side += 2) {
      ImVec2 g0, g1;
      cv.Rect(0, side * g.speakerX, kTop - kh * 0.5f, g.speakerW * 0.8f, std::min(DeviceGeometry::kSpeakerHeight, kh),
              g0, g1);
      const float step = cv.S(12);
      for (float y = g0.y + step * 0.5f; y < g1.y; y += step)
        for (float x = g0.x + step * 0.5f; x < g1.x; x += step)
          dl->AddCircleFilled(ImVec2(x, y), cv.S(3.2f), cv.U(Shade(body, -0.4f)), 8);
    }
  }
}

void LaptopSide(Canvas& cv) {
  // The back of the machine is at the left: x runs from -H/2 at the hinge to H/2 at the front, and
  // the deck stands 40 units above the board's bottom.
  const DeviceGeometry::Laptop& g = LaptopOf(cv);
  ImDrawList* dl = cv.dl;
  const ImVec4 body = Opaque(cv.C(0));
  const float bh = cv.sizes[0].h;
  const float baseY = -bh * 0.5f + 40.0f + g.T * 0.5f;
  // The lid, opened a little past upright, hinged at the back of the deck.
  const float hx = -g.H * 0.5f + g.L * 0.5f, hy = baseY + g.T * 0.5f;
  const float ang = 12.0f * kPi / 180.0f;
  // u points along the lid, 12 degrees back from upright, about (-0.21, 0.98), and n at right
  // angles to it towards the keyboard. The lid's lower corners are the hinge point plus or minus
  // half of L along n, so lid[1] to lid[2] is the screen side.
  const float ux = -std::sin(ang), uy = std::cos(ang), nx = uy, ny = -ux;
  const float len = g.H;
  const ImVec2 lid[4] = {cv.P(0, hx - nx * g.L * 0.5f, hy - ny * g.L * 0.5f),
                         cv.P(0, hx + nx * g.L * 0.5f, hy + ny * g.L * 0.5f),
                         cv.P(0, hx + nx * g.L * 0.5f + ux * len, hy + ny * g.L * 0.5f + uy * len),
                         cv.P(0, hx - nx * g.L * 0.5f + ux * len, hy - ny * g.L * 0.5f + uy * len)};
  dl->AddConvexPolyFilled(lid, 4, cv.U(Shade(body, -0.05f)));
  dl->AddLine(lid[1], lid[2], cv.U(ImVec4(0.03f, 0.03f, 0.05f, 1)), cv.S(3));  // the screen's glass edge
  ImVec2 a, b;
  cv.Rect(0, 0, baseY, g.H, g.T, a, b);
  DropShadow(cv, a, b, cv.S(6));
  ShadedRect(cv, a, b, body, std::min(cv.S(Corner(30, g.S)), (b.y - a.y) * 0.5f), 0.14f);
  dl->AddRectFilled(ImVec2(a.x, b.y - cv.S(3)), ImVec2(b.x, b.y), cv.U(Shade(body, -0.35f)), cv.S(2));
  // The ports along the side, from the back.
  const float ph = std::min(g.T * 0.55f, 12.0f);
  // x is the running cursor that each port moves on by its width plus 14, so the order of the
  // calls is the order of the ports. With two usbC and one usbA they start at x, x + 36 and x +
  // 72, and the next at x + 122.
  float x = -g.H * 0.5f + g.portsInset + 40.0f;
  const ImU32 hole = cv.U(ImVec4(0.05f, 0.05f, 0.07f, 1)), inner = cv.U(ImVec4(0.35f, 0.4f, 0.5f, 1));
  const auto port = [&](float w, float round) {
    ImVec2 p0, p1;
    cv.Rect(0, x + w * 0.5f, baseY, w, ph, p0, p1);
    dl->AddRectFilled(p0, p1, hole, cv.S(round));
    dl->AddRectFilled(ImVec2(p0.x + cv.S(w * 0.2f), (p0.y + p1.y) * 0.5f - cv.S(1)),
                      ImVec2(p1.x - cv.S(w * 0.2f), (p0.y + p1.y) * 0.5f + cv.S(1)), inner);
    x += w + 14.0f;
  };
  for (int i = 0; i < g.usbC; ++i) port(22, ph * 0.5f);
  for (int i = 0; i < g.usbA; ++i) port(36, 1);
  if (g.hdmi) port(44, 3);
  if (g.miniJack) {
    dl->AddCircleFilled(cv.P(0, x + ph * 0.5f, baseY), cv.S(ph * 0.45f), hole, 16);
    x += ph + 14.0f;
  }
}

void LaptopBack(Canvas& cv) {
  const DeviceGeometry::Laptop& g = LaptopOf(cv);
  ImDrawList* dl = cv.dl;
  ImVec2 a, b;
  cv.Rect(0, 0, 0, g.W, g.H, a, b);
  const float r = cv.S(Corner(80, g.R));
  DropShadow(cv, a, b, r);
  ShadedRect(cv, a, b, Opaque(cv.C(0)), r, 0.07f);
  // The cover's two layers in the cover design.
  const ImU32 c2 = cv.U(cv.C(1)), c3 = cv.U(cv.C(2));
  const float w = b.x - a.x, h = b.y - a.y;
  const auto at = [&](float fx, float fy) { return ImVec2(a.x + w * fx, a.y + h * fy); };
  // Patterns are cut square while the cover has rounded corners. Insetting by 0.3 of the radius
  // puts the clip's corners just inside the arc (0.29 would touch it).
  dl->PushClipRect(ImVec2(a.x + r * 0.3f, a.y + r * 0.3f), ImVec2(b.x - r * 0.3f, b.y - r * 0.3f), true);
  // The layer colours keep their own alpha, unlike the body, so a translucent layer lets the cover
  // show through. A wrapped choice above 6 lands in the default.
  switch (cv.Choice(0, ComponentDesigns::kCoverDesigns)) {
    case 0:
      break;  // plain
    case 1:
      dl->AddRectFilled(at(0, 0.82f), at(1, 1), c2, r, ImDrawFlags_RoundCornersBottom);
      dl->AddRectFilled(at(0, 0.79f), at(1, 0.82f), c3);
      break;
    case 2: {
      const ImVec2 q[4] = {at(0.6f, 0), at(0.8f, 0), at(0.4f, 1), at(0.2f, 1)};
      dl->AddConvexPolyFilled(q, 4, c2);
      const ImVec2 z[4] = {at(0.84f, 0), at(0.88f, 0), at(0.48f, 1), at(0.44f, 1)};
      dl->AddConvexPolyFilled(z, 4, c3);
      break;
    }
    case 3:
      dl->AddCircleFilled(at(0.5f, 0.5f), h * 0.42f, c2, 64);
      dl->AddCircle(at(0.5f, 0.5f), h * 0.47f, c3, 64, h * 0.015f);
      break;
    case 4:
      for (int i = 0; i < 3; ++i) {
        const ImVec2 l[3] = {at(0.0f, 0.95f - i * 0.12f), at(0.5f, 0.7f - i * 0.12f), at(1.0f, 0.95f - i * 0.12f)};
        dl->AddPolyline(l, 3, i == 1 ? c3 : c2, 0, h * 0.04f);
      }
      break;
    case 5:
      dl->AddRect(at(0.04f, 0.05f), at(0.96f, 0.95f), c2, r * 0.6f, 0, h * 0.02f);
      dl->AddRect(at(0.07f, 0.1f), at(0.93f, 0.9f), c3, r * 0.5f, 0, h * 0.006f);
      break;
    case 6:
      dl->AddRectFilled(at(0, 0), at(0.12f, 1), c2);
      dl->AddRectFilled(at(0.88f, 0), at(1, 1), c2);
      dl->AddRectFilled(at(0.12f, 0), at(0.14f, 1), c3);
      dl->AddRectFilled(at(0.86f, 0), at(0.88f, 1), c3);
      break;
    default: {
      const ImVec2 t[3] = {at(0, 0), at(0.55f, 0), at(0, 1)};
      dl->AddConvexPolyFilled(t, 3, c2);
      const ImVec2 u[3] = {at(1, 1), at(0.7f, 1), at(1, 0.45f)};
      dl->AddConvexPolyFilled(u, 3, c3);
      break;
    }
  }
  // The title and logo come after the clip is lifted, so one dragged to the cover's edge is not
  // cut by it.
  dl->PopClipRect();
  ImVec2 t0, t1, o0, o1;
  MovableRect(cv, 0, t0, t1);
  MovableRect(cv, 1, o0, o1);
  // Both glows go down before the title and the logo, otherwise the logo's light would wash over a
  // title next to it.
  if (cv.Value(2) != 0) Backlight(cv, t0, t1, cv.C(6));
  if (cv.Value(3) != 0) Backlight(cv, o0, o1, cv.C(7));
  MovableText(cv, 0, cv.Value(1), cv.C(6));
  MovableLogo(cv, 1, cv.C(7));
}

void LaptopBox(Canvas& cv) {
  // The box has its own values, colour slots and movables (2 and 3), apart from the back's
  // movables 0 and 1. These indices must match the order in which the design stores them.
  RetailBox(cv, 0, cv.Choice(4, ComponentDesigns::kBoxDesigns), cv.C(8), cv.C(9), cv.C(10));
  MovableText(cv, 2, cv.Value(5), cv.C(11));
  MovableLogo(cv, 3, cv.C(12));
}

}  // namespace

void DrawLaptop(Canvas& cv) {
  // Without a usable geometry the other views draw nothing, and hasScreen keeps its default.
  if (!cv.laptop || !cv.laptop->valid) {
    // Too few levels to shape a laptop: the box still shows the product.
    if (cv.laptopView == 4) LaptopBox(cv);
    return;
  }
  // The numbers are those of ComponentDesigns::LaptopView; an unknown view falls back to the
  // front.
  switch (cv.laptopView) {
    case 1:
      LaptopTop(cv);
      break;
    case 2:
      LaptopSide(cv);
      break;
    case 3:
      LaptopBack(cv);
      break;
    case 4:
      LaptopBox(cv);
      break;
    default:
      LaptopFront(cv);
      break;
  }
}

// ---- Monitor ---------------------------------------------------------------------

namespace {
// The casing hangs 30 units below the board's top. The 1000 serves when the canvas has no boards
// yet, giving 470.
float MonitorTop(const Canvas& cv) { return (cv.sizes.empty() ? 1000.0f : cv.sizes[0].h) * 0.5f - 30.0f; }
const DeviceGeometry::Monitor& MonitorOf(const Canvas& cv) {
  static const DeviceGeometry::Monitor kDefault;
  return cv.monitor ? *cv.monitor : kDefault;
}
}  // namespace

float MonitorChinY(const Canvas& cv) {
  const DeviceGeometry::Monitor& g = MonitorOf(cv);
  // Repeats DrawMonitor's stacking of top border, screen and chin, so change both together. On a
  // board 1000 high with c 10, h 500 and d 40 the chin's middle is at 470 - 10 - 500 - 20 = -60.
  return MonitorTop(cv) - g.c - g.h - g.d * 0.5f;
}

void DrawMonitor(Canvas& cv) {
  ImDrawList* dl = cv.dl;
  const DeviceGeometry::Monitor& g = MonitorOf(cv);
  const ImVec4 bezel = Opaque(cv.C(0)), stand = Opaque(cv.C(1));
  const float outerW = g.w + g.c * 2, outerH = g.h + g.c + g.d;
  const float boardH = cv.sizes[0].h, top = MonitorTop(cv), bottom = top - outerH;
  const int standDesign = cv.Choice(0, ComponentDesigns::kStandDesigns);
  const float foot = -boardH * 0.5f + 20.0f;
  // The neck starts 60 units above the casing's bottom so no gap opens between them; the stand
  // must therefore be drawn before the casing, which hides that part.
  const float neckTop = bottom + 60.0f;
  const auto quad = [&](float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                        const ImVec4& c) {
    const ImVec2 q[4] = {cv.P(0, x0, y0), cv.P(0, x1, y1), cv.P(0, x2, y2), cv.P(0, x3, y3)};
    dl->AddConvexPolyFilled(q, 4, cv.U(c));
  };
  switch (standDesign) {
    case 0:  // a V foot
      quad(-22, neckTop, 22, neckTop, 30, foot + 30, -30, foot + 30, stand);
      quad(-30, foot + 30, 30, foot + 30, 200, foot, -200, foot, Shade(stand, -0.15f));
      break;
    case 1: {  // a round base and a column
      quad(-16, neckTop, 16, neckTop, 16, foot + 12, -16, foot + 12, stand);
      ImVec2 e0, e1;
      cv.Rect(0, 0, foot + 10, 300, 30, e0, e1);
      dl->AddRectFilled(e0, e1, cv.U(Shade(stand, -0.15f)), cv.S(15));
      break;
    }
    case 2:  // a slab foot
      quad(-60, neckTop, 60, neckTop, 60, foot + 20, -60, foot + 20, stand);
      quad(-170, foot + 20, 170, foot + 20, 170, foot, -170, foot, Shade(stand, -0.15f));
      break;
    case 3:  // an arch
      quad(-20, neckTop, 20, neckTop, 120, foot, 80, foot, stand);
      quad(-20, neckTop, 20, neckTop, -80, foot, -120, foot, Shade(stand, -0.1f));
      break;
    case 4:  // slim legs
      dl->AddLine(cv.P(0, 0, neckTop), cv.P(0, -180, foot), cv.U(stand), cv.S(14));
      dl->AddLine(cv.P(0, 0, neckTop), cv.P(0, 180, foot), cv.U(stand), cv.S(14));
      break;
    default: {  // an arm on an oval base
      dl->AddLine(cv.P(0, 0, neckTop), cv.P(0, 60, (neckTop + foot) * 0.5f), cv.U(stand), cv.S(22));
      dl->AddLine(cv.P(0, 60, (neckTop + foot) * 0.5f), cv.P(0, 0, foot + 12), cv.U(stand), cv.S(22));
      ImVec2 e0, e1;
      cv.Rect(0, 0, foot + 8, 240, 24, e0, e1);
      dl->AddRectFilled(e0, e1, cv.U(Shade(stand, -0.15f)), cv.S(12));
      break;
    }
  }
  ImVec2 o0, o1;
  cv.Rect(0, 0, top - outerH * 0.5f, outerW, outerH, o0, o1);
  // Drawn after the stand and before the casing, so the light falls on the stand and shows as a
  // rim around the casing.
  if (g.ambient)
    Theme::DrawGlow(dl, ImVec2((o0.x + o1.x) * 0.5f, (o0.y + o1.y) * 0.5f), cv.S(outerW * 0.7f),
                    ImVec4(0.45f, 0.55f, 1.0f, 1), 0.55f * cv.alpha);
  const float r = cv.S(Corner(50, g.multiplier));
  DropShadow(cv, o0, o1, r);
  ShadedRect(cv, o0, o1, bezel, r, 0.05f);
  ImVec2 s0, s1;
  cv.Rect(0, 0, top - g.c - g.h * 0.5f, g.w, g.h, s0, s1);
  // The border's width is taken off the outer radius to keep both curves concentric: multiplier 2
  // and c 10 give 25 units outside and 15 inside. A border wider than the radius leaves a square
  // screen.
  const float sr = std::max(0.0f, r - cv.S(g.c));
  Screen(cv, s0, s1, sr, g.qualityAlpha, g.textureWidth / 20);
  NoteScreen(cv, s0, s1, sr);
  if (g.camera > 0) {
    // cameraY counts from the casing's top edge with y up. A camera on top is lifted by a further
    // 22 units plus the border's width.
    const ImVec2 cam = cv.P(0, 0, top + g.cameraY + (g.cameraOnTop ? 10.0f + g.c + 12.0f : 0.0f));
    if (g.cameraOnTop)  // too thin a border: the camera rides on the top edge
      dl->AddRectFilled(ImVec2(cam.x - cv.S(34), cam.y - cv.S(10)), ImVec2(cam.x + cv.S(34), cam.y + cv.S(12)),
                        cv.U(Shade(bezel, -0.2f)), cv.S(8));
    // The lens radius is 22 percent of the border, so a border of 20 gives 4.4, held between 3 and
    // 7 units.
    Lens(cv, cam, cv.S(std::clamp(g.c * 0.22f, 3.0f, 7.0f)), g.camera);
  }
  // The style picks what the chin carries: 0 nothing, 1 the logo, 2 the name, 3 both.
  const int bottomStyle = cv.Choice(1, 4);
  if (bottomStyle == 2 || bottomStyle == 3) MovableText(cv, 0, cv.Value(2), cv.C(2));
  if (bottomStyle == 1 || bottomStyle == 3) MovableLogo(cv, 1, cv.C(3));
}

// ---- PC ------------------------------------------------------------------------------

void DrawPc(Canvas& cv) {
  ImDrawList* dl = cv.dl;
  const DeviceGeometry::Pc g = DeviceGeometry::ComputePc(cv.design ? cv.design->addValues : std::vector<int>{});
  if (g.type == 2) {
    // An all-in-one is shown with its monitor's look by the screens that show it.
    static bool logged = false;
    // The flag is static and so shared between panels: the message is logged once per run, not
    // once per frame.
    if (!logged) CustomDebug::LogError("Wrong design update for all-in-one computer!");
    logged = true;
    return;
  }
  const bool mini = g.type == 1;
  const int design = cv.Choice(0, ComponentDesigns::kCaseDesigns);
  const float sw = mini ? 300 : 420, sh = mini ? 400 : 620;
  const ImVec4 main = Opaque(cv.C(0)), extra = Opaque(cv.C(1));
  ImVec2 a, b;
  cv.Rect(0, 0, -cv.sizes[0].h * 0.5f + 20 + sh * 0.5f, sw, sh, a, b);
  const float r = cv.S(design % 2 ? 24 : 10);
  DropShadow(cv, a, b, r);
  ShadedRect(cv, a, b, main, r, 0.08f);
  // The front strip in the second colour, patterned by the case design.
  const float fw = cv.S(mini ? 50 : 64);
  const ImVec2 f0 = a, f1(a.x + fw, b.y);
  dl->AddRectFilled(f0, f1, cv.U(extra), r, ImDrawFlags_RoundCornersLeft);
  const ImU32 mark = cv.U(Shade(extra, -0.35f));
  // Keeps thick marks such as the slanted slats, which end on the strip's edges, from spilling
  // onto the side panel.
  dl->PushClipRect(f0, f1, true);
  const float fh = f1.y - f0.y;
  switch (design) {
    case 0:  // vents
      for (int i = 0; i < 14; ++i)
        dl->AddLine(ImVec2(f0.x + fw * 0.25f, f0.y + fh * (0.2f + 0.05f * i)),
                    ImVec2(f1.x - fw * 0.25f, f0.y + fh * (0.2f + 0.05f * i)), mark, cv.S(4));
      break;
    case 1:  // mesh
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 3; ++x)
          dl->AddCircleFilled(ImVec2(f0.x + fw * (0.28f + 0.22f * x), f0.y + fh * (0.15f + 0.025f * y)), cv.S(3), mark,
                              8);
      break;
    case 2:  // slats
      for (int i = 0; i < 12; ++i)
        dl->AddLine(ImVec2(f0.x, f0.y + fh * (0.2f + 0.06f * i)), ImVec2(f1.x, f0.y + fh * (0.16f + 0.06f * i)), mark,
                    cv.S(5));
      break;
    case 3:  // a light ring
      dl->AddCircle(ImVec2((f0.x + f1.x) * 0.5f, f0.y + fh * 0.55f), fw * 0.32f, cv.U(ImVec4(0.5f, 0.85f, 1, 1)), 32,
                    cv.S(4));
      break;
    case 4:  // two-tone
      dl->AddRectFilled(ImVec2(f0.x, f0.y + fh * 0.5f), f1, cv.U(Shade(extra, 0.2f)));
      break;
    default:  // hexagons
      for (int y = 0; y < 16; ++y) {
        const ImVec2 c((f0.x + f1.x) * 0.5f + (y % 2 ? fw * 0.12f : -fw * 0.12f), f0.y + fh * (0.18f + 0.045f * y));
        dl->AddNgon(c, fw * 0.14f, mark, 6, cv.S(2));
      }
      break;
  }
  dl->PopClipRect();
  // The power button and the LED panel on the front.
  dl->AddCircleFilled(ImVec2((f0.x + f1.x) * 0.5f, f0.y + cv.S(40)), cv.S(11), cv.U(Shade(extra, -0.5f)), 20);
  dl->AddCircle(ImVec2((f0.x + f1.x) * 0.5f, f0.y + cv.S(40)), cv.S(11), cv.U(ImVec4(0.4f, 0.9f, 1.0f, 0.9f)), 20,
                cv.S(2));
  if (g.ledPanel) {
    const ImVec2 p0(f0.x + fw * 0.2f, f0.y + cv.S(64)), p1(f1.x - fw * 0.2f, f0.y + cv.S(mini ? 100 : 110));
    dl->AddRectFilled(p0, p1, cv.U(ImVec4(0.02f, 0.04f, 0.06f, 1)), cv.S(3));
    const ImVec4 led = design % 3 == 0   ? ImVec4(0.35f, 0.95f, 1, 1)
                       : design % 3 == 1 ? ImVec4(1, 0.5f, 0.2f, 1)
                                         : ImVec4(0.5f, 1, 0.4f, 1);
    for (int i = 0; i < 4; ++i) {
      // Makes a fixed but uneven pattern from the bar and design numbers, so nothing flickers from
      // frame to frame: design 0 fills 0.30, 0.81, 0.64 and 0.47.
      const float fill = 0.3f + 0.17f * static_cast<float>((i * 7 + design) % 4);
      dl->AddRectFilled(ImVec2(p0.x + cv.S(3), p0.y + cv.S(3) + i * (p1.y - p0.y - cv.S(6)) / 4),
                        ImVec2(p0.x + cv.S(3) + (p1.x - p0.x - cv.S(6)) * fill,
                               p0.y + cv.S(1) + (i + 1) * (p1.y - p0.y - cv.S(6)) / 4),
                        cv.U(led), cv.S(1));
    }
  }
  // The side: a window onto the parts, or a plain panel with vents.
  const ImVec2 w0(f1.x + cv.S(24), a.y + cv.S(30)), w1(b.x - cv.S(24), b.y - cv.S(30));
  // The cooler and fan lights are read in this branch alone: a case without a window shows
  // neither.
  if (g.window) {
    dl->AddRectFilled(w0, w1, cv.U(ImVec4(0.04f, 0.05f, 0.07f, 1)), cv.S(8));
    const float ww = w1.x - w0.x, wh = w1.y - w0.y;
    dl->AddRectFilled(ImVec2(w0.x + ww * 0.08f, w0.y + wh * 0.06f), ImVec2(w1.x - ww * 0.3f, w0.y + wh * 0.62f),
                      cv.U(ImVec4(0.1f, 0.12f, 0.13f, 1)), cv.S(4));
    const ImVec2 cooler(w0.x + ww * 0.36f, w0.y + wh * 0.24f);
    // The order is light, fan, ring: the glow must not cover the blades, and the ring just outside
    // the fan stays crisp on top.
    if (g.coolerBacklight) Theme::DrawGlow(dl, cooler, cv.S(110), ImVec4(1.0f, 0.35f, 0.7f, 1), 0.8f * cv.alpha);
    Fan(cv, cooler, cv.S(54), ImVec4(0.3f, 0.3f, 0.32f, 1), ImVec4(0.18f, 0.18f, 0.2f, 1), 0.3f, 0);
    if (g.coolerBacklight) dl->AddCircle(cooler, cv.S(56), cv.U(ImVec4(1.0f, 0.45f, 0.8f, 1)), 48, cv.S(4));
    dl->AddRectFilled(ImVec2(w0.x + ww * 0.08f, w0.y + wh * 0.5f), ImVec2(w1.x - ww * 0.34f, w0.y + wh * 0.56f),
                      cv.U(ImVec4(0.22f, 0.22f, 0.26f, 1)), cv.S(4));
    dl->AddRectFilled(ImVec2(w0.x + ww * 0.08f, w1.y - wh * 0.2f), ImVec2(w1.x - ww * 0.08f, w1.y - wh * 0.04f),
                      cv.U(ImVec4(0.14f, 0.14f, 0.16f, 1)), cv.S(4));
    for (int i = 0; i < 2; ++i) {
      const ImVec2 fc(w1.x - ww * 0.16f, w0.y + wh * (0.2f + 0.3f * i));
      if (g.fansBacklight) {
        Theme::DrawGlow(dl, fc, cv.S(70), ImVec4(0.3f, 0.8f, 1.0f, 1), 0.5f * cv.alpha);
        dl->AddCircle(fc, cv.S(44), cv.U(ImVec4(0.3f, 0.8f, 1.0f, 1)), 48, cv.S(5));
      }
      Fan(cv, fc, cv.S(40), ImVec4(0.3f, 0.3f, 0.32f, 1), ImVec4(0.18f, 0.18f, 0.2f, 1), 0.3f, 1.0f + i);
    }
    dl->AddRectFilledMultiColor(w0, ImVec2(w1.x, w0.y + (w1.y - w0.y) * 0.4f), cv.U(ImVec4(1, 1, 1, 0.08f)),
                                cv.U(ImVec4(1, 1, 1, 0.02f)), cv.U(ImVec4(1, 1, 1, 0)), cv.U(ImVec4(1, 1, 1, 0)));
    dl->AddRect(w0, w1, cv.U(ImVec4(1, 1, 1, 0.25f)), cv.S(8), 0, cv.S(2));
  } else {
    for (int i = 0; i < 6; ++i) {
      const float y = w0.y + (w1.y - w0.y) * (0.62f + 0.05f * i);
      dl->AddLine(ImVec2(w0.x + cv.S(30), y), ImVec2(w1.x - cv.S(30), y), cv.U(Shade(main, -0.25f)), cv.S(5));
    }
  }
  ImVec2 l0, l1;
  // fw is in pixels and goes back to layout units here, because Rect scales again. The logo is
  // centred on the strip, at x -178 for the large case and -125 for the small one, and has this
  // fixed place instead of being a movable.
  cv.Rect(0, fw / cv.scale * 0.5f + (-sw * 0.5f), -cv.sizes[0].h * 0.5f + 20 + 50, 40, 40, l0, l1);
  ComponentDesigns::DrawLogoMark(dl, l0, l1, cv.U(Shade(extra, 0.5f)));
}

}  // namespace Looks
