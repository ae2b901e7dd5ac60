// The custom messages and timers of one window. Handlers are registered by message number; a
// message can be sent (the handler runs on the window's thread and the sender waits for its
// result, from whatever thread it sends) or posted (queued, the sender goes on). Timers are kept
// by id, as the windows know them, and can be set or killed from any thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

using WParam = uintptr_t;
using LParam = intptr_t;
using LResult = intptr_t;

class WindowMessages : public QObject {
 public:
  using Handler = std::function<LResult(WParam, LParam)>;

  // Lives in the window's thread and ends with it.
  explicit WindowMessages(QObject* window);

  // Registers the handler of a message number, replacing any earlier one. Set up handlers on
  // the window's thread, before messages can arrive.
  void Handle(uint32_t message, Handler handler);
  // A handler of the messages that carry `tag` in their wParam; it gets the lParam and answers 1.
  // Messages with another tag are left unhandled (0).
  void HandleTagged(uint32_t message, WParam tag, std::function<void(LParam)> action);

  // Runs the handler and returns its result; 0 when the message has no handler. From another
  // thread it blocks until the window's thread has handled the message, or the window closed.
  LResult Send(uint32_t message, WParam wParam = 0, LParam lParam = 0);
  void Post(uint32_t message, WParam wParam = 0, LParam lParam = 0);

  // The window is ending: a thread waiting in Send is released with 0, and messages not yet
  // handled, and every later one, are dropped. So the window's thread may wait for its workers
  // while one of them is sending to it.
  void Close();

  // Starts or restarts timer `id` with the period; onTick runs on the window's thread.
  void SetTimer(int id, int periodMs, std::function<void()> onTick);
  void KillTimer(int id);
  bool TimerActive(int id) const;

 private:
  LResult Dispatch(uint32_t message, WParam wParam, LParam lParam);
  // Runs work on the window's thread: at once when already there, else queued.
  void OnWindowThread(std::function<void()> work);

  // One send from another thread: the window's thread fills in the result.
  struct PendingSend {
    bool done = false;
    LResult result = 0;
  };

  std::map<uint32_t, Handler> handlers_;
  std::mutex sendMutex_;
  std::condition_variable sendDone_;
  bool closed_ = false;
  std::map<int, std::unique_ptr<QTimer>> timers_;
};

}  // namespace platform
