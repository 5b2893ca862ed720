// Shared drawing tools of the product looks (inside the preview panel): the
// board-to-pixel mapping, safe reads of the design arrays and the shapes
// every look reuses (retail boxes, fans, gold contacts, shaded panels).
#pragma once

#include <imgui.h>

#include <string>
#include <vector>

#include "designer/device_geometry.h"
#include "designer/ui/design_string.h"
#include "os/os_look.h"

namespace Looks {

// One board of a look: its size in layout units.
struct BoardSize {
  float w = 0, h = 0;
};

// The drawing of one look: where each board sits on screen and how large a
// layout unit is; reads the design arrays without ever going out of range.
struct Canvas {
  ImDrawList* dl = nullptr;
  float scale = 1.0f;  // pixels per layout unit
  float alpha = 1.0f;  // group opacity
  float time = 0.0f;   // seconds, for moving backlights and fans
  std::vector<ImVec2> centres;
  std::vector<BoardSize> sizes;
  const ProductDesign* design = nullptr;
  std::string name;
  std::string maker;     // the maker's company name, for fine print
  int logoCompany = -1;  // whose logo the product carries (the player's below 0)
  // An operating system's series and version (its title styles show them apart).
  std::string osSeries, osVersion;
  int diskType = 0;
  int kind = -1;
  bool animate = false;  // backlights turn
  // Laptops, monitors and PCs: their shape worked out from the levels, and
  // the laptop's view (front, top, side, back, box).
  const DeviceGeometry::Laptop* laptop = nullptr;
  const DeviceGeometry::Monitor* monitor = nullptr;
  int laptopView = 0;
  // Where a device's screen was drawn (pixels), for a system to light it.
  bool hasScreen = false;
  ImVec2 screenMin{0, 0}, screenMax{0, 0};
  float screenRounding = 0.0f;

  // A point of board `b` (units from its centre, y up) in pixels.
  ImVec2 P(int b, float x, float y) const { return ImVec2(centres[b].x + x * scale, centres[b].y - y * scale); }
  // The pixel rectangle of a box of board `b` given by its centre and size.
  void Rect(int b, float cx, float cy, float w, float h, ImVec2& min, ImVec2& max) const {
    min = P(b, cx - w * 0.5f, cy + h * 0.5f);
    max = P(b, cx + w * 0.5f, cy - h * 0.5f);
  }
  float S(float units) const { return units * scale; }
  // Design value `i` (0 when missing); `Choice` also wraps it into 0..count-1.
  int Value(size_t i) const;
  int Choice(size_t i, int count) const;
  int Add(size_t i) const;
  size_t AddCount() const { return design ? design->addValues.size() : 0; }
  // Colour slot `i` as a vector (a mid grey when missing).
  ImVec4 C(size_t i) const;
  ImU32 U(const ImVec4& c, float alphaFactor = 1.0f) const;
  ImU32 U(size_t colorSlot, float alphaFactor = 1.0f) const { return U(C(colorSlot), alphaFactor); }
};

// Colour arithmetic on 0..1 vectors.
ImVec4 Shade(const ImVec4& c, float amount);  // < 0 darker, > 0 lighter
ImVec4 Opaque(const ImVec4& c);

// Text styles of the looks (the designer's "fonts").
void StyledText(const Canvas& cv, int style, const std::string& text, ImVec2 min, ImVec2 max, ImU32 color,
                float degrees = 0.0f, float maxFontSize = 0.0f);

// A retail box front of board `b` with three coloured layers in box style
// `style` (0..ComponentDesigns::kBoxDesigns-1), drawn with a little depth.
void RetailBox(const Canvas& cv, int b, int style, const ImVec4& layer1, const ImVec4& layer2, const ImVec4& layer3);
// A cooling fan: frame, seven blades turning at `speed` turns a second, hub.
void Fan(const Canvas& cv, ImVec2 centre, float radius, const ImVec4& frame, const ImVec4& blades, float speed,
         float phase);
// A row of gold contacts from x0 to x1 (pixels) of height h at y (top).
void GoldContacts(ImDrawList* dl, float x0, float x1, float y, float h, float pitch, float alpha);
// A rounded rectangle shaded from a lighter top to a darker bottom.
void ShadedRect(const Canvas& cv, ImVec2 min, ImVec2 max, const ImVec4& base, float rounding, float light = 0.12f);
// A soft drop shadow under a shape.
void DropShadow(const Canvas& cv, ImVec2 min, ImVec2 max, float rounding);

// Per kind: the boards and which board each movable text or logo sits on.
std::vector<BoardSize> Boards(const Canvas& cv);
std::vector<int> MovableBoards(int kind);

// The looks, one per kind.
void DrawCpu(Canvas& cv);
void DrawGpu(Canvas& cv);
void DrawMotherboard(Canvas& cv);
void DrawRam(Canvas& cv);
void DrawPowerSupply(Canvas& cv);
void DrawDisk(Canvas& cv);
void DrawMonitor(Canvas& cv);
void DrawPc(Canvas& cv);
void DrawLaptop(Canvas& cv);
void DrawOs(Canvas& cv);

// An operating system's logo: `logo` 0 the company's, 1..n a built-in one,
// coloured by a gradient from `from` to `to` at `degrees`.
void DrawOsLogo(ImDrawList* dl, int logo, int company, ImVec2 min, ImVec2 max, ImVec4 from, ImVec4 to, float degrees,
                float alpha);
// A plain desktop of a system (wallpaper, taskbar with its apps, logo and
// name), drawn where the in-game operating system does not draw itself.
void DrawOsDesktop(ImDrawList* dl, const OsLook& look, ImVec2 min, ImVec2 max, float alpha);

// The movable texts and logos every look draws the same way: a text shows
// the product name in a style and colour, a logo the company mark.
void MovableText(const Canvas& cv, int index, int style, const ImVec4& color);
void MovableLogo(const Canvas& cv, int index, const ImVec4& color);
// The pixel rectangle of movable `index` (its board from MovableBoards).
void MovableRect(const Canvas& cv, int index, ImVec2& min, ImVec2& max);
// The point of its board (units) that a movable's position counts from.
ImVec2 MovableOrigin(const Canvas& cv, int index);

// A monitor's chin (the middle of its bottom border) in units of its board:
// the monitor's text and logo count from it.
float MonitorChinY(const Canvas& cv);

}  // namespace Looks
