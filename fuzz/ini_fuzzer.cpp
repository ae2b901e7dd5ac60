// Language, skin, settings and lighting files are the user's to edit or break: any bytes must
// read as defaults or values without harm (the same through the indexed values the program keeps
// of its language and layout files), and a write must keep every other value as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_file.hpp"
#include "platform/text_encoding.hpp"

namespace {

constexpr const char* kSections[] = {"TEXT", "MODE", ""};
// Each lookup scans the file, so a few keys per section keep a run short on long inputs.
constexpr std::size_t kKeysChecked = 8;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsFuzzKey(std::string_view key) {
  constexpr std::string_view kKey = "fuzz_key";
  if (key.size() != kKey.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = (key[i] >= 'A' && key[i] <= 'Z') ? static_cast<char>(key[i] + 32) : key[i];
    if (c != kKey[i]) return false;
  }
  return true;
}

struct Entry {
  const char* section;
  std::string key;
};

// The first keys of a few sections, each read every way a caller can; the indexed values of the
// same bytes give the same texts.
std::vector<Entry> ReadSomeEntries(const platform::IniFile& ini,
                                   const platform::IniValues& values) {
  std::vector<Entry> entries;
  for (const char* section : kSections) {
    const auto keys = ini.Keys(section);
    for (std::size_t i = 0; i < keys.size() && i < kKeysChecked; ++i) {
      Check(ini.Find(section, keys[i]).has_value());
      const std::string text = ini.ReadString(section, keys[i], "#Error");
      Check(platform::Utf8PrefixBytes(text, platform::kIniBufferSize - 1) == text.size());
      Check(values.ReadString(section, keys[i], "#Error") == text);
      (void)ini.ReadInt(section, keys[i], 0);
      entries.push_back({section, keys[i]});
    }
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::IniFile ini = platform::IniFile::Parse({data, size});
  const platform::IniValues values = platform::IniValues::Parse({data, size});
  const std::vector<Entry> entries = ReadSomeEntries(ini, values);
  std::vector<std::optional<std::string>> before;
  for (const Entry& entry : entries) before.push_back(ini.Find(entry.section, entry.key));
  // No file can hold a key with '=' in it.
  Check(ini.ReadString("TEXT", "NO=SUCH KEY", "#Error") == "#Error");
  Check(values.ReadString("TEXT", "NO=SUCH KEY", "#Error") == "#Error");

  // A write of one value, through the file's bytes, changes that value and nothing else.
  const std::string value = "written value";
  if (!ini.Set("TEXT", "FUZZ_KEY", value)) return 0;
  const platform::IniFile reread = platform::IniFile::Parse(ini.Serialize());
  Check(reread.Find("TEXT", "FUZZ_KEY") == value);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    if (std::string_view(entry.section) == "TEXT" && IsFuzzKey(entry.key)) continue;
    Check(reread.Find(entry.section, entry.key) == before[i]);
  }
  return 0;
}
