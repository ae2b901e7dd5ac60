/*
 * Shows a grid of colour cells with a button below it for choosing another colour. A click on a
 * cell leads to Pick and a click on the button to AskOther. Both move the callback out of the
 * popup, close it and only then report the colour, because closing also schedules the popup's
 * deletion.
 */
#include "ui/controls/color_popup.hpp"

#include <QAbstractButton>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/prompt_service.hpp"

namespace ui {
namespace {

constexpr int kCellSize = 16;

// One colour of the grid.
class Cell : public QAbstractButton {
 public:
  Cell(const QColor& colour, QWidget* parent) : QAbstractButton(parent), colour_(colour) {
    setFixedSize(kCellSize, kCellSize);
    setToolTip(colour.name());
    // Tab can reach the cell but a click gives it no focus, so the focus outline follows the
    // keyboard.
    setFocusPolicy(Qt::TabFocus);
  }
  const QColor& Colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The dark fill stays visible as a 1-pixel border, since the colour covers only the inner 14
    // by 14 pixels of the 16 by 16 cell.
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), colour_);
    if (hasFocus() || underMouse()) {
      painter.setPen(palette().color(QPalette::Highlight));
      // A 1-pixel pen reaches one pixel past the width and height, so a 15 by 15 rectangle
      // outlines the full cell.
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
  void enterEvent(QEnterEvent*) override { update(); }
  void leaveEvent(QEvent*) override { update(); }

 private:
  QColor colour_;
};

}  // namespace

const std::vector<QColor>& ColorPopup::StandardColours() {
  static const std::vector<QColor> colours = [] {
    static constexpr QRgb kRows[] = {// full colours
                                     0xFF0000, 0xFF8000, 0xFFFF00, 0x80FF00, 0x00FF00, 0x00FF80,
                                     0x00FFFF, 0x0080FF, 0x0000FF, 0x8000FF,
                                     // light
                                     0xFF8080, 0xFFC080, 0xFFFF80, 0xC0FF80, 0x80FF80, 0x80FFC0,
                                     0x80FFFF, 0x80C0FF, 0x8080FF, 0xC080FF,
                                     // dark
                                     0x800000, 0x804000, 0x808000, 0x408000, 0x008000, 0x008040,
                                     0x008080, 0x004080, 0x000080, 0x400080,
                                     // greys and purples
                                     0x000000, 0x404040, 0x808080, 0xC0C0C0, 0xFFFFFF, 0xFF00FF,
                                     0xFF0080, 0x800080, 0xFF80FF, 0x800040};
    std::vector<QColor> out;
    // fromRgb ignores the alpha byte, so these values come out opaque.
    for (QRgb rgb : kRows) out.emplace_back(QColor::fromRgb(rgb));
    return out;
  }();
  return colours;
}

ColorPopup::ColorPopup(QWidget* owner, int columns, const QString& otherText, const QColor& current,
                       Picked picked)
    : QFrame(owner, Qt::Popup),
      owner_(owner),
      columns_(columns > 0 ? columns : 1),
      current_(current),
      picked_(std::move(picked)) {
  // The popup must be created with new, and its pointer must not be used once it has closed.
  setAttribute(Qt::WA_DeleteOnClose);
  setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  const std::vector<QColor>& colours = StandardColours();
  for (std::size_t i = 0; i < colours.size(); ++i) {
    auto* cell = new Cell(colours[i], this);
    const int index = static_cast<int>(i);
    // With 10 columns, index 23 lands in row 2, column 3, both counted from 0.
    grid->addWidget(cell, index / columns_, index % columns_);
    connect(cell, &QAbstractButton::clicked, this, [this, cell] { Pick(cell->Colour()); });
    cells_.push_back(cell);
  }
  layout->addLayout(grid);
  other_ = new QPushButton(otherText, this);
  connect(other_, &QPushButton::clicked, this, [this] { AskOther(); });
  layout->addWidget(other_);
}

void ColorPopup::Pick(const QColor& colour) {
  Picked picked = std::move(picked_);
  close();
  if (picked) picked(colour);
}

void ColorPopup::AskOther() {
  // The popup goes first, so the dialog is not left under a popup that grabs the pointer.
  Picked picked = std::move(picked_);
  // Held in locals because the popup may be deleted while the dialog is running.
  QWidget* owner = owner_;
  const QColor current = current_;
  close();
  if (const std::optional<QColor> chosen = platform::Prompts().ChooseColour(owner, current)) {
    // Without a choice, or with an invalid colour, the callback is not called.
    if (picked && chosen->isValid()) picked(*chosen);
  }
}

}  // namespace ui
