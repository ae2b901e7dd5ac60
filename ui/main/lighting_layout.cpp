/*
 * Answers layout questions for the lighting panel from the mode's description in the model,
 * without touching a control. One switch maps control ids to the feature of the mode that shows
 * them; another maps the direction kind to skin keys and picture files. The three public functions
 * look the mode up by its number and hold no state, so they can be called in any order.
 */
#include "ui/main/lighting_layout.hpp"

#include "model/lighting_modes.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

namespace c = control;

using model::ColourPlace;
using model::DirectionKind;
using model::LightingMode;

// Whether a mode shows a group of controls.
bool ShowsGroupOf(int controlId, const LightingMode& mode) {
  switch (controlId) {
    case c::kModeList:  // in every mode, so that one the list lacks can be left for another
      return true;
    case c::kBrightnessLabel:
    case c::kBrightnessSlider:
      return mode.brightness;
    case c::kSpeedLabel:
    case c::kSpeedSlider:
      return mode.speed;
    case c::kDirectionLabel:
    case c::kDirectionFirst:
    case c::kDirectionSecond:
      // The label and both pictures appear together for any kind but None, so LookOf's fallback
      // pictures are not seen through this test.
      return mode.direction != DirectionKind::None;
    case c::kMode17Red:
    case c::kMode17Yellow:
    case c::kMode17Green:
    case c::kMode17Blue:
      return mode.mode17Colour;
    case c::kSideColourLabel:
    case c::kSideColour:
    case c::kSideMulticolour:
    case c::kSideMulticolourLabel:
      // A mode has one colour place, so the side group and the main colour group further down are
      // never shown together.
      return mode.colour == ColourPlace::Side;
    case c::kColourLabel:
    case c::kColour:
    case c::kMulticolour:
    case c::kMulticolourLabel:
      return mode.colour == ColourPlace::Main;
    case c::kPaintColourLabel:
    case c::kPaintColour:
    case c::kBaseColourLabel:
    case c::kBaseColour:
    case c::kToolLabel:
    case c::kTool0:
    case c::kTool1:
    case c::kUserModes:
      return mode.perKeyColours;
    default:
      // An id without a case, such as kRed, kGreen or kBlue, is hidden in every mode. A new panel
      // control stays invisible until it gets a case here.
      return false;
  }
}

// Each direction kind's place and pictures; a mode without a direction hides the group where
// the radiance's stands.
struct DirectionLook {
  DirectionPlaces places;
  DirectionPictures pictures;
};

// These are keys into the main skin file, in the order label, first picture, second picture.
constexpr DirectionPlaces kSideBySide{"CONTROL_BLFXStatic2", "CONTROL_BLFXLStaPic2",
                                      "CONTROL_BLFXRStaPic2"};
constexpr DirectionPlaces kUpDownPlaces{"CONTROL_BLFXStatic3", "CONTROL_BLFXLStaPic3",
                                        "CONTROL_BLFXRStaPic3"};
constexpr DirectionPlaces kOtherPlaces{"CONTROL_BLFXStatic", "CONTROL_BLFXLStaPic",
                                       "CONTROL_BLFXRStaPic"};

// The outer pair is first and second choice, the inner pair plain and chosen: a chosen first
// choice here shows leftdown.bmp.
constexpr DirectionPictures kLeftRight{{"leftup.bmp", "leftdown.bmp"},
                                       {"rightup.bmp", "rightdown.bmp"}};
constexpr DirectionPictures kUpDown{{"upup.bmp", "updown.bmp"}, {"downup.bmp", "downdown.bmp"}};
constexpr DirectionPictures kOutwardInward{{"kuosan.bmp", "kuosandown.bmp"},
                                           {"julong.bmp", "julongdown.bmp"}};

// The views in the result point at string literals, so callers may keep them.
DirectionLook LookOf(DirectionKind kind) {
  switch (kind) {
    case DirectionKind::LeftRight:
      return {kSideBySide, kLeftRight};
    case DirectionKind::UpDown:
      return {kUpDownPlaces, kUpDown};
    case DirectionKind::OutwardInward:
      return {kOtherPlaces, kOutwardInward};
    case DirectionKind::None:
      break;
  }
  // Reached for None, which still needs a place and pictures although its group is hidden.
  return {kOtherPlaces, kLeftRight};
}

}  // namespace

bool ShownInMode(int controlId, int mode) {
  return ShowsGroupOf(controlId, model::LightingModeOf(mode));
}

DirectionPlaces DirectionPlacesOf(int mode) {
  return LookOf(model::LightingModeOf(mode).direction).places;
}

DirectionPictures DirectionPicturesOf(int mode) {
  return LookOf(model::LightingModeOf(mode).direction).pictures;
}

}  // namespace ui
