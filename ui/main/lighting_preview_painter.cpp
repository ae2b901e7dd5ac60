#include "ui/main/lighting_preview_painter.hpp"

#include <optional>

#include "app/main_messages.hpp"
#include "ui/controls/base_dialog.hpp"
#include "ui/controls/button_layer.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/colour_values.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

constexpr int kPreviewFirstTick = 100;
constexpr int kPreviewTick = 50;

// The keys the preview frames and the D keys, which share the F keys' places.
std::vector<CPngButton*> LaidOverKeys(
    ControlHost& controls, const std::array<CPngButton*, model::kPreviewButtonCount>& keys) {
  std::vector<CPngButton*> laid(keys.begin(), keys.end());
  for (int d = 0; d < control::kDKeyCount; ++d) {
    laid.push_back(controls.ControlAs<CPngButton>(control::kFirstDKey + d));
  }
  return laid;
}

}  // namespace

LightingPreviewPainter::LightingPreviewPainter(const MainContext& context, LightingPanel& panel,
                                               model::SecondsClock clock)
    : context_(context), panel_(panel), preview_(std::move(clock)) {
  for (int slot = 0; slot < model::kPreviewButtonCount; ++slot) {
    buttons_[static_cast<std::size_t>(slot)] =
        context.controls.ControlAs<CPngButton>(model::PreviewButtonControl(slot));
  }
  if (auto* window = dynamic_cast<CBaseDialog*>(&context.controls.Surface())) {
    layer_ = std::make_unique<ButtonLayer>(*window, LaidOverKeys(context.controls, buttons_));
  }
  panel.OnModeSelected([this] { preview_.Restart(); });
}

LightingPreviewPainter::~LightingPreviewPainter() = default;

void LightingPreviewPainter::StartTimer() {
  platform::WindowMessages& messages = context_.controls.Messages();
  messages.SetTimer(app::kTimerPreview, kPreviewFirstTick, [this, &messages] {
    messages.KillTimer(app::kTimerPreview);
    messages.SetTimer(app::kTimerPreview, kPreviewTick, [this] { Tick(); });
  });
}

// A tick that finds the step before it still showing is skipped: the next one catches up.
void LightingPreviewPainter::Tick() {
  if (!panel_.LightingViewOn()) {
    ShowLayer(false);
    return;
  }
  preview_.Step(context_.lighting, panel_.KeyColours(),
                [this](const model::PreviewFrame& frame) { Paint(frame); });
}

// Only the buttons whose look changes are touched, so a still effect costs no drawing. A button
// without a colour also loses its checked look: the lighting view shows no assignments.
void LightingPreviewPainter::Paint(const model::PreviewFrame& frame) {
  GiveBackdrops();
  ShowLayer(true);
  // The frame reaches the screen at once, in one repaint.
  std::optional<ButtonLayer::Batch> batch;
  if (layer_) batch.emplace(*layer_);
  for (std::size_t slot = 0; slot < frame.size(); ++slot) {
    CPngButton* button = buttons_[slot];
    if (button == nullptr) continue;
    if (const std::optional<uint32_t> colour = frame[slot]) {
      button->SetFrameColor(ToQColor(*colour), 0, true);
    } else if (button->FrameOn() || button->IsChecked()) {
      button->SetFrameColor(QColor(), 0, false);
      button->SetChecked(false, true);
    }
  }
}

// The window's background, as each key button's own backdrop: a framed key then repaints only
// itself. The window may load its background again (it does each time it opens).
void LightingPreviewPainter::GiveBackdrops() {
  const auto* window = dynamic_cast<const CBaseDialog*>(&context_.controls.Surface());
  if (window == nullptr || window->Background().cacheKey() == backdropKey_) return;
  backdropKey_ = window->Background().cacheKey();
  for (CPngButton* button : buttons_) {
    if (button != nullptr) button->SetBackdrop(window->Background(), button->pos());
  }
}

// Shown from the first frame of the lighting view on; the keys paint themselves again once it is
// left.
void LightingPreviewPainter::ShowLayer(bool on) {
  if (layer_ && layer_->isHidden() == on) layer_->setVisible(on);
}

}  // namespace ui
