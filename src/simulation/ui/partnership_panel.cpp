// Draws the request, conversation, deals-report and part-price panels; see
// partnership_panel.h. Everything shown is the controller's state; the
// panel keeps only its fades.
#include "simulation/ui/partnership_panel.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "simulation/partnership_controller.h"
#include "state/language_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace Pal = Theme::Palette;

namespace {

constexpr float kFadeSeconds = 0.25f;

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

// Moves alpha linearly toward 1 or 0 and stops exactly at the end. At 60 frames a second a step is
// about 0.067, so a full fade takes some 15 frames.
void Fade(float& alpha, bool shown, float dt) {
  const float step = dt / kFadeSeconds;
  alpha = shown ? std::min(1.0f, alpha + step) : std::max(0.0f, alpha - step);
}

ImU32 Col(ImVec4 c, float alpha) { return ImGui::GetColorU32(ImVec4(c.x, c.y, c.z, c.w * alpha)); }

// The answer of a rival: a round badge, green with a tick or red with a
// cross, and the answer's text beside it.
void DrawOutcome(PartnershipController::Outcome outcome, const std::string& text, float alpha) {
  // Nothing is drawn and the layout cursor stays put, so no room is held for an answer before
  // there is one. The callers place their buttons at a fixed height afterwards, so the strip's
  // arrival does not shift them.
  if (outcome == PartnershipController::Outcome::None) return;
  const bool yes = outcome == PartnershipController::Outcome::Accepted;
  const ImVec4 tint = yes ? Pal::Positive : Pal::Negative;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float size = 44;
  const float a = alpha * ImGui::GetStyle().Alpha;
  dl->AddRectFilled(p, ImVec2(p.x + ImGui::GetContentRegionAvail().x, p.y + size + 12), Col(tint, 0.12f * a), 12);
  // The strip is 56 pixels high and the badge 44, which leaves a margin of 6 around it and puts
  // its centre 28 pixels in from the strip's top left corner.
  const ImVec2 c(p.x + 6 + size * 0.5f, p.y + 6 + size * 0.5f);
  dl->AddCircleFilled(c, size * 0.5f, Col(tint, a));
  if (yes) {
    // The tick is two strokes that share the point (-3, +8) from the centre; moving one end means
    // moving both.
    dl->AddLine(ImVec2(c.x - 10, c.y), ImVec2(c.x - 3, c.y + 8), Col(ImVec4(1, 1, 1, 1), a), 4);
    dl->AddLine(ImVec2(c.x - 3, c.y + 8), ImVec2(c.x + 11, c.y - 8), Col(ImVec4(1, 1, 1, 1), a), 4);
  } else {
    dl->AddLine(ImVec2(c.x - 9, c.y - 9), ImVec2(c.x + 9, c.y + 9), Col(ImVec4(1, 1, 1, 1), a), 4);
    dl->AddLine(ImVec2(c.x + 9, c.y - 9), ImVec2(c.x - 9, c.y + 9), Col(ImVec4(1, 1, 1, 1), a), 4);
  }
  // Text starts 16 pixels right of the badge and is centred on its height: with a line height of
  // 16 it sits 6 + 14 = 20 pixels below the strip's top.
  ImGui::SetCursorScreenPos(ImVec2(p.x + size + 22, p.y + 6 + (size - ImGui::GetTextLineHeight()) * 0.5f));
  ImGui::PushStyleColor(ImGuiCol_Text, Col(tint, a));
  ImGui::TextUnformatted(Shaped(text.c_str()));
  ImGui::PopStyleColor();
  UiProbe::RecordLastItem(text);
  // Draw-list shapes do not advance ImGui's layout, so the cursor is moved by hand: 64 pixels
  // down, which is the 56-pixel strip and a gap of 8.
  ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + size + 20));
}

// A product kind's badge in a report row: the products glyph on a tint of its own.
void KindBadge(int office, float size) {
  static const ImVec4 tints[10] = {{0.25f, 0.79f, 1.0f, 1}, {0.35f, 0.85f, 0.50f, 1}, {1.0f, 0.74f, 0.28f, 1},
                                   {0.78f, 0.42f, 1.0f, 1}, {1.0f, 0.45f, 0.62f, 1},  {0.30f, 0.92f, 0.85f, 1},
                                   {0.55f, 0.60f, 1.0f, 1}, {1.0f, 0.55f, 0.30f, 1},  {0.85f, 0.85f, 0.40f, 1},
                                   {0.45f, 0.70f, 0.95f, 1}};
  // A number outside the table takes the nearest end: -1 gets the first tint, 12 the last.
  const ImVec4 tint = tints[std::clamp(office, 0, 9)];
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float a = ImGui::GetStyle().Alpha;
  dl->AddRectFilled(p, ImVec2(p.x + size, p.y + size), Col(tint, 0.22f * a), size * 0.28f);
  Icons::Draw(dl, Icon::Products, ImVec2(p.x + size * 0.18f, p.y + size * 0.18f), size * 0.64f, Col(tint, a));
  // Reserves the square just painted, since draw-list calls take no layout space. Without it the
  // SameLine in DrawReport would have no badge to follow.
  ImGui::Dummy(ImVec2(size, size));
}

}  // namespace

void PartnershipPanel::Draw(float dt) {
  // The controller steps first, so the fades and the choice of panel below all see this frame's
  // state.
  c_.Update();
  // All six fades advance every frame, whether or not their panel is drawn. That brings a closed
  // panel's alpha back toward 0, so its next opening fades in again. Closing itself is immediate
  // on screen, because a panel is drawn only while the controller reports it open.
  Fade(requestAlpha_, c_.RequestPanelShown(), dt);
  Fade(conversationAlpha_, c_.ConversationOpen(), dt);
  Fade(reportAlpha_, c_.DealsReportOpen(), dt);
  Fade(creationAlpha_, c_.CreationConversationOpen(), dt);
  Fade(resultAlpha_, c_.ConversationOutcome() != PartnershipController::Outcome::None, dt * 0.5f);
  Fade(creationResultAlpha_, c_.CreationOutcome() != PartnershipController::Outcome::None, dt * 0.5f);
  // One panel takes the input at a time: a conversation over its request,
  // the request over the report.
  if (c_.CreationConversationOpen()) {
    // The part haggle outranks the other three. A panel that is still open beneath it is not drawn
    // and reads no input until the haggle closes.
    DrawCreationConversation();
  } else if (c_.ConversationOpen()) {
    DrawConversation();
  } else if (c_.RequestPanelShown()) {
    DrawRequest();
  } else if (c_.DealsReportOpen()) {
    DrawReport();
  }
}

void PartnershipPanel::DrawRequest() {
  Widgets::BeginModal("##partnership_request", ImVec2(620, 330), requestAlpha_, Cap("partnership.title"));
  Widgets::Heading(Cap("partnership.title").c_str());
  ImGui::Dummy(ImVec2(0, 6));
  // The wrap position is measured from the window's left edge, not from the cursor, so the
  // cursor's X is added to the 564-pixel text width.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 564);
  TextShaping::TextWrapped(c_.RequestText().c_str());
  ImGui::PopTextWrapPos();
  // Pins the buttons to the bottom whatever the text's length: 330 - 24 - 46 = 260. The 330
  // repeats the height given to BeginModal, so the two must change together.
  ImGui::SetCursorPosY(330 - 24 - 46);
  // Read once, before any button can call the controller, so all three buttons and Esc are judged
  // by the same state within a frame.
  const bool usable = c_.RequestWaiting() && c_.RequestButtonsUsable();
  const float w = (564 - 2 * 12) / 3.0f;
  if (Widgets::PillButton(Cap("partnership.accept").c_str(), ImVec2(w, 46), Widgets::ButtonKind::Primary, usable))
    c_.ConfirmRequest();
  ImGui::SameLine(0, 12);
  // Fades the negotiate button alone. Multiplying by the current style alpha, rather than
  // replacing it, keeps any fade already in force; the matching pop must come before the refuse
  // button.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * c_.ConversationButtonAlpha());
  if (Widgets::PillButton(Cap("partnership.negotiate").c_str(), ImVec2(w, 46), Widgets::ButtonKind::Secondary,
                          usable && c_.ConversationButtonUsable()))
    c_.ConversationClick();
  ImGui::PopStyleVar();
  ImGui::SameLine(0, 12);
  if (Widgets::PillButton(Cap("partnership.refuse").c_str(), ImVec2(w, 46), Widgets::ButtonKind::Danger, usable))
    c_.DenyRequest();
  // Esc answers as the refuse button does.
  if (usable && Widgets::EscapePressed()) c_.DenyRequest();
  Widgets::EndModal();
}

void PartnershipPanel::DrawConversation() {
  Widgets::BeginModal("##partnership_conversation", ImVec2(620, 400), conversationAlpha_, c_.ConversationTitle());
  Widgets::Heading(c_.ConversationTitle().c_str());
  ImGui::Dummy(ImVec2(0, 4));
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 564);
  TextShaping::TextWrapped(c_.CompanyOfferText().c_str());
  ImGui::PopTextWrapPos();
  ImGui::Dummy(ImVec2(0, 8));
  ImGui::PushStyleColor(ImGuiCol_Text, Pal::Money);
  ImGui::TextUnformatted(Shaped(c_.PlayerOfferText().c_str()));
  ImGui::PopStyleColor();
  UiProbe::RecordLastItem(c_.PlayerOfferText());
  ImGui::BeginDisabled(!c_.ConversationSliderUsable());
  // The slider's state is rebuilt from the controller every frame, so nothing is kept here. A move
  // lasts only if the controller takes it through OnConversationSliderChanged.
  SliderState s;
  s.minValue = c_.SliderMin();
  s.maxValue = c_.SliderMax();
  s.wholeNumbers = true;
  s.value = c_.SliderValue();
  SliderButtons steps;
  // One press moves a twentieth of the range, rounded down but at least 1: a range of 10 to 250
  // steps by 12, while 5 to 15 gives 0.5, which floors to 0 and is raised to 1.
  steps.addValue = std::max(1.0f, std::floor((s.maxValue - s.minValue) / 20.0f));
  if (GameSlider("##deal_offer", s, &steps, nullptr, 564, nullptr)) c_.OnConversationSliderChanged(s.value);
  ImGui::EndDisabled();
  ImGui::Dummy(ImVec2(0, 8));
  DrawOutcome(c_.ConversationOutcome(), c_.ConversationResultText(), resultAlpha_);
  ImGui::SetCursorPosY(400 - 24 - 46);
  // Until the controller shows the close button the row holds offer and back, each (564 - 12) / 2
  // = 276 wide; afterwards a single full-width button takes their place.
  if (!c_.ConversationCloseShown()) {
    const float w = (564 - 12) / 2.0f;
    if (Widgets::PillButton(Cap("partnership.make_offer").c_str(), ImVec2(w, 46), Widgets::ButtonKind::Primary,
                            c_.ConversationSliderUsable()))
      c_.ConfirmConversationOffer();
    ImGui::SameLine(0, 12);
    // ImGui hides what follows "##" but counts it in the widget's id, so this button stays
    // distinct from others with the same translated label.
    if (Widgets::PillButton((Cap("partnership.back") + "##deal_back").c_str(), ImVec2(w, 46),
                            Widgets::ButtonKind::Secondary))
      c_.LeaveConversation();
  } else if (Widgets::PillButton((Cap("partnership.close") + "##deal_close").c_str(), ImVec2(564, 46))) {
    c_.CloseConversation();
  }
  if (Widgets::EscapePressed()) c_.LeaveConversation();
  Widgets::EndModal();
}

void PartnershipPanel::DrawReport() {
  const auto& rows = c_.DealReportRows();
  const float rowH = 50;
  // Up to six rows are visible and more scroll: 3 rows give 158 pixels, 10 rows give 308.
  const float listH = std::min(6.0f, static_cast<float>(rows.size())) * rowH + 8;
  // The fixed parts add up to 238, so the window is 396 high with 3 rows and stops growing at 546.
  // A change to the heading, summary or button height has to be carried into this sum.
  const float h = 24 + 40 + 44 + listH + 48 + 46 + 24 + 12;
  Widgets::BeginModal("##deals_report", ImVec2(620, h), reportAlpha_, Cap("partnership.deals_title"));
  Widgets::Heading(Cap("partnership.deals_title").c_str());
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 564);
  Widgets::Caption(Cap("partnership.deals_caption").c_str());
  ImGui::PopTextWrapPos();
  ImGui::Dummy(ImVec2(0, 4));
  // NavFlattened lets keyboard and gamepad focus pass between this child window and the modal
  // around it.
  ImGui::BeginChild("##deal_rows", ImVec2(564, listH), false, ImGuiWindowFlags_NavFlattened);
  for (size_t i = 0; i < rows.size(); ++i) {
    const DealReportRow& r = rows[i];
    ImGui::PushID(static_cast<int>(i));
    KindBadge(r.office, 36);
    ImGui::SameLine(0, 12);
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 8);
    ImGui::TextUnformatted(Shaped(r.title.c_str()));
    UiProbe::RecordLastItem(r.title);
    // Right-aligns the figure by its measured width: one 60 pixels wide starts at 488 and ends at
    // 548, 16 short of the list's edge.
    ImGui::SameLine(564 - 16 - ImGui::CalcTextSize(r.revenue.c_str()).x);
    // The colour is chosen from the formatted text: only a minus as the very first character gives
    // the negative colour, so zero shows as positive. The summary below tests the number itself.
    ImGui::PushStyleColor(ImGuiCol_Text, r.revenue.rfind('-', 0) == 0 ? Pal::Negative : Pal::Positive);
    ImGui::TextUnformatted(Shaped(r.revenue.c_str()));
    ImGui::PopStyleColor();
    UiProbe::RecordLastItem(r.revenue);
    ImGui::PopID();
  }
  ImGui::EndChild();
  ImGui::Separator();
  const std::string summary = c_.DealReportSummary();
  ImGui::PushStyleColor(ImGuiCol_Text, c_.TotalDealsMoney() < 0 ? Pal::Negative : Pal::Money);
  ImGui::TextUnformatted(Shaped(summary.c_str()));
  ImGui::PopStyleColor();
  UiProbe::RecordLastItem(summary);
  ImGui::Dummy(ImVec2(0, 6));
  // Esc collects, as the button does: the report's money is never left behind.
  if (Widgets::PillButton(Cap("partnership.collect").c_str(), ImVec2(564, 46)) || Widgets::EscapePressed())
    c_.CollectDealsMoney();
  Widgets::EndModal();
}

void PartnershipPanel::DrawCreationConversation() {
  Widgets::BeginModal("##part_conversation", ImVec2(620, 360), creationAlpha_, Cap("partnership.part_title"));
  Widgets::Heading(Cap("partnership.part_title").c_str());
  ImGui::TextUnformatted(Shaped(c_.CreationTitle().c_str()));
  Widgets::Caption(Cap("partnership.part_caption").c_str());
  ImGui::Dummy(ImVec2(0, 6));
  ImGui::PushStyleColor(ImGuiCol_Text, Pal::Money);
  ImGui::TextUnformatted(Shaped(c_.CreationOfferText().c_str()));
  ImGui::PopStyleColor();
  UiProbe::RecordLastItem(c_.CreationOfferText());
  ImGui::BeginDisabled(!c_.CreationSliderUsable());
  SliderState s;
  // The bounds are fixed constants here, unlike the rival conversation's, and wholeNumbers is left
  // unset because the value moves in steps of 0.01.
  s.minValue = PartnershipController::kCreationSliderMin;
  s.maxValue = PartnershipController::kCreationSliderMax;
  s.value = c_.CreationSliderValue();
  SliderButtons steps;
  steps.addValue = 0.01f;
  if (GameSlider("##part_offer", s, &steps, nullptr, 564, nullptr)) c_.CreationConversationSliderChanged(s.value);
  ImGui::EndDisabled();
  ImGui::Dummy(ImVec2(0, 8));
  DrawOutcome(c_.CreationOutcome(), c_.CreationResultText(), creationResultAlpha_);
  ImGui::SetCursorPosY(360 - 24 - 46);
  if (!c_.CreationCloseShown()) {
    const float w = (564 - 12) / 2.0f;
    if (Widgets::PillButton((Cap("partnership.make_offer") + "##part_offer_button").c_str(), ImVec2(w, 46),
                            Widgets::ButtonKind::Primary, c_.CreationSliderUsable()))
      c_.ConfirmCreationOffer();
    ImGui::SameLine(0, 12);
    // Back, close and Esc all end in CloseCreationConversation, so that one call serves both
    // before and after an answer.
    if (Widgets::PillButton((Cap("partnership.back") + "##part_back").c_str(), ImVec2(w, 46),
                            Widgets::ButtonKind::Secondary))
      c_.CloseCreationConversation();
  } else if (Widgets::PillButton((Cap("partnership.close") + "##part_close").c_str(), ImVec2(564, 46))) {
    c_.CloseCreationConversation();
  }
  // Esc leaves the haggle: before an offer nothing was agreed, after it the answer stands.
  if (Widgets::EscapePressed()) c_.CloseCreationConversation();
  Widgets::EndModal();
}
