// The folder of the running executable, where the program's files lie beside it.
#pragma once

#include <filesystem>

namespace platform {

// The folder of /proc/self/exe; the current folder when that cannot be read.
std::filesystem::path ProgramDir();

}  // namespace platform
