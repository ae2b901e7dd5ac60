// The macro page's recorder: the record button records the keys the user presses into the macro
// being edited, one press and one release per key with the time between them (or a fixed pause,
// as the record-delay box says), and the record-delay box, whose setting each language keeps.
// While recording the keyboard is the dialog's: the Windows and Menu keys are recorded and the
// desktop does not act on them; media keys are left to the desktop.
#pragma once

#include "app/text_keys.hpp"
#include "model/macro_recorder.hpp"
#include "ui/dialogs/composite_context.hpp"

namespace ui {

class MacroEditor;

class MacroRecorder {
 public:
  // Creates the recorder's controls; the actions go into the editor's macro.
  MacroRecorder(const CompositeContext& context, MacroEditor& editor);

  void Relabel();
  // A new opening: the record-delay box shows the setting of the current language.
  void Load();
  // The record button.
  void Toggle();
  // Ends a running recording; nothing when none runs.
  void Stop();
  bool Recording() const { return recorder_.Recording(); }
  // The record button is usable while a macro is being edited.
  void Enable(bool on);
  // The record-delay box was clicked: the setting flips and is stored.
  void ToggleRecordDelay();

 private:
  void Start();
  bool OnKey(const platform::KeyMessage& message);
  void ShowRecordButton(app::TextKey idleKey);
  void ShowRecordDelay();

  const CompositeContext& context_;
  MacroEditor& editor_;
  model::MacroRecorder recorder_;
  int recordDelay_ = 0;  // 1: recorded actions keep the measured pauses
};

}  // namespace ui
