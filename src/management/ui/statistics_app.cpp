// Drawing the statistics app from Statistic's figures and histories.
#include "management/ui/statistics_app.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "management/upgrades.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "shell/ui_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/screen_fit.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace Pal = Theme::Palette;

namespace {

constexpr float kPi = 3.14159265f;

std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }
// Draw-list calls do not pick up the window's style alpha the way widgets do, so it is multiplied
// in here. A colour that skips this helper would stay solid while the window fades.
ImU32 Col(ImVec4 c, float a = 1.0f) { return Theme::ToU32(c, a * ImGui::GetStyle().Alpha); }
// A font that was not loaded is null; ImGui's current font then stands in, so callers can pass the
// Fonts pointers unchecked.
ImFont* F(ImFont* f) { return f ? f : ImGui::GetFont(); }

// A line of text shrunk (never cut) to `width` pixels; answers its height.
float FitLine(ImDrawList* dl, ImFont* font, float size, ImVec2 pos, ImU32 col, const std::string& text, float width) {
  const float fs = Widgets::FitFontSize(F(font), size, text, width);
  // The shrunk text is moved down by half the height it lost, so it stays centred in its row: a
  // size of 22 fitted to 18 starts 2 pixels lower.
  dl->AddText(F(font), fs, ImVec2(pos.x, pos.y + (size - fs) * 0.5f), col, Shaped(text.c_str()));
  // The answer is the size asked for, not the fitted one, so row spacing does not depend on how
  // long a text is.
  return size;
}

// The raised card behind each part of the window.
void Card(ImDrawList* dl, ImVec2 min, ImVec2 max) {
  Theme::DrawPanel(dl, min, max, Pal::PanelLight, Px(14), ImGui::GetStyle().Alpha);
}

// The colours of a ring's sections, largest first.
const ImVec4 kSectionColors[4] = {Pal::Accent, Pal::Money, Pal::Fans, Pal::Research};

// The line chart's colour for each graph type.
ImVec4 TypeColor(int type) {
  // Types 1 and 5 share the money colour; type 0 and any number without a case fall to the accent.
  switch (type) {
    case 1:
    case 5:
      return Pal::Money;
    case 2:
      return Pal::Negative;
    case 4:
      return Pal::Fans;
    case 3:
      return Pal::Research;
    default:
      return Pal::Accent;
  }
}

}  // namespace

StatisticsApp::StatisticsApp() {
  appID = Statistic::kAppId;
  appKey = "app_statistics";
  hasInfoPanel = true;
  newGraph.isCurve = true;
  newGraph.useTexts = true;
  newGraph.labelCount = 15;  // the longest history, the years of the company value
}

void StatisticsApp::Start() {
  App::Start();
  // The app is a level-track reward; while the track is not part of the
  // game nothing could hand it out, so every profile has it to add.
  const std::string unlocked = "AppUnlocked" + std::to_string(appID);
  // The setting is written just when it is not yet true, so a profile that has the app is left
  // untouched.
  if (!Upgrades::levelTrackInGame && !Data::GetBoolSetting(unlocked, false)) Data::SetBoolSetting(unlocked, true);
  Statistic::CountTotalTechnologies();
  for (int t = 0; t < Statistic::kGraphTypes; ++t)
    typeOptions[static_cast<size_t>(t)] = LanguageController::GetString(Statistic::GraphTypeKey(t));
}

// Takes the snapshot that Draw shows: rings, key figures and progress are not read again until the
// next opening. Selecting the current type again reloads its history and periods, which may have
// changed since the window was last open.
void StatisticsApp::Open() {
  Statistic::UpdateExpensesChart(monthlyComparisionCharts[0]);
  Statistic::UpdateRevenueChart(monthlyComparisionCharts[1]);
  Statistic::UpdateCopiesSoldChart(monthlyComparisionCharts[2]);
  valueTexts = Statistic::KeyFigureTexts();
  gameProgress = Statistic::GetGameProgress();
  SelectGraphType(graphType);
}

// The info panel keeps its own copy of the progress, so it can be opened without relying on Open
// having run.
void StatisticsApp::OpenInfo() {
  infoProgressBar = Statistic::GetGameProgress();
  infoProgressText = Statistic::ProgressPercentText();
}

void StatisticsApp::DrawInfo() {
  ImGui::TextUnformatted(Shaped((Cap("game_progress") + ": " + infoProgressText).c_str()));
  Widgets::ProgressBar(std::clamp(infoProgressBar, 0.0f, 1.0f), ImVec2(Px(320), Px(10)), Pal::Accent);
}

void StatisticsApp::SelectGraphType(int type) {
  graphType = type;
  const int before = periodOption;
  // The options are replaced before anything else uses periodOption, because an index valid for
  // one type may lie past the end for another.
  periodOptions = Statistic::PeriodOptions(type);
  graphShown = !periodOptions.empty();
  // With no options the clamp below would get an upper bound of -1 under a lower bound of 0, which
  // std::clamp does not allow. Leaving here also keeps periodOption, so the choice returns when a
  // type with options is picked, and the old chart values stay but are not drawn.
  if (!graphShown) return;
  // The period chosen before, or the longest there is now.
  periodOption = std::clamp(before, 0, static_cast<int>(periodOptions.size()) - 1);
  UpdateGraph();
}

void StatisticsApp::SelectPeriod(int option) {
  // An option outside the current list is ignored and the chart keeps its period.
  if (option < 0 || option >= static_cast<int>(periodOptions.size())) return;
  periodOption = option;
  UpdateGraph();
}

void StatisticsApp::UpdateGraph() {
  // Guards the indexing below: the list may be empty, or shorter than when the option was chosen.
  if (periodOption < 0 || periodOption >= static_cast<int>(periodOptions.size())) return;
  newGraph.values = Statistic::GraphValues(graphType, periodOptions[static_cast<size_t>(periodOption)].period);
  newGraph.UpdateGraph(0.0f);
}

// Lays out three parts: figures at the top left, rings to their right, the graph below at full
// width. Each part takes the cursor as its top left corner, so the cursor is set anew before the
// second and third. With a content area of 1000 by 700 and a gap of 14, the figures get 360 by
// 308, the rings 626 by 308 and the graph 1000 by 378.
void StatisticsApp::Draw() {
  newGraph.Update(ImGui::GetIO().DeltaTime);
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  const float gap = Px(14);
  const float topH = std::floor(avail.y * 0.44f);
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float figuresW = std::floor(avail.x * 0.36f);
  DrawFigures(figuresW, topH);
  ImGui::SetCursorScreenPos(ImVec2(origin.x + figuresW + gap, origin.y));
  DrawRings(avail.x - figuresW - gap, topH);
  ImGui::SetCursorScreenPos(ImVec2(origin.x, origin.y + topH + gap));
  DrawGraph(avail.x, avail.y - topH - gap);

  // Escape must close just this window: it needs the focus and has to be the top app, otherwise
  // one key press could also act on a window behind another.
  if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && Widgets::EscapePressed() &&
      UIController::Instance && UIController::Instance->IsOnTop(appID))
    UIController::Instance->CloseApp();
}

void StatisticsApp::DrawFigures(float width, float height) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const ImVec2 q(p.x + width, p.y + height);
  Card(dl, p, q);
  const float pad = Px(18);
  const float inner = width - 2 * pad;
  float y = p.y + pad * 0.7f;
  const float title = Px(22);
  FitLine(dl, Fonts::Bold, title, ImVec2(p.x + pad, y), Col(Pal::Accent), Cap("statistics_key_figures"), inner);
  y += title + Px(8);
  // Eight lines and the progress bar share what is left.
  const float barH = Px(10);
  // The row height shrinks when the card is low. At a height of 308 with unscaled sizes, 231.4
  // pixels are left, so a row gets about 28.9 instead of 30.
  const float line = std::min(Px(30), (q.y - pad - barH - Px(6) - y) / 8.0f);
  const float size = std::min(Px(19), line * 0.8f);
  for (size_t i = 0; i < valueTexts.size(); ++i) {
    // Colours go by position, so they depend on the order of KeyFigureTexts: rows 1 and 3 are
    // money, row 4 is negative, and row 7 is set in bold below. Reordering the texts means
    // changing these indices too.
    const ImVec4 c = i == 1 || i == 3 ? Pal::Money : i == 4 ? Pal::Negative : Pal::Text;
    FitLine(dl, i == 7 ? Fonts::Bold : Fonts::Regular, size, ImVec2(p.x + pad, y), Col(c), valueTexts[i], inner);
    y += line;
  }
  // The game progress fills its bar (a progress past the end fills it).
  const float fill = std::clamp(gameProgress, 0.0f, 1.0f);
  // y now stands under the last row, so the bar follows the texts directly.
  const ImVec2 b0(p.x + pad, y + Px(4)), b1(q.x - pad, y + Px(4) + barH);
  dl->AddRectFilled(b0, b1, Col(ImVec4(1, 1, 1, 0.08f)), barH * 0.5f);
  if (fill > 0) dl->AddRectFilled(b0, ImVec2(b0.x + (b1.x - b0.x) * fill, b1.y), Col(Pal::Accent), barH * 0.5f);
  // Draw-list shapes do not move the layout cursor; the dummy item claims the card's area for
  // ImGui.
  ImGui::Dummy(ImVec2(width, height));
}

void StatisticsApp::DrawRings(float width, float height) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float gap = Px(12);
  const float cellW = (width - 2 * gap) / 3.0f;
  for (size_t c = 0; c < monthlyComparisionCharts.size(); ++c) {
    const RadialChart& chart = monthlyComparisionCharts[c];
    const ImVec2 a(p.x + static_cast<float>(c) * (cellW + gap), p.y);
    const ImVec2 b(a.x + cellW, p.y + height);
    Card(dl, a, b);
    const float pad = Px(14);
    const float inner = cellW - 2 * pad;
    FitLine(dl, Fonts::Bold, Px(18), ImVec2(a.x + pad, a.y + pad * 0.7f), Col(Pal::Text), chart.title, inner);
    // The ring over the upper part, the legend under it.
    const float legendLine = Px(22);
    const float legendH = legendLine * 4;
    const float top = a.y + pad + Px(26);
    // In a low cell the ring still gets 40 scaled pixels, which keeps the height from driving the
    // radius to zero or below.
    const float ringSpace = std::max(Px(40), b.y - pad - legendH - top);
    const float radius = std::min(inner, ringSpace) * 0.5f - Px(2);
    const ImVec2 center((a.x + b.x) * 0.5f, top + ringSpace * 0.5f);
    const float thick = std::max(Px(8), radius * 0.32f);
    // A stroke is centred on its path, so the path runs half a thickness inside the radius. A
    // radius of 60 gives a thickness of 19.2 and a path at 50.4, with the outer edge back at 60.
    const float r = radius - thick * 0.5f;
    // The faint full ring lies under the sections and is what remains when there are none.
    dl->AddCircle(center, r, Col(ImVec4(1, 1, 1, 0.06f)), 64, thick);
    for (size_t i = 0; i < chart.sections.size(); ++i) {
      const RadialChart::Section& s = chart.sections[i];
      // An empty section draws no arc but keeps its index, so its legend row and the colours of
      // later sections do not shift.
      if (s.fill <= 0.0f) continue;
      // Sections turn clockwise from the top; a thin gap parts each from
      // the next, unless it is the whole ring.
      const float gapRad = chart.sections.size() > 1 ? std::min(1.5f * kPi / 180.0f, s.fill * kPi * 0.5f) : 0.0f;
      // Screen angles grow clockwise because y points down, and -90 degrees is the top. The
      // section's angle is subtracted, so it must run negative for clockwise: -90 starts the arc
      // at 0 degrees, on the right.
      const float start = -kPi * 0.5f - s.angle * kPi / 180.0f + gapRad;
      const float end = start + s.fill * 2.0f * kPi - 2.0f * gapRad;
      // Longer arcs get more segments, 96 for a full turn, and short ones no fewer than 4.
      const int segments = std::max(4, static_cast<int>(s.fill * 96.0f));
      dl->PathArcTo(center, r, start, end, segments);
      dl->PathStroke(Col(kSectionColors[i % 4]), 0, thick);
    }
    // The legend hangs from the bottom of the card with room for four rows, so it starts at the
    // same height in the three cards however many sections they have.
    float y = b.y - pad - legendH;
    if (chart.sections.empty()) {
      const std::string none = Cap("statistics_no_data");
      const ImVec2 ts = ImGui::CalcTextSize(Shaped(none.c_str()));
      FitLine(dl, Fonts::Regular, Px(16), ImVec2(center.x - std::min(ts.x, inner) * 0.5f, center.y - Px(8)),
              Col(Pal::TextDim), none, inner);
    }
    for (size_t i = 0; i < chart.sections.size(); ++i) {
      const float dot = Px(5);
      // The dot uses the same index and wrap as the arc above, which is what ties a legend row to
      // its section; a fifth section would repeat the first colour.
      dl->AddCircleFilled(ImVec2(a.x + pad + dot, y + legendLine * 0.5f), dot, Col(kSectionColors[i % 4]), 12);
      FitLine(dl, Fonts::Regular, Px(16), ImVec2(a.x + pad + dot * 2 + Px(8), y + Px(2)), Col(Pal::Text),
              chart.sections[i].title, inner - dot * 2 - Px(8));
      y += legendLine;
    }
  }
  ImGui::Dummy(ImVec2(width, height));
}

void StatisticsApp::DrawGraph(float width, float height) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const ImVec2 q(p.x + width, p.y + height);
  Card(dl, p, q);
  const float pad = Px(14);
  // The six types, then the periods of the chosen one.
  ImGui::SetCursorScreenPos(ImVec2(p.x + pad, p.y + pad));
  // Six buttons and five gaps fill the row, so this divisor and the gap count must follow the
  // number of graph types.
  const float typeW = (width - 2 * pad - 5 * Px(8)) / 6.0f;
  for (int t = 0; t < Statistic::kGraphTypes; ++t) {
    if (t > 0) ImGui::SameLine(0, Px(8));
    // ImGui hides what follows "##" but uses it for the widget's ID, so two types with the same
    // translated name remain separate buttons.
    const std::string label =
        LanguageController::GetCapString(Statistic::GraphTypeKey(t)) + "##statistics_type" + std::to_string(t);
    if (Widgets::PillButton(label.c_str(), ImVec2(typeW, 0),
                            graphType == t ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary)) {
      if (graphType != t) AudioController::PlaySound("select");
      // Clicking the current type reloads it without a sound. The call replaces periodOptions,
      // which is fine here because the loop over them starts further down and so shows the new
      // type's periods in the same frame.
      SelectGraphType(t);
    }
  }
  const float rowY = ImGui::GetCursorScreenPos().y + Px(4);
  ImGui::SetCursorScreenPos(ImVec2(p.x + pad, rowY));
  const float periodW = std::min(Px(220), (width - 2 * pad - 2 * Px(8)) / 3.0f);
  for (size_t i = 0; i < periodOptions.size(); ++i) {
    if (i > 0) ImGui::SameLine(0, Px(8));
    const std::string label = periodOptions[i].text + "##statistics_period" + std::to_string(i);
    if (Widgets::PillButton(
            label.c_str(), ImVec2(periodW, 0),
            periodOption == static_cast<int>(i) ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary)) {
      if (periodOption != static_cast<int>(i)) AudioController::PlaySound("select");
      // This leaves periodOptions itself alone, so selecting inside the loop over it is allowed.
      SelectPeriod(static_cast<int>(i));
    }
  }
  // The button row's height is reserved even when there are no periods, so the area below does not
  // jump between types.
  const float chartTop = rowY + ImGui::GetFrameHeight() + Px(14);
  if (!graphShown) {
    const std::string text = Cap("statistics_graph_unavailable");
    const float fs = Widgets::FitFontSize(F(Fonts::Regular), Px(18), text, width - 4 * pad);
    // Measured with the font and size it is drawn in, since the centring below depends on it.
    const ImVec2 ts = F(Fonts::Regular)->CalcTextSizeA(fs, 1e9f, 0, Shaped(text.c_str()));
    dl->AddText(F(Fonts::Regular), fs, ImVec2((p.x + q.x - ts.x) * 0.5f, (chartTop + q.y - ts.y) * 0.5f),
                Col(Pal::TextDim), Shaped(text.c_str()));
  } else {
    // Built anew for each frame because the colour follows the type and the sizes and alpha follow
    // the current scale and fade.
    ChartStyle style;
    style.color = TypeColor(graphType);
    style.dotRadius = Px(3.5f);
    style.thickness = Px(2.5f);
    style.font = F(Fonts::Bold);
    style.fontSize = Px(14);
    style.alpha = ImGui::GetStyle().Alpha;
    newGraph.textAddPosition = ImVec2(0, -Px(16));
    // The plot is inset from the card at the sides and the top, leaving room for what is drawn
    // around the outer and highest points.
    const ImVec2 a(p.x + pad + Px(24), chartTop + Px(22)), b(q.x - pad - Px(24), q.y - pad);
    dl->AddLine(ImVec2(a.x, b.y), b, Col(ImVec4(1, 1, 1, 0.15f)), Px(1));
    newGraph.Draw(dl, a, b, style);
  }
  // The buttons have moved the cursor, so it goes back to the corner before the dummy claims the
  // whole card.
  ImGui::SetCursorScreenPos(p);
  ImGui::Dummy(ImVec2(width, height));
}
