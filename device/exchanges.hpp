// The configuration exchanges the program issues as one unit: each holds off every other
// thread's commands from its first command to its last. A write exchange succeeds only when its
// begin, its writes and its end all do; otherwise its result is the first failure among them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "device/command_set.hpp"

namespace device {

using SettingsBlock = std::array<uint8_t, kSettingsBlockSize>;

struct SettingsReads {
  int infoResult = 0;    // not kOk: nothing else was sent
  int blocksResult = 0;  // kOk, or the code of the first settings read that failed
  std::array<bool, kProfileCount> blockRead{};  // which blocks were read
};

// Reads the information block, then the three settings blocks inside begin/end. A block whose
// read fails is left as it was.
SettingsReads ReadSettingsBlocks(CommandSet& commands, DeviceInfo& info,
                                 std::array<SettingsBlock, kProfileCount>& blocks);

// Writes one field (1 or 3 bytes) of a profile's settings block.
int WriteSetting(CommandSet& commands, int profile, int fieldOffset,
                 std::span<const uint8_t> bytes);

// Writes several fields of a profile's settings block in one exchange, in order; every field is
// sent whatever the others answered.
struct SettingField {
  int fieldOffset;
  std::span<const uint8_t> bytes;
};
int WriteSettings(CommandSet& commands, int profile, std::span<const SettingField> fields);

// Writes the colour (red, green, blue) of one LED of the lighting profile.
int WriteKeyColor(CommandSet& commands, int lightingProfile, int led,
                  std::span<const uint8_t, 3> rgb);

// Writes all 126 colours of the lighting profile in eight writes of 18 LEDs; the last write's
// slots beyond LED 125 carry black.
int WriteProfileColors(CommandSet& commands, int lightingProfile,
                       std::span<const uint8_t, kLedCount * kColourSize> colors);

struct ProfileMatrix {
  int profile;
  DeviceKeyMatrixView entries;
};

// Writes the macro image, then each key matrix (every one is sent even after a failure). kOk only
// when the exchange, the macro image and every key matrix were written.
int WriteProfiles(CommandSet& commands, std::span<const uint8_t> macroImage,
                  std::span<const ProfileMatrix> matrices);

// Writes one key matrix in an exchange of its own.
int WriteKeyMatrix(CommandSet& commands, const ProfileMatrix& matrix);

struct KeyboardBackup {
  int activeProfile = -1;
  std::array<DeviceKeyMatrix, kProfileCount> matrices{};
  std::vector<uint8_t> macroImage;  // empty when the keyboard holds no macro image
};

// Reads what a backup of the keyboard needs: the active profile (which must be 0 to 3), the
// three key matrices and the macro image. kOk, or the first failure (-1 for the profile).
int ReadBackup(CommandSet& commands, KeyboardBackup& backup);

struct ArrivalReads {
  int defaultMatrixResult = 0;
  int infoResult = 0;
};

// What every arrival of a keyboard reads: its default matrix, then its information block.
ArrivalReads ReadOnArrival(CommandSet& commands, DeviceKeyMatrix& defaultMatrix, DeviceInfo& info);

}  // namespace device
