// The brightness curves the preview's effects run along (levels 0..255), and how the level of a
// lit key fades from one step to the next.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace model {

namespace level_curve_data {

// W96 rises through these and falls back; B128 rises through its own 16 dim levels first.
inline constexpr std::array<uint8_t, 48> kRise = {
    22,  24,  27,  30,  33,  36,  39,  42,  45,  49,  53,  57,  61,  65,  69,  73,
    77,  81,  85,  89,  94,  99,  104, 109, 114, 119, 124, 129, 134, 140, 146, 152,
    158, 164, 170, 176, 182, 188, 194, 200, 206, 213, 220, 227, 234, 241, 248, 255};
inline constexpr std::array<uint8_t, 16> kDimRise = {3,  3,  4,  5,  6,  7,  8,  9,
                                                     10, 11, 12, 13, 14, 16, 18, 20};

// T129: a quick flash up to full, a long fall, then dark from index 80 on.
inline constexpr std::array<uint8_t, 17> kFlash = {0,  4,   8,   14,  22,  33,  45,  61, 77,
                                                   94, 114, 134, 158, 182, 206, 234, 255};
inline constexpr std::array<uint8_t, 63> kFade = {
    248, 241, 234, 227, 220, 213, 206, 200, 194, 188, 182, 176, 170, 164, 158, 152,
    146, 140, 134, 129, 124, 119, 114, 109, 104, 99,  94,  89,  85,  81,  77,  73,
    69,  65,  61,  57,  53,  49,  45,  42,  39,  36,  33,  30,  27,  24,  22,  20,
    18,  16,  14,  12,  10,  9,   8,   7,   6,   5,   4,   3,   2,   2,   1};

// The rising values followed by the same values in reverse.
template <std::size_t N>
constexpr std::array<uint8_t, 2 * N> RiseAndFall(const std::array<uint8_t, N>& rise) {
  std::array<uint8_t, 2 * N> curve{};
  std::copy(rise.begin(), rise.end(), curve.begin());
  std::copy(rise.rbegin(), rise.rend(), curve.begin() + N);
  return curve;
}

template <std::size_t A, std::size_t B>
constexpr std::array<uint8_t, A + B> Join(const std::array<uint8_t, A>& a,
                                          const std::array<uint8_t, B>& b) {
  std::array<uint8_t, A + B> joined{};
  std::copy(a.begin(), a.end(), joined.begin());
  std::copy(b.begin(), b.end(), joined.begin() + A);
  return joined;
}

}  // namespace level_curve_data

inline constexpr std::array<uint8_t, 96> W96 =
    level_curve_data::RiseAndFall(level_curve_data::kRise);
static_assert(W96.size() == 96);

inline constexpr std::array<uint8_t, 128> B128 = level_curve_data::RiseAndFall(
    level_curve_data::Join(level_curve_data::kDimRise, level_curve_data::kRise));
static_assert(B128.size() == 128);

inline constexpr std::array<uint8_t, 129> T129 = level_curve_data::Join(
    level_curve_data::Join(level_curve_data::kFlash, level_curve_data::kFade),
    std::array<uint8_t, 49>{});
static_assert(T129.size() == 129);
inline constexpr int kT129FirstDark = 80;

// How much a lit key's level falls per step, by how bright it still is. A level of 0 stays 0.
struct DecayTable {
  // Falls for levels of at least 128, 64, 32, 17 and 1.
  std::array<uint8_t, 5> falls;
};
inline constexpr std::array<uint8_t, 5> kDecayThresholds = {128, 64, 32, 17, 1};
// Twinkle and the wavefronts of modes 13, 15 and 16.
inline constexpr DecayTable kDecayA = {{20, 16, 10, 5, 1}};
// The scripted sweep of mode 14.
inline constexpr DecayTable kDecayB = {{30, 20, 10, 5, 1}};

constexpr uint8_t Decay(uint8_t level, const DecayTable& table) {
  for (std::size_t band = 0; band < kDecayThresholds.size(); ++band) {
    if (level >= kDecayThresholds[band]) return static_cast<uint8_t>(level - table.falls[band]);
  }
  return level;
}

}  // namespace model
