// The effect controls of the lighting panel: brightness and speed sliders, the direction choice,
// the colour swatches with their multicolour switches, the colour choice of mode 17 and the red,
// green and blue number boxes. Each change is written to the lighting profile's settings on the
// keyboard at once, in an exchange of its own; the results of these writes are not checked: the
// panel shows what the user chose.
#pragma once

#include "ui/main/main_context.hpp"

namespace ui {

class EffectControls {
 public:
  // The controls exist already; their handlers and the sliders' message are connected here, but
  // for the pictures, whose clicks come through OnClick.
  explicit EffectControls(const MainContext& context);

  // A click on a direction, multicolour or mode-17 picture; false for any other control.
  bool OnClick(int controlId);
  // Every effect control from the lighting read, the direction as the mode shows it.
  void Refresh();
  // Places the direction group for the mode and shows its choices, the current one chosen.
  void ShowDirection(int mode);

 private:
  void SliderMoved(int controlId, int position);
  void MoveBrightness(int position);
  void MoveSpeed(int position);
  void SelectDirection(int direction);
  void FlipMulticolour();
  void SelectMode17Colour(int index);
  void PickColour(uint32_t colour);
  void ShowSliders();
  void ShowColour();
  void ShowMulticolour();
  void ShowMode17Colour();
  device::CommandSet& Commands();

  const MainContext& context_;
};

}  // namespace ui
