// The operating system's looks: its boot card (the logo on its background
// shape with the system's name in one of five title styles), the built-in
// system logos, and a plain desktop drawn from the system's look for screens
// where the in-game operating system itself does not draw.
#include <algorithm>
#include <cmath>

#include "designer/ui/component_designs.h"
#include "designer/ui/component_looks.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/theme.h"

namespace Looks {

namespace {

constexpr float kPi = 3.14159265f;

ImVec4 Vec(const Color& c) { return ImVec4(c.r, c.g, c.b, c.a); }

// Colours every vertex drawn since `first` along a gradient from `from` to
// `to` at `degrees` across the box, multiplied with the colour drawn (white
// shapes take the gradient, a picture is tinted by it).
void Recolour(ImDrawList* dl, int first, ImVec2 min, ImVec2 max, ImVec4 from, ImVec4 to, float degrees) {
  const float rad = degrees * kPi / 180.0f;
  const ImVec2 dir(std::cos(rad), -std::sin(rad));
  const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
  const float reach = std::max(0.5f * (std::fabs(dir.x) * (max.x - min.x) + std::fabs(dir.y) * (max.y - min.y)), 1.0f);
  for (int v = first; v < dl->VtxBuffer.Size; ++v) {
    ImDrawVert& vert = dl->VtxBuffer[v];
    const float t =
        std::clamp(((vert.pos.x - c.x) * dir.x + (vert.pos.y - c.y) * dir.y) / reach * 0.5f + 0.5f, 0.0f, 1.0f);
    const ImVec4 g = Theme::Mix(from, to, t);
    const ImVec4 was = ImGui::ColorConvertU32ToFloat4(vert.col);
    vert.col = ImGui::ColorConvertFloat4ToU32(ImVec4(was.x * g.x, was.y * g.y, was.z * g.z, was.w * g.w));
  }
}

void Polygon(ImDrawList* dl, ImVec2 c, float r, int sides, float turn, ImU32 col, float thickness = 0.0f) {
  ImVec2 pts[12];
  sides = std::clamp(sides, 3, 12);
  for (int i = 0; i < sides; ++i) {
    const float a = turn + static_cast<float>(i) * 2.0f * kPi / static_cast<float>(sides);
    pts[i] = ImVec2(c.x + std::cos(a) * r, c.y + std::sin(a) * r);
  }
  if (thickness > 0)
    dl->AddPolyline(pts, sides, col, ImDrawFlags_Closed, thickness);
  else
    dl->AddConvexPolyFilled(pts, sides, col);
}

// One of the built-in logos (1..n), drawn in white within the square.
void BuiltInLogo(ImDrawList* dl, int logo, ImVec2 c, float s) {
  const ImU32 w = IM_COL32_WHITE;
  const float t = std::max(1.5f, s * 0.085f);
  switch (logo) {
    case 1: {  // an orbit: a ring, its moon and the planet inside
      dl->AddCircle(c, s * 0.40f, w, 48, t);
      dl->AddCircleFilled(c, s * 0.20f, w, 40);
      dl->AddCircleFilled(ImVec2(c.x + s * 0.28f, c.y - s * 0.28f), s * 0.09f, w, 24);
      break;
    }
    case 2: {  // twin peaks over a horizon
      const ImVec2 a[3] = {ImVec2(c.x - s * 0.46f, c.y + s * 0.30f), ImVec2(c.x - s * 0.12f, c.y - s * 0.34f),
                           ImVec2(c.x + s * 0.20f, c.y + s * 0.30f)};
      const ImVec2 b[3] = {ImVec2(c.x - s * 0.02f, c.y + s * 0.30f), ImVec2(c.x + s * 0.22f, c.y - s * 0.12f),
                           ImVec2(c.x + s * 0.46f, c.y + s * 0.30f)};
      dl->AddConvexPolyFilled(a, 3, w);
      dl->AddConvexPolyFilled(b, 3, w);
      dl->AddRectFilled(ImVec2(c.x - s * 0.46f, c.y + s * 0.34f), ImVec2(c.x + s * 0.46f, c.y + s * 0.34f + t), w,
                        t * 0.5f);
      break;
    }
    case 3:  // a cell: a hexagon with its core
      Polygon(dl, c, s * 0.44f, 6, kPi / 6.0f, w, t);
      Polygon(dl, c, s * 0.22f, 6, kPi / 6.0f, w);
      break;
    case 4: {  // a drop with a wave across it
      dl->AddCircleFilled(ImVec2(c.x, c.y + s * 0.10f), s * 0.30f, w, 40);
      const ImVec2 tip[3] = {ImVec2(c.x - s * 0.26f, c.y - s * 0.02f), ImVec2(c.x, c.y - s * 0.46f),
                             ImVec2(c.x + s * 0.26f, c.y - s * 0.02f)};
      dl->AddConvexPolyFilled(tip, 3, w);
      ImVec2 wave[16];
      for (int i = 0; i < 16; ++i) {
        const float x = -0.24f + 0.48f * static_cast<float>(i) / 15.0f;
        wave[i] = ImVec2(c.x + s * x, c.y + s * (0.14f + 0.05f * std::sin(x * 26.0f)));
      }
      dl->AddPolyline(wave, 16, IM_COL32(255, 255, 255, 90), 0, t * 0.8f);
      break;
    }
    case 5:  // a burst of eight rays
      for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        const float r = i % 2 ? s * 0.30f : s * 0.46f;
        dl->AddLine(ImVec2(c.x + std::cos(a) * s * 0.12f, c.y + std::sin(a) * s * 0.12f),
                    ImVec2(c.x + std::cos(a) * r, c.y + std::sin(a) * r), w, t);
      }
      dl->AddCircleFilled(c, s * 0.13f, w, 24);
      break;
    default: {  // a loop: two rings joined, leaning
      dl->AddCircle(ImVec2(c.x - s * 0.18f, c.y), s * 0.20f, w, 40, t);
      dl->AddCircle(ImVec2(c.x + s * 0.18f, c.y), s * 0.20f, w, 40, t);
      Polygon(dl, c, s * 0.07f, 4, 0.0f, w);
      break;
    }
  }
}

// The system's text styles fitted into a movable's box.
void OsTitle(const Canvas& cv, int index, const std::string& text) {
  ImVec2 a, b;
  MovableRect(cv, index, a, b);
  StyledText(cv, cv.Value(8), text, a, b, cv.U(cv.C(7)));
}

}  // namespace

void DrawOsLogo(ImDrawList* dl, int logo, int company, ImVec2 min, ImVec2 max, ImVec4 from, ImVec4 to, float degrees,
                float alpha) {
  const float s = std::min(max.x - min.x, max.y - min.y);
  if (s < 2) return;
  const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
  const int first = dl->VtxBuffer.Size;
  if (logo <= 0 || logo > ComponentDesigns::kOsLogos) {
    CompanyLogo::DrawCompany(dl, ImVec2(c.x - s * 0.5f, c.y - s * 0.5f), s, company, alpha);
  } else {
    BuiltInLogo(dl, logo, c, s);
  }
  from.w *= alpha;
  to.w *= alpha;
  Recolour(dl, first, ImVec2(c.x - s * 0.5f, c.y - s * 0.5f), ImVec2(c.x + s * 0.5f, c.y + s * 0.5f), from, to,
           degrees);
}

void DrawOs(Canvas& cv) {
  ImDrawList* dl = cv.dl;
  // The boot card: the system's first picture, dark behind its logo.
  ImVec2 a, b;
  const BoardSize bs = cv.sizes[0];
  cv.Rect(0, 0, 0, bs.w, bs.h, a, b);
  DropShadow(cv, a, b, cv.S(22));
  dl->AddRectFilledMultiColor(a, b, cv.U(ImVec4(0.07f, 0.08f, 0.11f, 1)), cv.U(ImVec4(0.10f, 0.11f, 0.16f, 1)),
                              cv.U(ImVec4(0.03f, 0.03f, 0.05f, 1)), cv.U(ImVec4(0.05f, 0.05f, 0.08f, 1)));
  dl->AddRect(a, b, cv.U(ImVec4(1, 1, 1, 0.10f)), 0, 0, cv.S(2));

  ImVec2 l0, l1;
  MovableRect(cv, 0, l0, l1);
  const ImVec2 lc((l0.x + l1.x) * 0.5f, (l0.y + l1.y) * 0.5f);
  const float unit = std::max(l1.x - l0.x, 1.0f) / 200.0f;  // the logo's own scale
  // The logo's background: three corner roundings, each in three heights;
  // choice 9 draws none.
  const int shape = cv.Value(3);
  if (shape >= 0 && shape <= 8) {
    const float w = 275.0f * unit, h = (275.0f + 25.0f * static_cast<float>(shape % 3)) * unit;
    const float rounding = shape < 3 ? w * 0.07f : shape < 6 ? w * 0.24f : w * 0.5f;
    const ImVec2 p0(lc.x - w * 0.5f, lc.y - h * 0.5f), p1(lc.x + w * 0.5f, lc.y + h * 0.5f);
    Theme::DrawShadow(dl, p0, p1, rounding, w * 0.08f, 0.6f * cv.alpha);
    Theme::DrawAngledGradient(dl, p0, p1, cv.C(3), cv.C(4), static_cast<float>(cv.Value(4)), rounding, cv.alpha);
  }
  DrawOsLogo(dl, cv.Value(5), cv.logoCompany, l0, l1, cv.C(5), cv.C(6), static_cast<float>(cv.Value(6)), cv.alpha);
  // Title style: none, the full name, the series, the version, or both.
  const int style = cv.Value(7);
  if (style == 1) OsTitle(cv, 1, cv.osSeries + " " + cv.osVersion);
  if (style == 2 || style == 4) OsTitle(cv, 2, cv.osSeries);
  if (style == 3 || style == 4) OsTitle(cv, 3, cv.osVersion);
}

void DrawOsDesktop(ImDrawList* dl, const OsLook& look, ImVec2 min, ImVec2 max, float alpha) {
  const float w = max.x - min.x, h = max.y - min.y;
  if (w < 8 || h < 8) return;
  const auto U = [&](ImVec4 c, float f = 1.0f) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, std::clamp(c.w * f * alpha, 0.0f, 1.0f)));
  };
  // The wallpaper: the design's tint over a light or dark ground, with soft
  // shapes that differ per wallpaper.
  ImVec4 tint = Vec(look.wallpaperColor);
  tint.w = 1.0f;
  const ImVec4 ground = look.isLight ? ImVec4(0.86f, 0.89f, 0.95f, 1) : ImVec4(0.07f, 0.08f, 0.13f, 1);
  const ImVec4 top = Theme::Mix(ground, tint, look.isLight ? 0.45f : 0.35f);
  const ImVec4 bottom = Theme::Mix(ground, Shade(tint, -0.45f), look.isLight ? 0.55f : 0.5f);
  dl->PushClipRect(min, max, true);
  dl->AddRectFilledMultiColor(min, max, U(top), U(Shade(top, 0.1f)), U(bottom), U(Shade(bottom, -0.1f)));
  const int pattern = std::max(look.wallpaper, 0) % 4;
  for (int i = 0; i < 5; ++i) {
    const float fi = static_cast<float>(i);
    const ImVec2 c(min.x + w * (0.15f + 0.19f * fi + 0.05f * static_cast<float>(pattern)),
                   min.y + h * (pattern % 2 ? 0.3f + 0.1f * fi : 0.75f - 0.09f * fi));
    const float r = h * (0.18f + 0.07f * static_cast<float>((i + pattern) % 3));
    Theme::DrawGlow(dl, c, r, Shade(tint, i % 2 ? 0.35f : -0.2f), 0.35f * alpha);
  }
  // The system's logo and name faint in the middle of the desktop.
  const float ls = h * 0.22f;
  const ImVec2 lc(min.x + w * 0.5f, min.y + h * 0.42f);
  DrawOsLogo(dl, look.logo, look.companyLogo, ImVec2(lc.x - ls * 0.5f, lc.y - ls * 0.5f),
             ImVec2(lc.x + ls * 0.5f, lc.y + ls * 0.5f), Vec(look.logoColor1), Vec(look.logoColor2),
             look.logoGradientAngle, 0.85f * alpha);
  ComponentDesigns::DrawStyledText(dl, look.font, look.title, ImVec2(lc.x - w * 0.3f, lc.y + ls * 0.6f),
                                   ImVec2(lc.x + w * 0.3f, lc.y + ls * 0.6f + h * 0.07f),
                                   U(Vec(look.textAndIconsColor), 0.9f));
  // The taskbar: across the bottom, a floating dock, or a dock under a top bar.
  const ImVec4 panel =
      Theme::Mix(look.isLight ? ImVec4(1, 1, 1, 0.78f) : ImVec4(0.05f, 0.05f, 0.07f, 0.78f),
                 Vec(look.backgroundElementsColor), std::clamp(look.backgroundElementsColor.a, 0.0f, 1.0f));
  const float barH = std::max(h * 0.085f, 10.0f);
  const int variant = std::max(look.taskbarDesignLevel, 0) % 3;
  int shown = 0;
  for (int level : look.appLevels) shown += level > 0 ? 1 : 0;
  const float icon = barH * 0.62f, gap = barH * 0.22f;
  const float iconsW = static_cast<float>(shown + 1) * (icon + gap);
  ImVec2 b0(min.x, max.y - barH), b1 = max;
  float rounding = 0.0f;
  if (variant != 0) {
    b0 = ImVec2(lc.x - iconsW * 0.5f - gap, max.y - barH - h * 0.03f);
    b1 = ImVec2(lc.x + iconsW * 0.5f + gap, max.y - h * 0.03f);
    rounding = barH * 0.35f;
  }
  if (variant == 2) dl->AddRectFilled(min, ImVec2(max.x, min.y + barH * 0.45f), U(panel));
  Theme::DrawShadow(dl, b0, b1, rounding, barH * 0.3f, 0.5f * alpha);
  dl->AddRectFilled(b0, b1, U(panel), rounding);
  // The start button, then one tile per app the system has.
  const ImVec4 ink = Vec(look.textAndIconsColor);
  float x = variant == 0 ? min.x + gap : b0.x + gap;
  const float y = (b0.y + b1.y) * 0.5f - icon * 0.5f;
  Polygon(dl, ImVec2(x + icon * 0.5f, y + icon * 0.5f), icon * 0.42f, 4, kPi / 4.0f, U(ink));
  x += icon + gap;
  for (size_t k = 0; k < look.appLevels.size(); ++k) {
    if (look.appLevels[k] <= 0) continue;
    const float hue = static_cast<float>(k) / 12.0f;
    ImVec4 c;
    ImGui::ColorConvertHSVtoRGB(hue, 0.55f, 0.95f, c.x, c.y, c.z);
    c.w = 1.0f;
    const float r = look.appsDesignLevel == 0 ? icon * 0.2f : look.appsDesignLevel == 1 ? icon * 0.32f : icon * 0.5f;
    dl->AddRectFilled(ImVec2(x, y), ImVec2(x + icon, y + icon), U(c), r);
    dl->AddRectFilled(ImVec2(x + icon * 0.3f, y + icon * 0.3f), ImVec2(x + icon * 0.7f, y + icon * 0.7f),
                      U(ImVec4(1, 1, 1, 0.85f)), icon * 0.08f);
    x += icon + gap;
  }
  // The clock at the end of the bar.
  ImFont* f = Fonts::Small ? Fonts::Small : ImGui::GetFont();
  const float fs = std::min(f->FontSize, barH * 0.5f);
  const char* clock = "12:00";
  const ImVec2 ts = f->CalcTextSizeA(fs, 1e9f, 0.0f, Shaped(clock));
  if (variant == 0) dl->AddText(f, fs, ImVec2(max.x - ts.x - gap, b0.y + (barH - ts.y) * 0.5f), U(ink), Shaped(clock));
  dl->PopClipRect();
}

}  // namespace Looks
