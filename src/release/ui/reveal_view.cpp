// Drawing the rating reveal and the benchmarks; see reveal_view.h.
#include "release/ui/reveal_view.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/numbers.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/copies_panel.h"
#include "release/rating.h"
#include "release/ui/release_art.h"
#include "release/ui/release_ui_common.h"
#include "state/custom_math.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

using ReleaseArt::R;
using ReleaseArt::S;
using namespace ReleaseUi;

namespace {

// A reviewer's avatar colour, the same for the same name.
ImVec4 AvatarColor(const std::string& name) {
  // Only the hue comes from the hash; saturation and brightness are fixed, so every avatar is
  // equally vivid. std::hash promises equal results only within one run of the program, so the
  // colour should not be stored.
  const size_t h = std::hash<std::string>{}(name);
  const float hue = static_cast<float>(h % 360) / 360.0f;
  float r, g, b;
  ImGui::ColorConvertHSVtoRGB(hue, 0.55f, 0.95f, r, g, b);
  return ImVec4(r, g, b, 1);
}

// A button drawn at a scale (the reveal's pop-in); answers a click.
bool ScaledButton(const char* label, float x, float y, float w, float h, float scale, Widgets::ButtonKind kind) {
  // While the button is still almost invisible it is not submitted at all, so it cannot be clicked
  // and never gets a size near zero.
  if (scale <= 0.02f) return false;
  // Shrinks around the button's centre: at scale 0.5 a width of 230 becomes 115, and the left edge
  // moves right by 57.5.
  const float cw = w * scale, ch = h * scale;
  return Button(label, x + (w - cw) * 0.5f, y + (h - ch) * 0.5f, cw, ch, kind);
}

}  // namespace

// Runs once per frame with the elapsed seconds. The page fades in over a quarter of a second, and
// the panel's stage decides which page is drawn.
void RevealView::Draw(float dt) {
  time_ += dt;
  alpha_ = std::min(1.0f, alpha_ + dt / 0.25f);
  // A changed _rateID means another product is being rated. An lastRate_ of -1 marks the first
  // one, which gets no black. The open analysis belongs to the previous product and is dropped.
  if (panel_._rateID != lastRate_) {
    if (lastRate_ >= 0) black_ = 1.0f;  // the next product comes in through black
    lastRate_ = panel_._rateID;
    analysis_.reset();
  }
  if (panel_.stage == CopiesPanel::Stage::Rating)
    DrawRating(alpha_);
  else if (panel_.stage == CopiesPanel::Stage::Benchmarks && panel_.benchmarksPanelShown)
    DrawBenchmarks(alpha_);
  // Uses the foreground list to cover every window, the overlays included. It is drawn before it
  // is reduced, so the frame of the change is fully black; the black then clears in half a second.
  if (black_ > 0.0f) {
    ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0, 0), ImGui::GetIO().DisplaySize,
                                                  Col(ImVec4(0, 0, 0, 1), black_));
    black_ = std::max(0.0f, black_ - dt / 0.5f);
  }
  // Checked after drawing, so a page that closed the panel in this frame also resets here. The
  // next reveal then fades in again and starts without the black.
  if (panel_.stage == CopiesPanel::Stage::Closed) {
    alpha_ = 0.0f;
    lastRate_ = -1;
  }
}

void RevealView::DrawRating(float alpha) {
  const RatingRevealState& r = panel_.reveal;
  ImDrawList* dl = BeginOverlay("##rating_reveal");
  ReleaseArt::DrawDim(dl, 0.92f * alpha);
  ReleaseArt::DrawStage(dl, R(0, 0), R(1600, 900), time_ * 0.5f, Theme::Palette::Accent, 0.35f * alpha);
  const ImVec2 pmin = R(150, 60), pmax = R(1450, 840);
  Theme::DrawPanel(dl, pmin, pmax, Theme::WithAlpha(Theme::Palette::Panel, 0.9f), S(Theme::PanelRounding), alpha);
  dl->AddText(ReleaseArt::Font(Fonts::Regular), S(20), R(200, 90), Col(Theme::Palette::Accent, alpha),
              Shaped(Cap("reviews_title").c_str()));
  dl->AddText(ReleaseArt::Font(Fonts::Large), S(40), R(200, 118), Col(Theme::Palette::Text, alpha),
              Shaped(r.title.c_str()));

  // Two columns, filled row by row: the fourth review (i = 3) lands at x = 810, y = 380. A card
  // whose background has not started to appear is skipped with all its text.
  for (size_t i = 0; i < r.reviews.size(); ++i) {
    const ReviewSlot& s = r.reviews[i];
    const float bg = s.background.value * alpha;
    if (bg <= 0.0f) continue;
    const float x = 200 + static_cast<float>(i % 2) * 610;
    const float y = 190 + static_cast<float>(i / 2) * 190;
    const ImVec2 a = R(x, y), b = R(x + 590, y + 170);
    Theme::DrawPanel(dl, a, b, Theme::Palette::PanelLight, S(16), bg);
    // Name, review text and score each follow their own timeline value, and the page's alpha is
    // multiplied in so that they fade with the page.
    const float na = s.nameAlpha.value * alpha;
    const ImVec4 avatar = AvatarColor(s.name);
    dl->AddCircleFilled(R(x + 40, y + 40), S(22), Col(avatar, na), 32);
    if (!s.name.empty()) {
      ReleaseArt::CenteredText(dl, R(x + 40, y + 40), s.name.substr(0, 1), Col(ImVec4(0.08f, 0.08f, 0.1f, 1), na),
                               ReleaseArt::Font(Fonts::Bold), S(22));
    }
    dl->AddText(ReleaseArt::Font(Fonts::Bold), S(20), R(x + 75, y + 28), Col(Theme::Palette::Text, na),
                Shaped(s.name.c_str()));
    // `typed` is the fraction of the review already written out; 0 shows nothing and 1 the whole
    // text.
    const std::string shown = Utf8Prefix(s.review, s.typed.value);
    RichText::DrawAt(dl, R(x + 24, y + 74), shown, Theme::Palette::TextDim, S(540), ReleaseArt::Font(Fonts::Regular),
                     S(17));
    const float sa = s.scoreAlpha.value * alpha;
    const ImVec4 sc = ReleaseArt::RatingColor(s.score);
    // The width is measured with the same font, size and shaped text as the drawing below, so the
    // score ends 24 units from the card's right edge.
    const ImVec2 ts = ReleaseArt::Font(Fonts::Large)->CalcTextSizeA(S(30), FLT_MAX, 0, Shaped(s.scoreText.c_str()));
    dl->AddText(ReleaseArt::Font(Fonts::Large), S(30), ImVec2(b.x - S(24) - ts.x, a.y + S(20)), Col(sc, sa),
                Shaped(s.scoreText.c_str()));
  }

  // The total under the stars.
  const float ta = r.totalAlpha.value * alpha;
  if (ta > 0.0f) {
    const ImVec4 tc = ReleaseArt::RatingColor(r.shown);
    dl->AddText(ReleaseArt::Font(Fonts::Regular), S(20), R(200, 600), Col(Theme::Palette::TextDim, ta),
                Shaped(Cap("total_score").c_str()));
    // The glow stays at half strength until the count-up has finished.
    Theme::DrawGlow(dl, R(330, 680), S(120), tc, 0.25f * ta * (r.finished ? 1.0f : 0.5f));
    dl->AddText(ReleaseArt::Font(Fonts::Huge), S(72), R(200, 630), Col(tc, ta), Shaped(r.totalText.c_str()));
    // DrawStars is told to read ten values, so `stars` must hold at least ten.
    ReleaseArt::DrawStars(dl, R(640, 650), S(64), r.stars.data(), 10, tc, ta);
  }
  if (r.debugShown && !r.debugText.empty()) {
    RichText::DrawAt(dl, R(1460, 70), r.debugText, Theme::Palette::TextDim, S(130), ReleaseArt::Font(Fonts::Small),
                     S(11));
  }

  // Lets one click do one thing per frame: after a button has acted, neither the other button nor
  // the tap area behind them is submitted.
  bool buttonClicked = false;
  if (r.closeShown && ScaledButton(Cap("release_continue").c_str(), 1170, 750, 230, 56, r.closeScale.value,
                                   Widgets::ButtonKind::Primary)) {
    panel_.CloseRating();
    buttonClicked = true;
  }
  if (!buttonClicked && r.analysisShown &&
      ScaledButton(Cap("rating_analysis_button").c_str(), 200, 750, 230, 56, r.analysisScale.value,
                   Widgets::ButtonKind::Secondary)) {
    // Filling analysis_ turns off the tap area below and opens the analysis in this same frame.
    analysis_ = Rating::ClickRatingAnalysis();
    buttonClicked = true;
  }
  if (!r.finished) {
    ReleaseArt::CenteredText(dl, R(800, 815), Text("tap_to_speed_up"), Col(Theme::Palette::TextDim, 0.7f * alpha),
                             ReleaseArt::Font(Fonts::Small), S(16));
  }
  // Submitted after the buttons because ImGui gives the mouse to the first of two overlapping
  // items; placed earlier, this area would take their clicks. It is left out while the analysis is
  // open, so clicks there do not skip the reveal.
  if (!buttonClicked && !analysis_ && ClickArea("##rating_tap", pmin, pmax)) panel_.SkipRating();
  EndOverlay();
  // Drawn after EndOverlay so that it gets a window of its own above the reveal. The panel is
  // released only once drawing has returned, since the call works on a reference to it.
  if (analysis_ && DrawAnalysisPanel(*analysis_)) analysis_.reset();
}

bool RevealView::DrawAnalysisPanel(const RatingAnalysisPanel& analysis) {
  ImDrawList* dl = BeginOverlay("##rating_analysis");
  ReleaseArt::DrawDim(dl, 0.6f);
  const ImVec2 a = R(400, 120), b = R(1200, 800);
  Theme::DrawPanel(dl, a, b, Theme::Palette::PanelNoBlur, S(Theme::PanelRounding));
  dl->AddText(ReleaseArt::Font(Fonts::Bold), S(26), R(440, 150), Col(Theme::Palette::Text),
              Shaped(analysis.title.c_str()));
  // The progress value runs from 0 to 1 while RatingColor expects 0 to 10, so 0.73 is coloured as
  // 7.3.
  dl->AddText(ReleaseArt::Font(Fonts::Large), S(32), R(1020, 146),
              Col(ReleaseArt::RatingColor(10 * analysis.analysisRatingProgressBar)),
              Shaped(analysis.analysisRatingText.c_str()));
  float y = 210;
  for (const RatingAnalysisRow& row : analysis.rows) {
    // Keeps the rows clear of the close button. Starting at 210 with a step of 34, the fifteenth
    // row is at 686 and the next would be at 720, so at most fifteen are drawn.
    if (y > 700) break;
    const ImVec4 c(row.color[0], row.color[1], row.color[2], 1);
    dl->AddText(ReleaseArt::Font(Fonts::Regular), S(17), R(440, y), Col(Theme::Palette::Text),
                Shaped(row.titleText.c_str()));
    dl->AddRectFilled(R(820, y + 4), R(1020, y + 18), Col(ImVec4(1, 1, 1, 0.08f)), S(7));
    // The fill runs between the row's zero point and its value, in either direction. A zero of 0.5
    // and a value of 0.3 fill from 880 to 920, left of the zero mark; equal values draw no fill.
    const float zero = 820 + 200 * std::clamp(row.ratingZero, 0.0f, 1.0f);
    const float end = 820 + 200 * std::clamp(row.ratingProgressBar, 0.0f, 1.0f);
    if (end != zero) dl->AddRectFilled(R(std::min(zero, end), y + 4), R(std::max(zero, end), y + 18), Col(c), S(7));
    // The mark is needed only when the zero point lies inside the bar; at 0 the bar's left edge
    // already shows it.
    if (row.ratingZero > 0.0f) dl->AddRectFilled(R(zero - 1, y + 1), R(zero + 1, y + 21), Col(Theme::Palette::Text));
    dl->AddText(ReleaseArt::Font(Fonts::Bold), S(17), R(1040, y), Col(c), Shaped(row.ratingText.c_str()));
    y += 34;
  }
  // The close button, Esc or a click anywhere on it leaves the analysis for
  // the reveal, which goes on to the benchmarks from its own close button.
  bool close = Button(Cap("close").c_str(), 1010, 738, 170, 48, Widgets::ButtonKind::Secondary);
  if (Widgets::EscapePressed()) close = true;
  // Covers the whole screen and comes after the button, so the button keeps its own clicks.
  if (!close && ClickArea("##analysis_close", ImVec2(0, 0), ImGui::GetIO().DisplaySize)) close = true;
  EndOverlay();
  return close;
}

void RevealView::DrawBenchmarks(float alpha) {
  ImDrawList* dl = BeginOverlay("##benchmarks_reveal");
  ReleaseArt::DrawDim(dl, 0.92f * alpha);
  const ImVec2 pmin = R(200, 150), pmax = R(1400, 760);
  Theme::DrawPanel(dl, pmin, pmax, Theme::Palette::Panel, S(Theme::PanelRounding), alpha);
  Icons::Draw(dl, Icon::Benchmarks, R(250, 190), S(44), Col(Theme::Palette::Accent, alpha));
  dl->AddText(ReleaseArt::Font(Fonts::Large), S(40), R(310, 185), Col(Theme::Palette::Text, alpha),
              Shaped(Cap("benchmarks_title").c_str()));
  dl->AddText(ReleaseArt::Font(Fonts::Regular), S(19), R(250, 245), Col(Theme::Palette::TextDim, alpha),
              Shaped(Text("benchmarks_subtitle").c_str()));
  for (size_t i = 0; i < panel_.benchmarkRows.size(); ++i) {
    const BenchmarkRow& row = panel_.benchmarkRows[i];
    if (!row.shown) continue;
    // The position follows the index, so a row that is not shown yet leaves its gap and the others
    // do not jump. The third row is at 555.
    const float y = 305 + static_cast<float>(i) * 125;
    // Rows and Components are matched by position. With fewer components than rows, kind 0
    // supplies the badge and colour.
    const int kind = i < panel_.Components.size() ? panel_.Components[i].OfficeID : 0;
    const ImVec4 kc = ReleaseArt::KindColor(kind);
    ReleaseArt::DrawKindBadge(dl, kind, R(250, y + 10), S(76), alpha);
    dl->AddText(ReleaseArt::Font(Fonts::Bold), S(22), R(350, y + 6), Col(Theme::Palette::Text, alpha),
                Shaped(row.title.c_str()));
    // The bar: the product's score against the best of its kind.
    const ImVec2 ba = R(350, y + 46), bb = R(1180, y + 82);
    dl->AddRectFilled(ba, bb, Col(ImVec4(1, 1, 1, 0.06f), alpha), S(10));
    // Three lines at a quarter, half and three quarters of the bar.
    for (int tick = 1; tick < 4; ++tick) {
      const float tx = ba.x + (bb.x - ba.x) * static_cast<float>(tick) / 4.0f;
      dl->AddLine(ImVec2(tx, ba.y), ImVec2(tx, bb.y), Col(ImVec4(1, 1, 1, 0.08f), alpha));
    }
    // Keeps the fill inside its track; at 0 nothing is drawn.
    const float fill = std::clamp(row.bar, 0.0f, 1.0f);
    if (fill > 0.0f) {
      Theme::DrawAngledGradient(dl, ba, ImVec2(ba.x + (bb.x - ba.x) * fill, bb.y),
                                Theme::Mix(kc, ImVec4(0, 0, 0, 1), 0.3f), kc, 0.0f, S(10), alpha);
    }
    dl->AddText(ReleaseArt::Font(Fonts::Bold), S(20), ImVec2(ba.x + S(14), ba.y + S(7)), Col(ImVec4(1, 1, 1, 1), alpha),
                Shaped(row.scoreText.c_str()));
    // The best of the kind at the bar's end, the yardstick of the fill.
    if (row.target > 0.0f && row.score > 0) {
      const std::string best = CustomMath::FormatInt(Num::FloatToInt(static_cast<float>(row.score) / row.target));
      const ImVec2 bs = ReleaseArt::Font(Fonts::Small)->CalcTextSizeA(S(15), FLT_MAX, 0, Shaped(best.c_str()));
      dl->AddText(ReleaseArt::Font(Fonts::Small), S(15), ImVec2(bb.x - bs.x - S(12), ba.y + S(10)),
                  Col(Theme::Palette::TextDim, alpha), Shaped(best.c_str()));
    }
    // The place and its caption share one fade, separate from the bar.
    const float pa = row.placeAlpha.value * alpha;
    dl->AddText(ReleaseArt::Font(Fonts::Large), S(36), R(1210, y + 36), Col(Theme::Palette::Money, pa),
                Shaped(row.placeText.c_str()));
    dl->AddText(ReleaseArt::Font(Fonts::Small), S(14), R(1212, y + 16), Col(Theme::Palette::TextDim, pa),
                Shaped(Cap("benchmark_place").c_str()));
  }
  bool closed = false;
  // Esc closes the benchmarks as their button does.
  if (Button(Cap("close").c_str(), 1150, 680, 220, 56) || Widgets::EscapePressed()) {
    panel_.CloseBenchmarks();
    closed = true;
  }
  // Skipped in the frame that closes the panel, so the same click does not also reach
  // SkipBenchmarks. As in the reveal, the area comes after the button so that the button gets the
  // mouse first.
  if (!closed && ClickArea("##bench_tap", pmin, pmax)) panel_.SkipBenchmarks();
  EndOverlay();
}
