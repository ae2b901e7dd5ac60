// The texts of program-launch and text assignments: one slot per record of the four tables
// (slot = table * 512 + record), each an owned UTF-16 text, and the running total of their sizes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_image.hpp"

namespace model {

inline constexpr int kTextSlotCount = kTableCount * kKeyMatrixRecords;  // 2048

constexpr int TextSlotOf(int table, int record) {
  return table * kKeyMatrixRecords + record;
}

class TextSlots {
 public:
  TextSlots() : slots_(kTextSlotCount) {}

  // The slot's text; none when the slot is empty (an empty text is a text of size 2).
  const std::optional<std::u16string>& Text(int slot) const { return slots_.at(slot); }
  // Bytes with the terminator; 0 for an empty slot.
  uint32_t SizeOf(int slot) const;
  uint32_t Total() const { return total_; }

  void Set(int slot, std::u16string_view text);
  void Free(int slot);
  void Clear();

  friend bool operator==(const TextSlots&, const TextSlots&) = default;

 private:
  std::vector<std::optional<std::u16string>> slots_;
  uint32_t total_ = 0;
};

constexpr uint32_t TextSize(std::size_t characters) {
  return static_cast<uint32_t>((characters + 1) * 2);
}

}  // namespace model
