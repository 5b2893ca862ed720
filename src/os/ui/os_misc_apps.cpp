// The window-only apps; see os_misc_apps.h.
#include "os/ui/os_misc_apps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "os/ui/os_icons.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"

namespace {
// Paints three still pages straight onto the window's draw list: a calculator, a film shelf and a
// weather card with a week below it. Each Draw takes the desktop's style, starts at the cursor's
// screen position and works out its measures from the given size and the style's scale, so nothing
// is kept between frames. Text passes through Label, which shapes it for both measuring and
// drawing, and translated words come from Cap.
std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

void Label(ImDrawList* dl, ImFont* font, float size, ImVec2 at, ImU32 color, const std::string& text,
           bool centre = false) {
  if (size < 3) return;
  ImVec2 p = at;
  // Only x is centred, and on the shaped text, since shaping can change the width; callers that
  // want vertical centring work out y themselves.
  if (centre) p.x -= font->CalcTextSizeA(size, FLT_MAX, 0, Shaped(text.c_str())).x * 0.5f;
  dl->AddText(font, size, p, color, Shaped(text.c_str()));
}
// Falls back to the current font while Fonts::Bold is null.
ImFont* Bold() { return Fonts::Bold ? Fonts::Bold : ImGui::GetFont(); }
}  // namespace

int OsCalculatorApp::AppIndex() const { return OsApps::kCalculator; }
std::string OsCalculatorApp::Title() const { return Cap("calculator"); }

void OsCalculatorApp::Draw(OsDesktop& desktop, ImVec2 size) {
  const OsAppStyle& st = desktop.Style();
  const float u = st.scale;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetCursorScreenPos();
  // At most 420 scaled pixels wide and centred, so a wide window gets side margins rather than
  // stretched keys.
  const float w = std::min(size.x, 420 * u);
  const float x0 = o.x + (size.x - w) * 0.5f;
  // The display with a sum worked out.
  const float dh = std::min(90 * u, size.y * 0.25f);
  dl->AddRectFilled(ImVec2(x0, o.y), ImVec2(x0 + w, o.y + dh),
                    st.isLight ? IM_COL32(0, 0, 0, 18) : IM_COL32(255, 255, 255, 14), st.rounding * u);
  const std::string sum = "1,250 \xC3\x97 12", result = "15,000";
  Label(
      dl, ImGui::GetFont(), 15 * u,
      ImVec2(x0 + w - 12 * u - ImGui::GetFont()->CalcTextSizeA(15 * u, FLT_MAX, 0, Shaped(sum.c_str())).x, o.y + 8 * u),
      st.mutedText, sum);
  const float rs = std::min(40 * u, dh * 0.5f);
  Label(
      dl, Bold(), rs,
      ImVec2(x0 + w - 12 * u - Bold()->CalcTextSizeA(rs, FLT_MAX, 0, Shaped(result.c_str())).x, o.y + dh - rs - 8 * u),
      st.text, result);
  static const char* const kKeys[5][4] = {{"C", "\xC2\xB1", "%", "\xC3\xB7"},
                                          {"7", "8", "9", "\xC3\x97"},
                                          {"4", "5", "6", "\xE2\x88\x92"},
                                          {"1", "2", "3", "+"},
                                          {"0", "00", ".", "="}};
  const float gap = 8 * u;
  const float top = o.y + dh + gap;
  // Four keys have three gaps between them and five rows have four: a 420 pixel column at scale 1
  // gives keys (420 - 24) / 4 = 99 wide. The floor of 4 keeps a key's height positive when the
  // display has used up a low window.
  const float kw = (w - 3 * gap) / 4, kh = std::max(4.0f, (o.y + size.y - top - 4 * gap) / 5);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) {
      const ImVec2 a(x0 + c * (kw + gap), top + r * (kh + gap)), b(a.x + kw, a.y + kh);
      const bool op = c == 3, fn = r == 0 && c < 3;
      const ImU32 fill = op ? st.accent
                            : (fn ? (st.isLight ? IM_COL32(0, 0, 0, 40) : IM_COL32(255, 255, 255, 40))
                                  : (st.isLight ? IM_COL32(0, 0, 0, 16) : IM_COL32(255, 255, 255, 18)));
      // Half the shorter side makes the ends fully round at design level 2; the other levels use
      // the style's own rounding.
      const float rr = st.appsDesignLevel == 2 ? std::min(kw, kh) * 0.5f : st.rounding * u;
      dl->AddRectFilled(a, b, fill, rr);
      const float fs = std::min(22 * u, kh * 0.5f);
      Label(dl, Bold(), fs, ImVec2((a.x + b.x) * 0.5f, (a.y + b.y - fs) * 0.5f), op ? IM_COL32_WHITE : st.text,
            kKeys[r][c], true);
    }
}

int OsMoviesApp::AppIndex() const { return OsApps::kMovies; }
std::string OsMoviesApp::Title() const { return Cap("movies"); }

void OsMoviesApp::Draw(OsDesktop& desktop, ImVec2 size) {
  const OsAppStyle& st = desktop.Style();
  const float u = st.scale;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetCursorScreenPos();
  Label(dl, Bold(), 20 * u, o, st.text, Cap("os_movies_heading"));
  struct Film {
    const char* title;
    ImU32 a, b;
    int shape;
  };
  // Colour a fills the top edge and b the bottom; shape picks the glow: 0 a disc, 1 a triangle,
  // anything else a square.
  static constexpr Film kFilms[] = {
      {"Copper Tide", IM_COL32(230, 120, 60, 255), IM_COL32(90, 30, 60, 255), 0},
      {"The Quiet Orbit", IM_COL32(30, 40, 90, 255), IM_COL32(120, 80, 200, 255), 1},
      {"Lantern Street", IM_COL32(250, 200, 90, 255), IM_COL32(150, 60, 30, 255), 2},
      {"Northbound", IM_COL32(80, 170, 220, 255), IM_COL32(20, 60, 90, 255), 0},
      {"Paper Kites", IM_COL32(240, 110, 140, 255), IM_COL32(250, 220, 160, 255), 1},
      {"Signal Lost", IM_COL32(40, 200, 140, 255), IM_COL32(10, 40, 40, 255), 2},
      {"Glass Harbour", IM_COL32(120, 200, 240, 255), IM_COL32(40, 80, 160, 255), 1},
      {"Midnight Fair", IM_COL32(200, 60, 120, 255), IM_COL32(30, 10, 50, 255), 0},
  };
  const float gap = 14 * u, top = o.y + 34 * u;
  // As many posters of about 150 scaled pixels as fit, held to 2..4: at scale 1 a width of 500
  // gives 3. The lower bound also keeps cols from reaching zero, by which the lines below divide.
  const int cols = std::max(2, std::min(4, static_cast<int>(size.x / (150 * u))));
  const float pw = (size.x - (cols - 1) * gap) / cols, ph = pw * 1.35f;
  for (int i = 0; i < static_cast<int>(std::size(kFilms)); ++i) {
    // Cells run left to right, then down: with 4 columns film 5 lands in column 1 of row 1. The
    // extra 30 scaled pixels per row hold the title.
    const ImVec2 a(o.x + (i % cols) * (pw + gap), top + (i / cols) * (ph + 30 * u + gap));
    // Tops never move up as i grows, so the first poster that starts below the window ends the
    // loop; one cut by the edge is still drawn.
    if (a.y > o.y + size.y) break;
    const ImVec2 b(a.x + pw, a.y + ph);
    const Film& f = kFilms[i];
    // The corners go clockwise from the top left, which makes this a plain top-to-bottom fade.
    dl->AddRectFilledMultiColor(a, b, f.a, f.a, f.b, f.b);
    const ImVec2 c((a.x + b.x) * 0.5f, a.y + ph * 0.42f);
    const ImU32 glow = IM_COL32(255, 255, 255, 70);
    if (f.shape == 0)
      dl->AddCircleFilled(c, pw * 0.22f, glow, 32);
    else if (f.shape == 1)
      dl->AddTriangleFilled(ImVec2(c.x, c.y - pw * 0.25f), ImVec2(c.x + pw * 0.25f, c.y + pw * 0.2f),
                            ImVec2(c.x - pw * 0.25f, c.y + pw * 0.2f), glow);
    else
      dl->AddRectFilled(ImVec2(c.x - pw * 0.2f, c.y - pw * 0.2f), ImVec2(c.x + pw * 0.2f, c.y + pw * 0.2f), glow);
    dl->AddRect(a, b, IM_COL32(0, 0, 0, 40), 0, 0, 1);
    Label(dl, Bold(), 14 * u, ImVec2(a.x, b.y + 6 * u), st.text, f.title);
  }
}

int OsWeatherApp::AppIndex() const { return OsApps::kWeather; }
std::string OsWeatherApp::Title() const { return Cap("weather"); }

void OsWeatherApp::Draw(OsDesktop& desktop, ImVec2 size) {
  const OsAppStyle& st = desktop.Style();
  const float u = st.scale;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetCursorScreenPos();
  // A sky card with today's weather.
  const float ch = std::min(size.y * 0.55f, 220 * u);
  const ImVec2 a(o.x, o.y), b(o.x + size.x, o.y + ch);
  dl->AddRectFilledMultiColor(a, b, IM_COL32(70, 150, 240, 255), IM_COL32(110, 180, 250, 255),
                              IM_COL32(170, 210, 250, 255), IM_COL32(120, 170, 240, 255));
  DrawOsAppIcon(dl, OsApps::kWeather, 1, ImVec2(a.x + ch * 0.45f, a.y + ch * 0.5f), ch * 0.55f);
  Label(dl, Bold(), 52 * u, ImVec2(a.x + ch * 0.9f, a.y + ch * 0.18f), IM_COL32_WHITE, "21\xC2\xB0");
  // The lines below the temperature step down by scaled pixels from its top, so their spacing
  // follows the text size and not the card.
  Label(dl, ImGui::GetFont(), 18 * u, ImVec2(a.x + ch * 0.92f, a.y + ch * 0.18f + 62 * u), IM_COL32_WHITE,
        Cap("os_weather_city") + " \xC2\xB7 " + Cap("os_weather_sunny"));
  Label(dl, ImGui::GetFont(), 14 * u, ImVec2(a.x + ch * 0.92f, a.y + ch * 0.18f + 88 * u), IM_COL32(255, 255, 255, 210),
        Cap("os_weather_details"));
  // The week ahead.
  static const char* const kDays[] = {"os_day_mon", "os_day_tue", "os_day_wed", "os_day_thu",
                                      "os_day_fri", "os_day_sat", "os_day_sun"};
  // Matched to kDays by index; the loop's 7 and the divisor of dw must change together with both
  // arrays.
  static const int kHigh[] = {22, 19, 17, 20, 24, 25, 23};
  const float top = b.y + 14 * u;
  const float dw = size.x / 7;
  for (int i = 0; i < 7; ++i) {
    const float cx = o.x + dw * (i + 0.5f);
    Label(dl, Bold(), 14 * u, ImVec2(cx, top), st.text, Cap(kDays[i]), true);
    const ImVec2 ic(cx, top + 42 * u);
    // Tuesday and Wednesday get two overlapping muted discs as a cloud, in step with their lower
    // highs of 19 and 17; the other days get a sun.
    if (i == 1 || i == 2) {
      dl->AddCircleFilled(ImVec2(ic.x - 5 * u, ic.y), 10 * u, st.mutedText, 16);
      dl->AddCircleFilled(ImVec2(ic.x + 7 * u, ic.y + 2 * u), 8 * u, st.mutedText, 16);
    } else {
      dl->AddCircleFilled(ic, 11 * u, IM_COL32(255, 196, 50, 255), 16);
    }
    Label(dl, ImGui::GetFont(), 15 * u, ImVec2(cx, top + 64 * u), st.text, std::to_string(kHigh[i]) + "\xC2\xB0", true);
  }
}
