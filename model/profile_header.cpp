/*
 * Writes and reads the 32-byte little-endian header and judges whether a decoded one fits its
 * file. Writing lays the fields into a zeroed block and ends with the checksum; checking decodes
 * the fields, sums the raw bytes again and hands both to a chain of tests. Both directions share
 * the offsets below and ProfileFileSize, so the layout and the size rule each stand in one place.
 */
#include "model/profile_header.hpp"

#include <numeric>

#include "model/macro_record.hpp"
#include "platform/little_endian.hpp"

namespace model {
namespace {

constexpr std::size_t kMagicAt = 0;
constexpr std::size_t kHeaderSizeAt = 2;
constexpr std::size_t kProfilesAt = 4;
constexpr std::size_t kVersionAt = 6;
constexpr std::size_t kTotalSizeAt = 8;
constexpr std::size_t kKeyRecordsAt = 12;
constexpr std::size_t kMacroCountAt = 14;
constexpr std::size_t kTextSizeAt = 16;
// Bytes 20 to 29 belong to no field: they are written as zero, and on reading only the checksum
// takes them in.
constexpr std::size_t kFlagAt = 30;
constexpr std::size_t kChecksumAt = 31;

// The first failing test names the problem, so a file of another kind is reported as BadMagic
// whatever else is wrong with it.
ProfileFileProblem ProblemOf(const ProfileHeader& h, uint8_t checksum, uint64_t fileSize) {
  using enum ProfileFileProblem;
  if (h.magic != kProfileMagic) return BadMagic;
  if (h.headerSize != kFileHeaderSize) return BadHeaderSize;
  if (h.profiles != device::kProfileCount) return BadProfileCount;
  if (h.version != kProfileFormatVersion) return BadVersion;
  if (h.totalSize < kModelImageSize) return SizeMismatch;
  if (h.keyRecords != kKeyRecordCount) return BadKeyRecordCount;
  if (h.macroCount > kMaxMacros) return TooManyMacros;
  if (h.flag > kHighestHeaderFlag) return BadFlag;
  // Summed in 64 bits: a text size near 4 GiB must not wrap round to a matching total.
  if (h.totalSize != ProfileFileSize(h.macroCount, h.textSize)) return SizeMismatch;
  if (h.checksum != checksum) return BadChecksum;
  // Only a shorter file is refused; bytes beyond the stated total pass.
  if (fileSize < h.totalSize) return Truncated;
  return None;
}

}  // namespace

ProfileHeader ProfileHeader::Decode(std::span<const uint8_t, kFileHeaderSize> b) {
  ProfileHeader h;
  h.magic = platform::le::Get16(b, kMagicAt);
  h.headerSize = platform::le::Get16(b, kHeaderSizeAt);
  h.profiles = platform::le::Get16(b, kProfilesAt);
  h.version = platform::le::Get16(b, kVersionAt);
  h.totalSize = platform::le::Get32(b, kTotalSizeAt);
  h.keyRecords = platform::le::Get16(b, kKeyRecordsAt);
  h.macroCount = platform::le::Get16(b, kMacroCountAt);
  h.textSize = platform::le::Get32(b, kTextSizeAt);
  h.flag = b[kFlagAt];
  h.checksum = b[kChecksumAt];
  return h;
}

void WriteHeader(ModelImage& image, uint16_t macroCount, uint32_t textSize, uint8_t flag) {
  WriteHeader(std::span(image.header), macroCount, textSize, flag);
}

void WriteHeader(std::span<uint8_t, kFileHeaderSize> header, uint16_t macroCount, uint32_t textSize,
                 uint8_t flag) {
  // The checksum also sums the bytes without a field, so they need a fixed value.
  std::fill(header.begin(), header.end(), 0);
  platform::le::Put16(header, kMagicAt, kProfileMagic);
  platform::le::Put16(header, kHeaderSizeAt, kFileHeaderSize);
  platform::le::Put16(header, kProfilesAt, device::kProfileCount);
  platform::le::Put16(header, kVersionAt, kProfileFormatVersion);
  // Computed in 64 bits but stored in 32, so the caller must keep the whole file under 4 GiB.
  platform::le::Put32(header, kTotalSizeAt,
                      static_cast<uint32_t>(ProfileFileSize(macroCount, textSize)));
  platform::le::Put16(header, kKeyRecordsAt, kKeyRecordCount);
  platform::le::Put16(header, kMacroCountAt, macroCount);
  platform::le::Put32(header, kTextSizeAt, textSize);
  header[kFlagAt] = flag;
  // Has to come last, since it sums all the bytes before it.
  header[kChecksumAt] = HeaderChecksum(header);
}

uint8_t HeaderChecksum(std::span<const uint8_t, kFileHeaderSize> header) {
  // Stops short of the checksum byte, so the result is the same before and after that byte is
  // stored. A sum of 300 is kept as 44.
  return static_cast<uint8_t>(std::accumulate(header.begin(), header.begin() + kChecksumAt, 0u));
}

uint64_t ProfileFileSize(uint64_t macroCount, uint64_t textSize) {
  return kModelImageSize + macroCount * kMacroRecordSize + textSize;
}

CheckedHeader CheckProfileHeader(std::span<const uint8_t, kFileHeaderSize> bytes,
                                 uint64_t fileSize) {
  const ProfileHeader h = ProfileHeader::Decode(bytes);
  return {ProblemOf(h, HeaderChecksum(bytes), fileSize), h};
}

}  // namespace model
