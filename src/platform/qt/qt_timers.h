// The game's two script timers as QTimers: Timer1 (the game clock, every second) and Timer2
// (the runtime script, at the interval a script sets).
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/host.h"

namespace mvx {

class QtTimers : public QObject, public Timers {
  Q_OBJECT
 public:
  explicit QtTimers(QObject* parent = nullptr);

  // What the ticks do; set once the game exists.
  void SetHandlers(std::function<void()> onTimer1, std::function<void()> onTimer2);

  void SetTimer1(bool on) override;
  void SetTimer2(bool on, int intervalMs) override;

  QTimer& Timer1() { return timer1_; }
  QTimer& Timer2() { return timer2_; }

 private:
  QTimer timer1_;
  QTimer timer2_;
  std::function<void()> onTimer1_;
  std::function<void()> onTimer2_;
};

}  // namespace mvx
