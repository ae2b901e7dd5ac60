// The in-place edit box of a report list: a single-line box with a border that the list lays over
// the cell being edited. It is made on first use and remade whenever a cell asks for another
// alignment or style. The user may type at most 100 characters; a longer text put in by the list
// is shown whole and may only shrink.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <cstdint>

#include "ui/controls/report_model.hpp"

namespace ui {

// Extra styles the owner may ask for when an edit begins.
using EditStyle = uint32_t;
inline constexpr EditStyle kEditPlain = 0;
inline constexpr EditStyle kEditDigitsOnly = 0x1;  // only the digits 0 to 9 can be typed

inline constexpr int kEditTextLimit = 100;

class ReportEditBox {
 public:
  // The box is a child of the host (the list's viewport) and goes with it; the key filter (the
  // list) sees the box's events first.
  ReportEditBox(QWidget& host, QObject& keyFilter) : host_(host), keyFilter_(keyFilter) {}

  // Makes the box, or remakes it when its alignment or style differ, hidden.
  void Prepare(ColumnAlign align, EditStyle style);
  // Lays the prepared box over the cell in the font, puts the text in with all of it selected,
  // shows it and gives it the focus.
  void Open(const QRect& cell, const QFont& font, const QString& text);
  void Hide();

  // Null until the first edit.
  QLineEdit* Box() const { return box_; }
  QString Text() const { return box_ ? box_->text() : QString(); }

 private:
  void Make(ColumnAlign align, EditStyle style);

  QWidget& host_;
  QObject& keyFilter_;
  QPointer<QLineEdit> box_;
  ColumnAlign align_ = ColumnAlign::Left;
  EditStyle style_ = kEditPlain;
};

}  // namespace ui
