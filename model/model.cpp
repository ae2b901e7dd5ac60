/*
 * Creates fresh models, packs texts into one block and translates between macro ids and list
 * positions. PackTexts also changes the model it is given, so the image must be copied after
 * packing for its offsets and header to match the block.
 */
#include "model/model.hpp"

#include <algorithm>

#include "model/profile_header.hpp"
#include "platform/little_endian.hpp"

namespace model {

Model NewModel() {
  Model model;
  WriteHeader(model.image, 0, 0, 0);
  model.image.deviceBlock = kDeviceDescription;
  model.image.tables[0] = ClearedKeyMatrix();
  return model;
}

std::vector<uint8_t> PackTexts(Model& model) {
  std::vector<uint8_t> block(model.texts.Total());
  std::size_t offset = 0;
  for (int slot = 0; slot < kTextSlotCount; ++slot) {
    const uint32_t size = model.texts.SizeOf(slot);
    // Slots run through the tables in order: with 512 records to a table, slot 513 is record 1 of
    // table 1.
    KeyAssignment& record = model.image.tables[slot / kKeyMatrixRecords][slot % kKeyMatrixRecords];
    if (size == 0 || !KindHasText(record.kind) || offset + size > block.size()) continue;
    const std::u16string& text = *model.texts.Text(slot);
    for (std::size_t i = 0; i < text.size(); ++i)
      platform::le::Put16(block, offset + 2 * i, text[i]);
    platform::le::Put16(block, offset + 2 * text.size(), 0);
    record.value = static_cast<uint32_t>(offset);
    // The size has to cover the terminator too: a two-character text takes 6 bytes, so a text
    // after it starts 6 bytes further on.
    offset += size;
  }
  WriteHeader(model.image, static_cast<uint16_t>(model.macros.size()), model.texts.Total(), 0);
  return block;
}

int MacroPositionOfId(std::span<const MacroRecord> macros, uint32_t id) {
  const auto it =
      std::find_if(macros.begin(), macros.end(), [id](const MacroRecord& m) { return m.id == id; });
  // Position 0 is also the first macro, so a caller cannot tell a missing id from a match there.
  return it == macros.end() ? 0 : static_cast<int>(it - macros.begin());
}

uint16_t MacroIdAt(std::span<const MacroRecord> macros, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= macros.size()) return 0;
  return macros[static_cast<std::size_t>(position)].id;
}

}  // namespace model
