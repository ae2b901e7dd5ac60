/*
 * Keeps a report list's columns and rows in two vectors and serves them to Qt views as a flat
 * table. Each row holds its own cells, one per column, so column changes edit each row as well,
 * and the cell accessors rely on the two staying equal in number. Changes to the table's shape run
 * between Qt's begin and end calls, which lets views keep their selection and indexes in step.
 * Changes to text, marks and colours are announced with dataChanged, except a colour set without
 * notify. Bad row or column numbers are answered with a default or false, but in SetColour they
 * widen the change.
 */
#include "ui/controls/report_model.hpp"

#include <algorithm>
#include <iterator>

namespace ui {
namespace {

// An empty variant, unlike one holding an invalid colour, tells the drawing delegate that nothing
// was set, so it falls back on the palette.
QVariant ColourOrDefault(const QColor& colour) {
  return colour.isValid() ? QVariant(colour) : QVariant();
}

// An index within 0..size, anything else meaning "at the end".
int InsertionPoint(int index, size_t size) {
  // The sign is tested first because a negative index cast to size_t becomes huge. With 3 items, 3
  // stays 3 (append), while -1 and 7 both become 3.
  return index >= 0 && static_cast<size_t>(index) <= size ? index : static_cast<int>(size);
}

}  // namespace

Qt::Alignment QtAlignment(ColumnAlign align) {
  switch (align) {
    case ColumnAlign::Centre:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case ColumnAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlign::Left:
      // Left leaves the switch for the final return, which also catches a value outside the enum.
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

int ReportModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells have no children. Answering 0 there is what makes this a
  // table and not a tree.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReportModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
  if (!ValidCell(index.row(), index.column())) return {};
  const Row& row = rows_[static_cast<size_t>(index.row())];
  const Cell& cell = row.cells[static_cast<size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole:
      return cell.text;
    case Qt::TextAlignmentRole:
      // Passed as a plain int, a form in which Qt's delegates accept an alignment.
      return static_cast<int>(QtAlignment(Alignment(index.column())));
    case Qt::ForegroundRole:
      return ColourOrDefault(cell.textColour);
    case Qt::BackgroundRole:
      return ColourOrDefault(cell.backColour);
    case Qt::CheckStateRole:
      // An empty variant means no check box is drawn at all, which differs from Unchecked. The box
      // belongs to whichever column stands first, so inserting a column at 0 moves the boxes into
      // it.
      if (!checksShown_ || index.column() != 0) return {};
      return row.checked ? Qt::Checked : Qt::Unchecked;
    default:
      return {};
  }
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only the horizontal header gets content; a vertical one would receive no row numbers from
  // here.
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  if (role == Qt::DisplayRole) return columns_[static_cast<size_t>(section)].heading;
  if (role == Qt::TextAlignmentRole) return static_cast<int>(QtAlignment(Alignment(section)));
  return {};
}

Qt::ItemFlags ReportModel::flags(const QModelIndex& index) const {
  // Not user-checkable: the list turns a click on a check box into a change itself, so that its
  // check styles decide what the click does.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

int ReportModel::InsertColumn(int index, const QString& heading, ColumnAlign align) {
  const int at = InsertionPoint(index, columns_.size());
  beginInsertColumns({}, at, at);
  columns_.insert(columns_.begin() + at, Column{heading, align});
  // Each row gains its cell at the same place as the new column, before endInsertColumns lets
  // views read the data again. Cells to the right shift along with their headings.
  for (Row& row : rows_) row.cells.insert(row.cells.begin() + at, Cell{});
  endInsertColumns();
  return at;
}

bool ReportModel::SetHeading(int column, const QString& heading) {
  if (column < 0 || column >= columnCount()) return false;
  columns_[static_cast<size_t>(column)].heading = heading;
  emit headerDataChanged(Qt::Horizontal, column, column);
  return true;
}

bool ReportModel::RemoveColumn(int column) {
  if (column < 0 || column >= columnCount()) return false;
  beginRemoveColumns({}, column, column);
  columns_.erase(columns_.begin() + column);
  for (Row& row : rows_) row.cells.erase(row.cells.begin() + column);
  endRemoveColumns();
  return true;
}

ColumnAlign ReportModel::Alignment(int column) const {
  if (column < 0 || column >= columnCount()) return ColumnAlign::Left;
  return columns_[static_cast<size_t>(column)].align;
}

int ReportModel::InsertRow(int index, const QString& text) {
  const int at = InsertionPoint(index, rows_.size());
  Row row;
  // The row gets its full set of cells before it joins the list, so ValidCell's check against the
  // column count also holds for it. With no columns yet there is no first cell, and the text is
  // dropped.
  row.cells.resize(columns_.size());
  if (!row.cells.empty()) row.cells.front().text = text;
  beginInsertRows({}, at, at);
  rows_.insert(rows_.begin() + at, std::move(row));
  endInsertRows();
  return at;
}

bool ReportModel::RemoveRow(int row) {
  if (!ValidRow(row)) return false;
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
  return true;
}

void ReportModel::RemoveAllRows() {
  // A reset makes views forget their selection and current row in one step; the columns stay.
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void ReportModel::MoveRow(int row, int position) {
  // Qt refuses a move onto the row's own place, so beginMoveRows must not be reached in that case.
  if (row == position) return;
  // Qt names the row the moved one goes before, counted before the move.
  const int before = position > row ? position + 1 : position;
  beginMoveRows({}, row, row, {}, before);
  const auto from = rows_.begin() + row;
  const auto to = rows_.begin() + position;
  // Rotating shifts the rows in between by one and keeps their order. In A B C D E, moving row 3
  // to 1 gives A D B C E; moving row 1 to 3 gives A C D B E, with `before` equal to 4.
  if (position < row) {
    std::rotate(to, from, std::next(from));
  } else {
    std::rotate(from, std::next(from), std::next(to));
  }
  endMoveRows();
}

QString ReportModel::Text(int row, int column) const {
  if (!ValidCell(row, column)) return {};
  return rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)].text;
}

bool ReportModel::SetText(int row, int column, const QString& text) {
  if (!ValidCell(row, column)) return false;
  rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)].text = text;
  const QModelIndex cell = index(row, column);
  emit dataChanged(cell, cell, {Qt::DisplayRole});
  return true;
}

RowData ReportModel::Data(int row) const {
  // An unknown row reads as 0, the same as a row whose word was never set; use ValidRow to tell
  // them apart.
  return ValidRow(row) ? rows_[static_cast<size_t>(row)].data : 0;
}

bool ReportModel::SetData(int row, RowData data) {
  if (!ValidRow(row)) return false;
  // No signal is sent, because data() does not hand this word out under any role.
  rows_[static_cast<size_t>(row)].data = data;
  return true;
}

void ReportModel::SetChecksShown(bool shown) {
  checksShown_ = shown;
  if (!shown) {
    for (Row& row : rows_) row.checked = false;
  }
  // Without rows the last index would be -1, which names no cell.
  if (!rows_.empty()) RowsChanged(0, rowCount() - 1, Qt::CheckStateRole);
}

bool ReportModel::Checked(int row) const {
  return checksShown_ && ValidRow(row) && rows_[static_cast<size_t>(row)].checked;
}

bool ReportModel::SetChecked(int row, bool checked) {
  if (!checksShown_ || !ValidRow(row)) return false;
  rows_[static_cast<size_t>(row)].checked = checked;
  RowsChanged(row, row, Qt::CheckStateRole);
  return true;
}

void ReportModel::UncheckAll() {
  for (Row& row : rows_) row.checked = false;
  if (!rows_.empty()) RowsChanged(0, rowCount() - 1, Qt::CheckStateRole);
}

QColor ReportModel::TextColour(int row, int column) const {
  if (!ValidCell(row, column)) return {};
  return rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)].textColour;
}

QColor ReportModel::BackColour(int row, int column) const {
  if (!ValidCell(row, column)) return {};
  return rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)].backColour;
}

void ReportModel::SetTextColour(int row, int column, const QColor& colour, bool notify) {
  SetColour(row, column, &Cell::textColour, colour, notify);
}

void ReportModel::SetBackColour(int row, int column, const QColor& colour, bool notify) {
  SetColour(row, column, &Cell::backColour, colour, notify);
}

// Shared by both colour setters, with `which` choosing the cell's member. Bad numbers widen the
// change: in a list of 5 rows and 3 columns, row -1 with column 2 colours that column in rows 0 to
// 4. An invalid colour puts the default back.
void ReportModel::SetColour(int row, int column, QColor Cell::*which, const QColor& colour,
                            bool notify) {
  if (rows_.empty() || columns_.empty()) return;
  const bool allRows = !ValidRow(row);
  const bool allColumns = column < 0 || column >= columnCount();
  const int firstRow = allRows ? 0 : row;
  const int lastRow = allRows ? rowCount() - 1 : row;
  const int firstColumn = allColumns ? 0 : column;
  const int lastColumn = allColumns ? columnCount() - 1 : column;
  for (int r = firstRow; r <= lastRow; ++r) {
    for (int c = firstColumn; c <= lastColumn; ++c) {
      rows_[static_cast<size_t>(r)].cells[static_cast<size_t>(c)].*which = colour;
    }
  }
  // One signal covers the whole block. Without notify the colours are stored but views are not
  // told, so they may go on showing the old ones until something else repaints them.
  if (notify) {
    emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn),
                     {Qt::ForegroundRole, Qt::BackgroundRole});
  }
}

void ReportModel::RowsChanged(int first, int last, int role) {
  // Without columns there is no cell to build an index from, and nothing is shown that could need
  // repainting.
  if (columns_.empty()) return;
  emit dataChanged(index(first, 0), index(last, columnCount() - 1), {role});
}

}  // namespace ui
