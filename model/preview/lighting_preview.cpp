#include "model/preview/lighting_preview.hpp"

#include <array>
#include <utility>

#include "model/preview/preview_effects.hpp"

namespace model {
namespace {

constexpr int kDirectionForward = 255;

// Each effect's step, in the order of PreviewEffect.
constexpr std::array<EffectStep, kPreviewEffectCount> kEffectSteps = {
    nullptr,        StepColumnWave,    StepColumnFlash,   StepSpiralWave,
    StepWheelCycle, StepBreathing,     StepColumnColours, StepTwinkle,
    StepKeyWheel,   StepRowWave,       StepBounce,        StepScriptedSweep,
    StepDrops,      StepDiagonalSweep, StepRings,         StepKeyColours,
};

bool IsKnownMode(int mode) {
  return mode >= 0 && mode < static_cast<int>(kLightingModeCount);
}

// Marks a mode's step as running for as long as it lives.
class BusyMark {
 public:
  explicit BusyMark(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyMark() { busy_ = false; }
  BusyMark(const BusyMark&) = delete;
  BusyMark& operator=(const BusyMark&) = delete;

 private:
  bool& busy_;
};

}  // namespace

bool EffectInput::Forward() const {
  return settings.direction == kDirectionForward;
}

void EffectInput::ReseedFromClock() const {
  random.Seed(static_cast<uint32_t>(clock()));
}

LightingPreview::LightingPreview(SecondsClock clock)
    : clock_(std::move(clock)), state_(std::make_unique<PreviewState>()) {}

// Defined here, where PreviewState is complete, because the unique_ptr's deleter needs the full
// type.
LightingPreview::~LightingPreview() = default;

void LightingPreview::Restart() {
  restartPending_ = true;
}

bool LightingPreview::Step(const LightSettings& settings, const KeyColorTable& keyColours,
                           const ShowFrame& show) {
  const std::size_t busySlot =
      IsKnownMode(settings.mode) ? static_cast<std::size_t>(settings.mode) : kModeSlots - 1;
  if (busy_[busySlot]) return false;
  const BusyMark mark(busy_[busySlot]);
  if (restartPending_) {
    RestartEffects(*state_);
    restartPending_ = false;
  }
  // The frame is the step's own: a step of another mode may run while this one is shown.
  PreviewFrame frame{};
  const auto effect = static_cast<std::size_t>(LightingModeOf(settings.mode).preview);
  if (const EffectStep step = kEffectSteps[effect]) {
    step(*state_, EffectInput{settings, keyColours, random_, clock_}, frame);
  }
  show(frame);
  return true;
}

}  // namespace model
