/*
 * Turns the form's fields and the stored data into a mail, writes its attachments to disk, sends
 * it and deletes them again. Body and AttachmentTexts build plain strings, which go with the
 * account from ConfiguredServer either to SendEmail, which blocks, or to MailOutbox::Start, which
 * runs SendEmail on its own thread. That thread owns the strings it was given, so editing the form
 * does not change a mail on its way. The outbox's one piece of state is its future, valid from
 * Start until Poll has taken the result.
 */
#include "tools/feedback.h"

#include <chrono>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/key_value_store.h"
#include "state/data.h"
#include "state/utf8.h"
#include "tools/tool_secrets.h"

// An id outside the list keeps the former choice, because Subject() indexes the array unchecked.
void Feedback::SelectSubject(int id) {
  if (id >= 0 && id < static_cast<int>(_subjects.size())) _selSubject = id;
}

bool Feedback::MessageLongEnough() const { return Utf8::Length(message) >= kMinMessage; }

std::string Feedback::Body() const {
  return message + "\n\n Contact information: " + contactInfo + "\n\n App version: " + Device::ApplicationVersion() +
         "\n\nSave version: " + Data::GetString("SaveVersion", "1.2") + "\n\n Platform: " + Device::PlatformKind();
}

std::vector<std::string> Feedback::AttachmentTexts(bool save) const {
  if (_selSubject != 0) return {};
  // A refused save (the save lock) still sends what the store held last.
  if (save) {
    // Both calls come before the store is read below, so that the report carries the slot as just
    // saved.
    Data::Save();
    Data::FinishWrites();
  }
  KeyValueStore& store = KeyValueStore::Instance();
  // The order decides the file names: settings become attachment-0.json, the slot
  // attachment-1.json. A missing record is attached as an empty text.
  return {store.GetString("settings", ""), store.GetString(Data::SaveKey(Data::SaveId()), "")};
}

SmtpClient::Server Feedback::ConfiguredServer() {
  SmtpClient::Server s;
  s.url = Data::GetStringSetting(kServerSetting, "");
  s.user = Data::GetStringSetting(kAccountSetting, "");
  s.recipient = Data::GetStringSetting(kRecipientSetting, "");
  s.password = ToolSecrets::Get(ToolSecrets::kMailPassword);
  s.requireTls = Data::GetBoolSetting(kRequireTlsSetting, false);
  return s;
}

void Feedback::StoreServer(const std::string& url, const std::string& account, const std::string& recipient,
                           const std::string& password) {
  Data::SetStringSetting(kServerSetting, url);
  Data::SetStringSetting(kAccountSetting, account);
  Data::SetStringSetting(kRecipientSetting, recipient);
  // An empty password field keeps the stored one.
  if (!password.empty()) ToolSecrets::Set(ToolSecrets::kMailPassword, password);
}

SmtpClient::Result Feedback::SendEmail(const SmtpClient::Server& server, const std::string& subject,
                                       const std::string& body, const std::vector<std::string>& jsonAttachmentStrings,
                                       const std::filesystem::path& folder) {
  SmtpClient::Message mail{subject, body, {}};
  std::vector<std::filesystem::path> written;
  SmtpClient::Result result;
  for (size_t i = 0; i < jsonAttachmentStrings.size(); ++i) {
    std::string name = "attachment-" + std::to_string(i) + ".json";
    std::filesystem::path file = folder / name;
    // A failed write leaves the error set, which skips the send below; the files written before it
    // are still deleted.
    if (!Files::WriteAtomic(file, jsonAttachmentStrings[i])) {
      result.error = "the attachment " + name + " could not be written";
      break;
    }
    written.push_back(file);
    mail.attachments.push_back({file, name});
  }
  if (result.error.empty()) result = SmtpClient::Send(server, mail);
  // The files hold the player's game and contact: they go once the mail has.
  for (const auto& file : written) Files::Delete(file);
  return result;
}

MailOutbox::~MailOutbox() {
  // The send has its own time limit; the mail is never cut off half-way.
  if (pending_.valid()) pending_.wait();
}

bool MailOutbox::Start(SmtpClient::Server server, std::string subject, std::string body,
                       std::vector<std::string> attachments, std::filesystem::path folder) {
  // A finished mail whose outcome Poll has not yet taken refuses a new one too.
  if (pending_.valid()) return false;
  HttpClient::GlobalInit();
  // The async policy matters: a deferred task would never report ready, and Poll would wait for it
  // forever.
  pending_ =
      std::async(std::launch::async, [server = std::move(server), subject = std::move(subject), body = std::move(body),
                                      attachments = std::move(attachments), folder = std::move(folder)] {
        return Feedback::SendEmail(server, subject, body, attachments, folder);
      });
  return true;
}

std::optional<SmtpClient::Result> MailOutbox::Poll() {
  if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  // get() empties the future, so an outcome is given once and Start accepts the next mail.
  return pending_.get();
}
