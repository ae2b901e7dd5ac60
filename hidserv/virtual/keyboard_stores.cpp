#include "hidserv/virtual/keyboard_stores.hpp"

#include <algorithm>

#include "hidserv/virtual/factory_matrix.hpp"
#include "platform/little_endian.hpp"

namespace hidserv::virt {
namespace {

constexpr std::array<uint8_t, 8> kFactoryLighting = {0x01, 0x05, 0x03, 0x00,
                                                     0xFF, 0xFF, 0xFF, 0xFF};

constexpr std::array<uint8_t, 4> kStateMagic = {'Z', 'V', 'S', '1'};
constexpr std::array<Store, 6> kAllStores = {Store::Info,          Store::Settings, Store::Matrix,
                                             Store::DefaultMatrix, Store::Macros,   Store::Colors};

std::array<uint8_t, kInfoSize> FactoryInfo() {
  std::array<uint8_t, kInfoSize> info{'Z', 'V', 'K', 'B', 0x01, 0x00, 0x00, 0x00};
  info[8] = kFactoryFirmwareVersion & 0xFF;
  info[9] = kFactoryFirmwareVersion >> 8;
  info[10] = 0;
  info[11] = kFactoryMacroCapacityUnits;
  std::ranges::copy(kFactoryOfferedModes, info.begin() + kOfferedModesAt);
  return info;
}

}  // namespace

// The span points into this object, so resizing `macros` invalidates a view of that store.
std::span<uint8_t> KeyboardStores::Bytes(Store store) {
  switch (store) {
    case Store::Info:
      return info;
    case Store::Settings:
      return settings;
    case Store::Matrix:
      return matrices;
    case Store::DefaultMatrix:
      return defaultMatrix;
    case Store::Macros:
      return macros;
    case Store::Colors:
      return colors;
  }
  return {};
}

std::span<const uint8_t> KeyboardStores::Bytes(Store store) const {
  return const_cast<KeyboardStores*>(this)->Bytes(store);
}

std::vector<uint8_t> EncodeStores(const KeyboardStores& stores) {
  std::vector<uint8_t> out(kStateMagic.begin(), kStateMagic.end());
  for (Store store : kAllStores) {
    const auto bytes = stores.Bytes(store);
    // Put32 writes in place, so room for the size is made first. Factory stores encode to 4 + 6 *
    // 4 + 19602 = 19630 bytes.
    out.resize(out.size() + 4);
    platform::le::Put32(out, out.size() - 4, static_cast<uint32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// Each store is a 32-bit size and its bytes; every fixed store must have its own size and the
// macro store the size its capacity byte gives.
std::optional<KeyboardStores> DecodeStores(std::span<const uint8_t> in) {
  if (in.size() < kStateMagic.size() ||
      !std::equal(kStateMagic.begin(), kStateMagic.end(), in.begin())) {
    return std::nullopt;
  }
  KeyboardStores stores;
  std::size_t at = kStateMagic.size();
  for (Store store : kAllStores) {
    // `at` never passes the end of the input, so this subtraction cannot wrap.
    if (in.size() - at < 4) return std::nullopt;
    const std::size_t size = platform::le::Get32(in, at);
    at += 4;
    // A fresh `macros` is empty and must be sized before its view is taken; 128 units give 16384
    // bytes.
    if (store == Store::Macros)
      stores.macros.resize(static_cast<std::size_t>(stores.info[11]) * 128);
    const auto target = stores.Bytes(store);
    if (size != target.size() || in.size() - at < size) return std::nullopt;
    std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(at), size, target.begin());
    at += size;
  }
  // Bytes left over after the last store make the whole input invalid.
  if (at != in.size()) return std::nullopt;
  return stores;
}

std::array<uint8_t, kMatrixSize> FactoryDefaultMatrix() {
  return kFactoryDefaultMatrix;
}

KeyboardStores FactoryStores() {
  KeyboardStores s;
  s.info = FactoryInfo();
  // Each profile has 42 bytes of settings, at 0, 42 and 84; only the first eight are set and the
  // rest stay zero.
  for (std::size_t p = 0; p < 3; ++p) {
    std::copy(kFactoryLighting.begin(), kFactoryLighting.end(), s.settings.begin() + p * 42);
  }
  s.defaultMatrix = FactoryDefaultMatrix();
  // Every profile starts as a copy of the default matrix, at offsets 0, 378 and 756.
  for (std::size_t p = 0; p < 3; ++p) {
    std::copy(s.defaultMatrix.begin(), s.defaultMatrix.end(), s.matrices.begin() + p * kMatrixSize);
  }
  // An empty macro image: magic, total 16, no macros, names flag 1.
  s.macros.assign(static_cast<std::size_t>(kFactoryMacroCapacityUnits) * 128, 0);
  const std::array<uint8_t, 8> emptyImage = {0xAA, 0x55, 0x10, 0x00, 0x00, 0x00, 0x01, 0x00};
  std::copy(emptyImage.begin(), emptyImage.end(), s.macros.begin());
  s.colors.fill(0xFF);
  return s;
}

}  // namespace hidserv::virt
