/*
 * Converts key records, and whole tables of them, to 16-byte little-endian form and back. The
 * table functions give each record its own 16-byte window, so record r starts at byte r * 16, and
 * both directions must list the fields at the same offsets.
 */
#include "model/key_assignment.hpp"

#include "platform/little_endian.hpp"

namespace model {

void EncodeKeyAssignment(const KeyAssignment& record, std::span<uint8_t, kKeyAssignmentSize> out) {
  platform::le::Put16(out, 0, record.kind);
  platform::le::Put16(out, 2, record.aux);
  platform::le::Put32(out, 4, record.value);
  platform::le::Put32(out, 8, record.mark);
  platform::le::Put32(out, 12, record.reserved);
}

KeyAssignment DecodeKeyAssignment(std::span<const uint8_t, kKeyAssignmentSize> bytes) {
  return {platform::le::Get16(bytes, 0), platform::le::Get16(bytes, 2),
          platform::le::Get32(bytes, 4), platform::le::Get32(bytes, 8),
          platform::le::Get32(bytes, 12)};
}

KeyMatrix ClearedKeyMatrix() {
  KeyMatrix table{};
  for (int slot = 1; slot <= kGKeySlotCount; ++slot) {
    // Slot 1 lands in record 256; slot 10 lands in record 265 and gets 0x1301, where bank 1
    // begins.
    table[kFirstGKeyRecord + slot - 1].aux = GCodeOfSlot(slot);
  }
  return table;
}

void EncodeKeyMatrix(const KeyMatrix& table, std::span<uint8_t, kKeyMatrixBytes> out) {
  for (std::size_t r = 0; r < table.size(); ++r) {
    // first<> restores the fixed extent that the run-time subspan loses; the last record, 511,
    // covers bytes 8176 to 8191.
    EncodeKeyAssignment(table[r], out.subspan(r * kKeyAssignmentSize).first<kKeyAssignmentSize>());
  }
}

void DecodeKeyMatrix(std::span<const uint8_t, kKeyMatrixBytes> bytes, KeyMatrix& table) {
  for (std::size_t r = 0; r < table.size(); ++r) {
    table[r] =
        DecodeKeyAssignment(bytes.subspan(r * kKeyAssignmentSize).first<kKeyAssignmentSize>());
  }
}

}  // namespace model
