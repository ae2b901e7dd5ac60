// The report list's in-place editing and what the mouse and the keys do to it.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <optional>

#include "ui/controls/report_cell_delegate.hpp"
#include "ui/controls/report_ctrl.hpp"

namespace ui {
namespace {

// Sets a flag for as long as it lives.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

std::optional<platform::LParam> MouseMessage(Qt::MouseButton button, bool doubleClick) {
  switch (button) {
    case Qt::LeftButton:
      return doubleClick ? kMouseLeftDoubleClick : kMouseLeftDown;
    case Qt::RightButton:
      return doubleClick ? kMouseRightDoubleClick : kMouseRightDown;
    case Qt::MiddleButton:
      return doubleClick ? kMouseMiddleDoubleClick : kMouseMiddleDown;
    default:
      return std::nullopt;
  }
}

platform::WParam VirtualKeyOf(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return kVirtualKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kVirtualKeyReturn;
    case Qt::Key_Escape:
      return kVirtualKeyEscape;
    case Qt::Key_Space:
      return kVirtualKeySpace;
    default:
      return 0;
  }
}

bool IsEditKey(platform::WParam virtualKey) {
  return virtualKey == kVirtualKeyTab || virtualKey == kVirtualKeyReturn ||
         virtualKey == kVirtualKeyEscape;
}

}  // namespace

bool CReportCtrl::StartCellEdit(int row, int column) {
  if (!editable_ || ending_ || !model_->ValidCell(row, column)) return false;
  const ReportCell cell{row, column};
  if (editCell_ == cell) return true;
  EndEditBeforeChange();
  if (!model_->ValidCell(row, column)) return false;  // the end of the last edit changed the rows
  editCell_ = cell;
  SelectOnly(row, column);
  EditStyle extraStyle = kEditPlain;
  if (beginEdit_ && !beginEdit_(owner_, *this, extraStyle)) return true;
  if (editCell_ != cell) return false;  // the owner ended the edit it was asked to begin
  OpenEditBox(row, column, extraStyle);
  return true;
}

bool CReportCtrl::EndCellEdit(bool commit) {
  if (ending_) return false;
  const FlagScope ending(ending_);
  if (endEdit_) {
    bool result = false;
    if (!endEdit_(owner_, *this, commit, result)) {
      CloseEdit();
      return result;
    }
  }
  if (!Editing()) return false;
  const ReportCell cell = editCell_;
  QLineEdit* box = editBox_.Box();
  // Only a box opened for this edit holds its text; an owner's editor leaves nothing to take.
  const bool differs =
      commit && editBoxOpen_ && box && box->text() != model_->Text(cell.row, cell.column);
  const bool accepted = differs && (!validate_ || validate_(*box, *this));
  const QString text = accepted ? box->text() : QString();
  // The edit is over before the cell changes and the window hears of it, so that whatever they
  // do to the list finds no edit running.
  CloseEdit();
  if (accepted && model_->SetText(cell.row, cell.column, text)) {
    Notify(kReportCellEdited, cell.row, cell.column);
  }
  return differs;
}

void CReportCtrl::mousePressEvent(QMouseEvent* event) {
  Click(event, false);
}

void CReportCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  Click(event, true);
}

// While an edit runs the list takes only the edit's own keys: one the box leaves (an arrow, a
// page key) neither moves the selection nor scrolls the box away from its cell, and goes on to
// the window (F1 is help).
void CReportCtrl::keyPressEvent(QKeyEvent* event) {
  if (TakeKey(VirtualKeyOf(event->key()))) {
    event->accept();
    return;
  }
  if (Editing()) {
    event->ignore();
    return;
  }
  QTableView::keyPressEvent(event);
}

void CReportCtrl::wheelEvent(QWheelEvent* event) {
  // Scrolling the rows would leave the box over another cell: the edit is dropped instead.
  if (Editing() && event->angleDelta().y() != 0) {
    EndCellEdit(false);
    event->accept();
    return;
  }
  QTableView::wheelEvent(event);
}

bool CReportCtrl::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == editBox_.Box() && (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)) {
    // The list takes its keys before the box or the dialog (whose Esc would close it) see them.
    const platform::WParam key = VirtualKeyOf(static_cast<QKeyEvent*>(event)->key());
    if (!Editing() || !IsEditKey(key)) return false;
    event->accept();
    if (type == QEvent::KeyPress) TakeKey(key);
    return true;
  }
  if (watched == verticalScrollBar() && Editing() &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
       type == QEvent::Wheel)) {
    EndCellEdit(false);
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

void CReportCtrl::Click(QMouseEvent* event, bool doubleClick) {
  const std::optional<platform::LParam> message = MouseMessage(event->button(), doubleClick);
  if (!message) {
    if (doubleClick) {
      QTableView::mouseDoubleClickEvent(event);
    } else {
      QTableView::mousePressEvent(event);
    }
    return;
  }
  const QPoint at = event->position().toPoint();
  const QModelIndex index = indexAt(at);
  const int row = index.isValid() ? index.row() : -1;
  const bool left = event->button() == Qt::LeftButton;
  const bool wasChecked = model_->Checked(row);
  const bool wasEditing = Editing();
  const bool wasActive = left && row >= 0 && RowSelected(row) && RowFocused(row);

  EndEditBeforeChange();
  // The view selects as for a press either way; its own double-click handling would come back
  // here as a second press.
  QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->globalPosition(),
                    event->button(), event->buttons(), event->modifiers());
  QTableView::mousePressEvent(&press);
  if (left && OnCheckBox(index, at)) model_->SetChecked(row, !wasChecked);

  const bool checkChanged = row >= 0 && model_->Checked(row) != wasChecked;
  if (checkChanged && checkStyle_ != CheckStyle::None &&
      !AfterCheckClick(row, wasChecked, *message)) {
    return;
  }
  if (left && editable_ && !checkChanged && !wasEditing && wasActive) {
    StartCellEdit(row, index.column());
  }
}

bool CReportCtrl::AfterCheckClick(int row, bool wasChecked, platform::LParam message) {
  switch (checkStyle_) {
    case CheckStyle::ReadOnly:
      SetRowState(row, wasChecked ? kRowChecked : kRowUnchecked);
      return false;
    case CheckStyle::Single:
      // Every change goes through SetRowState so that the owner hears of each one.
      if (!wasChecked) {
        for (int checked = FindNextRow(kRowChecked, -1); checked >= 0;
             checked = FindNextRow(kRowChecked, checked)) {
          SetRowState(checked, kRowUnchecked);
        }
      }
      SetRowState(row, wasChecked ? kRowUnchecked : kRowChecked);
      break;
    case CheckStyle::Normal:
      if (checkChange_) checkChange_(row, *this);
      break;
    case CheckStyle::None:
      return false;
  }
  if (model_->ValidRow(row)) SelectOnly(row, std::max(currentIndex().column(), 0));
  Notify(kReportCheckClicked, row, message);
  return true;
}

bool CReportCtrl::OnCheckBox(const QModelIndex& index, const QPoint& at) const {
  if (!model_->ChecksShown() || !index.isValid() || index.column() != 0) return false;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualRect(index);
  return delegate_->ElementRect(QStyle::SE_ItemViewItemCheckIndicator, option, index).contains(at);
}

bool CReportCtrl::TakeKey(platform::WParam virtualKey) {
  if (!Editing()) return virtualKey == kVirtualKeySpace;
  switch (virtualKey) {
    case kVirtualKeyTab:
      return true;
    case kVirtualKeyReturn:
      EndCellEdit(true);
      return true;
    case kVirtualKeyEscape:
      EndCellEdit(false);
      return true;
    default:
      return false;
  }
}

QRect CReportCtrl::LabelRect(int row, int column) const {
  const QModelIndex index = model_->index(row, column);
  QRect label = visualRect(index);
  if (column == 0 && model_->ChecksShown()) {
    // The check box stays visible beside the box.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = label;
    label.setLeft(delegate_->ElementRect(QStyle::SE_ItemViewItemText, option, index).left());
  }
  return label;
}

void CReportCtrl::CloseEdit() {
  const QLineEdit* box = editBox_.Box();
  const bool boxHadFocus = box && box->hasFocus();
  editBox_.Hide();
  editBoxOpen_ = false;
  editCell_ = {};
  if (boxHadFocus) setFocus(Qt::OtherFocusReason);
}

void CReportCtrl::OpenEditBox(int row, int column, EditStyle extraStyle) {
  editBox_.Prepare(model_->Alignment(column), extraStyle);
  editBox_.Open(LabelRect(row, column), font(), model_->Text(row, column));
  editBoxOpen_ = true;
}

}  // namespace ui
