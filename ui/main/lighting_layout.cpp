/*
 * Answers, from constant tables, which panel controls a lighting mode shows, where the direction
 * group stands and which pictures it uses. ShownInMode finds the control's list of mode ranges and
 * tests the mode against them; the two direction functions compare the mode and return a fixed set
 * of names. Nothing is stored, so the answers depend on the arguments alone.
 */
#include "ui/main/lighting_layout.hpp"

#include <algorithm>
#include <span>

#include "model/light_settings.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

using model::ModeRange;
namespace c = control;

// Writes a single mode as a range, so that it fits the same tables as the wider ranges.
constexpr ModeRange Only(int mode) {
  return {mode, mode};
}

// The modes that show each group of controls.
constexpr ModeRange kModeListModes[] = {model::kEffectModes, Only(model::kPerKeyColourMode)};
// Mode 6 falls in the gap, so the speed controls are hidden in it.
constexpr ModeRange kSpeedModes[] = {{1, 5}, {7, 15}};
constexpr ModeRange kDirectionModes[] = {
    {1, 3}, Only(model::kUpDownMode), Only(model::kOutwardInwardMode)};
constexpr ModeRange kMode17Modes[] = {Only(model::kMode17)};
// These modes must not overlap with kColourModes: both groups show the same stored colour, and a
// mode shows one of them at most. Modes such as 4 and 11 show neither.
constexpr ModeRange kSideColourModes[] = {Only(6), Only(16)};
constexpr ModeRange kColourModes[] = {{1, 3}, Only(5), {7, 10}, {13, 15}};
constexpr ModeRange kPerKeyModes[] = {Only(model::kPerKeyColourMode)};

// The spans refer to the constant arrays above, so they stay valid after the return.
std::span<const ModeRange> ModesShowing(int controlId) {
  switch (controlId) {
    case c::kModeList:
    case c::kBrightnessLabel:
    case c::kBrightnessSlider:
      return kModeListModes;
    case c::kSpeedLabel:
    case c::kSpeedSlider:
      return kSpeedModes;
    case c::kDirectionLabel:
    case c::kDirectionFirst:
    case c::kDirectionSecond:
      return kDirectionModes;
    case c::kMode17Red:
    case c::kMode17Yellow:
    case c::kMode17Green:
    case c::kMode17Blue:
      return kMode17Modes;
    case c::kSideColourLabel:
    case c::kSideColour:
    case c::kSideMulticolour:
    case c::kSideMulticolourLabel:
      return kSideColourModes;
    case c::kColourLabel:
    case c::kColour:
    case c::kMulticolour:
    case c::kMulticolourLabel:
      return kColourModes;
    case c::kPaintColourLabel:
    case c::kPaintColour:
    case c::kBaseColourLabel:
    case c::kBaseColour:
    case c::kToolLabel:
    case c::kTool0:
    case c::kTool1:
    case c::kUserModes:
      return kPerKeyModes;
    default:
      // An empty list matches no mode, so a control without a case here is reported as hidden in
      // every mode.
      return {};
  }
}

constexpr DirectionPlaces kSideBySide{"CONTROL_BLFXStatic2", "CONTROL_BLFXLStaPic2",
                                      "CONTROL_BLFXRStaPic2"};  // modes 1 to 3
constexpr DirectionPlaces kUpDownPlaces{"CONTROL_BLFXStatic3", "CONTROL_BLFXLStaPic3",
                                        "CONTROL_BLFXRStaPic3"};
constexpr DirectionPlaces kOtherPlaces{"CONTROL_BLFXStatic", "CONTROL_BLFXLStaPic",
                                       "CONTROL_BLFXRStaPic"};

constexpr DirectionPictures kLeftRight{{"leftup.bmp", "leftdown.bmp"},
                                       {"rightup.bmp", "rightdown.bmp"}};
constexpr DirectionPictures kUpDown{{"upup.bmp", "updown.bmp"}, {"downup.bmp", "downdown.bmp"}};
constexpr DirectionPictures kOutwardInward{{"kuosan.bmp", "kuosandown.bmp"},
                                           {"julong.bmp", "julongdown.bmp"}};

}  // namespace

bool ShownInMode(int controlId, int mode) {
  // For the speed slider, mode 6 fails both {1, 5} and {7, 15} and gives false; mode 7 is held by
  // the second range.
  return std::ranges::any_of(ModesShowing(controlId),
                             [mode](const ModeRange& r) { return r.Holds(mode); });
}

DirectionPlaces DirectionPlacesOf(int mode) {
  if (mode >= 1 && mode <= 3) return kSideBySide;
  // The outward and inward mode takes the general places, as do the modes that hide the direction
  // group, where the place does not show.
  return mode == model::kUpDownMode ? kUpDownPlaces : kOtherPlaces;
}

DirectionPictures DirectionPicturesOf(int mode) {
  if (mode == model::kUpDownMode) return kUpDown;
  // Left and right also serve as the default for modes without a direction choice, whose group is
  // hidden.
  return mode == model::kOutwardInwardMode ? kOutwardInward : kLeftRight;
}

}  // namespace ui
