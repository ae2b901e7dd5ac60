// The effects of lit keys that fade: twinkle, and the wavefronts that light the keys they pass
// over. A wavefront step seeds its planes, lights the keys under them, moves the planes, and
// lets every key fade and show itself.
#include "model/preview/preview_effects.hpp"
#include "model/preview/snake_order.hpp"

namespace model {
namespace {

constexpr int kTwinklesPerStep = 3;

// Mode 13 bounces a wave between the top and the bottom of this column.
constexpr int kBounceColumn = 9;

// Mode 15 drops three drops a step at these distances from the previous step's last drop.
constexpr std::array<int, 3> kDropOffsets = {10, 13, 16};
// A restart sends one drop upwards from below this column.
constexpr int kRestartDropColumn = 9;

// Mode 16 sweeps between these columns.
constexpr int kSweepFirstColumn = 1;
constexpr int kSweepLastColumn = kGridColumns - 1;

}  // namespace

void LightUnderPlanes(LedLevels& levels, const WavefrontPlanes& planes, const EffectInput& input) {
  input.ReseedFromClock();
  levels.LightCells(planes, input.settings.multicolour, input.random);
}

void StepTwinkle(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  input.ReseedFromClock();
  for (int i = 0; i < kTwinklesPerStep; ++i) {
    state.twinklePosition = (state.twinklePosition + 1) % static_cast<int>(TwinkleOrder.size());
    const PreviewKey key =
        SnakeOrder[TwinkleOrder[static_cast<std::size_t>(state.twinklePosition)]];
    state.twinkleAndDrops.Light(key,
                                static_cast<uint8_t>(input.random.Next() % kRandomColourRange));
  }
  state.twinkleAndDrops.DecayAndDraw(kDecayA, input.settings, frame);
}

void StepBounce(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  WavefrontPlanes& wave = state.bounceWave;
  if (!state.bounceStarted) {
    wave.Seed(kBounceColumn, kBelowGridRow);
    state.bounceStarted = true;
  }
  // A wave that has reached the top alone starts down again, one that has reached the bottom
  // alone starts up.
  const uint8_t bits = wave.ColumnBits(kBounceColumn);
  if (bits == kTopRowOnly) wave.Seed(kBounceColumn, 0);
  if (bits == kBelowGridOnly) wave.Seed(kBounceColumn, kBelowGridRow);
  LightUnderPlanes(state.bounce, wave, input);
  wave.Spread();
  state.bounce.DecayAndDraw(kDecayA, input.settings, frame);
}

void StepDrops(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  // The shared phase holds the column of the last drop.
  const int last = state.sharedPhase;
  for (int offset : kDropOffsets) state.drops.Seed((last + offset) % kGridColumns, 0);
  state.sharedPhase = (last + kDropOffsets.back()) % kGridColumns;
  LightUnderPlanes(state.twinkleAndDrops, state.drops, input);
  state.drops.Fall();
  state.twinkleAndDrops.DecayAndDraw(kDecayA, input.settings, frame);
}

void StepDiagonalSweep(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  WavefrontPlanes& wave = state.diagonalWave;
  // A line that has run up to the top of the first column, or down below the last, starts
  // the sweep again from that corner.
  if (wave.ColumnBits(kSweepFirstColumn) == kTopRowOnly) wave.Seed(kSweepFirstColumn, 0);
  if (wave.ColumnBits(kSweepLastColumn) == kBelowGridOnly) {
    wave.Seed(kSweepLastColumn, kBelowGridRow);
  }
  LightUnderPlanes(state.diagonal, wave, input);
  wave.Spread();
  state.diagonal.DecayAndDraw(kDecayA, input.settings, frame);
}

void RestartEffects(PreviewState& state) {
  state.sharedPhase = 0;
  state.sweepStage = 0;  // the script's rows
  state.sweepColour = 0;
  state.twinkleAndDrops.Clear();
  state.diagonal.Clear();
  state.drops.Clear();
  state.drops.Seed(kRestartDropColumn, kBelowGridRow);
  state.diagonalWave.Clear();
  state.diagonalWave.Seed(kSweepFirstColumn, 0);
}

}  // namespace model
