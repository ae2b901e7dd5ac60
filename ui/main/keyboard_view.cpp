#include "ui/main/keyboard_view.hpp"

#include <algorithm>
#include <array>

#include "app/main_messages.hpp"
#include "device/consumer_codes.hpp"
#include "model/key_code.hpp"
#include "model/key_positions.hpp"
#include "store/app_settings.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_placement.hpp"
#include "ui/main/accessible_names.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

constexpr std::size_t kBankLabelledKeys = 5;  // G1 to G5 carry "A1" … or "B1" …
constexpr int kFirstFKey = 1010;              // F1 to F4 give way to the D keys when flipped
constexpr int kFlippedFKeys = 4;

std::optional<int> GIndexOf(int controlId) {
  const auto found = std::ranges::find(model::GKeyButtonControls, controlId);
  if (found == model::GKeyButtonControls.end()) return std::nullopt;
  return static_cast<int>(found - model::GKeyButtonControls.begin());
}

// A button whose skin has no place for it stays disabled whatever the flip says.
void EnableIfPlaced(QWidget* button, bool on) {
  if (button == nullptr) return;
  const bool placed = !(button->x() == 1 && button->y() == 1);
  button->setEnabled(on && placed);
}

}  // namespace

KeyboardView::KeyboardView(const MainContext& context, LightingControl& lighting,
                           AssignmentOpener& opener)
    : context_(context), lighting_(lighting), opener_(opener) {
  CreateMainControls(context.controls, context.skin,
                     {.owner = ControlOwner::KeyboardView,
                      .onClick = [this](int id) { RouteKeyClick(id); },
                      .flipped = store::ReadFlip() == 1});
  context.events.OnConsumer(device::kConsumerBankSwitch, [this] { SwitchBank(); });
  // G6 to G9 are reached through the macro button alone (as G9): their buttons stay disabled.
  for (std::size_t g = kBankLabelledKeys; g < model::GKeyButtonControls.size(); ++g) {
    if (QWidget* button = context.controls.Control(model::GKeyButtonControls[g])) {
      button->setEnabled(false);
    }
  }
  ApplyFlip();
  ShowBankLabels();  // bank 0's from the start
}

void KeyboardView::Relabel() {
  SetButtonCaption(context_.controls, control::kMacro, context_.language.Text("PROFILE_MACRO"));
  PresentBank(context_.controls, context_.language, Bank());
  PresentFlip(context_.controls, context_.language, store::ReadFlip() == 1);
}

void KeyboardView::RouteKeyClick(int controlId) {
  if (controlId == control::kFlipLeft || controlId == control::kFlipRight) {
    ToggleFlip();
  } else if (controlId == control::kMacro) {
    OpenAssignmentForKey(kMacroEditControl);  // the macro button opens as G9
  } else if (GIndexOf(controlId)) {
    OpenAssignmentForKey(controlId);
  } else if (lighting_.LightingViewOn()) {
    lighting_.PaintKeyColor(controlId);
  } else if (controlId != control::kFn) {
    OpenAssignmentForKey(controlId);  // the D keys have no key, so nothing opens for them
  }
}

int KeyboardView::OpenAssignmentForKey(int controlId) {
  // The dialog edits the profile the window shows now, even if another becomes active meanwhile.
  AssignmentTarget target{.row = 0,
                          .controlId = controlId,
                          .keyButton = context_.controls.Control(controlId),
                          .profile = context_.link.Commands().GetActiveProfile()};
  if (const std::optional<int> g = GIndexOf(controlId)) {
    target.row = model::kFirstGKeyRecord + *g + kGKeysPerBank * Bank();
  } else if (const auto position = model::PositionOfControl(controlId)) {
    target.row = model::KeyCodeToRow(model::KeyPositionTable[*position].Code);
  } else {
    return -1;
  }
  ShowSelected(controlId);
  opener_.OpenAssignment(target);
  RestoreKeyLook(controlId);
  return 0;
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
  PresentBank(context_.controls, context_.language, bank);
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

void KeyboardView::ApplyFlip() {
  const bool flipped = store::ReadFlip() == 1;
  ControlHost& controls = context_.controls;
  for (int f = 0; f < kFlippedFKeys; ++f) {
    EnableIfPlaced(controls.Control(kFirstFKey + f), !flipped);
  }
  for (int d = 0; d < control::kDKeyCount; ++d) {
    EnableIfPlaced(controls.Control(control::kFirstDKey + d), flipped);
  }
  // The keys in use lie over the others sharing the plate, so that their looks show.
  const int firstOnTop = flipped ? control::kFirstDKey : kFirstFKey;
  const int onTop = flipped ? control::kDKeyCount : kFlippedFKeys;
  for (int k = 0; k < onTop; ++k) {
    if (QWidget* key = controls.Control(firstOnTop + k)) key->raise();
  }
  for (const int id : {control::kFlipLeft, control::kFlipRight}) {
    if (auto* arrow = controls.ControlAs<CPngButton>(id)) {
      const auto side = id == control::kFlipLeft ? app::ArrowSide::Left : app::ArrowSide::Right;
      PlaceArrow(*arrow, context_.skin.file, side, flipped, 0, context_.skin.arrow);
    }
  }
  if (auto* indicator = controls.ControlAs<CPngButton>(control::kFlipIndicator)) {
    indicator->Redraw();
  }
  PresentFlip(controls, context_.language, flipped);
}

// A stored 0 becomes 1, anything else 0.
void KeyboardView::ToggleFlip() {
  // A flip that cannot be stored still shows: the next start reads the old one.
  store::WriteFlip(store::ReadFlip() == 0 ? 1 : 0);
  ApplyFlip();
}

// The clicked key looks selected while the dialog is open.
void KeyboardView::ShowSelected(int controlId) {
  const SkinImageSet& p = context_.skin.pictures;
  if (auto* button = context_.controls.ControlAs<CPngButton>(controlId)) {
    button->SetStateImages({p.hover, p.hover, p.pressed, p.normal, p.hover});
  }
}

void KeyboardView::RestoreKeyLook(int controlId) {
  if (auto* button = context_.controls.ControlAs<CPngButton>(controlId)) {
    button->SetStateImages(context_.skin.ButtonLook());
  }
}

}  // namespace ui
