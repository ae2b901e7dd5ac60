// The keyboard's macro storage: one packed image of all macros, shared by the three profiles.
//
// Header: magic 0x55AA, total size, number of macros n, names flag, 8 zero bytes; then n 16-bit
// offsets; then each macro: action count, loop count, name length, 4 bytes per action (a word of
// delay in 10 ms units, entry type and press bit, then the entry's two data bytes), and the name
// without terminator when names are included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/macro_record.hpp"

namespace model {

struct MacroImageSize {
  std::size_t withNames = 0;
  std::size_t withoutNames = 0;
};

MacroImageSize MacroImageSizes(std::span<const MacroRecord> macros);

// The image of the macros at the given size (as MacroImageSizes measured it for the names flag).
// Nothing is written beyond that size. The image's sizes and offsets are 16-bit, which every
// image that fits a keyboard (at most 255 * 128 bytes) respects.
std::vector<uint8_t> BuildMacroImage(std::span<const MacroRecord> macros, std::size_t size,
                                     bool withNames);

// The macros of an image read from the keyboard; none when its magic is wrong. Macro i gets id
// i + 1; a macro without a name is named newMacroPrefix + its number. An image whose sizes point
// beyond its end is cut: nothing outside the bytes given is read, the list ends before the first
// macro whose header lies outside, and action counts and names are cut to what the image holds.
// At most 100 macros, 2000 actions and 249 name characters are taken.
std::vector<MacroRecord> ReadMacroImage(std::span<const uint8_t> image,
                                        std::string_view newMacroPrefix);

// One action as the image holds it, and back.
struct ImageAction {
  uint16_t word = 0;
  uint8_t b1 = 0;
  uint8_t b2 = 0;
};
ImageAction EncodeMacroAction(const MacroAction& action);
MacroAction DecodeMacroAction(const ImageAction& action);

}  // namespace model
