// What the keyboard view and the profile bar ask of the lighting panel, the one owner of the
// lighting settings and of what shows them.
#pragma once

namespace ui {

class LightingControl {
 public:
  virtual ~LightingControl() = default;

  // Whether the window shows the lighting view rather than the assignment view.
  virtual bool LightingViewOn() const = 0;
  // Back to the assignment view, as the lighting-view switch does.
  virtual void LeaveLightingView() = 0;
  // Reads the lighting profile's lighting from the keyboard: 0, or -1 when the keyboard's
  // information cannot be read.
  virtual int ReadLightingSettings() = 0;
  // Sets every control of the panel from the lighting read.
  virtual void RefreshLightingPanel() = 0;
  // The lighting profile changed: its user lighting modes are the ones shown.
  virtual void ShowUserModesOf(int profile) = 0;
  // Writes the default lighting to the lighting profile (the default button in the lighting view).
  virtual void RestoreDefaultLighting() = 0;
  // The report-rate buttons: the lighting profile's block keeps the rate, `index` 0 to 3.
  virtual void ChangeReportRate(int index) = 0;
  // A key clicked in the lighting view: painted in the per-key mode, nothing in the others.
  virtual void PaintKeyColor(int controlId) = 0;
};

}  // namespace ui
