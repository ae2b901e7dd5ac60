#include "ui/controls/after_first_paint.hpp"

#include <QEvent>
#include <QTimer>

namespace ui {
namespace {

// Watches the widget's events until the first paint, or until its patience runs out; a child of
// the widget, so it ends with it.
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget& widget, std::function<void()> work, std::chrono::milliseconds patience)
      : QObject(&widget), work_(std::move(work)) {
    widget.installEventFilter(this);
    patience_.setSingleShot(true);
    connect(&patience_, &QTimer::timeout, this, &FirstPaintWatch::Run);
    patience_.start(patience);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Queued, so that the paint is on its way to the screen before the work starts.
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      patience_.stop();
      QMetaObject::invokeMethod(this, &FirstPaintWatch::Run, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Run() {
    if (!work_) return;
    const std::function<void()> work = std::move(work_);
    work_ = nullptr;
    deleteLater();
    work();
  }

  std::function<void()> work_;
  QTimer patience_;
};

}  // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> work,
                     std::chrono::milliseconds patience) {
  new FirstPaintWatch(widget, std::move(work), patience);
}

}  // namespace ui
