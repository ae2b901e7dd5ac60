/*
 * Fills printf-style texts without trusting them, and lists the conversions they hold. FormatText
 * and FormatPlaceholders both walk a text from one '%' to the next and let ParseConversion decide
 * where each conversion ends and whether it can be filled. FormatText then passes a matching
 * argument to FormatInteger or FormatString, and copies what it can't fill. The two walks must
 * keep the same tests for "%%", unfinished and unusable conversions, or the list would no longer
 * tell what gets filled.
 */
#include "app/text_format.hpp"

#include <cstdio>

#include "platform/text_encoding.hpp"

namespace app {
namespace {

// Also sizes the buffer in FormatInteger, so a wider limit there and here must stay in step.
constexpr int kMaxWidth = 255;

// One conversion from '%' through its conversion character.
struct Conversion {
  std::size_t length = 0;  // 0: unfinished, the format ends inside it
  std::string flags;
  // -1 means not given, which differs from 0: "%.0s" keeps no characters, "%s" keeps them all.
  int width = -1;
  int precision = -1;
  bool usable = true;  // false for '*' or a width or precision beyond kMaxWidth
  char type = 0;
};

// Reads digits at format[i...], moving i past them; false when the number exceeds kMaxWidth.
bool TakeNumber(std::string_view format, std::size_t& i, int& number) {
  number = 0;
  bool fits = true;
  for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) {
    // Stops growing once past the limit, so a long run of digits can't overflow: "99999" stays at
    // 999 while i still passes all five digits.
    if (number <= kMaxWidth) number = number * 10 + (format[i] - '0');
    if (number > kMaxWidth) fits = false;
  }
  return fits;
}

Conversion ParseConversion(std::string_view format, std::size_t at) {
  Conversion c;
  std::size_t i = at + 1;
  // Zeros are taken here as flags, so "%08d" gives flags "0" and width 8.
  for (; i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos;
       ++i) {
    c.flags += format[i];
  }
  if (i < format.size() && format[i] == '*') {
    c.usable = false;
    ++i;
  } else if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    c.usable = TakeNumber(format, i, c.width) && c.usable;
  }
  if (i < format.size() && format[i] == '.') {
    ++i;
    if (i < format.size() && format[i] == '*') {
      c.usable = false;
      ++i;
    } else {
      // TakeNumber comes before c.usable so that the digits are passed even when the width was
      // already refused. With no digits the precision is 0, as in printf.
      c.usable = TakeNumber(format, i, c.precision) && c.usable;
    }
  }
  while (i < format.size() && std::string_view("hlLqjzt").find(format[i]) != std::string_view::npos)
    ++i;
  if (i < format.size() && format[i] == 'I') {
    ++i;
    if (format.substr(i, 2) == "64" || format.substr(i, 2) == "32") i += 2;
  }
  if (i >= format.size()) return c;
  c.type = format[i];
  // For "%5d" at 0, i ends at 2 and the length is 3.
  c.length = i - at + 1;
  return c;
}

bool IsIntegerType(char type) {
  return std::string_view("diuxXo").find(type) != std::string_view::npos;
}

std::string FormatInteger(const Conversion& c, long long value) {
  std::string spec = "%" + c.flags;
  if (c.width >= 0) spec += std::to_string(c.width);
  if (c.precision >= 0) spec += "." + std::to_string(c.precision);
  // The argument is a long long whatever length modifier the text had, so the spec is rebuilt with
  // "ll".
  spec += "ll";
  spec += c.type;
  char buffer[2 * kMaxWidth + 64];
  int n = 0;
  if (c.type == 'd' || c.type == 'i') {
    n = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
  } else {
    // A negative value shows as its 64-bit pattern: -1 with %x gives sixteen f's.
    n = std::snprintf(buffer, sizeof buffer, spec.c_str(), static_cast<unsigned long long>(value));
  }
  return n < 0 ? std::string() : std::string(buffer);
}

std::size_t CharacterCount(std::string_view s) {
  std::size_t count = 0;
  while (!s.empty()) {
    // Utf8PrefixBytes must return at least 1 here, or the loop would not end.
    s.remove_prefix(platform::Utf8PrefixBytes(s, 1));
    ++count;
  }
  return count;
}

// %s with its precision (characters kept) and width (padding with spaces, '-' to the right).
std::string FormatString(const Conversion& c, std::string_view value) {
  // Cut before padding, so the width counts the kept characters: "%-5.2s" with "abc" gives "ab"
  // and three spaces.
  if (c.precision >= 0) {
    value =
        value.substr(0, platform::Utf8PrefixBytes(value, static_cast<std::size_t>(c.precision)));
  }
  std::string out(value);
  const std::size_t chars = CharacterCount(value);
  if (c.width > 0 && chars < static_cast<std::size_t>(c.width)) {
    const std::string padding(static_cast<std::size_t>(c.width) - chars, ' ');
    out = c.flags.find('-') != std::string::npos ? out + padding : padding + out;
  }
  return out;
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<TextArg> args) {
  std::string out;
  auto next = args.begin();
  std::size_t i = 0;
  while (i < format.size()) {
    const auto percent = format.find('%', i);
    out +=
        format.substr(i, percent == std::string_view::npos ? std::string_view::npos : percent - i);
    if (percent == std::string_view::npos) break;
    const Conversion c = ParseConversion(format, percent);
    if (c.length == 0) {
      out += format.substr(percent);
      break;
    }
    i = percent + c.length;
    const std::string_view written = format.substr(percent, c.length);
    if (written == "%%") {
      out += '%';
    } else if (c.type == 'n') {
      // Counts nothing and writes nothing.
    } else if (c.usable && next != args.end() && IsIntegerType(c.type) &&
               std::holds_alternative<long long>(*next)) {
      // The argument is used up only when filled: "%s %d" with just 7 gives "%s 7".
      out += FormatInteger(c, std::get<long long>(*next++));
    } else if (c.usable && next != args.end() && c.type == 's' &&
               std::holds_alternative<std::string_view>(*next)) {
      out += FormatString(c, std::get<std::string_view>(*next++));
    } else {
      out += written;
    }
  }
  return out;
}

std::vector<Placeholder> FormatPlaceholders(std::string_view format) {
  std::vector<Placeholder> found;
  for (auto percent = format.find('%'); percent != std::string_view::npos;
       percent = format.find('%', percent)) {
    const Conversion c = ParseConversion(format, percent);
    if (c.length == 0) {
      found.push_back(Placeholder::Unsupported);
      break;
    }
    percent += c.length;
    // Only a bare "%%" is skipped; "%5%" counts as Unsupported, and FormatText copies it.
    if (c.length == 2 && c.type == '%') continue;
    if (c.usable && IsIntegerType(c.type)) {
      found.push_back(Placeholder::Integer);
    } else if (c.usable && c.type == 's') {
      found.push_back(Placeholder::String);
    } else {
      found.push_back(Placeholder::Unsupported);
    }
  }
  return found;
}

}  // namespace app
