/*
 * Turns what the keyboard reports into window messages, tray icons and LED writes. Device counts
 * are queued under mutex_ and handled by one worker thread, while consumer codes are acted on in
 * the calling thread, apart from tray icon changes, which get a short-lived thread each. Shutdown
 * waits for the worker and for those threads, because both work on this object's members.
 */
#include "ui/main/device_presence.hpp"

#include "app/shell/main_messages.hpp"
#include "platform/clock.hpp"
#include "platform/qt/window_messages.hpp"

namespace ui {
namespace {

constexpr platform::Milliseconds kInitPoll{50};
constexpr platform::Milliseconds kGuardPoll{1};

}  // namespace

// The worker starts inside the initialiser list, so worker_ has to stay the last member: what
// WorkerLoop uses is constructed before it.
DevicePresence::DevicePresence(const device::HidServApi& api, device::CommandSet& commands,
                               PresenceWindow& window, TrayIcon& tray, model::KeyboardFacts& facts,
                               std::atomic<bool>& suppressAutoOpen)
    : api_(api),
      commands_(commands),
      window_(window),
      tray_(tray),
      facts_(facts),
      suppressAutoOpen_(suppressAutoOpen),
      worker_([this] { WorkerLoop(); }) {}

DevicePresence::~DevicePresence() {
  Shutdown();
}

void DevicePresence::DeviceCountChanged(int count) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    counts_.push_back(count);
  }
  changed_.notify_all();
}

// Pending counts are dropped, and a run polling for InitDone sees stopping_ and gives up. The
// joinable test lets the destructor call this again after an explicit call.
void DevicePresence::Shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    counts_.clear();
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  while (iconThreads_ > 0) platform::Sleep(kGuardPoll);
}

void DevicePresence::OnCommandReport(const uint8_t* bytes, int count) {
  commands_.Engine().OnCommandReply(bytes, count);
}

void DevicePresence::OnConsumerCode(uint16_t code) {
  switch (code) {
    case kConsumerBankSwitch:
      SwitchBank();
      break;
    case kConsumerLightingChanged:
      window_.LightingChangedOnKeyboard();
      break;
    case kConsumerSpecialOff:
      ChangeTrayIconOnThread(false);
      break;
    case kConsumerSpecialOn:
      ChangeTrayIconOnThread(true);
      break;
    default:
      break;  // 0x1801 to 0x1804 and the rest mean nothing to the program
  }
}

// One worker for all changes, so that runs never overlap and keep the order of their events.
void DevicePresence::WorkerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !counts_.empty(); });
    if (stopping_) return;
    const int count = counts_.front();
    counts_.pop_front();
    // HandleCount locks mutex_ itself and can take long, so holding the lock here would deadlock
    // the worker and block DeviceCountChanged.
    lock.unlock();
    HandleCount(count);
    lock.lock();
  }
}

void DevicePresence::HandleCount(int count) {
  // A repeated count does nothing, and neither does a first count of 0, as lastDeviceCount_ starts
  // at 0. Going from 1 to 2 counts as a new arrival.
  if (count == lastDeviceCount_) return;
  if (count == 0) {
    commands_.ForgetActiveProfile();
    window_.Messages().Send(app::kMessageKeyboardGone, 0, 0);
    window_.HideWindow();
  } else {
    Arrival();
  }
  while (!window_.InitDone()) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    platform::Sleep(kInitPoll);
  }
  baseTrayIcon_ = count != 0 ? kIconKeyboard : kIconNoKeyboard;
  tray_.SetIcon(baseTrayIcon_);
  lastDeviceCount_ = count;
  if (!suppressAutoOpen_) {
    if (count != 0) window_.Messages().Post(app::kMessageOpen, app::kTagOpen, 0);
    suppressAutoOpen_ = true;
  }
}

void DevicePresence::Arrival() {
  const model::ArrivalFacts read = model::ReadKeyboardFacts(commands_, facts_);
  // The previous default matrix stays; the user is told and the worker goes on once confirmed.
  if (!read.defaultMatrixRead) window_.TellDefaultMatrixUnreadable();
  window_.Messages().Send(app::kMessageReloadProfile, app::kTagProf, 0);
}

// Runs on the library's callback thread.
void DevicePresence::SwitchBank() {
  // The start value 0x02 becomes 0x03 (bank 1), and the next switch brings back 0x02 (bank 0).
  const uint8_t byte = static_cast<uint8_t>(bankByte_ ^ 0x01);
  bankByte_ = byte;
  {
    std::lock_guard lock(ledMutex_);
    const std::array<uint8_t, 2> output = {0x05, byte};
    device::WriteLedStatus(api_, output, ledHandle_);
  }
  window_.Messages().Send(app::kMessageBankChanged, app::kTagLed, 0);
  window_.ShowBank(byte & 1);
}

// The icon change runs on a thread of its own; the guard lets one change run at a time.
void DevicePresence::ChangeTrayIconOnThread(bool special) {
  // Counted before the thread exists, so that Shutdown cannot read zero while one is about to
  // start.
  ++iconThreads_;
  std::thread([this, special] {
    // A failed exchange writes the guard's current value into expected, so it is set back to false
    // before each new try.
    for (bool expected = false; !trayGuard_.compare_exchange_weak(expected, true);
         expected = false) {
      platform::Sleep(kGuardPoll);
    }
    tray_.SetIcon(special ? kIconSpecial : baseTrayIcon_.load());
    platform::Sleep(kGuardPoll);
    trayGuard_ = false;
    --iconThreads_;
  }).detach();
}

}  // namespace ui
