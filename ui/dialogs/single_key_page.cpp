#include "ui/dialogs/single_key_page.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "model/key_assignment.hpp"
#include "model/key_name.hpp"
#include "model/mouse_list.hpp"
#include "ui/dialogs/composite_controls.hpp"

namespace ui {
namespace {

constexpr double kCaptureBoxPoints = 18;
constexpr double kListPoints = 12;

// The mouse list's entries, in list order (see model::kMouseListKeys).
constexpr app::TextKey kMouseTexts[model::kMouseListSize] = {
    "IDS_KEYBOARD_MOU_LEFT", "IDS_KEYBOARD_MOU_RIGHT", "IDS_KEYBOARD_MOU_MIDDLE",
    "IDS_KEYBOARD_ROLL_UP",  "IDS_KEYBOARD_ROLL_DOWN",
};

// The capture box arms the capture when it takes the focus or is clicked, and disarms it when it
// loses the focus.
class CaptureArming final : public QObject {
 public:
  explicit CaptureArming(bool& armed) : armed_(armed) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
      armed_ = true;
    } else if (event->type() == QEvent::FocusOut) {
      armed_ = false;
    }
    return false;
  }

 private:
  bool& armed_;
};

}  // namespace

SingleKeyPage::SingleKeyPage(const CompositeContext& context)
    : context_(context), arming_(std::make_unique<CaptureArming>(armed_)) {
  CreateCompositeControls(context.controls,
                          {CompositeOwner::SingleKey, context.services.paths.compositeSkin,
                           context.pictures, context.onCommand});
  ControlHost& c = context.controls;
  if (auto* box = c.ControlAs<QLineEdit>(composite::kCaptureBox)) {
    box->setReadOnly(true);
    box->setFont(DialogFont(kCaptureBoxPoints));
    box->installEventFilter(arming_.get());
  }
  if (auto* list = c.ControlAs<QComboBox>(composite::kMouseList)) {
    list->setFont(DialogFont(kListPoints));
  }
  // The labels beside the boxes are their captions.
  for (int id : {composite::kKeyboardBox, composite::kMouseBox}) {
    if (auto* box = c.ControlAs<QCheckBox>(id)) box->setText(QString());
  }
}

void SingleKeyPage::Relabel() {
  const DialogLanguage& l = context_.language;
  ControlHost& c = context_.controls;
  SetLabelFor(c, composite::kSingleKeyLabel, composite::kCaptureBox, l.Text("SINGLE_STATIC"));
  SetLabelFor(c, composite::kKeyboardBoxLabel, composite::kKeyboardBox, l.Text("IDS_MACRO_KB_KEY"));
  SetLabelFor(c, composite::kMouseBoxLabel, composite::kMouseBox, l.Text("IDS_MACRO_MOU_KEY"));
  if (QWidget* list = c.Control(composite::kMouseList)) {
    list->setAccessibleName(l.Text("IDS_MACRO_MOU_KEY"));
  }
}

void SingleKeyPage::Reset() {
  if (auto* list = context_.controls.ControlAs<QComboBox>(composite::kMouseList)) {
    list->clear();
    for (const app::TextKey key : kMouseTexts) list->addItem(context_.language.Text(key));
    list->setCurrentIndex(0);
  }
  Clear();
}

void SingleKeyPage::ShowRecord(uint16_t kind, uint32_t value) {
  // Only a key assignment's value is a key: the values of the other kinds would be taken for one
  // as soon as the user checks the keyboard box.
  captured_ = kind == model::kKindKey ? static_cast<model::KeyCode>(value) : model::kNoKey;
}

void SingleKeyPage::Show(uint16_t pageKind) {
  if (pageKind == model::kKindDisabled) {
    ShowDisabled();
    return;
  }
  if (pageKind != model::kKindKey || captured_ == model::kNoKey) {
    Choose(true);
    return;
  }
  const int mouseEntry = model::MouseListEntryOf(captured_);
  if (mouseEntry >= 0) {
    if (auto* list = context_.controls.ControlAs<QComboBox>(composite::kMouseList)) {
      list->setCurrentIndex(mouseEntry);
    }
  } else {
    ShowCaptured();
  }
  Choose(mouseEntry < 0);
}

// Disarmed, the keys go on to the dialog (Tab moves on, Space presses a button), but for what is
// left of the key that disarmed it: its repeats and its release.
model::KeyCapture SingleKeyPage::OnKey(const platform::KeyMessage& message) {
  const bool keyboard = KeyboardChosen();
  if (keyboard && !armed_) {
    const bool rest =
        message.virtualKey == disarmedBy_ && !platform::IsFirstKeyPress(message.lParam);
    if (rest && platform::IsKeyRelease(message.lParam)) disarmedBy_ = 0;
    return {.passOn = !rest};
  }
  const model::KeyCapture capture = model::CaptureKeyEvent(message, keyboard);
  if (capture.captured != model::kNoKey) {
    captured_ = capture.captured;
    ShowCaptured();
    if (keyboard) {
      armed_ = false;
      disarmedBy_ = message.virtualKey;
    }
  }
  return capture;
}

void SingleKeyPage::Choose(bool keyboard) {
  ControlHost& c = context_.controls;
  if (QWidget* box = c.Control(composite::kCaptureBox)) box->setEnabled(keyboard);
  if (QWidget* list = c.Control(composite::kMouseList)) list->setEnabled(!keyboard);
  // Both boxes are set from the one flag, so exactly one ends up checked. This also restores a box
  // that was already checked and that the user's click has just unchecked.
  if (auto* box = c.ControlAs<QCheckBox>(composite::kKeyboardBox)) box->setChecked(keyboard);
  if (auto* box = c.ControlAs<QCheckBox>(composite::kMouseBox)) box->setChecked(!keyboard);
}

void SingleKeyPage::Clear() {
  // The mouse list keeps its current entry here; only Reset takes it back to the first.
  captured_ = model::kNoKey;
  if (auto* box = context_.controls.ControlAs<QLineEdit>(composite::kCaptureBox)) box->clear();
  Choose(true);
}

void SingleKeyPage::ShowDisabled() {
  Clear();
  if (auto* box = context_.controls.ControlAs<QLineEdit>(composite::kCaptureBox)) {
    box->setText(context_.language.Text("KEY_PROMPT_DISABLED"));
    box->deselect();
  }
}

// The box holds the focus so that the page reads as waiting for a key; its text is not selected,
// there being nothing to edit.
void SingleKeyPage::Focus() {
  if (auto* box = context_.controls.ControlAs<QLineEdit>(composite::kCaptureBox)) {
    box->setFocus();
    box->deselect();
  }
  armed_ = true;
}

bool SingleKeyPage::KeyboardChosen() const {
  const auto* box = context_.controls.ControlAs<QCheckBox>(composite::kKeyboardBox);
  // Without the box the page counts as set to the keyboard, the same state Clear leaves.
  return box == nullptr || box->isChecked();
}

model::SingleKeyChoice SingleKeyPage::Choice(int targetRow) const {
  const auto* list = context_.controls.ControlAs<QComboBox>(composite::kMouseList);
  // Without the list the first entry, 0, is used, which is also the one Reset selects.
  return model::SingleKeyAssignment(targetRow, KeyboardChosen(), captured_,
                                    list ? list->currentIndex() : 0);
}

void SingleKeyPage::ShowCaptured() {
  if (auto* box = context_.controls.ControlAs<QLineEdit>(composite::kCaptureBox)) {
    box->setText(QString::fromStdU16String(model::KeyName(captured_, context_.language.Index())));
    box->deselect();
  }
}

}  // namespace ui
