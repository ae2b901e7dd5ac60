// The waits of the device link. The defaults are the keyboard's; tests shorten them.
#pragma once

#include <functional>

#include "platform/clock.hpp"

namespace device {

struct LinkTiming {
  platform::Milliseconds replyTimeout{1000};  // wait for one reply
  platform::Milliseconds busyTakeover{1001};  // an attempt that finds the slot busy waits this long
  platform::Milliseconds retryPause{10};      // between attempts
  platform::Milliseconds endPause{10};        // before the end of a configuration exchange
  // How long an exchange waits for another process's exchange to end before it goes ahead.
  platform::Milliseconds exchangeLockPatience{10000};
  std::function<void(platform::Milliseconds)> sleep = platform::Sleep;
};

}  // namespace device
