#include "device/exchanges.hpp"

#include <algorithm>

#include "device/result_codes.hpp"
#include "platform/little_endian.hpp"

namespace device {
namespace {

constexpr int kColorWriteLeds = 18;
constexpr int kColorWrites = 8;

}  // namespace

SettingsReads ReadSettingsBlocks(CommandSet& commands, DeviceInfo& info,
                                 std::array<SettingsBlock, kProfileCount>& blocks) {
  auto lock = commands.LockExchange();
  SettingsReads reads;
  DeviceInfo::Bytes infoBytes{};
  reads.infoResult = commands.CmdReadInfo(infoBytes);
  if (reads.infoResult != kOk) return reads;
  info = DeviceInfo::Decode(infoBytes);
  commands.CmdBegin();
  int& result = reads.blocksResult;
  result = kOk;
  for (int p = 0; p < kProfileCount; ++p) {
    std::array<uint8_t, kPayloadSize> chunk{};
    const int read = commands.CmdReadSettings(chunk, kPayloadSize, p * kSettingsBlockSize);
    if (read == kOk) {
      std::copy_n(chunk.begin(), kSettingsBlockSize, blocks[p].begin());
    } else if (result == kOk) {
      result = read;
    }
  }
  commands.CmdEnd();
  return reads;
}

int WriteSetting(CommandSet& commands, int profile, int fieldOffset,
                 std::span<const uint8_t> bytes) {
  auto lock = commands.LockExchange();
  commands.CmdBegin();
  const int result = commands.CmdWriteSettings(bytes, profile * kSettingsBlockSize + fieldOffset);
  commands.CmdEnd();
  return result;
}

int WriteKeyColor(CommandSet& commands, int lightingProfile, int led,
                  std::span<const uint8_t, 3> rgb) {
  auto lock = commands.LockExchange();
  commands.CmdBegin();
  const int result = commands.CmdWriteKeyColors(rgb, led, lightingProfile);
  commands.CmdEnd();
  return result;
}

int WriteProfileColors(CommandSet& commands, int lightingProfile,
                       std::span<const uint8_t, kLedCount * 3> colors) {
  std::array<uint8_t, kColorWriteLeds * kColorWrites * 3> padded{};
  std::copy(colors.begin(), colors.end(), padded.begin());
  auto lock = commands.LockExchange();
  commands.CmdBegin();
  int result = kOk;
  for (int i = 0; i < kColorWrites && result == kOk; ++i) {
    const int firstLed = i * kColorWriteLeds;
    result =
        commands.CmdWriteKeyColors(std::span<const uint8_t>(padded).subspan(
                                       static_cast<std::size_t>(firstLed) * 3, kColorWriteLeds * 3),
                                   firstLed, lightingProfile);
  }
  commands.CmdEnd();
  return result;
}

int WriteProfiles(CommandSet& commands, std::span<const uint8_t> macroImage,
                  std::span<const ProfileMatrix> matrices) {
  auto lock = commands.LockExchange();
  commands.CmdBegin();
  int result = commands.CmdWriteMacros(macroImage);
  for (const ProfileMatrix& m : matrices) {
    const int written = commands.CmdWriteKeyMatrix(m.entries, m.profile);
    if (result == kOk) result = written;
  }
  commands.CmdEnd();
  return result;
}

int ReadBackup(CommandSet& commands, KeyboardBackup& backup) {
  auto lock = commands.LockExchange();
  backup.activeProfile = commands.GetActiveProfile();
  if (backup.activeProfile < 0 || backup.activeProfile > 3) return -1;
  for (int p = 0; p < kProfileCount; ++p) {
    if (const int r = commands.CmdReadKeyMatrix(backup.matrices[p], p); r != kOk) return r;
  }
  std::array<uint8_t, kMacroHeaderSize> header{};
  if (const int r = commands.CmdReadMacros(header); r != kOk) return r;
  backup.macroImage.clear();
  if (platform::le::Get16(header, 0) != kMacroMagic) return kOk;
  // A header whose total is shorter than itself still yields its 16 bytes, never fewer.
  const std::size_t total = std::max<std::size_t>(platform::le::Get16(header, 2), kMacroHeaderSize);
  backup.macroImage.resize(total);
  return commands.CmdReadMacros(backup.macroImage);
}

ArrivalReads ReadOnArrival(CommandSet& commands, KeyMatrix& defaultMatrix, DeviceInfo& info) {
  auto lock = commands.LockExchange();
  ArrivalReads reads;
  KeyMatrix matrix{};
  reads.defaultMatrixResult = commands.CmdReadDefaultMatrix(matrix);
  if (reads.defaultMatrixResult == kOk) defaultMatrix = matrix;
  DeviceInfo::Bytes infoBytes{};
  reads.infoResult = commands.CmdReadInfo(infoBytes);
  if (reads.infoResult == kOk) info = DeviceInfo::Decode(infoBytes);
  return reads;
}

}  // namespace device
