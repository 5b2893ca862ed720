/*
 * Draws the gate panels of a test build and the card of the last year report, all driven by flags
 * and texts that live in the shared TestingTools. Draw advances those tools first, turns a
 * finished mail into a status text, and only then decides whether a new report card is due. The
 * three modal panels share one fade value and one footer, and hand what was typed or pressed back
 * to the tools. The tools' flags, not this class, decide which panel is up, so a panel goes away
 * when its flag clears.
 */
#include "tools/ui/beta_panels.h"

#include <imgui.h>

#include <algorithm>

#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "tools/testing_tools.h"
#include "tools/ui/tools_fields.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {
constexpr float kWidth = 620;
constexpr float kHeight = 330;

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

// A null primary leaves out the left button and reports pressed as false. Both buttons sit 24
// above the modal's lower edge: 330 - 24 - 46 puts them at y 260, and the right one starts at x
// 620 - 28 - 160 = 432.
void Footer(const char* primary, bool& pressed, bool& closed) {
  ImGui::SetCursorPos(ImVec2(28, kHeight - 24 - 46));
  pressed = primary && Widgets::PillButton(primary, ImVec2(200, 46));
  ImGui::SetCursorPos(ImVec2(kWidth - 28 - 160, kHeight - 24 - 46));
  // The button stands before the Esc test because || stops at the first true value; the other way
  // round, the button would not be drawn in the frame Esc is pressed.
  closed = Widgets::PillButton(Cap("close").c_str(), ImVec2(160, 46), Widgets::ButtonKind::Secondary) ||
           Widgets::EscapePressed();
}
}  // namespace

// Copies the subject and body, so the card keeps its own text while it is up. Storing the number
// is what stops Draw from opening the same report again on the next frame, after the player closed
// it.
void BetaPanels::ShowReport() {
  shownNumber_ = tools_.reportNumber;
  reportSubject = tools_.lastReportSubject;
  reportBody = tools_.lastReportBody;
  reportCard = true;
  reportCardLeft = kReportCardSeconds;
}

void BetaPanels::LeaveGame() {
  // The hook may be unset, and calling an empty std::function would throw.
  if (tools_.hooks.quit) tools_.hooks.quit();
}

void BetaPanels::DrawWaiting() {
  Widgets::BeginModal("##beta_waiting", ImVec2(kWidth, kHeight), alpha_, Cap("beta.waiting_title"));
  Widgets::Heading(Cap("beta.waiting_title").c_str());
  ToolsFields::Note(Cap("beta.waiting"), Theme::Palette::Text);
  Widgets::Spinner(16, static_cast<float>(ImGui::GetTime()));
  bool pressed = false, closed = false;
  Footer(nullptr, pressed, closed);
  if (closed) tools_.CloseWaitingPanel();
  Widgets::EndModal();
}

void BetaPanels::DrawPassword() {
  Widgets::BeginModal("##beta_password", ImVec2(kWidth, kHeight), alpha_, Cap("beta.password_title"));
  Widgets::Heading(Cap("beta.password_title").c_str());
  ToolsFields::Note(Cap("beta.password_info"), Theme::Palette::Text);
  // Pushed after the note, so a refusal reddens the typed text and not the explanation above it.
  // The pop below must stay paired with it.
  ImGui::PushStyleColor(ImGuiCol_Text, tools_.passwordRefused ? ImVec4(1, 0, 0, 1) : Theme::Palette::Text);
  ToolsFields::Password("##beta_password_input", passwordInput, kWidth - 56);
  ImGui::PopStyleColor();
  bool pressed = false, closed = false;
  Footer(Cap("beta.confirm").c_str(), pressed, closed);
  if (pressed) tools_.ConfirmPassword(passwordInput);
  if (closed) LeaveGame();
  Widgets::EndModal();
}

void BetaPanels::DrawContact() {
  Widgets::BeginModal("##beta_contact", ImVec2(kWidth, kHeight), alpha_, Cap("beta.contact_title"));
  Widgets::Heading(Cap("beta.contact_title").c_str());
  ToolsFields::Note(Cap("beta.contact_info"), Theme::Palette::Text);
  ImGui::PushStyleColor(ImGuiCol_Text, tools_.contactRefused ? ImVec4(1, 0, 0, 1) : Theme::Palette::Text);
  Widgets::TextField("##beta_contact_input", telegramInput, kWidth - 56, "@", 128);
  ImGui::PopStyleColor();
  bool pressed = false, closed = false;
  Footer(Cap("beta.confirm").c_str(), pressed, closed);
  if (pressed) tools_.ConfirmContactInfo(telegramInput);
  if (closed) LeaveGame();
  Widgets::EndModal();
}

void BetaPanels::DrawReportCard(float dt) {
  // The time also runs on below zero while no card is up, which does no harm because ShowReport
  // sets it back to the full 8 seconds.
  reportCardLeft -= dt;
  if (reportCardLeft <= 0) reportCard = false;
  if (!reportCard) return;
  const ImVec2 d = ImGui::GetIO().DisplaySize;
  const ImVec2 size(480, 420);
  // Anchored to the lower right corner, 24 from the side and 90 from the bottom, and worked out
  // again each frame so that it follows a resized display.
  ImGui::SetNextWindowPos(ImVec2(d.x - size.x - 24, d.y - size.y - 90));
  ImGui::SetNextWindowSize(size);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, Theme::Palette::PanelNoBlur);
  ImGui::Begin(Widgets::WindowName(Cap("beta.year_report"), "year_report").c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  Widgets::Heading(Cap("beta.year_report").c_str());
  ToolsFields::Label(reportSubject.c_str());
  ImGui::BeginChild("##year_report_text", ImVec2(0, 250), false);
  TextShaping::TextWrapped(reportBody.c_str());
  ImGui::EndChild();
  // The status is only a text, so success is told by the caption it starts with, the same one Draw
  // stores for a sent mail. Changing either place alone would colour a success as a failure.
  const bool ok = tools_.reportStatus.rfind(Cap("beta.report_sent"), 0) == 0;
  ToolsFields::Note(tools_.reportStatus, ok ? Theme::Palette::Positive : Theme::Palette::Negative);
  if (Widgets::PillButton((Cap("close") + "##year_report").c_str(), ImVec2(140, 40), Widgets::ButtonKind::Secondary))
    reportCard = false;
  ImGui::End();
  ImGui::PopStyleColor();
}

void BetaPanels::Draw(float dt) {
  tools_.Update(dt);
  if (std::optional<SmtpClient::Result> r = tools_.outbox.Poll())
    tools_.reportStatus = r->ok ? Cap("beta.report_sent") : Cap("beta.report_not_sent") + ": " + r->error;
  // Each report's outcome once it is known, also one that could not start.
  if (tools_.reportNumber != shownNumber_ && !tools_.outbox.Busy() && !tools_.reportStatus.empty()) ShowReport();
  DrawReportCard(dt);
  if (std::optional<std::string> notice = tools_.OldSaveNotice()) {
    // The foreground list belongs to no window, so the notice shows above the panels and needs no
    // modal of its own.
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    dl->AddText(ImVec2(20, ImGui::GetIO().DisplaySize.y - 60), Theme::ToU32(Theme::Palette::Warning, 1),
                Shaped(notice->c_str()));
  }
  const bool any = tools_.waitingForServerResponsePanel || tools_.passwordPanel || tools_.contactInfoPanel;
  // A full fade takes 0.2 s. The lower limit of 0.05 makes a panel faintly visible from its first
  // frame; with no panel up the value sinks unseen, as the return below skips drawing.
  alpha_ = std::clamp(alpha_ + (any ? dt : -dt) * 5.0f, any ? 0.05f : 0.0f, 1.0f);
  if (!any) return;
  // One panel at a time: the wait, then the password, then the contact.
  if (tools_.waitingForServerResponsePanel)
    DrawWaiting();
  else if (tools_.passwordPanel)
    DrawPassword();
  else
    DrawContact();
}
