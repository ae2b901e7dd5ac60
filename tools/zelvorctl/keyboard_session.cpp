/*
 * Binds the HID service library and then opens the link. The session takes the link before the
 * opening, so a failed opening also ends the service through the destructor, which relies on the
 * link being non-null.
 */
#include "keyboard_session.hpp"

#include "device/hidserv_binding.hpp"
#include "platform/program_dir.hpp"

namespace zelvorctl {

std::unique_ptr<KeyboardSession> KeyboardSession::Open(std::string& error) {
  auto link = device::KeyboardLink::Bind(device::HidServLibraryPath(platform::ProgramDir()),
                                         device::LinkTiming{}, error);
  if (!link) return nullptr;
  std::unique_ptr<KeyboardSession> session(new KeyboardSession(std::move(link)));
  if (const device::LinkOpening opening =
          session->link_->Open(nullptr, device::LinkReads::CommandOnly);
      !opening.Ok()) {
    error = opening.Failure();
    return nullptr;
  }
  return session;
}

KeyboardSession::~KeyboardSession() {
  link_->EndService();
}

}  // namespace zelvorctl
