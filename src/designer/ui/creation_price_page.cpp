// The designer's price page: the price as a multiple of the production
// cost, the price category it falls in with the products already competing
// there, the negotiation settings for rivals who want the product as a part,
// and the button that starts the development.
#include <algorithm>
#include <cmath>

#include "designer/ui/creation_app.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/custom_math.h"
#include "state/language_controller.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {

// Each frame the page is drawn from creation_'s current values, and input goes straight back into
// it, so no copy of the price is kept here. The slider and step buttons go through
// SetPriceMultiple and StepPrice, while the category cards call creation_ directly.
// DrawPriceFooter is a separate method that takes the start label as a parameter. The negotiation
// panel works through a flag: OpenNegotiationSettings sets negotiationOpen_, and
// DrawNegotiationPanel turns that flag into a modal popup and clears it again.
std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }

}  // namespace

// Kind 6, the operating system, has a price page of its own and leaves before anything here is
// drawn.
void CreationApp::DrawPricePage(float width, float height) {
  if (creation_.OfficeID() == 6) {
    DrawOsPricePage(width, height);
    return;
  }
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  Widgets::Heading(Cap("designer.price").c_str());
  Widgets::Caption(creation_.ProductName().c_str());
  ImGui::Dummy(ImVec2(0, 6));

  // The price in large figures with what it adds to the cost.
  {
    const ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + width - 8, p.y + 110);
    Theme::DrawPanel(dl, p, q, Theme::Palette::PanelLight, Theme::PanelRounding, a);
    // The size is capped at 56, so the figures starting at 14 end by 70, above the second text row
    // at 78.
    ImFont* huge = Fonts::Huge ? Fonts::Huge : ImGui::GetFont();
    const std::string price = creation_.PriceText();
    dl->AddText(huge, std::min(huge->FontSize, 56.0f), ImVec2(p.x + 20, p.y + 14),
                Theme::ToU32(Theme::Palette::Money, a), Shaped(price.c_str()));
    const std::string add = creation_.PriceAddText() + "   " + creation_.PriceAddPercentText();
    dl->AddText(ImVec2(p.x + 22, p.y + 78), Theme::ToU32(Theme::Palette::TextDim, a), Shaped(add.c_str()));
    const std::string cost = Cap("designer.production_cost") + ": " + CustomMath::Money(creation_.ProductionCost());
    // The text is measured first so that it can end 20 pixels inside the panel's right edge,
    // whatever the length of the amount.
    const ImVec2 cs = ImGui::CalcTextSize(Shaped(cost.c_str()));
    dl->AddText(ImVec2(q.x - cs.x - 20, p.y + 78), Theme::ToU32(Theme::Palette::TextDim, a), Shaped(cost.c_str()));
    // Draw-list calls do not move the layout cursor. This item reserves the panel's 110 pixels and
    // a gap of 8; without it the slider would be laid over the panel.
    ImGui::Dummy(ImVec2(width - 8, 118));
  }

  // The slider from one to five times the cost, and the step buttons.
  SliderState s;
  s.minValue = 1.0f;
  s.maxValue = 5.0f;
  // The clamp affects the knob alone. A price outside the range rests at an end of the slider and
  // is not changed by being drawn, because SetPriceMultiple runs only when GameSlider returns
  // true.
  s.value = std::clamp(creation_.PriceSliderValue(), 1.0f, 5.0f);
  if (GameSlider("##price", s, nullptr, nullptr, width - 8, nullptr)) SetPriceMultiple(s.value);
  const int steps[6] = {-100, -10, -1, 1, 10, 100};
  // Six buttons share the row with five gaps of 8. For a width of 608 each gets (608 - 8 - 40) /
  // 6, about 93 pixels.
  const float bw = (width - 8 - 5 * 8.0f) / 6.0f;
  for (int i = 0; i < 6; ++i) {
    if (i) ImGui::SameLine(0, 8);
    const std::string label = CustomMath::SignedMoney(steps[i]);
    ImGui::PushID(i);
    if (Widgets::PillButton(label.c_str(), ImVec2(bw, 34), Widgets::ButtonKind::Secondary)) StepPrice(steps[i]);
    ImGui::PopID();
  }
  ImGui::Dummy(ImVec2(0, 8));

  // The three price categories; the one the price falls in is lit, and a
  // click on another moves the price to the middle of its prices.
  const char* names[3] = {"cheap", "medium", "expensive"};
  const std::vector<std::string> shares = creation_.PriceCategoryTexts();
  // Three cards and two gaps of 10: a width of 628 gives cards of 200.
  const float cw = (width - 8 - 2 * 10.0f) / 3.0f;
  // The cards are placed at absolute positions from this corner, and the cursor is put back here
  // after the loop so that the row can be reserved as one item.
  const ImVec2 row = ImGui::GetCursorScreenPos();
  for (int c = 0; c < 3; ++c) {
    const ImVec2 p(row.x + c * (cw + 10), row.y), q(p.x + cw, p.y + 64);
    const bool lit = creation_.PriceCategory() == c;
    // A negative result means that the category has no price to move to. The card is then still
    // drawn, but it takes neither clicks nor hover.
    const bool reachable = creation_.PriceInCategory(c) >= 0;
    ImGui::SetCursorScreenPos(p);
    ImGui::PushID(c);
    ImGui::BeginDisabled(!reachable);
    const bool clicked = ImGui::InvisibleButton("##category", ImVec2(cw, 64));
    ImGui::EndDisabled();
    ImGui::PopID();
    // This must stay directly after the button, since it records the last item submitted; another
    // widget in between would be recorded instead. The hover test below depends on the same order.
    UiProbe::RecordLastItem(Cap(names[c]), reachable);
    const bool hovered = reachable && ImGui::IsItemHovered();
    // The lit flag was read before this call, so a card clicked now can be drawn lit from the next
    // frame at the earliest.
    if (clicked && reachable) creation_.SelectPriceCategory(c);
    if (lit) {
      Theme::DrawGradientPanel(dl, p, q, Theme::Lighten(Theme::Palette::Accent, 0.1f), Theme::Palette::AccentDark,
                               12.0f, a);
    } else {
      dl->AddRectFilled(p, q, Theme::ToU32(ImVec4(1, 1, 1, hovered ? 0.14f : 0.06f), a), 12.0f);
    }
    const float alpha = lit ? 1.0f : 50.0f / 255.0f + 0.25f;
    dl->AddText(Fonts::Bold ? Fonts::Bold : ImGui::GetFont(), 0.0f, ImVec2(p.x + 12, p.y + 10),
                Theme::ToU32(ImVec4(1, 1, 1, alpha), a), Shaped(Cap(names[c]).c_str()));
    // The list of texts may be shorter than three; a card without an entry shows its name alone.
    if (c < static_cast<int>(shares.size()))
      dl->AddText(ImVec2(p.x + 12, p.y + 36), Theme::ToU32(ImVec4(1, 1, 1, alpha * 0.8f), a),
                  Shaped(shares[static_cast<size_t>(c)].c_str()));
  }
  ImGui::SetCursorScreenPos(row);
  // Reserves the 64 pixels of the cards plus a gap of 8.
  ImGui::Dummy(ImVec2(width - 8, 72));
  Widgets::Caption(Cap("designer.competitors").c_str());
  // The wrap position is measured from the window's left edge, not from the cursor, so the
  // cursor's own offset is added.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 16);
  TextShaping::TextWrapped(creation_.PriceCompetitorsText().c_str());
  ImGui::PopTextWrapPos();

  DrawPriceFooter(width, height, Cap("designer.start_development"));
}

// The footer sits 112 pixels above the bottom, but never closer than 10 below the content. With a
// height of 700, content ending at 500 puts it at 588, and content ending at 640 pushes it to 650.
void CreationApp::DrawPriceFooter(float width, float height, const std::string& startLabel) {
  // Negotiation settings, then the start button (unusable while the design has an error).
  ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY() + 10.0f, height - 112.0f));
  if (creation_.NegotiationButtonShown()) {
    if (Widgets::PillButton(Cap("designer.negotiation_settings").c_str(), ImVec2(width - 8, 40),
                            Widgets::ButtonKind::Secondary))
      OpenNegotiationSettings();
  } else {
    // Takes the height of the absent button, so the two buttons below keep their place whether or
    // not negotiation is offered.
    ImGui::Dummy(ImVec2(0, 40));
  }
  const float half = (width - 8 - 10) * 0.5f;
  if (Widgets::PillButton(Cap("cancel").c_str(), ImVec2(half, 50), Widgets::ButtonKind::Secondary)) Cancel();
  ImGui::SameLine(0, 10);
  const bool canStart = creation_.Errors().empty();
  if (Widgets::PillButton(startLabel.c_str(), ImVec2(half, 50), Widgets::ButtonKind::Primary, canStart))
    StartDevelopment();
}

void CreationApp::OpenNegotiationSettings() {
  if (!creation_.InCreation() || !creation_.NegotiationButtonShown()) return;
  // The record is put within the sliders' range for the current price first.
  creation_.UpdateNegotiationSettingsPanel();
  // Only the flag is set here; the popup itself is opened by DrawNegotiationPanel when it next
  // runs.
  negotiationOpen_ = true;
}

void CreationApp::DrawNegotiationPanel() {
  if (!negotiationOpen_) return;
  // Leaving the design or the price page drops the flag, so the panel does not come back by itself
  // when the page is opened again.
  if (!creation_.InCreation() || creation_.Page() != creation_.PricePage()) {
    negotiationOpen_ = false;
    return;
  }
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // Asked for only while it is not open yet, so the popup is not restarted each frame. The name
  // must match the one given to BeginPopupModal.
  if (!ImGui::IsPopupOpen("##negotiation_settings")) ImGui::OpenPopup("##negotiation_settings");
  ImGui::SetNextWindowPos(ImVec2(display.x * 0.5f, display.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(520, 0));
  ImGui::PushStyleColor(ImGuiCol_PopupBg, Theme::Palette::PanelNoBlur);
  ImGui::PushStyleColor(ImGuiCol_ModalWindowDimBg, ImVec4(0, 0, 0, 0.55f));
  if (ImGui::BeginPopupModal("##negotiation_settings", nullptr,
                             ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_AlwaysAutoResize)) {
    Widgets::Heading(Cap("designer.negotiation_settings").c_str());
    Widgets::Caption(Cap("designer.negotiation_caption").c_str());
    ImGui::Dummy(ImVec2(0, 6));
    const NegotiationsSettings& n = creation_.CurrentNegotiationsSettings();
    // The toggles work on local copies, and changes reach the record through the setters.
    bool enabled = n.enabled, deny = n.denyAll;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(Shaped(Cap("designer.negotiation_enable").c_str()));
    ImGui::SameLine(430);
    if (Widgets::Toggle("##enable", &enabled)) creation_.SetNegotiationsEnabled(enabled);
    ImGui::BeginDisabled(!creation_.DenyToggleUsable());
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(Shaped(Cap("designer.negotiation_deny").c_str()));
    ImGui::SameLine(430);
    if (Widgets::Toggle("##deny", &deny)) creation_.SetDenyAll(deny);
    ImGui::EndDisabled();
    ImGui::Dummy(ImVec2(0, 6));
    ImGui::BeginDisabled(!creation_.NegotiationSlidersUsable());
    // Read after the toggles, so a change made there in this frame already counts for the sliders.
    const float lo = creation_.NegotiationSlidersMin();
    // Both sliders share one range. The upper end is raised to the lower one when that exceeds 2:
    // a minimum of 2.5 gives 2.5 to 2.5, which keeps the bounds of std::clamp in order. The
    // caption shows the recorded value, not the clamped one.
    const auto slider = [&](const char* id, const char* key, float value, auto&& set) {
      Widgets::Caption((Cap(key) + ": " + creation_.NegotiationMultText(value)).c_str());
      SliderState s;
      s.minValue = lo;
      s.maxValue = std::max(lo, 2.0f);
      s.value = std::clamp(value, s.minValue, s.maxValue);
      if (GameSlider(id, s, nullptr, nullptr, 480, nullptr)) set(s.value);
    };
    slider("##minimal", "designer.negotiation_minimal", n.minimalAcceptedMult,
           [&](float v) { creation_.SetMinimalAcceptedMult(v); });
    slider("##offer", "designer.negotiation_offer", n.negotiationsRequestedMult,
           [&](float v) { creation_.SetNegotiationsRequestedMult(v); });
    ImGui::EndDisabled();
    ImGui::Dummy(ImVec2(0, 6));
    // Esc leaves the settings as the button does, keeping what was set.
    if (Widgets::PillButton(Cap("designer.done").c_str(), ImVec2(480, 42)) || Widgets::EscapePressed()) {
      // The record was fitted on opening, but the sliders may have changed it since, so it is
      // fitted once more on the way out.
      creation_.UpdateNegotiationSettingsPanel();
      // The flag has to go together with the popup; if it stayed set, the next frame would open
      // the popup again.
      negotiationOpen_ = false;
      ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
  }
  // Popped outside the if, because the two colours are pushed whether or not the popup is drawn.
  ImGui::PopStyleColor(2);
}
