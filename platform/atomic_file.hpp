// Whole-file writes that never leave a half-written file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

// Writes the bytes to a temporary file in the target's folder (".NAME.XXXXXX"), flushes it to
// disk and renames it over the target. On any failure the old file is untouched, the temporary
// file is removed, the result is false and errno tells why. The writer holds a lock on the
// temporary file until it is renamed, so that RemoveAbandonedTemporaries can tell it from one a
// killed process left.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes);

// Removes what writes of the target by processes that ended before finishing left beside it:
// temporary files and folders named ".NAME.XXXXXX" after the target's name NAME, of this user,
// that no live process holds locked. Other names, and writes still under way, are left alone.
// Returns how many were removed.
int RemoveAbandonedTemporaries(const std::filesystem::path& target);

// Takes the lock that keeps a temporary file or folder, made by mkstemp or mkdtemp and open as
// fd, from being removed as abandoned; held until fd closes. False when it was removed before the
// lock was taken (or the lock cannot be had): the caller makes a new one.
bool LockTemporary(int fd);

}  // namespace platform
