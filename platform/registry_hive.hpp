// The contents of the per-user settings file that stands in for the user's registry: keys by
// path, each with named values of a type. The text form follows registry exports:
//
//   [Software\VX270LX_MQ4417]
//   "dwLanguageId"=dword:00000409
//
//   [Software\Zelvor_Ondarix\Brennar VX270LX-1 Mechanical Keyboard\PROFILES]
//   "Flip"="0"
//
// Key paths and value names match without regard to case (ASCII letters), as in the registry.
// Inside quotes, \\ \" \n \r \t and \xHH stand for the characters they name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class RegistryType { String, Dword };

struct RegistryValue {
  RegistryType type = RegistryType::String;
  std::string text;     // String
  uint32_t number = 0;  // Dword

  static RegistryValue String(std::string text) {
    return {RegistryType::String, std::move(text), 0};
  }
  static RegistryValue Dword(uint32_t number) { return {RegistryType::Dword, {}, number}; }
  bool operator==(const RegistryValue&) const = default;
};

struct RegistryEntry {
  std::string name;
  RegistryValue value;
};

class RegistryHive {
 public:
  // Parses any text; lines it cannot understand are skipped.
  static RegistryHive Parse(std::string_view text);
  std::string Serialize() const;

  bool HasKey(std::string_view keyPath) const;
  const RegistryValue* Find(std::string_view keyPath, std::string_view name) const;

  // False for a key path that the text form cannot hold (empty, a line break, a NUL or ']').
  bool CreateKey(std::string_view keyPath);
  bool Set(std::string_view keyPath, const RegistryEntry& entry);

 private:
  struct Key {
    std::string path;
    std::vector<RegistryEntry> values;
  };
  Key* FindKey(std::string_view keyPath);
  const Key* FindKey(std::string_view keyPath) const;

  std::vector<Key> keys_;
};

}  // namespace platform
