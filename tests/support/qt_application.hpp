// The one QApplication of a widget test executable, made on first use (on Qt's offscreen platform
// unless the environment names another), and a wait that keeps the event loop turning.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace zelvor_test {

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "zelvor-widget-test";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: it must outlive every widget and static of the test run.
  static auto* app = new QApplication(argc, argv);
  return *app;
}

// Handles events until the condition holds or the time is up; the condition's last value. The
// events waiting are always handled once, however long a loaded machine kept the caller off the
// processor: a short wait still runs what was queued before it.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
  QElapsedTimer clock;
  clock.start();
  bool handledOnce = false;
  while (!condition()) {
    if (handledOnce && clock.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
    handledOnce = true;
  }
  return true;
}

}  // namespace zelvor_test
