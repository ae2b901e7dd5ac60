// Editing the action list's cells in place: the delay in the list's own edit box, digits only;
// the key and the direction in a drop-down list laid over the cell, which ends the edit when the
// user picks an entry.
#pragma once

#include <QPointer>
#include <functional>

#include "model/macro_record.hpp"
#include "ui/controls/combo_box_4_list_ctrl.hpp"
#include "ui/controls/report_ctrl.hpp"
#include "ui/dialogs/composite_context.hpp"

namespace ui {

class ActionCellEditor {
 public:
  struct Hooks {
    std::function<model::MacroRecord*()> macro;  // the macro being edited; none: no editing
    std::function<void()> beforeDelayEdit;       // a recording stops before a delay is typed
    std::function<void()> edited;                // an action changed
  };

  // Takes over the list's edit callbacks.
  ActionCellEditor(CReportCtrl& list, const CompositeContext& context, Hooks hooks);

 private:
  bool BeginEdit(CReportCtrl& list, EditStyle& extraStyle);
  bool EndEdit(CReportCtrl& list, bool commit, bool& result);
  bool AcceptDelay(QLineEdit& box, CReportCtrl& list);
  void OpenDropDown(CReportCtrl& list, int row, int column, const model::MacroAction& action);

  const CompositeContext& context_;
  Hooks hooks_;
  QPointer<CComboBox4ListCtrl> dropDown_;
};

}  // namespace ui
