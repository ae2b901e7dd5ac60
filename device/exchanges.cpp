#include "device/exchanges.hpp"

#include <algorithm>

#include "device/result_codes.hpp"
#include "platform/little_endian.hpp"

namespace device {
namespace {

constexpr int kColorWriteLeds = 18;
constexpr int kColorWrites = 8;

// Sends the writes of one exchange between CmdBegin and CmdEnd, holding off every other thread's
// commands. The writes go out whatever the begin answered, as they always have; the exchange
// counts as done only when its begin, its writes and its end all were, and its result is the
// first failure among them.
template <typename Writes>
int WriteExchange(CommandSet& commands, Writes writes) {
  auto lock = commands.LockExchange();
  const int begun = commands.CmdBegin();
  const int written = writes();
  const int ended = commands.CmdEnd();
  for (const int result : {begun, written, ended}) {
    if (result != kOk) return result;
  }
  return kOk;
}

}  // namespace

SettingsReads ReadSettingsBlocks(CommandSet& commands, DeviceInfo& info,
                                 std::array<SettingsBlock, kProfileCount>& blocks) {
  auto lock = commands.LockExchange();
  SettingsReads reads;
  DeviceInfo::Bytes infoBytes{};
  reads.infoResult = commands.CmdReadInfo(infoBytes);
  if (reads.infoResult != kOk) return reads;
  info = DeviceInfo::Decode(infoBytes);
  // Each block's read has its own result and a block is kept only when it was read; the begin
  // and the end only frame the reads, so their results change nothing here.
  commands.CmdBegin();
  int& result = reads.blocksResult;
  result = kOk;
  for (int p = 0; p < kProfileCount; ++p) {
    std::array<uint8_t, kPayloadSize> chunk{};
    const int read = commands.CmdReadSettings(chunk, kPayloadSize, SettingsAddress(p, 0));
    if (read == kOk) {
      std::copy_n(chunk.begin(), kSettingsBlockSize, blocks[p].begin());
      reads.blockRead[static_cast<std::size_t>(p)] = true;
    } else if (result == kOk) {
      result = read;
    }
  }
  commands.CmdEnd();
  return reads;
}

int WriteSetting(CommandSet& commands, int profile, int fieldOffset,
                 std::span<const uint8_t> bytes) {
  const SettingField field{fieldOffset, bytes};
  return WriteSettings(commands, profile, {&field, 1});
}

int WriteSettings(CommandSet& commands, int profile, std::span<const SettingField> fields) {
  return WriteExchange(commands, [&] {
    int result = kOk;
    for (const SettingField& field : fields) {
      const int written =
          commands.CmdWriteSettings(field.bytes, SettingsAddress(profile, field.fieldOffset));
      if (result == kOk) result = written;
    }
    return result;
  });
}

int WriteKeyColor(CommandSet& commands, int lightingProfile, int led,
                  std::span<const uint8_t, 3> rgb) {
  return WriteExchange(commands,
                       [&] { return commands.CmdWriteKeyColors(rgb, led, lightingProfile); });
}

int WriteProfileColors(CommandSet& commands, int lightingProfile,
                       std::span<const uint8_t, kLedCount * kColourSize> colors) {
  std::array<uint8_t, kColorWriteLeds * kColorWrites * kColourSize> padded{};
  std::copy(colors.begin(), colors.end(), padded.begin());
  return WriteExchange(commands, [&] {
    int result = kOk;
    for (int i = 0; i < kColorWrites && result == kOk; ++i) {
      const int firstLed = i * kColorWriteLeds;
      result = commands.CmdWriteKeyColors(
          std::span<const uint8_t>(padded).subspan(static_cast<std::size_t>(firstLed) * kColourSize,
                                                   kColorWriteLeds * kColourSize),
          firstLed, lightingProfile);
    }
    return result;
  });
}

int WriteProfiles(CommandSet& commands, std::span<const uint8_t> macroImage,
                  std::span<const ProfileMatrix> matrices) {
  return WriteExchange(commands, [&] {
    int result = commands.CmdWriteMacros(macroImage);
    for (const ProfileMatrix& m : matrices) {
      const int written = commands.CmdWriteKeyMatrix(m.entries, m.profile);
      if (result == kOk) result = written;
    }
    return result;
  });
}

int WriteKeyMatrix(CommandSet& commands, const ProfileMatrix& matrix) {
  return WriteExchange(commands,
                       [&] { return commands.CmdWriteKeyMatrix(matrix.entries, matrix.profile); });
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
  if (platform::le::Get16(header, macro_header_offset::kMagic) != kMacroMagic) return kOk;
  // A header whose total is shorter than itself still yields its 16 bytes, never fewer.
  const std::size_t total = std::max<std::size_t>(
      platform::le::Get16(header, macro_header_offset::kTotal), kMacroHeaderSize);
  backup.macroImage.resize(total);
  return commands.CmdReadMacros(backup.macroImage);
}

ArrivalReads ReadOnArrival(CommandSet& commands, DeviceKeyMatrix& defaultMatrix, DeviceInfo& info) {
  auto lock = commands.LockExchange();
  ArrivalReads reads;
  DeviceKeyMatrix matrix{};
  reads.defaultMatrixResult = commands.CmdReadDefaultMatrix(matrix);
  if (reads.defaultMatrixResult == kOk) defaultMatrix = matrix;
  DeviceInfo::Bytes infoBytes{};
  reads.infoResult = commands.CmdReadInfo(infoBytes);
  if (reads.infoResult == kOk) info = DeviceInfo::Decode(infoBytes);
  return reads;
}

}  // namespace device
