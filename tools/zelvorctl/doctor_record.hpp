// zelvorctl doctor --record: the attached keyboard written to a recording file.
#pragma once

#include <filesystem>

namespace zelvorctl {

// Reads the keyboard (read commands only) and writes what it found to `file`; the exit code.
// The hidraw nodes are read below `root`.
int RecordKeyboard(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace zelvorctl
