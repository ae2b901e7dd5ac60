// Hosts one virtual keyboard for its clients: plugging and unplugging it, delivering replies
// after the keyboard's latency, and broadcasting device-count changes and consumer codes. The
// same host runs in-process for unit tests and inside the virtual keyboard server.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <thread>

#include "hidserv/virtual/keyboard_sink.hpp"
#include "hidserv/virtual/virtual_keyboard.hpp"

namespace hidserv::virt {

class KeyboardHost {
 public:
  using Milliseconds = std::chrono::milliseconds;

  KeyboardHost();
  ~KeyboardHost();
  KeyboardHost(const KeyboardHost&) = delete;
  KeyboardHost& operator=(const KeyboardHost&) = delete;

  VirtualKeyboard& Keyboard() { return keyboard_; }

  void Attach(KeyboardSink* sink);
  // After Detach returns, the sink receives nothing more.
  void Detach(KeyboardSink* sink);

  int DeviceCount() const;
  // Hands a command report to the keyboard; its reply reaches `from` after the latency. False
  // when the keyboard is unplugged.
  bool Write(KeyboardSink* from, std::span<const uint8_t> report);
  // The LED unit's output bytes. False when the keyboard is unplugged.
  bool StatusWrite(std::span<const uint8_t> bytes);

  void Plug();
  void Unplug();
  void SendConsumerCode(uint16_t code);

  // Commands a client sent while another client's configuration exchange, from its begin to its
  // end, was open: what the user's exchange lock keeps at 0. Counted, not refused: a real
  // keyboard cannot tell its programs apart either.
  int InterleavedCommands() const;

  void SetLatency(Milliseconds latency);
  // How much later than the latency a reply comes under the late-reply fault.
  void SetLateDelay(Milliseconds delay);

 private:
  enum class EventKind { Reply, DeviceCount, Consumer };
  struct Event {
    KeyboardSink* sink;
    EventKind kind;
    Report reply;
    int value;
  };
  using Clock = std::chrono::steady_clock;

  void SetPlugged(bool plugged);
  void NoteExchange(KeyboardSink* from, std::span<const uint8_t> report);  // mutex held
  void Broadcast(EventKind kind, int value);                               // mutex held
  void Enqueue(Clock::time_point due, Event event);                        // mutex held
  void DeliveryLoop();
  static void Deliver(const Event& event);

  VirtualKeyboard keyboard_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::set<KeyboardSink*> sinks_;
  std::multimap<std::pair<Clock::time_point, uint64_t>, Event> queue_;
  uint64_t sequence_ = 0;
  KeyboardSink* delivering_ = nullptr;
  KeyboardSink* exchangeOwner_ = nullptr;  // whose exchange is open
  int interleaved_ = 0;
  bool plugged_ = true;
  bool stopping_ = false;
  Milliseconds latency_{0};
  Milliseconds lateDelay_{1500};
  std::thread delivery_;
};

}  // namespace hidserv::virt
