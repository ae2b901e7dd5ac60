/*
 * Reads control positions and other values from skin layout files. ReadSkinRect gets its text from
 * ReadSkinValue, which goes through the shared INI cache, and ParseSkinRect scans it into a rect
 * that starts out as all ones. The arrow functions only build the keys for such reads.
 */
#include "app/skin_layout.hpp"

#include <cctype>
#include <climits>

#include "app/ini_file_cache.hpp"
#include "platform/ini_file.hpp"

namespace app {
namespace {

bool IsBlank(char c) {
  // The cast matters because std::isspace is undefined for negative char values other than EOF.
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// One "%d" at pos: blanks, an optional sign and at least one digit. Moves pos past it.
bool ScanInt(std::string_view text, std::size_t& pos, int& out) {
  // Work on a copy, so that a failed scan leaves pos and out untouched and the field keeps its 1.
  std::size_t at = pos;
  while (at < text.size() && IsBlank(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at >= text.size() || !IsDigit(text[at])) return false;
  long long value = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    // Further digits are consumed but no longer added once value exceeds INT_MAX + 1, so a long
    // number cannot overflow before the clamp.
    if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (text[at] - '0');
  }
  if (negative) value = -value;
  out = static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
  pos = at;
  return true;
}

}  // namespace

SkinRect ParseSkinRect(std::string_view text) {
  SkinRect rect;
  int* const fields[] = {&rect.x, &rect.y, &rect.w, &rect.h};
  std::size_t pos = 0;
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    if (i > 0) {
      // No blanks are skipped before a comma: "12,34 ,5" gives x = 12, y = 34 and leaves w and h
      // at 1.
      if (pos >= text.size() || text[pos] != ',') break;
      ++pos;
    }
    if (!ScanInt(text, pos, *fields[i])) break;
  }
  return rect;
}

SkinRect ReadSkinRect(const std::filesystem::path& file, std::string_view section,
                      std::string_view key) {
  return ParseSkinRect(ReadSkinValue(file, section, key, kSkinRectDefault));
}

std::string ReadSkinValue(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view defaultValue) {
  return IniCache().Read(file, section, key, defaultValue);
}

std::string ArrowOriginKey(ArrowSide side, bool flipped, int state) {
  // Left, not flipped, state 0 gives "DOWN_ARROW_LEFT1"; the keys count states from 1.
  std::string key = flipped ? "UP_ARROW_" : "DOWN_ARROW_";
  key += side == ArrowSide::Left ? "LEFT" : "RIGHT";
  key += std::to_string(state + 1);
  return key;
}

std::string_view ArrowRectKey(ArrowSide side) {
  return side == ArrowSide::Left ? "LEFT_ARROW" : "RIGHT_ARROW";
}

std::string ReadSkinLink(const std::filesystem::path& file) {
  return ReadSkinValue(file, kSkinScreen, "Link", kDefaultSkinLink);
}

}  // namespace app
