// Host interface: the HTTP client of the game window. One blocking GET at a time into memory,
// with basic authentication, progress notifications and abort.
#pragma once

#include <cstdint>
#include <string>

namespace mvx {

// The notifications of one transfer, on the thread that called Get.
class TransferProgress {
 public:
  virtual ~TransferProgress() = default;
  // The response body is about to arrive; expectedBytes is 0 when the server did not say.
  virtual void Begin(std::int64_t expectedBytes) = 0;
  // More of the body arrived.
  virtual void Data(std::int64_t bytesSoFar) = 0;
  // The transfer is over, whatever its outcome (sent only after Begin).
  virtual void End() = 0;
  // Called regularly while the request runs, data or not: the moment a host may let its stop
  // button be pressed.
  virtual void Waiting() {}
};

struct HttpRequest {
  std::string url;
  bool basicAuth = false;
  std::string user;
  std::string password;
};

struct HttpResponse {
  bool ok = false;      // a 2xx status and the whole body arrived
  int status = 0;       // 0 when no response came
  std::string body;     // empty unless ok
  std::string error;    // why not ok, for logs and tests
};

struct HttpTimeouts {
  int connectMs = 10000;  // to open the connection
  int stallMs = 20000;    // without a byte arriving, headers or body
};

class HttpClient {
 public:
  // The request headers every GET of the game carries.
  static constexpr const char* kAccept = "text/html, */*";
  static constexpr const char* kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";

  virtual ~HttpClient() = default;
  virtual HttpResponse Get(const HttpRequest& request, TransferProgress* progress) = 0;
  // Ends the transfer in progress (the stop button); a Get that starts later is not affected.
  virtual void Abort() = 0;

  HttpTimeouts timeouts;
};

}  // namespace mvx
