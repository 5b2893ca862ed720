// The game's ImGui style and shape helpers.
#include "ui_kit/theme.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Theme {
namespace {
float g_scale = 0.0f;  // 0 until the style has been applied once
}

// `alphaFactor` fades the colour on top of its own alpha. The product is held to 0..1 here, and
// ImGui's conversion saturates the other channels.
ImU32 ToU32(const ImVec4& c, float alphaFactor) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, std::clamp(c.w * alphaFactor, 0.0f, 1.0f)));
}
ImVec4 WithAlpha(ImVec4 c, float alpha) {
  c.w = alpha;
  return c;
}
// Blends all four channels, alpha included. `t` is not clamped, so callers keep it within 0..1.
ImVec4 Mix(const ImVec4& a, const ImVec4& b, float t) {
  return ImVec4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
}
// The white it mixes towards carries the colour's own alpha, so only brightness changes: a channel
// of 0.2 lightened by 0.3 becomes 0.44.
ImVec4 Lighten(const ImVec4& c, float amount) { return Mix(c, ImVec4(1, 1, 1, c.w), amount); }

// Answers 1 before the first Apply, so sizes multiplied by it stay usable; Applied() is what tells
// that state from a real scale of 1.
float Scale() { return g_scale > 0 ? g_scale : 1.0f; }
bool Applied() { return g_scale > 0; }

void Apply(float scale) {
  // Zero, negative and NaN fall back to 1. g_scale must end up above 0, or Applied() would go on
  // answering false and BeginFrame would rebuild the style each frame.
  if (!(scale > 0)) scale = 1.0f;
  g_scale = scale;
  ImGuiStyle style;  // from scratch, so repeated calls never compound
  style.WindowPadding = ImVec2(Padding, Padding);
  style.FramePadding = ImVec2(12, 7);
  style.CellPadding = ImVec2(8, 5);
  style.ItemSpacing = ImVec2(ItemSpacing, ItemSpacing);
  style.ItemInnerSpacing = ImVec2(8, 6);
  style.IndentSpacing = 18;
  style.ScrollbarSize = 12;
  style.GrabMinSize = 14;
  style.WindowBorderSize = 0;
  style.ChildBorderSize = 0;
  style.PopupBorderSize = 1;
  style.FrameBorderSize = 0;
  style.WindowRounding = PanelRounding;
  style.ChildRounding = PanelRounding;
  style.FrameRounding = ButtonRounding;
  style.PopupRounding = ButtonRounding;
  style.ScrollbarRounding = 8;
  style.GrabRounding = 8;
  style.TabRounding = ButtonRounding;
  style.WindowTitleAlign = ImVec2(0.5f, 0.5f);
  style.ButtonTextAlign = ImVec2(0.5f, 0.5f);
  style.AntiAliasedFill = true;
  style.AntiAliasedLines = true;

  using namespace Palette;
  ImVec4* c = style.Colors;
  c[ImGuiCol_Text] = Text;
  c[ImGuiCol_TextDisabled] = TextDisabled;
  c[ImGuiCol_WindowBg] = Panel;
  // Child windows are transparent and let the panel behind them show through.
  c[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_PopupBg] = PanelLight;
  c[ImGuiCol_Border] = Border;
  c[ImGuiCol_BorderShadow] = ImVec4(0, 0, 0, 0);
  // Frames are thin layers of white, 6, 10 and 14 percent, so they lighten whatever lies beneath
  // and suit both panel shades.
  c[ImGuiCol_FrameBg] = ImVec4(1, 1, 1, 0.06f);
  c[ImGuiCol_FrameBgHovered] = ImVec4(1, 1, 1, 0.10f);
  c[ImGuiCol_FrameBgActive] = ImVec4(1, 1, 1, 0.14f);
  // Focused and unfocused windows share the same title colour, so a change of focus does not show
  // in the title bar.
  c[ImGuiCol_TitleBg] = PanelLight;
  c[ImGuiCol_TitleBgActive] = PanelLight;
  c[ImGuiCol_TitleBgCollapsed] = Panel;
  c[ImGuiCol_MenuBarBg] = PanelLight;
  c[ImGuiCol_ScrollbarBg] = ImVec4(0, 0, 0, 0.0f);
  c[ImGuiCol_ScrollbarGrab] = ImVec4(1, 1, 1, 0.16f);
  c[ImGuiCol_ScrollbarGrabHovered] = ImVec4(1, 1, 1, 0.26f);
  c[ImGuiCol_ScrollbarGrabActive] = WithAlpha(Accent, 0.7f);
  c[ImGuiCol_CheckMark] = Accent;
  c[ImGuiCol_SliderGrab] = Accent;
  c[ImGuiCol_SliderGrabActive] = Lighten(Accent, 0.3f);
  c[ImGuiCol_Button] = WithAlpha(AccentDark, 0.85f);
  c[ImGuiCol_ButtonHovered] = Accent;
  c[ImGuiCol_ButtonActive] = Lighten(Accent, 0.25f);
  c[ImGuiCol_Header] = ImVec4(1, 1, 1, 0.07f);
  c[ImGuiCol_HeaderHovered] = WithAlpha(Accent, 0.25f);
  c[ImGuiCol_HeaderActive] = WithAlpha(Accent, 0.40f);
  c[ImGuiCol_Separator] = ImVec4(1, 1, 1, 0.10f);
  c[ImGuiCol_SeparatorHovered] = WithAlpha(Accent, 0.6f);
  c[ImGuiCol_SeparatorActive] = Accent;
  c[ImGuiCol_ResizeGrip] = ImVec4(1, 1, 1, 0.08f);
  c[ImGuiCol_ResizeGripHovered] = WithAlpha(Accent, 0.5f);
  c[ImGuiCol_ResizeGripActive] = Accent;
  c[ImGuiCol_Tab] = ImVec4(1, 1, 1, 0.05f);
  c[ImGuiCol_TabHovered] = WithAlpha(Accent, 0.35f);
  c[ImGuiCol_TabActive] = WithAlpha(AccentDark, 0.8f);
  c[ImGuiCol_TabUnfocused] = ImVec4(1, 1, 1, 0.04f);
  c[ImGuiCol_TabUnfocusedActive] = WithAlpha(AccentDark, 0.5f);
  c[ImGuiCol_PlotLines] = Accent;
  c[ImGuiCol_PlotLinesHovered] = Money;
  c[ImGuiCol_PlotHistogram] = Accent;
  c[ImGuiCol_PlotHistogramHovered] = Money;
  c[ImGuiCol_TableHeaderBg] = PanelLight;
  c[ImGuiCol_TableBorderStrong] = ImVec4(1, 1, 1, 0.10f);
  c[ImGuiCol_TableBorderLight] = ImVec4(1, 1, 1, 0.05f);
  c[ImGuiCol_TableRowBg] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_TableRowBgAlt] = ImVec4(1, 1, 1, 0.03f);
  c[ImGuiCol_TextSelectedBg] = WithAlpha(Accent, 0.35f);
  c[ImGuiCol_DragDropTarget] = Money;
  c[ImGuiCol_NavHighlight] = Accent;
  c[ImGuiCol_NavWindowingHighlight] = ImVec4(1, 1, 1, 0.7f);
  c[ImGuiCol_NavWindowingDimBg] = ImVec4(0, 0, 0, 0.4f);
  c[ImGuiCol_ModalWindowDimBg] = ImVec4(0, 0, 0, 0.55f);
  // Must follow the size assignments above, which are in unscaled units. ImGui rounds the results
  // down, so a frame padding of 7 at scale 1.5 becomes 10; scaling an already scaled style would
  // pile up both factor and rounding.
  style.ScaleAllSizes(scale);
  // GetStyle needs a live context; without one only g_scale is recorded. The assignment replaces
  // the whole style, so a value set directly on it elsewhere is lost at the next Apply.
  if (ImGui::GetCurrentContext()) ImGui::GetStyle() = style;
}

void DrawShadow(ImDrawList* dl, ImVec2 min, ImVec2 max, float rounding, float spread, float alpha) {
  // Layered translucent rectangles, each a little larger and fainter, read as a soft shadow.
  const int layers = 6;
  // Runs from the largest layer to the smallest. At i = 6 the alpha is 0; at i = 1 the layer grows
  // by a sixth of `spread` and has 0.375 of the shadow colour's alpha. The layers overlap, so the
  // darkness adds up towards the middle.
  for (int i = layers; i >= 1; --i) {
    float t = static_cast<float>(i) / layers;
    float grow = spread * t;
    float a = Palette::Shadow.w * (1.0f - t) * 0.45f * alpha;
    // Shifts each layer down by about a third of the spread, 4.9 pixels for a spread of 14, as if
    // the light came from above.
    ImVec2 offset(0, spread * 0.35f);
    dl->AddRectFilled(ImVec2(min.x - grow + offset.x, min.y - grow + offset.y),
                      ImVec2(max.x + grow + offset.x, max.y + grow + offset.y), ToU32(ImVec4(0, 0, 0, a)),
                      rounding + grow);
  }
}

void DrawGradientPanel(ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec4 top, ImVec4 bottom, float rounding, float alpha) {
  if (max.y <= min.y || max.x <= min.x) return;
  // A vertical gradient is the angled one pointing down; it keeps the rounded corners.
  DrawAngledGradient(dl, min, max, top, bottom, 90.0f, rounding, alpha);
}

// The order matters, as later shapes cover earlier ones: shadow, fill, border, highlight. `alpha`
// goes to each part, so the panel fades as a whole. Only the shadow's spread is scaled here;
// `rounding` is used as pixels.
void DrawPanel(ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec4 base, float rounding, float alpha) {
  DrawShadow(dl, min, max, rounding, 14.0f * Scale(), alpha);
  DrawGradientPanel(dl, min, max, Lighten(base, 0.05f), base, rounding, alpha);
  dl->AddRect(min, max, ToU32(Palette::Border, alpha), rounding, 0, 1.0f);
  // A faint highlight along the top edge gives the card some depth.
  dl->AddLine(ImVec2(min.x + rounding, min.y + 1), ImVec2(max.x - rounding, min.y + 1),
              ToU32(ImVec4(1, 1, 1, 0.06f), alpha));
}

void DrawAngledGradient(ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec4 from, ImVec4 to, float angleDegrees,
                        float rounding, float alpha) {
  // Draw the shape, then recolour its vertices by their projection on the gradient direction.
  int start = dl->VtxBuffer.Size;
  // Filled in opaque white, so afterwards a vertex colour carries nothing but the edge's coverage
  // in its alpha. The new vertices are found by index because the buffer may move when it grows.
  dl->AddRectFilled(min, max, IM_COL32_WHITE, rounding);
  int end = dl->VtxBuffer.Size;
  float rad = angleDegrees * std::numbers::pi_v<float> / 180.0f;
  // Screen y grows downwards, so 0 degrees points right and 90 points down.
  ImVec2 dir(std::cos(rad), std::sin(rad));
  ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
  // Half the rectangle's extent along the direction, which puts its outermost corners at exactly
  // -1 and 1. For 200x100 it is 100 at 0 degrees, 50 at 90 and about 106 at 45.
  float half = std::abs(dir.x) * (max.x - min.x) * 0.5f + std::abs(dir.y) * (max.y - min.y) * 0.5f;
  if (half <= 0) half = 1;
  for (int i = start; i < end; ++i) {
    ImDrawVert& v = dl->VtxBuffer[i];
    float p = ((v.pos.x - c.x) * dir.x + (v.pos.y - c.y) * dir.y) / half;  // -1..1
    // Maps -1..1 to 0..1, so the near end gets `from` and the far end `to`. The anti-aliased
    // fringe lies slightly outside the rectangle and would overshoot without the clamp.
    float t = std::clamp(p * 0.5f + 0.5f, 0.0f, 1.0f);
    ImVec4 col = Mix(from, to, t);
    ImVec4 orig = ImGui::ColorConvertU32ToFloat4(v.col);  // keeps the anti-aliased fringe's alpha
    col.w *= orig.w * alpha;
    v.col = ImGui::ColorConvertFloat4ToU32(col);
  }
}

void DrawGlow(ImDrawList* dl, ImVec2 center, float radius, ImVec4 color, float alpha) {
  // A triangle fan from an opaque centre to a transparent rim: a smooth radial fade.
  if (radius <= 0) return;
  const int n = 64;
  // ImGui's shapes share a texture with the font; its white pixel leaves the vertex colours
  // unchanged.
  ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  // The rim keeps the same red, green and blue with alpha 0, so the fade does not turn dark on its
  // way out.
  ImU32 inner = ToU32(color, alpha), outer = ToU32(WithAlpha(color, 0.0f));
  // The reserved counts must match the writes below exactly: 64 triangles make 192 indices, and
  // the centre plus 64 rim points make 65 vertices.
  dl->PrimReserve(n * 3, n + 1);
  // Read after PrimReserve, which may start a new vertex offset and reset this counter, and before
  // PrimWriteVtx, which advances it.
  ImDrawIdx base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
  dl->PrimWriteVtx(center, uv, inner);
  for (int i = 0; i < n; ++i) {
    float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / n;
    dl->PrimWriteVtx(ImVec2(center.x + std::cos(a) * radius, center.y + std::sin(a) * radius), uv, outer);
  }
  for (int i = 0; i < n; ++i) {
    dl->PrimWriteIdx(base);
    dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
    // The modulo closes the circle: for i = 63 the triangle joins rim vertex 64 back to rim vertex
    // 1.
    dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + (i + 1) % n));
  }
}

void DrawBackdrop(ImDrawList* dl, ImVec2 min, ImVec2 max) {
  ImU32 top = ToU32(Palette::BackgroundTop), bottom = ToU32(Palette::BackgroundBottom);
  dl->AddRectFilledMultiColor(min, max, top, top, bottom, bottom);
  // Scale() is above 0 even before the first Apply, which the two loops below rely on to end.
  float step = 48.0f * Scale();
  ImU32 grid = ToU32(ImVec4(1, 1, 1, 0.025f));
  for (float x = min.x; x < max.x; x += step) dl->AddLine(ImVec2(x, min.y), ImVec2(x, max.y), grid);
  for (float y = min.y; y < max.y; y += step) dl->AddLine(ImVec2(min.x, y), ImVec2(max.x, y), grid);
  // Placed by fractions of the area: at 1600x900 from the origin this glow is centred on (1248,
  // 162) with radius 630. It reaches past the edges, where only the draw list's clip rectangle
  // cuts it.
  DrawGlow(dl, ImVec2(min.x + (max.x - min.x) * 0.78f, min.y + (max.y - min.y) * 0.18f), (max.y - min.y) * 0.7f,
           WithAlpha(Palette::Accent, 0.16f));
  DrawGlow(dl, ImVec2(min.x + (max.x - min.x) * 0.12f, min.y + (max.y - min.y) * 0.95f), (max.y - min.y) * 0.5f,
           WithAlpha(Palette::Gem, 0.08f));
}

}  // namespace Theme
