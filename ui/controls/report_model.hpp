// What a report list holds: its columns (heading and alignment) and its rows. Every row carries
// the texts of its cells, its owner's data word, its check mark and, per column, a text and a
// background colour. The row's data word and colours are the row's own record: they travel with
// the row when it moves and go with it when it is deleted. An invalid colour stands for the
// default one (the palette's text and base colours).
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

namespace ui {

// The owner's value for a row: the list keeps it and never looks into it.
using RowData = uint64_t;

enum class ColumnAlign { Left, Centre, Right };
// The text alignment of a column's heading, cells and edit box, vertically centred.
Qt::Alignment QtAlignment(ColumnAlign align);

class ReportModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Columns. An index out of range appends. Every row gets a cell with the default colours.
  int InsertColumn(int index, const QString& heading, ColumnAlign align);
  bool RemoveColumn(int column);
  bool SetHeading(int column, const QString& heading);
  ColumnAlign Alignment(int column) const;

  // Rows. An index out of range appends; the new row has a zero data word and default colours.
  int InsertRow(int index, const QString& text);
  bool RemoveRow(int row);
  void RemoveAllRows();
  // Moves a row, with everything it carries, to a position already known to be in range.
  void MoveRow(int row, int position);

  bool ValidRow(int row) const { return row >= 0 && row < rowCount(); }
  bool ValidCell(int row, int column) const {
    return ValidRow(row) && column >= 0 && column < columnCount();
  }

  QString Text(int row, int column) const;
  bool SetText(int row, int column, const QString& text);
  RowData Data(int row) const;
  bool SetData(int row, RowData data);

  // Check marks show only while check boxes are on; hiding them clears every mark.
  void SetChecksShown(bool shown);
  bool ChecksShown() const { return checksShown_; }
  bool Checked(int row) const;
  bool SetChecked(int row, bool checked);
  void UncheckAll();

  // The colour given to a cell; invalid for the default.
  QColor TextColour(int row, int column) const;
  QColor BackColour(int row, int column) const;
  // A row or column out of range (-1 among them) stands for every row or every column. With
  // notify the views repaint at once.
  void SetTextColour(int row, int column, const QColor& colour, bool notify);
  void SetBackColour(int row, int column, const QColor& colour, bool notify);

 private:
  struct Cell {
    QString text;
    QColor textColour;
    QColor backColour;
  };
  struct Row {
    std::vector<Cell> cells;
    RowData data = 0;
    bool checked = false;
  };
  struct Column {
    QString heading;
    ColumnAlign align = ColumnAlign::Left;
  };

  void SetColour(int row, int column, QColor Cell::*which, const QColor& colour, bool notify);
  void RowsChanged(int first, int last, int role);

  std::vector<Column> columns_;
  std::vector<Row> rows_;
  bool checksShown_ = false;
};

}  // namespace ui
