#include "ui/main/keyboard_view.hpp"

#include <array>

#include "app/shell/main_messages.hpp"
#include "device/consumer_codes.hpp"
#include "store/app_settings.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

constexpr std::size_t kBankLabelledKeys = 5;  // G1 to G5 carry "A1" … or "B1" …

}  // namespace

KeyboardView::KeyboardView(const MainContext& context) : context_(context) {
  CreateMainControls(context.controls, context.skin,
                     {.owner = ControlOwner::KeyboardView, .flipped = store::ReadFlip() == 1});
  context.events.OnConsumer(device::kConsumerBankSwitch, [this] { SwitchBank(); });
}

void KeyboardView::Relabel() {
  SetButtonCaption(context_.controls, control::kMacro, context_.language.Text("PROFILE_MACRO"));
}

// Runs on the library's callback thread. The window is told by a posted message: waiting for it
// here would hold up the replies this thread delivers while the window waits in an exchange.
void KeyboardView::SwitchBank() {
  const auto byte = static_cast<uint8_t>(bankByte_ ^ kBankBit);
  bankByte_ = byte;
  const std::array<uint8_t, 2> output = {kLedReport, byte};
  // A refused write leaves only the keyboard's bank light behind; the bank is the program's own.
  context_.link.WriteLedStatus(output);
  context_.controls.Messages().Post(app::kMessageBankChanged, app::kTagLed, 0);
}

void KeyboardView::ShowBankLabels() {
  const int bank = Bank();
  const SkinImageSet& pictures = context_.skin.pictures;
  if (auto* indicator = context_.controls.ControlAs<CPngButton>(control::kAbIndicator)) {
    indicator->SetStateImages(
        bank == 1 ? ButtonPictures{pictures.hover, pictures.hover, pictures.hover, pictures.hover,
                                   pictures.normal}
                  : ButtonPictures{pictures.normal, pictures.normal, pictures.normal,
                                   pictures.normal, pictures.hover});
  }
  const QString prefix = bank == 1 ? "B" : "A";
  for (std::size_t g = 0; g < model::GKeyButtonControls.size(); ++g) {
    // The skin names each G key in its corner; the caption in the middle is the bank's.
    SetButtonCaption(context_.controls, model::GKeyButtonControls[g],
                     g < kBankLabelledKeys ? prefix + QString::number(g + 1) : QString());
  }
}

}  // namespace ui
