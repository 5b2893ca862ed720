/*
 * Draws placeholder art for games from plain ImGui shapes: a cover with a motif and the title's
 * initials, and a moving scene. Both drawing functions take a palette and motif number from one
 * table by game number, so a game keeps the same colours and symbol in both. Nothing is stored
 * between calls: the motion in the scene is computed afresh from the frame number passed in, so
 * the same arguments give the same picture. The shared Motif routine draws the symbol at whatever
 * size, colour and line thickness the caller works out from its rectangle.
 */
#include "ui_kit/game_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "ui_kit/theme.h"

namespace GameArt {
namespace {

// The cover fades from `from` at the top to `to` at the bottom, with the motif in `accent`. In the
// scene the sky fades from `from` to `accent`, while `to` colours the ground and, darkened, the
// hills.
struct Look {
  ImVec4 from, to, accent;
  int motif;  // 0 sun, 1 towers, 2 blocks, 3 rings, 4 peaks, 5 target, 6 waves, 7 star
};

// Sixteen looks; later games reuse them in a different order.
const std::array<Look, 16> kLooks = {{
    {{0.95f, 0.55f, 0.15f, 1}, {0.55f, 0.15f, 0.05f, 1}, {1, 0.9f, 0.6f, 1}, 5},
    {{0.90f, 0.20f, 0.60f, 1}, {0.25f, 0.05f, 0.40f, 1}, {0.3f, 1, 0.95f, 1}, 1},
    {{0.35f, 0.75f, 0.30f, 1}, {0.35f, 0.22f, 0.10f, 1}, {0.85f, 1, 0.7f, 1}, 2},
    {{0.85f, 0.90f, 0.95f, 1}, {0.35f, 0.45f, 0.60f, 1}, {1, 0.55f, 0.1f, 1}, 3},
    {{0.45f, 0.55f, 0.70f, 1}, {0.10f, 0.12f, 0.22f, 1}, {0.95f, 0.85f, 0.5f, 1}, 4},
    {{0.80f, 0.65f, 0.30f, 1}, {0.25f, 0.20f, 0.10f, 1}, {1, 1, 1, 1}, 5},
    {{0.20f, 0.70f, 0.45f, 1}, {0.05f, 0.20f, 0.15f, 1}, {1, 0.85f, 0.2f, 1}, 0},
    {{0.60f, 0.10f, 0.10f, 1}, {0.10f, 0.05f, 0.05f, 1}, {0.9f, 0.9f, 0.8f, 1}, 7},
    {{0.95f, 0.75f, 0.25f, 1}, {0.50f, 0.30f, 0.10f, 1}, {0.2f, 0.2f, 0.2f, 1}, 5},
    {{0.40f, 0.60f, 1.00f, 1}, {0.55f, 0.20f, 0.85f, 1}, {1, 1, 0.4f, 1}, 2},
    {{0.85f, 0.50f, 0.30f, 1}, {0.30f, 0.12f, 0.05f, 1}, {1, 0.8f, 0.55f, 1}, 0},
    {{0.40f, 0.55f, 0.35f, 1}, {0.10f, 0.15f, 0.10f, 1}, {0.95f, 0.6f, 0.7f, 1}, 6},
    {{1.00f, 0.90f, 0.20f, 1}, {0.20f, 0.80f, 0.90f, 1}, {0.15f, 0.1f, 0.2f, 1}, 1},
    {{1.00f, 0.45f, 0.65f, 1}, {0.15f, 0.45f, 0.90f, 1}, {1, 1, 1, 1}, 6},
    {{0.55f, 0.55f, 0.45f, 1}, {0.15f, 0.15f, 0.10f, 1}, {0.95f, 0.95f, 0.3f, 1}, 3},
    {{0.95f, 0.40f, 0.85f, 1}, {0.25f, 0.10f, 0.45f, 1}, {1, 0.95f, 0.5f, 1}, 4},
}};

// Games 16 apart share a look: 18 gives 2. Adding n before the second remainder brings negative
// numbers into range, so -1 gives 15.
const Look& LookOf(int game) {
  const int n = static_cast<int>(kLooks.size());
  const int i = ((game % n) + n) % n;
  return kLooks[static_cast<size_t>(i)];
}

ImU32 Col(const ImVec4& c, float alpha) { return Theme::ToU32(c, alpha); }

// Takes the first letter or digit of each word, at most two, in capitals: "Space War 3" gives
// "SW". Anything but an ASCII letter or digit ends a word, so "it's" gives "IS", and a title
// without any gives "?".
std::string Initials(std::string_view title) {
  std::string out;
  bool start = true;
  for (char ch : title) {
    const bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
    if (letter && start && out.size() < 2) out += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    start = !letter;
  }
  return out.empty() ? "?" : out;
}

// The shapes are laid out round `c` in fractions of r, so they scale together; `thick` affects
// only those drawn with lines. An unknown motif number draws the star.
void Motif(ImDrawList* dl, int motif, ImVec2 c, float r, ImU32 col, float thick) {
  switch (motif) {
    case 0:  // sun with rays
      dl->AddCircleFilled(c, r * 0.45f, col, 24);
      for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785398f;
        dl->AddLine(ImVec2(c.x + std::cos(a) * r * 0.6f, c.y + std::sin(a) * r * 0.6f),
                    ImVec2(c.x + std::cos(a) * r * 0.9f, c.y + std::sin(a) * r * 0.9f), col, thick);
      }
      break;
    case 1:  // three towers
      for (int i = 0; i < 3; ++i) {
        // The towers share a base at c.y + 0.8r; i % 2 makes the middle one 1.35r high and the
        // outer two 0.9r.
        const float x = c.x - r * 0.8f + static_cast<float>(i) * r * 0.6f, h = r * (0.9f + 0.45f * (i % 2));
        dl->AddRectFilled(ImVec2(x, c.y + r * 0.8f - h), ImVec2(x + r * 0.42f, c.y + r * 0.8f), col);
      }
      break;
    case 2:  // stacked blocks
      for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row. Blocks of 0.64r at steps of 0.72r leave a gap of
        // 0.08r.
        const float x = c.x - r * 0.7f + static_cast<float>(i % 2) * r * 0.72f;
        const float y = c.y - r * 0.7f + static_cast<float>(i / 2) * r * 0.72f;
        dl->AddRectFilled(ImVec2(x, y), ImVec2(x + r * 0.64f, y + r * 0.64f), col, r * 0.08f);
      }
      break;
    case 3:  // rings
      dl->AddCircle(c, r * 0.85f, col, 32, thick);
      dl->AddCircle(c, r * 0.5f, col, 32, thick);
      dl->AddCircleFilled(c, r * 0.18f, col, 16);
      break;
    case 4:  // peaks
      dl->AddTriangleFilled(ImVec2(c.x - r, c.y + r * 0.7f), ImVec2(c.x - r * 0.25f, c.y - r * 0.8f),
                            ImVec2(c.x + r * 0.5f, c.y + r * 0.7f), col);
      dl->AddTriangleFilled(ImVec2(c.x - r * 0.1f, c.y + r * 0.7f), ImVec2(c.x + r * 0.45f, c.y - r * 0.3f),
                            ImVec2(c.x + r, c.y + r * 0.7f), col);
      break;
    case 5:  // target cross
      dl->AddCircle(c, r * 0.7f, col, 32, thick);
      dl->AddLine(ImVec2(c.x - r, c.y), ImVec2(c.x + r, c.y), col, thick);
      dl->AddLine(ImVec2(c.x, c.y - r), ImVec2(c.x, c.y + r), col, thick);
      break;
    case 6:  // waves
      for (int w = 0; w < 3; ++w) {
        const float y = c.y - r * 0.5f + static_cast<float>(w) * r * 0.5f;
        // Seventeen points trace the curve across a width of 2r. As t goes from 0 to 1 the sine
        // runs through 12.566 radians, which is two full waves. PathStroke empties the path
        // afterwards, so each wave starts a new line.
        for (int i = 0; i <= 16; ++i) {
          const float t = static_cast<float>(i) / 16.0f;
          dl->PathLineTo(ImVec2(c.x - r + 2 * r * t, y + std::sin(t * 12.566f) * r * 0.12f));
        }
        dl->PathStroke(col, 0, thick);
      }
      break;
    default: {  // star
      for (int i = 0; i < 10; ++i) {
        // Ten points at steps of 36 degrees from the top: even ones are tips at r, odd ones inner
        // corners at 0.42r.
        const float a = -1.5708f + static_cast<float>(i) * 0.628318f, rr = (i % 2 == 0) ? r : r * 0.42f;
        dl->PathLineTo(ImVec2(c.x + std::cos(a) * rr, c.y + std::sin(a) * rr));
      }
      dl->PathFillConvex(col);
      // The concave star is filled as a fan from its centre.
      for (int i = 0; i < 10; i += 2) {
        // Each pass fills one point of the star: the tip at a0 with the inner corners one step
        // after it and one step before it.
        const float a0 = -1.5708f + static_cast<float>(i) * 0.628318f;
        const float a1 = a0 + 0.628318f, a2 = a0 - 0.628318f;
        dl->AddTriangleFilled(ImVec2(c.x + std::cos(a0) * r, c.y + std::sin(a0) * r),
                              ImVec2(c.x + std::cos(a1) * r * 0.42f, c.y + std::sin(a1) * r * 0.42f),
                              ImVec2(c.x + std::cos(a2) * r * 0.42f, c.y + std::sin(a2) * r * 0.42f), col);
      }
      break;
    }
  }
}

}  // namespace

void DrawLogo(ImDrawList* dl, int game, std::string_view title, ImVec2 min, ImVec2 max, float alpha) {
  const float w = max.x - min.x, h = max.y - min.y;
  // Also catches a rectangle whose max lies before its min, which gives a negative width or
  // height.
  if (w < 2 || h < 2) return;
  const Look& look = LookOf(game);
  dl->AddRectFilledMultiColor(min, max, Col(look.from, alpha), Col(look.from, alpha), Col(look.to, alpha),
                              Col(look.to, alpha));
  const float side = std::min(w, h);
  // Sizes follow the shorter side, so motif and letters keep their proportions on wide or tall
  // covers. In 160 x 120 the motif is centred 48 below the top with radius 31.2, ending near 79;
  // the 28.8 high letters end 9.6 above the bottom edge and so start near 82, just under it.
  const ImVec2 c(min.x + w * 0.5f, min.y + h * 0.4f);
  Motif(dl, look.motif, c, side * 0.26f, Col(look.accent, alpha * 0.9f), std::max(1.5f, side * 0.035f));
  const std::string letters = Initials(title);
  ImFont* font = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float fs = side * 0.24f;
  const ImVec2 ts = font->CalcTextSizeA(fs, 1e9f, 0, Shaped(letters.c_str()));
  const ImVec2 tp(min.x + (w - ts.x) * 0.5f, max.y - side * 0.08f - ts.y);
  // The shadow, one pixel down and to the right, has to be drawn before the white letters so that
  // they cover it.
  dl->AddText(font, fs, ImVec2(tp.x + 1, tp.y + 1), Col(ImVec4(0, 0, 0, 0.45f), alpha), Shaped(letters.c_str()));
  dl->AddText(font, fs, tp, Col(ImVec4(1, 1, 1, 1), alpha), Shaped(letters.c_str()));
}

void DrawScene(ImDrawList* dl, int game, ImVec2 min, ImVec2 max, int frame, float alpha) {
  const float w = max.x - min.x, h = max.y - min.y;
  if (w < 2 || h < 2) return;
  const Look& look = LookOf(game);
  // Hills and posts travel past both sides of the rectangle, so they must be clipped. The size
  // check returns before this push, which keeps push and pop paired.
  dl->PushClipRect(min, max, true);
  // Sky and ground in the game's colours.
  const float horizon = min.y + h * 0.62f;
  dl->AddRectFilledMultiColor(min, ImVec2(max.x, horizon), Col(look.from, alpha), Col(look.from, alpha),
                              Col(look.accent, alpha * 0.9f), Col(look.accent, alpha * 0.9f));
  dl->AddRectFilled(ImVec2(min.x, horizon), max, Col(look.to, alpha));
  // The remainder keeps t small enough for a float to hold the fractions of a step in the products
  // below.
  const float t = static_cast<float>(frame % 100000);
  // Far hills drift slowly, the near posts fast: a choppy frame rate shows as jumps.
  for (int i = 0; i < 7; ++i) {
    const float period = w * 1.4f;
    // Hills move left by 0.003 of the width per frame, 1.2 pixels at a width of 400, and come
    // round after about 467 frames. std::fmod keeps the sign of its first argument, so a negative
    // result is lifted by one period.
    float x = std::fmod(static_cast<float>(i) * w * 0.22f - t * w * 0.003f, period);
    if (x < 0) x += period;
    // Hill centres run from 0.2w left of the picture to 0.2w right of it. With a half width of
    // 0.14w, a hill is wholly outside when it jumps from one end to the other.
    x += min.x - w * 0.2f;
    // Neighbouring hills differ in height: for game 0 the first three are 0.12h, 0.18h and 0.24h,
    // and other game numbers shift this sequence.
    const float hh = h * (0.12f + 0.06f * static_cast<float>((i * 7 + game) % 3));
    dl->AddTriangleFilled(ImVec2(x - w * 0.14f, horizon), ImVec2(x, horizon - hh), ImVec2(x + w * 0.14f, horizon),
                          Col(ImVec4(look.to.x * 0.8f, look.to.y * 0.8f, look.to.z * 0.8f, 1), alpha));
  }
  for (int i = 0; i < 6; ++i) {
    const float period = w * 1.2f;
    // Six posts 0.2w apart fill the period of 1.2w exactly, so the spacing stays even across the
    // wrap. They move four times as fast as the hills, one round in 100 frames, and the jump
    // happens out of sight, as each post is only 0.015w wide.
    float x = std::fmod(static_cast<float>(i) * w * 0.2f - t * w * 0.012f, period);
    if (x < 0) x += period;
    x += min.x - w * 0.1f;
    dl->AddRectFilled(ImVec2(x, horizon + h * 0.05f), ImVec2(x + w * 0.015f, max.y - h * 0.12f),
                      Col(look.accent, alpha * 0.8f));
  }
  // The game's motif hovers as the player's object.
  const float bob = std::sin(t * 0.15f) * h * 0.04f;
  Motif(dl, look.motif, ImVec2(min.x + w * 0.5f, min.y + h * 0.7f + bob), std::min(w, h) * 0.12f,
        Col(ImVec4(1, 1, 1, 0.95f), alpha), std::max(1.5f, h * 0.012f));
  dl->PopClipRect();
}

}  // namespace GameArt
