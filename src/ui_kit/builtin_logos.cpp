// The built-in logos and logo pictures.
#include "ui_kit/builtin_logos.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/ui/text_shaping.h"
#include "state/data.h"

namespace {

// Angles in the marks are in radians. Screen y grows downward, so a growing angle turns clockwise
// and -kPi / 2 points straight up.
constexpr float kPi = 3.14159265f;

// A dark tile runs from top to bottom colour under a white mark. A light tile uses only the bottom
// colour, as the ink of its mark.
struct TilePalette {
  ImVec4 top, bottom;
};

// Tile colours, one per mark; the second ten logos use them shifted by three
// and as a light tile with a coloured mark.
const std::array<TilePalette, 10> kPalettes = {{
    {{0.25f, 0.79f, 1.00f, 1}, {0.10f, 0.42f, 0.85f, 1}},  // sky
    {{1.00f, 0.55f, 0.30f, 1}, {0.86f, 0.22f, 0.28f, 1}},  // ember
    {{0.45f, 0.90f, 0.55f, 1}, {0.10f, 0.55f, 0.40f, 1}},  // leaf
    {{0.80f, 0.50f, 1.00f, 1}, {0.42f, 0.20f, 0.80f, 1}},  // violet
    {{1.00f, 0.84f, 0.35f, 1}, {0.92f, 0.52f, 0.10f, 1}},  // gold
    {{0.40f, 0.95f, 0.90f, 1}, {0.05f, 0.55f, 0.62f, 1}},  // teal
    {{1.00f, 0.50f, 0.70f, 1}, {0.72f, 0.16f, 0.45f, 1}},  // rose
    {{0.62f, 0.68f, 0.80f, 1}, {0.25f, 0.30f, 0.42f, 1}},  // steel
    {{0.55f, 0.62f, 1.00f, 1}, {0.20f, 0.25f, 0.72f, 1}},  // indigo
    {{0.80f, 0.95f, 0.35f, 1}, {0.35f, 0.62f, 0.12f, 1}},  // lime
}};

// GetColorU32 also multiplies in ImGui's current style alpha, so a logo fades with its window as
// well as by the alpha passed in.
ImU32 Col(ImVec4 c, float alpha) { return ImGui::GetColorU32(ImVec4(c.x, c.y, c.z, c.w * alpha)); }

ImVec2 At(ImVec2 c, float r, float angle) { return ImVec2(c.x + r * std::cos(angle), c.y + r * std::sin(angle)); }

// The corners lie evenly on a circle of radius r, the first at angle `rotation`: -kPi / 2 puts a
// corner at the top, and 0 with four sides gives a diamond. The clamp to 12 matches the size of
// pts; a larger limit needs a larger array.
void RegularPolygon(ImDrawList* dl, ImVec2 c, float r, int sides, float rotation, ImU32 col) {
  std::array<ImVec2, 12> pts{};
  sides = std::clamp(sides, 3, 12);
  for (int i = 0; i < sides; ++i) pts[static_cast<size_t>(i)] = At(c, r, rotation + 2 * kPi * i / sides);
  dl->AddConvexPolyFilled(pts.data(), sides, col);
}

// Draws mark `shape` centred at `c` with radius `r`: the mark in `ink`,
// cut-outs in `hole` (the tile colour).
void DrawMark(ImDrawList* dl, int shape, ImVec2 c, float r, ImU32 ink, ImU32 hole) {
  // Cut-outs are not transparent: they are painted over the ink in the tile's colour, so within a
  // case the ink has to come before the hole.
  switch (shape) {
    case 0:  // ring with a centre dot
      dl->AddCircle(c, r * 0.78f, ink, 40, r * 0.26f);
      dl->AddCircleFilled(c, r * 0.22f, ink, 24);
      break;
    case 1:  // triangle with a notch
      RegularPolygon(dl, ImVec2(c.x, c.y + r * 0.12f), r, 3, -kPi / 2, ink);
      RegularPolygon(dl, ImVec2(c.x, c.y + r * 0.30f), r * 0.36f, 3, -kPi / 2, hole);
      break;
    case 2:  // diamond split in two
      RegularPolygon(dl, c, r, 4, 0, ink);
      dl->AddLine(ImVec2(c.x - r, c.y), ImVec2(c.x + r, c.y), hole, r * 0.14f);
      break;
    case 3:  // hexagon nut
      RegularPolygon(dl, c, r * 0.95f, 6, kPi / 6, ink);
      dl->AddCircleFilled(c, r * 0.38f, hole, 24);
      break;
    // All bars stand on c.y + 0.9r and are 0.8r, 1.3r and 1.8r high, so the last one reaches up to
    // c.y - 0.9r.
    case 4: {  // three rising bars
      const float w = r * 0.42f, gap = r * 0.16f;
      for (int i = 0; i < 3; ++i) {
        const float x = c.x - r + i * (w + gap);
        const float h = r * (0.8f + 0.5f * i);
        dl->AddRectFilled(ImVec2(x, c.y + r * 0.9f - h), ImVec2(x + w, c.y + r * 0.9f), ink, w * 0.25f);
      }
      break;
    }
    case 5:  // two stacked chevrons
      // The two values of y are c.y - 0.45r and c.y + 0.30r. Each chevron has its tip 0.25r above
      // its y and its feet 0.45r below, so the upper one ends at c.y, just before the lower one's
      // tip at c.y + 0.05r.
      for (int i = 0; i < 2; ++i) {
        const float y = c.y - r * 0.45f + i * r * 0.75f;
        ImVec2 pts[3] = {ImVec2(c.x - r * 0.85f, y + r * 0.45f), ImVec2(c.x, y - r * 0.25f),
                         ImVec2(c.x + r * 0.85f, y + r * 0.45f)};
        dl->AddPolyline(pts, 3, ink, ImDrawFlags_None, r * 0.28f);
      }
      break;
    case 6: {  // five-pointed star
      std::array<ImVec2, 10> pts{};
      // Ten points, 36 degrees apart from the top: even ones are the tips at r, odd ones the inner
      // corners at 0.45r.
      for (int i = 0; i < 10; ++i) {
        pts[static_cast<size_t>(i)] = At(c, (i % 2 == 0) ? r : r * 0.45f, -kPi / 2 + kPi * i / 5);
      }
      // A star is concave, which ImGui's convex fill does not handle, so it is built from ten
      // triangles round the centre. Each tip pairs with the inner corner after it (2i + 1) and the
      // one before it (2i + 9, modulo 10); for the tip at index 0 these are 1 and 9.
      for (int i = 0; i < 5; ++i) {
        dl->AddTriangleFilled(c, pts[static_cast<size_t>(2 * i)], pts[static_cast<size_t>((2 * i + 1) % 10)], ink);
        dl->AddTriangleFilled(c, pts[static_cast<size_t>(2 * i)], pts[static_cast<size_t>((2 * i + 9) % 10)], ink);
      }
      break;
    }
    case 7:  // nested squares
      dl->AddRect(ImVec2(c.x - r * 0.85f, c.y - r * 0.85f), ImVec2(c.x + r * 0.85f, c.y + r * 0.85f), ink, r * 0.15f, 0,
                  r * 0.2f);
      dl->AddRectFilled(ImVec2(c.x - r * 0.38f, c.y - r * 0.38f), ImVec2(c.x + r * 0.38f, c.y + r * 0.38f), ink,
                        r * 0.08f);
      break;
    case 8:  // half-filled circle
      dl->AddCircleFilled(c, r * 0.9f, ink, 40);
      // The arc runs from the top through the right to the bottom, and the convex fill closes it
      // along the vertical diameter. This hollows out the right half and leaves a rim 0.28r thick.
      dl->PathArcTo(c, r * 0.62f, -kPi / 2, kPi / 2, 24);
      dl->PathFillConvex(hole);
      break;
    // Reached only through the replacement in BuiltinLogos::Draw, as the shape formulas there give
    // 0 to 9. The dots sit on the diagonals, between the corners of the diamond, and reach out to
    // 0.9r.
    case 10:  // four dots round a diamond
      RegularPolygon(dl, c, r * 0.36f, 4, 0, ink);
      for (int i = 0; i < 4; ++i) dl->AddCircleFilled(At(c, r * 0.68f, kPi / 4 + kPi / 2 * i), r * 0.22f, ink, 20);
      break;
    // Shape 9 lands here, as would a number without a case of its own.
    default:  // rounded plus
      dl->AddRectFilled(ImVec2(c.x - r * 0.28f, c.y - r * 0.9f), ImVec2(c.x + r * 0.28f, c.y + r * 0.9f), ink,
                        r * 0.12f);
      dl->AddRectFilled(ImVec2(c.x - r * 0.9f, c.y - r * 0.28f), ImVec2(c.x + r * 0.9f, c.y + r * 0.28f), ink,
                        r * 0.12f);
      break;
  }
}

// A copy of `image` no larger than `maxSide` on either side (box filter).
RgbaImage Shrink(const RgbaImage& image, int maxSide) {
  if (image.Empty()) return {};
  const int w = image.width, h = image.height;
  const int longest = std::max(w, h);
  if (longest <= maxSide) return image;
  // The longer side becomes maxSide and the other keeps the proportion, rounded down: 1000 x 500
  // with maxSide 256 gives 256 x 128. The lower limit of 1 keeps a very thin image from vanishing:
  // for 2000 x 3 the height would come out as 0.
  const int nw = std::max(1, w * maxSide / longest), nh = std::max(1, h * maxSide / longest);
  RgbaImage out;
  out.width = nw;
  out.height = nh;
  out.pixels.resize(static_cast<size_t>(nw) * nh * 4);
  for (int y = 0; y < nh; ++y) {
    // Each target row averages the source rows from y0 up to but not including y1, and the next
    // row starts where this one ended, so no source row is skipped or used twice. Going from 500
    // rows to 128, row 0 takes 0 to 2 and row 1 takes 3 to 6. Columns work the same way, and y0 +
    // 1 and x0 + 1 keep the pixel count n above zero for the division below.
    const int y0 = y * h / nh, y1 = std::max(y0 + 1, (y + 1) * h / nh);
    for (int x = 0; x < nw; ++x) {
      const int x0 = x * w / nw, x1 = std::max(x0 + 1, (x + 1) * w / nw);
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = &image.pixels[(static_cast<size_t>(sy) * w + sx) * 4];
          for (int k = 0; k < 4; ++k) sum[k] += p[k];
        }
      }
      const uint32_t n = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
      uint8_t* q = &out.pixels[(static_cast<size_t>(y) * nw + x) * 4];
      for (int k = 0; k < 4; ++k) q[k] = static_cast<uint8_t>(sum[k] / n);
    }
  }
  return out;
}

}  // namespace

namespace BuiltinLogos {

void Draw(ImDrawList* dl, ImVec2 min, float size, int id, float alpha) {
  // C++ keeps the sign of the left operand in %, so COUNT is added and the remainder taken again:
  // -1 becomes 19, and 25 becomes 5.
  id = ((id % COUNT) + COUNT) % COUNT;
  const bool light = id >= 10;
  // Since 7 and 10 share no factor, ids 10 to 19 get ten different shapes in a shuffled order: 10
  // gives 73 % 10 = 3, 11 gives 0, and 18 gives 9, which is replaced below.
  int shape = light ? (id * 7 + 3) % 10 : id;
  // A coloured plus on a white tile reads as a protected emblem; the light
  // tile that would get one carries a mark of its own.
  if (light && shape == 9) shape = 10;
  // The shift by three keeps a light tile from repeating the colour of the dark tile ten ids
  // before it: logo 10 uses palette 3, logo 0 palette 0.
  const TilePalette& pal = kPalettes[static_cast<size_t>(light ? (id + 3) % 10 : id)];
  const ImVec2 max(min.x + size, min.y + size);
  const float rounding = size * 0.22f;
  ImU32 hole;
  ImU32 ink;
  if (light) {
    const ImVec4 paper(0.96f, 0.97f, 0.99f, 1), paperShade(0.84f, 0.87f, 0.92f, 1);
    dl->AddRectFilled(min, max, Col(paper, alpha), rounding);
    // ImGui's multi-colour rectangle has square corners, so it stops `rounding` short of the
    // bottom edge, or it would cover the rounded corners of the tile beneath.
    dl->AddRectFilledMultiColor(ImVec2(min.x, min.y + size * 0.5f), ImVec2(max.x, max.y - rounding), Col(paper, alpha),
                                Col(paper, alpha), Col(paperShade, alpha), Col(paperShade, alpha));
    ink = Col(pal.bottom, alpha);
    hole = Col(paper, alpha);
  } else {
    // Built in three layers: a rounded tile in the bottom colour, a square-cornered gradient kept
    // clear of the corner zones, and a cap in the top colour that rounds only the upper corners.
    dl->AddRectFilled(min, max, Col(pal.bottom, alpha), rounding);
    dl->AddRectFilledMultiColor(ImVec2(min.x, min.y + rounding), ImVec2(max.x, max.y - rounding), Col(pal.top, alpha),
                                Col(pal.top, alpha), Col(pal.bottom, alpha), Col(pal.bottom, alpha));
    dl->AddRectFilled(min, ImVec2(max.x, min.y + rounding * 2), Col(pal.top, alpha), rounding,
                      ImDrawFlags_RoundCornersTop);
    ink = Col(ImVec4(1, 1, 1, 0.95f), alpha);
    hole = Col(pal.top, alpha);
  }
  const ImVec2 c(min.x + size * 0.5f, min.y + size * 0.5f);
  DrawMark(dl, shape, c, size * 0.3f, ink, hole);
}

}  // namespace BuiltinLogos

// ---- LogoPicture ---------------------------------------------------------------

LogoPicture::~LogoPicture() { Clear(); }

// Deleting a texture needs a current GL context; without one the handle is only forgotten.
// Resetting uploadTried_ lets the next picture be uploaded.
void LogoPicture::Clear() {
  if (texture_ != 0 && SDL_GL_GetCurrentContext() != nullptr) {
    GLuint id = texture_;
    glDeleteTextures(1, &id);
  }
  texture_ = 0;
  uploadTried_ = false;
  small_ = RgbaImage{};
}

// No GL work is needed to load the new pixels: the texture is made by the first Draw, so a picture
// can be set before a context exists.
void LogoPicture::Set(const RgbaImage& image) {
  Clear();
  small_ = Shrink(image, 256);
}

void LogoPicture::Upload() {
  // Marked before the checks, so a failed attempt is not repeated on every frame. Draw then keeps
  // to the mosaic until Set or Clear resets the flag, even if a context appears later.
  uploadTried_ = true;
  if (small_.Empty() || SDL_GL_GetCurrentContext() == nullptr) return;
  GLuint id = 0;
  glGenTextures(1, &id);
  if (id == 0) return;
  glBindTexture(GL_TEXTURE_2D, id);
  // Only level 0 is uploaded. GL's default minifying filter expects mipmaps, and without this line
  // the texture would count as incomplete and not show its image.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The pixel rows have no padding between them; setting this here makes the upload independent of
  // the value other GL code left behind.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, small_.width, small_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               small_.pixels.data());
  texture_ = id;
}

void LogoPicture::Draw(ImDrawList* dl, ImVec2 min, float size, float alpha) {
  if (small_.Empty()) return;
  if (!uploadTried_) Upload();
  // The longer side fills the square and the shorter one is centred: a 200 x 100 image in a square
  // of 50 gets scale 0.25, becomes 50 x 25 and starts 12.5 below the top.
  const float scale = size / static_cast<float>(std::max(small_.width, small_.height));
  const float w = small_.width * scale, h = small_.height * scale;
  const ImVec2 p0(min.x + (size - w) * 0.5f, min.y + (size - h) * 0.5f);
  if (texture_ != 0) {
    dl->AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture_)), p0, ImVec2(p0.x + w, p0.y + h),
                        ImVec2(0, 0), ImVec2(1, 1), ImGui::GetColorU32(ImVec4(1, 1, 1, alpha)), size * 0.12f);
    return;
  }
  // No GL context: a coarse mosaic of the pixels is enough to recognise it.
  const int cells = std::min(48, std::max(small_.width, small_.height));
  // The grid covers the whole square, not just the image. A 256 x 128 image at size 96 gives 48
  // cells of 2 units a side, and the cells above and below the image are skipped.
  const float cell = size / cells;
  for (int cy = 0; cy < cells; ++cy) {
    for (int cx = 0; cx < cells; ++cx) {
      const float x = min.x + cx * cell, y = min.y + cy * cell;
      // A cell must lie wholly inside the image to be drawn; the 0.01 margin keeps float rounding
      // from dropping cells that end exactly on its edge.
      if (x < p0.x - 0.01f || y < p0.y - 0.01f || x + cell > p0.x + w + 0.01f || y + cell > p0.y + h + 0.01f) continue;
      // The middle of the cell is mapped back to a source pixel. With cell 2 and scale 0.375 the
      // first column reads pixel 2 (1 / 0.375 = 2.67, cut down). The limit keeps the last cell
      // inside the pixel array.
      const int sx = std::min(small_.width - 1, static_cast<int>((x - p0.x + cell * 0.5f) / scale));
      const int sy = std::min(small_.height - 1, static_cast<int>((y - p0.y + cell * 0.5f) / scale));
      const uint8_t* p = &small_.pixels[(static_cast<size_t>(sy) * small_.width + sx) * 4];
      dl->AddRectFilled(ImVec2(x, y), ImVec2(x + cell, y + cell),
                        IM_COL32(p[0], p[1], p[2], static_cast<int>(p[3] * alpha)));
    }
  }
}

// ---- CompanyLogo ---------------------------------------------------------------

namespace CompanyLogo {

void Draw(ImDrawList* dl, ImVec2 min, float size, float alpha) {
  // One picture for the whole interface, made again only when the store's
  // logo changes; an unreadable logo file has already become built-in logo 0.
  static LogoPicture picture;
  // A start value of -1 makes the first call load the picture, provided the store's revision is
  // not -1 itself.
  static int revision = -1;
  if (revision != Data::LogoSpriteRevision()) {
    revision = Data::LogoSpriteRevision();
    picture.Set(Data::LogoSprite.image);
  }
  // The picture is empty when the store holds no image, and then the number of the built-in logo
  // decides.
  if (!picture.Empty()) {
    picture.Draw(dl, min, size, alpha);
    return;
  }
  BuiltinLogos::Draw(dl, min, size, Data::LogoSprite.builtInLogo, alpha);
}

void DrawCompany(ImDrawList* dl, ImVec2 min, float size, int company, float alpha) {
  // A number past the last company is treated like a negative one and shows the player's logo,
  // which also guards the index into COMPANY_NAMES below.
  if (company < 0 || company >= Data::COMPANY_COUNT) {
    Draw(dl, min, size, alpha);
    return;
  }
  // Each rival a hue of its own, spread round the colour wheel.
  float r = 0, g = 0, b = 0;
  // Stepping the hue by 0.618034 of the wheel and dropping whole turns keeps neighbouring numbers
  // far apart: companies 0 to 3 get 0, 0.618, 0.236 and 0.854.
  ImGui::ColorConvertHSVtoRGB(std::fmod(static_cast<float>(company) * 0.618034f, 1.0f), 0.55f, 0.85f, r, g, b);
  const ImVec2 max(min.x + size, min.y + size);
  // The alpha is packed on its own so that tile and letter share exactly the same value: 0.5
  // becomes 127. The clamp keeps the conversion to 8 bits in range.
  const ImU32 a = static_cast<ImU32>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) << IM_COL32_A_SHIFT;
  const ImU32 tile = (ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, 1)) & ~IM_COL32_A_MASK) | a;
  dl->AddRectFilled(min, max, tile, size * 0.22f);
  const std::string& name = Data::COMPANY_NAMES[static_cast<size_t>(company)];
  const std::string letter = name.empty() ? std::string("?") : name.substr(0, 1);
  ImFont* font = ImGui::GetFont();
  const float fs = size * 0.62f;
  // The size is measured with the same font, size and shaped text as the drawing below, which is
  // what makes the centring exact. 1e9 and 0 mean no width limit and no wrapping.
  const ImVec2 ts = font->CalcTextSizeA(fs, 1e9f, 0, Shaped(letter.c_str()));
  dl->AddText(font, fs, ImVec2(min.x + (size - ts.x) * 0.5f, min.y + (size - ts.y) * 0.5f),
              IM_COL32(255, 255, 255, 0) | a, Shaped(letter.c_str()));
}

}  // namespace CompanyLogo
