// A client of the virtual keyboard for tests: records what it receives, as short texts, and lets
// a test wait for them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "hidserv/virtual/keyboard_sink.hpp"

namespace hidserv::virt::testing {

class RecordingSink : public KeyboardSink {
 public:
  void OnReply(const Report& reply) override { Add("reply " + std::to_string(reply[3])); }
  void OnDeviceCount(int count) override { Add("count " + std::to_string(count)); }
  void OnConsumerCode(uint16_t code) override { Add("consumer " + std::to_string(code)); }

  // What arrived so far once there are n events, or after three seconds.
  std::vector<std::string> WaitFor(std::size_t n) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(3), [&] { return events_.size() >= n; });
    return events_;
  }

 private:
  void Add(std::string event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
};

// A finished request for the information block.
inline Report ReadInfoRequest() {
  Report r{};
  r[0] = 4;
  r[3] = 3;
  r[4] = 44;
  r[1] = 3 + 44;
  return r;
}

}  // namespace hidserv::virt::testing
