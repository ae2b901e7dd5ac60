/*
 * Runs one delivery thread that takes events from a queue ordered by due time and calls the sinks.
 * Other threads change the plugged state, the sink set and the queue under one mutex, and each
 * queued event wakes the delivery thread. Sinks are called with the mutex released, so they can
 * call back into the host.
 */
#include "hidserv/virtual/keyboard_host.hpp"

#include <sys/prctl.h>

#include <iterator>

namespace hidserv::virt {
namespace {

constexpr std::chrono::microseconds kSpinWindow{200};
// The command byte of a report and the commands that open and close a configuration exchange.
constexpr std::size_t kCommandByte = 3;
constexpr uint8_t kBeginCommand = 1;
constexpr uint8_t kEndCommand = 2;

}  // namespace

// The thread uses the mutex and the queue as soon as it starts, so delivery_ must stay the last
// member declared: members are built in declaration order.
KeyboardHost::KeyboardHost() : delivery_([this] { DeliveryLoop(); }) {}

KeyboardHost::~KeyboardHost() {
  {
    // Set under the mutex so the thread cannot miss it between testing the flag and starting to
    // wait. Events still queued are dropped.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  delivery_.join();
}

void KeyboardHost::Attach(KeyboardSink* sink) {
  std::lock_guard lock(mutex_);
  sinks_.insert(sink);
}

void KeyboardHost::Detach(KeyboardSink* sink) {
  std::unique_lock lock(mutex_);
  sinks_.erase(sink);
  if (exchangeOwner_ == sink) exchangeOwner_ = nullptr;
  std::erase_if(queue_, [sink](const auto& item) { return item.second.sink == sink; });
  // A sink detaching from inside its own delivery must not wait for itself.
  if (std::this_thread::get_id() == delivery_.get_id()) return;
  // The sink's queued events are already gone, so only a call now in progress is left to wait for.
  changed_.wait(lock, [&] { return delivering_ != sink; });
}

int KeyboardHost::DeviceCount() const {
  std::lock_guard lock(mutex_);
  return plugged_ ? 1 : 0;
}

bool KeyboardHost::Write(KeyboardSink* from, std::span<const uint8_t> report) {
  {
    std::lock_guard lock(mutex_);
    if (!plugged_) return false;
    NoteExchange(from, report);
  }
  const Response response = keyboard_.Respond(report);
  if (response.unplug) {
    SetPlugged(false);
    return true;
  }
  if (!response.reply) return true;
  std::lock_guard lock(mutex_);
  // Respond ran without the mutex, so the keyboard may have been unplugged or the sender detached
  // meanwhile; the reply is then dropped.
  if (!plugged_ || !sinks_.contains(from)) return true;
  const Milliseconds delay = latency_ + (response.late ? lateDelay_ : Milliseconds{0});
  Enqueue(Clock::now() + delay, {from, EventKind::Reply, *response.reply, 0});
  return true;
}

bool KeyboardHost::StatusWrite(std::span<const uint8_t> bytes) {
  {
    std::lock_guard lock(mutex_);
    if (!plugged_) return false;
  }
  keyboard_.SetLedStatus(bytes);
  return true;
}

void KeyboardHost::Plug() {
  SetPlugged(true);
}

void KeyboardHost::Unplug() {
  SetPlugged(false);
}

void KeyboardHost::SendConsumerCode(uint16_t code) {
  std::lock_guard lock(mutex_);
  if (plugged_) Broadcast(EventKind::Consumer, code);
}

int KeyboardHost::InterleavedCommands() const {
  std::lock_guard lock(mutex_);
  return interleaved_;
}

void KeyboardHost::NoteExchange(KeyboardSink* from, std::span<const uint8_t> report) {
  if (report.size() <= kCommandByte) return;
  // A begin from a second client counts once and then takes the exchange over, so the first
  // client's next command counts as well.
  if (exchangeOwner_ != nullptr && exchangeOwner_ != from) ++interleaved_;
  if (report[kCommandByte] == kBeginCommand) exchangeOwner_ = from;
  if (report[kCommandByte] == kEndCommand && exchangeOwner_ == from) exchangeOwner_ = nullptr;
}

void KeyboardHost::SetLatency(Milliseconds latency) {
  std::lock_guard lock(mutex_);
  latency_ = latency;
}

void KeyboardHost::SetLateDelay(Milliseconds delay) {
  std::lock_guard lock(mutex_);
  lateDelay_ = delay;
}

// A keyboard that goes away takes its pending replies with it.
void KeyboardHost::SetPlugged(bool plugged) {
  std::lock_guard lock(mutex_);
  // Repeating the current state broadcasts nothing, so sinks hear of changes only.
  if (plugged_ == plugged) return;
  plugged_ = plugged;
  if (!plugged) {
    std::erase_if(queue_, [](const auto& item) { return item.second.kind == EventKind::Reply; });
  }
  Broadcast(EventKind::DeviceCount, plugged ? 1 : 0);
}

void KeyboardHost::Broadcast(EventKind kind, int value) {
  const Clock::time_point now = Clock::now();
  for (KeyboardSink* sink : sinks_) Enqueue(now, {sink, kind, {}, value});
}

void KeyboardHost::Enqueue(Clock::time_point due, Event event) {
  // The sequence number keeps events with the same due time in the order they were queued.
  queue_.emplace(std::make_pair(due, sequence_++), event);
  changed_.notify_all();
}

void KeyboardHost::DeliveryLoop() {
  // A reply is due to the microsecond of the keyboard's latency: timed waits overshoot by tens
  // of microseconds, so the wait ends early and the last stretch is waited out by yielding.
  prctl(PR_SET_TIMERSLACK, 1UL);
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (queue_.empty()) {
      changed_.wait(lock);
      continue;
    }
    const Clock::time_point due = queue_.begin()->first.first;
    if (const auto now = Clock::now(); due > now) {
      // For a reply due in 5 ms the thread sleeps about 4.8 ms and yields for the rest. Both
      // branches give up the mutex, so the queue's front is looked up again afterwards.
      if (due - now > kSpinWindow) {
        changed_.wait_until(lock, due - kSpinWindow);
      } else {
        lock.unlock();
        while (Clock::now() < due) std::this_thread::yield();
        lock.lock();
      }
      continue;
    }
    const auto first = queue_.begin();
    const Event event = first->second;
    queue_.erase(first);
    // Set before the mutex is released, so a Detach that gets in during the call sees it and
    // waits.
    delivering_ = event.sink;
    lock.unlock();
    Deliver(event);
    lock.lock();
    delivering_ = nullptr;
    changed_.notify_all();
  }
}

void KeyboardHost::Deliver(const Event& event) {
  switch (event.kind) {
    case EventKind::Reply:
      event.sink->OnReply(event.reply);
      break;
    case EventKind::DeviceCount:
      event.sink->OnDeviceCount(event.value);
      break;
    case EventKind::Consumer:
      event.sink->OnConsumerCode(static_cast<uint16_t>(event.value));
      break;
  }
}

}  // namespace hidserv::virt
