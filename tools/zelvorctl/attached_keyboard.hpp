// The keyboard for the commands that need one: the session opened and a keyboard attached, or
// the reason printed and the exit code to end with.
#pragma once

#include <memory>
#include <string_view>

#include "keyboard_session.hpp"

namespace zelvorctl {

std::unique_ptr<KeyboardSession> OpenAttachedKeyboard(int& exitCode);

}  // namespace zelvorctl
