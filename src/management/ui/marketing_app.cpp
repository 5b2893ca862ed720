// Drawing the marketing app and feeding its sliders and buttons to Marketing.
#include "management/ui/marketing_app.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "management/marketing.h"
#include "management/ui/staff_ui_common.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "shell/ui_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"

using namespace StaffUi;
namespace Pal = Theme::Palette;

namespace {

// Draws the marketing window from Marketing's shared record and hands the player's input back to
// it. Each frame Draw copies the stored budgets into the sliders and the effectiveness into the
// map, then lays out the section buttons, the overview and one of three sections: regions,
// channels or past weeks. Slider moves and clicks go to marketing_, so the window keeps no budgets
// or levels of its own that could drift from the record. The text methods turn that record into
// the strings the sections show, and some drawing code relies on their form, such as an empty
// forecast or a leading plus sign.
std::string Week() { return LanguageController::GetString("week"); }

// A small picture of each advertising channel.
void DrawChannelIcon(ImDrawList* dl, int id, ImVec2 p, float s, ImU32 col) {
  // Lines thin out with the icon but stop at 1.5 pixels, so a small icon stays visible; at s = 40
  // they are 2.8 wide.
  const float t = std::max(1.5f, s * 0.07f);
  // Points are fractions of s measured from the top left corner p, so the pictures scale as a
  // whole. An id without a case of its own gets the speech bubble.
  switch (id) {
    case 0:  // a billboard on two posts
      dl->AddRect(ImVec2(p.x + s * 0.1f, p.y + s * 0.15f), ImVec2(p.x + s * 0.9f, p.y + s * 0.6f), col, s * 0.05f, 0,
                  t);
      dl->AddLine(ImVec2(p.x + s * 0.3f, p.y + s * 0.6f), ImVec2(p.x + s * 0.3f, p.y + s * 0.9f), col, t);
      dl->AddLine(ImVec2(p.x + s * 0.7f, p.y + s * 0.6f), ImVec2(p.x + s * 0.7f, p.y + s * 0.9f), col, t);
      break;
    case 1: {  // a globe
      const ImVec2 c(p.x + s * 0.5f, p.y + s * 0.5f);
      dl->AddCircle(c, s * 0.38f, col, 24, t);
      dl->AddLine(ImVec2(c.x - s * 0.38f, c.y), ImVec2(c.x + s * 0.38f, c.y), col, t);
      // Two curves between the same poles, bulging left and right, make the meridians.
      dl->AddBezierCubic(ImVec2(c.x, c.y - s * 0.38f), ImVec2(c.x - s * 0.22f, c.y - s * 0.2f),
                         ImVec2(c.x - s * 0.22f, c.y + s * 0.2f), ImVec2(c.x, c.y + s * 0.38f), col, t);
      dl->AddBezierCubic(ImVec2(c.x, c.y - s * 0.38f), ImVec2(c.x + s * 0.22f, c.y - s * 0.2f),
                         ImVec2(c.x + s * 0.22f, c.y + s * 0.2f), ImVec2(c.x, c.y + s * 0.38f), col, t);
      break;
    }
    case 2:  // a television on its stand
      dl->AddRect(ImVec2(p.x + s * 0.1f, p.y + s * 0.18f), ImVec2(p.x + s * 0.9f, p.y + s * 0.72f), col, s * 0.08f, 0,
                  t);
      dl->AddLine(ImVec2(p.x + s * 0.5f, p.y + s * 0.72f), ImVec2(p.x + s * 0.5f, p.y + s * 0.86f), col, t);
      dl->AddLine(ImVec2(p.x + s * 0.3f, p.y + s * 0.86f), ImVec2(p.x + s * 0.7f, p.y + s * 0.86f), col, t);
      break;
    case 3:  // a magazine with lines of text
      dl->AddRect(ImVec2(p.x + s * 0.22f, p.y + s * 0.1f), ImVec2(p.x + s * 0.78f, p.y + s * 0.9f), col, s * 0.04f, 0,
                  t);
      for (int i = 0; i < 4; ++i) {
        const float y = p.y + s * (0.3f + 0.14f * static_cast<float>(i));
        // The first line is longer than the others, so it reads as a headline.
        dl->AddLine(ImVec2(p.x + s * 0.32f, y), ImVec2(p.x + s * (i == 0 ? 0.68f : 0.6f), y), col, t);
      }
      break;
    default: {  // a speech bubble with a heart-like dot
      dl->AddRect(ImVec2(p.x + s * 0.1f, p.y + s * 0.15f), ImVec2(p.x + s * 0.9f, p.y + s * 0.65f), col, s * 0.18f, 0,
                  t);
      dl->AddTriangleFilled(ImVec2(p.x + s * 0.28f, p.y + s * 0.62f), ImVec2(p.x + s * 0.46f, p.y + s * 0.64f),
                            ImVec2(p.x + s * 0.24f, p.y + s * 0.86f), col);
      dl->AddCircleFilled(ImVec2(p.x + s * 0.5f, p.y + s * 0.4f), s * 0.08f, col, 12);
      break;
    }
  }
}

// "held / price" coloured by whether the held amount covers the price.
void PriceLine(Icon icon, ImVec4 iconColor, const std::string& text, bool covered) {
  const float lh = ImGui::GetTextLineHeight();
  Icons::Inline(icon, lh, Theme::ToU32(iconColor));
  ImGui::SameLine(0, 6);
  // The text goes in as an argument to "%s", so a percent sign inside it is not taken as a format
  // code.
  ImGui::TextColored(covered ? kCovered : kShort, "%s", Shaped(text.c_str()));
}

}  // namespace

// The sliders get their percent range here, before Start puts values in them. The values are whole
// numbers, matching the integers passed on to Marketing.
MarketingApp::MarketingApp(Marketing& marketing) : marketing_(marketing) {
  appID = Marketing::kAppId;
  appKey = "app_marketing";
  hasInfoPanel = true;
  for (size_t r = 0; r < sliders_.size(); ++r) {
    sliders_[r].minValue = 0;
    sliders_[r].maxValue = 100;
    sliders_[r].wholeNumbers = true;
  }
}

void MarketingApp::Start() {
  App::Start();
  // The value is set before Awake, so the slider's buttons start from the stored budget and not
  // from the slider's initial value.
  for (size_t r = 0; r < sliders_.size(); ++r) {
    sliders_[r].value = static_cast<float>(marketing_.sliderValues[r]);
    sliderButtons_[r].Awake(sliders_[r]);
  }
  // Gives the map its figures before the first frame is drawn.
  map.UpdateVisualization(Marketing::marketingData.regionEffectiveness);
}

void MarketingApp::Open() { marketing_.Open(); }

std::string MarketingApp::TotalExpensesText() const {
  return CustomMath::Money(Marketing::marketingData.totalExpenses) + "/" + Week();
}

std::string MarketingApp::ChannelLevelText(int id) const {
  // Levels are stored from 0 and shown from 1. Level 2 reads as "3" with the bonus of entry 2;
  // with its price view open it reads as "3 > 4" with the bonus of entry 3.
  const int level = Marketing::ChannelLevel(id);
  // At the top level an open flag is ignored. This keeps level + 1 at or below kMaxLevel, so the
  // bonus table needs kMaxLevel + 1 entries.
  const bool open = marketing_.upgradeOpened[static_cast<size_t>(id)] && level < Marketing::kMaxLevel;
  std::string text = Cap("level") + " " + std::to_string(level + 1);
  if (open) text += " > " + std::to_string(level + 2);
  const int shown = open ? level + 1 : level;
  return text + "  |  +" + std::to_string(Marketing::UPGRADE_EFFECTIVENESS_BONUS[static_cast<size_t>(shown)]) + "%";
}

namespace {

// A figure with at most one decimal, "3.4" or "25".
std::string OneDecimal(float v) {
  // Rounding to whole tenths first avoids stray digits and drops a zero decimal: 3.44 becomes 34
  // and reads "3.4", while 24.96 becomes 250 and reads "25". The figure has to be zero or more.
  const int tenths = static_cast<int>(std::lround(v * 10.0f));
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text;
}

std::string Format2(std::string text, const std::string& a, const std::string& b) {
  // Format puts in the first value, then the first "{1}" is replaced here. A translation without
  // that mark is left as it is, and the second value does not appear.
  text = Format(std::move(text), a);
  const size_t at = text.find("{1}");
  if (at != std::string::npos) text.replace(at, 3, b);
  return text;
}

}  // namespace

std::string MarketingApp::ForecastText() const {
  // The text is empty just when there is no budget, and DrawOverview uses that to leave the line
  // out. A working campaign leaves the switch and gets the text with both figures, popularity and
  // fans.
  const int e = Marketing::marketingData.totalEffectiveness;
  switch (Marketing::CurrentForecast()) {
    case Marketing::Forecast::NoBudget:
      return {};
    case Marketing::Forecast::NothingOnSale:
      return Cap("marketing_nothing_on_sale");
    case Marketing::Forecast::NoEffect:
      return Cap("marketing_no_effect");
    case Marketing::Forecast::FansOnly:
      return Format(Cap("marketing_fans_only"), OneDecimal(Marketing::FansBonusPercent(e)));
    case Marketing::Forecast::Working:
      break;
  }
  return Format2(Cap("marketing_forecast"), OneDecimal(Marketing::PopularityAdded(e)),
                 OneDecimal(Marketing::FansBonusPercent(e)));
}

std::vector<std::array<std::string, 5>> MarketingApp::WeekRows() const {
  std::vector<std::array<std::string, 5>> rows;
  // Walks the stored weeks backwards, so the last one stored becomes the top row.
  for (auto it = Marketing::weeks.rbegin(); it != Marketing::weeks.rend(); ++it) {
    const MarketingWeek& w = *it;
    // The cells start empty, so a week that was stopped or had nothing on sale leaves its fans
    // cell blank.
    std::array<std::string, 5> row;
    row[0] = w.date;
    row[1] = CustomMath::Money(w.spent);
    row[2] = std::to_string(w.effectiveness) + "%";
    // Tested before onSale, so a stopped week says it was stopped even if nothing was on sale
    // either.
    if (w.stopped) {
      row[3] = Cap("marketing_week_stopped");
    } else if (!w.onSale) {
      row[3] = Cap("marketing_week_not_on_sale");
    } else {
      // The plus sign is more than decoration: DrawResults takes a popularity cell that starts
      // with anything else for a note and colours it as a warning.
      row[3] = "+" + OneDecimal(Marketing::PopularityAdded(w.effectiveness));
      // An open week shows that it is still running in place of its fan figures.
      if (w.open)
        row[4] = Cap("marketing_week_running");
      else
        row[4] = "+" + CustomMath::FormatInt(w.fansFromMarketing) + " / " + CustomMath::FormatInt(w.fansWon);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void MarketingApp::OpenInfo() {
  // The line is built once, when the info panel opens. DrawInfo shows the same string each frame,
  // so later budget changes appear after the next opening.
  infoText = CustomMath::MoneyShort(Marketing::marketingData.totalExpenses) + "/" + Week() + "  |  " +
             std::to_string(Marketing::marketingData.totalEffectiveness) + "%";
}

void MarketingApp::DrawInfo() { ImGui::TextUnformatted(Shaped(infoText.c_str())); }

void MarketingApp::Draw() {
  // The sliders follow the record: the weekly step and a stopped campaign
  // move them without the player.
  for (size_t r = 0; r < sliders_.size(); ++r) sliders_[r].value = static_cast<float>(marketing_.sliderValues[r]);
  // Done each frame for the same reason as the sliders: the effectiveness can change without input
  // in this window.
  map.UpdateVisualization(Marketing::marketingData.regionEffectiveness);

  const ImVec2 avail = ImGui::GetContentRegionAvail();
  DrawSectionButtons(avail.x);
  ImGui::Dummy(ImVec2(0, 6));
  DrawOverview(avail.x);
  ImGui::Dummy(ImVec2(0, 6));
  // Measured after the buttons and the overview are laid out, so the chosen section gets exactly
  // the height that is left.
  const float rest = ImGui::GetContentRegionAvail().y;
  if (marketing_._selSection == 0)
    DrawRegions(avail.x, rest);
  else if (marketing_._selSection == 1)
    DrawChannels(avail.x, rest);
  else
    DrawResults(avail.x, rest);

  // Esc first closes an open price view, then the window.
  if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && Widgets::EscapePressed()) {
    // All channels are checked whichever section is showing, so the first Esc can close a price
    // view that is out of sight in another section. One press closes them all.
    const bool anyOpen =
        std::any_of(marketing_.upgradeOpened.begin(), marketing_.upgradeOpened.end(), [](bool o) { return o; });
    if (anyOpen) {
      for (int c = 0; c < Marketing::kChannels; ++c) marketing_.CloseUpgrade(c);
    } else if (UIController::Instance && UIController::Instance->IsOnTop(appID)) {
      UIController::Instance->CloseApp();
    }
  }
}

void MarketingApp::DrawSectionButtons(float width) {
  const char* keys[3] = {"regions", "channels", "marketing_results"};
  // Three tenths of the width each, up to 300 pixels: at 800 the buttons are 240 wide and take 740
  // with their gaps.
  const float bw = std::min(300.0f, width * 0.3f);
  for (int i = 0; i < 3; ++i) {
    if (i > 0) ImGui::SameLine(0, 10);
    const bool selected = marketing_._selSection == i;
    const std::string label = Cap(keys[i]) + "##section" + std::to_string(i);
    if (Widgets::PillButton(label.c_str(), ImVec2(bw, 0),
                            selected ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary)) {
      // A click on the section already showing is silent, though it still reaches SelectSection.
      if (!selected) AudioController::PlaySound("select");
      marketing_.SelectSection(i);
    }
  }
}

void MarketingApp::DrawOverview(float width) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const MarketingData& d = Marketing::marketingData;
  const std::string forecast = ForecastText();
  // True for any forecast text, a working campaign's included; it decides whether the line is
  // drawn. The flag below then picks between the green check and the warning sign.
  const bool noEffect = !forecast.empty();
  const bool working = Marketing::CurrentForecast() == Marketing::Forecast::Working;
  const float lh = ImGui::GetTextLineHeight();
  // The warning line has its room whether or not it shows, so the region
  // rows below never move when it comes or goes.
  const float h = lh * 5.6f + 20;
  // The text and bars are placed from this corner in screen coordinates, because draw list calls
  // do not move the layout cursor.
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const ImVec2 q(p.x + width, p.y + h);
  Theme::DrawPanel(dl, p, q, Pal::PanelLight, 12.0f, a);
  ImFont* bold = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float colW = width * 0.32f;
  // Weekly budget.
  float x = p.x + 18;
  dl->AddText(ImVec2(x, p.y + 12), Theme::ToU32(Pal::TextDim, a), Shaped(Cap("marketing_total_expenses").c_str()));
  Icons::Draw(dl, Icon::Money, ImVec2(x, p.y + 16 + lh), bold->FontSize, Theme::ToU32(Pal::Money, a));
  dl->AddText(bold, bold->FontSize, ImVec2(x + bold->FontSize + 8, p.y + 16 + lh), Theme::ToU32(Pal::Text, a),
              Shaped(TotalExpensesText().c_str()));
  // Average effectiveness with its bar.
  x = p.x + 18 + colW;
  dl->AddText(ImVec2(x, p.y + 12), Theme::ToU32(Pal::TextDim, a),
              Shaped(Cap("marketing_average_effectiveness").c_str()));
  const std::string eff = std::to_string(d.totalEffectiveness) + "%";
  dl->AddText(bold, bold->FontSize, ImVec2(x, p.y + 16 + lh), Theme::ToU32(Pal::Text, a), Shaped(eff.c_str()));
  // The bar starts after the width of "100%", not of the current figure, so it stays in place when
  // the number gains a digit.
  const float bx = x + bold->CalcTextSizeA(bold->FontSize, 1e9f, 0, "100%").x + 14;
  const float bw = colW - (bx - x) - 24;
  const float by = p.y + 16 + lh + bold->FontSize * 0.5f - 4;
  dl->AddRectFilled(ImVec2(bx, by), ImVec2(bx + bw, by + 8), Theme::ToU32(ImVec4(1, 1, 1, 0.08f), a), 4);
  // The fill is held between 0 and 100 percent of the bar, so no figure can draw it past the ends.
  dl->AddRectFilled(ImVec2(bx, by),
                    ImVec2(bx + bw * static_cast<float>(std::clamp(d.totalEffectiveness, 0, 100)) / 100.0f, by + 8),
                    Theme::ToU32(Pal::Accent, a), 4);
  // What the budget does and when it is charged.
  x = p.x + 18 + colW * 2;
  ImGui::SetCursorScreenPos(ImVec2(x, p.y + 12));
  // The wrap position is measured from the window's left edge while q.x is a screen coordinate, so
  // the window's position is taken off. Without that the text would wrap too far right.
  ImGui::PushTextWrapPos(q.x - 18 - ImGui::GetWindowPos().x);
  TextShaping::TextWrapped(Cap("marketing_charged_hint").c_str(), Pal::TextDim);
  ImGui::PopTextWrapPos();
  if (noEffect) {
    const float wy = p.y + 22 + lh * 2 + bold->FontSize;
    const ImVec4 col = working ? Pal::Positive : Pal::Warning;
    Icons::Draw(dl, working ? Icon::Check : Icon::Warning, ImVec2(p.x + 18, wy), lh, Theme::ToU32(col, a));
    ImGui::SetCursorScreenPos(ImVec2(p.x + 24 + lh, wy));
    // The forecast wraps at the end of the second column, which keeps it clear of the hint text in
    // the third.
    ImGui::PushTextWrapPos(p.x + colW * 2 - ImGui::GetWindowPos().x);
    TextShaping::TextWrapped(forecast.c_str(), col);
    ImGui::PopTextWrapPos();
  }
  // Puts the cursor below the panel, and the empty item makes the layout count that space. The
  // next section would otherwise start wherever the last text ended.
  ImGui::SetCursorScreenPos(ImVec2(p.x, q.y));
  ImGui::Dummy(ImVec2(width, 0));
}

void MarketingApp::DrawRegions(float width, float height) {
  // The list takes 46 percent of the width but at most 560 pixels, and the map gets the rest: at
  // 1400 the list is 560 and the map panel 1400 - 560 - 16 = 824.
  const float listW = std::min(width * 0.46f, 560.0f);
  // The list sits in a child window so it can scroll on its own beside the map. The flattened
  // navigation flag lets keyboard and gamepad focus pass between it and the rest of the window.
  ImGui::BeginChild("##marketing_regions", ImVec2(listW, height), false, ImGuiWindowFlags_NavFlattened);
  for (int r = 0; r < Marketing::kRegions; ++r) DrawRegionRow(r, listW - 12);
  ImGui::EndChild();
  ImGui::SameLine(0, 16);
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const ImVec2 size(width - listW - 16, height - 4);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  Theme::DrawPanel(dl, p, ImVec2(p.x + size.x, p.y + size.y), Pal::Panel, 12.0f, ImGui::GetStyle().Alpha);
  map.Draw(dl, ImVec2(p.x + 16, p.y + 16), ImVec2(size.x - 32, size.y - 32), ImGui::GetStyle().Alpha);
  // The map is drawn without any layout item, so its area is reserved here.
  ImGui::Dummy(size);
}

void MarketingApp::DrawRegionRow(int region, float width) {
  const size_t r = static_cast<size_t>(region);
  const MarketingData& d = Marketing::marketingData;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const float lh = ImGui::GetTextLineHeight();
  // Two text lines, the slider's frame height and 26 pixels of spacing. The offsets below add up
  // to this, so a further line needs a larger height here too.
  const float h = lh * 2 + ImGui::GetFrameHeight() + 26;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  Theme::DrawPanel(dl, p, ImVec2(p.x + width, p.y + h), Pal::Panel, 10.0f, a);
  ImFont* bold = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const std::string title = "\xE2\x80\xA2 " + LanguageController::GetCapString(Marketing::RegionTitleKeys[r]);
  // The title takes the region's colour from the map, which makes the list the map's legend.
  dl->AddText(bold, bold->FontSize, ImVec2(p.x + 12, p.y + 8), Theme::ToU32(map.RegionColor(region), a),
              Shaped(title.c_str()));
  const std::string budget = CustomMath::Money(d.regionExpenses[r]) + "/" + Week();
  // Measured first so the budget can end 12 pixels from the right edge however long it is.
  const float budgetW = ImGui::CalcTextSize(Shaped(budget.c_str())).x;
  dl->AddText(ImVec2(p.x + width - 12 - budgetW, p.y + 8), Theme::ToU32(Pal::Money, a), Shaped(budget.c_str()));

  ImGui::SetCursorScreenPos(ImVec2(p.x + 10, p.y + 12 + lh));
  const std::string id = "##region" + std::to_string(region);
  if (GameSlider(id.c_str(), sliders_[r], &sliderButtons_[r], &sliderSound_, width - 20, "%.0f%%")) {
    // The value goes to Marketing first, then to the slider's buttons. Draw reads the stored value
    // back on the next frame, so a budget that Marketing holds at another value moves the slider
    // there.
    marketing_.SliderValueChanged(region, static_cast<int>(sliders_[r].value));
    sliderButtons_[r].OnValueChanged(sliders_[r]);
  }
  // The effectiveness the budget brings.
  const float y = p.y + 18 + lh + ImGui::GetFrameHeight();
  // Read after the slider through a reference to the shared record, so a change made just above
  // shows here in the same frame. The budget text was drawn before the slider and follows one
  // frame later.
  const int eff = d.regionEffectiveness[r];
  const std::string effText = Cap("effectiveness") + ": " + std::to_string(eff) + "%";
  dl->AddText(ImVec2(p.x + 12, y), Theme::ToU32(Pal::TextDim, a), Shaped(effText.c_str()));
  // The bar starts after the widest text, the one with 100%, so the bars of all regions line up.
  const float bx = p.x + 24 + ImGui::CalcTextSize(Shaped((Cap("effectiveness") + ": 100%").c_str())).x;
  const float bw = p.x + width - 12 - bx;
  dl->AddRectFilled(ImVec2(bx, y + lh * 0.5f - 3), ImVec2(bx + bw, y + lh * 0.5f + 3),
                    Theme::ToU32(ImVec4(1, 1, 1, 0.08f), a), 3);
  dl->AddRectFilled(ImVec2(bx, y + lh * 0.5f - 3),
                    ImVec2(bx + bw * static_cast<float>(eff) / 100.0f, y + lh * 0.5f + 3), Theme::ToU32(Pal::Accent, a),
                    3);
  ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + h + 8));
  ImGui::Dummy(ImVec2(width, 0));
}

void MarketingApp::DrawChannels(float width, float height) {
  ImGui::TextColored(Pal::TextDim, "%s", Shaped(Cap("marketing_channel_hint").c_str()));
  // Five rows with 10 pixel gaps fill the height, but none is lower than 96, and then the child
  // window scrolls. With a 20 pixel hint line, a height of 620 gives 110 per row; 450 would give
  // 76 and so uses 96. The fives have to follow kChannels.
  const float rowH = std::max(96.0f, (height - ImGui::GetTextLineHeightWithSpacing() - 5 * 10.0f) / 5.0f);
  ImGui::BeginChild("##marketing_channels", ImVec2(width, height - ImGui::GetTextLineHeightWithSpacing()), false,
                    ImGuiWindowFlags_NavFlattened);
  for (int c = 0; c < Marketing::kChannels; ++c) DrawChannelRow(c, width - 12, rowH);
  ImGui::EndChild();
}

void MarketingApp::DrawChannelRow(int id, float width, float height) {
  const size_t c = static_cast<size_t>(id);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const int level = Marketing::ChannelLevel(id);
  const bool atMax = level >= Marketing::kMaxLevel;
  // At the top level the price view stays shut even if its flag is set, which also keeps the price
  // lookups below off the end of their tables.
  const bool open = marketing_.upgradeOpened[c] && !atMax;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const ImVec2 q(p.x + width, p.y + height);
  const float buttonW = 220.0f;

  // The row itself opens or closes the price view.
  ImGui::PushID(id);
  // Invisible, since it just catches clicks and the panel is painted later. It stops 260 pixels
  // short of the right edge to leave that side to the upgrade button.
  const bool rowClicked = ImGui::InvisibleButton("##row", ImVec2(width - buttonW - 40, height));
  UiProbe::RecordLastItem("##channel" + std::to_string(id));
  // Asks about the last item submitted, so it has to come before any other widget in this row.
  const bool hovered = ImGui::IsItemHovered();
  ImGui::PopID();
  // The open state was read before this click, so the row shows its new state on the next frame. A
  // click that changes nothing makes no sound.
  if (rowClicked && marketing_.Click(id) != Marketing::UpgradeResult::Nothing) AudioController::PlaySound("select");

  // Painted after the click area because its colour depends on the hover state.
  Theme::DrawPanel(dl, p, q, hovered || open ? Pal::PanelLight : Pal::Panel, 12.0f, a);
  // The icon dims while the price view is open.
  const float iconS = std::min(height - 28, 64.0f);
  const ImVec2 ip(p.x + 18, p.y + (height - iconS) * 0.5f);
  dl->AddRectFilled(ip, ImVec2(ip.x + iconS, ip.y + iconS),
                    Theme::ToU32(open ? ImVec4(1, 1, 1, 0.9f) : Theme::WithAlpha(Pal::Accent, 0.22f), a), 14);
  // On the nearly white tile of an open row the picture turns to a faint black; on the tinted tile
  // of a closed row it is white.
  DrawChannelIcon(dl, id, ImVec2(ip.x + iconS * 0.15f, ip.y + iconS * 0.15f), iconS * 0.7f,
                  Theme::ToU32(open ? ImVec4(0, 0, 0, 100 / 255.0f) : ImVec4(1, 1, 1, 1), a));
  ImFont* bold = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float tx = ip.x + iconS + 18;
  dl->AddText(bold, bold->FontSize, ImVec2(tx, p.y + 14), Theme::ToU32(Pal::Text, a),
              Shaped(LanguageController::GetCapString(Marketing::ChannelTitleKeys[c]).c_str()));
  dl->AddText(ImVec2(tx, p.y + 20 + bold->FontSize), Theme::ToU32(open ? Pal::Accent : Pal::TextDim, a),
              Shaped(ChannelLevelText(id).c_str()));
  // Level pips.
  for (int l = 0; l < Marketing::kMaxLevel; ++l) {
    // Pips are 16 wide and 22 apart. The first ones up to the level are lit, so level 2 lights two
    // and level 0 none.
    const ImVec2 pp(tx + static_cast<float>(l) * 22.0f, q.y - 20);
    dl->AddRectFilled(pp, ImVec2(pp.x + 16, pp.y + 6), Theme::ToU32(l < level ? Pal::Accent : ImVec4(1, 1, 1, 0.1f), a),
                      3);
  }

  // The price view: what is held against what the next level takes.
  if (open) {
    // Prices are indexed by the current level, so entry 0 is the price of going from level 0 to
    // level 1.
    const int rpPrice = Marketing::UpgradeResearchPoints[static_cast<size_t>(level)];
    const int64_t moneyPrice = Marketing::UpgradeMoney[static_cast<size_t>(level)];
    const int rp = Data::GetInt("ResearchPoints", 0);
    const int64_t balance = Data::GetLong("Balance", 0);
    const float px = p.x + width * 0.42f;
    // Starts one line above the middle of the row, so the two price lines sit evenly around it.
    ImGui::SetCursorScreenPos(ImVec2(px, p.y + height * 0.5f - ImGui::GetTextLineHeightWithSpacing()));
    ImGui::BeginGroup();
    // Holding exactly the price counts as covered, for points and money alike.
    PriceLine(Icon::ResearchPoints, Pal::Research, CustomMath::FormatInt(rp) + " / " + CustomMath::FormatInt(rpPrice),
              rp >= rpPrice);
    PriceLine(Icon::Money, Pal::Money, CustomMath::MoneyShort(balance) + " / " + CustomMath::MoneyShort(moneyPrice),
              balance >= moneyPrice);
    ImGui::EndGroup();
  }

  // The upgrade button: opens the price view, then buys the level shown.
  const float bh = ImGui::GetFrameHeight() * 1.3f;
  // While the price view is open the button moves left by its height plus 8, making room for the
  // square close button.
  ImGui::SetCursorScreenPos(ImVec2(q.x - buttonW - 18 - (open ? bh + 8 : 0), p.y + (height - bh) * 0.5f));
  const std::string label = Cap(atMax ? "maximum" : "upgrade") + "##upgrade" + std::to_string(id);
  if (Widgets::PillButton(label.c_str(), ImVec2(buttonW, bh),
                          open ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary, !atMax)) {
    // The first click opens the price view and a click with it open buys or is refused. Marketing
    // decides which, and the result picks just the sound here.
    switch (marketing_.ClickUpgrade(id)) {
      case Marketing::UpgradeResult::Bought:
        AudioController::PlaySound("success");
        break;
      case Marketing::UpgradeResult::Refused:
        AudioController::PlaySound("error");
        break;
      case Marketing::UpgradeResult::Opened:
        AudioController::PlaySound("select");
        break;
      default:
        break;
    }
  }
  // Still the state read at the start of the row, so the shifted button and the cross agree within
  // this frame even if the click above changed it.
  if (open) {
    ImGui::SameLine(0, 8);
    const std::string closeId = "##close_upgrade" + std::to_string(id);
    if (Widgets::IconButton(closeId.c_str(), Icon::Close, bh)) marketing_.CloseUpgrade(id);
  }
  // Moves to 10 pixels below the row, the gap counted in the row height in DrawChannels. The empty
  // item makes the scroll area include it.
  ImGui::SetCursorScreenPos(ImVec2(p.x, q.y + 10));
  ImGui::Dummy(ImVec2(width, 0));
}

void MarketingApp::DrawResults(float width, float height) {
  const std::vector<std::array<std::string, 5>> rows = WeekRows();
  // With no weeks recorded a hint takes the place of the table, which would otherwise show nothing
  // but its headings.
  if (rows.empty()) {
    // The cursor position is already relative to the window, so the window's position is not
    // subtracted here as it is in DrawOverview.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    TextShaping::TextWrapped(Cap("marketing_no_weeks").c_str(), Pal::TextDim);
    ImGui::PopTextWrapPos();
    return;
  }
  const char* heads[5] = {"marketing_week_of", "marketing_spent", "effectiveness", "marketing_popularity_added",
                          "marketing_fans_won"};
  const ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH | ImGuiTableFlags_ScrollY |
                                ImGuiTableFlags_SizingStretchProp;
  // BeginTable returns false when the table is not visible, and EndTable may be called only after
  // it returned true, hence the early return.
  if (!ImGui::BeginTable("##marketing_weeks", 5, flags, ImVec2(width, height - 4))) return;
  // Keeps the heading row in view while the weeks scroll. It has to be set before the first row is
  // submitted.
  ImGui::TableSetupScrollFreeze(0, 1);
  for (const char* h : heads) ImGui::TableSetupColumn(Shaped(Cap(h).c_str()));
  ImGui::TableHeadersRow();
  for (const auto& row : rows) {
    ImGui::TableNextRow();
    // Five columns match the five strings WeekRows puts in each row and the five headings above; a
    // new column has to be added in all three places.
    for (int c = 0; c < 5; ++c) {
      ImGui::TableSetColumnIndex(c);
      // A week that brought nothing says why in its popularity cell.
      const bool note = c == 3 && !row[3].empty() && row[3][0] != '+';
      TextShaping::TextWrapped(row[static_cast<size_t>(c)].c_str(), note ? Pal::Warning : Pal::Text);
    }
  }
  ImGui::EndTable();
}
