// Plain web requests for the developer tools (the translator). A request
// blocks its caller until the reply or the time limit, so callers run it
// off the frame loop. Plain http is allowed only to this machine (loopback);
// every other address must use https with the certificate checked, so a
// configured service's key never crosses the network in the clear.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace HttpClient {

struct Reply {
  bool ok = false;    // a reply with a 2xx status arrived
  long status = 0;    // the HTTP status, 0 when none arrived
  std::string body;   // the reply's text
  std::string error;  // why it failed; never holds request headers
};

// Whether the URL's host is this machine (127.0.0.0/8, ::1 or "localhost").
bool IsLoopbackUrl(std::string_view url);
// Percent-escapes a UTF-8 text for a query value.
std::string Escape(std::string_view text);
// Makes libcurl ready once, before any worker thread starts a request.
void GlobalInit();

// GET `url` with extra header lines ("Name: value"). Refuses plain http to
// any host but loopback.
Reply Get(const std::string& url, const std::vector<std::string>& headers, long timeoutSeconds = 20);

}  // namespace HttpClient
