#include "ui/main/per_key_colouring.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <string>
#include <vector>

#include "model/key_positions.hpp"
#include "model/preview/preview_keys.hpp"
#include "model/user_mode_colours.hpp"
#include "ui/controls/after_first_paint.hpp"
#include "ui/controls/skin_color_btn.hpp"
#include "ui/main/colour_values.hpp"
#include "ui/main/key_frames.hpp"
#include "ui/main/lighting_pictures.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

// The buttons that carry a light of their own or a shared one: the key buttons, Fn and the G
// buttons.
template <class Visit>
void ForEachLitButton(Visit visit) {
  for (int slot = 0; slot < model::kPreviewButtonCount; ++slot) {
    visit(static_cast<int>(model::PreviewButtonControl(slot)),
          static_cast<int>(model::PreviewButtonLed(slot)));
  }
}

void SetSwatch(ControlHost& controls, int id, uint32_t colour) {
  if (auto* swatch = controls.ControlAs<CSkinColorBtn>(id)) swatch->SetColor(ToQColor(colour));
}

void OnPicked(ControlHost& controls, int id, std::function<void(uint32_t)> picked) {
  if (auto* swatch = controls.ControlAs<CSkinColorBtn>(id)) {
    swatch->SetOnPicked(
        [picked = std::move(picked)](const QColor& colour) { picked(ColourValue(colour)); });
  }
}

}  // namespace

PerKeyColouring::PerKeyColouring(const MainContext& context, std::function<bool()> showsColours)
    : context_(context), showsColours_(std::move(showsColours)) {
  OnPicked(context.controls, control::kPaintColour, [this](uint32_t c) { PickPaintColour(c); });
  OnPicked(context.controls, control::kBaseColour, [this](uint32_t c) { PickBaseColour(c); });
  if (auto* list = context.controls.ControlAs<QComboBox>(control::kUserModes)) {
    list->setInsertPolicy(QComboBox::NoInsert);  // Enter keeps the ten modes as they are
    QObject::connect(list, &QComboBox::activated, list, [this] { SelectUserMode(); });
    QObject::connect(list->lineEdit(), &QLineEdit::textEdited, list,
                     [this](const QString& text) { RenameUserMode(text); });
  }
}

void PerKeyColouring::PaintKeyColor(int controlId) {
  const int profile = Profile();
  const bool followsBase = tools_.tool == store::kToolBase;
  const uint32_t colour = followsBase ? tools_.baseColour : tools_.paintColour;
  // A control without a light of its own (the D keys) paints the first light.
  const int led = model::LedOfControl(controlId);
  flags_.Set(profile, controlId, followsBase);
  SetKeyFrame(context_.controls, controlId, colour);
  colours_.SetKeyColor(profile, led, colour);
  // The lighting writes are not checked: the key, the table and the file show the colour anyway.
  model::WriteKeyColorToKeyboard(context_.link.Commands(), colours_, profile, led);
  // A file that cannot be written loses the colour at the next start; the keyboard has it now.
  store::WriteKeyColour(profile, userMode_, led, colour, followsBase);
}

void PerKeyColouring::ApplyBaseColor(uint32_t colour) {
  const std::vector<store::LedColour> saved = RecolourFollowers(colour);
  // All in one writing of the file; one that fails leaves the keys as they were saved last.
  store::WriteKeyColours(Profile(), userMode_, saved);
  UploadKeyColors();
}

void PerKeyColouring::UploadKeyColors() {
  UploadKeyColorsOf(Profile());
}

void PerKeyColouring::ShowUserModesOf(int profile) {
  ShowUserModes(model::ReadProfileUserModes(profile), KeyboardColours::Now);
}

void PerKeyColouring::ShowUserModes(const model::ProfileUserModes& modes, KeyboardColours when) {
  if (auto* list = context_.controls.ControlAs<QComboBox>(control::kUserModes)) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& name : modes.names) list->addItem(QString::fromStdString(name));
  }
  TakeUserMode(modes.profile, modes.current);
  if (when == KeyboardColours::Now) {
    UploadKeyColorsOf(modes.profile);
    return;
  }
  // The colours' exchange holds the window's thread up for its end pause: the window that opens
  // now draws itself first.
  AfterFirstPaint(context_.controls.Surface(),
                  [this, profile = modes.profile] { UploadKeyColorsOf(profile); });
}

void PerKeyColouring::ResetUserModes(int profile) {
  // A copy that fails leaves the old user modes, which are then shown again.
  store::ResetUserModes(profile);
  ShowUserModesOf(profile);
}

void PerKeyColouring::RecomputeBaseColourFlags() {
  for (int profile = 0; profile < device::kProfileCount; ++profile) {
    ForEachLitButton([&](int id, int led) {
      flags_.Set(profile, id, colours_.KeyColor(profile, led) == tools_.baseColour);
    });
  }
}

void PerKeyColouring::SelectTool(int tool) {
  tools_.tool = tool;
  Refresh();
  SaveTools();
}

void PerKeyColouring::Refresh() {
  if (auto* list = context_.controls.ControlAs<QComboBox>(control::kUserModes)) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(userMode_);
  }
  SetSwatch(context_.controls, control::kPaintColour, tools_.paintColour);
  SetSwatch(context_.controls, control::kBaseColour, tools_.baseColour);
  const bool baseTool = tools_.tool == store::kToolBase;
  ShowPanelPicture(context_, control::kTool0, baseTool ? "user1up.bmp" : "user1down.bmp",
                   !baseTool);
  ShowPanelPicture(context_, control::kTool1, baseTool ? "user2down.bmp" : "user2up.bmp",
                   baseTool);
}

void PerKeyColouring::SelectUserMode() {
  auto* list = context_.controls.ControlAs<QComboBox>(control::kUserModes);
  if (list == nullptr || list->currentIndex() < 0) return;
  const int profile = Profile();
  // A current mode that cannot be recorded is only forgotten at the next start.
  store::WriteCurrentUserMode(profile, list->currentIndex());
  LoadUserMode(profile, list->currentIndex());
}

void PerKeyColouring::RenameUserMode(const QString& text) {
  if (auto* list = context_.controls.ControlAs<QComboBox>(control::kUserModes)) {
    list->setItemText(userMode_, text);
  }
  // A name the file cannot hold, or a file that cannot be written, keeps the name it had there.
  store::WriteUserModeName(Profile(), userMode_, text.toStdString());
}

void PerKeyColouring::PickPaintColour(uint32_t colour) {
  tools_.paintColour = colour;
  SaveTools();
}

// The new base colour and the keys that follow it go to the file together.
void PerKeyColouring::PickBaseColour(uint32_t colour) {
  if (colour == tools_.baseColour) return;
  tools_.baseColour = colour;
  const std::vector<store::LedColour> saved = RecolourFollowers(colour);
  // One that fails leaves the tools and keys as they were saved last.
  store::WriteToolsAndKeyColours(Profile(), userMode_, tools_, saved);
  UploadKeyColors();
}

// The keys that follow the base colour take it in the table and, when shown, on screen; the
// result is what the user mode's file is to hold for them.
std::vector<store::LedColour> PerKeyColouring::RecolourFollowers(uint32_t colour) {
  const int profile = Profile();
  const bool shown = showsColours_();
  std::vector<store::LedColour> saved;
  ForEachLitButton([&](int id, int led) {
    if (!flags_.Follows(profile, id)) return;
    colours_.SetKeyColor(profile, led, colour);
    if (shown) SetKeyFrame(context_.controls, id, colour);
    saved.push_back({led, {colour, true}});
  });
  return saved;
}

void PerKeyColouring::LoadUserMode(int profile, int mode) {
  TakeUserMode(profile, model::ReadUserModeColours(profile, mode));
  UploadKeyColorsOf(profile);
}

void PerKeyColouring::TakeUserMode(int profile, const model::UserModeColours& loaded) {
  userMode_ = loaded.mode;
  model::PutUserModeColours(loaded, profile, colours_);
  tools_ = loaded.tools;
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    flags_.Set(profile, key.ControlId, loaded.followsBase[key.Led]);
  }
  flags_.Set(profile, model::kFnButtonControl, loaded.followsBase[model::kFnLed]);
  Refresh();
  if (showsColours_()) ShowProfileKeyColors(context_.controls, colours_, profile);
}

void PerKeyColouring::UploadKeyColorsOf(int profile) {
  // Not checked, as every lighting write: the table stays what the user chose.
  model::UploadKeyColors(context_.link.Commands(), colours_, profile);
}

void PerKeyColouring::SaveTools() {
  // A file that cannot be written keeps the tools it had; the panel shows the new ones.
  store::WriteUserModeTools(Profile(), userMode_, tools_);
}

int PerKeyColouring::Profile() const {
  return context_.lighting.lightingProfile;
}

}  // namespace ui
