/*
 * Translates between the keyboard's key matrix, ordered by position, and the program's key table,
 * ordered by key code. The link is the default matrix: the default entry at a position tells which
 * key sits there, and that key's row holds its assignment. Decoding records only positions that
 * differ from their default; encoding starts from the defaults and replaces the entries of keys it
 * can name. Positions whose default names no key are left alone in both directions.
 */
#include "model/device_matrix.hpp"

#include <algorithm>

#include "model/device_usage.hpp"
#include "model/media_table.hpp"
#include "model/model.hpp"
#include "model/modifier_keys.hpp"

namespace model {
namespace {

// Decoding and encoding share this table, so the two directions agree on each button.
constexpr std::array<std::pair<uint8_t, KeyCode>, 3> kMouseButtons = {
    {{0x01, kKeyMouseLeft}, {0x02, kKeyMouseRight}, {0x04, kKeyMouseMiddle}}};

// Mouse button or wheel step of a type-1 entry; 0 for any other.
KeyCode MouseKeyOf(const DeviceKeyEntry& e) {
  if (e.b1 == kMouseButton) {
    for (const auto& [mask, key] : kMouseButtons) {
      // Only an exact match counts: 0x03, two buttons at once, is no key.
      if (e.b2 == mask) return key;
    }
  } else if (e.b1 == kMouseWheel) {
    if (e.b2 == kWheelUp) return kKeyRollUp;
    if (e.b2 == kWheelDown) return kKeyRollDown;
  }
  return kNoKey;
}

// The record a keyboard entry decodes to, starting from a disabled key.
void DecodeEntry(const DeviceKeyEntry& e, KeyAssignment& record) {
  record.kind = kKindDisabled;
  switch (e.type) {
    case kEntrySpecial:
      if (e.b1 == kSpecialMacro) {
        record.kind = kKindMacro;
        // The entry counts from 0 and the record from 1, so b2 = 4 becomes 5.
        record.value = e.b2 + 1u;
      } else if (e.b1 == kSpecialFn) {
        record.kind = kKindFn;
      } else if (e.b1 == kSpecialFunction) {
        record.kind = kKindFunction;
        record.value = e.b2;
      }
      return;
    case kEntryConsumer: {
      // b1 is the low byte: 0x83, 0x01 is usage 0x0183. The record keeps the index of the first
      // row with that usage, not the usage itself; an unlisted usage leaves the key disabled.
      const auto media =
          std::find_if(MediaTable.begin(), MediaTable.end(),
                       [&](const MediaEntry& m) { return m.ConsumerUsage == UsageOf(e); });
      if (media != MediaTable.end()) {
        record.kind = kKindMedia;
        record.value = static_cast<uint32_t>(media - MediaTable.begin());
      }
      return;
    }
    case kEntryMouse:
      // A mouse entry the program does not know stays a disabled key.
      if (const KeyCode key = MouseKeyOf(e)) {
        record.kind = kKindKey;
        record.value = key;
      }
      return;
    case kEntryKeyboard:
      if (e.b1 == kKeyboardUsage) {
        if (const KeyCode key = UsageToKeyCode({kUsagePageKeyboard, e.b2})) {
          record.kind = kKindKey;
          record.value = key;
        }
      } else if (e.b1 == kKeyboardModifier) {
        record.kind = kKindKey;
        record.value = ModifierToKeyCode(e.b2);
      }
      return;
    default:
      return;
  }
}

DeviceKeyEntry EncodeRecord(const KeyAssignment& record, std::span<const MacroRecord> macros,
                            const DeviceKeyEntry& defaultEntry) {
  switch (record.kind) {
    case kKindDisabled:
    // Text has no entry form here, so the key gets the all-zero entry, which decodes as a disabled
    // key.
    case kKindText:
      return {};
    case kKindFn:
      return kFnEntry;
    case kKindFunction:
      return {kEntrySpecial, kSpecialFunction, static_cast<uint8_t>(record.value & 0xFF)};
    case kKindMacro:
      // The record holds an id, but the entry needs the macro's position in the list, so the id is
      // looked up.
      return {kEntrySpecial, kSpecialMacro,
              static_cast<uint8_t>(MacroPositionOfId(macros, record.value))};
    case kKindMedia:
      if (record.value < MediaTable.size()) {
        return UsageEntry(kEntryConsumer, MediaTable[record.value].ConsumerUsage);
      }
      return defaultEntry;  // a media index the table lacks: the key stays as it is
    case kKindKey:
      return EntryOfKey(static_cast<KeyCode>(record.value));
    default:  // kinds 0 and 3, and kinds the program does not know
      return defaultEntry;
  }
}

}  // namespace

// Tells which key a position stands for. Types without a key, such as the special type of the Fn
// entry, give kNoKey, and so the Fn position keeps its default when a matrix is encoded.
KeyCode KeyCodeOfDefaultEntry(DeviceKeyEntry e) {
  switch (e.type) {
    case kEntryMouse:
      return MouseKeyOf(e);
    case kEntryKeyboard:
      if (e.b1 == kKeyboardUsage) return UsageToKeyCode({kUsagePageKeyboard, e.b2});
      // Here every b1 other than kKeyboardUsage is read as a modifier, while DecodeEntry tests for
      // kKeyboardModifier.
      return ModifierToKeyCode(e.b2);
    case kEntryConsumer:
      return UsageToKeyCode({kUsagePageConsumer, UsageOf(e)});
    case kEntrySystem:
      return UsageToKeyCode({kUsagePageSystemControl, UsageOf(e)});
    case kEntryGKey:
      // b2 is the slot: slot 3 becomes kGKeySlotBase + 3.
      return e.b1 == kGKeyMarker ? static_cast<KeyCode>(kGKeySlotBase + e.b2) : kNoKey;
    default:
      return kNoKey;
  }
}

void DecodeDeviceMatrix(KeyMatrix& target, device::DeviceKeyMatrixView entries,
                        device::DeviceKeyMatrixView defaults) {
  target = ClearedKeyMatrix();
  for (int k = 0; k < device::kDeviceKeyMatrixPositions; ++k) {
    const DeviceKeyEntry entry = EntryAt(entries, k);
    const DeviceKeyEntry defaultEntry = EntryAt(defaults, k);
    // A key at its default keeps the cleared record, so the table shows only what was changed.
    if (entry == defaultEntry) continue;
    const KeyCode key = KeyCodeOfDefaultEntry(defaultEntry);
    if (key == kNoKey) continue;
    // Positions with the same default key share one row; the last changed one wins.
    DecodeEntry(entry, target[KeyCodeToRow(key)]);
  }
}

device::DeviceKeyMatrix EncodeDeviceMatrix(const KeyMatrix& table,
                                           std::span<const MacroRecord> macros,
                                           device::DeviceKeyMatrixView defaults) {
  device::DeviceKeyMatrix out;
  // Fills the positions that the loop skips.
  std::copy(defaults.begin(), defaults.end(), out.begin());
  for (int k = 0; k < device::kDeviceKeyMatrixPositions; ++k) {
    const DeviceKeyEntry defaultEntry = EntryAt(defaults, k);
    const KeyCode key = KeyCodeOfDefaultEntry(defaultEntry);
    if (key == kNoKey) continue;
    PutEntry(out, k, EncodeRecord(table[KeyCodeToRow(key)], macros, defaultEntry));
  }
  return out;
}

DeviceKeyEntry EntryOfKey(KeyCode key) {
  // Modifiers, wheel steps and mouse buttons have entry forms of their own, so they are tested
  // before the general usage form. Rolling down, for example, becomes {1, 5, 0xFF}.
  if (const uint8_t bit = KeyCodeToModifierBit(key))
    return {kEntryKeyboard, kKeyboardModifier, bit};
  if (key == kKeyRollUp) return {kEntryMouse, kMouseWheel, kWheelUp};
  if (key == kKeyRollDown) return {kEntryMouse, kMouseWheel, kWheelDown};
  for (const auto& [mask, button] : kMouseButtons) {
    if (key == button) return {kEntryMouse, kMouseButton, mask};
  }
  const UsagePair usage = KeyCodeToUsage(key);
  // This entry form carries keyboard-page usages only; a key from another page gets 0.
  return {kEntryKeyboard, kKeyboardUsage,
          static_cast<uint8_t>(usage.page == kUsagePageKeyboard ? usage.usage : 0)};
}

}  // namespace model
