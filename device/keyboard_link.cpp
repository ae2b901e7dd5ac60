/*
 * Ties the HID library, the transaction engine and the command set into one link and routes the
 * library's events. Bind loads and starts the library and builds the link; Open then makes the
 * link the event sink and registers the reads. From then on command reports go to the engine,
 * where they wake the waiting transaction, while device counts and consumer codes go to the
 * listener if there is one.
 */
#include "device/keyboard_link.hpp"

#include <cstdlib>
#include <optional>

#include "device/hidserv_binding.hpp"
#include "device/user_exchange_lock.hpp"
#include "hidserv/abi/unit_id.hpp"

namespace device {

std::string LinkOpening::Failure() const {
  if (consumerResult <= 0) {
    return "the HID service library refused to read the keyboard's consumer keys (result " +
           std::to_string(consumerResult) + ")";
  }
  if (commandResult <= 0) {
    return "the HID service library refused to read the keyboard's replies (result " +
           std::to_string(commandResult) + ")";
  }
  return {};
}

std::unique_ptr<KeyboardLink> KeyboardLink::Bind(const std::filesystem::path& library,
                                                 LinkTiming timing, std::string& error) {
  std::string why;
  const std::optional<HidServApi> api = BindHidService(library, &why);
  if (!api) {
    error = "cannot load the HID service library " + library.string() + ": " + why;
    return nullptr;
  }
  if (api->Init(0) <= 0) {
    error = "the HID service library " + library.string() + " could not start";
    return nullptr;
  }
  auto link = std::make_unique<KeyboardLink>(*api, std::move(timing));
  // The timing was moved into the link above, so the lock takes its patience and sleep function
  // from the link's own copy.
  link->Commands().ShareExchanges(UserExchangeLock(link->Timing()));
  return link;
}

std::unique_ptr<KeyboardLink> KeyboardLink::BindOrExit(const std::filesystem::path& programDir,
                                                       LinkTiming timing) {
  std::string error;
  std::unique_ptr<KeyboardLink> link = Bind(HidServLibraryPath(programDir), timing, error);
  if (!link) std::_Exit(0);
  return link;
}

KeyboardLink::KeyboardLink(const HidServApi& api, LinkTiming timing)
    : api_(api), engine_(api_, std::move(timing)), commands_(engine_) {}

KeyboardLink::~KeyboardLink() {
  ClearAsyncEventSink(this);
}

// The listener and the sink are set before the registrations, so an event raised while registering
// already has its destination. With CommandOnly, consumerResult keeps its default of 1, so Ok()
// depends on the command unit alone.
LinkOpening KeyboardLink::Open(KeyboardListener* listener, LinkReads reads) {
  listener_ = listener;
  SetAsyncEventSink(this);
  LinkOpening opening;
  if (reads == LinkReads::ConsumerAndCommand) {
    opening.consumerResult =
        RegisterAsyncRead(api_, hidserv::kConsumerUnit, hidserv::kUnitTagConsumer, consumerHandle_);
  }
  opening.commandResult =
      RegisterAsyncRead(api_, hidserv::kCommandUnit, hidserv::kUnitTagCommand, commandHandle_);
  return opening;
}

int KeyboardLink::DeviceCount() {
  return engine_.CountDevices(HidUnit{hidserv::kCommandUnit});
}

int KeyboardLink::WriteLedStatus(std::span<const uint8_t, 2> bytes) {
  // Held across the whole library call, so two threads never work on ledHandle_ at once.
  std::lock_guard lock(ledMutex_);
  return device::WriteLedStatus(api_, bytes, ledHandle_);
}

void KeyboardLink::EndService() {
  ClearAsyncEventSink(this);
  api_.End();
}

void KeyboardLink::OnDeviceCountChanged(int count) {
  if (listener_ != nullptr) listener_->OnDeviceCountChanged(count);
}

void KeyboardLink::OnCommandReport(const uint8_t* bytes, int count) {
  engine_.OnCommandReply(bytes, count);
}

void KeyboardLink::OnConsumerCode(uint16_t code) {
  if (listener_ != nullptr) listener_->OnConsumerCode(code);
}

}  // namespace device
