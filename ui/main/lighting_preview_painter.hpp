// Runs the lighting preview on the key buttons: at each tick of the preview timer, while the
// lighting view is on, one step of the current mode's effect, whose frame sets the buttons'
// colour frames. While the view is on, one pane paints the keys (see ButtonLayer), so that a
// frame costs one repaint rather than one per key.
#pragma once

#include <array>
#include <memory>

#include "model/preview/lighting_preview.hpp"
#include "ui/main/lighting_panel.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

class ButtonLayer;
class CPngButton;

class LightingPreviewPainter {
 public:
  // Made after the key buttons; every mode selected in the panel restarts the preview.
  LightingPreviewPainter(const MainContext& context, LightingPanel& panel,
                         model::SecondsClock clock = model::WallClockSeconds);
  ~LightingPreviewPainter();

  // Starts the preview timer (1052): a first tick after 100 ms, then one every 50 ms.
  void StartTimer();
  // One tick of the preview timer.
  void Tick();
  // Shows a frame: each button with a colour is framed in it, every other one shows its picture.
  void Paint(const model::PreviewFrame& frame);

 private:
  void GiveBackdrops();
  void ShowLayer(bool on);

  const MainContext& context_;
  LightingPanel& panel_;
  qint64 backdropKey_ = 0;
  model::LightingPreview preview_;
  std::array<CPngButton*, model::kPreviewButtonCount> buttons_{};
  std::unique_ptr<ButtonLayer> layer_;
};

}  // namespace ui
