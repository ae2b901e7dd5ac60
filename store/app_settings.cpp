/*
 * Keeps the application's settings as text values under the one key kSettingsKeyPath, asking for
 * the registry store at each call and caching nothing. The two switches share ReadSwitch and
 * WriteSwitch, while the links and the keyboard program treat an empty value like a missing one.
 */
#include "store/app_settings.hpp"

#include <cstdio>
#include <optional>
#include <vector>

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "platform/ini_file.hpp"
#include "platform/registry_store.hpp"

namespace store {
namespace {

// The parsed number is returned as it is, not reduced to 0 or 1, so callers must decide what other
// values mean.
int ReadSwitch(std::string_view name) {
  const auto text = platform::RegistryStore::ForCurrentUser().ReadString(kSettingsKeyPath, name);
  return platform::ParseIniInt(text.value_or("0"));
}

bool WriteSwitch(std::string_view name, int value) {
  return platform::RegistryStore::ForCurrentUser().WriteString(kSettingsKeyPath, name,
                                                               value == 1 ? "1" : "0");
}

std::string RecordDelayValueName() {
  return app::LangText("MACRO_ACTION_RECORD_DELAY", app::CurrentLanguageIndex());
}

std::string ProfileValueName(std::size_t number) {
  char name[32];
  // Two digits at least: 7 gives "PROFILE07" and 100 gives "PROFILE100". The buffer holds even the
  // largest 64-bit number.
  std::snprintf(name, sizeof name, "PROFILE%02zu", number);
  return name;
}

}  // namespace

int ReadFlip() {
  return ReadSwitch("Flip");
}

bool WriteFlip(int value) {
  return WriteSwitch("Flip", value);
}

int ReadRecordDelay() {
  return ReadSwitch(RecordDelayValueName());
}

bool WriteRecordDelay(int value) {
  return WriteSwitch(RecordDelayValueName(), value);
}

std::string ReadMakerLink(MakerLink link, std::string_view defaultAddress) {
  // In the order of MakerLink, whose value is the index; a new link needs its name at the same
  // position.
  constexpr std::string_view kNames[] = {"LinkSite", "LinkFacebook", "LinkTwitter"};
  const auto text = platform::RegistryStore::ForCurrentUser().ReadString(
      kSettingsKeyPath, kNames[static_cast<int>(link)]);
  return text && !text->empty() ? *text : std::string(defaultAddress);
}

std::string ReadOnScreenKeyboard() {
  const auto program =
      platform::RegistryStore::ForCurrentUser().ReadString(kSettingsKeyPath, "OnScreenKeyboard");
  return program && !program->empty() ? *program : std::string(kDefaultOnScreenKeyboard);
}

bool WriteProfileList(std::span<const std::string> rowPaths) {
  std::vector<platform::RegistryEntry> entries;
  // Rows count from 1 because number 0 holds the total: two rows give "PROFILE01", "PROFILE02" and
  // "PROFILE00" with "2".
  for (std::size_t row = 0; row < rowPaths.size(); ++row) {
    entries.push_back({ProfileValueName(row + 1), platform::RegistryValue::String(rowPaths[row])});
  }
  entries.push_back(
      {ProfileValueName(0), platform::RegistryValue::String(std::to_string(rowPaths.size()))});
  return platform::RegistryStore::ForCurrentUser().Write(kSettingsKeyPath, entries);
}

}  // namespace store
