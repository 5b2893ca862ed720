// The in-game desktop's picture: the layers drawn in order each frame (the
// wallpaper, the widgets, the windows, then the taskbar, start panel,
// banner and boot screens over them), the six built-in wallpapers, the
// system's logo, the widgets and the canvas's text helpers.
#include <algorithm>
#include <cmath>

#include "os/ui/os_icons.h"
#include "os/ui/os_preview.h"
#include "os/ui/os_preview_parts.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

using namespace OsPreviewParts;

namespace {
// Multiplies two packed colours channel by channel, alpha included, so a white tint leaves the
// colour as it is. A red of 120 under a tint of 140 comes out as 120 * 140 / 255, about 66.
ImU32 Mul(ImU32 c, ImU32 tint) {
  ImVec4 a = ImGui::ColorConvertU32ToFloat4(c), b = ImGui::ColorConvertU32ToFloat4(tint);
  return ImGui::ColorConvertFloat4ToU32(ImVec4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w));
}
// A band of hills over the bottom of a..b: its top line at `level` (a share
// of the height) waving by `amp`, filled down to the bottom in strips.
void Hill(ImDrawList* dl, ImVec2 a, ImVec2 b, float level, float amp, float freq, float phase, ImU32 color) {
  const float w = b.x - a.x, h = b.y - a.y;
  constexpr int kSteps = 32;
  for (int i = 0; i < kSteps; ++i) {
    const float x0 = static_cast<float>(i) / kSteps, x1 = static_cast<float>(i + 1) / kSteps;
    const float y0 = level + amp * std::sin(x0 * freq + phase), y1 = level + amp * std::sin(x1 * freq + phase);
    // Neighbouring strips work out their shared edge from the same x, so the crest has no steps.
    // The extra half pixel on the right covers the hairline that could otherwise show between two
    // strips.
    dl->AddQuadFilled(ImVec2(a.x + x0 * w, a.y + y0 * h), ImVec2(a.x + x1 * w + 0.5f, a.y + y1 * h),
                      ImVec2(a.x + x1 * w + 0.5f, b.y), ImVec2(a.x + x0 * w, b.y), color);
  }
}

// The order must match the cases of DrawWallpaper, since the same id picks the colours here and
// the picture there; the last record belongs to its default case.
const OSPreview::Wallpaper kWallpaperRecords[OSPreview::kWallpapers] = {
    // lightTint, darkTint, background elements [light, dark], texts [light, dark]
    {{1, 1, 1, 1},
     {0.55f, 0.58f, 0.7f, 1},
     {{{0.97f, 0.97f, 0.99f, 1}, {0.12f, 0.13f, 0.17f, 1}}},
     {{{0.08f, 0.09f, 0.12f, 1}, {1, 1, 1, 1}}}},
    {{1, 1, 1, 1},
     {0.5f, 0.55f, 0.65f, 1},
     {{{0.93f, 0.97f, 1, 1}, {0.08f, 0.12f, 0.2f, 1}}},
     {{{0.05f, 0.2f, 0.4f, 1}, {0.85f, 0.93f, 1, 1}}}},
    {{1, 1, 1, 1},
     {0.6f, 0.5f, 0.55f, 1},
     {{{1, 0.96f, 0.94f, 1}, {0.18f, 0.11f, 0.13f, 1}}},
     {{{0.35f, 0.12f, 0.1f, 1}, {1, 0.9f, 0.86f, 1}}}},
    {{1, 1, 1, 1},
     {0.5f, 0.6f, 0.55f, 1},
     {{{0.95f, 1, 0.96f, 1}, {0.08f, 0.16f, 0.12f, 1}}},
     {{{0.08f, 0.3f, 0.18f, 1}, {0.86f, 1, 0.9f, 1}}}},
    {{1, 1, 1, 1},
     {0.6f, 0.55f, 0.75f, 1},
     {{{0.98f, 0.96f, 1, 1}, {0.13f, 0.1f, 0.2f, 1}}},
     {{{0.25f, 0.12f, 0.45f, 1}, {0.94f, 0.9f, 1, 1}}}},
    {{1, 1, 1, 1}, {0.45f, 0.45f, 0.5f, 1}, {{{1, 1, 1, 1}, {0, 0, 0, 1}}}, {{{0, 0, 0, 1}, {1, 1, 1, 1}}}},
};
}  // namespace

// Clamps as DrawWallpaper does, so an odd id still gets the colours that go with its picture: -1
// gives record 0 and 9 gives record 5.
const OSPreview::Wallpaper& OSPreview::WallpaperRecord(int id) {
  return kWallpaperRecords[std::clamp(id, 0, kWallpapers - 1)];
}

// Position, size and maxWidth are canvas units and are scaled by px_ here, so callers must not
// scale them first. A maxWidth of 0 sets no limit.
void OSPreview::Text(ImDrawList* dl, ImVec2 at, float size, ImU32 color, const std::string& text, bool bold,
                     float maxWidth) const {
  ImFont* font = bold && Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float fs = Px(size);
  // Text under three pixels high is left out. On a small drawn screen with px_ at 0.2, a 14 unit
  // label (2.8 pixels) disappears while a 30 unit one (6 pixels) stays.
  if (fs < 3.0f) return;
  const std::string shown = maxWidth > 0 ? Widgets::FitText(font, fs, text, Px(maxWidth)) : text;
  dl->AddText(font, fs, P(at), color, Shaped(shown.c_str()));
}

void OSPreview::TextCentered(ImDrawList* dl, ImVec2 c, float size, ImU32 color, const std::string& text,
                             bool bold) const {
  ImFont* font = bold && Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float fs = Px(size);
  if (fs < 3.0f) return;
  // Measures the shaped text, the same form that is drawn below, because shaping can change the
  // width and would put the text off centre.
  const ImVec2 ts = font->CalcTextSizeA(fs, FLT_MAX, 0.0f, Shaped(text.c_str()));
  const ImVec2 p = P(c);
  dl->AddText(font, fs, ImVec2(p.x - ts.x * 0.5f, p.y - ts.y * 0.5f), color, Shaped(text.c_str()));
}

// Everything is placed by shares of the rectangle, so one picture serves any size, and each colour
// passes through T so that the theme's tint reaches all of it. Shapes may reach past the
// rectangle, so the caller has to clip.
void OSPreview::DrawWallpaper(ImDrawList* dl, int id, ImVec2 a, ImVec2 b, ImU32 tint) {
  const float w = b.x - a.x, h = b.y - a.y;
  auto T = [tint](ImU32 c) { return Mul(c, tint); };
  auto Q = [&](float x, float y) { return ImVec2(a.x + x * w, a.y + y * h); };
  switch (std::clamp(id, 0, kWallpapers - 1)) {
    case 0:  // a calm blue morning with soft hills
      // The four corner colours go clockwise from the top left: top left, top right, bottom right,
      // bottom left.
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(120, 170, 240, 255)), T(IM_COL32(150, 200, 250, 255)),
                                  T(IM_COL32(236, 224, 250, 255)), T(IM_COL32(214, 206, 246, 255)));
      // Drawn back to front: the crests sit at 0.62, 0.72 and 0.82 of the height while the alpha
      // rises from 150 to 210, so the nearest hill is the most solid. The phase step keeps the
      // crests from lining up.
      for (int k = 0; k < 3; ++k)
        Hill(dl, a, b, 0.62f + k * 0.1f, 0.06f, 5.5f, k * 1.7f,
             T(IM_COL32(80 + k * 30, 110 + k * 30, 200 + k * 15, 150 + k * 30)));
      break;
    case 1:  // deep sea waves
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(10, 40, 90, 255)), T(IM_COL32(20, 70, 130, 255)),
                                  T(IM_COL32(30, 150, 190, 255)), T(IM_COL32(16, 100, 160, 255)));
      for (int k = 0; k < 5; ++k) {
        dl->PathClear();
        for (int i = 0; i <= 40; ++i) {
          const float x = i / 40.0f;
          dl->PathLineTo(Q(x, 0.3f + k * 0.13f + 0.04f * std::sin(x * 9.0f + k)));
        }
        // The minimum keeps the waves visible on small screens, where under about 167 pixels of
        // height the share alone would be thinner than one pixel.
        dl->PathStroke(T(IM_COL32(140, 220, 255, 60 + k * 20)), 0, std::max(1.0f, h * 0.006f));
      }
      break;
    case 2:  // a sunset over the dunes
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(250, 140, 90, 255)), T(IM_COL32(250, 110, 120, 255)),
                                  T(IM_COL32(120, 50, 110, 255)), T(IM_COL32(150, 60, 90, 255)));
      dl->AddCircleFilled(Q(0.62f, 0.52f), h * 0.16f, T(IM_COL32(255, 220, 140, 230)), 48);
      for (int k = 0; k < 2; ++k)
        Hill(dl, a, b, 0.66f + k * 0.12f, 0.05f, 4.0f, k * 2.2f + 1.57f,
             T(k == 0 ? IM_COL32(160, 60, 70, 255) : IM_COL32(90, 30, 60, 255)));
      break;
    case 3:  // green aurora
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(8, 24, 30, 255)), T(IM_COL32(10, 30, 44, 255)),
                                  T(IM_COL32(20, 60, 60, 255)), T(IM_COL32(14, 40, 40, 255)));
      // Each stroke is 0.03 of the height thick and the next lies 0.03 lower, so the six join into
      // one curtain that grows brighter downwards. The small phase step shears it a little.
      for (int k = 0; k < 6; ++k) {
        dl->PathClear();
        for (int i = 0; i <= 30; ++i) {
          const float x = i / 30.0f;
          dl->PathLineTo(Q(x, 0.25f + k * 0.03f + 0.12f * std::sin(x * 3.2f + k * 0.4f)));
        }
        dl->PathStroke(T(IM_COL32(90, 240, 170, 40 + k * 12)), 0, h * 0.03f);
      }
      // The stars are scattered by arithmetic on the index, not by random numbers, so they stay
      // put from frame to frame. Star 8 lands at x 0.096 (1.096 wrapped) and y 0.068; the wrap at
      // 0.5 keeps them all in the upper half.
      for (int i = 0; i < 40; ++i)
        dl->AddCircleFilled(Q(std::fmod(i * 0.137f, 1.0f), std::fmod(i * 0.071f, 0.5f)), std::max(1.0f, h * 0.002f),
                            T(IM_COL32(255, 255, 255, 160)));
      break;
    case 4:  // violet glass circles
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(70, 40, 140, 255)), T(IM_COL32(150, 70, 200, 255)),
                                  T(IM_COL32(230, 120, 200, 255)), T(IM_COL32(100, 60, 180, 255)));
      // The remainder gives a fixed, uneven order of heights: 0, 7, 4, 1 and 8 tenths of the 0.35
      // range for the five circles, while the radius grows from 0.1 to 0.3 of the height.
      for (int k = 0; k < 5; ++k)
        dl->AddCircleFilled(Q(0.15f + k * 0.19f, 0.3f + 0.35f * ((k * 37) % 10) / 10.0f), h * (0.1f + 0.05f * k),
                            T(IM_COL32(255, 255, 255, 26)), 48);
      break;
    default:  // plain graphite with a light stripe
      dl->AddRectFilledMultiColor(a, b, T(IM_COL32(54, 56, 64, 255)), T(IM_COL32(70, 72, 80, 255)),
                                  T(IM_COL32(40, 42, 48, 255)), T(IM_COL32(30, 32, 38, 255)));
      dl->AddQuadFilled(Q(0.55f, 0), Q(0.7f, 0), Q(0.35f, 1), Q(0.2f, 1), T(IM_COL32(255, 255, 255, 14)));
      break;
  }
}

void OSPreview::DrawLogo(ImDrawList* dl, ImVec2 min, float size, float alpha) const {
  // Zero or less means that the system carries the company's own logo; built-in marks count from
  // 1.
  if (look_.logo <= 0) {
    CompanyLogo::DrawCompany(dl, min, size, look_.companyLogo, alpha);
    return;
  }
  // A built-in system mark on a two-colour gradient.
  const ImVec2 max(min.x + size, min.y + size);
  const ImVec4 c1(look_.logoColor1.r, look_.logoColor1.g, look_.logoColor1.b, 1);
  const ImVec4 c2(look_.logoColor2.r, look_.logoColor2.g, look_.logoColor2.b, 1);
  Theme::DrawAngledGradient(dl, min, max, c1, c2, look_.logoGradientAngle, size * 0.22f, alpha);
  const ImU32 ink = IM_COL32(255, 255, 255, static_cast<int>(235 * alpha));
  const ImVec2 c(min.x + size * 0.5f, min.y + size * 0.5f);
  const float h = size * 0.3f;
  // There are four shapes, and higher numbers go round again: logo 5 has the shape of logo 1,
  // still in the look's own gradient colours.
  switch ((look_.logo - 1) % 4) {
    case 0:
      for (int i = 0; i < 4; ++i) {
        // Each square is 0.94 h wide, so they span -1 to -0.06 and 0.06 to 1, which leaves an even
        // gap of 0.12 h around the centre.
        const float x = (i % 2) ? 0.06f : -1.0f, y = (i / 2) ? 0.06f : -1.0f;
        dl->AddRectFilled(ImVec2(c.x + x * h, c.y + y * h), ImVec2(c.x + (x + 0.94f) * h, c.y + (y + 0.94f) * h), ink,
                          h * 0.12f);
      }
      break;
    case 1:
      dl->AddCircle(c, h, ink, 32, h * 0.3f);
      dl->AddCircleFilled(c, h * 0.3f, ink, 16);
      break;
    case 2:
      dl->AddQuadFilled(ImVec2(c.x, c.y - h), ImVec2(c.x + h, c.y), ImVec2(c.x, c.y + h), ImVec2(c.x - h, c.y), ink);
      break;
    default:
      dl->AddTriangleFilled(ImVec2(c.x, c.y - h), ImVec2(c.x + h, c.y + h * 0.8f), ImVec2(c.x - h, c.y + h * 0.8f),
                            ink);
      break;
  }
}

void OSPreview::Draw(ImVec2 min, ImVec2 max, float rounding) {
  const float w = max.x - min.x, h = max.y - min.y;
  // Leaves before anything is pushed, so there is nothing to undo, and keeps the divisions below
  // away from a zero size.
  if (w < 8 || h < 8) return;
  canvas_ = layout_.state == OsLayout::kPreview ? ImVec2(OsLayout::kCanvasWidth, OsLayout::kCanvasHeight)
                                                : OsLayout::CanvasFit(w / h);
  if (h > w) canvas_ = ImVec2(canvas_.y, canvas_.x);
  // The smaller ratio makes the whole canvas fit, and the rest is shared out as black margins. A
  // canvas of 1000 by 500 in 600 by 400 pixels gets px_ 0.6, is 300 pixels high and starts 50
  // pixels down.
  px_ = std::min(w / canvas_.x, h / canvas_.y);
  origin_ = ImVec2(min.x + (w - canvas_.x * px_) * 0.5f, min.y + (h - canvas_.y * px_) * 0.5f);
  style_.scale = px_;

  // The desktop and its windows are child windows, which ImGui cuts only to
  // the host window: hand them the host's own cut as well (a zoomed device
  // screen reaches past the view that shows it). The pointer counts only there too.
  ImGui::PushClipRect(min, max, true);
  // Read back after the push, when the rectangle has been cut by the host's clip, and before
  // BeginChild changes the current draw list. FindMouseOwner ignores a pointer outside this part.
  shownMin_ = ImGui::GetWindowDrawList()->GetClipRectMin();
  shownMax_ = ImGui::GetWindowDrawList()->GetClipRectMax();
  ImGui::SetCursorScreenPos(min);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0, 0, 0, 0));
  ImGui::BeginChild("##os_desktop", ImVec2(w, h), false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->PushClipRect(min, max, true);
  dl->AddRectFilled(min, max, IM_COL32(0, 0, 0, 255), rounding);
  // Needs this frame's origin_, px_, canvas_ and shown area, and must come before the layers
  // because its answer decides which of them accepts the pointer.
  FindMouseOwner();
  // Raised before DrawWindows runs, so the new stacking order already counts in the frame of the
  // click.
  if (owner_ == Owner::Window && ImGui::IsMouseClicked(0)) BringToFront(ownerWindow_);

  // The first quarter second of a boot shows nothing beneath the cover but black. Booting() has to
  // be asked too, because bootTime_ is -1 without a boot and would pass the comparison alone.
  const bool bootHides = Booting() && bootTime_ < 0.25f;
  const bool desktop = !bootHides && screen_ == Screen::Desktop;
  if (!bootHides) {
    // The wallpaper, zoomed on the log-in screen at the richest animations.
    const ImVec2 c(origin_.x + canvas_.x * px_ * 0.5f, origin_.y + canvas_.y * px_ * 0.5f);
    // The zoom grows the rectangle about the canvas centre, and the clip pushed above cuts off
    // what reaches outside.
    const ImVec2 half(canvas_.x * px_ * 0.5f * wallpaperZoom_, canvas_.y * px_ * 0.5f * wallpaperZoom_);
    DrawWallpaper(dl, wallpaperID_, ImVec2(c.x - half.x, c.y - half.y), ImVec2(c.x + half.x, c.y + half.y),
                  U(wallpaperTint_));
  }
  // Pushed even when no desktop is drawn, with a factor of 1, so that the single pop below always
  // has its match.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * (desktop ? desktopFade_ : 1.0f));
  if (desktop) {
    DrawWidgets(dl);
    DrawWindows();
  }
  // Everything over the windows sits in a layer drawn after them; it takes
  // the pointer unless a window has it.
  ImGui::SetCursorScreenPos(min);
  ImGuiWindowFlags top =
      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground;
  // This child covers the whole desktop, so without the flag it would take the clicks meant for
  // the windows under it. The drag is checked as well because a fast pointer can leave the window
  // it is moving, and the owner then changes.
  if (owner_ == Owner::Window || dragWindow_ >= 0) top |= ImGuiWindowFlags_NoMouseInputs;
  ImGui::BeginChild("##os_top", ImVec2(w, h), false, top);
  dl = ImGui::GetWindowDrawList();
  dl->PushClipRect(min, max, true);
  if (desktop) {
    DrawTaskbar(dl);
    // Goes by the fade, not by startPanelOpen_, so a closed panel can still be seen fading out.
    // FindMouseOwner goes by the flag, so the panel stops owning the pointer as soon as it closes.
    if (startPanelFade_ > 0.0f) DrawStartPanel(dl);
    if (bannerShown_) DrawBanner(dl);
  }
  // Ends the desktop's fade here, so the log-in screen and installer below fade by their own
  // values only.
  ImGui::PopStyleVar();
  if (!bootHides) {
    // The log-in group fading away over the desktop. This needs the Desktop screen and the
    // full-strength call below needs LogIn, so the group is drawn at most once a frame.
    if (desktop && logInFade_ > 0.0f) {
      ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * logInFade_);
      DrawLogIn(dl);
      ImGui::PopStyleVar();
    }
    if (screen_ == Screen::LogIn) DrawLogIn(dl);
    if (screen_ == Screen::Installer || installFade_ > 0.0f) {
      ImGui::PushStyleVar(ImGuiStyleVar_Alpha,
                          ImGui::GetStyle().Alpha * (screen_ == Screen::Installer ? 1.0f : installFade_));
      DrawInstaller(dl);
      ImGui::PopStyleVar();
    }
  }
  // An orange veil of about 18 percent over all the layers so far; the boot cover comes after it
  // and keeps its own colours.
  if (nightShift_) dl->AddRectFilled(min, max, IM_COL32(255, 140, 40, 46), rounding);
  if (Booting()) DrawBootCover(dl);
  dl->PopClipRect();
  ImGui::EndChild();
  // After EndChild the current draw list is the desktop child's again, so this undoes the clip
  // pushed at its start. The local dl still points to the top layer's list.
  ImGui::GetWindowDrawList()->PopClipRect();
  ImGui::EndChild();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  ImGui::PopClipRect();
}

void OSPreview::DrawWidgets(ImDrawList* dl) {
  const int n = look_.widgetsLevel;
  if (n <= 0) return;
  // Draw list calls do not apply the style's alpha by themselves, so each colour here is
  // multiplied by it; one left out would stay solid while the desktop fades.
  const float a = ImGui::GetStyle().Alpha;
  // Used unchecked as an index into both tables, so it has to be between 0 and 6.
  const int v = look_.taskbarDesignLevel;
  static constexpr float kRounding[kTaskbarVariants] = {4, 10, 18, 6, 2, 14, 22};
  static constexpr float kAlpha[kTaskbarVariants] = {0.9f, 0.78f, 0.66f, 0.86f, 0.94f, 0.74f, 0.58f};
  ImVec2 wmin, wmax;
  WorkArea(canvas_, wmin, wmax);
  const float ww = 230, wh = 112, gap = 14;
  const ImU32 ink = WithAlpha(style_.textAndIcons, a);
  const ImU32 dim = WithAlpha(style_.textAndIcons, 0.6f * a);
  for (int i = 0; i < n; ++i) {
    // The cards stack down the right edge of the work area, 126 units apart. The level is a count,
    // not a choice: level 2 shows the clock and the weather.
    const ImVec2 m0(wmax.x - 18 - ww, wmin.y + 18 + i * (wh + gap)), m1(m0.x + ww, m0.y + wh);
    // Stops at the first card that would not fit. The bottoms lie at 130, 256, 382 and 508 units,
    // so a work area 500 high shows three cards.
    if (m1.y > wmax.y) break;
    const float r = kRounding[v];
    // Drawn before the card so that it lies beneath it.
    if (v == 6) Theme::DrawShadow(dl, P(m0), P(m1), Px(r), Px(16), a * 0.5f);
    dl->AddRectFilled(P(m0), P(m1), WithAlpha(style_.backgroundElements, kAlpha[v] * a), Px(r));
    const ImVec2 c(m0.x + 56, (m0.y + m1.y) * 0.5f);
    switch (i) {
      case 0: {  // clock
        dl->AddCircle(P(c), Px(34), ink, 32, Px(2.5f));
        const float t = time_ * 0.02f;
        // Sine for x and minus cosine for y make an angle of 0 point up and growing angles turn
        // clockwise, as y grows downwards. The long hand turns twelve times as fast as the short
        // one.
        dl->AddLine(P(c), P(c.x + 16 * std::sin(t), c.y - 16 * std::cos(t)), ink, Px(3));
        dl->AddLine(P(c), P(c.x + 26 * std::sin(t * 12), c.y - 26 * std::cos(t * 12)), ink, Px(2));
        Text(dl, ImVec2(m0.x + 104, m0.y + 28), 30, ink, ClockText(), true);
        Text(dl, ImVec2(m0.x + 106, m0.y + 66), 14, dim, Cap("os_widget_clock"));
        break;
      }
      case 1:  // weather
        DrawOsAppIcon(dl, OsApps::kWeather, 1, P(c), Px(60));
        Text(dl, ImVec2(m0.x + 104, m0.y + 26), 30, ink, "21\xC2\xB0", true);
        Text(dl, ImVec2(m0.x + 106, m0.y + 66), 14, dim, Cap("os_weather_sunny"));
        break;
      case 2:  // music
        dl->AddRectFilled(P(c.x - 32, c.y - 32), P(c.x + 32, c.y + 32), WithAlpha(OsAppColor(OsApps::kMusic), a),
                          Px(8));
        DrawOsAppIcon(dl, OsApps::kMusic, 0, P(c), Px(44));
        // The limit of 118 units from x 104 ends 8 units before the card's edge, so a long
        // translation is shortened instead of running out.
        Text(dl, ImVec2(m0.x + 104, m0.y + 30), 16, ink, Cap("os_widget_music"), true, ww - 112);
        // WithAlpha multiplies the alpha ink already has, so the track keeps following the
        // desktop's fade.
        dl->AddRectFilled(P(m0.x + 104, m0.y + 66), P(m1.x - 16, m0.y + 70), WithAlpha(ink, 0.2f), Px(2));
        dl->AddRectFilled(P(m0.x + 104, m0.y + 66), P(m0.x + 150, m0.y + 70), ink, Px(2));
        break;
      case 3:  // screen time
        for (int k = 0; k < 7; ++k) {
          // The sine is brought into 0 to 1, so the bars are 12 to 52 units high; the first is
          // about 49. The heights depend only on the index and do not move.
          const float bh = 12 + 40 * (0.5f + 0.5f * std::sin(k * 1.3f + 1));
          dl->AddRectFilled(P(m0.x + 24 + k * 11, m1.y - 22 - bh), P(m0.x + 31 + k * 11, m1.y - 22),
                            WithAlpha(style_.accent, a), Px(2));
        }
        Text(dl, ImVec2(m0.x + 112, m0.y + 28), 26, ink, "3h 12m", true);
        Text(dl, ImVec2(m0.x + 114, m0.y + 66), 14, dim, Cap("os_widget_screen_time"));
        break;
      default:  // battery
        dl->AddRect(P(c.x - 30, c.y - 16), P(c.x + 26, c.y + 16), ink, Px(5), 0, Px(2.5f));
        dl->AddRectFilled(P(c.x + 27, c.y - 6), P(c.x + 32, c.y + 6), ink, Px(2));
        // The fill has a fixed length, 38 of the 48 units within the outline's margin, to go with
        // the fixed text beside it, so a change to one calls for a change to the other.
        dl->AddRectFilled(P(c.x - 26, c.y - 12), P(c.x + 12, c.y + 12), WithAlpha(IM_COL32(60, 200, 110, 255), a),
                          Px(3));
        Text(dl, ImVec2(m0.x + 104, m0.y + 28), 30, ink, "76%", true);
        Text(dl, ImVec2(m0.x + 106, m0.y + 66), 14, dim, Cap("os_widget_battery"));
        break;
    }
  }
}
