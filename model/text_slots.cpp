/*
 * Keeps total_ equal to the sum of all slots' sizes, so each change to a slot also adjusts it.
 */
#include "model/text_slots.hpp"

namespace model {

uint32_t TextSlots::SizeOf(int slot) const {
  const auto& text = slots_.at(slot);
  return text ? TextSize(text->size()) : 0;
}

void TextSlots::Set(int slot, std::u16string_view text) {
  Free(slot);
  slots_.at(slot) = std::u16string(text);
  total_ += TextSize(text.size());
}

void TextSlots::Free(int slot) {
  // Must come before the reset, after which SizeOf gives 0.
  total_ -= SizeOf(slot);
  slots_.at(slot).reset();
}

void TextSlots::Clear() {
  for (auto& text : slots_) text.reset();
  total_ = 0;
}

}  // namespace model
