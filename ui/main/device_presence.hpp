// Following the keyboard: arrivals and removals (one worker at a time, in the order of the
// events), the replies of the command unit, and the consumer codes the keyboard sends by itself
// (G-key bank switch, lighting changed, the special state shown by the tray icon).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "device/async_events.hpp"
#include "device/command_set.hpp"
#include "device/hidserv_api.hpp"
#include "model/keyboard_facts.hpp"
#include "ui/main/tray_icon.hpp"

namespace platform {
class WindowMessages;
}

namespace ui {

// Consumer codes the keyboard sends.
inline constexpr uint16_t kConsumerBankSwitch = 0x02FF;
inline constexpr uint16_t kConsumerLightingChanged = 0x0401;
inline constexpr uint16_t kConsumerSpecialOff = 0x1810;
inline constexpr uint16_t kConsumerSpecialOn = 0x1811;

// What the presence needs of the main window. Every member is safe from any thread.
class PresenceWindow {
 public:
  virtual ~PresenceWindow() = default;
  virtual platform::WindowMessages& Messages() = 0;
  virtual void HideWindow() = 0;
  virtual bool InitDone() const = 0;
  // The keyboard changed its lighting by itself: read it again (timer 1051).
  virtual void LightingChangedOnKeyboard() = 0;
  // The G-key bank changed: the AB indicator and the G buttons' captions follow.
  virtual void ShowBank(int bank) = 0;
  // The default matrix could not be read: tell the user and wait until confirmed.
  virtual void TellDefaultMatrixUnreadable() = 0;
};

class DevicePresence final : public device::AsyncEventSink {
 public:
  DevicePresence(const device::HidServApi& api, device::CommandSet& commands,
                 PresenceWindow& window, TrayIcon& tray, model::KeyboardFacts& facts,
                 std::atomic<bool>& suppressAutoOpen);
  ~DevicePresence() override;

  // Queues a device-change worker run for the count (also used once at start-up).
  void DeviceCountChanged(int count);
  int LastDeviceCount() const { return lastDeviceCount_; }
  int Bank() const { return bankByte_ & 1; }
  // The G-key bank starts at 0 on every run: 05 02 on the LED unit, written only on change.
  std::array<uint8_t, 2> LedOutput() const { return {0x05, bankByte_}; }
  int BaseTrayIcon() const { return baseTrayIcon_; }

  // Stops the worker: nothing more reaches the window. Waits for a run in progress.
  void Shutdown();

  // Library callbacks.
  void OnDeviceCountChanged(int count) override { DeviceCountChanged(count); }
  void OnCommandReport(const uint8_t* bytes, int count) override;
  void OnConsumerCode(uint16_t code) override;

 private:
  void WorkerLoop();
  void HandleCount(int count);
  void Arrival();
  void SwitchBank();
  void ChangeTrayIconOnThread(bool special);

  const device::HidServApi& api_;
  device::CommandSet& commands_;
  PresenceWindow& window_;
  TrayIcon& tray_;
  model::KeyboardFacts& facts_;
  std::atomic<bool>& suppressAutoOpen_;

  std::atomic<int> lastDeviceCount_{0};
  std::atomic<uint8_t> bankByte_{0x02};
  std::mutex ledMutex_;
  HidServHandle ledHandle_ = 0;
  std::atomic<int> baseTrayIcon_{kIconNoKeyboard};
  std::atomic<bool> trayGuard_{false};
  std::atomic<int> iconThreads_{0};  // waited for at shutdown

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<int> counts_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace ui
