// The lighting preview: an imitation of the keyboard's lighting effect on the key buttons of the
// keyboard picture, one frame per step. The window runs it from its preview timer while the
// lighting view is on and sets each button's colour frame from the frame; it never talks to the
// keyboard.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "model/key_color_table.hpp"
#include "model/light_settings.hpp"
#include "model/preview/preview_keys.hpp"
#include "model/preview/preview_random.hpp"

namespace model {

struct PreviewState;

class LightingPreview {
 public:
  using ShowFrame = std::function<void(const PreviewFrame&)>;

  // The clock reseeds the effects' random numbers; tests give a fixed one. A new preview starts
  // as after a restart.
  explicit LightingPreview(SecondsClock clock = WallClockSeconds);
  ~LightingPreview();
  LightingPreview(const LightingPreview&) = delete;
  LightingPreview& operator=(const LightingPreview&) = delete;

  // A mode was selected in the lighting panel: the next step starts the effects afresh. The
  // wave of mode 13 carries on where it stood, and mode 14 starts its script again over the
  // lights and the ripple it had.
  void Restart();

  // One step of the current mode: its frame goes to `show`, whose buttons without a colour
  // show their pictures. Modes without a preview give a frame of none. A tick that comes while
  // a step of the same mode is still showing its frame is skipped: false, and nothing moves.
  bool Step(const LightSettings& settings, const KeyColorTable& keyColours, const ShowFrame& show);

 private:
  // Every known mode, and one for every other number.
  static constexpr std::size_t kModeSlots = kLightingModeCount + 1;

  SecondsClock clock_;
  SeededRandom random_;
  std::unique_ptr<PreviewState> state_;
  bool restartPending_ = true;
  std::array<bool, kModeSlots> busy_{};
};

}  // namespace model
