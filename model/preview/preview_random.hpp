// Where the preview's chance comes from: a small generator reseeded from the clock's seconds,
// so that steps within one second draw the same numbers, as the effects were designed to.
#pragma once

#include <cstdint>
#include <functional>

namespace model {

// The current time in whole seconds; tests give a clock of their own.
using SecondsClock = std::function<int64_t()>;
int64_t WallClockSeconds();

// The C standard's sample generator: the same numbers for the same seed on every platform.
class SeededRandom {
 public:
  static constexpr int kMax = 32767;

  void Seed(uint32_t seed) { next_ = seed; }
  // 0 to kMax.
  int Next() {
    next_ = next_ * 1103515245u + 12345u;
    return static_cast<int>((next_ / 65536u) % (kMax + 1u));
  }

 private:
  uint32_t next_ = 1;
};

}  // namespace model
