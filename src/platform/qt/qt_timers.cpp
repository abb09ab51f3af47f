#include "platform/qt/qt_timers.h"

namespace mvx {

QtTimers::QtTimers(QObject* parent) : QObject(parent), timer1_(this), timer2_(this) {
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer2_.setObjectName(QStringLiteral("Timer2"));
  timer1_.setInterval(1000);
  timer1_.setTimerType(Qt::CoarseTimer);
  timer2_.setTimerType(Qt::PreciseTimer);
  connect(&timer1_, &QTimer::timeout, this, [this] {
    if (onTimer1_) onTimer1_();
  });
  connect(&timer2_, &QTimer::timeout, this, [this] {
    if (onTimer2_) onTimer2_();
  });
}

void QtTimers::SetHandlers(std::function<void()> onTimer1, std::function<void()> onTimer2) {
  onTimer1_ = std::move(onTimer1);
  onTimer2_ = std::move(onTimer2);
}

void QtTimers::SetTimer1(bool on) {
  if (on)
    timer1_.start();
  else
    timer1_.stop();
}

void QtTimers::SetTimer2(bool on, int intervalMs) {
  // A QTimer at 0 ms would fire on every idle pass of the event loop; a timer of the game
  // never ticks at an interval of zero or less.
  if (!on || intervalMs <= 0) {
    timer2_.stop();
    return;
  }
  timer2_.setInterval(intervalMs);
  timer2_.start();
}

}  // namespace mvx
