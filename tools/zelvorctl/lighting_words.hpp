// The words zelvorctl reads and writes for lighting values: mode names from the language files,
// the direction pair of each mode, colours as RRGGBB, on and off.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "display_names.hpp"

namespace zelvorctl {

// A mode by its number, or by its name in the user's language or in English, without regard to
// case, among the candidates; nothing for neither.
std::optional<int> ModeOfWord(std::string_view word, std::span<const int> candidates,
                              const DisplayNames& names);

// The two directions of a mode: left and right; up and down in the vertical wave; outward and
// inward in the radiance. The first stands for 255, the second for 0.
struct DirectionPair {
  const char* first;
  const char* second;
};
DirectionPair DirectionsOf(int mode);
// 255 or 0 from the mode's word for it, or from the number itself.
std::optional<int> DirectionOfWord(std::string_view word, int mode);
// The mode's word for 255 or 0; the number for any other value.
std::string DirectionWord(int direction, int mode);

// "12AB34" or "#12AB34": red, green, blue.
std::optional<uint32_t> ColourOfWord(std::string_view word);
// "#12AB34".
std::string ColourWord(uint32_t colour);

std::optional<bool> SwitchOfWord(std::string_view word);  // "on" or "off"

}  // namespace zelvorctl
