// The HTTP client on libcurl: blocking GET into memory on the calling thread.
#pragma once

#include <atomic>

#include "platform/http_client.h"

namespace mvx {

class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpResponse Get(const HttpRequest& request, TransferProgress* progress) override;
  void Abort() override { abort_ = true; }

 private:
  std::atomic<bool> abort_{false};
};

}  // namespace mvx
