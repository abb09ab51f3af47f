// A small HTTP server of game files, listening on 127.0.0.1 only: GET of prefix + a relative
// name answers the file of that name in its folder, behind basic authentication when given
// credentials. Tests can make it answer 404, stall or cut a transfer for a name.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace mvx::content {

inline constexpr int kDefaultPort = 8731;
inline constexpr const char* kDefaultPrefix = "/adv/vendaro/";

struct ServerOptions {
  std::string root;                    // the folder served
  std::string prefix = kDefaultPrefix;  // starts and ends with "/"
  std::string login;                   // empty: no authentication
  std::string password;
  int port = 0;                        // 0: any free port
  std::ostream* log = nullptr;         // one line per request
};

// What a test makes the server do for one name, in place of serving the file.
enum class Fault {
  NotFound,  // 404
  Stall,     // headers with the file's Content-Length, then nothing until the server stops
  Cut,       // headers with the file's Content-Length, half the bytes, then the connection closes
};

// One request as the server saw it.
struct RequestRecord {
  std::string path;           // decoded
  std::string authorization;  // the header as sent
  std::string userAgent;
  std::string accept;
  int status = 0;
};

class ContentServer {
 public:
  explicit ContentServer(ServerOptions options);
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // Binds 127.0.0.1 and serves on a thread of its own; false when the port cannot be bound.
  bool Start();
  // Ends every stalled answer, then the server.
  void Stop();
  int Port() const;
  // http://127.0.0.1:PORT + prefix.
  std::string BaseUrl() const;

  void SetFault(const std::string& name, Fault fault);
  void ClearFault(const std::string& name);
  std::vector<RequestRecord> Requests() const;
  // How many requests named this file (relative to the prefix).
  int RequestsFor(const std::string& name) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mvx::content
