// Records what the library hands to its callbacks, for tests to wait on. Callbacks are plain C
// function pointers, so the log they write to is one per process.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "hidserv/abi/hidserv_api.h"

namespace hidserv::hidraw::testing {

struct RecordedEvent {
  uint32_t kind = 0;
  uint32_t unitTag = 0;
  uint32_t count = 0;
  uint16_t consumerCode = 0;
  std::vector<uint8_t> report;
  std::thread::id thread;
};

class EventLog {
 public:
  EventLog();  // becomes the log the callbacks write to
  ~EventLog();

  // The first event (in arrival order) that matches and was not taken yet; waits up to five
  // seconds for it.
  std::optional<RecordedEvent> Take(const std::function<bool(const RecordedEvent&)>& matches);
  std::vector<RecordedEvent> All();

  // Holds the callback BlockingRecord inside itself until Release().
  void Release();
  bool WaitUntilBlocked();

  void Add(const HidServEvent& event);
  void Block();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<RecordedEvent> events_;
  std::vector<bool> taken_;
  bool blocked_ = false;
  bool released_ = false;
};

// Records the event and returns 1.
int32_t Record(const HidServEvent* event);
// Records the event, then waits until the log's Release().
int32_t BlockingRecord(const HidServEvent* event);

// Matchers.
std::function<bool(const RecordedEvent&)> CountEvent(uint32_t unitTag, uint32_t count);
std::function<bool(const RecordedEvent&)> ReportEvent(uint32_t unitTag);

}  // namespace hidserv::hidraw::testing
