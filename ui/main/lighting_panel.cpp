#include "ui/main/lighting_panel.hpp"

#include "app/shell/main_messages.hpp"
#include "device/consumer_codes.hpp"
#include "ui/controls/color_static.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

struct Label {
  int id;
  const char* key;
};

constexpr Label kLabels[] = {
    {control::kLightingLabel, "Deng"},     {control::kBrightnessLabel, "Light"},
    {control::kSpeedLabel, "Speed"},       {control::kDirectionLabel, "FX"},
    {control::kSideColourLabel, "Color"},  {control::kColourLabel, "Color"},
    {control::kPaintColourLabel, "Color"}, {control::kSideMulticolourLabel, "DC"},
    {control::kMulticolourLabel, "DC"},    {control::kBaseColourLabel, "JColor"},
    {control::kToolLabel, "Tool"},
};

// The lighting caption and the lighting-view switch show in both views.
bool ShownInBothViews(int id) {
  return id == control::kLightingLabel || id == control::kLightingSwitch;
}

}  // namespace

LightingPanel::LightingPanel(const MainContext& context) : context_(context) {
  CreateMainControls(context.controls, context.skin,
                     {.owner = ControlOwner::LightingPanel, .onClick = nullptr, .flipped = false});
  for (const MainControl& c : MainControls()) {
    if (c.owner != ControlOwner::LightingPanel || ShownInBothViews(c.id)) continue;
    if (QWidget* control = context.controls.Control(c.id)) control->hide();
  }
  context.events.OnConsumer(device::kConsumerLightingChanged,
                            [this] { LightingChangedOnKeyboard(); });
}

void LightingPanel::Relabel() {
  for (const Label& l : kLabels) {
    if (auto* label = context_.controls.ControlAs<ColorStatic>(l.id))
      label->setText(LightText(l.key));
  }
}

void LightingPanel::AfterAttach() {
  // -1 leaves the panel without offered modes, which is all the panel can show of a keyboard
  // whose information cannot be read.
  model::ReadLightingSettings(context_.lighting, context_.link.Commands(), /*attachLoad=*/true);
  RefreshLightingPanel();
}

int LightingPanel::ReadLightingSettings() {
  return model::ReadLightingSettings(context_.lighting, context_.link.Commands(),
                                     /*attachLoad=*/false);
}

// The report rate belongs to the lighting profile's settings: its button shows it.
void LightingPanel::RefreshLightingPanel() {
  for (std::size_t r = 0; r < control::kReportButtons.size(); ++r) {
    if (auto* button = context_.controls.ControlAs<CPngButton>(control::kReportButtons[r])) {
      button->SetChecked(static_cast<int>(r) == context_.lighting.reportRate, true);
    }
  }
}

// Runs on the library's callback thread: the read itself waits for the window's thread.
void LightingPanel::LightingChangedOnKeyboard() {
  platform::WindowMessages& messages = context_.controls.Messages();
  messages.SetTimer(app::kTimerLightingReread, 0, [this, &messages] {
    messages.KillTimer(app::kTimerLightingReread);
    ReadLightingSettings();
    RefreshLightingPanel();
  });
}

}  // namespace ui
