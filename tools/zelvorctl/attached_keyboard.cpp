/*
 * Opens a session and checks it for a keyboard, printing the reason when either fails. exitCode is
 * set on every path, and a null result means the command should end with it.
 */
#include "attached_keyboard.hpp"

#include <iostream>
#include <string>

#include "commands.hpp"

namespace zelvorctl {

std::unique_ptr<KeyboardSession> OpenAttachedKeyboard(int& exitCode) {
  std::string error;
  auto session = KeyboardSession::Open(error);
  if (!session) {
    std::cerr << "zelvorctl: " << error << '\n';
    exitCode = kExitNoLibrary;
    return nullptr;
  }
  if (!session->KeyboardPresent()) {
    std::cerr << "zelvorctl: no keyboard is attached\n";
    exitCode = kExitFailed;
    return nullptr;
  }
  exitCode = kExitOk;
  return session;
}

}  // namespace zelvorctl
