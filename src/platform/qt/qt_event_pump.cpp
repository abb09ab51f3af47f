/*
 * Qt side of the event pump: runs queued Qt events and sleeps the calling thread.
 */
#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>
#include <QThread>

namespace mvx {

void QtEventPump::ProcessPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtEventPump::SleepMs(int ms) {
  // Zero or negative waits return at once.
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace mvx
