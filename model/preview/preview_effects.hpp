// The steps of the preview's effects and what they keep between steps. Each step updates its
// counters first and then colours the frame's buttons.
#pragma once

#include <array>
#include <cstdint>

#include "model/key_color_table.hpp"
#include "model/light_settings.hpp"
#include "model/preview/led_levels.hpp"
#include "model/preview/preview_keys.hpp"
#include "model/preview/preview_random.hpp"
#include "model/preview/wavefront_planes.hpp"

namespace model {

struct PreviewState {
  PreviewState();

  // Each effect that runs along a curve has its own phase; modes 14, 15 and 18 share one.
  int columnWavePhase = 0;
  int columnFlashPhase = 0;
  int spiralWavePhase = 0;
  int wheelCyclePhase = 0;
  int breathingPhase = 0;
  int rowWavePhase = 0;
  int sharedPhase = 0;

  // Mode 11: each key's place on the wheel, set once.
  std::array<uint8_t, kKeyPositionCount> keyWheel{};

  // Mode 10, twinkle, shares its lights with mode 15.
  int twinklePosition = 0;
  LedLevels twinkleAndDrops;
  WavefrontPlanes drops;

  LedLevels bounce;  // mode 13
  WavefrontPlanes bounceWave;
  bool bounceStarted = false;

  LedLevels sweep;  // mode 14
  WavefrontPlanes sweepRipple;
  int sweepStage = 0;
  uint8_t sweepColour = 0;

  LedLevels diagonal;  // mode 16
  WavefrontPlanes diagonalWave;
};

// What a step reads: the lighting panel's values, the per-key colours, and the random generator
// with the clock that reseeds it.
struct EffectInput {
  const LightSettings& settings;
  const KeyColorTable& keyColours;
  SeededRandom& random;
  const SecondsClock& clock;

  // Direction 255 runs the effect's counters up, any other value down.
  bool Forward() const;
  void ReseedFromClock() const;
};

using EffectStep = void (*)(PreviewState&, const EffectInput&, PreviewFrame&);

// Effects along the colour wheel and the level curves.
void StepColumnWave(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepColumnFlash(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepSpiralWave(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepWheelCycle(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepBreathing(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepColumnColours(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepKeyWheel(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepRowWave(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepRings(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepKeyColours(PreviewState& state, const EffectInput& input, PreviewFrame& frame);

// Effects of lit keys that fade.
void StepTwinkle(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepBounce(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepDrops(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepDiagonalSweep(PreviewState& state, const EffectInput& input, PreviewFrame& frame);
void StepScriptedSweep(PreviewState& state, const EffectInput& input, PreviewFrame& frame);

// Lights the keys under the planes; with multicolour each takes a random colour number, the
// generator reseeded from the clock's second first.
void LightUnderPlanes(LedLevels& levels, const WavefrontPlanes& planes, const EffectInput& input);

// What a restart clears and seeds.
void RestartEffects(PreviewState& state);

}  // namespace model
