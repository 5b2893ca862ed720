// Drawing the staff portraits: tile, shoulders, neck, hair behind the head,
// head with ears, face, hair in front, glasses and beard.
#include "management/ui/portrait.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "management/employee.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/theme.h"

namespace Portrait {
namespace {

constexpr float kPi = 3.14159265f;

// Alpha is a fraction, clamped and then truncated, so 0.5 becomes 127. The colour parts must
// already be within 0..255, since IM_COL32 merely shifts them into place and a larger value would
// spill into the next channel.
ImU32 Rgb(int r, int g, int b, float alpha = 1.0f) {
  return IM_COL32(r, g, b, static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

// Multiplies the alpha the colour already has instead of replacing it, so a translucent tint keeps
// its proportion in a fade: 50 at alpha 0.5 becomes 25.
ImU32 Fade(ImU32 c, float alpha) {
  const int a = static_cast<int>(((c >> IM_COL32_A_SHIFT) & 0xFF) * std::clamp(alpha, 0.0f, 1.0f));
  return (c & ~IM_COL32_A_MASK) | (static_cast<ImU32>(a) << IM_COL32_A_SHIFT);
}

// Scales red, green and blue and keeps alpha. Results are truncated and capped at 255: (52, 78,
// 120) at 0.8 gives (41, 62, 96), while a factor above 1 lightens.
ImU32 Shade(ImU32 c, float f) {
  auto ch = [&](int shift) {
    return static_cast<int>(std::clamp(static_cast<float>((c >> shift) & 0xFF) * f, 0.0f, 255.0f));
  };
  return IM_COL32(ch(IM_COL32_R_SHIFT), ch(IM_COL32_G_SHIFT), ch(IM_COL32_B_SHIFT), (c >> IM_COL32_A_SHIFT) & 0xFF);
}

// FNV-1a: a stable number from the name, so a person keeps their look.
uint32_t Hash(std::string_view s) {
  // The look is derived again from the name on each draw, so changing a constant or a step here
  // gives existing people new faces.
  uint32_t h = 2166136261u;
  // Reading the bytes as unsigned keeps those above 127, as in UTF-8 names, from being
  // sign-extended where char is signed; the same name would otherwise hash differently there.
  for (unsigned char ch : s) {
    h ^= ch;
    h *= 16777619u;
  }
  // Final mix, so that every bit depends on the whole name.
  h ^= h >> 16;
  // A multiply carries changes only towards higher bits, so the right shifts around it fold the
  // high bits back down before LookFor takes its slices.
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

// LookFor indexes this table and the three below modulo their length, so adding, removing or
// reordering entries changes the colours people already have.
const std::array<ImU32, 7> kSkins = {Rgb(255, 224, 196), Rgb(243, 204, 170), Rgb(226, 178, 140), Rgb(205, 150, 110),
                                     Rgb(170, 115, 80),  Rgb(130, 85, 58),   Rgb(96, 62, 42)};
// Positions matter here: LookFor treats index 6 as the grey to thin out, and falls back on index
// 0, the darkest, or index 4, the lightest, when hair and skin are too close.
const std::array<ImU32, 7> kHairs = {Rgb(35, 28, 24),    Rgb(70, 45, 30),  Rgb(120, 78, 45),  Rgb(196, 150, 90),
                                     Rgb(228, 196, 130), Rgb(160, 70, 40), Rgb(150, 150, 158)};
const std::array<ImU32, 8> kShirts = {Rgb(64, 130, 220),  Rgb(230, 96, 90),  Rgb(70, 170, 120), Rgb(240, 170, 60),
                                      Rgb(140, 100, 210), Rgb(40, 160, 180), Rgb(90, 96, 110),  Rgb(220, 110, 160)};
const std::array<ImU32, 6> kBackgrounds = {Rgb(52, 78, 120), Rgb(46, 96, 104), Rgb(88, 66, 120),
                                           Rgb(110, 80, 64), Rgb(60, 100, 80), Rgb(84, 88, 110)};

// Filled ellipse as a convex polygon.
void Ellipse(ImDrawList* dl, ImVec2 c, float rx, float ry, ImU32 col, float from = 0.0f, float to = 2.0f * kPi,
             int segments = 40) {
  dl->PathClear();
  // A partial sweep starts at the centre and becomes a pie slice, which stays convex only up to
  // half a turn. Screen y grows downwards, so pi to 2 pi is the upper half and 0 to pi the lower.
  // The small tolerance absorbs float rounding in the full-turn test.
  const bool full = to - from >= 2.0f * kPi - 1e-3f;
  if (!full) dl->PathLineTo(c);
  for (int i = 0; i <= segments; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
    dl->PathLineTo(ImVec2(c.x + std::cos(a) * rx, c.y + std::sin(a) * ry));
  }
  dl->PathFillConvex(col);
}

}  // namespace

// Each trait shifts the hash by its own amount before the modulus, so one trait tells little about
// another. The portrait index sets the gender but does not enter the hash: namesakes of the same
// gender look identical. Skin has to be chosen before hair, because the contrast check compares
// the two.
Look LookFor(int portrait, std::string_view name) {
  Look l;
  l.gender = std::clamp(portrait, 0, 1);
  const uint32_t h = Hash(name);
  l.skin = kSkins[h % kSkins.size()];
  // Grey comes up for about one name in seven, and the check below lets a quarter of those stand,
  // roughly one in 28. The others draw again from the first six colours.
  l.hair = kHairs[(h >> 4) % kHairs.size()];
  // Grey hair is rarer.
  if (l.hair == kHairs[6] && ((h >> 20) & 3) != 0) l.hair = kHairs[(h >> 8) % 6];
  // Hair must stand out from the face.
  auto luma = [](ImU32 c) {
    return 0.3f * static_cast<float>((c >> IM_COL32_R_SHIFT) & 0xFF) +
           0.59f * static_cast<float>((c >> IM_COL32_G_SHIFT) & 0xFF) +
           0.11f * static_cast<float>((c >> IM_COL32_B_SHIFT) & 0xFF);
  };
  // Example: skin (130, 85, 58) has a luma near 96 and hair (120, 78, 45) near 87, only 9 apart,
  // so the hair becomes the light index 4 at about 198. Skins above 120 get the darkest hair
  // instead, and for each skin in the table the replacement is more than 45 away.
  if (std::fabs(luma(l.hair) - luma(l.skin)) < 45.0f) l.hair = luma(l.skin) > 120.0f ? kHairs[0] : kHairs[4];
  l.shirt = kShirts[(h >> 11) % kShirts.size()];
  l.background = kBackgrounds[(h >> 14) % kBackgrounds.size()];
  l.hairStyle = static_cast<int>((h >> 17) % kHairStyles);
  l.glasses = ((h >> 22) % 5) == 0;
  // The gender test comes first, so just the looks of gender 0 can have a beard, about one in four
  // of them.
  l.beard = l.gender == 0 && ((h >> 25) % 4) == 0;
  return l;
}

// All positions are fractions of `size`, and the shapes are laid from back to front. The order of
// the blocks is therefore the layering, and moving one changes what covers what.
void DrawLook(ImDrawList* dl, const Look& look, ImVec2 min, float size, float alpha) {
  const float s = size;
  const ImVec2 max(min.x + s, min.y + s);
  const float round = s * 0.18f;
  // Tile: a soft vertical gradient.
  Theme::DrawGradientPanel(dl, min, max, ImGui::ColorConvertU32ToFloat4(Shade(look.background, 1.15f)),
                           ImGui::ColorConvertU32ToFloat4(Shade(look.background, 0.8f)), round, alpha);
  // At size 100 the head is centred at (50, 42) with radii 20 and 23.5, so it spans 18.5 to 65.5
  // down the tile. Hair, ears, beard and face are placed relative to these values.
  const float cx = min.x + s * 0.5f;
  const float headY = min.y + s * 0.42f;
  const float headRx = s * 0.20f, headRy = s * 0.235f;
  const ImU32 skin = Fade(look.skin, alpha);
  const ImU32 skinShade = Fade(Shade(look.skin, 0.86f), alpha);
  const ImU32 hair = Fade(look.hair, alpha);
  const ImU32 shirt = Fade(look.shirt, alpha);

  // Long hair falls behind the shoulders.
  const bool longHair = look.gender == 1 && (look.hairStyle == 0 || look.hairStyle == 3);
  if (longHair) {
    // At size 100 style 0 reaches down to about 78, behind the shirt that starts at 76, while
    // style 3 ends near 71, just above it. The top edge is hidden later by the head and the front
    // hair.
    dl->AddRectFilled(ImVec2(cx - headRx * 1.18f, headY - headRy * 0.2f),
                      ImVec2(cx + headRx * 1.18f, headY + headRy * (look.hairStyle == 0 ? 1.55f : 1.25f)), hair,
                      s * 0.08f);
  }

  // Shoulders and shirt: a rounded hump whose bottom follows the tile corners.
  {
    const float top = min.y + s * 0.76f;
    // The sides stop where the tile's rounded corners end, so nothing spills.
    const float left = min.x + round, right = max.x - round;
    // The outline runs in one direction, up the left side, over both rounded shoulders and down
    // the right, as a convex fill needs. With y growing downwards, pi to 1.5 pi turns from the
    // left side to the top.
    dl->PathClear();
    dl->PathLineTo(ImVec2(left, max.y));
    dl->PathArcTo(ImVec2(left + s * 0.12f, top + s * 0.12f), s * 0.12f, kPi, 1.5f * kPi, 10);
    dl->PathArcTo(ImVec2(right - s * 0.12f, top + s * 0.12f), s * 0.12f, 1.5f * kPi, 2.0f * kPi, 10);
    dl->PathLineTo(ImVec2(right, max.y));
    dl->PathFillConvex(shirt);
    // Collar.
    dl->AddTriangleFilled(ImVec2(cx - s * 0.09f, top - s * 0.005f), ImVec2(cx + s * 0.09f, top - s * 0.005f),
                          ImVec2(cx, top + s * 0.11f), Fade(Shade(look.shirt, 0.72f), alpha));
  }
  // Neck.
  dl->AddRectFilled(ImVec2(cx - s * 0.07f, headY + headRy * 0.55f), ImVec2(cx + s * 0.07f, min.y + s * 0.80f),
                    skinShade, s * 0.03f);
  // Ends the neck in a point over the collar. At size 100 the skin stops at 84 and the collar's
  // tip at 87, which leaves a dark edge below it.
  dl->AddTriangleFilled(ImVec2(cx - s * 0.07f, min.y + s * 0.76f), ImVec2(cx + s * 0.07f, min.y + s * 0.76f),
                        ImVec2(cx, min.y + s * 0.84f), skinShade);
  // Ears and head.
  dl->AddCircleFilled(ImVec2(cx - headRx * 0.98f, headY + s * 0.02f), s * 0.04f, skinShade, 16);
  dl->AddCircleFilled(ImVec2(cx + headRx * 0.98f, headY + s * 0.02f), s * 0.04f, skinShade, 16);
  // Drawn after the ears, whose centres lie almost on the head's edge, so that roughly their outer
  // halves show.
  Ellipse(dl, ImVec2(cx, headY), headRx, headRy, skin);

  // Beard sits over the jaw.
  if (look.beard) Ellipse(dl, ImVec2(cx, headY + headRy * 0.35f), headRx * 0.98f, headRy * 0.68f, hair, 0.0f, kPi);
  // Hair in front: a cap over the top of the head, shaped by style.
  {
    // The cap's flat lower edge is the hairline. At size 100 it lies near 36.8, just above the
    // brows at about 38.
    const ImVec2 capC(cx, headY - headRy * 0.22f);
    // Folds gender and style into one number: 0..3 for gender 0 and 4..7 for gender 1, so gender 1
    // with style 2 is case 6. Changing kHairStyles shifts the second group, and these cases must
    // move with it.
    switch (look.gender * kHairStyles + look.hairStyle) {
      case 0:  // short crop
        Ellipse(dl, capC, headRx * 1.04f, headRy * 0.86f, hair, kPi, 2.0f * kPi);
        break;
      case 1:  // side part with a quiff
        Ellipse(dl, capC, headRx * 1.06f, headRy * 0.9f, hair, kPi, 2.0f * kPi);
        Ellipse(dl, ImVec2(cx + headRx * 0.25f, headY - headRy * 0.78f), headRx * 0.7f, headRy * 0.32f, hair);
        break;
      case 2:  // curls
        for (int i = 0; i < 7; ++i) {
          // Dividing by 6 spreads the seven curls in steps of 30 degrees with one at each end; the
          // fourth, at 1.5 pi, sits on the crown.
          const float a = kPi + kPi * static_cast<float>(i) / 6.0f;
          dl->AddCircleFilled(
              ImVec2(cx + std::cos(a) * headRx * 0.9f, headY - headRy * 0.15f + std::sin(a) * headRy * 0.85f),
              s * 0.065f, hair, 14);
        }
        break;
      case 3:  // buzz cut: a thin cap
        // Slightly transparent, so that the skin shows through the cropped hair.
        Ellipse(dl, ImVec2(cx, headY - headRy * 0.3f), headRx * 1.0f, headRy * 0.74f,
                Fade(Shade(look.hair, 1.0f), 0.85f * alpha), kPi, 2.0f * kPi);
        break;
      case 4:  // long straight with a fringe
      case 7:  // long wavy
        Ellipse(dl, capC, headRx * 1.12f, headRy * 0.92f, hair, kPi, 2.0f * kPi);
        // The side strands begin one pixel above the cap's flat edge, so no seam opens between
        // them. Their inner edge at 0.78 of the head's half width keeps clear of the eyes at 0.42.
        // Cases 4 and 7 differ only in the length of the hair drawn behind the shoulders.
        dl->AddRectFilled(ImVec2(cx - headRx * 1.12f, capC.y - 1.0f),
                          ImVec2(cx - headRx * 0.78f, headY + headRy * 0.9f), hair, s * 0.03f);
        dl->AddRectFilled(ImVec2(cx + headRx * 0.78f, capC.y - 1.0f),
                          ImVec2(cx + headRx * 1.12f, headY + headRy * 0.9f), hair, s * 0.03f);
        break;
      case 5:  // bob
        Ellipse(dl, capC, headRx * 1.16f, headRy * 0.95f, hair, kPi, 2.0f * kPi);
        dl->AddRectFilled(ImVec2(cx - headRx * 1.16f, capC.y - 1.0f),
                          ImVec2(cx - headRx * 0.8f, headY + headRy * 0.55f), hair, s * 0.04f);
        dl->AddRectFilled(ImVec2(cx + headRx * 0.8f, capC.y - 1.0f),
                          ImVec2(cx + headRx * 1.16f, headY + headRy * 0.55f), hair, s * 0.04f);
        break;
      case 6:  // bun
        dl->AddCircleFilled(ImVec2(cx, headY - headRy * 1.12f), s * 0.085f, hair, 20);
        Ellipse(dl, capC, headRx * 1.05f, headRy * 0.86f, hair, kPi, 2.0f * kPi);
        break;
      default:
        break;
    }
  }

  // Face: brows, eyes with a glint, cheeks and a smile.
  const float eyeY = headY + headRy * 0.08f;
  const float eyeDx = headRx * 0.42f;
  const ImU32 dark = Fade(IM_COL32(40, 32, 30, 255), alpha);
  const ImU32 brow = Fade(Shade(look.hair, 0.8f), alpha);
  for (int side : {-1, 1}) {
    const float ex = cx + static_cast<float>(side) * eyeDx;
    dl->AddLine(ImVec2(ex - s * 0.035f, eyeY - s * 0.055f - (side > 0 ? 0.0f : s * 0.004f)),
                ImVec2(ex + s * 0.035f, eyeY - s * 0.06f), brow, std::max(1.0f, s * 0.014f));
    dl->AddCircleFilled(ImVec2(ex, eyeY), s * 0.024f, dark, 14);
    // The glint is shifted the same way in both eyes, not mirrored by `side`, as if one light fell
    // on the face.
    dl->AddCircleFilled(ImVec2(ex + s * 0.008f, eyeY - s * 0.008f), s * 0.007f, Fade(IM_COL32_WHITE, alpha), 8);
    dl->AddCircleFilled(ImVec2(ex + static_cast<float>(side) * s * 0.03f, eyeY + s * 0.06f), s * 0.028f,
                        Fade(IM_COL32(240, 120, 120, 50), alpha), 14);
  }
  if (look.glasses) {
    const ImU32 frame = Fade(IM_COL32(30, 30, 36, 230), alpha);
    // The floor of one pixel keeps the frame visible on small portraits; it takes effect below a
    // size of about 83.
    const float th = std::max(1.0f, s * 0.012f);
    dl->AddCircle(ImVec2(cx - eyeDx, eyeY), s * 0.055f, frame, 20, th);
    dl->AddCircle(ImVec2(cx + eyeDx, eyeY), s * 0.055f, frame, 20, th);
    // The bridge joins the inner edges of the two rings: at size 100 it runs from 47.1 to 52.9.
    dl->AddLine(ImVec2(cx - eyeDx + s * 0.055f, eyeY), ImVec2(cx + eyeDx - s * 0.055f, eyeY), frame, th);
  }
  // Nose and smile.
  dl->AddLine(ImVec2(cx, eyeY + s * 0.03f), ImVec2(cx - s * 0.012f, eyeY + s * 0.075f), skinShade,
              std::max(1.0f, s * 0.012f));
  dl->PathClear();
  // With y growing downwards these angles trace the lower part of the circle, which makes the
  // mouth curve up at its ends.
  dl->PathArcTo(ImVec2(cx, headY + headRy * 0.42f), s * 0.06f, 0.15f * kPi, 0.85f * kPi, 12);
  // A beard already covers this area in the hair colour, so the mouth turns light there to stay
  // readable. Flags of 0 leave the arc open.
  dl->PathStroke(look.beard ? Fade(IM_COL32(250, 235, 225, 255), alpha) : Fade(IM_COL32(110, 30, 36, 255), alpha), 0,
                 std::max(1.4f, s * 0.02f));
  // A thin light rim finishes the tile.
  dl->AddRect(min, max, Fade(IM_COL32(255, 255, 255, 40), alpha), round, 0, std::max(1.0f, s * 0.01f));
}

void Draw(ImDrawList* dl, const Employee& e, ImVec2 min, float size, float alpha) {
  DrawLook(dl, LookFor(e.portrait, e.name), min, size, alpha);
}

ImVec4 KindColor(int kind) {
  static const std::array<ImVec4, 10> kColors = {{{0.30f, 0.62f, 1.00f, 1},
                                                  {0.36f, 0.86f, 0.46f, 1},
                                                  {0.98f, 0.62f, 0.26f, 1},
                                                  {0.86f, 0.42f, 0.98f, 1},
                                                  {1.00f, 0.82f, 0.30f, 1},
                                                  {0.46f, 0.80f, 0.86f, 1},
                                                  {0.40f, 0.56f, 0.98f, 1},
                                                  {0.98f, 0.46f, 0.56f, 1},
                                                  {0.30f, 0.86f, 0.80f, 1},
                                                  {0.72f, 0.72f, 0.82f, 1}}};
  // The negative test must come before the cast to size_t, which would turn -1 into a huge index.
  // Unknown kinds get a neutral grey.
  if (kind < 0 || kind >= static_cast<int>(kColors.size())) return ImVec4(0.6f, 0.6f, 0.6f, 1);
  return kColors[static_cast<size_t>(kind)];
}

std::string KindShortName(int kind) {
  // The research tiles' short labels, so a badge reads in the player's language.
  if (kind < 0 || kind >= Variables::KIND_COUNT) return "";
  return LanguageController::GetString("research_tab." + Variables::OfficeKeys[static_cast<size_t>(kind)]);
}

void DrawKindBadge(ImDrawList* dl, int kind, ImVec2 min, float height, float alpha) {
  // `label` points into this string, so it has to live until the text is drawn.
  const std::string name = KindShortName(kind);
  const char* label = name.c_str();
  ImFont* font = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float fs = height * 0.62f;
  // The huge maximum width rules out wrapping. The shaped text is measured because the shaped text
  // is drawn, and the two widths must agree.
  const ImVec2 ts = font->CalcTextSizeA(fs, 1e9f, 0.0f, Shaped(label));
  // The label sets the width, with 0.45 of the height as padding on each side. A badge 20 high has
  // 12.4 pixel text, 9 pixels of padding at both ends and fully round ends.
  const ImVec2 max(min.x + ts.x + height * 0.9f, min.y + height);
  const ImVec4 c = KindColor(kind);
  dl->AddRectFilled(min, max, ImGui::GetColorU32(ImVec4(c.x, c.y, c.z, 0.9f * alpha)), height * 0.5f);
  dl->AddText(font, fs, ImVec2(min.x + height * 0.45f, min.y + (height - ts.y) * 0.5f),
              ImGui::GetColorU32(ImVec4(0.06f, 0.07f, 0.10f, alpha)), Shaped(label));
}

}  // namespace Portrait
