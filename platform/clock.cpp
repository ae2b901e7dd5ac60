/*
 * Wraps the steady clock, cut to whole milliseconds, and a sleep that blocks only the calling
 * thread.
 */
#include "platform/clock.hpp"

#include <thread>

namespace platform {

uint64_t TickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<Milliseconds>(now).count());
}

void Sleep(Milliseconds duration) {
  std::this_thread::sleep_for(duration);
}

}  // namespace platform
