#include "platform/qt/keychain_credential_store.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include "platform/qt/qt_text.h"

namespace mvx {

KeychainCredentialStore::KeychainCredentialStore(QString service, int timeoutMs)
    : service_(std::move(service)), timeoutMs_(timeoutMs) {}

KeychainCredentialStore::Outcome KeychainCredentialStore::Run(
    QKeychain::Job* job, const std::function<void(QKeychain::Job&)>& onSuccess) {
  job->setAutoDelete(true);
  // A secret written in the clear beside the settings is what the store exists to avoid.
  job->setInsecureFallback(false);

  QEventLoop loop;
  bool finished = false;
  QKeychain::Error error = QKeychain::NoError;
  // The loop is the connection's context: a job that answers after the time-out, when this
  // frame is gone, finds nobody listening.
  QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
    finished = true;
    error = j->error();
    if (error == QKeychain::NoError && onSuccess) onSuccess(*j);
    loop.quit();
  });
  QTimer::singleShot(timeoutMs_, &loop, &QEventLoop::quit);
  job->start();
  // The player's clicks and keys wait: this runs while the window is being created or closed.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!finished) return Outcome::Failed;
  if (error == QKeychain::NoError) return Outcome::Done;
  if (error == QKeychain::EntryNotFound) return Outcome::NotFound;
  return Outcome::Failed;
}

std::optional<std::string> KeychainCredentialStore::Fetch(const std::string& key) {
  if (inMemoryOnly_) return memory_.Fetch(key);
  auto* job = new QKeychain::ReadPasswordJob(service_);
  job->setKey(ToQt(key));
  std::optional<std::string> secret;
  const Outcome outcome = Run(job, [&secret](QKeychain::Job& j) {
    secret = FromQt(static_cast<QKeychain::ReadPasswordJob&>(j).textData());
  });
  switch (outcome) {
    case Outcome::Done:
      return secret;
    case Outcome::NotFound:
      return std::nullopt;
    case Outcome::Failed:
      break;
  }
  inMemoryOnly_ = true;
  return memory_.Fetch(key);
}

bool KeychainCredentialStore::Store(const std::string& key, const std::string& secret) {
  if (!inMemoryOnly_) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(ToQt(key));
    job->setTextData(ToQt(secret));
    if (Run(job) == Outcome::Done) return true;
    inMemoryOnly_ = true;
  }
  return memory_.Store(key, secret);
}

bool KeychainCredentialStore::Erase(const std::string& key) {
  if (!inMemoryOnly_) {
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(ToQt(key));
    switch (Run(job)) {
      case Outcome::Done:
        return true;
      case Outcome::NotFound:
        return false;
      case Outcome::Failed:
        inMemoryOnly_ = true;
        break;
    }
  }
  return memory_.Erase(key);
}

}  // namespace mvx
