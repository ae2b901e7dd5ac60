#include "keyboard_session.hpp"

#include "device/hidserv_binding.hpp"
#include "hidserv/abi/unit_id.hpp"
#include "platform/program_dir.hpp"

namespace zelvorctl {

std::unique_ptr<KeyboardSession> KeyboardSession::Open(std::string& error) {
  const auto library = device::HidServLibraryPath(platform::ProgramDir());
  std::string why;
  const std::optional<device::HidServApi> api = device::BindHidService(library, &why);
  if (!api) {
    error = "cannot load the HID service library " + library.string() + ": " + why;
    return nullptr;
  }
  if (api->Init(0) <= 0) {
    error = "the HID service library " + library.string() + " could not start";
    return nullptr;
  }
  std::unique_ptr<KeyboardSession> session(new KeyboardSession(*api));
  device::SetAsyncEventSink(session.get());
  if (device::RegisterAsyncRead(session->api_, hidserv::kCommandUnit, hidserv::kUnitTagCommand,
                                session->commandHandle_) <= 0) {
    error = "the HID service library refused to read from the keyboard";
    return nullptr;
  }
  return session;
}

KeyboardSession::KeyboardSession(const device::HidServApi& api)
    : api_(api), engine_(api_), commands_(engine_) {}

KeyboardSession::~KeyboardSession() {
  api_.End();
  device::SetAsyncEventSink(nullptr);
}

bool KeyboardSession::KeyboardPresent() {
  return engine_.CountDevices(device::HidUnit{hidserv::kCommandUnit}) > 0;
}

void KeyboardSession::OnCommandReport(const uint8_t* bytes, int count) {
  engine_.OnCommandReply(bytes, count);
}

}  // namespace zelvorctl
