// Mode 14: a scripted show in stages. Rows of keys light from the corners inwards, pairs of keys
// light in turn round the middle, and once those have faded a ripple spreads from P; when it
// has reached left Ctrl and that has faded, the show starts over.
#include "model/preview/preview_effects.hpp"
#include "model/preview/preview_grid.hpp"
#include "model/preview/sweep_script.hpp"

namespace model {
namespace {

enum Stage { kRows, kPairs, kRipple, kSpreading, kFading };

// The pairs light for k = 0 to 30: once round the pair table and most of the way again.
constexpr int kLastPairStep = 30;
// With multicolour each key of a row moves the colour counter on by this much.
constexpr int kRowColourStep = 11;

constexpr GridCell kRippleCell = *GridCellOf(kRippleKey);

// Lights a key of the script; with multicolour it takes the colour counter moved on first.
void LightScripted(PreviewState& state, const EffectInput& input, PreviewKey key, int colourStep) {
  if (key.IsEmpty()) return;
  if (input.settings.multicolour) {
    state.sweepColour = static_cast<uint8_t>(state.sweepColour + colourStep);
    state.sweep.Light(key, state.sweepColour);
  } else {
    state.sweep.Light(key);
  }
}

void StepRows(PreviewState& state, const EffectInput& input) {
  int& k = state.sharedPhase;
  // The shared phase may come from another effect when the mode changed without a restart.
  if (k < kSweepRowCount) {
    for (PreviewKey key : SweepRows[static_cast<std::size_t>(k)]) {
      LightScripted(state, input, key, kRowColourStep);
    }
  }
  if (++k >= kSweepRowCount) {
    k = 0;
    state.sweepStage = kPairs;
  }
}

void StepPairs(PreviewState& state, const EffectInput& input) {
  int& k = state.sharedPhase;
  if (k <= kLastPairStep) {
    for (PreviewKey key : SweepPairs[static_cast<std::size_t>(k % kSweepPairCount)]) {
      LightScripted(state, input, key, 1);
    }
    ++k;
  } else if (state.sweep.Level(kPairsEndKey) == 0) {
    k = 0;
    state.sweepStage = kRipple;
  }
}

void StepSpreading(PreviewState& state, const EffectInput& input) {
  LightUnderPlanes(state.sweep, state.sweepRipple, input);
  state.sweepRipple.Spread();
  if (state.sweep.Level(kRippleEndKey) > 0) state.sweepStage = kFading;
}

}  // namespace

void StepScriptedSweep(PreviewState& state, const EffectInput& input, PreviewFrame& frame) {
  ++state.sweepColour;
  switch (state.sweepStage) {
    case kRows:
      StepRows(state, input);
      break;
    case kPairs:
      StepPairs(state, input);
      break;
    case kRipple:
      state.sweepRipple.Seed(kRippleCell.column, kRippleCell.row);
      state.sweepStage = kSpreading;
      break;
    case kSpreading:
      StepSpreading(state, input);
      break;
    case kFading:
      if (state.sweep.Level(kRippleEndKey) == 0) {
        state.sharedPhase = 0;
        state.sweepStage = kRows;
      }
      break;
  }
  state.sweep.DecayAndDraw(kDecayB, input.settings, frame);
}

}  // namespace model
