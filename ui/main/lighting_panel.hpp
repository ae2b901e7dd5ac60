// The lighting panel: the controls that edit the lighting profile's lighting on the keyboard,
// shown only in the lighting view and, within it, by lighting mode. It owns the lighting view's
// switch, the mode list and the per-key colour mode's state; the effect controls and the per-key
// colouring are its two parts.
#pragma once

#include <functional>

#include "model/key_color_table.hpp"
#include "model/keyboard_arrival.hpp"
#include "ui/main/lighting_control.hpp"
#include "ui/main/lighting_effects.hpp"
#include "ui/main/main_context.hpp"
#include "ui/main/per_key_colouring.hpp"

namespace ui {

class LightingPanel final : public LightingControl {
 public:
  // Creates the panel's controls, hidden, and hears the lighting changes of the keyboard itself
  // and of other programs.
  explicit LightingPanel(const MainContext& context);

  // Runs whenever a mode is selected in the mode list.
  void OnModeSelected(std::function<void()> selected) { modeSelected_ = std::move(selected); }

  void Relabel();
  // A keyboard arrived and was read: its lighting is taken in as the load after an attach, the
  // lighting profile's user modes loaded, everything shown, and the base-colour flags worked out
  // again. The keyboard takes the user mode's colours as `when` says.
  void ShowAttached(const model::KeyboardArrival& arrival, KeyboardColours when);
  // The keyboard's lighting read again and shown (it changed it, or another profile became
  // active).
  void ReadAndShow();

  // The per-key colours of every profile, as the keys show them in the per-key mode.
  const model::KeyColorTable& KeyColours() const { return perKey_.KeyColours(); }

  // The mode list's selection: the keyboard takes the mode at once.
  void SelectLightMode();
  // The lighting-view switch.
  void ToggleLightingView();

  // LightingControl.
  bool LightingViewOn() const override { return context_.lighting.perKeyModeSwitch; }
  void LeaveLightingView() override;
  int ReadLightingSettings() override;
  void RefreshLightingPanel() override;
  void ShowUserModesOf(int profile) override;
  void RestoreDefaultLighting() override;
  void ChangeReportRate(int index) override;
  void PaintKeyColor(int controlId) override;

 private:
  // Creates the panel's controls before the parts that connect them are made.
  const MainContext& WithControls(const MainContext& context);
  void OnClick(int controlId);
  void EnterLightingView();
  // The keyboard changed its lighting by itself: it is read again at once (timer 1051).
  void LightingChangedOnKeyboard();

  void FillModeList();
  void SelectModeEntry(int mode);
  int SelectedMode() const;
  bool OffersPerKeyMode() const;
  bool ShowsKeyColours() const;
  void ShowControlsFor(int mode);
  void HideModeControls();
  void ShowReportRate();
  // The view switch to the per-user switches; a failure is told once.
  void SaveSwitch(bool on);

  const MainContext& context_;
  EffectControls effects_;
  PerKeyColouring perKey_;
  LightingFileNotices files_;
  std::function<void()> modeSelected_;
  WindowNotices::Subscription windowNotices_;
};

}  // namespace ui
