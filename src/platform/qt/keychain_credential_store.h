// The club password in the desktop's credential store (Secret Service through QtKeychain),
// service "Moravex", one entry per game under its base name. Calls block on a local event loop
// for a short time; when the store errs or does not answer in time, secrets are kept in memory
// for the rest of the run and never written anywhere.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "platform/host.h"

namespace QKeychain {
class Job;
}

namespace mvx {

class KeychainCredentialStore : public CredentialStore {
 public:
  explicit KeychainCredentialStore(QString service = QStringLiteral("Moravex"),
                                   int timeoutMs = 3000);

  std::optional<std::string> Fetch(const std::string& key) override;
  bool Store(const std::string& key, const std::string& secret) override;
  bool Erase(const std::string& key) override;

  // True once the store has failed and secrets live in memory only.
  bool InMemoryOnly() const { return inMemoryOnly_; }

 private:
  enum class Outcome { Done, NotFound, Failed };
  // Starts a job and waits for its end or the time-out; onSuccess reads a finished job.
  Outcome Run(QKeychain::Job* job, const std::function<void(QKeychain::Job&)>& onSuccess = {});

  QString service_;
  int timeoutMs_;
  bool inMemoryOnly_ = false;
  MemoryCredentialStore memory_;
};

}  // namespace mvx
