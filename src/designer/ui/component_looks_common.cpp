// Drawing tools shared by the product looks: safe reads of the design
// arrays, the text styles, retail boxes, fans and gold contacts.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "designer/ui/component_designs.h"
#include "designer/ui/component_looks.h"
#include "platform/ui/fonts.h"
#include "state/data.h"

namespace Looks {

namespace {
constexpr float kPi = 3.14159265f;
}

int Canvas::Value(size_t i) const { return design && i < design->designValues.size() ? design->designValues[i] : 0; }

// Wraps instead of clamping, so a choice beyond the known looks still draws one of them: with
// count 6, 7 gives 1. C++ keeps the sign of the dividend, hence the correction that turns -1 into
// 5. The early return keeps a count of 0 out of the division.
int Canvas::Choice(size_t i, int count) const {
  if (count <= 0) return 0;
  const int v = Value(i) % count;
  return v < 0 ? v + count : v;
}

int Canvas::Add(size_t i) const { return design && i < design->addValues.size() ? design->addValues[i] : 0; }

ImVec4 Canvas::C(size_t i) const {
  if (!design || i >= design->colors.size()) return ImVec4(0.5f, 0.5f, 0.5f, 1.0f);
  const Color& c = design->colors[i];
  // Non-finite channels are caught before the clamp because std::clamp would pass a NaN through to
  // the colour conversion. A non-finite alpha therefore becomes 0 and makes the colour invisible.
  const auto ch = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
  return ImVec4(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

ImU32 Canvas::U(const ImVec4& c, float alphaFactor) const {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, std::clamp(c.w * alphaFactor * alpha, 0.0f, 1.0f)));
}

// Lightening moves each channel by a share of its distance to white, darkening scales it towards
// black: 0.4 becomes 0.7 at 0.5 and 0.2 at -0.5. Keep amount within -1..1, or channels leave the
// 0..1 range. Alpha is untouched.
ImVec4 Shade(const ImVec4& c, float amount) {
  if (amount >= 0) return ImVec4(c.x + (1 - c.x) * amount, c.y + (1 - c.y) * amount, c.z + (1 - c.z) * amount, c.w);
  const float k = 1.0f + amount;
  return ImVec4(c.x * k, c.y * k, c.z * k, c.w);
}

ImVec4 Opaque(const ImVec4& c) { return ImVec4(c.x, c.y, c.z, 1.0f); }

void StyledText(const Canvas& cv, int style, const std::string& text, ImVec2 min, ImVec2 max, ImU32 color,
                float degrees, float maxFontSize) {
  ComponentDesigns::DrawStyledText(cv.dl, style, text, min, max, color, degrees, maxFontSize);
}

void ShadedRect(const Canvas& cv, ImVec2 min, ImVec2 max, const ImVec4& base, float rounding, float light) {
  const ImVec4 top = Shade(base, light), bottom = Shade(base, -light);
  if (rounding <= 0.5f) {
    cv.dl->AddRectFilledMultiColor(min, max, cv.U(top), cv.U(top), cv.U(bottom), cv.U(bottom));
    return;
  }
  // One smooth fall from the lighter top to the darker bottom: the rounded
  // caps hold the end colours and a gradient spans the straight part between
  // them, so no step or band shows across the face.
  const float r = std::min(rounding, (max.y - min.y) * 0.5f);
  // The caps reach one pixel into the gradient to hide their smoothed edge.
  cv.dl->AddRectFilled(min, ImVec2(max.x, min.y + r + 1.0f), cv.U(top), r, ImDrawFlags_RoundCornersTop);
  cv.dl->AddRectFilled(ImVec2(min.x, max.y - r - 1.0f), max, cv.U(bottom), r, ImDrawFlags_RoundCornersBottom);
  // With the radius cut to half the height the caps meet and no straight part is left: a 100 pixel
  // tall shape asked for a rounding of 80 gets 50 and skips the gradient.
  if (max.y - min.y > r * 2.0f)
    cv.dl->AddRectFilledMultiColor(ImVec2(min.x, min.y + r), ImVec2(max.x, max.y - r), cv.U(top), cv.U(top),
                                   cv.U(bottom), cv.U(bottom));
}

// Four translucent layers, widest first, build a soft edge: where they overlap the black adds up
// to about 25 percent (1 - 0.93^4). Each layer starts below the shape's top and reaches further
// down than sideways, so light seems to come from above. Call it before drawing the shape, which
// has to cover the middle.
void DropShadow(const Canvas& cv, ImVec2 min, ImVec2 max, float rounding) {
  for (int i = 4; i >= 1; --i) {
    const float s = cv.S(6.0f * static_cast<float>(i));
    cv.dl->AddRectFilled(ImVec2(min.x - s * 0.5f, min.y + s * 0.3f), ImVec2(max.x + s * 0.5f, max.y + s),
                         cv.U(ImVec4(0, 0, 0, 0.07f)), rounding + s);
  }
}

// A contact fills 60 percent of the pitch and is left out when it would pass x1: from 0 to 100 at
// a pitch of 10 gives ten, the last ending at 96. Without the lower bound a pitch of 0 would keep
// the loop on the spot. With no canvas here, the caller's alpha must already include the group
// opacity.
void GoldContacts(ImDrawList* dl, float x0, float x1, float y, float h, float pitch, float alpha) {
  if (pitch < 1.0f) pitch = 1.0f;
  const ImU32 gold = ImGui::ColorConvertFloat4ToU32(ImVec4(0.93f, 0.74f, 0.30f, alpha));
  const ImU32 shine = ImGui::ColorConvertFloat4ToU32(ImVec4(1.0f, 0.90f, 0.55f, alpha));
  for (float x = x0; x + pitch * 0.6f <= x1; x += pitch) {
    dl->AddRectFilled(ImVec2(x, y), ImVec2(x + pitch * 0.6f, y + h), gold, pitch * 0.12f);
    dl->AddRectFilled(ImVec2(x, y), ImVec2(x + pitch * 0.25f, y + h), shine, pitch * 0.1f);
  }
}

void Fan(const Canvas& cv, ImVec2 c, float r, const ImVec4& frame, const ImVec4& blades, float speed, float phase) {
  ImDrawList* dl = cv.dl;
  dl->AddCircleFilled(c, r, cv.U(Shade(frame, -0.35f)), 48);
  dl->AddCircle(c, r, cv.U(Shade(frame, 0.25f)), 48, std::max(1.0f, r * 0.06f));
  dl->AddCircleFilled(c, r * 0.92f, cv.U(ImVec4(0.05f, 0.05f, 0.06f, 1)), 48);
  // A speed of 0.3 makes a full turn in about 3.3 seconds; y grows downwards on screen, so a
  // positive speed turns clockwise.
  const float turn = phase + cv.time * speed * 2.0f * kPi;
  const int n = 7;
  for (int i = 0; i < n; ++i) {
    const float a = turn + static_cast<float>(i) * 2.0f * kPi / n;
    const auto at = [&](float rr, float aa) { return ImVec2(c.x + std::cos(aa) * rr, c.y + std::sin(aa) * rr); };
    const ImVec2 pts[5] = {at(r * 0.30f, a), at(r * 0.62f, a + 0.16f), at(r * 0.88f, a + 0.42f),
                           at(r * 0.84f, a + 0.78f), at(r * 0.30f, a + 0.55f)};
    dl->AddConvexPolyFilled(pts, 5, cv.U(blades));
    dl->AddLine(pts[1], pts[2], cv.U(Shade(blades, 0.35f), 0.8f), std::max(1.0f, r * 0.02f));
  }
  // The hub comes after the blades because it hides their roots, which start at the same 0.30 of
  // the radius.
  dl->AddCircleFilled(c, r * 0.30f, cv.U(Shade(frame, -0.2f)), 32);
  dl->AddCircleFilled(c, r * 0.22f, cv.U(Shade(frame, 0.1f)), 32);
  dl->AddCircle(c, r * 0.22f, cv.U(Shade(frame, 0.4f), 0.6f), 32, std::max(1.0f, r * 0.02f));
}

// The front face gives up a strip of 7 percent of the board's shorter side at the top and right,
// where the two depth faces go: a 400 by 500 board has a depth of 28 and a front of 372 by 472. b
// must name an existing board, since it is used as an index unchecked.
void RetailBox(const Canvas& cv, int b, int style, const ImVec4& l1, const ImVec4& l2, const ImVec4& l3) {
  ImDrawList* dl = cv.dl;
  const BoardSize bs = cv.sizes[b];
  const float depth = std::min(bs.w, bs.h) * 0.07f;
  const ImVec2 fmin = cv.P(b, -bs.w * 0.5f, bs.h * 0.5f - depth);
  const ImVec2 fmax = cv.P(b, bs.w * 0.5f - depth, -bs.h * 0.5f);
  const float d = cv.S(depth);
  DropShadow(cv, fmin, ImVec2(fmax.x + d, fmax.y), cv.S(6));
  // Depth: the top and the right side of the box.
  const ImVec2 top[4] = {fmin, ImVec2(fmin.x + d, fmin.y - d), ImVec2(fmax.x + d, fmin.y - d), ImVec2(fmax.x, fmin.y)};
  dl->AddConvexPolyFilled(top, 4, cv.U(Opaque(Shade(l1, 0.18f))));
  const ImVec2 side[4] = {ImVec2(fmax.x, fmin.y), ImVec2(fmax.x + d, fmin.y - d), ImVec2(fmax.x + d, fmax.y - d), fmax};
  dl->AddConvexPolyFilled(side, 4, cv.U(Opaque(Shade(l1, -0.30f))));
  ShadedRect(cv, fmin, fmax, l1, 0.0f, 0.06f);

  const float w = fmax.x - fmin.x, h = fmax.y - fmin.y;
  const auto at = [&](float fx, float fy) { return ImVec2(fmin.x + w * fx, fmin.y + h * fy); };
  const ImU32 c2 = cv.U(l2), c3 = cv.U(l3);
  // Several patterns run past the face on purpose, like the band from -0.1 to 1.1, and rely on
  // this clip. It must be popped before the function ends, or later drawing in the shared list
  // would be cut too.
  dl->PushClipRect(fmin, fmax, true);
  // The pattern repeats every 12 styles and the trim below every 4. As 4 divides 12, a pattern
  // keeps the same trim, so style 13 looks exactly like style 1; more boxes need more cases. The
  // double modulo also folds negative styles, -1 to 11.
  switch (((style % 12) + 12) % 12) {
    case 0: {  // a diagonal band
      const ImVec2 q[4] = {at(-0.1f, 1.0f), at(0.25f, 1.0f), at(1.1f, 0.0f), at(0.75f, 0.0f)};
      dl->AddConvexPolyFilled(q, 4, c2);
      break;
    }
    case 1: {  // a wave rising from the bottom (strips drawn without edge smoothing, so no seams)
      const ImDrawListFlags flags = dl->Flags;
      // Smoothed edges would leave a faint line where two strips touch. The flag belongs to the
      // draw list, which later shapes go on using, so the old flags are put back after the loop.
      dl->Flags &= ~ImDrawListFlags_AntiAliasedFill;
      const int n = 48;
      for (int i = 0; i < n; ++i) {
        const float x0 = static_cast<float>(i) / n, x1 = static_cast<float>(i + 1) / n;
        const float y0 = 0.62f + 0.08f * std::sin(x0 * 2 * kPi * 1.2f),
                    y1 = 0.62f + 0.08f * std::sin(x1 * 2 * kPi * 1.2f);
        const ImVec2 q[4] = {at(x0, y0), at(x1, y1), at(x1, 1.0f), at(x0, 1.0f)};
        dl->AddConvexPolyFilled(q, 4, c2);
      }
      dl->Flags = flags;
      break;
    }
    case 2:  // a large disc
      dl->AddCircleFilled(at(0.85f, 0.85f), w * 0.62f, c2, 64);
      break;
    case 3:  // racing stripes
      for (int i = 0; i < 3; ++i) dl->AddRectFilled(at(0.08f + 0.09f * i, 0.0f), at(0.13f + 0.09f * i, 1.0f), c2);
      break;
    case 4:  // chevrons
      for (int i = 0; i < 4; ++i) {
        const float y = 0.35f + 0.14f * i;
        const ImVec2 l[3] = {at(0.0f, y + 0.2f), at(0.5f, y), at(1.0f, y + 0.2f)};
        dl->AddPolyline(l, 3, c2, 0, h * 0.045f);
      }
      break;
    case 5: {  // split in two triangles
      const ImVec2 t[3] = {at(1.0f, 0.15f), at(1.0f, 1.0f), at(0.0f, 1.0f)};
      dl->AddConvexPolyFilled(t, 3, c2);
      break;
    }
    case 6:  // a dot grid
      for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
          dl->AddCircleFilled(at(0.06f + x * 0.11f, 0.06f + y * 0.11f), w * 0.012f * (1.0f + 0.25f * ((x + y) % 3)), c2,
                              12);
      break;
    case 7: {  // corner wedges
      const ImVec2 a[3] = {at(0, 0), at(0.55f, 0), at(0, 0.55f)};
      const ImVec2 z[3] = {at(1, 1), at(0.45f, 1), at(1, 0.45f)};
      dl->AddConvexPolyFilled(a, 3, c2);
      dl->AddConvexPolyFilled(z, 3, c2);
      break;
    }
    case 8:  // two broad bands
      dl->AddRectFilled(at(0, 0.18f), at(1, 0.30f), c2);
      dl->AddRectFilled(at(0, 0.70f), at(1, 0.86f), c2);
      break;
    case 9:  // rings
      for (int i = 5; i >= 1; --i) dl->AddCircle(at(1.0f, 0.5f), w * 0.16f * i, c2, 64, w * 0.035f);
      break;
    case 10:  // a honeycomb
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
          // Odd rows shift by half a column step (0.075 of 0.15) to interlock. The corners use the
          // width for both axes so the hexagons stay regular on a tall face.
          const ImVec2 c = at(0.08f + x * 0.15f + (y % 2) * 0.075f, 0.08f + y * 0.15f);
          ImVec2 hex[6];
          for (int k = 0; k < 6; ++k)
            hex[k] = ImVec2(c.x + std::cos(k * kPi / 3) * w * 0.06f, c.y + std::sin(k * kPi / 3) * w * 0.06f);
          dl->AddPolyline(hex, 6, c2, ImDrawFlags_Closed, w * 0.008f);
        }
      break;
    default:  // a frame
      dl->AddRect(at(0.05f, 0.05f), at(0.95f, 0.95f), c2, 0, 0, w * 0.03f);
      dl->AddRectFilled(at(0, 0.78f), at(1, 0.9f), c2);
      break;
  }
  switch (((style % 4) + 4) % 4) {
    case 0:
      dl->AddRectFilled(at(0, 0), at(1, 0.1f), c3);
      break;
    case 1:
      dl->AddRectFilled(at(0, 0), at(0.07f, 1), c3);
      break;
    case 2:
      dl->AddRect(at(0.025f, 0.025f), at(0.975f, 0.975f), c3, 0, 0, w * 0.012f);
      break;
    default:
      dl->AddRectFilled(at(0, 0.92f), at(1, 1), c3);
      break;
  }
  // A soft gloss over the print.
  dl->AddRectFilledMultiColor(fmin, at(1, 0.45f), cv.U(ImVec4(1, 1, 1, 0.10f)), cv.U(ImVec4(1, 1, 1, 0.10f)),
                              cv.U(ImVec4(1, 1, 1, 0)), cv.U(ImVec4(1, 1, 1, 0)));
  dl->PopClipRect();
  dl->AddRect(fmin, fmax, cv.U(ImVec4(0, 0, 0, 0.25f)), 0, 0, 1.0f);
}

}  // namespace Looks
