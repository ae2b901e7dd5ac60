/*
 * Shows a short message in a label laid over the window's surface. The first message builds the
 * label and its timer, later ones reuse them, and the timer's end hides and empties the label.
 */
#include "ui/main/status_line.hpp"

#include <QLabel>
#include <QTimer>

#include "ui/controls/control_host.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

constexpr int kMargin = 8;
constexpr int kHeight = 26;

}  // namespace

StatusLine::StatusLine(ControlHost& controls, std::chrono::milliseconds shown)
    : controls_(controls), shown_(shown) {}

void StatusLine::Show(const QString& text) {
  QWidget& surface = controls_.Surface();
  if (label_ == nullptr) {
    label_ = new QLabel(&surface);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(false);
    label_->setStyleSheet(
        "QLabel { background: rgba(20, 20, 20, 220); color: white; border: 1px solid #f0a030;"
        " border-radius: 4px; padding: 2px 10px; }");
    timer_ = new QTimer(label_);
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, label_, [this] {
      label_->hide();
      label_->clear();
    });
  }
  label_->setText(text);
  label_->setAccessibleName(text);
  // On a surface 800 wide, a hint of 300 gives width 300 at x 250; a hint of 900 is held to 784 at
  // x 8.
  const int width = std::min(surface.width() - 2 * kMargin, label_->sizeHint().width());
  // Above the row of Apply, which it would hide; at the foot where a window has no Apply.
  const QWidget* apply = controls_.Control(control::kApply);
  const int bottom = apply != nullptr ? apply->y() - kMargin : surface.height() - kMargin;
  label_->setGeometry((surface.width() - width) / 2, bottom - kHeight, width, kHeight);
  label_->raise();
  label_->show();
  // Starting a running timer restarts it, so a new text gets its full time.
  timer_->start(shown_);
}

QString StatusLine::Text() const {
  // isHidden looks at the label's own state, so a text still counts while the window is hidden.
  return label_ != nullptr && !label_->isHidden() ? label_->text() : QString();
}

}  // namespace ui
