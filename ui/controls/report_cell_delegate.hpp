// Draws the cells of a report list (text and background in the cell's colours, the check box in
// the first column) and tells where a cell's check box and label lie, as it draws them.
#pragma once

#include <QRect>
#include <QStyledItemDelegate>

namespace ui {

class ReportCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The part of the cell the element takes, for a cell drawn with the view's option.
  QRect ElementRect(QStyle::SubElement element, const QStyleOptionViewItem& viewOption,
                    const QModelIndex& index) const;
};

}  // namespace ui
