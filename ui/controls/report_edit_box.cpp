#include "ui/controls/report_edit_box.hpp"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace ui {
namespace {

// The limit for a box holding `length` characters: the typing limit, or the text's own length
// when the list put in a longer one, so that nothing of it is cut.
int LengthLimit(qsizetype length) {
  return std::max(kEditTextLimit, static_cast<int>(length));
}

}  // namespace

void ReportEditBox::Prepare(ColumnAlign align, EditStyle style) {
  if (box_ && align == align_ && style == style_) return;
  if (box_) {
    // The filter must not see the events of a box being destroyed.
    box_->removeEventFilter(&keyFilter_);
    delete box_;
  }
  Make(align, style);
}

void ReportEditBox::Open(const QRect& cell, const QFont& font, const QString& text) {
  if (!box_) return;
  box_->setFont(font);
  box_->setGeometry(cell);
  box_->setMaxLength(LengthLimit(text.size()));
  box_->setText(text);
  box_->show();
  box_->selectAll();
  box_->setFocus(Qt::OtherFocusReason);
}

void ReportEditBox::Hide() {
  if (box_) box_->hide();
}

void ReportEditBox::Make(ColumnAlign align, EditStyle style) {
  box_ = new QLineEdit(&host_);
  box_->hide();
  box_->setFrame(true);
  box_->setAlignment(QtAlignment(align));
  box_->installEventFilter(&keyFilter_);
  if (style & kEditDigitsOnly) {
    box_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box_));
  }
  // A long text may shrink but never grow again beyond the typing limit.
  QObject::connect(box_, &QLineEdit::textEdited, box_, [box = box_.data()](const QString& text) {
    box->setMaxLength(LengthLimit(text.size()));
  });
  align_ = align;
  style_ = style;
}

}  // namespace ui
