// Names for zelvorctl's listings, from the language file beside zelvorctl in the user's language,
// and the key table's English names where that file has none.
#pragma once

#include <string>
#include <string_view>

#include "model/key_code.hpp"
#include "model/profile_header.hpp"

namespace zelvorctl {

class DisplayNames {
 public:
  // Resolves the program paths from zelvorctl's own folder and the user's language.
  DisplayNames();

  int LanguageIndex() const { return languageIndex_; }
  // A language text; `fallback` when the language file lacks it.
  std::string Text(std::string_view key, std::string_view fallback) const;
  std::string Key(model::KeyCode code) const;
  // The key of a table record: its key's name, "G1 (bank 1)" ... for the G-key slots.
  std::string Record(int record) const;
  std::string Media(uint32_t index) const;
  std::string Function(uint32_t number) const;
  std::string Mode(int mode) const;

 private:
  int languageIndex_ = 0;
};

}  // namespace zelvorctl
