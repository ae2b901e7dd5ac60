// The user's exchange lock file as the command set's lock against other processes.
#pragma once

#include <memory>

#include "device/link_timing.hpp"
#include "device/process_exchange_lock.hpp"

namespace device {

// The lock in the user's runtime folder; nothing when that folder or the file cannot be had, in
// which case the exchanges go unshared, as they would with only one program running.
std::unique_ptr<ProcessExchangeLock> UserExchangeLock(const LinkTiming& timing);

}  // namespace device
