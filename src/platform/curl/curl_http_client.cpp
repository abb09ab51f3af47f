/*
 * Performs one blocking HTTP GET with libcurl and collects the body in memory. Get builds a
 * Transfer record that the header, body and progress callbacks share through their user pointer.
 * The callbacks mark activity time, start the progress notifications once, append body bytes and
 * decide whether to stop. Abort sets an atomic flag that the progress callback polls, and Get
 * clears it at its start. After the transfer, Get maps the outcome to an HttpResponse, which is ok
 * only for a 2xx status with no curl error.
 */
#include "platform/curl/curl_http_client.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace mvx {

namespace {

using Clock = std::chrono::steady_clock;

// What the callbacks of one transfer share.
struct Transfer {
  TransferProgress* progress = nullptr;
  CURL* curl = nullptr;
  const std::atomic<bool>* abort = nullptr;
  int stallMs = 0;
  std::string body;
  bool begun = false;
  bool stalled = false;
  bool aborted = false;
  Clock::time_point lastActivity = Clock::now();

  // Runs once per transfer, from whichever comes first: the end of a final header block or the
  // first body bytes. An unknown length (-1) is passed on as 0.
  void Begin() {
    if (begun) return;
    begun = true;
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (progress) progress->Begin(length > 0 ? static_cast<std::int64_t>(length) : 0);
  }
};

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  t->lastActivity = Clock::now();
  // The blank line ends a header block; the body follows the block of a final status.
  const bool blank = (n == 2 && data[0] == '\r' && data[1] == '\n') || (n == 1 && data[0] == '\n');
  if (blank) {
    long code = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &code);
    // An interim block such as 100 Continue ends with a code below 200 and does not start the
    // body.
    if (code >= 200) t->Begin();
  }
  return n;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  t->lastActivity = Clock::now();
  t->Begin();
  t->body.append(data, n);
  if (t->progress) t->progress->Data(static_cast<std::int64_t>(t->body.size()));
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // A nonzero return makes libcurl stop the transfer with an error; the flags set here tell Get
  // which reason applied.
  if (*t->abort) {
    t->aborted = true;
    return 1;
  }
  const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t->lastActivity);
  // With stallMs 20000 and the last byte 20001 ms ago, the transfer stops as stalled; stallMs 0
  // turns the check off.
  if (t->stallMs > 0 && idle.count() > t->stallMs) {
    t->stalled = true;
    return 1;
  }
  if (t->progress) t->progress->Waiting();
  // The stop button may have been pressed while the host let events run.
  if (*t->abort) {
    t->aborted = true;
    return 1;
  }
  return 0;
}

// A server on this machine is never reached through a proxy, whatever the environment says
// about other hosts.
std::string NoProxyList() {
  std::string list = "127.0.0.1,localhost,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    if (const char* v = std::getenv(name); v && *v) {
      list += ',';
      list += v;
      break;
    }
  }
  return list;
}

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

CurlHttpClient::CurlHttpClient() {
  static std::once_flag once;
  // libcurl's global setup runs once per process, however many clients are made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttpClient::~CurlHttpClient() = default;

HttpResponse CurlHttpClient::Get(const HttpRequest& request, TransferProgress* progress) {
  // Clearing the flag here means an Abort that came before this call has no effect on it.
  abort_ = false;
  HttpResponse response;
  std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
  if (!curl) {
    response.error = "curl_easy_init";
    return response;
  }
  // The header list is held until Get returns, because libcurl uses it during curl_easy_perform
  // rather than copying it.
  std::unique_ptr<curl_slist, ListDeleter> headers(
      curl_slist_append(nullptr, (std::string("Accept: ") + kAccept).c_str()));
  const std::string noProxy = NoProxyList();

  Transfer t;
  t.progress = progress;
  t.curl = curl.get();
  t.abort = &abort_;
  t.stallMs = timeouts.stallMs;

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  // Redirects are not followed, so a 3xx answer ends as an error such as "HTTP 302".
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_NOPROXY, noProxy.c_str());
  curl_easy_setopt(c, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connectMs));
  // Credentials are sent when at least one of user and password is nonempty.
  if (request.basicAuth && !(request.user.empty() && request.password.empty())) {
    curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    curl_easy_setopt(c, CURLOPT_USERNAME, request.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, request.password.c_str());
  }
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);

  const CURLcode rc = curl_easy_perform(c);
  long code = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
  response.status = static_cast<int>(code);
  // End pairs with Begin; a transfer that never reached a body sends neither.
  if (t.begun && progress) progress->End();

  if (rc == CURLE_OK && code >= 200 && code < 300) {
    response.ok = true;
    response.body = std::move(t.body);
  } else if (t.aborted) {
    response.error = "aborted";
  } else if (t.stalled) {
    response.error = "no data for " + std::to_string(timeouts.stallMs) + " ms";
  } else if (rc != CURLE_OK) {
    response.error = curl_easy_strerror(rc);
  } else {
    response.error = "HTTP " + std::to_string(code);
  }
  return response;
}

}  // namespace mvx
