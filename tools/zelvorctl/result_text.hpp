// What a result code of the command set means, for zelvorctl's messages.
#pragma once

#include <string>

namespace zelvorctl {

// "the keyboard refused the command (status 0xFF, result -102)".
std::string ResultText(int result);

}  // namespace zelvorctl
