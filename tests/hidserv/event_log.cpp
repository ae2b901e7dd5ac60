/*
 * Keeps library callbacks in a log that test threads can wait on. The callbacks reach it through
 * one process-wide pointer, set by the constructor and cleared by the destructor, so one log
 * should live at a time. One mutex and one condition variable serve both new events and the block
 * and release handshake.
 */
#include "event_log.hpp"

#include <chrono>

namespace hidserv::hidraw::testing {

namespace {
EventLog* current = nullptr;
constexpr auto kWait = std::chrono::seconds(5);
}  // namespace

EventLog::EventLog() {
  current = this;
}

EventLog::~EventLog() {
  Release();
  current = nullptr;
}

void EventLog::Add(const HidServEvent& event) {
  // At most 64 report bytes are copied: a count of 100 is recorded as 100 but keeps 64 bytes.
  RecordedEvent recorded{
      event.kind,
      event.unitTag,
      event.count,
      event.consumerCode,
      std::vector<uint8_t>(event.report, event.report + std::min<uint32_t>(event.count, 64)),
      std::this_thread::get_id()};
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(recorded));
  taken_.push_back(false);
  changed_.notify_all();
}

std::optional<RecordedEvent> EventLog::Take(
    const std::function<bool(const RecordedEvent&)>& matches) {
  std::unique_lock lock(mutex_);
  std::optional<RecordedEvent> found;
  // The predicate also claims the event, so two calls never return the same one. The matcher runs
  // under the lock and must not call the log.
  changed_.wait_for(lock, kWait, [&] {
    for (std::size_t i = 0; i < events_.size(); ++i) {
      if (!taken_[i] && matches(events_[i])) {
        taken_[i] = true;
        found = events_[i];
        return true;
      }
    }
    return false;
  });
  return found;
}

std::vector<RecordedEvent> EventLog::All() {
  std::lock_guard lock(mutex_);
  return events_;
}

void EventLog::Block() {
  std::unique_lock lock(mutex_);
  blocked_ = true;
  changed_.notify_all();
  // released_ is never reset, so after Release a later Block returns at once.
  changed_.wait(lock, [&] { return released_; });
}

bool EventLog::WaitUntilBlocked() {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kWait, [&] { return blocked_; });
}

void EventLog::Release() {
  std::lock_guard lock(mutex_);
  released_ = true;
  changed_.notify_all();
}

int32_t Record(const HidServEvent* event) {
  if (current != nullptr) current->Add(*event);
  return 1;
}

int32_t BlockingRecord(const HidServEvent* event) {
  if (current == nullptr) return 1;
  current->Add(*event);
  current->Block();
  return 1;
}

std::function<bool(const RecordedEvent&)> CountEvent(uint32_t unitTag, uint32_t count) {
  return [=](const RecordedEvent& e) {
    return e.kind == HIDSERV_EVENT_DEVICE_COUNT && e.unitTag == unitTag && e.count == count;
  };
}

std::function<bool(const RecordedEvent&)> ReportEvent(uint32_t unitTag) {
  return [=](const RecordedEvent& e) {
    return e.kind == HIDSERV_EVENT_REPORT && e.unitTag == unitTag;
  };
}

}  // namespace hidserv::hidraw::testing
