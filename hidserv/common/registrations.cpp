/*
 * Keeps the callers' registrations in one locked list and passes events to their callbacks. Posted
 * events wait in a dispatcher's queue until its thread takes one and calls Deliver, which looks up
 * the unit's registrations at that moment. Dispatchers hold only a reference to the list, so it
 * must outlive them.
 */
#include "hidserv/common/registrations.hpp"

#include <algorithm>
#include <span>

#include "hidserv/abi/unit_id.hpp"

namespace hidserv {

// The whole id has to match, selector, vendor, product and reserved word included, not just the
// usage pair.
std::optional<UnitKind> UnitKindOf(const uint8_t* unitId) {
  if (unitId == nullptr) return std::nullopt;
  const UnitId id = UnitId::Decode(std::span<const uint8_t, UnitId::kSize>(unitId, UnitId::kSize));
  if (id == kCommandUnit) return UnitKind::Command;
  if (id == kConsumerUnit) return UnitKind::Consumer;
  if (id == kLedUnit) return UnitKind::Led;
  return std::nullopt;
}

HidServHandle Registrations::Add(UnitKind unit, uint32_t unitTag, HidServCallback callback) {
  std::lock_guard lock(mutex_);
  const HidServHandle handle = nextHandle_++;
  if (nextHandle_ == 0) nextHandle_ = 1;  // 0 means no handle
  entries_.push_back({handle, unit, unitTag, callback});
  return handle;
}

bool Registrations::Remove(HidServHandle handle) {
  std::lock_guard lock(mutex_);
  return std::erase_if(entries_, [handle](const Registration& r) { return r.handle == handle; }) >
         0;
}

void Registrations::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

// Returns copies so that Deliver runs callbacks without the lock; a callback may therefore add or
// remove registrations.
std::vector<Registration> Registrations::On(UnitKind unit) const {
  std::lock_guard lock(mutex_);
  std::vector<Registration> found;
  for (const Registration& r : entries_) {
    if (r.unit == unit && r.callback != nullptr) found.push_back(r);
  }
  return found;
}

void Deliver(const Registrations& registrations, UnitKind unit, HidServEvent event) {
  for (const Registration& r : registrations.On(unit)) {
    event.unitTag = r.unitTag;
    r.callback(&event);
  }
}

// thread_ is declared last, so the mutex, queue and flag that Loop uses exist before it starts.
EventDispatcher::EventDispatcher(const Registrations& registrations, UnitKind unit)
    : registrations_(registrations), unit_(unit), thread_([this] { Loop(); }) {}

EventDispatcher::~EventDispatcher() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void EventDispatcher::Post(const HidServEvent& event) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(event);
  }
  changed_.notify_all();
}

void EventDispatcher::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Stopping wins over a filled queue: events still waiting are dropped.
    if (stopping_) return;
    HidServEvent event = queue_.front();
    queue_.pop_front();
    // Unlocked so that Post, even from a callback, need not wait for the delivery to end.
    lock.unlock();
    Deliver(registrations_, unit_, event);
    lock.lock();
  }
}

}  // namespace hidserv
