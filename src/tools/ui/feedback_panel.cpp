/*
 * Takes a player's feedback from typing to mailing as a small set of pages, with page as the only
 * state that decides what Draw shows. Review checks the message and the mail account and gathers
 * the attachments; Send works only from the review page and hands everything to the outbox. Draw
 * polls that outbox in each frame, visible or not, and moves to the result page when an outcome
 * arrives. Closing only hides the form, so its text and a mail under way outlive it.
 */
#include "tools/ui/feedback_panel.h"

#include <imgui.h>

#include <algorithm>

#include "platform/device.h"
#include "platform/ui/text_shaping.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "tools/tool_secrets.h"
#include "tools/ui/tools_fields.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {
constexpr float kWidth = 900;
constexpr float kHeight = 660;
constexpr size_t kMaxMessage = 4000;
// The red flash: 0.25 s to red, 0.5 s held, 0.25 s back.
constexpr float kFlashSeconds = 1.0f;

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }
std::string Cap(const std::string& key) { return LanguageController::GetCapString(key); }

// Takes the seconds left, not the seconds passed. With 0.9 left, 0.1 has passed and the strength
// is 0.1 / 0.25 = 0.4; with 0.5 left it is 1; with 0.1 left it is back at 0.4.
float FlashStrength(float left) {
  float t = kFlashSeconds - left;
  if (t < 0.25f) return t / 0.25f;
  if (t < 0.75f) return 1.0f;
  return std::max(0.0f, (kFlashSeconds - t) / 0.25f);
}
}  // namespace

FeedbackPanel::FeedbackPanel() { Instance = this; }

FeedbackPanel::~FeedbackPanel() {
  if (Instance == this) Instance = nullptr;
}

void FeedbackPanel::Open() {
  open_ = true;
  // A mail on its way, or its outcome, stays on screen until seen.
  if (page != kSending && page != kResult) page = kForm;
  // Each opening starts on the first subject and with the stored account, while the message and
  // contact typed earlier are left as they were.
  form.SelectSubject(0);
  SmtpClient::Server s = Feedback::ConfiguredServer();
  serverInput = s.url;
  accountInput = s.user;
  recipientInput = s.recipient;
  passwordInput.clear();
}

// The order of the checks matters: a short message flashes and stays on the form, and only a
// message long enough can lead on to the account page. Attachments are gathered last, when neither
// check has sent the player elsewhere.
void FeedbackPanel::Review() {
  if (!form.MessageLongEnough()) {
    flash = kFlashSeconds;
    return;
  }
  if (!SmtpClient::Incomplete(Feedback::ConfiguredServer()).empty()) {
    page = kAccount;
    return;
  }
  // Kept in a member, so the review page lists the very texts that Send later passes on, even if
  // the game's data changes in between.
  attachments_ = form.AttachmentTexts(/*save=*/true);
  page = kReview;
}

void FeedbackPanel::Send() {
  // Nothing goes out unless the player has the review page before them, also when this is called
  // from outside the button.
  if (page != kReview) return;
  // If the outbox does not start, the page stays on the review and the player can press Send
  // again.
  if (!outbox_.Start(Feedback::ConfiguredServer(), form.Subject(), form.Body(), attachments_, Device::DataFolder()))
    return;
  page = kSending;
}

void FeedbackPanel::SaveAccount() {
  Feedback::StoreServer(serverInput, accountInput, recipientInput, passwordInput);
  // The typed password is dropped from memory's input field as soon as it has been handed over.
  passwordInput.clear();
  page = kForm;
}

void FeedbackPanel::DrawForm(float width) {
  for (int i = 0; i < static_cast<int>(Feedback::_subjects.size()); ++i) {
    if (i) ImGui::SameLine();
    // The subject's name is part of its caption key, so a new subject also needs a text under
    // "feedback." plus that name.
    std::string key = "feedback." + std::string(Feedback::_subjects[static_cast<size_t>(i)]);
    if (Widgets::PillButton(Cap(key).c_str(), ImVec2(200, 42),
                            form._selSubject == i ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Ghost))
      form.SelectSubject(i);
  }
  ImGui::Dummy(ImVec2(0, 6));
  // Mixes the text colour towards red while the flash lasts. The strength is asked for only while
  // time is left; otherwise the plain colour is used.
  const ImVec4 ink = Theme::Mix(Theme::Palette::Text, ImVec4(1, 0, 0, 1), flash > 0 ? FlashStrength(flash) : 0);
  ImGui::PushStyleColor(ImGuiCol_Text, ink);
  ToolsFields::Label(Cap("feedback.message").c_str());
  ToolsFields::Multiline("##feedback_message", form.message, ImVec2(width, 230), kMaxMessage);
  ImGui::PopStyleColor();
  ToolsFields::Label(Cap("feedback.contact").c_str());
  Widgets::TextField("##feedback_contact", form.contactInfo, width, nullptr, 200);
  // Subject 0 is the one with the bug note, so the order of Feedback::_subjects matters here.
  if (form._selSubject == 0) ToolsFields::Label(Cap("feedback.bug_note").c_str());
  if (!SmtpClient::Incomplete(Feedback::ConfiguredServer()).empty()) {
    ToolsFields::Note(Cap("feedback.no_account"), Theme::Palette::Warning);
  }
  ImGui::Dummy(ImVec2(0, 8));
  if (Widgets::PillButton(Cap("feedback.review").c_str(), ImVec2(200, 46))) Review();
  ImGui::SameLine();
  if (Widgets::PillButton(Cap("feedback.account").c_str(), ImVec2(220, 46), Widgets::ButtonKind::Secondary))
    page = kAccount;
}

void FeedbackPanel::DrawAccount(float width) {
  TextShaping::TextWrapped(Cap("feedback.account_info").c_str());
  ToolsFields::Label(Cap("feedback.server").c_str());
  Widgets::TextField("##mail_server", serverInput, width, "smtp://", 256);
  ToolsFields::Label(Cap("feedback.account_name").c_str());
  Widgets::TextField("##mail_account", accountInput, width, nullptr, 256);
  ToolsFields::Label(Cap("feedback.recipient").c_str());
  Widgets::TextField("##mail_recipient", recipientInput, width, nullptr, 256);
  // The label alone tells that a password is already stored; the field itself stays empty.
  ToolsFields::Label(
      Cap(ToolSecrets::Has(ToolSecrets::kMailPassword) ? "feedback.password_kept" : "feedback.password").c_str());
  ToolsFields::Password("##mail_password", passwordInput, width);
  ImGui::Dummy(ImVec2(0, 8));
  if (Widgets::PillButton(Cap("feedback.save_account").c_str(), ImVec2(200, 46))) SaveAccount();
  ImGui::SameLine();
  if (Widgets::PillButton(Cap("back").c_str(), ImVec2(160, 46), Widgets::ButtonKind::Secondary)) page = kForm;
}

void FeedbackPanel::DrawReview(float width) {
  ToolsFields::Label(Cap("feedback.review_info").c_str());
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0.3f));
  ImGui::BeginChild("##feedback_preview", ImVec2(width, 300), true, ImGuiWindowFlags_AlwaysUseWindowPadding);
  TextShaping::TextWrappedF("%s: %s", Cap("feedback.subject").c_str(), form.Subject().c_str());
  ImGui::Separator();
  {
    // The report is sent as the player wrote it, and shown so.
    const TextShaping::AsWrittenScope asWritten;
    TextShaping::TextWrapped(form.Body().c_str());
  }
  UiProbe::RecordLastItem("##feedback_body " + form.Body());
  for (size_t i = 0; i < attachments_.size(); ++i) {
    // Entry 0 is labelled as the settings and each later one as a save, which relies on the order
    // AttachmentTexts returns. A second entry of 1200 bytes reads "(attachment-1.json, 1200 B)".
    std::string line = Cap(i == 0 ? "feedback.attachment_settings" : "feedback.attachment_save") + " (attachment-" +
                       std::to_string(i) + ".json, " + std::to_string(attachments_[i].size()) + " B)";
    ImGui::TextUnformatted(Shaped(line.c_str()));
    UiProbe::RecordLastItem("##attachment " + std::to_string(i));
  }
  ImGui::EndChild();
  ImGui::PopStyleColor();
  ImGui::Dummy(ImVec2(0, 8));
  if (Widgets::PillButton(Cap("feedback.send").c_str(), ImVec2(200, 46))) Send();
  ImGui::SameLine();
  // Going back keeps the message; the next Review gathers the attachments anew.
  if (Widgets::PillButton(Cap("back").c_str(), ImVec2(160, 46), Widgets::ButtonKind::Secondary)) page = kForm;
}

void FeedbackPanel::Draw(float dt) {
  flash = std::max(0.0f, flash - dt);
  // Stands before the return for a hidden form, so a mail that finishes after closing still gets
  // its result page, which Open then leaves in place.
  if (std::optional<SmtpClient::Result> r = outbox_.Poll()) {
    resultOk = r->ok;
    resultText = r->ok ? Cap("feedback.sent") : Cap("feedback.not_sent") + ": " + r->error;
    page = kResult;
    // Only a sent message is cleared. After a failure the text remains, and the player can go back
    // and try again without typing it anew.
    if (r->ok) form.message.clear();
  }
  alpha_ = std::clamp(alpha_ + (open_ ? dt : -dt) * 5.0f, 0.0f, 1.0f);
  if (alpha_ <= 0) return;
  Widgets::BeginModal("##feedback", ImVec2(kWidth, kHeight), alpha_, Cap("feedback.title"));
  const float w = kWidth - 56;
  Widgets::Heading(Cap("feedback.title").c_str());
  ImGui::Dummy(ImVec2(0, 4));
  switch (page) {
    case kForm:
      DrawForm(w);
      break;
    case kAccount:
      DrawAccount(w);
      break;
    case kReview:
      DrawReview(w);
      break;
    case kSending:
      Widgets::Spinner(18, ImGui::GetTime() > 0 ? static_cast<float>(ImGui::GetTime()) : 0);
      ImGui::TextUnformatted(Shaped(Cap("feedback.sending").c_str()));
      break;
    case kResult:
      ImGui::PushStyleColor(ImGuiCol_Text, resultOk ? Theme::Palette::Positive : Theme::Palette::Negative);
      TextShaping::TextWrapped(resultText.c_str());
      UiProbe::RecordLastItem("##feedback_result " + resultText);
      ImGui::PopStyleColor();
      if (Widgets::PillButton(Cap("back").c_str(), ImVec2(160, 46), Widgets::ButtonKind::Secondary)) page = kForm;
      break;
  }
  // Puts the close button at y 660 - 24 - 46 = 590 on every page, however much the page above it
  // has drawn.
  ImGui::SetCursorPosY(kHeight - 24 - 46);
  // The button is drawn during the fade-out too, but counts only while the form is open.
  if (ToolsFields::CloseButton(w) && open_) Close();
  Widgets::EndModal();
}
