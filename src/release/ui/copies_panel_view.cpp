// Drawing the production run; see copies_panel_view.h.
#include "release/ui/copies_panel_view.h"

#include <algorithm>
#include <string>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/copies_panel.h"
#include "release/ui/release_art.h"
#include "release/ui/release_ui_common.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

using ReleaseArt::R;
using ReleaseArt::S;
using namespace ReleaseUi;

// Draws the production-run overlay and passes the player's input on to the CopiesPanel, which does
// the calculation. Component i and slot i belong together, and slot 3 holds what stays in the
// bank. A changed slider or amount is reported to the panel at once, so the bar and the totals
// further down in the same frame are read after the panel has handled it. Positions are given in
// layout units and converted by R and S.
void CopiesPanelView::Draw(float dt) {
  time_ += dt;
  // The fade-in takes a quarter of a second: a frame of 0.05 s adds 0.2, and the sum stops at 1.
  alpha_ = std::min(1.0f, alpha_ + dt / 0.25f);
  const float a = alpha_;
  ImDrawList* dl = BeginOverlay("##production_run");
  ReleaseArt::DrawDim(dl, 0.88f * a);
  // Widgets take their opacity from the style, while the draw-list calls are given it directly.
  // The matching pop stands before EndOverlay.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, a);
  const ImVec2 pmin = R(160, 90), pmax = R(1440, 820);
  Theme::DrawPanel(dl, pmin, pmax, Theme::Palette::Panel, S(Theme::PanelRounding), a);
  dl->AddText(ReleaseArt::Font(Fonts::Large), S(40), R(210, 125), Col(Theme::Palette::Text, a),
              Shaped(Cap("production_run_title").c_str()));
  dl->AddText(ReleaseArt::Font(Fonts::Regular), S(20), R(210, 177), Col(Theme::Palette::TextDim, a),
              Shaped(Text("production_run_subtitle").c_str()));
  const std::string balance = CustomMath::Money(Data::GetLong("Balance", 0));
  Icons::Draw(dl, Icon::Money, R(1180, 140), S(28), Col(Theme::Palette::Money, a));
  dl->AddText(ReleaseArt::Font(Fonts::Bold), S(26), R(1218, 140), Col(Theme::Palette::Money, a),
              Shaped(balance.c_str()));

  // One row per product of the release.
  for (size_t i = 0; i < panel_.Components.size() && i < 3; ++i) {
    const CopiesPanel::Component& c = panel_.Components[i];
    CopiesPanel::Slot& s = panel_.slots[i];
    const float y = 235 + static_cast<float>(i) * 120;
    const ImVec2 ra = R(210, y), rb = R(1390, y + 100);
    Theme::DrawPanel(dl, ra, rb, Theme::Palette::PanelNoBlur, S(14), a);
    ReleaseArt::DrawKindBadge(dl, c.OfficeID, R(225, y + 15), S(70), a);
    dl->AddText(ReleaseArt::Font(Fonts::Bold), S(22), R(315, y + 18), Col(Theme::Palette::Text, a),
                Shaped(c.Name.c_str()));
    // The name stands just above, so the second line gives only the copies.
    const std::string copiesLine = CustomMath::FormatInt(c.Copies) + " " + Text("copies");
    // The rows reuse the same widget labels, so the row number keeps their ImGui IDs apart.
    ImGui::PushID(static_cast<int>(i));
    // A system has no copies to produce: its row shows a note and gets no slider, no field and no
    // percentage.
    if (CopiesPanel::IsOS(c)) {
      dl->AddText(ReleaseArt::Font(Fonts::Regular), S(18), R(315, y + 58), Col(Theme::Palette::TextDim, a),
                  Shaped(Text("production_os_note").c_str()));
    } else if (!panel_.inputPage) {
      dl->AddText(ReleaseArt::Font(Fonts::Regular), S(17), R(315, y + 52), Col(Theme::Palette::TextDim, a),
                  Shaped(copiesLine.c_str()));
      // The slider state is rebuilt from the slot in each frame and written back when the player
      // moves it, so the slot stays the one place that holds the share.
      SliderState state;
      state.minValue = 0;
      state.maxValue = 100;
      state.wholeNumbers = true;
      state.value = s.slider;
      ImGui::SetCursorScreenPos(R(820, y + 30));
      // The share is printed as "50 %" beside the slider; it prints no number of its own.
      if (GameSlider("##copies", state, nullptr, nullptr, S(400), nullptr)) {
        s.slider = state.value;
        panel_.SliderValueChanged();
      }
    } else {
      dl->AddText(ReleaseArt::Font(Fonts::Regular), S(17), R(315, y + 52), Col(Theme::Palette::TextDim, a),
                  Shaped(copiesLine.c_str()));
      ImGui::SetCursorScreenPos(R(820, y + 30));
      if (Widgets::TextField("##amount", s.input, S(400), nullptr, 32))
        panel_.InputFieldValueChanged(static_cast<int>(i));
    }
    ImGui::PopID();
    if (!CopiesPanel::IsOS(c)) {
      dl->AddText(ReleaseArt::Font(Fonts::Bold), S(24), R(1250, y + 34), Col(ReleaseArt::KindColor(c.OfficeID), a),
                  Shaped(s.percentText.c_str()));
    }
  }

  // The balance split as one bar: each product's share, then the bank.
  const float barY = 615;
  const ImVec2 ba = R(210, barY), bb = R(1390, barY + 44);
  dl->AddRectFilled(ba, bb, Col(ImVec4(1, 1, 1, 0.05f), a), S(12));
  float x = 210;
  // Bar widths are given for a bar of 1200 units, while this one runs from 210 to 1390, which is
  // 1180. A width of 600 is drawn as 590, and the gap of 10 shrinks alike.
  const float scale = 1180.0f / 1200.0f;
  for (size_t i = 0; i < panel_.Components.size() && i < 3; ++i) {
    if (CopiesPanel::IsOS(panel_.Components[i])) continue;
    const CopiesPanel::Slot& s = panel_.slots[i];
    const float w = s.barWidth * scale;
    // A share too thin to see is skipped before x moves, so it leaves no gap either.
    if (w <= 0.5f) continue;
    const ImVec4 kc = ReleaseArt::KindColor(panel_.Components[i].OfficeID);
    Theme::DrawAngledGradient(dl, R(x, barY), R(x + w, barY + 44), kc, Theme::Mix(kc, ImVec4(0, 0, 0, 1), 0.35f), 0.0f,
                              S(10), a);
    // A narrower segment has no room for its amount and stays unlabelled.
    if (w > 90) {
      ReleaseArt::CenteredText(dl, R(x + w * 0.5f, barY + 22), s.usageText, Col(ImVec4(0.05f, 0.06f, 0.08f, 1), a),
                               ReleaseArt::Font(Fonts::Bold), S(18));
    }
    x += w + 10 * scale;
  }
  const CopiesPanel::Slot& rest = panel_.slots[3];
  dl->AddText(ReleaseArt::Font(Fonts::Regular), S(18), R(210, barY + 58), Col(Theme::Palette::TextDim, a),
              Shaped((Cap("production_rest") + ": " + rest.usageText + " (" + rest.percentText + ")").c_str()));
  const std::string spent = "-" + CustomMath::Money(panel_.totalBudjetUsed);
  const ImVec2 ss = ReleaseArt::Font(Fonts::Bold)->CalcTextSizeA(S(22), FLT_MAX, 0, Shaped(spent.c_str()));
  // Right-aligned: the text was measured in screen pixels, so its width is taken off after R has
  // converted the edge.
  dl->AddText(ReleaseArt::Font(Fonts::Bold), S(22), ImVec2(R(1390, 0).x - ss.x, R(0, barY + 56).y),
              Col(ImVec4(1.0f, 0.48f, 0.48f, 1), a), Shaped(spent.c_str()));

  if (panel_.inputButtonShown) {
    // Kept in a local so that the caption and the click go by the same page.
    const bool input = panel_.inputPage;
    if (Button(Cap(input ? "production_use_sliders" : "production_enter_amounts").c_str(), 210, 730, 260, 56,
               Widgets::ButtonKind::Secondary)) {
      if (input)
        panel_.ClickSlidersButton();
      else
        panel_.ClickInputFieldsButton();
    }
  }
  if (Button(Cap("production_start").c_str(), 1110, 730, 280, 56)) panel_.ConfirmCopies();
  ImGui::PopStyleVar();
  EndOverlay();
  // Leaving the production stage, which a click in this frame may have caused, resets the fade, so
  // the next run fades in again.
  if (panel_.stage != CopiesPanel::Stage::Production) alpha_ = 0.0f;
}
