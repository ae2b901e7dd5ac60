// The macro page's recorder: the record button and the record-delay box, which says whether
// recorded actions keep the measured pause between keys or a fixed one.
#pragma once

#include "ui/dialogs/composite_context.hpp"

namespace ui {

class MacroRecorder {
 public:
  // Creates the recorder's controls.
  explicit MacroRecorder(const CompositeContext& context);

  void Relabel();
  // A new opening: the record-delay box shows the setting of the current language.
  void Load();
  // The record-delay box was clicked: the setting flips and is stored.
  void ToggleRecordDelay();

  bool Recording() const { return false; }
  void Stop() {}

 private:
  void ShowRecordDelay();

  const CompositeContext& context_;
  int recordDelay_ = 0;  // 1: recorded actions keep the measured pauses
};

}  // namespace ui
