// Whole-file reads of the small files the program keeps: settings, language and skin files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// The file's bytes. A file that does not exist (nor its folder) reads as empty, since every caller
// treats it like an empty file; a file that exists but cannot be read (no permission, a folder, an
// I/O error) gives none.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file);

}  // namespace platform
