// What "zelvor --help" prints: the command line, the environment and where the settings live.
#pragma once

#include <string>

namespace app {

std::string UsageText();

}  // namespace app
