// The lighting changes the user makes, each written to the keyboard at once as one exchange in
// the lighting profile's settings block, and kept in the lighting model: the window (its
// lighting panel, report-rate buttons and Default button) and zelvorctl make them only here. The
// model takes the new value whatever the keyboard answered; the result is the exchange's.
#pragma once

#include <cstdint>

#include "device/command_set.hpp"
#include "model/light_settings.hpp"

namespace model {

// Direction values: 255 is the first of a mode's pair (left; up in the vertical wave; outward in
// the radiance), 0 the second (right, down, inward).
inline constexpr int kDirectionFirst = 255;
inline constexpr int kDirectionSecond = 0;

// Whether the program writes a mode when it is chosen: the effect modes 1 to 18 and the per-key
// colour mode. Others the keyboard may offer are shown but never written.
bool ProgramWritesMode(int mode);

// The mode number, and for the modes that have a multicolour switch the current multicolour flag
// with it. A mode the program does not write changes only the model (kOk).
int ChangeLightMode(LightSettings& settings, device::CommandSet& commands, int mode);
int ChangeBrightness(LightSettings& settings, device::CommandSet& commands, int brightness);
// `speed` as stored, 0 to 5: the slider shows 5 - speed.
int ChangeSpeed(LightSettings& settings, device::CommandSet& commands, int speed);
int ChangeDirection(LightSettings& settings, device::CommandSet& commands, int direction);
// A picked colour turns multicolour off: the flag 0, then the colour, in one exchange.
int ChangeColour(LightSettings& settings, device::CommandSet& commands, uint32_t colour);
int ChangeMulticolour(LightSettings& settings, device::CommandSet& commands, bool multicolour);
int ChangeMode17Colour(LightSettings& settings, device::CommandSet& commands, int choice);
// The report rate is kept in the lighting profile's block too; `index` 0 to 3.
int ChangeReportRate(LightSettings& settings, device::CommandSet& commands, int index);
// The default lighting ("restore the default lighting", bytes 0 to 34 of the block): the model
// takes it as the keyboard is about to, so that later changes compare with what it holds.
int RestoreDefaultLighting(LightSettings& settings, device::CommandSet& commands);

}  // namespace model
