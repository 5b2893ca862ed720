/*
 * Runs blocking GET requests through libcurl and packs the outcome into a Reply. Get settles the
 * address before a transfer handle exists: https passes, and http passes only with a host that
 * IsLoopbackUrl accepts. During the transfer libcurl hands the body piece by piece to Collect,
 * which appends it to the Reply. Get and IsLoopbackUrl both go through GlobalInit, so neither
 * depends on the caller having set libcurl up.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <mutex>

namespace {
size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* out = static_cast<std::string*>(user);
  // A reply larger than any language entry's translation is cut off: a
  // service that sends megabytes is not answering our question.
  constexpr size_t kMaxReply = 4u << 20;
  size_t n = size * count;
  // Returning fewer bytes than were offered makes libcurl abort, so Get reports an error. With
  // 4,194,000 bytes held, a block of 400 would pass 4,194,304 and is refused whole.
  if (out->size() + n > kMaxReply) return 0;
  out->append(data, n);
  return n;
}

std::string LowerScheme(std::string_view url) {
  std::string scheme;
  for (char c : url) {
    if (c == ':') break;
    scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return scheme;
}
}  // namespace

namespace HttpClient {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsLoopbackUrl(std::string_view url) {
  GlobalInit();
  CURLU* u = curl_url();
  if (!u) return false;
  std::string text(url);
  bool loopback = false;
  char* host = nullptr;
  if (curl_url_set(u, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
    std::string h = host;
    loopback = h == "localhost" || h == "[::1]" || h == "::1" || h.rfind("127.", 0) == 0;
    // "127.x" must be a whole dotted address, not a name such as 127.example.com.
    if (h.rfind("127.", 0) == 0)
      for (char c : h)
        if (c != '.' && (c < '0' || c > '9')) loopback = false;
  }
  curl_free(host);
  curl_url_cleanup(u);
  return loopback;
}

std::string Escape(std::string_view text) {
  std::string out;
  static const char* kHex = "0123456789ABCDEF";
  // The bytes must be unsigned, or those above 127 would index before the table. The two bytes of
  // "é", C3 A9, become "%C3%A9".
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                 c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

Reply Get(const std::string& url, const std::vector<std::string>& headers, long timeoutSeconds) {
  Reply reply;
  std::string scheme = LowerScheme(url);
  if (scheme != "https" && !(scheme == "http" && IsLoopbackUrl(url))) {
    reply.error = "only https addresses (or http on this machine) are used";
    return reply;
  }
  GlobalInit();
  CURL* curl = curl_easy_init();
  if (!curl) {
    reply.error = "the web client could not start";
    return reply;
  }
  curl_slist* list = nullptr;
  for (const std::string& h : headers) list = curl_slist_append(list, h.c_str());
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
  // Keeps libcurl from using signals for timeouts, which do not mix with requests on worker
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // No redirects: a redirect could lead the key to another host.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  CURLcode code = curl_easy_perform(curl);
  // Read before the result is judged, so a transfer that broke off after its headers still carries
  // their status.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  if (code != CURLE_OK) {
    reply.error = errorText[0] ? errorText : curl_easy_strerror(code);
  } else if (reply.status < 200 || reply.status > 299) {
    reply.error = "the service answered with status " + std::to_string(reply.status);
  } else {
    reply.ok = true;
  }
  // libcurl keeps only a pointer to the header list, so it is freed after the transfer.
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return reply;
}

}  // namespace HttpClient
