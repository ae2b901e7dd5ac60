// The 18 media functions a key can be given, in the order of the media selection list.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/consumer_usage_list.hpp"
#include "model/key_code.hpp"
#include "model/key_table.hpp"

namespace model {

inline constexpr int kMediaCount = 18;

// A key assignment stores the media index; the keyboard receives the consumer usage.
struct MediaEntry {
  KeyCode Code = kNoKey;
  std::string_view NameKey;
  std::string_view DefaultName;
  uint16_t ConsumerUsage = 0;
  uint8_t DeviceUsage = 0;
};

namespace media_table_rows {

// The media keys by media index; everything else about them comes from the key table and the
// consumer-usage list.
inline constexpr std::array<KeyCode, kMediaCount> kCodes = {
    0x16D, 0x122, 0x124, 0x110, 0x119, 0x12E, 0x130, 0x120, 0x132,
    0x167, 0x168, 0x16A, 0x169, 0x166, 0x165, 0x16B, 0x121, 0x16C,
};

constexpr std::array<MediaEntry, kMediaCount> Build() {
  std::array<MediaEntry, kMediaCount> table{};
  for (int i = 0; i < kMediaCount; ++i) {
    const KeyRow& row = KeyRowOf(kCodes[i]);
    int slot = row.DeviceUsage - kFirstMediaDeviceUsage;
    if (slot < 0 || slot >= kConsumerUsageListSize || ConsumerUsageList[slot] == 0) {
      throw "a media key without a consumer usage";
    }
    table[i] = {kCodes[i], row.NameKey, row.DefaultName, ConsumerUsageList[slot], row.DeviceUsage};
  }
  return table;
}

}  // namespace media_table_rows

inline constexpr std::array<MediaEntry, kMediaCount> MediaTable = media_table_rows::Build();

// Whether the key is one of the media functions: key capture and recording leave these to the
// system.
constexpr bool IsMediaKey(KeyCode code) {
  for (const MediaEntry& entry : MediaTable) {
    if (entry.Code == code) return true;
  }
  return false;
}

}  // namespace model
