// The lighting panel's layout by lighting mode: which of its controls a mode shows, where the
// direction group stands and which pictures its two choices show.
#pragma once

#include <string_view>

namespace ui {

// Whether the lighting view shows the panel's control in the mode. The lighting caption and the
// lighting-view switch are not decided here: they show in both views. Every other control of the
// panel that no mode uses stays hidden.
bool ShownInMode(int controlId, int mode);

// The skin keys of the direction group's label and its two pictures in a mode.
struct DirectionPlaces {
  std::string_view label;
  std::string_view first;
  std::string_view second;
};
DirectionPlaces DirectionPlacesOf(int mode);

// A picture of a choice, not chosen and chosen.
struct ChoicePictures {
  std::string_view plain;
  std::string_view chosen;
};

// The direction's choices in a mode: the first stands for 255, the second for 0 (left and right;
// up and down in mode 12; outward and inward in mode 18).
struct DirectionPictures {
  ChoicePictures first;
  ChoicePictures second;
};
DirectionPictures DirectionPicturesOf(int mode);

}  // namespace ui
