// Monotonic milliseconds and sleeping: what the program's timing is measured with.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

using Milliseconds = std::chrono::milliseconds;

// Milliseconds since an arbitrary fixed point; never goes backwards.
uint64_t TickCount();

void Sleep(Milliseconds duration);

}  // namespace platform
