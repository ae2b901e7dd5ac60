/*
 * Brings messages and timer changes to the thread this object lives in, through Qt's queued calls,
 * and runs the registered handlers there. A Send from another thread waits for a result record it
 * shares with the queued call, until that is filled in or Close sets the closed flag. The handler
 * and timer maps have no lock of their own and rely on being used on the window's thread.
 */
#include "platform/qt/window_messages.hpp"

#include <QThread>

namespace platform {

WindowMessages::WindowMessages(QObject* window) : QObject(window) {}

void WindowMessages::Handle(uint32_t message, Handler handler) {
  handlers_[message] = std::move(handler);
}

void WindowMessages::HandleTagged(uint32_t message, WParam tag,
                                  std::function<void(LParam)> action) {
  // Handle keeps one handler per number, so a second tag for the same message replaces the first.
  // With tag 7, wParam 7 answers 1 and wParam 8 answers 0.
  Handle(message, [tag, action = std::move(action)](WParam w, LParam l) {
    if (w != tag) return LResult{0};
    action(l);
    return LResult{1};
  });
}

LResult WindowMessages::Send(uint32_t message, WParam wParam, LParam lParam) {
  if (QThread::currentThread() == thread()) return Dispatch(message, wParam, lParam);
  // Shared, because Close can release the sender before the queued call has run, and that call
  // still writes here.
  auto pending = std::make_shared<PendingSend>();
  QMetaObject::invokeMethod(
      this,
      [this, pending, message, wParam, lParam] {
        const LResult result = Dispatch(message, wParam, lParam);
        std::lock_guard lock(sendMutex_);
        pending->result = result;
        pending->done = true;
        sendDone_.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(sendMutex_);
  // All senders share one condition variable, so each checks its own record on waking.
  sendDone_.wait(lock, [&] { return pending->done || closed_; });
  return pending->done ? pending->result : 0;
}

void WindowMessages::Post(uint32_t message, WParam wParam, LParam lParam) {
  QMetaObject::invokeMethod(
      this, [this, message, wParam, lParam] { Dispatch(message, wParam, lParam); },
      Qt::QueuedConnection);
}

void WindowMessages::Close() {
  std::lock_guard lock(sendMutex_);
  closed_ = true;
  sendDone_.notify_all();
}

void WindowMessages::SetTimer(int id, int periodMs, std::function<void()> onTick) {
  OnWindowThread([this, id, periodMs, onTick = std::move(onTick)]() mutable {
    std::unique_ptr<QTimer>& timer = timers_[id];
    if (!timer) timer = std::make_unique<QTimer>();
    // Without this the earlier onTick would go on running beside the new one.
    timer->disconnect();
    QObject::connect(timer.get(), &QTimer::timeout, this, std::move(onTick));
    timer->start(periodMs);
  });
}

void WindowMessages::KillTimer(int id) {
  OnWindowThread([this, id] {
    // Stopped but not erased: a timer's own tick may call this, and the timer must outlive its
    // signal.
    if (auto found = timers_.find(id); found != timers_.end()) found->second->stop();
  });
}

bool WindowMessages::TimerActive(int id) const {
  const auto found = timers_.find(id);
  return found != timers_.end() && found->second->isActive();
}

LResult WindowMessages::Dispatch(uint32_t message, WParam wParam, LParam lParam) {
  {
    // Released before the handler runs, so that a handler may call Close.
    std::lock_guard lock(sendMutex_);
    if (closed_) return 0;
  }
  const auto found = handlers_.find(message);
  return found == handlers_.end() ? 0 : found->second(wParam, lParam);
}

void WindowMessages::OnWindowThread(std::function<void()> work) {
  if (QThread::currentThread() == thread()) {
    work();
  } else {
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
  }
}

}  // namespace platform
