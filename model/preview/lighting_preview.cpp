/*
 * Produces one preview frame per Step: the mode number picks an effect, which advances the state
 * kept between steps and colours a fresh frame, and the caller's callback then receives it. A
 * pending restart is applied before the effect runs. The mode's busy flag stays set until the
 * callback returns, so a nested step of the same mode is turned away while one of another mode may
 * proceed.
 */
#include "model/preview/lighting_preview.hpp"

#include <array>
#include <utility>

#include "model/preview/preview_effects.hpp"

namespace model {
namespace {

constexpr int kDirectionForward = 255;

// Each mode's step; none for the modes the preview does not show (7, 8, 9, 17, 19).
constexpr std::array<EffectStep, 21> kEffects = {
    nullptr,            // 0
    StepColumnWave,     // 1
    StepColumnFlash,    // 2
    StepSpiralWave,     // 3
    StepWheelCycle,     // 4
    StepBreathing,      // 5
    StepColumnColours,  // 6
    nullptr,            // 7
    nullptr,            // 8
    nullptr,            // 9
    StepTwinkle,        // 10
    StepKeyWheel,       // 11
    StepRowWave,        // 12
    StepBounce,         // 13
    StepScriptedSweep,  // 14
    StepDrops,          // 15
    StepDiagonalSweep,  // 16
    nullptr,            // 17
    StepRings,          // 18
    nullptr,            // 19
    StepKeyColours,     // 20
};

bool HasEffect(int mode) {
  return mode >= 0 && mode < static_cast<int>(kEffects.size());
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
  static_assert(kEffects.size() + 1 == kModeSlots);
  // Mode numbers outside 0 to 20 share the last slot: mode 25 uses busy_[21].
  const std::size_t busySlot =
      HasEffect(settings.mode) ? static_cast<std::size_t>(settings.mode) : kModeSlots - 1;
  if (busy_[busySlot]) return false;
  // Clears the flag on every exit, including an exception from the effect or from show; otherwise
  // the mode would stay blocked.
  const BusyMark mark(busy_[busySlot]);
  if (restartPending_) {
    RestartEffects(*state_);
    restartPending_ = false;
  }
  // The frame is the step's own: a step of another mode may run while this one is shown.
  PreviewFrame frame{};
  if (HasEffect(settings.mode)) {
    if (const EffectStep effect = kEffects[static_cast<std::size_t>(settings.mode)]) {
      effect(*state_, EffectInput{settings, keyColours, random_, clock_}, frame);
    }
  }
  show(frame);
  return true;
}

}  // namespace model
