// The translation between the keyboard's own form of a profile's keys, a device key matrix of 126
// three-byte entries, and the program's KeyMatrix of 512 records.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "device/command_numbers.hpp"
#include "model/device_key_entry.hpp"
#include "model/key_assignment.hpp"
#include "model/key_code.hpp"
#include "model/macro_record.hpp"

namespace model {

// The key a default entry names; 0 for the keyboard's own positions (Fn, functions, empty).
KeyCode KeyCodeOfDefaultEntry(DeviceKeyEntry entry);

// Rebuilds a profile's table from the keyboard's entries: positions holding their default entry
// stay default; anything the decoding does not recognise is a disabled key.
void DecodeDeviceMatrix(KeyMatrix& target, device::DeviceKeyMatrixView entries,
                        device::DeviceKeyMatrixView defaults);

// The keyboard's entries of a profile's table; positions whose default names no key, and keys of
// kind 0 or 3, keep their default entry.
device::DeviceKeyMatrix EncodeDeviceMatrix(const KeyMatrix& table,
                                           std::span<const MacroRecord> macros,
                                           device::DeviceKeyMatrixView defaults);

// The entry for a key assignment of kind 2 (a key, modifier, mouse button or wheel step).
DeviceKeyEntry EntryOfKey(KeyCode key);

}  // namespace model
