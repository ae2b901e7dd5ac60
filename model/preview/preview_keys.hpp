// The buttons the lighting preview colours, and the frame it hands to the window: for each
// button a colour, or none when the button shows its picture.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/key_positions.hpp"
#include "model/key_table.hpp"

namespace model {

// A frame covers these buttons, by slot: the key buttons in KeyPositionTable order, then Fn,
// then G1 to G9.
inline constexpr int kFnSlot = kKeyPositionCount;
inline constexpr int kFirstGKeySlot = kFnSlot + 1;
inline constexpr int kPreviewButtonCount =
    kFirstGKeySlot + static_cast<int>(GKeyButtonControls.size());
static_assert(kPreviewButtonCount == 116);

// For each button of a frame, in slot order, the colour of its frame (red in the low byte), or
// none.
using PreviewFrame = std::array<std::optional<uint32_t>, kPreviewButtonCount>;

constexpr uint16_t PreviewButtonControl(int slot) {
  if (slot < kFnSlot) return KeyPositionTable[static_cast<std::size_t>(slot)].ControlId;
  if (slot == kFnSlot) return kFnButtonControl;
  return GKeyButtonControls[static_cast<std::size_t>(slot - kFirstGKeySlot)];
}

constexpr uint8_t PreviewButtonLed(int slot) {
  if (slot < kFnSlot) return KeyPositionTable[static_cast<std::size_t>(slot)].Led;
  return slot == kFnSlot ? kFnLed : kGKeyLed;
}

// One button in the preview's tables: a key button or Fn; an empty cell holds none.
class PreviewKey {
 public:
  constexpr PreviewKey() = default;
  constexpr explicit PreviewKey(int slot) : slot_(static_cast<uint8_t>(slot)) {}

  constexpr bool IsEmpty() const { return slot_ == kNoSlot; }
  constexpr int Slot() const { return slot_; }
  constexpr uint16_t Control() const { return PreviewButtonControl(slot_); }
  constexpr uint8_t Led() const { return PreviewButtonLed(slot_); }
  constexpr bool operator==(const PreviewKey&) const = default;

 private:
  static constexpr uint8_t kNoSlot = 0xFF;
  uint8_t slot_ = kNoSlot;
};

inline constexpr PreviewKey kGap{};

// The key button whose key has this English name in the key table ("Esc", "Num 7", "Right
// Shift"), or Fn. Tables name their keys with it; a name no button shows does not compile.
consteval PreviewKey Key(std::string_view name) {
  if (name == "Fn") return PreviewKey(kFnSlot);
  for (int slot = 0; slot < kKeyPositionCount; ++slot) {
    if (KeyRowOf(KeyPositionTable[static_cast<std::size_t>(slot)].Code).DefaultName == name) {
      return PreviewKey(slot);
    }
  }
  throw "no key button shows this key";
}

}  // namespace model
