/*
 * Finds where a part of a cell lies by filling a copy of the view's option from the model index
 * and asking the view's style, or the application's without a view.
 */
#include "ui/controls/report_cell_delegate.hpp"

#include <QApplication>

namespace ui {

QRect ReportCellDelegate::ElementRect(QStyle::SubElement element,
                                      const QStyleOptionViewItem& viewOption,
                                      const QModelIndex& index) const {
  QStyleOptionViewItem option = viewOption;
  initStyleOption(&option, index);
  const QWidget* view = option.widget;
  QStyle* style = view ? view->style() : QApplication::style();
  return style->subElementRect(element, &option, view);
}

}  // namespace ui
