/*
 * Joins the effect controls of the lighting panel to the shared state in `context_.lighting`.
 * Button clicks, slider messages and picked colours each end in a `model::Change...` call, which
 * gets that state together with the keyboard's command set; the `Show...` methods then draw the
 * controls from the state. `Refresh` runs those methods together, for when the state was changed
 * elsewhere. The number boxes stand apart: they are only held to an upper limit and never touch
 * the lighting state.
 */
#include "ui/main/lighting_effects.hpp"

#include <QLineEdit>
#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "model/lighting_changes.hpp"
#include "ui/controls/bitmap_slider.hpp"
#include "ui/controls/skin_color_btn.hpp"
#include "ui/controls/skin_placement.hpp"
#include "ui/main/colour_values.hpp"
#include "ui/main/lighting_layout.hpp"
#include "ui/main/lighting_pictures.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

namespace c = control;

constexpr int kSliderTop = 5;      // both sliders run 0 to 5
// Added to a slider position to get the picture's number: position 0 gives 6, position 5 gives 11.
constexpr int kSpeedPictures = 6;  // the speed slider's pictures are "6.bmp" to "11.bmp"
constexpr int kNumberBoxLimit = 255;

struct Mode17Choice {
  int id;
  ChoicePictures pictures;
};

// The order matters: an entry's index is the value handed to the model and compared with the
// stored `mode17Colour`, so red is 0, yellow 1, green 2 and blue 3. Reordering would change what a
// stored choice shows.
constexpr std::array<Mode17Choice, 4> kMode17Choices = {{
    {c::kMode17Red, {"hong.bmp", "hongok.bmp"}},
    {c::kMode17Yellow, {"huang.bmp", "huangok.bmp"}},
    {c::kMode17Green, {"lv.bmp", "lvok.bmp"}},
    {c::kMode17Blue, {"lan.bmp", "lanok.bmp"}},
}};

// A box's text as a decimal number, as far as it reads, is above what a colour part holds.
bool AboveColourPart(const QString& text) {
  const std::string digits = text.trimmed().toStdString();
  long long value = 0;
  // Parsing stops at the first character that is no digit, so "300x" reads as 300 and counts as
  // above. Empty text, or text starting with a letter or "+", gives an error and counts as not
  // above.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Too many digits for a long long: the number is huge, or hugely negative when it starts with a
  // minus. `front()` is valid here because an empty string fails with a different error.
  if (error == std::errc::result_out_of_range) return digits.front() != '-';
  return error == std::errc() && value > kNumberBoxLimit;
}

// `setText` fires `textChanged` again and so re-enters this function once; 255 is not above the
// limit, so it ends there. Negative numbers and unreadable text are left as typed.
void ClampNumberBox(QLineEdit& box) {
  if (AboveColourPart(box.text())) box.setText(QString::number(kNumberBoxLimit));
}

}  // namespace

// The controls must exist before this runs, since one that is not found is skipped silently and
// stays unconnected. The slider handler and the swatch callbacks capture `this`, so the object
// must stay in place for as long as they can be called.
EffectControls::EffectControls(const MainContext& context) : context_(context) {
  context.controls.Messages().Handle(kSliderMoved,
                                     [this](platform::WParam id, platform::LParam at) {
                                       SliderMoved(static_cast<int>(id), static_cast<int>(at));
                                       return platform::LResult{0};
                                     });
  for (const int id : {c::kSideColour, c::kColour}) {
    if (auto* swatch = context.controls.ControlAs<CSkinColorBtn>(id)) {
      swatch->SetOnPicked([this](const QColor& colour) { PickColour(ColourValue(colour)); });
    }
  }
  // The numbers are the user's to see only: no other control takes them.
  for (const int id : {c::kRed, c::kGreen, c::kBlue}) {
    if (auto* box = context.controls.ControlAs<QLineEdit>(id)) {
      QObject::connect(box, &QLineEdit::textChanged, box, [box] { ClampNumberBox(*box); });
    }
  }
}

// Returns false, with nothing changed, for a control that is not one of these buttons, so the
// caller can tell whether the click was used.
bool EffectControls::OnClick(int controlId) {
  if (controlId == c::kDirectionFirst) {
    SelectDirection(model::kDirectionFirst);
  } else if (controlId == c::kDirectionSecond) {
    SelectDirection(model::kDirectionSecond);
  } else if (controlId == c::kMulticolour || controlId == c::kSideMulticolour) {
    FlipMulticolour();
  } else if (const auto choice = std::ranges::find(kMode17Choices, controlId, &Mode17Choice::id);
             choice != kMode17Choices.end()) {
    // The position in the table is the choice itself: a click on the green button gives 2.
    SelectMode17Colour(static_cast<int>(choice - kMode17Choices.begin()));
  } else {
    return false;
  }
  return true;
}

void EffectControls::Refresh() {
  ShowSliders();
  ShowMode17Colour();
  ShowDirection(context_.lighting.mode);
  ShowColour();
  ShowMulticolour();
}

// The mode decides where the label and both buttons sit and which pictures they use; the chosen
// one comes from the stored direction. If that matches neither value, both buttons are drawn
// plain.
void EffectControls::ShowDirection(int mode) {
  const DirectionPlaces places = DirectionPlacesOf(mode);
  const std::pair<int, std::string_view> placed[] = {{c::kDirectionLabel, places.label},
                                                     {c::kDirectionFirst, places.first},
                                                     {c::kDirectionSecond, places.second}};
  for (const auto& [id, key] : placed) {
    if (QWidget* control = context_.controls.Control(id)) {
      PlaceControl(*control, context_.skin.file, app::kSkinButtons, key);
    }
  }
  const DirectionPictures pictures = DirectionPicturesOf(mode);
  const int direction = context_.lighting.direction;
  ShowPanelPicture(
      context_, c::kDirectionFirst,
      direction == model::kDirectionFirst ? pictures.first.chosen : pictures.first.plain,
      direction == model::kDirectionFirst);
  ShowPanelPicture(
      context_, c::kDirectionSecond,
      direction == model::kDirectionSecond ? pictures.second.chosen : pictures.second.plain,
      direction == model::kDirectionSecond);
}

void EffectControls::SliderMoved(int controlId, int position) {
  if (controlId == c::kBrightnessSlider) {
    MoveBrightness(position);
  } else if (controlId == c::kSpeedSlider) {
    MoveSpeed(position);
  }
}

void EffectControls::MoveBrightness(int position) {
  if (auto* slider = context_.controls.ControlAs<CBitmapSlider>(c::kBrightnessSlider)) {
    // The picture is replaced before the check for an unchanged value, so it follows the slider
    // even when nothing is written.
    slider->ReplacePicture(NumberedPicture(context_, position));
  }
  if (position == context_.lighting.brightness) return;
  // Not checked, as every lighting write (see the header).
  model::ChangeBrightness(context_.lighting, Commands(), position);
}

// The slider runs from slow to fast; the keyboard counts the other way.
void EffectControls::MoveSpeed(int position) {
  if (auto* slider = context_.controls.ControlAs<CBitmapSlider>(c::kSpeedSlider)) {
    slider->ReplacePicture(NumberedPicture(context_, position + kSpeedPictures));
  }
  // Position 5 gives speed 0 and position 1 gives speed 4. `ShowSliders` applies the same
  // subtraction in reverse, so the two must change together.
  const int speed = kSliderTop - position;
  if (speed == context_.lighting.speed) return;
  // Not checked, as every lighting write (see the header).
  model::ChangeSpeed(context_.lighting, Commands(), speed);
}

void EffectControls::SelectDirection(int direction) {
  // Not checked, as every lighting write (see the header).
  model::ChangeDirection(context_.lighting, Commands(), direction);
  // Drawn from the state after the change, not from the argument, so the buttons show what the
  // model holds.
  ShowDirection(context_.lighting.mode);
}

void EffectControls::FlipMulticolour() {
  // Not checked, as every lighting write (see the header).
  model::ChangeMulticolour(context_.lighting, Commands(), !context_.lighting.multicolour);
  ShowMulticolour();
}

void EffectControls::SelectMode17Colour(int index) {
  // Not checked, as every lighting write (see the header).
  model::ChangeMode17Colour(context_.lighting, Commands(), index);
  ShowMode17Colour();
}

// A picked colour turns multicolour off.
void EffectControls::PickColour(uint32_t colour) {
  // Not checked, as every lighting write (see the header).
  model::ChangeColour(context_.lighting, Commands(), colour);
  ShowMulticolour();
  // Both swatches are set, so the one that was not used for picking shows the new colour too.
  ShowColour();
}

// Out-of-range values are clamped for display only; the stored ones stay as they are. A stored
// speed of 2 gives position 3 and picture 9, while a speed of 7 would give -2 and is shown at 0.
void EffectControls::ShowSliders() {
  const int brightness = std::clamp(context_.lighting.brightness, 0, kSliderTop);
  if (auto* slider = context_.controls.ControlAs<CBitmapSlider>(c::kBrightnessSlider)) {
    slider->SetPosition(brightness);
    slider->ReplacePicture(NumberedPicture(context_, brightness));
  }
  const int speedPosition = std::clamp(kSliderTop - context_.lighting.speed, 0, kSliderTop);
  if (auto* slider = context_.controls.ControlAs<CBitmapSlider>(c::kSpeedSlider)) {
    slider->SetPosition(speedPosition);
    slider->ReplacePicture(NumberedPicture(context_, speedPosition + kSpeedPictures));
  }
}

void EffectControls::ShowColour() {
  for (const int id : {c::kSideColour, c::kColour}) {
    if (auto* swatch = context_.controls.ControlAs<CSkinColorBtn>(id)) {
      swatch->SetColor(ToQColor(context_.lighting.colour));
    }
  }
}

void EffectControls::ShowMulticolour() {
  const std::string_view picture = context_.lighting.multicolour ? kMulticolourOn : kMulticolourOff;
  ShowPanelPicture(context_, c::kSideMulticolour, picture, context_.lighting.multicolour);
  ShowPanelPicture(context_, c::kMulticolour, picture, context_.lighting.multicolour);
}

// A stored choice the panel does not know shows red.
void EffectControls::ShowMode17Colour() {
  int chosen = context_.lighting.mode17Colour;
  // Only the local copy falls back to 0; the stored value stays until a colour is clicked.
  if (chosen < 0 || chosen >= static_cast<int>(kMode17Choices.size())) chosen = 0;
  for (std::size_t i = 0; i < kMode17Choices.size(); ++i) {
    const Mode17Choice& choice = kMode17Choices[i];
    ShowPanelPicture(
        context_, choice.id,
        static_cast<int>(i) == chosen ? choice.pictures.chosen : choice.pictures.plain,
        static_cast<int>(i) == chosen);
  }
}

device::CommandSet& EffectControls::Commands() {
  return context_.link.Commands();
}

}  // namespace ui
