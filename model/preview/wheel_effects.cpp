// The effects that run along the colour wheel or a level curve: a phase moves by a fixed step
// and each column, row, ring or key of the spiral takes the curve at the phase plus its own
// distance.
#include <array>

#include "model/preview/colour_wheel.hpp"
#include "model/preview/level_curves.hpp"
#include "model/preview/preview_effects.hpp"
#include "model/preview/preview_grid.hpp"
#include "model/preview/ring_table.hpp"
#include "model/preview/snake_order.hpp"

namespace model {
namespace {

// How far an effect's phase moves per step, and how far apart along its curve two neighbouring
// columns, rows, rings or keys lie.
struct Run {
  int step;
  int spacing;
};
constexpr Run kColumnWaveColours = {9, 9};
constexpr Run kColumnWaveLevels = {7, 7};
constexpr Run kColumnFlashColours = {4, 5};
constexpr Run kColumnFlashLevels = {4, 5};
constexpr Run kSpiralWave = {4, 5};
constexpr Run kWheelCycle = {2, 0};
constexpr Run kBreathing = {2, 7};
constexpr int kColumnColourSpacing = 9;
constexpr Run kKeyWheel = {3, 33};
constexpr Run kRowWave = {3, 32};
constexpr Run kRings = {2, 21};

constexpr int kW96Length = static_cast<int>(W96.size());
constexpr int kB128Length = static_cast<int>(B128.size());
// The flash's phase runs round 128; its index reaches 128, T129's last entry.
constexpr int kFlashSpan = static_cast<int>(T129.size()) - 1;

// The phase moved by the step, up when forward and down otherwise, modulo the length: a step
// down from 0 by s lands on length - s.
int Advance(int phase, int step, int length, bool forward) {
  const int moved = (forward ? phase + step : phase - step) % length;
  return moved < 0 ? moved + length : moved;
}

// Gives every grid cell that holds a button the colour for its column and row; a key over two
// cells ends with the colour of its right-hand cell.
template <typename ColourOfCell>
void PaintGrid(PreviewFrame& frame, ColourOfCell colourOf) {
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const PreviewKey key =
          PreviewGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (!key.IsEmpty()) frame[static_cast<std::size_t>(key.Slot())] = colourOf(column, row);
    }
  }
}

// Gives key i of the spiral the colour for i.
template <typename ColourOfKey>
void PaintSpiral(PreviewFrame& frame, ColourOfKey colourOf) {
  for (int i = 0; i < static_cast<int>(SnakeOrder.size()); ++i) {
    frame[static_cast<std::size_t>(SnakeOrder[static_cast<std::size_t>(i)].Slot())] = colourOf(i);
  }
}

// The wheel at a place counted on round it.
uint32_t Wheel(int place) {
  return ColourWheel[static_cast<std::size_t>(place % kWheelSteps)];
}

}  // namespace

PreviewState::PreviewState() {
  // Key i starts 33 (i + 1) round the wheel, brought into 1..192.
  for (std::size_t i = 0; i < keyWheel.size(); ++i) {
    int place = kKeyWheel.spacing * static_cast<int>(i + 1);
    while (place > kWheelSteps) place -= kWheelSteps;
    keyWheel[i] = static_cast<uint8_t>(place);
  }
}

void StepColumnWave(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  int& phase = state.columnWavePhase;
  if (input.settings.multicolour) {
    const Run run = kColumnWaveColours;
    phase = Advance(phase, run.step, kWheelSteps, input.Forward());
    PaintGrid(frame, [&](int column, int) { return Wheel(phase + run.spacing * column); });
  } else {
    const Run run = kColumnWaveLevels;
    phase = Advance(phase, run.step, kW96Length, input.Forward());
    PaintGrid(frame, [&](int column, int) {
      return ScaleColour(input.settings.colour, W96[(phase + run.spacing * column) % kW96Length]);
    });
  }
}

void StepColumnFlash(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  int& phase = state.columnFlashPhase;
  if (input.settings.multicolour) {
    const Run run = kColumnFlashColours;
    phase = Advance(phase, run.step, kWheelSteps, input.Forward());
    PaintGrid(frame, [&](int column, int) { return Wheel(phase + run.spacing * column); });
    return;
  }
  // The phase always moves up; the direction only turns the order in which the columns run
  // through the flash.
  const Run run = kColumnFlashLevels;
  phase = Advance(phase, run.step, kFlashSpan, true);
  std::array<uint8_t, kGridColumns> levels{};
  int at = phase;
  for (uint8_t& level : levels) {
    at += input.Forward() ? run.spacing : -run.spacing;
    if (at > kFlashSpan) at -= kFlashSpan;
    if (at < 0) at += kFlashSpan;
    level = T129[static_cast<std::size_t>(at)];
  }
  PaintGrid(frame, [&](int column, int) {
    return ScaleColour(input.settings.colour, levels[static_cast<std::size_t>(column)]);
  });
}

void StepSpiralWave(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  int& phase = state.spiralWavePhase;
  const Run run = kSpiralWave;
  if (input.settings.multicolour) {
    phase = Advance(phase, run.step, kWheelSteps, input.Forward());
    PaintSpiral(frame, [&](int i) { return Wheel(phase + run.spacing * i); });
  } else {
    phase = Advance(phase, run.step, kW96Length, input.Forward());
    PaintSpiral(frame, [&](int i) {
      return ScaleColour(input.settings.colour, W96[(phase + run.spacing * i) % kW96Length]);
    });
  }
}

void StepWheelCycle(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  int& phase = state.wheelCyclePhase;
  phase = Advance(phase, kWheelCycle.step, kWheelSteps, input.Forward());
  PaintGrid(frame, [&](int, int) { return Wheel(phase); });
}

void StepBreathing(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  int& phase = state.breathingPhase;
  phase = Advance(phase, kBreathing.step, kB128Length, true);
  const uint8_t level = B128[static_cast<std::size_t>(phase)];
  if (input.settings.multicolour) {
    PaintGrid(frame, [&](int column, int) {
      return ScaleColour(Wheel(kBreathing.spacing * column), level);
    });
  } else {
    PaintGrid(frame, [&](int, int) { return ScaleColour(input.settings.colour, level); });
  }
}

void StepColumnColours(PreviewState&, const EffectInput& input, PreviewFrame& frame) {
  if (!input.settings.multicolour) {
    PaintGrid(frame, [&](int, int) { return input.settings.colour; });
    return;
  }
  // Nine steps per column would carry the last column past the wheel's end; it closes the
  // circle at red instead.
  PaintGrid(frame, [&](int column, int) {
    return column == kGridColumns - 1 ? Wheel(0) : Wheel(kColumnColourSpacing * column);
  });
}

void StepKeyWheel(PreviewState& state, const EffectInput&, PreviewFrame& frame) {
  for (uint8_t& place : state.keyWheel) {
    const int next = place + kKeyWheel.step;
    place = static_cast<uint8_t>(next >= kWheelSteps ? 0 : next);
  }
  PaintSpiral(frame, [&](int i) { return Wheel(state.keyWheel[static_cast<std::size_t>(i)]); });
}

void StepRowWave(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  int& phase = state.rowWavePhase;
  phase = Advance(phase, kRowWave.step, kWheelSteps, input.Forward());
  PaintGrid(frame, [&](int, int row) { return Wheel(phase + kRowWave.spacing * row); });
}

void StepRings(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  int& phase = state.sharedPhase;
  phase = Advance(phase, kRings.step, kWheelSteps, input.Forward());
  for (const RingKey& ring : RingTable) {
    frame[static_cast<std::size_t>(ring.key.Slot())] =
        Wheel(phase + kRings.spacing * (ring.group + 1));
  }
}

void StepKeyColours(PreviewState&, const EffectInput& input, PreviewFrame& frame) {
  for (int slot = 0; slot < kPreviewButtonCount; ++slot) {
    frame[static_cast<std::size_t>(slot)] =
        input.keyColours.KeyColor(input.settings.lightingProfile, PreviewButtonLed(slot));
  }
}

}  // namespace model
