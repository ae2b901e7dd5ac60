#include "model/preview/preview_random.hpp"

#include <chrono>

namespace model {

// Drops the fraction of a second, so calls within one second return the same value.
int64_t WallClockSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace model
