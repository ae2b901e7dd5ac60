// The program's one link to the keyboard: the HID service library, bound and started, with the
// transaction engine and the command set on top, the standing reads of the consumer and command
// units, and the LED unit's status write. Replies of the command unit go to the engine; the
// device count and the consumer codes go to the listener.
//
// The library calls back through one process-wide function, so one link at a time receives the
// events of a process: the one opened last.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "device/async_events.hpp"
#include "device/command_set.hpp"
#include "device/hidserv_api.hpp"
#include "device/link_timing.hpp"
#include "device/transaction_engine.hpp"

namespace device {

// What the keyboard does by itself, reported on the library's threads; implementations stay
// short.
class KeyboardListener {
 public:
  virtual ~KeyboardListener() = default;
  virtual void OnDeviceCountChanged(int count) = 0;
  virtual void OnConsumerCode(uint16_t code) = 0;
};

// Which standing reads a link makes: the program hears the consumer keys, zelvorctl needs only
// the replies.
enum class LinkReads { ConsumerAndCommand, CommandOnly };

// The outcome of the registrations: the library's result for each unit (above 0 is success; a
// unit not asked for counts as taken).
struct LinkOpening {
  int consumerResult = 1;
  int commandResult = 0;

  bool Ok() const { return consumerResult > 0 && commandResult > 0; }
  // One line naming the unit the library refused; empty when both were taken.
  std::string Failure() const;
};

class KeyboardLink final : private AsyncEventSink {
 public:
  // The library at `library`, loaded and started, its exchanges shared with the user's other
  // processes; nothing, with the reason in `error`, when it does not load, lacks an export or
  // does not start.
  static std::unique_ptr<KeyboardLink> Bind(const std::filesystem::path& library, LinkTiming timing,
                                            std::string& error);
  // What the program does at start: the library it is told to use (HidServLibraryPath), bound
  // and started, or the process ends at once with exit code 0 and no message.
  static std::unique_ptr<KeyboardLink> BindOrExit(const std::filesystem::path& programDir,
                                                  LinkTiming timing);

  // A library already bound and started; its exchanges are not shared with other processes.
  KeyboardLink(const HidServApi& api, LinkTiming timing);
  // Stops the events reaching the link and waits for a call into it under way on the library's
  // threads (see ClearAsyncEventSink), so the listener may go once the link has gone.
  ~KeyboardLink() override;
  KeyboardLink(const KeyboardLink&) = delete;
  KeyboardLink& operator=(const KeyboardLink&) = delete;

  // Registers the consumer unit, then the command unit, in that order; from then on the
  // listener (which may be nullptr) hears of device counts and consumer codes.
  LinkOpening Open(KeyboardListener* listener, LinkReads reads = LinkReads::ConsumerAndCommand);

  // The number of keyboards on the command unit; 0 when none.
  int DeviceCount();
  // Writes the LED unit's two output bytes, replacing the previous status write. Returns the
  // library's result (above 0 is success). Safe from any thread.
  int WriteLedStatus(std::span<const uint8_t, 2> bytes);

  CommandSet& Commands() { return commands_; }
  TransactionEngine& Engine() { return engine_; }
  const LinkTiming& Timing() const { return engine_.Timing(); }

  // Ends the library's service (zelvorctl and the tests do; the program never ends it).
  void EndService();

 private:
  void OnDeviceCountChanged(int count) override;
  void OnCommandReport(const uint8_t* bytes, int count) override;
  void OnConsumerCode(uint16_t code) override;

  HidServApi api_;
  TransactionEngine engine_;
  CommandSet commands_;
  KeyboardListener* listener_ = nullptr;  // set before the registrations, read by the callbacks
  HidServHandle consumerHandle_ = 0;
  HidServHandle commandHandle_ = 0;
  std::mutex ledMutex_;
  HidServHandle ledHandle_ = 0;
};

}  // namespace device
