// The lighting panel: the controls that edit the lighting profile's lighting on the keyboard,
// shown only in the lighting view, and the lighting settings read from the keyboard.
#pragma once

#include "ui/main/lighting_control.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

class LightingPanel final : public LightingControl {
 public:
  // Creates the panel's controls, hidden, and hears the keyboard's own lighting changes.
  explicit LightingPanel(const MainContext& context);

  void Relabel();
  // A keyboard arrived: its lighting is read as the load after an attach, and shown.
  void AfterAttach();

  // LightingControl. The panel's editing comes with the lighting view; until then the window
  // stays in the assignment view.
  bool LightingViewOn() const override { return false; }
  void LeaveLightingView() override {}
  int ReadLightingSettings() override;
  void RefreshLightingPanel() override;
  void ShowUserModesOf(int) override {}
  void RestoreDefaultLighting() override {}
  void PaintKeyColor(int) override {}

 private:
  // The keyboard changed its lighting by itself: it is read again at once (timer 1051).
  void LightingChangedOnKeyboard();

  const MainContext& context_;
};

}  // namespace ui
