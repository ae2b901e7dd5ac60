// One configuration of the keyboard as the program holds it: the model image (the key tables of
// all profiles), the macro list and the text slots.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/macro_record.hpp"
#include "model/model_image.hpp"
#include "model/text_slots.hpp"

namespace model {

struct Model {
  ModelImage image;
  std::vector<MacroRecord> macros;  // in list order: position i is the keyboard's macro i
  TextSlots texts;

  friend bool operator==(const Model&, const Model&) = default;
};

// A fresh model: header for no macros and no texts, the device description, all tables zero
// except the G codes of the first table; no macros, no texts.
Model NewModel();

// Packs the texts of the program-launch and text records into one block of texts.Total() bytes,
// in slot order, and writes each text's offset into its record's value. A text that would not fit
// is left out. Then refreshes the header for the model's macro count and that block.
std::vector<uint8_t> PackTexts(Model& model);

// The macro list in list order as the keyboard numbers it; ids are what key assignments use.
// Position of the macro with the id; 0 when none has it (as the keyboard's entry is then written).
int MacroPositionOfId(std::span<const MacroRecord> macros, uint32_t id);
// The id of the macro at a position; 0 when out of range.
uint16_t MacroIdAt(std::span<const MacroRecord> macros, int position);

}  // namespace model
