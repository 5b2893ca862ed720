// Company logos drawn in code: the grid of built-in logos a new company
// picks from (distinct geometric marks on coloured tiles), and the picture of
// an image the player brought in, so any screen can show the player's logo.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <filesystem>

#include "platform/image_file.h"

namespace BuiltinLogos {

// Number of built-in logos: four whole rows of five.
constexpr int COUNT = 20;

// Draws built-in logo `id` (taken modulo COUNT) into the square at `min` with
// side `size`.
void Draw(ImDrawList* dl, ImVec2 min, float size, int id, float alpha = 1.0f);

}  // namespace BuiltinLogos

// An image shown on screen. With a GL context it is a texture; without one
// (headless runs) it is drawn from a small copy of its pixels. The picture
// keeps at most a 256-pixel copy, so a large image costs little to show.
class LogoPicture {
 public:
  LogoPicture() = default;
  ~LogoPicture();
  LogoPicture(const LogoPicture&) = delete;
  LogoPicture& operator=(const LogoPicture&) = delete;

  // Replaces the picture (an empty image clears it).
  void Set(const RgbaImage& image);
  void Clear();
  bool Empty() const { return small_.Empty(); }
  // Draws the whole image fitted, centred, into the square at `min`.
  void Draw(ImDrawList* dl, ImVec2 min, float size, float alpha = 1.0f);

 private:
  void Upload();
  RgbaImage small_;
  uint32_t texture_ = 0;
  bool uploadTried_ = false;
};

// The logo of the loaded slot as the store holds it (Data::LogoSprite): its
// gallery image, as one texture made again whenever the store's logo
// revision rises, or its built-in logo.
namespace CompanyLogo {
void Draw(ImDrawList* dl, ImVec2 min, float size, float alpha = 1.0f);
// The logo of company `company`: the player's own below 0, else the rival's
// mark (the first letter of its name on a tile of its own colour).
void DrawCompany(ImDrawList* dl, ImVec2 min, float size, int company, float alpha = 1.0f);
}  // namespace CompanyLogo
