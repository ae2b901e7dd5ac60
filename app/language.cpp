/*
 * Decides which language the program uses and keeps the choice in the user's registry.
 * LanguageStore hands out the key, opening it on first need, and a mutex guards that shared state.
 * CurrentLanguageId prefers a stored non-zero id and otherwise derives one from the desktop's
 * language. Ids and indexes are converted through kLanguageIds, with index 0 as the fallback.
 */
#include "app/language.hpp"

#include <algorithm>
#include <mutex>
#include <optional>

#include "app/program_paths.hpp"
#include "platform/registry_store.hpp"
#include "platform/system_language.hpp"

namespace app {
namespace {

// The low ten bits of a Windows language id hold the primary language; the bits above them hold
// the regional variant.
constexpr uint32_t kPrimaryLanguageMask = 0x3FF;
constexpr uint32_t kChineseHongKong = 3076;
constexpr uint32_t kChineseSimplified = 2052;

struct LanguageKey {
  bool opened = false;                         // OpenLanguageKey has run
  std::optional<platform::RegistryStore> key;  // none: not available
};

// A language index outside the table is taken as 0.
int SlotOrFirst(int languageIndex) {
  return (languageIndex < 0 || languageIndex >= static_cast<int>(kLanguageIds.size()))
             ? 0
             : languageIndex;
}

std::mutex& KeyMutex() {
  static std::mutex mutex;
  return mutex;
}

LanguageKey& KeyState() {
  static LanguageKey state;
  return state;
}

// The key as opened at start-up; opened now when start-up did not.
std::optional<platform::RegistryStore> LanguageStore() {
  {
    // This scope must end before OpenLanguageKey runs, which locks the same non-recursive mutex. A
    // failed opening also sets opened, so later lookups get no key instead of trying again.
    std::lock_guard lock(KeyMutex());
    if (KeyState().opened) return KeyState().key;
  }
  OpenLanguageKey();
  std::lock_guard lock(KeyMutex());
  return KeyState().key;
}

}  // namespace

bool OpenLanguageKey() {
  auto store = platform::RegistryStore::ForCurrentUser();
  const bool available = store.CreateKey(kLanguageKeyPath);
  std::lock_guard lock(KeyMutex());
  KeyState().opened = true;
  KeyState().key = available ? std::optional(std::move(store)) : std::nullopt;
  return available;
}

uint32_t CurrentLanguageId() {
  const auto store = LanguageStore();
  if (store) {
    const auto stored = store->ReadDword(kLanguageKeyPath, kLanguageIdValue);
    if (!stored) {
      // Missing or of another type: replaced by 0, "not chosen". A lost write changes nothing.
      store->WriteDword(kLanguageKeyPath, kLanguageIdValue, 0);
    } else if (*stored != 0) {
      // Returned without a check against the table; CurrentLanguageIndex turns an unknown id into
      // index 0.
      return *stored;
    }
  }
  uint32_t id = MapSystemLanguage(platform::SystemDefaultLanguageId());
  // Mapping can leave an id the program has no language for: 1041 matches no primary language,
  // stays as it is and becomes English here.
  if (std::ranges::find(kProgramLanguages, id, &ProgramLanguage::id) == kProgramLanguages.end()) {
    id = kEnglishLanguageId;
  }
  if (store) store->WriteDword(kLanguageKeyPath, kLanguageIdValue, id);  // lost when it fails
  return id;
}

int CurrentLanguageIndex() {
  return LanguageIndexOf(CurrentLanguageId());
}

int LanguageIndexOf(uint32_t languageId) {
  const auto found = std::find(kLanguageIds.begin(), kLanguageIds.end(), languageId);
  return found == kLanguageIds.end() ? 0 : static_cast<int>(found - kLanguageIds.begin());
}

bool ChooseLanguage(int languageIndex) {
  // SlotOrFirst alters only indexes outside the table, so a difference means out of range: 5 stays
  // 5, while 6 becomes 0 and is refused.
  if (SlotOrFirst(languageIndex) != languageIndex) return false;
  const auto store = LanguageStore();
  return store && store->WriteDword(kLanguageKeyPath, kLanguageIdValue,
                                    kLanguageIds[static_cast<std::size_t>(languageIndex)]);
}

int NotificationLanguageIndex(int languageIndex) {
  return SlotOrFirst(languageIndex);
}

uint32_t MapSystemLanguage(uint32_t systemLanguageId) {
  // 0x0816 & 0x3FF is 0x16, so European Portuguese selects the entry with id 4166.
  const uint32_t primary = systemLanguageId & kPrimaryLanguageMask;
  for (const ProgramLanguage& language : kProgramLanguages) {
    if (language.primary == primary) return language.id;
  }
  if (systemLanguageId == kChineseHongKong) return kChineseSimplified;
  return systemLanguageId;
}

std::filesystem::path LanguageFilePath(int languageIndex) {
  const auto slot = static_cast<std::size_t>(SlotOrFirst(languageIndex));
  return CurrentProgramPaths().LanguageFile(kLanguageIds[slot]);
}

}  // namespace app
