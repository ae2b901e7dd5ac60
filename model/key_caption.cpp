/*
 * Builds the tooltip captions for ordinary keys and G-keys. Both entry points put a key name in
 * front of the same assignment text and cut the joined result once, at the end. The record's kind
 * picks the prompt and decides how its value is read: as a key code, macro id, media index or
 * function number. A macro, media or function value that leads nowhere gives an empty name, and
 * the caption is still completed.
 */
#include "model/key_caption.hpp"

#include <algorithm>

#include "app/lang_text.hpp"
#include "model/key_name.hpp"
#include "model/media_table.hpp"
#include "model/utf16_text.hpp"

namespace model {
namespace {

std::u16string Text(app::TextKey key, int languageIndex) {
  return Utf8ToUtf16(app::LangText(key, languageIndex));
}

// Only the low 16 bits of the id count, so 0x10005 finds macro 5. The name is returned as a copy,
// independent of the macro list.
std::u16string MacroName(std::span<const MacroRecord> macros, uint32_t id) {
  const auto found = std::find_if(macros.begin(), macros.end(),
                                  [id](const MacroRecord& m) { return m.id == (id & 0xFFFF); });
  return found == macros.end() ? std::u16string() : std::u16string(found->Name());
}

std::u16string MediaName(uint32_t index, int languageIndex) {
  return index < static_cast<uint32_t>(kMediaCount) ? KeyName(MediaTable[index].Code, languageIndex)
                                                    : std::u16string();
}

std::u16string FunctionName(uint32_t index, int languageIndex) {
  if (index >= static_cast<uint32_t>(kKeyboardFunctionCount)) return {};
  // Functions count from 0 and the language keys from 1: function 10 reads "FUNC_KEY_DESC11".
  return Text(app::TextKey::Formed("FUNC_KEY_DESC" + std::to_string(index + 1)), languageIndex);
}

// What an assigned record does, after the key's name; nothing more for the default.
std::u16string AssignmentText(const KeyAssignment& record, std::span<const MacroRecord> macros,
                              int languageIndex) {
  if (record.kind == kKindDefault) return {};
  std::u16string text = Text("KEY_PROMPT_SET", languageIndex);
  const auto closed = [&](app::TextKey prompt, const std::u16string& name) {
    // Only the closing parenthesis is added here; an opening one has to come from the prompt's own
    // text.
    text += Text(prompt, languageIndex) + name + u")";
  };
  switch (record.kind) {
    case kKindKey:
      closed("KEY_PROMPT_SINGLE",
             KeyName(static_cast<KeyCode>(record.value & 0xFFFF), languageIndex));
      break;
    case kKindMacro:
      closed("KEY_PROMPT_MACRO", MacroName(macros, record.value));
      break;
    case kKindMedia:
      closed("KEY_PROMPT_MEDIA", MediaName(record.value, languageIndex));
      break;
    case kKindFunction:
      closed("KEY_PROMPT_FUNCTION", FunctionName(record.value, languageIndex));
      break;
    case kKindDisabled:
      text += Text("KEY_PROMPT_DISABLED", languageIndex);
      break;
    default:
      break;  // the other kinds say only that the key is set
  }
  return text;
}

std::u16string Cut(std::u16string text) {
  text.resize(CutUtf16(text, kCaptionUnits).size());
  return text;
}

}  // namespace

std::u16string KeyCaptionText(KeyCode code, const KeyAssignment& record,
                              std::span<const MacroRecord> macros, int languageIndex) {
  // The limit covers name and assignment together, so an overlong macro name costs the end of the
  // caption, its closing parenthesis included.
  return Cut(KeyName(code, languageIndex) + AssignmentText(record, macros, languageIndex));
}

std::u16string GKeyCaptionText(int gIndex, const KeyAssignment& record,
                               std::span<const MacroRecord> macros, int languageIndex) {
  return Cut(u"G" + Utf8ToUtf16(std::to_string(gIndex + 1)) +
             AssignmentText(record, macros, languageIndex));
}

}  // namespace model
