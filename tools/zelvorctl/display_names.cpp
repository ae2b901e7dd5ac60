/*
 * Turns key codes, table records, media indexes, function numbers and modes into text for display.
 * The constructor settles the language index once, and the lookups of that object reuse it. The
 * language functions report a missing text with the marker kLangError, which the methods here
 * replace with a fallback, so that the marker does not reach a listing. Media and, outside the
 * G-key slots, Record translate their number into a key code and hand it to Key.
 */
#include "display_names.hpp"

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "app/program_paths.hpp"
#include "model/key_assignment.hpp"
#include "model/key_name.hpp"
#include "model/key_table.hpp"
#include "model/media_table.hpp"
#include "model/utf16_text.hpp"

namespace zelvorctl {

DisplayNames::DisplayNames() {
  app::ResolveProgramPaths();
  languageIndex_ = app::CurrentLanguageIndex();
}

std::string DisplayNames::Text(std::string_view key, std::string_view fallback) const {
  const std::string text = app::LangText(app::TextKey::Formed(key), languageIndex_);
  return text == app::kLangError ? std::string(fallback) : text;
}

std::string DisplayNames::Key(model::KeyCode code) const {
  const std::string name = model::Utf16ToUtf8(model::KeyName(code, languageIndex_));
  if (name != app::kLangError) return name;
  const std::string_view english = model::KeyRowOf(code).DefaultName;
  return english.empty() ? "key " + std::to_string(code) : std::string(english);
}

std::string DisplayNames::Record(int record) const {
  // Slots count from 1 with nine to a bank, so slot 9 becomes "G9 (bank 1)" and the arithmetic
  // takes slot 10 to "G1 (bank 2)".
  const int slot = record - model::kFirstGKeyRecord + 1;
  if (slot >= 1 && slot <= model::kGKeySlotCount) {
    return "G" + std::to_string((slot - 1) % 9 + 1) + " (bank " +
           std::to_string(slot <= 9 ? 1 : 2) + ")";
  }
  if (record >= model::kKeyTableRows) return "record " + std::to_string(record);
  return Key(model::RowToKeyCode(record));
}

std::string DisplayNames::Media(uint32_t index) const {
  if (index >= model::MediaTable.size()) return "media " + std::to_string(index);
  return Key(model::MediaTable[index].Code);
}

std::string DisplayNames::Function(uint32_t number) const {
  // `number` counts from 0 but the names count from 1: 0 looks up FUNC_KEY_DESC1 and falls back to
  // "function 1".
  const std::string fallback = "function " + std::to_string(number + 1);
  if (number >= model::kKeyboardFunctionCount) return fallback;
  return Text("FUNC_KEY_DESC" + std::to_string(number + 1), fallback);
}

std::string DisplayNames::Mode(int mode) const {
  const std::string name = app::LangMode(mode, languageIndex_);
  return name == app::kLangError ? "mode " + std::to_string(mode) : name;
}

}  // namespace zelvorctl
