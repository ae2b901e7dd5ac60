#include "model/key_name.hpp"

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "app/text_format.hpp"
#include "model/key_table.hpp"
#include "model/pick_list.hpp"
#include "model/utf16_text.hpp"

namespace model {

std::u16string KeyName(KeyCode code, int languageIndex, std::size_t capacity) {
  const std::string_view nameKey = NameKeyOf(code);
  std::string text =
      nameKey.empty() ? std::string() : app::LangText(app::TextKey::Formed(nameKey), languageIndex);
  if (text.empty()) {
    text = app::FormatText(app::LangText("UNKNOWN_KEY", languageIndex), {code});
  }
  return std::u16string(CutUtf16(Utf8ToUtf16(text), capacity == 0 ? 0 : capacity - 1));
}

std::u16string KeyName(KeyCode code) {
  return KeyName(code, app::CurrentLanguageIndex());
}

std::u16string PickName(int pick, int languageIndex) {
  const std::string_view nameKey = PickNameKey(pick);
  if (nameKey.empty()) return {};
  return Utf8ToUtf16(app::LangText(app::TextKey::Formed(nameKey), languageIndex));
}

std::u16string PickName(int pick) {
  return PickName(pick, app::CurrentLanguageIndex());
}

}  // namespace model
