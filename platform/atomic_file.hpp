// Whole-file writes that never leave a half-written file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

// Writes the bytes to a temporary file in the target's folder, flushes it to disk and renames it
// over the target. On any failure the old file is untouched, the temporary file is removed, the
// result is false and errno tells why.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes);

}  // namespace platform
