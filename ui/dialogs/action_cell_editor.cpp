#include "ui/dialogs/action_cell_editor.hpp"

#include <QLineEdit>

#include "model/key_name.hpp"
#include "model/macro_action_list.hpp"
#include "model/notice.hpp"
#include "model/pick_list.hpp"
#include "ui/dialogs/action_rows.hpp"

namespace ui {
namespace {

// How far each drop-down opens, in rows of the list.
constexpr int kKeyRowsShown = 20;
constexpr int kDirectionRowsShown = 6;

}  // namespace

ActionCellEditor::ActionCellEditor(CReportCtrl& list, const CompositeContext& context, Hooks hooks)
    : context_(context), hooks_(std::move(hooks)) {
  list.SetEditCallbacks(
      [this](QWidget*, CReportCtrl& l, EditStyle& extraStyle) { return BeginEdit(l, extraStyle); },
      [this](QWidget*, CReportCtrl& l, bool commit, bool& result) {
        return EndEdit(l, commit, result);
      });
  list.SetValidateCallback([this](QLineEdit& box, CReportCtrl& l) { return AcceptDelay(box, l); });
}

bool ActionCellEditor::BeginEdit(CReportCtrl& list, EditStyle& extraStyle) {
  const ReportCell cell = list.EditCell();
  model::MacroRecord* macro = hooks_.macro();
  if (macro == nullptr || cell.row >= macro->actionCount) return false;
  if (cell.column == kDelayColumn) {
    hooks_.beforeDelayEdit();
    extraStyle |= kEditDigitsOnly;
    return true;
  }
  OpenDropDown(list, cell.row, cell.column, macro->actions[static_cast<std::size_t>(cell.row)]);
  return false;  // the drop-down stands for the edit
}

// The drop-down's pick, if it differs from the action, becomes the action's key or direction.
// The list ends its own box's edits.
bool ActionCellEditor::EndEdit(CReportCtrl& list, bool commit, bool& result) {
  if (!dropDown_) return true;
  const ReportCell cell = list.EditCell();
  model::MacroRecord* macro = hooks_.macro();
  const int picked = dropDown_->currentIndex();
  // It may be the sender of the Enter that ends the edit: it goes once that is handled.
  dropDown_->hide();
  dropDown_->deleteLater();
  dropDown_ = nullptr;
  result = false;
  if (!commit || macro == nullptr || picked < 0) return false;
  result = cell.column == kKeyColumn ? model::SetActionKeyFromPick(*macro, cell.row, picked)
                                     : model::SetActionType(*macro, cell.row, picked);
  if (!result) return false;
  ActionKeyNames names(context_.language.Index());
  ShowActionRow(list, cell.row, macro->actions[static_cast<std::size_t>(cell.row)], names);
  context_.controls.Messages().Send(kReportCellEdited, static_cast<platform::WParam>(cell.row),
                                    cell.column);
  hooks_.edited();
  return false;
}

// A typed delay: an empty one keeps the action's; a delay above the longest an action may have is
// told and becomes that; every delay is cut down to whole tens of milliseconds.
bool ActionCellEditor::AcceptDelay(QLineEdit& box, CReportCtrl& list) {
  model::MacroRecord* macro = hooks_.macro();
  if (macro == nullptr) return false;
  const model::DelayEntry entry =
      model::EditActionDelay(*macro, list.EditCell().row, box.text().toStdString());
  if (entry.notice) {
    context_.prompts.Message(
        &context_.controls.Surface(),
        QString::fromStdString(model::NoticeText(*entry.notice, context_.language.Index())),
        QString(), platform::PromptButtons::Ok, platform::PromptIcon::Warning);
  }
  if (!entry.delay) return false;
  box.setText(QString::number(*entry.delay));
  hooks_.edited();
  return true;
}

void ActionCellEditor::OpenDropDown(CReportCtrl& list, int row, int column,
                                    const model::MacroAction& action) {
  dropDown_ = new CComboBox4ListCtrl(list.viewport());
  dropDown_->setFont(list.font());
  if (column == kKeyColumn) {
    for (int pick = 0; pick < model::kPickListSize; ++pick) {
      dropDown_->addItem(
          QString::fromStdU16String(model::PickName(pick, context_.language.Index())));
    }
    const int pick = model::KeyCodeToPick(action.key);
    dropDown_->setCurrentIndex(pick < model::kPickListSize ? pick : -1);
    dropDown_->setMaxVisibleItems(kKeyRowsShown);
  } else {
    dropDown_->addItems({DirectionText(model::kActionPress), DirectionText(model::kActionRelease)});
    dropDown_->setCurrentIndex(action.type == model::kActionRelease ? 1 : 0);
    dropDown_->setMaxVisibleItems(kDirectionRowsShown);
  }
  dropDown_->setGeometry(list.CellRect(row, column));
  dropDown_->SetTarget(&list.Messages(), kMessageKeyDown, kVirtualKeyReturn, kEnterKeyData);
  dropDown_->show();
  dropDown_->setFocus();
  dropDown_->showPopup();
}

}  // namespace ui
