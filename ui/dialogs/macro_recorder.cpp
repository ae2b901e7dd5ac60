#include "ui/dialogs/macro_recorder.hpp"

#include <QCheckBox>

#include "store/app_settings.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/dialogs/composite_controls.hpp"
#include "ui/dialogs/macro_editor.hpp"

namespace ui {

MacroRecorder::MacroRecorder(const CompositeContext& context, MacroEditor& editor)
    : context_(context), editor_(editor), recorder_(context.services.clock) {
  CreateCompositeControls(context.controls,
                          {CompositeOwner::Recorder, context.services.paths.compositeSkin,
                           context.pictures, context.onCommand});
  // The label beside the box is its caption.
  if (auto* box = context.controls.ControlAs<QCheckBox>(composite::kRecordDelay)) {
    box->setText(QString());
  }
}

void MacroRecorder::Relabel() {
  SetLabelFor(context_.controls, composite::kRecordDelayLabel, composite::kRecordDelay,
              context_.language.Text("RECORD_DELAY"));
  ShowRecordButton("A_RECORD");
}

// The stored value is normalised: anything but 1 is written back as 0.
void MacroRecorder::Load() {
  Stop();
  recordDelay_ = store::ReadRecordDelay() == 1 ? 1 : 0;
  // A setting that cannot be stored stays as read for this opening.
  (void)store::WriteRecordDelay(recordDelay_);
  ShowRecordDelay();
}

void MacroRecorder::Toggle() {
  if (Recording()) {
    Stop();
  } else {
    Start();
  }
}

// The timing starts at the press of the button.
void MacroRecorder::Start() {
  recorder_.Start();
  ShowRecordButton("A_RECORD");
  editor_.EnableMacroChoice(false);
  context_.keyboard.Start([this](const platform::KeyMessage& message) { return OnKey(message); });
}

// The capture stops first: a release it still holds back is recorded before the recording ends.
void MacroRecorder::Stop() {
  if (!Recording()) return;
  context_.keyboard.Stop();
  recorder_.Stop();
  ShowRecordButton("MACRO_ACTION_RECORD");
  editor_.EnableMacroChoice(true);
}

void MacroRecorder::Enable(bool on) {
  if (QWidget* button = context_.controls.Control(composite::kRecord)) button->setEnabled(on);
}

void MacroRecorder::ToggleRecordDelay() {
  recordDelay_ = recordDelay_ == 1 ? 0 : 1;
  // The box keeps the new state for this opening even when it cannot be stored.
  (void)store::WriteRecordDelay(recordDelay_);
  ShowRecordDelay();
}

bool MacroRecorder::OnKey(const platform::KeyMessage& message) {
  const model::RecordedEvent event = recorder_.OnKeyEvent(message, context_.keyboard.LateMs());
  for (const model::MacroAction& action : event.actions) {
    editor_.InsertRecorded(action, recordDelay_ == 1);
  }
  return !event.passOn;
}

// While recording: "stop" as the caption, the checked look, and "record" as the tool tip;
// otherwise the caption of the idle key given.
void MacroRecorder::ShowRecordButton(app::TextKey idleKey) {
  const DialogLanguage& l = context_.language;
  SetDialogCaption(context_.controls, composite::kRecord,
                   Recording() ? l.Text("MACRO_ACTION_STOP_RECORD") : l.Text(idleKey),
                   kRecordCaptionPoints, Recording() ? l.Text("MACRO_ACTION_RECORD") : QString());
  if (auto* button = context_.controls.ControlAs<CPngButton>(composite::kRecord)) {
    button->SetChecked(Recording(), true);
  }
}

void MacroRecorder::ShowRecordDelay() {
  if (auto* box = context_.controls.ControlAs<QCheckBox>(composite::kRecordDelay)) {
    box->setChecked(recordDelay_ == 1);
  }
}

}  // namespace ui
