// What a key button's tooltip says: the key's name and, for a key that does something else, what
// it does, in the language's words. Pure text over the model and the language file.
#pragma once

#include <span>
#include <string>

#include "model/key_assignment.hpp"
#include "model/macro_record.hpp"

namespace model {

// The buffer a caption is built in: 259 UTF-16 units and the terminator.
inline constexpr std::size_t kCaptionUnits = 259;

// A key button's caption: the key's name, then, when the record is not the default, the text of
// "KEY_PROMPT_SET" and what the record does: "KEY_PROMPT_SINGLE" and the key's name, the macro's
// name ("KEY_PROMPT_MACRO"; empty for a macro that is gone), the media key's name
// ("KEY_PROMPT_MEDIA") or the keyboard function ("KEY_PROMPT_FUNCTION"), each closed with ")";
// a disabled key says "KEY_PROMPT_DISABLED".
std::u16string KeyCaptionText(KeyCode code, const KeyAssignment& record,
                              std::span<const MacroRecord> macros, int languageIndex);

// The same for G-key button j (0 to 8): "G1" … "G9" in place of the key's name.
std::u16string GKeyCaptionText(int gIndex, const KeyAssignment& record,
                               std::span<const MacroRecord> macros, int languageIndex);

}  // namespace model
