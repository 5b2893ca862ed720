// Sends one e-mail over SMTP with libcurl: a plain-text body and files as
// attachments. The server is whatever the player or distributor entered;
// nothing about it is built in. TLS is required (STARTTLS or smtps://, with
// the server's certificate checked) unless the server is this machine and
// the caller did not ask for it. A send blocks its caller until the server
// has answered or the time limit passed, so callers run it off the frame
// loop. The password goes only to libcurl: it is never in an error text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace SmtpClient {

struct Server {
  std::string url;       // "smtp://host:587" or "smtps://host:465"
  std::string user;      // the account; also the sender's mailbox
  std::string password;  // may be empty (no login)
  std::string recipient;
  bool requireTls = true;  // ignored (always on) unless the host is loopback
};

struct Attachment {
  std::filesystem::path file;
  std::string name;  // the name the receiver sees
};

struct Message {
  std::string subject;
  std::string body;
  std::vector<Attachment> attachments;
};

struct Result {
  bool ok = false;
  std::string error;  // why it failed, for the player
};

// What is missing before `server` can be used; empty when it is complete.
std::string Incomplete(const Server& server);
Result Send(const Server& server, const Message& message, long timeoutSeconds = 60);

}  // namespace SmtpClient
