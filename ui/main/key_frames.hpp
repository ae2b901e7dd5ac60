// The colour frames the lighting view puts on the key buttons, the G buttons and Fn.
#pragma once

#include "model/key_color_table.hpp"
#include "ui/controls/control_host.hpp"

namespace ui {

// Every framed button (the D keys too) back to its picture, and no button checked; the assignment
// looks come back with the captions' refresh.
void ClearKeyColors(ControlHost& controls);

// Every key button, G button and Fn framed in its light's colour from the profile's table.
void ShowProfileKeyColors(ControlHost& controls, const model::KeyColorTable& colours, int profile);

// One button framed in a colour (red in the low byte).
void SetKeyFrame(ControlHost& controls, int controlId, uint32_t colour);

}  // namespace ui
