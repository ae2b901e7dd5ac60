// The lighting panel: the controls that edit the lighting profile's lighting on the keyboard,
// shown only in the lighting view, and the lighting settings read from the keyboard.
#pragma once

#include "ui/main/main_context.hpp"

namespace ui {

class LightingPanel {
 public:
  // Creates the panel's controls, hidden, and hears the keyboard's own lighting changes.
  explicit LightingPanel(const MainContext& context);

  void Relabel();
  // A keyboard arrived: its lighting is read as the load after an attach.
  void ReadAfterAttach();

 private:
  // The keyboard changed its lighting by itself: it is read again at once (timer 1051).
  void LightingChangedOnKeyboard();

  const MainContext& context_;
};

}  // namespace ui
