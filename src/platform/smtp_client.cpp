/*
 * Turns a server description and a message into one libcurl transfer and reports the outcome as a
 * flag and a text. Incomplete names the first setting that is missing; Send runs that check before
 * it touches libcurl, then builds the recipient list, headers and MIME parts, sets the options and
 * performs the transfer. The lists and the MIME tree are only lent to the handle, so Send keeps
 * them until the transfer has ended and frees them afterwards. Mailboxes and the subject pass
 * through OneLine on their way into headers.
 */
#include "platform/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/http_client.h"

namespace {
// A header value keeps no line breaks: a subject must not add header lines.
std::string OneLine(std::string text) {
  // Each break becomes its own space, so the length stays the same: "A\r\nB" turns into "A", two
  // spaces, "B".
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

std::string Bracketed(const std::string& mailbox) { return "<" + OneLine(mailbox) + ">"; }
}  // namespace

namespace SmtpClient {

std::string Incomplete(const Server& server) {
  if (server.url.empty()) return "no mail server is set";
  if (server.url.rfind("smtp://", 0) != 0 && server.url.rfind("smtps://", 0) != 0)
    return "the mail server must start with smtp:// or smtps://";
  if (server.user.empty()) return "no mail account is set";
  if (server.recipient.empty()) return "no recipient is set";
  return "";
}

Result Send(const Server& server, const Message& message, long timeoutSeconds) {
  Result result;
  result.error = Incomplete(server);
  if (!result.error.empty()) return result;
  HttpClient::GlobalInit();
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "the mail client could not start";
    return result;
  }
  bool loopback = HttpClient::IsLoopbackUrl(server.url);
  bool tls = server.requireTls || !loopback;
  char errorText[CURL_ERROR_SIZE] = {};
  curl_slist* recipients = curl_slist_append(nullptr, Bracketed(server.recipient).c_str());
  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, ("From: " + Bracketed(server.user)).c_str());
  headers = curl_slist_append(headers, ("To: " + Bracketed(server.recipient)).c_str());
  headers = curl_slist_append(headers, ("Subject: " + OneLine(message.subject)).c_str());

  curl_mime* mime = curl_mime_init(curl);
  curl_mimepart* part = curl_mime_addpart(mime);
  curl_mime_data(part, message.body.c_str(), CURL_ZERO_TERMINATED);
  curl_mime_type(part, "text/plain; charset=utf-8");
  bool filesOk = true;
  for (const Attachment& a : message.attachments) {
    part = curl_mime_addpart(mime);
    // libcurl reports an unreadable file here, but reads the contents during the transfer. A
    // failure is only noted, so the loop still finishes and the shared cleanup below runs.
    if (curl_mime_filedata(part, a.file.string().c_str()) != CURLE_OK) filesOk = false;
    // Must follow curl_mime_filedata, which sets the part's file name from the path; this replaces
    // it.
    curl_mime_filename(part, a.name.c_str());
    curl_mime_type(part, "application/json");
    curl_mime_encoder(part, "base64");
  }

  curl_easy_setopt(curl, CURLOPT_URL, server.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // CURLUSESSL_ALL fails the send if the connection cannot be encrypted, while CURLUSESSL_TRY goes
  // on without. With requireTls false, a remote host still gets ALL because loopback is false.
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(tls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
  curl_easy_setopt(curl, CURLOPT_USERNAME, server.user.c_str());
  if (!server.password.empty()) curl_easy_setopt(curl, CURLOPT_PASSWORD, server.password.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, Bracketed(server.user).c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
  // Keeps libcurl from using signals for its timeouts, which matters when the send runs on a
  // worker thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  CURLcode code = filesOk ? curl_easy_perform(curl) : CURLE_READ_ERROR;
  if (code == CURLE_OK) {
    result.ok = true;
    result.error.clear();
  } else {
    // errorText starts zeroed, so an empty first character means libcurl wrote no detail and the
    // general text for the code is used.
    result.error = !filesOk ? "an attachment could not be read" : (errorText[0] ? errorText : curl_easy_strerror(code));
  }
  curl_mime_free(mime);
  curl_slist_free_all(headers);
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  return result;
}

}  // namespace SmtpClient
