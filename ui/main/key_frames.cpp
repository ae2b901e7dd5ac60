/*
 * Puts light colours on the buttons as frames and takes them off again. Both directions share
 * ForEachFramedButton, so a button framed from the profile is also cleared; the D keys are added
 * only when clearing.
 */
#include "ui/main/key_frames.hpp"

#include "model/key_positions.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

// Red is the low byte: 0xFF8000 gives red 0, green 128 and blue 255. Bits above the low 24 are
// ignored.
QColor ColourOf(uint32_t colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

template <class Visit>
void ForEachFramedButton(Visit visit) {
  for (const model::KeyPosition& key : model::KeyPositionTable) visit(key.ControlId);
  for (const uint16_t id : model::GKeyButtonControls) visit(id);
  visit(model::kFnButtonControl);
}

}  // namespace

void ClearKeyColors(ControlHost& controls) {
  const auto clear = [&](int id) {
    if (auto* button = controls.ControlAs<CPngButton>(id)) {
      button->SetFrameColor(QColor(), 0, false);
      button->SetChecked(false, true);
    }
  };
  ForEachFramedButton(clear);
  // The D keys are framed only when painted, in the first key's light.
  for (int d = 0; d < control::kDKeyCount; ++d) clear(control::kFirstDKey + d);
}

void ShowProfileKeyColors(ControlHost& controls, const model::KeyColorTable& colours, int profile) {
  ForEachFramedButton([&](int id) {
    SetKeyFrame(controls, id, colours.KeyColor(profile, model::LedOfControl(id)));
  });
}

// An id that has no CPngButton is passed over without effect.
void SetKeyFrame(ControlHost& controls, int controlId, uint32_t colour) {
  if (auto* button = controls.ControlAs<CPngButton>(controlId)) {
    button->SetFrameColor(ColourOf(colour), 0, true);
  }
}

}  // namespace ui
