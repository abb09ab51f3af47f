// "Let pending events run", a monotonic millisecond clock and a blocking sleep, on Qt.
#pragma once

#include <QElapsedTimer>

#include "platform/host.h"

namespace mvx {

class QtEventPump : public EventPump {
 public:
  QtEventPump() { clock_.start(); }
  void ProcessPendingEvents() override;
  std::int64_t NowMs() override { return clock_.elapsed(); }
  void SleepMs(int ms) override;

 private:
  QElapsedTimer clock_;
};

}  // namespace mvx
