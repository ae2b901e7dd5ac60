#include "ui/main/key_frames.hpp"

#include "model/key_positions.hpp"
#include "ui/controls/png_button.hpp"

namespace ui {
namespace {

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
  ForEachFramedButton([&](int id) {
    if (auto* button = controls.ControlAs<CPngButton>(id)) {
      button->SetFrameColor(QColor(), 0, false);
      button->SetChecked(false, true);
    }
  });
}

void ShowProfileKeyColors(ControlHost& controls, const model::KeyColorTable& colours, int profile) {
  ForEachFramedButton([&](int id) {
    SetKeyFrame(controls, id, colours.KeyColor(profile, model::LedOfControl(id)));
  });
}

void SetKeyFrame(ControlHost& controls, int controlId, uint32_t colour) {
  if (auto* button = controls.ControlAs<CPngButton>(controlId)) {
    button->SetFrameColor(ColourOf(colour), 0, true);
  }
}

}  // namespace ui
