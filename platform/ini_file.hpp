// INI files: language, skin, settings and user lighting files all go through this one engine.
//
// The format is the classic one:
//
//   ; a comment
//   [Section]
//   Key=Value
//
// Reading rules, the same for every file:
// - A missing file, section or key gives the caller's default; so does a file that cannot be read.
// - Section and key names match without regard to case (ASCII letters).
// - Blanks (spaces and tabs) around names and values are dropped; a value enclosed in a pair of
//   matching quotes ("..." or '...') loses the quotes, so "  padded  " keeps its inner blanks.
// - Lines end in CR LF, LF or a lone CR. Lines starting with ';' or '#' are comments; lines that
// are
//   neither a [section] nor a key=value are ignored. Keys before the first section belong to none.
// - When a section or key appears twice, the first one counts.
// - A value stops at a NUL byte, as it would in a C buffer.
// - A file starting with FF FE is UTF-16LE, one starting with EF BB BF is UTF-8; any other file is
//   taken byte for byte, so UTF-8 and 8-bit text both come back exactly as stored.
// - Values are cut to the caller's buffer: a buffer of n characters gives at most n - 1 of them
//   (characters, not bytes: a cut never falls inside a UTF-8 sequence).
//
// Writing rules:
// - A write creates the file, the section or the key as needed and keeps every other line,
//   comment and blank line as it was; the whole file is written with CR LF line ends.
// - The file keeps its encoding (UTF-16LE and UTF-8 byte-order marks are written back).
// - The file is replaced atomically, so a crash never leaves half a file; a file that exists but
//   cannot be read is never overwritten.
// - A value that would not read back as written (blanks at either end, or enclosed in quotes) is
//   written inside quotes. Names and values that the format cannot hold (line breaks, NUL bytes,
//   '=' or a leading '[', ';' or '#' in a key, ']' in a section) are refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text_encoding.hpp"

namespace platform {

// The buffer every caller of the program reads into: 259 characters and the terminator.
inline constexpr std::size_t kIniBufferSize = 260;

// The value of section/key, or the default when there is none.
std::string ReadIniString(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view defaultValue,
                          std::size_t bufferSize = kIniBufferSize);

// The value as a decimal integer (ParseIniInt); a missing key gives the default.
int ReadIniInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
               int defaultValue);

// How the engine reads numbers, also for callers holding the text: blanks, an optional sign and
// the decimal digits that follow; text after the digits is ignored, text without digits gives 0
// and numbers beyond the range of int are clamped.
int ParseIniInt(std::string_view text);

// The key names of a section in file order (the first spelling of each); empty when none.
std::vector<std::string> ReadIniKeys(const std::filesystem::path& file, std::string_view section);

// Sets section/key to value, creating what is missing. False when the name or value cannot be
// stored or the file cannot be read or written; the file is then unchanged.
bool WriteIniString(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::string_view value);

// One INI file in memory, for callers that read or write many values at once.
class IniFile {
 public:
  // Parses any bytes; never fails.
  static IniFile Parse(std::span<const uint8_t> bytes);

  // The file's contents; an empty document when the file does not exist; none when it exists but
  // cannot be read.
  static std::optional<IniFile> Load(const std::filesystem::path& file);

  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue,
                         std::size_t bufferSize = kIniBufferSize) const;
  int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;
  std::vector<std::string> Keys(std::string_view section) const;

  // Sets section/key to value in memory (see the writing rules above); false when refused.
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  std::vector<uint8_t> Serialize() const;
  bool Save(const std::filesystem::path& file) const;

 private:
  TextEncoding encoding_ = TextEncoding::Bytes;
  std::vector<std::string> lines_;
};

// The values of one INI file, read once and indexed for files read far more often than written:
// each lookup gives what IniFile gives for the same file, without going through its lines.
class IniValues {
 public:
  static IniValues Parse(std::span<const uint8_t> bytes);
  // As IniFile::Load: no values when the file does not exist, none when it cannot be read.
  static std::optional<IniValues> Load(const std::filesystem::path& file);

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue,
                         std::size_t bufferSize = kIniBufferSize) const;

 private:
  // By section and key, trimmed and in lower case; the first of each pair in the file.
  std::unordered_map<std::string, std::string> values_;
};

}  // namespace platform
