// The drop-down of a colour swatch: a grid of colours, so many columns wide, and a button for any
// other colour, which asks the colour dialog of the prompt service. It closes when a colour is
// picked or the user clicks elsewhere.
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QPushButton;

namespace ui {

class ColorPopup : public QFrame {
 public:
  using Picked = std::function<void(const QColor&)>;

  // The colours of the grid, row by row.
  static const std::vector<QColor>& StandardColours();

  ColorPopup(QWidget* owner, int columns, const QString& otherText, const QColor& current,
             Picked picked);

  int Columns() const { return columns_; }
  const std::vector<QAbstractButton*>& Cells() const { return cells_; }
  QPushButton* OtherButton() const { return other_; }

 private:
  void Pick(const QColor& colour);
  void AskOther();

  QWidget* owner_;
  int columns_;
  QColor current_;
  Picked picked_;
  std::vector<QAbstractButton*> cells_;
  QPushButton* other_;
};

}  // namespace ui
