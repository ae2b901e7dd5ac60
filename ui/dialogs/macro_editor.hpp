// The macro page's editor: the macro list with the dialog's own copies of the model's macros, the
// action list of the macro being edited and its loop count. Nothing reaches the model before the
// dialog applies (Commit); closing without applying drops the copies.
#pragma once

#include <cstdint>
#include <functional>

#include "model/macro_commit.hpp"
#include "model/macro_working_set.hpp"
#include "ui/dialogs/composite_context.hpp"

namespace ui {

class CReportCtrl;

class MacroEditor {
 public:
  // Creates the editor's controls.
  explicit MacroEditor(const CompositeContext& context);

  void Relabel();
  // A new opening: the action list's columns in the dialog's language, the macro list copied from
  // the model with no macro current, the loop count 1.
  void Load();
  // The macro page is shown. At the opening the macro whose id is the record's value is current
  // (the first when none has it). The first time later, the first macro is current only when the
  // record has no value; otherwise the user picks one.
  void OnPageShown(bool initialising, uint32_t recordValue);

  // Apply: the list becomes the model's macro list (see model::CommitMacroList).
  model::MacroCommitResult Commit();
  // The dialog closes: the copies and the rows go.
  void Free();

  bool HasMacros() const { return !working_.Macros().empty(); }
  // The list position of the macro being edited; -1 for none.
  int Current() const { return working_.Current(); }
  // The loop count box as the dialog writes it with a macro assignment.
  uint8_t LoopCount() const;

 private:
  void SelectMacro(int position);
  void ShowMacro();
  void EnableActionControls();
  CReportCtrl* Actions() const;

  const CompositeContext& context_;
  model::MacroWorkingSet working_;
  bool pending_ = false;  // the macro page has not been shown since the opening
};

}  // namespace ui
