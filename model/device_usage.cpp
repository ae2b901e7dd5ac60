#include "model/device_usage.hpp"

#include "model/consumer_usage_list.hpp"
#include "model/key_table.hpp"

namespace model {

namespace {

constexpr uint8_t kNoDeviceUsage = 0;
constexpr uint8_t kUnusedDeviceUsage = 0xFF;
constexpr uint8_t kFirstSystemControl = 0x81;  // Power; then Sleep 0x82, Wake 0x83
constexpr uint8_t kLastSystemControl = 0x83;
constexpr uint8_t kFirstMouseFunction = 0xF1;  // the buttons 0xF1 to 0xF3, the wheel 0xF4, 0xF5
constexpr uint8_t kLastMouseFunction = 0xF8;

bool IsSystemControl(int usage) {
  return usage >= kFirstSystemControl && usage <= kLastSystemControl;
}

// The device usage a pair stands for; 0 when it stands for none.
int DeviceUsageOf(UsagePair pair) {
  switch (pair.page) {
    case kUsagePageKeyboard:
      return pair.usage;
    case kUsagePageSystemControl:
      return IsSystemControl(pair.usage) ? pair.usage : kNoDeviceUsage;
    case kUsagePageConsumer:
      // Zero entries of the list are no usage, so a zero usage must not find them.
      if (pair.usage == 0) return kNoDeviceUsage;
      for (int m = 0; m < kConsumerUsageListSize; ++m) {
        if (ConsumerUsageList[m] == pair.usage) return kFirstMediaDeviceUsage + m;
      }
      return kNoDeviceUsage;
    default:
      return kNoDeviceUsage;
  }
}

}  // namespace

UsagePair KeyCodeToUsage(KeyCode code) {
  uint8_t usage = KeyRowOf(code).DeviceUsage;
  if (usage == kNoDeviceUsage || usage == kUnusedDeviceUsage) return {};
  if (IsSystemControl(usage)) return {kUsagePageSystemControl, usage};
  if (usage >= kFirstMouseFunction && usage <= kLastMouseFunction) return {kUsagePageMouse, usage};
  return {kUsagePageKeyboard, usage};
}

KeyCode UsageToKeyCode(UsagePair pair) {
  int usage = DeviceUsageOf(pair);
  if (usage == kNoDeviceUsage) return kNoKey;
  for (int row = 0; row < kKeyTableRows; ++row) {
    if (KeyTable[row].DeviceUsage == usage) return RowToKeyCode(row);
  }
  return kNoKey;
}

}  // namespace model
