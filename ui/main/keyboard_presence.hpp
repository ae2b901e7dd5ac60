// Following the keyboard's arrivals and removals. Each change of the device count runs on one
// worker thread, one change at a time and in the order of the events: an arrival reads the
// keyboard's facts, and what the window's reload shows of it, and has the window take that in; a
// removal forgets the active profile, closes the secondary windows and puts the main window away.
// Once the window is ready the tray icon follows, and the first arrival of a run may open the
// window.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "model/keyboard_arrival.hpp"
#include "ui/main/main_context.hpp"
#include "ui/main/tray_state.hpp"

namespace ui {

class KeyboardPresence {
 public:
  // Hears the device count from the context's events. `suppressAutoOpen` is set by "/Start", by
  // the window when no keyboard is there at start, and here after the first arrival. `putAway`
  // puts the main window away (on the window's thread) when the keyboard goes.
  KeyboardPresence(const MainContext& context, TrayState& tray, std::atomic<bool>& suppressAutoOpen,
                   std::function<void()> putAway);
  ~KeyboardPresence();
  KeyboardPresence(const KeyboardPresence&) = delete;
  KeyboardPresence& operator=(const KeyboardPresence&) = delete;

  // Opens the link, the consumer unit first, then the command unit, and queues a run for the
  // keyboards counted then; with none there, no arrival opens the window.
  void Start();
  // Queues a run for the count.
  void DeviceCountChanged(int count);
  // The window has finished its initialisation: runs may go on to the tray icon.
  void WindowReady();
  int LastDeviceCount() const { return lastDeviceCount_; }
  // The arrival the worker read for the window's reload ("PROF"); read now, on the caller's
  // thread, when none waits (a reload asked for by anything else). The window's thread.
  model::KeyboardArrival TakeArrival();

  // Stops hearing the device count and stops the worker, waiting for a count being handed in and
  // for a run in progress; nothing more reaches the window or this presence. The window's
  // messages must be closed first, so a run waiting on the window is released.
  void Shutdown();

 private:
  void WorkerLoop();
  void HandleCount(int count);
  void Arrival();
  void Removal();
  bool WaitForWindow();

  const MainContext& context_;
  TrayState& tray_;
  std::atomic<bool>& suppressAutoOpen_;
  std::function<void()> putAway_;
  std::atomic<int> lastDeviceCount_{0};

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<int> counts_;
  std::optional<model::KeyboardArrival> arrival_;  // read, until the window takes it
  bool windowReady_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace ui
