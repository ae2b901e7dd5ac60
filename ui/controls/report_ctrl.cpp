/*
 * Setup, row and column changes, row states, row moves and colours of the list, as a thin layer
 * over ReportModel. Texts, colours, data words and check marks live in the model, while selection
 * and focus live in the view's selection model, and GetRowState joins the two. Changes to rows or
 * columns first pass through EndEditBeforeChange, which can run the owner's callbacks, so the
 * functions that go on using a row index test it again afterwards. Editing itself, the mouse and
 * the keys are handled in report_ctrl_editing.cpp.
 */
#include "ui/controls/report_ctrl.hpp"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <vector>

#include "ui/controls/base_dialog.hpp"
#include "ui/controls/report_cell_delegate.hpp"

namespace ui {
namespace {

constexpr int kRowPadding = 4;
constexpr int kHeadingMargin = 12;

// A row index `n` rows away, kept within int.
int Offset(int row, long long n) {
  // The sum is made in long long, so it cannot overflow int: row 2 moved down by INT_MAX gives
  // 2147483649, which is cut to INT_MAX and then to the last row by MoveRow.
  return static_cast<int>(std::clamp<long long>(row + n, INT_MIN, INT_MAX));
}

}  // namespace

CReportCtrl::CReportCtrl(QWidget* parent)
    : QTableView(parent),
      model_(new ReportModel(this)),
      delegate_(new ReportCellDelegate(this)),
      editBox_(*viewport(), *this),
      messages_(new platform::WindowMessages(this)) {
  setModel(model_);
  setItemDelegate(delegate_);
  setSelectionBehavior(SelectRows);
  setSelectionMode(ExtendedSelection);
  // Qt's own cell editors stay shut; an edit starts only through StartCellEdit.
  setEditTriggers(NoEditTriggers);
  setTabKeyNavigation(false);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // eventFilter watches the scroll bar to drop a running edit before the rows scroll away under
  // the box.
  verticalScrollBar()->installEventFilter(this);
  UpdateRowHeight();
  // Keys posted to the hub take the same path as typed ones, so an owner's editor can end the edit
  // by sending Enter; the answer is 1 when the list took the key.
  messages_->Handle(kMessageKeyDown, [this](platform::WParam key, platform::LParam) {
    return TakeKey(key) ? 1 : 0;
  });
}

CReportCtrl::~CReportCtrl() {
  // The rows go with the model and the edit box with the viewport, without calling the owner.
  verticalScrollBar()->removeEventFilter(this);
  // Child widgets are deleted by the base destructors, after this class's members are gone, so the
  // filter has to come off here.
  if (QLineEdit* box = editBox_.Box()) box->removeEventFilter(this);
}

int CReportCtrl::InsertColumn(int index, const QString& heading, ColumnAlign align, int width) {
  EndEditBeforeChange();
  const int column = model_->InsertColumn(index, heading, align);
  const int fitted = horizontalHeader()->fontMetrics().horizontalAdvance(heading) + kHeadingMargin;
  // The width goes to the index the model returned, since the one asked for may have been out of
  // range. Any negative width fits the heading: a text 50 pixels wide gives a column of 62.
  setColumnWidth(column, width >= 0 ? width : fitted);
  return column;
}

bool CReportCtrl::SetColumnHeading(int column, const QString& heading) {
  return model_->SetHeading(column, heading);
}

void CReportCtrl::FitColumns(int stretchColumn) {
  QHeaderView& header = *horizontalHeader();
  for (int column = 0; column < ColumnCount(); ++column) {
    // The mode is set column by column on those that exist now. A stretchColumn that matches none,
    // such as -1, leaves every one fitted to its contents.
    header.setSectionResizeMode(
        column, column == stretchColumn ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
  }
}

bool CReportCtrl::DeleteColumn(int column) {
  EndEditBeforeChange();
  return model_->RemoveColumn(column);
}

int CReportCtrl::ColumnCount() const {
  return model_->columnCount();
}

void CReportCtrl::SetGridLines(bool on) {
  setShowGrid(on);
}

void CReportCtrl::SetEditable(bool on) {
  if (!on) EndEditBeforeChange();
  editable_ = on;
}

void CReportCtrl::SetCheckStyle(CheckStyle style) {
  EndEditBeforeChange();
  checkStyle_ = style;
  model_->SetChecksShown(style != CheckStyle::None);
  // This goes straight to the model, so the check-change callback is not called. Starting with no
  // marks makes the at-most-one rule hold from the outset.
  if (style == CheckStyle::Single) model_->UncheckAll();
}

void CReportCtrl::SetHeaderClickable(bool on) {
  if (!horizontalHeader()->isHidden()) horizontalHeader()->setSectionsClickable(on);
}

void CReportCtrl::SetEditCallbacks(BeginEditCallback beginEdit, EndEditCallback endEdit) {
  beginEdit_ = std::move(beginEdit);
  endEdit_ = std::move(endEdit);
}

void CReportCtrl::SetValidateCallback(ValidateCallback validate) {
  validate_ = std::move(validate);
}

void CReportCtrl::SetCheckChangeCallback(CheckChangeCallback callback) {
  checkChange_ = std::move(callback);
}

void CReportCtrl::SetOwnerWindow(QWidget* owner) {
  owner_ = owner;
}

int CReportCtrl::InsertRow(int index, const QString& text) {
  if (ColumnCount() == 0) return -1;
  EndEditBeforeChange();
  return model_->InsertRow(index, text);
}

int CReportCtrl::RowCount() const {
  return model_->rowCount();
}

bool CReportCtrl::SetCellText(int row, int column, const QString& text) {
  // Ending the edit first lets a pending text land before the new one; otherwise a later commit
  // could overwrite what is set here.
  EndEditBeforeChange();
  return model_->SetText(row, column, text);
}

QString CReportCtrl::CellText(int row, int column) const {
  return model_->Text(row, column);
}

RowData CReportCtrl::GetRowData(int row) const {
  return model_->Data(row);
}

bool CReportCtrl::SetRowData(int row, RowData data) {
  // A data word moves no row and changes no text, so a running edit goes on.
  return model_->SetData(row, data);
}

bool CReportCtrl::DeleteRow(int row, bool selectNeighbour) {
  if (!model_->ValidRow(row)) return false;
  // With row 2 being edited, deleting row 2 cancels the edit, while deleting row 5 commits it.
  EndEditBeforeChange(row != editCell_.row);
  if (!model_->ValidRow(row)) return false;  // the owner's end of the edit took the row away
  if (selectNeighbour) {
    // Indices here are those before the removal: of five rows, deleting row 2 picks row 3, and
    // deleting row 4 picks row 3 too. For the only row the neighbour is -1, which SetRowState
    // refuses harmlessly.
    const int neighbour = row < RowCount() - 1 ? row + 1 : row - 1;
    SetRowState(neighbour, kRowSelected | kRowFocused);
  }
  return model_->RemoveRow(row);
}

int CReportCtrl::DeleteRows(RowStates question) {
  EndEditBeforeChange(false);
  // Chosen before any goes: deleting a row moves the focus to another one.
  std::vector<int> doomed;
  for (int row = 0; row < RowCount(); ++row) {
    if (RowMatches(GetRowState(row), question)) doomed.push_back(row);
  }
  if (doomed.empty()) return 0;
  setUpdatesEnabled(false);
  if (static_cast<int>(doomed.size()) == RowCount()) {
    model_->RemoveAllRows();
  } else {
    // From the bottom up, so that the indices still to come stay right: with rows 1 and 3 chosen,
    // removing 1 first would turn row 3 into row 2.
    for (auto row = doomed.rbegin(); row != doomed.rend(); ++row) model_->RemoveRow(*row);
  }
  setUpdatesEnabled(true);
  return static_cast<int>(doomed.size());
}

int CReportCtrl::CountRows(RowStates question) const {
  int count = 0;
  for (int row = 0; row < RowCount(); ++row) count += RowMatches(GetRowState(row), question);
  return count;
}

int CReportCtrl::FindNextRow(RowStates question, int after) const {
  // Passing the last result back as `after` walks through all matches until -1.
  for (int row = std::max(after + 1, 0); row < RowCount(); ++row) {
    if (RowMatches(GetRowState(row), question)) return row;
  }
  return -1;
}

RowStates CReportCtrl::GetRowState(int row) const {
  if (!model_->ValidRow(row)) return 0;
  return RowStateOf(RowSelected(row), model_->Checked(row), RowFocused(row));
}

bool CReportCtrl::SetRowState(int row, RowStates change) {
  if (!model_->ValidRow(row)) return false;
  QItemSelectionModel& selection = *selectionModel();
  bool succeeded = true;
  if (change & kRowSelected) {
    // Adds the row to the selection and leaves other selected rows alone, unlike SelectOnly.
    selection.select(model_->index(row, 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  if (change & kRowUnselected) {
    selection.select(model_->index(row, 0),
                     QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  }
  if (change & kRowChecked) succeeded &= ChangeCheck(row, true);
  if (change & kRowUnchecked) succeeded &= ChangeCheck(row, false);
  if (!model_->ValidRow(row)) return false;  // the check-change callback took the row away
  if (change & kRowFocused) {
    // The focus keeps its column and changes only the row; with no current cell the column is -1
    // and becomes 0. NoUpdate keeps the selection as it is.
    const int column = std::max(currentIndex().column(), 0);
    selection.setCurrentIndex(model_->index(row, column), QItemSelectionModel::NoUpdate);
  }
  // Only the row that holds the focus may clear it, or unfocusing one row would take the focus
  // from another.
  if ((change & kRowUnfocused) && RowFocused(row)) selection.clearCurrentIndex();
  return succeeded;
}

void CReportCtrl::SetCellTextColor(int row, int column, const QColor& colour, bool redraw) {
  model_->SetTextColour(row, column, colour, redraw);
}

void CReportCtrl::SetCellBackColor(int row, int column, const QColor& colour, bool redraw) {
  model_->SetBackColour(row, column, colour, redraw);
}

QColor CReportCtrl::CellTextColor(int row, int column) const {
  const QColor colour = model_->TextColour(row, column);
  // The palette is read at each call, so cells without a colour of their own follow a palette
  // change.
  return colour.isValid() ? colour : palette().color(QPalette::Text);
}

QColor CReportCtrl::CellBackColor(int row, int column) const {
  const QColor colour = model_->BackColour(row, column);
  return colour.isValid() ? colour : palette().color(QPalette::Base);
}

int CReportCtrl::MoveRow(int row, int position) {
  if (!model_->ValidRow(row)) return -1;
  // A move to where the row already is returns before the edit is touched. The row test above also
  // guarantees at least one row, which std::clamp needs: an empty list would give it an upper
  // bound of -1, below the lower one.
  if (std::clamp(position, 0, RowCount() - 1) == row) return row;
  EndEditBeforeChange();
  if (!model_->ValidRow(row)) return -1;
  // Clamped again because ending the edit may have changed the number of rows. With five rows,
  // position 9 becomes 4.
  const int target = std::clamp(position, 0, RowCount() - 1);
  model_->MoveRow(row, target);
  return target;
}

int CReportCtrl::MoveRowUp(int row, int n) {
  // Widened before the sign is turned, since negating INT_MIN would overflow int.
  return MoveRow(row, Offset(row, -static_cast<long long>(n)));
}

int CReportCtrl::MoveRowDown(int row, int n) {
  return MoveRow(row, Offset(row, n));
}

int CReportCtrl::MoveRowToTop(int row) {
  return MoveRow(row, 0);
}

int CReportCtrl::MoveRowToBottom(int row) {
  return MoveRow(row, RowCount() - 1);
}

void CReportCtrl::EnsureRowVisible(int row) {
  if (!model_->ValidRow(row)) return;
  // Keeps the columns where they are: only the rows scroll.
  scrollTo(model_->index(row, std::max(columnAt(0), 0)));
}

QRect CReportCtrl::CellRect(int row, int column) const {
  return visualRect(model_->index(row, column));
}

void CReportCtrl::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    UpdateRowHeight();
  }
  QTableView::changeEvent(event);
}

void CReportCtrl::EndEditBeforeChange(bool commit) {
  // Callbacks and message handlers may run in here and change the rows. Called while an edit is
  // already being ended, it does nothing, and the caller's change goes ahead.
  if (Editing()) EndCellEdit(commit);
}

bool CReportCtrl::ChangeCheck(int row, bool checked) {
  // Unchecking therefore counts as done when there are no boxes, while checking fails; neither
  // calls the callback.
  if (!model_->SetChecked(row, checked)) return !checked;  // no check boxes: no row is checked
  if (checked && checkStyle_ == CheckStyle::Single) {
    for (int other = 0; other < RowCount(); ++other) {
      if (other != row) model_->SetChecked(other, false);
    }
  }
  // Called last, when the other marks are already settled, and the row is not used afterwards
  // because the owner may delete it.
  if (checkChange_) checkChange_(row, *this);
  return true;
}

void CReportCtrl::SelectOnly(int row, int column) {
  selectionModel()->setCurrentIndex(
      model_->index(row, column), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool CReportCtrl::RowSelected(int row) const {
  // One selected cell is enough, since selection is by whole rows.
  return selectionModel()->rowIntersectsSelection(row, {});
}

bool CReportCtrl::RowFocused(int row) const {
  const QModelIndex focus = currentIndex();
  return focus.isValid() && focus.row() == row;
}

void CReportCtrl::Notify(uint32_t message, int row, platform::LParam lParam) {
  // The dialog is looked up at every call; a list that sits in none sends nothing.
  if (CBaseDialog* dialog = OwnerDialog(*this)) {
    dialog->Messages().Send(message, static_cast<platform::WParam>(row), lParam);
  }
}

void CReportCtrl::UpdateRowHeight() {
  const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
  // The minimum is lowered first because the header raises a smaller default size to it. A font
  // height of 16 and a check box of 13 give rows of 20 pixels.
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height(), indicator) +
                                          kRowPadding);
}

}  // namespace ui
