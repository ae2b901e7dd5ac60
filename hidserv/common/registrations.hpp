// The standing reads and status writes a HID service library holds for its callers, and the
// threads that hand events to their callbacks.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "hidserv/abi/hidserv_api.h"

namespace hidserv {

// The keyboard's three units.
enum class UnitKind { Command, Consumer, Led };

// The unit a 16-byte unit id names; nothing for a collection the keyboard does not have.
std::optional<UnitKind> UnitKindOf(const uint8_t* unitId);

struct Registration {
  HidServHandle handle = 0;
  UnitKind unit = UnitKind::Command;
  uint32_t unitTag = 0;
  HidServCallback callback = nullptr;  // nullptr for a status write
};

class Registrations {
 public:
  HidServHandle Add(UnitKind unit, uint32_t unitTag, HidServCallback callback);
  bool Remove(HidServHandle handle);
  void Clear();
  std::vector<Registration> On(UnitKind unit) const;

 private:
  mutable std::mutex mutex_;
  std::vector<Registration> entries_;
  HidServHandle nextHandle_ = 1;
};

// Hands an event to every registration with a callback on the unit, on the calling thread; the
// event's unitTag is set to each registration's own tag.
void Deliver(const Registrations& registrations, UnitKind unit, HidServEvent event);

// Delivers the events of one unit, in order, on a thread of its own, to every registration with
// a callback on that unit at the time of delivery. Units have separate dispatchers, so a callback
// that blocks on one unit never holds up another unit's events.
class EventDispatcher {
 public:
  EventDispatcher(const Registrations& registrations, UnitKind unit);
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // The event's unitTag is set to each registration's own tag.
  void Post(const HidServEvent& event);

 private:
  void Loop();

  const Registrations& registrations_;
  const UnitKind unit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<HidServEvent> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace hidserv
