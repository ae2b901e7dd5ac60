/*
 * Copies the model image to and from its file bytes: header, device block, then the key tables
 * back to back. Both directions share the same offsets and take the contents as they are; the
 * fixed-size spans settle the length at compile time.
 */
#include "model/model_image.hpp"

#include <algorithm>

namespace model {
namespace {

// 32 + 32 = 64; with 8192 bytes to a table, the last one starts at 24640 and ends at 32832.
constexpr std::size_t kTablesAt = kFileHeaderSize + kDeviceBlockSize;

}  // namespace

void EncodeModelImage(const ModelImage& image, std::span<uint8_t, kModelImageSize> out) {
  std::copy(image.header.begin(), image.header.end(), out.begin());
  std::copy(image.deviceBlock.begin(), image.deviceBlock.end(), out.begin() + kFileHeaderSize);
  for (std::size_t t = 0; t < kTableCount; ++t) {
    EncodeKeyMatrix(image.tables[t],
                    out.subspan(kTablesAt + t * kKeyMatrixBytes).first<kKeyMatrixBytes>());
  }
}

void DecodeModelImage(std::span<const uint8_t, kModelImageSize> bytes, ModelImage& image) {
  std::copy_n(bytes.begin(), kFileHeaderSize, image.header.begin());
  std::copy_n(bytes.begin() + kFileHeaderSize, kDeviceBlockSize, image.deviceBlock.begin());
  for (std::size_t t = 0; t < kTableCount; ++t) {
    DecodeKeyMatrix(bytes.subspan(kTablesAt + t * kKeyMatrixBytes).first<kKeyMatrixBytes>(),
                    image.tables[t]);
  }
}

}  // namespace model
