// The list control of the dialogs (the macro editor's action list, the profile list): rows and
// columns with a header, full-row selection, check boxes in four styles, per-cell colours, a data
// word per row that the owner uses as it likes, operations on the rows that are in a given state
// (see report_row_state.hpp), row moves that keep everything a row carries, and in-place editing
// of one cell at a time through an edit box that the owner can veto, restyle or replace with an
// editor of its own (CComboBox4ListCtrl).
//
// Selection and editing by mouse: a click selects and focuses a row; a second click on a cell of
// the selected, focused row edits that cell. While a cell is edited, Enter commits, Esc cancels,
// Tab does nothing, and a click anywhere on the list commits first. Every operation that changes
// rows, columns, the check style or the editable flag commits a running edit first, except
// deleting the edited row and DeleteRows, which cancel it.
//
// The list tells the skinned window it sits in through its messages (kReportCheckClicked,
// kReportCellEdited); it reaches its owner through the callbacks.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <cstdint>
#include <functional>

#include "platform/qt/window_messages.hpp"
#include "ui/controls/report_edit_box.hpp"
#include "ui/controls/report_model.hpp"
#include "ui/controls/report_row_state.hpp"

namespace ui {

class ReportCellDelegate;

// A click changed a check mark in the normal or single style. wParam: the row; lParam: the mouse
// message of the click (one of kMouse...).
inline constexpr uint32_t kReportCheckClicked = 0xA710;
// An edit put new text into a cell. wParam: the row; lParam: the column.
inline constexpr uint32_t kReportCellEdited = 0xA712;

inline constexpr platform::LParam kMouseLeftDown = 0x0201;
inline constexpr platform::LParam kMouseLeftDoubleClick = 0x0203;
inline constexpr platform::LParam kMouseRightDown = 0x0204;
inline constexpr platform::LParam kMouseRightDoubleClick = 0x0206;
inline constexpr platform::LParam kMouseMiddleDown = 0x0207;
inline constexpr platform::LParam kMouseMiddleDoubleClick = 0x0209;

// The key-down message the list answers on its own message hub, as it answers the keys typed into
// it: wParam the virtual key, lParam the key data. An owner's drop-down editor posts Enter this
// way to end the edit with commit.
inline constexpr uint32_t kMessageKeyDown = 0x0100;
inline constexpr platform::WParam kVirtualKeyTab = 0x09;
inline constexpr platform::WParam kVirtualKeyReturn = 0x0D;
inline constexpr platform::WParam kVirtualKeyEscape = 0x1B;
inline constexpr platform::WParam kVirtualKeySpace = 0x20;
// Enter's key data: repeat count 1, Enter's scan code 0x1C, the key already down.
inline constexpr platform::LParam kEnterKeyData = 0x401C0001;

enum class CheckStyle {
  None = 0,      // no check boxes
  Normal = 1,    // any number of rows checked
  Single = 2,    // at most one row checked
  ReadOnly = 3,  // the user cannot change a check mark
};

// A cell of the list; (-1, -1) for none.
struct ReportCell {
  int row = -1;
  int column = -1;
  bool operator==(const ReportCell&) const = default;
};

// Fits a new column to its heading.
inline constexpr int kFitHeading = -1;

class CReportCtrl : public QTableView {
 public:
  // When an edit begins, with the edit cell already set. True: the list opens its edit box, with
  // the extra style the callback may add. False: the list opens nothing but keeps the edit cell,
  // so that the owner's own editor stands for the edit until the next end of edit.
  using BeginEditCallback =
      std::function<bool(QWidget* owner, CReportCtrl& list, EditStyle& extraStyle)>;
  // First thing at every end of an edit. False: the list forgets the edit cell and hides its
  // box, its text untouched, and EndCellEdit returns `result`. True: the list ends the edit
  // itself.
  using EndEditCallback =
      std::function<bool(QWidget* owner, CReportCtrl& list, bool commit, bool& result)>;
  // When a committed text differs from the cell's. It may rewrite the box's text, which the cell
  // then takes; false keeps the cell's old text.
  using ValidateCallback = std::function<bool(QLineEdit& editBox, CReportCtrl& list)>;
  // After each check or uncheck of a row by SetRowState (and by the user's click).
  using CheckChangeCallback = std::function<void(int row, CReportCtrl& list)>;

  explicit CReportCtrl(QWidget* parent = nullptr);
  ~CReportCtrl() override;

  // Setup. A column index out of range appends; the new index is returned.
  int InsertColumn(int index, const QString& heading, ColumnAlign align = ColumnAlign::Left,
                   int width = kFitHeading);
  bool DeleteColumn(int column);
  int ColumnCount() const;
  bool SetColumnHeading(int column, const QString& heading);
  // From now on every column is as wide as its heading and its widest cell, whatever they become,
  // except the stretch column, which takes the rest of the list's width.
  void FitColumns(int stretchColumn);
  void SetGridLines(bool on);
  void SetEditable(bool on);
  bool IsEditable() const { return editable_; }
  // None removes the check boxes and their marks; Single unchecks every row at once.
  void SetCheckStyle(CheckStyle style);
  CheckStyle GetCheckStyle() const { return checkStyle_; }
  // Only while the header shows; off makes the column headings ignore clicks.
  void SetHeaderClickable(bool on);
  void SetEditCallbacks(BeginEditCallback beginEdit, EndEditCallback endEdit);
  void SetValidateCallback(ValidateCallback validate);
  void SetCheckChangeCallback(CheckChangeCallback callback);
  // The window the edit callbacks are given (the dialog that owns the list).
  void SetOwnerWindow(QWidget* owner);

  // Rows. InsertRow returns the new row's index (out of range appends), -1 when the list has no
  // column to hold the text.
  int InsertRow(int index, const QString& text);
  int RowCount() const;
  bool SetCellText(int row, int column, const QString& text);
  QString CellText(int row, int column) const;
  // 0 for a row that does not exist.
  RowData GetRowData(int row) const;
  bool SetRowData(int row, RowData data);
  // With selectNeighbour the next row, or the previous one when the last row goes, becomes the
  // selected and focused row.
  bool DeleteRow(int row, bool selectNeighbour);
  // kRowAny deletes every row; returns how many went.
  int DeleteRows(RowStates question);
  int CountRows(RowStates question) const;
  // The first matching row after `after` (-1 and below start at row 0), or -1.
  int FindNextRow(RowStates question, int after) const;
  // 0 for a row that does not exist.
  RowStates GetRowState(int row) const;
  // Applies select, deselect, check, uncheck, focus and unfocus in that order. Each check or
  // uncheck calls the check-change callback; in the single style a check unchecks every other
  // row without calling it for them. False when a change failed (no such row, or a check with no
  // check boxes).
  bool SetRowState(int row, RowStates change);

  // A row out of range (-1 among them) means every row, a column out of range every column; an
  // invalid colour the default. With redraw the list repaints at once.
  void SetCellTextColor(int row, int column, const QColor& colour, bool redraw = true);
  void SetCellBackColor(int row, int column, const QColor& colour, bool redraw = true);
  // The colours a cell is drawn in.
  QColor CellTextColor(int row, int column) const;
  QColor CellBackColor(int row, int column) const;

  // Moves a row, with its texts, data word, colours, check mark, selection and focus, to a
  // position kept within the rows; returns its new index (-1 for a row that does not exist).
  int MoveRow(int row, int position);
  int MoveRowUp(int row, int n = 1);
  int MoveRowDown(int row, int n = 1);
  int MoveRowToTop(int row);
  int MoveRowToBottom(int row);
  void EnsureRowVisible(int row);

  // Editing. StartCellEdit returns whether an edit is running; EndCellEdit whether the committed
  // text differed from the cell's (also when the validate callback refused it).
  bool StartCellEdit(int row, int column);
  bool EndCellEdit(bool commit);
  bool Editing() const { return editCell_.row >= 0 && editCell_.column >= 0; }
  ReportCell EditCell() const { return editCell_; }
  // The in-place edit box; null before the first edit.
  QLineEdit* EditBox() const { return editBox_.Box(); }
  // Where a cell lies, in the coordinates of viewport(): an owner's editor goes there.
  QRect CellRect(int row, int column) const;

  // The list's own message hub (kMessageKeyDown).
  platform::WindowMessages& Messages() { return *messages_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Click(QMouseEvent* event, bool doubleClick);
  // What a click that changed a row's check mark does next; false when it is to stop there.
  bool AfterCheckClick(int row, bool wasChecked, platform::LParam message);
  bool OnCheckBox(const QModelIndex& index, const QPoint& at) const;
  // Tab, Enter and Esc while editing, the space bar otherwise; true when the list took the key.
  bool TakeKey(platform::WParam virtualKey);
  // Ends a running edit before a change of the rows or columns.
  void EndEditBeforeChange(bool commit = true);
  bool ChangeCheck(int row, bool checked);
  void SelectOnly(int row, int column);
  bool RowSelected(int row) const;
  bool RowFocused(int row) const;
  QRect LabelRect(int row, int column) const;
  void OpenEditBox(int row, int column, EditStyle extraStyle);
  // Hides the box (handing the focus back to the list) and forgets the edit cell.
  void CloseEdit();
  void Notify(uint32_t message, int row, platform::LParam lParam);
  void UpdateRowHeight();

  ReportModel* model_;
  ReportCellDelegate* delegate_;
  ReportEditBox editBox_;
  platform::WindowMessages* messages_;
  ReportCell editCell_;
  bool editBoxOpen_ = false;  // the edit box stands for the running edit
  bool ending_ = false;       // an edit is being ended: a nested end or start does nothing
  bool editable_ = false;
  CheckStyle checkStyle_ = CheckStyle::None;
  BeginEditCallback beginEdit_;
  EndEditCallback endEdit_;
  ValidateCallback validate_;
  CheckChangeCallback checkChange_;
  QPointer<QWidget> owner_;
};

}  // namespace ui
