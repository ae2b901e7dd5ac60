// What keeps the configuration exchanges of other processes off the keyboard while this one's
// runs. The command set takes it around its outermost exchange; tests give a recording one.
#pragma once

namespace device {

class ProcessExchangeLock {
 public:
  virtual ~ProcessExchangeLock() = default;
  // Waits until no other process exchanges with the keyboard and holds them off. A lock that
  // cannot be had in reasonable time lets the exchange go ahead alone rather than hang.
  virtual void Acquire() = 0;
  virtual void Release() = 0;
};

}  // namespace device
