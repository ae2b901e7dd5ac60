/*
 * Converts between the settings text and a list of keys in memory, and looks up keys and values in
 * that list. Parse works line by line: a [path] line chooses the key for the entries after it,
 * which are stored through the same CreateKey and Set that callers use, so both meet the same
 * rules. Serialize writes keys and values in the order they were first added. FindKey's case-blind
 * search stands behind each lookup and insertion, so no two keys differ only in ASCII case.
 */
#include "platform/registry_hive.hpp"

#include <cstdio>
#include <optional>
#include <utility>

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
  // Counting \r as blank lets lines ending in \r\n parse like those ending in \n.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Changes ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 text, must
// match exactly.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Escapes line breaks along with the quotes and backslashes, so a value stays on one line, as
// Parse needs.
std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // The cast keeps bytes from 0x80 up out of this test where char is signed, so UTF-8 text
        // is written as it is. Byte 0x01 becomes \x01.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// Reads a quoted string at the start of text and removes it from text; none when malformed.
std::optional<std::string> TakeQuoted(std::string_view& text) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // The text is shortened only on success; a malformed string leaves it untouched.
      text.remove_prefix(i + 1);
      return out;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash as the last character has nothing to escape, and the string is not closed
    // either.
    if (++i >= text.size()) return std::nullopt;
    switch (text[i]) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        // Both digits must be present: \x41 gives 4 * 16 + 1 = 65, the letter A.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        out += text[i];
    }
  }
  return std::nullopt;
}

std::optional<uint32_t> ParseDword(std::string_view text) {
  constexpr std::string_view kPrefix = "dword:";
  // The prefix has 6 characters, so lengths 7 to 14 pass: one to eight digits, which cannot
  // overflow 32 bits. "dword:409" gives 4 * 256 + 9 = 1033.
  if (text.size() <= kPrefix.size() || text.size() > kPrefix.size() + 8) return std::nullopt;
  if (!EqualsIgnoringCase(text.substr(0, kPrefix.size()), kPrefix)) return std::nullopt;
  uint32_t number = 0;
  for (char c : text.substr(kPrefix.size())) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    number = number * 16 + static_cast<uint32_t>(digit);
  }
  return number;
}

// One "name"=value line; none when it is not one.
std::optional<RegistryEntry> ParseEntry(std::string_view line) {
  auto name = TakeQuoted(line);
  // TakeQuoted has cut the name off, so the rest must begin with the equals sign, blanks aside.
  line = Trim(line);
  if (!name || line.empty() || line.front() != '=') return std::nullopt;
  line = Trim(line.substr(1));
  if (!line.empty() && line.front() == '"') {
    auto text = TakeQuoted(line);
    // Text after the closing quote makes the whole line invalid.
    if (!text || !Trim(line).empty()) return std::nullopt;
    return RegistryEntry{std::move(*name), RegistryValue::String(std::move(*text))};
  }
  const auto number = ParseDword(line);
  if (!number) return std::nullopt;
  return RegistryEntry{std::move(*name), RegistryValue::Dword(*number)};
}

bool IsStorableKeyPath(std::string_view path) {
  // Parse trims paths, so one with outer blanks would come back changed. The explicit length 4
  // keeps the NUL in the set; without it the view would end there and miss the ].
  return !path.empty() && Trim(path) == path &&
         path.find_first_of(std::string_view("\r\n\0]", 4)) == std::string_view::npos;
}

}  // namespace

RegistryHive RegistryHive::Parse(std::string_view text) {
  RegistryHive hive;
  std::string currentKey;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    // A last line without a line break takes all the remaining text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      currentKey = Trim(line.substr(1, line.size() - 2));
      // After a refused path, such as that of "[]", the entries below are dropped instead of
      // landing under the previous key.
      if (!hive.CreateKey(currentKey)) currentKey.clear();
    } else if (!currentKey.empty()) {
      // When a name is repeated under a key, the last value wins.
      if (auto entry = ParseEntry(line)) hive.Set(currentKey, *entry);
    }
  }
  return hive;
}

std::string RegistryHive::Serialize() const {
  std::string out = "; Per-user settings of the keyboard program, kept by the program itself.\n";
  for (const Key& key : keys_) {
    out += "\n[" + key.path + "]\n";
    for (const RegistryEntry& entry : key.values) {
      out += Quote(entry.name) + "=";
      if (entry.value.type == RegistryType::Dword) {
        char number[16];
        // Six characters, eight digits and the closing NUL take 15 of the 16 bytes.
        std::snprintf(number, sizeof number, "dword:%08x",
                      static_cast<unsigned>(entry.value.number));
        out += number;
      } else {
        out += Quote(entry.value.text);
      }
      out += "\n";
    }
  }
  return out;
}

bool RegistryHive::HasKey(std::string_view keyPath) const {
  return FindKey(keyPath) != nullptr;
}

// The pointer leads into the hive's own storage, so later changes to the hive can invalidate it.
const RegistryValue* RegistryHive::Find(std::string_view keyPath, std::string_view name) const {
  const Key* key = FindKey(keyPath);
  if (!key) return nullptr;
  for (const RegistryEntry& entry : key->values) {
    if (EqualsIgnoringCase(entry.name, name)) return &entry.value;
  }
  return nullptr;
}

bool RegistryHive::CreateKey(std::string_view keyPath) {
  if (!IsStorableKeyPath(keyPath)) return false;
  // An existing key keeps its values and the spelling it was first given.
  if (!FindKey(keyPath)) keys_.push_back({std::string(keyPath), {}});
  return true;
}

bool RegistryHive::Set(std::string_view keyPath, const RegistryEntry& entry) {
  if (!CreateKey(keyPath)) return false;
  // Cannot be null, as CreateKey has just found or added the key.
  Key* key = FindKey(keyPath);
  for (RegistryEntry& existing : key->values) {
    if (EqualsIgnoringCase(existing.name, entry.name)) {
      // Only the value changes; the entry keeps its place and the spelling of its name.
      existing.value = entry.value;
      return true;
    }
  }
  key->values.push_back(entry);
  return true;
}

RegistryHive::Key* RegistryHive::FindKey(std::string_view keyPath) {
  // Shares the const search; casting const away is allowed because this overload runs on a hive
  // that is not const.
  return const_cast<Key*>(std::as_const(*this).FindKey(keyPath));
}

const RegistryHive::Key* RegistryHive::FindKey(std::string_view keyPath) const {
  for (const Key& key : keys_) {
    if (EqualsIgnoringCase(key.path, keyPath)) return &key;
  }
  return nullptr;
}

}  // namespace platform
