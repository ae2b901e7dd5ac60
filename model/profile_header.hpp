// The 32-byte header of a profile file and the checks a file's header must pass.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/model_image.hpp"

namespace model {

inline constexpr uint16_t kProfileMagic = 0x4446;  // bytes 46 44
inline constexpr uint16_t kProfileFormatVersion = 1;
inline constexpr uint16_t kKeyRecordCount = kTableCount * kKeyMatrixRecords;  // 2048
inline constexpr uint8_t kHighestHeaderFlag = 1;                              // written 0

struct ProfileHeader {
  uint16_t magic = 0;
  uint16_t headerSize = 0;
  uint16_t profiles = 0;
  uint16_t version = 0;
  uint32_t totalSize = 0;
  uint16_t keyRecords = 0;
  uint16_t macroCount = 0;
  uint32_t textSize = 0;
  uint8_t flag = 0;      // written 0; 0 or 1 accepted
  uint8_t checksum = 0;  // sum of bytes 0 to 30, modulo 256

  static ProfileHeader Decode(std::span<const uint8_t, kFileHeaderSize> bytes);
};

// Why a file is not a profile file the program takes. The first four show no message; the rest
// are format errors ("PROFILE_FORMAT_ERROR").
enum class ProfileFileProblem {
  None,
  CannotOpen,  // missing, unreadable or not a file
  TooSmall,    // shorter than the model image
  TooLarge,    // 4 GiB or more
  ReadFailed,  // an error while reading
  NoMemory,    // too large to hold in memory
  BadMagic,
  BadHeaderSize,
  BadProfileCount,
  BadVersion,
  BadKeyRecordCount,
  TooManyMacros,  // more than 100
  BadFlag,        // 2 or more
  SizeMismatch,   // the total is not image + macros + text block
  BadChecksum,
  Truncated,  // the file is shorter than its header's sizes
  BadText,    // a text offset outside the text block, or a text without its terminator
};

constexpr bool IsFormatError(ProfileFileProblem problem) {
  return problem >= ProfileFileProblem::BadMagic;
}

// Fills the header of the image for n macros and a text block of t bytes, with its checksum.
void WriteHeader(ModelImage& image, uint16_t macroCount, uint32_t textSize, uint8_t flag);
void WriteHeader(std::span<uint8_t, kFileHeaderSize> header, uint16_t macroCount, uint32_t textSize,
                 uint8_t flag);

uint8_t HeaderChecksum(std::span<const uint8_t, kFileHeaderSize> header);

struct CheckedHeader {
  ProfileFileProblem problem = ProfileFileProblem::None;
  ProfileHeader header;  // as decoded, whatever the problem
};

// The restore's check of a header, and of the file's length against the sizes it gives.
CheckedHeader CheckProfileHeader(std::span<const uint8_t, kFileHeaderSize> bytes,
                                 uint64_t fileSize);

// The file size a header's counts call for.
uint64_t ProfileFileSize(uint64_t macroCount, uint64_t textSize);

}  // namespace model
