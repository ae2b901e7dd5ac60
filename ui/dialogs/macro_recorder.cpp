#include "ui/dialogs/macro_recorder.hpp"

#include <QCheckBox>

#include "store/app_settings.hpp"
#include "ui/dialogs/composite_controls.hpp"

namespace ui {

MacroRecorder::MacroRecorder(const CompositeContext& context) : context_(context) {
  CreateCompositeControls(context.controls,
                          {CompositeOwner::Recorder, context.services.paths.compositeSkin,
                           context.pictures, context.onCommand});
  // The label beside the box is its caption.
  if (auto* box = context.controls.ControlAs<QCheckBox>(composite::kRecordDelay)) {
    box->setText(QString());
  }
}

void MacroRecorder::Relabel() {
  const DialogLanguage& l = context_.language;
  SetLabelText(context_.controls, composite::kRecordDelayLabel, l.Text("RECORD_DELAY"));
  SetDialogCaption(context_.controls, composite::kRecord, l.Text("A_RECORD"), kRecordCaptionPoints);
}

// The stored value is normalised: anything but 1 is written back as 0.
void MacroRecorder::Load() {
  recordDelay_ = store::ReadRecordDelay() == 1 ? 1 : 0;
  // A setting that cannot be stored stays as read for this opening.
  (void)store::WriteRecordDelay(recordDelay_);
  ShowRecordDelay();
}

void MacroRecorder::ToggleRecordDelay() {
  recordDelay_ = recordDelay_ == 1 ? 0 : 1;
  // The box keeps the new state for this opening even when it cannot be stored.
  (void)store::WriteRecordDelay(recordDelay_);
  ShowRecordDelay();
}

void MacroRecorder::ShowRecordDelay() {
  if (auto* box = context_.controls.ControlAs<QCheckBox>(composite::kRecordDelay)) {
    box->setChecked(recordDelay_ == 1);
  }
}

}  // namespace ui
