// Player feedback by e-mail: a message, contact information and one of three
// subjects. A "bug" report saves the game first and carries the settings and
// the current slot as attachments. The mail server, the account, its
// password and the recipient are entered by the player or the distributor;
// nothing of them is built into the game, and the password is kept as a
// secret (never in the settings record, a log or on screen). The player sees
// what will be sent before agreeing to send it, and sees whether it arrived.
// The attachment files exist only while the mail is sent.
#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/smtp_client.h"

class Feedback {
 public:
  static constexpr std::array<std::string_view, 3> _subjects = {"bug", "suggestion", "other"};
  // Shorter messages are refused (the form flashes the text red).
  static constexpr size_t kMinMessage = 6;

  // Settings of the mail account (the password is a secret, see ToolSecrets).
  static constexpr std::string_view kServerSetting = "FeedbackMailServer";
  static constexpr std::string_view kAccountSetting = "FeedbackMailAccount";
  static constexpr std::string_view kRecipientSetting = "FeedbackMailRecipient";
  // A loopback server may be used without TLS unless this is on.
  static constexpr std::string_view kRequireTlsSetting = "FeedbackMailRequireTls";

  int _selSubject = 0;
  std::string message;
  std::string contactInfo;

  void SelectSubject(int id);
  // The message has at least kMinMessage letters (not bytes).
  bool MessageLongEnough() const;
  std::string Subject() const { return std::string(_subjects[static_cast<size_t>(_selSubject)]); }
  std::string Body() const;
  // What a report of the chosen subject attaches: for "bug" the stored
  // settings and the current slot (saving first when `save`); else nothing.
  std::vector<std::string> AttachmentTexts(bool save) const;

  // The account as configured; Incomplete() tells what is missing.
  static SmtpClient::Server ConfiguredServer();
  static void StoreServer(const std::string& url, const std::string& account, const std::string& recipient,
                          const std::string& password);

  // Writes each text as "attachment-<n>.json" in `folder`, sends the mail,
  // then removes the files whatever the outcome. Blocks until the server
  // has answered.
  static SmtpClient::Result SendEmail(const SmtpClient::Server& server, const std::string& subject,
                                      const std::string& body, const std::vector<std::string>& jsonAttachmentStrings,
                                      const std::filesystem::path& folder);
};

// One mail on its way, sent off the frame loop so the game never waits for
// the server. Poll() gives the outcome once it is known.
class MailOutbox {
 public:
  ~MailOutbox();
  // False while another mail is still on its way.
  bool Start(SmtpClient::Server server, std::string subject, std::string body, std::vector<std::string> attachments,
             std::filesystem::path folder);
  bool Busy() const { return pending_.valid(); }
  std::optional<SmtpClient::Result> Poll();

 private:
  std::future<SmtpClient::Result> pending_;
};
