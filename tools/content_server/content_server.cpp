#include "content_server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace mvx::content {

namespace fs = std::filesystem;

namespace {

// Standard Base64 with '=' padding, used only to build the expected Authorization value. Full
// three-byte groups become four characters. A leftover of one or two bytes becomes two or three
// characters padded to four, so 7 bytes give 12 characters ending in "==".
std::string Base64(const std::string& in) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // The test i + 2 < size stops the loop before a group that is not full, which leaves 0, 1 or 2
  // bytes for the tail below.
  for (; i + 2 < in.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) |
                       (static_cast<unsigned char>(in[i + 1]) << 8) |
                       static_cast<unsigned char>(in[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (i < in.size()) {
    unsigned v = static_cast<unsigned char>(in[i]) << 16;
    if (i + 1 < in.size()) v |= static_cast<unsigned char>(in[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < in.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// A name inside the served folder: relative, no "..", no empty component.
bool IsServableName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  // Using <= lets a trailing "/" produce one last empty part, so "img/" is rejected like "a//b".
  // For "img/x.bmp" the parts are "img" and "x.bmp".
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

bool ReadWhole(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Only a stream error counts as failure, so an empty file reads as success with no bytes.
  return !in.bad();
}

}  // namespace

struct ContentServer::Impl {
  ServerOptions options;
  httplib::Server server;
  std::thread thread;
  // Set by the listen thread when the loop returns, so Start stops waiting even if listening
  // failed.
  std::atomic<bool> listenEnded{false};
  int port = 0;
  fs::path root;

  // Guards faults, requests, stopping and writes to the log stream; it is mutable so the const
  // readers can lock it.
  mutable std::mutex mutex;
  // Stalled answers wait on this until stopping is set.
  std::condition_variable released;
  bool stopping = false;
  std::map<std::string, Fault> faults;
  std::vector<RequestRecord> requests;

  void Handle(const httplib::Request& req, httplib::Response& res);
  void Serve(const std::string& name, httplib::Response& res);
  void Log(const httplib::Request& req, const httplib::Response& res);
};

ContentServer::ContentServer(ServerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

ContentServer::~ContentServer() { Stop(); }

bool ContentServer::Start() {
  Impl& m = *impl_;
  std::error_code ec;
  // Canonical so that Serve can compare resolved file paths against it component by component.
  m.root = fs::canonical(m.options.root, ec);
  if (ec || !fs::is_directory(m.root)) return false;
  // The handlers capture the Impl by reference. The Impl is owned by impl_, and the destructor's
  // Stop joins the thread before it goes away.
  m.server.Get(".*", [&m](const httplib::Request& req, httplib::Response& res) { m.Handle(req, res); });
  m.server.set_logger([&m](const httplib::Request& req, const httplib::Response& res) { m.Log(req, res); });
  if (m.options.port == 0) {
    // Port 0 asks for any free port, and the chosen one is returned here; a value of 0 or less
    // means binding failed.
    m.port = m.server.bind_to_any_port("127.0.0.1");
    if (m.port <= 0) return false;
  } else {
    if (!m.server.bind_to_port("127.0.0.1", m.options.port)) return false;
    m.port = m.options.port;
  }
  m.thread = std::thread([&m] {
    m.server.listen_after_bind();
    m.listenEnded = true;
  });
  // Until the loop runs, stop() would find nothing to stop and the thread would never end.
  while (!m.server.is_running() && !m.listenEnded)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // False when the loop ended before it ever ran.
  return m.server.is_running();
}

// Safe to call twice, as the destructor does after an explicit Stop, because the thread is no
// longer joinable after the first join.
void ContentServer::Stop() {
  Impl& m = *impl_;
  {
    std::lock_guard lock(m.mutex);
    // Set before server.stop(). Stalled content providers only return once they see it, and the
    // server cannot finish its connections while they wait.
    m.stopping = true;
  }
  m.released.notify_all();
  if (m.thread.joinable()) {
    m.server.stop();
    m.thread.join();
  }
}

int ContentServer::Port() const { return impl_->port; }

std::string ContentServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + impl_->options.prefix;
}

void ContentServer::SetFault(const std::string& name, Fault fault) {
  std::lock_guard lock(impl_->mutex);
  impl_->faults[name] = fault;
}

void ContentServer::ClearFault(const std::string& name) {
  std::lock_guard lock(impl_->mutex);
  impl_->faults.erase(name);
}

std::vector<RequestRecord> ContentServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

int ContentServer::RequestsFor(const std::string& name) const {
  // Records keep the full request path, so the name is compared with the prefix added back.
  const std::string path = impl_->options.prefix + name;
  std::lock_guard lock(impl_->mutex);
  return static_cast<int>(std::count_if(impl_->requests.begin(), impl_->requests.end(),
                                        [&](const RequestRecord& r) { return r.path == path; }));
}

void ContentServer::Impl::Handle(const httplib::Request& req, httplib::Response& res) {
  RequestRecord record;
  record.path = req.path;
  record.authorization = req.get_header_value("Authorization");
  record.userAgent = req.get_header_value("User-Agent");
  record.accept = req.get_header_value("Accept");

  const std::string& prefix = options.prefix;
  // Credentials are checked before the path, so without them even a path outside the prefix gets
  // 401, not 404.
  const bool authorised =
      options.login.empty() ||
      record.authorization == "Basic " + Base64(options.login + ":" + options.password);
  if (!authorised) {
    res.status = 401;
    res.set_header("WWW-Authenticate", "Basic realm=\"adv\"");
  } else if (req.path.compare(0, prefix.size(), prefix) != 0) {
    res.status = 404;
  } else if (const std::string name = req.path.substr(prefix.size()); !IsServableName(name)) {
    res.status = 403;
  } else {
    Serve(name, res);
  }
  // For Stall and Cut this records 200, because the status is set before the body is sent.
  record.status = res.status;
  std::lock_guard lock(mutex);
  requests.push_back(std::move(record));
}

void ContentServer::Impl::Serve(const std::string& name, httplib::Response& res) {
  std::optional<Fault> fault;
  {
    std::lock_guard lock(mutex);
    // The fault is copied out so the lock is not held while the file is read.
    if (auto it = faults.find(name); it != faults.end()) fault = it->second;
  }
  // NotFound answers 404 without looking at the disk, whether or not the file exists.
  if (fault == Fault::NotFound) {
    res.status = 404;
    return;
  }
  // The file must lie inside the folder, links followed.
  std::error_code ec;
  // weakly_canonical follows links, so a link inside the folder that points outside it resolves to
  // a path that fails the check below.
  const fs::path path = fs::weakly_canonical(root / name, ec);
  // The file is inside only if every component of root matches the start of path; for a root of
  // /srv/d, /srv/d/x.bmp passes and /srv/e/x.bmp does not.
  const auto [inside, rootEnd] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  std::string bytes;
  if (ec || inside != root.end() || !fs::is_regular_file(path, ec) || !ReadWhole(path, bytes)) {
    res.status = 404;
    return;
  }
  res.status = 200;
  if (!fault) {
    res.set_content(bytes, "application/octet-stream");
    return;
  }
  const std::size_t length = bytes.size();
  if (*fault == Fault::Cut) {
    // The declared length is the whole file, but only half is written and returning false closes
    // the connection; a 10-byte file sends 5 bytes.
    res.set_content_provider(length, "application/octet-stream",
                             [bytes](std::size_t, std::size_t, httplib::DataSink& sink) {
                               sink.write(bytes.data(), bytes.size() / 2);
                               return false;  // closes the connection short of the length
                             });
  } else {
    res.set_content_provider(length, "application/octet-stream",
                             [this](std::size_t, std::size_t, httplib::DataSink&) {
                               std::unique_lock lock(mutex);
                               // Blocks this connection's worker until Stop sets stopping; after
                               // that, later stalled requests return at once.
                               released.wait(lock, [this] { return stopping; });
                               return false;
                             });
  }
}

void ContentServer::Impl::Log(const httplib::Request& req, const httplib::Response& res) {
  if (!options.log) return;
  // The shared mutex keeps lines from concurrent requests from interleaving.
  std::lock_guard lock(mutex);
  *options.log << req.remote_addr << " " << req.method << " " << req.path << " " << res.status
               << " " << res.body.size() << "\n"
               << std::flush;
}

}  // namespace mvx::content
