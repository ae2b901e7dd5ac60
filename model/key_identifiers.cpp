/*
 * Converts keys, key-matrix records, media functions and keyboard functions to fixed names and
 * back. The conversions search constant tables from the front and compare names exactly, case
 * included. Keys without a name fall back to a hexadecimal number and records to "record" with a
 * decimal one, while media and keyboard functions have no fallback. The reading functions accept
 * the forms the writing ones produce, so a change to one direction needs its match in the other.
 */
#include "model/key_identifiers.hpp"

#include <cctype>
#include <charconv>

#include "model/media_table.hpp"

namespace model {
namespace {

constexpr std::string_view kRecordPrefix = "record";
constexpr std::string_view kSecondBankPrefix = "bank2.";
constexpr int kGKeysPerBank = 9;

const NamedKey* FindKey(KeyCode code) {
  for (const NamedKey& key : kKeyIdentifiers) {
    if (key.code == code) return &key;
  }
  return nullptr;
}

const NamedKey* FindKey(std::string_view name) {
  for (const NamedKey& key : kKeyIdentifiers) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

// A whole decimal or (after "0x") hexadecimal number, nothing before or after it.
std::optional<uint32_t> ParseWhole(std::string_view text, int base) {
  uint32_t number = 0;
  if (text.empty()) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  // from_chars stops at the first foreign character without an error, so the end check is what
  // refuses "12a"; a number beyond 32 bits comes back as an error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string Hex(uint32_t number) {
  char digits[8];
  // Eight digits hold any 32-bit number. to_chars writes lower case and no terminator, hence the
  // loop up to `end`.
  const auto end = std::to_chars(std::begin(digits), std::end(digits), number, 16).ptr;
  std::string text = "0x";
  for (const char* c = digits; c != end; ++c) text += static_cast<char>(std::toupper(*c));
  return text;
}

bool IsGKeyRecord(int record) {
  return record >= kFirstGKeyRecord && record < kFirstGKeyRecord + kGKeySlotCount;
}

// The record of G-key "G1" to "G9" of the bank whose first slot is `firstSlot`.
std::optional<int> GKeyRecord(std::string_view name, int firstSlot) {
  if (name.size() != 2 || name[0] != 'G' || name[1] < '1' || name[1] > '9') return std::nullopt;
  // "bank2.G3" comes here as "G3" with first slot 10: 256 + 10 - 1 + 2 = 267, the record of slot
  // 12.
  return kFirstGKeyRecord + firstSlot - 1 + (name[1] - '1');
}

}  // namespace

std::string KeyIdentifier(KeyCode code) {
  const NamedKey* key = FindKey(code);
  return key ? std::string(key->name) : Hex(code);
}

std::optional<KeyCode> KeyOfIdentifier(std::string_view name) {
  if (const NamedKey* key = FindKey(name)) return key->code;
  if (!name.starts_with("0x")) return std::nullopt;
  const std::optional<uint32_t> number = ParseWhole(name.substr(2), 16);
  // Checked before the narrowing cast, which would turn 0x10001 into key 1.
  if (!number || *number > 0xFFFF) return std::nullopt;
  return static_cast<KeyCode>(*number);
}

std::string RecordIdentifier(int record) {
  if (IsGKeyRecord(record)) {
    const int slot = record - kFirstGKeyRecord + 1;
    return slot <= kGKeysPerBank
               ? "G" + std::to_string(slot)
               : std::string(kSecondBankPrefix) + "G" + std::to_string(slot - kGKeysPerBank);
  }
  if (record < kKeyTableRows) {
    // The table is searched by code, not row: record 157 becomes code 0x11D, "RightCtrl".
    if (const NamedKey* key = FindKey(RowToKeyCode(record))) return std::string(key->name);
  }
  return std::string(kRecordPrefix) + std::to_string(record);
}

// "record300" is read back, but "record29" is refused because that record is "LeftCtrl", and
// "record0300" because of its leading zero.
std::optional<int> RecordOfIdentifier(std::string_view name) {
  if (const NamedKey* key = FindKey(name)) return KeyCodeToRow(key->code);
  if (name.starts_with(kSecondBankPrefix)) {
    return GKeyRecord(name.substr(kSecondBankPrefix.size()), kGKeysPerBank + 1);
  }
  if (const std::optional<int> gKey = GKeyRecord(name, 1)) return gKey;
  if (!name.starts_with(kRecordPrefix)) return std::nullopt;
  const std::optional<uint32_t> record = ParseWhole(name.substr(kRecordPrefix.size()), 10);
  if (!record || *record >= kKeyMatrixRecords) return std::nullopt;
  // Only the records without a name of their own go by number, so each record has one name.
  if (RecordIdentifier(static_cast<int>(*record)) != name) return std::nullopt;
  return static_cast<int>(*record);
}

std::optional<std::string_view> MediaIdentifier(uint32_t index) {
  if (index >= MediaTable.size()) return std::nullopt;
  // A code put into MediaTable needs an entry in kKeyIdentifiers as well, since its name is read
  // straight from the lookup.
  return FindKey(MediaTable[index].Code)->name;
}

std::optional<uint32_t> MediaOfIdentifier(std::string_view name) {
  for (uint32_t i = 0; i < MediaTable.size(); ++i) {
    if (MediaIdentifier(i) == name) return i;
  }
  return std::nullopt;
}

// The position in kFunctionIdentifiers is the function's number: 0 is "LockWindowsKey", and
// reordering the array would change what existing names stand for.
std::optional<std::string_view> FunctionIdentifier(uint32_t number) {
  if (number >= kFunctionIdentifiers.size()) return std::nullopt;
  return kFunctionIdentifiers[number];
}

std::optional<uint32_t> FunctionOfIdentifier(std::string_view name) {
  for (uint32_t i = 0; i < kFunctionIdentifiers.size(); ++i) {
    if (kFunctionIdentifiers[i] == name) return i;
  }
  return std::nullopt;
}

}  // namespace model
