// The macro page's editor: the macro list with the dialog's own copies of the model's macros, and
// the action list of the macro being edited with its loop count. The user adds, renames and
// deletes macros, and edits, moves, deletes and clears actions. Nothing reaches the model before
// the dialog applies (Commit); closing without applying drops the copies.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "model/macro_action_list.hpp"
#include "model/macro_commit.hpp"
#include "model/macro_working_set.hpp"
#include "ui/dialogs/composite_context.hpp"

namespace ui {

class ActionCellEditor;
class CReportCtrl;

class MacroEditor {
 public:
  struct Hooks {
    std::function<void()> stopRecording;        // a delay edit stops a running recording
    std::function<void(bool)> enableRecording;  // the record button, with the other actions
  };

  // Creates the editor's controls.
  MacroEditor(const CompositeContext& context, Hooks hooks);
  ~MacroEditor();

  void Relabel();
  // A new opening: the action list's columns in the dialog's language, the macro list copied from
  // the model with no macro current, the loop count 1.
  void Load();
  // The macro page is shown. At the opening the macro whose id is the record's value is current
  // (the first when none has it). The first time later, the first macro is current only when the
  // record has no value; otherwise the user picks one.
  void OnPageShown(bool initialising, uint32_t recordValue);
  // The editor's buttons; nothing for a control that is not the editor's.
  void OnCommand(int id);

  // A recorded action, after the selected row, which it then is (see InsertRecordedAction).
  void InsertRecorded(const model::MacroAction& action, bool measuredDelays);
  // While a recording runs, the macro being edited cannot change.
  void EnableMacroChoice(bool on);

  // Apply: a cell edit in progress ends with what was typed, then the list becomes the model's
  // macro list (see model::CommitMacroList).
  void Commit();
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
  void AddMacro();
  void DeleteMacro();
  void EditName(const QString& text);
  void EditLoopCount(const QString& text);
  void DeleteAction();
  void ClearActions();
  void MoveAction(model::ActionMove move);
  void SelectRow(int row);
  int SelectedRow() const;
  void ShowNotice(const model::Notice& notice);
  CReportCtrl* Actions() const;

  const CompositeContext& context_;
  Hooks hooks_;
  model::MacroWorkingSet working_;
  std::unique_ptr<ActionCellEditor> cellEditor_;
  bool pending_ = false;  // the macro page has not been shown since the opening
};

}  // namespace ui
