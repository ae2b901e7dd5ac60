// The lighting modes the program knows, one record per mode number: which of the lighting
// panel's values a mode uses, where the panel shows them, what choosing it writes, and which
// effect the preview runs for it. The keyboard decides which modes it offers; a number without a
// record here is shown by its name and otherwise left alone. Its name is the language files'
// "MODE" text keyed by the number in decimal.
//
// A new firmware mode is one record added here (and its name in every language file).
#pragma once

#include <array>
#include <cstdint>

namespace model {

// The pair of directions a mode runs in; the first stands for 255, the second for 0. Each kind
// has its own place in the panel and its own pictures.
enum class DirectionKind : uint8_t { None, LeftRight, UpDown, OutwardInward };

// Which of the panel's two colour groups a mode shows: the colour with its multicolour switch in
// the middle of the panel, or the same pair at the side.
enum class ColourPlace : uint8_t { None, Main, Side };

// The preview's effects; each runs for the modes that name it.
enum class PreviewEffect : uint8_t {
  None,
  ColumnWave,
  ColumnFlash,
  SpiralWave,
  WheelCycle,
  Breathing,
  ColumnColours,
  Twinkle,
  KeyWheel,
  RowWave,
  Bounce,
  ScriptedSweep,
  Drops,
  DiagonalSweep,
  Rings,
  KeyColours,
};
inline constexpr std::size_t kPreviewEffectCount = 16;

struct LightingMode {
  int number = 0;
  bool written = false;  // choosing it writes it; the others are shown but never written
  bool brightness = false;
  bool speed = false;
  DirectionKind direction = DirectionKind::None;
  ColourPlace colour = ColourPlace::None;
  bool multicolourWithMode = false;  // choosing it also writes the multicolour flag
  bool mode17Colour = false;         // red, yellow, green or blue
  bool mode7Switch = false;          // its block keeps a switch of its own
  bool perKeyColours = false;        // every key shows its own colour
  PreviewEffect preview = PreviewEffect::None;
};

inline constexpr int kPerKeyColourMode = 20;

namespace lighting_mode_table {

using D = DirectionKind;
using C = ColourPlace;
using P = PreviewEffect;

// An effect mode: written, with brightness.
constexpr LightingMode Effect(int number, bool speed, DirectionKind direction, ColourPlace colour,
                              bool multicolourWithMode, PreviewEffect preview) {
  return {.number = number,
          .written = true,
          .brightness = true,
          .speed = speed,
          .direction = direction,
          .colour = colour,
          .multicolourWithMode = multicolourWithMode,
          .preview = preview};
}

constexpr LightingMode Mode7() {
  LightingMode mode = Effect(7, true, D::None, C::Main, true, P::None);
  mode.mode7Switch = true;
  return mode;
}

constexpr LightingMode Mode17() {
  LightingMode mode = Effect(17, false, D::None, C::None, false, P::None);
  mode.mode17Colour = true;
  return mode;
}

constexpr LightingMode PerKeyColours() {
  LightingMode mode = Effect(kPerKeyColourMode, false, D::None, C::None, false, P::KeyColours);
  mode.perKeyColours = true;
  return mode;
}

// Effect(number, speed, direction, colour, multicolour with the mode, preview)
inline constexpr std::array<LightingMode, 21> kModes = {
    LightingMode{0},
    Effect(1, true, D::LeftRight, C::Main, true, P::ColumnWave),
    Effect(2, true, D::LeftRight, C::Main, true, P::ColumnFlash),
    Effect(3, true, D::LeftRight, C::Main, true, P::SpiralWave),
    Effect(4, true, D::None, C::None, false, P::WheelCycle),
    Effect(5, true, D::None, C::Main, true, P::Breathing),
    Effect(6, false, D::None, C::Side, false, P::ColumnColours),
    Mode7(),
    Effect(8, true, D::None, C::Main, true, P::None),
    Effect(9, true, D::None, C::Main, true, P::None),
    Effect(10, true, D::None, C::Main, false, P::Twinkle),
    Effect(11, true, D::None, C::None, false, P::KeyWheel),
    Effect(12, true, D::UpDown, C::None, false, P::RowWave),
    Effect(13, true, D::None, C::Main, true, P::Bounce),
    Effect(14, true, D::None, C::Main, true, P::ScriptedSweep),
    Effect(15, true, D::None, C::Main, true, P::Drops),
    Effect(16, false, D::None, C::Side, false, P::DiagonalSweep),
    Mode17(),
    Effect(18, false, D::OutwardInward, C::None, false, P::Rings),
    LightingMode{19},
    PerKeyColours(),
};

constexpr bool NumberedInOrder() {
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    if (kModes[i].number != static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(NumberedInOrder(), "each mode's record stands at its number");
static_assert(kModes[kPerKeyColourMode].perKeyColours);
static_assert(static_cast<std::size_t>(PreviewEffect::KeyColours) + 1 == kPreviewEffectCount);

}  // namespace lighting_mode_table

inline constexpr std::size_t kLightingModeCount = lighting_mode_table::kModes.size();
inline constexpr LightingMode kUnknownLightingMode{-1};

// The record of a mode number; a number the program does not know has one that uses nothing.
constexpr const LightingMode& LightingModeOf(int mode) {
  if (mode < 0 || mode >= static_cast<int>(kLightingModeCount)) return kUnknownLightingMode;
  return lighting_mode_table::kModes[static_cast<std::size_t>(mode)];
}

}  // namespace model
