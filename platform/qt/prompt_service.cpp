/*
 * Shows the real Qt dialogs, turns their results into the service's answers, and holds the
 * process-wide pointer to the service in force. AnsweringPrompts reads that pointer at each call;
 * ScopedPromptService swaps it and puts the earlier one back, so nested scopes must end in reverse
 * order. Message boxes asked from another thread are carried to the user-interface thread, while
 * file and colour dialogs open on the calling thread.
 */
#include "platform/qt/prompt_service.hpp"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>
#include <atomic>

namespace platform {
namespace {

QMessageBox::StandardButtons ButtonsOf(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::Ok:
      return QMessageBox::Ok;
    case PromptButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
    case PromptButtons::YesNoDefaultNo:
      return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::None:
      return QMessageBox::NoIcon;
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Other codes, among them NoButton (0), become Cancel, so a box that ends without a choice never
// counts as Yes.
PromptAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return PromptAnswer::Ok;
    case QMessageBox::Yes:
      return PromptAnswer::Yes;
    case QMessageBox::No:
      return PromptAnswer::No;
    default:
      return PromptAnswer::Cancel;
  }
}

class DialogPrompts final : public PromptService {
 public:
  PromptAnswer Message(QWidget* owner, const QString& text, const QString& caption,
                       PromptButtons buttons, PromptIcon icon) override {
    PromptAnswer answer = PromptAnswer::Cancel;
    auto ask = [&] {
      QMessageBox box(IconOf(icon), caption, text, ButtonsOf(buttons), owner);
      // Left to itself, Qt picks the default button, and Enter could then answer Yes.
      if (buttons == PromptButtons::YesNoDefaultNo) box.setDefaultButton(QMessageBox::No);
      answer = AnswerOf(box.exec());
    };
    // A blocking queued call to the caller's own thread would deadlock, so there the box runs
    // directly. Elsewhere the caller sleeps until the box is answered, which is why the lambda may
    // hold locals by reference.
    if (QThread::currentThread() == qApp->thread()) {
      ask();
    } else {
      QMetaObject::invokeMethod(qApp, ask, Qt::BlockingQueuedConnection);
    }
    return answer;
  }

  std::optional<QString> OpenFile(QWidget* owner, const QString& caption, const QString& directory,
                                  const QString& filter) override {
    const QString chosen = QFileDialog::getOpenFileName(owner, caption, directory, filter, nullptr,
                                                        QFileDialog::ReadOnly);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  }

  std::optional<QString> SaveFile(QWidget* owner, const QString& caption,
                                  const QString& initialPath, const QString& filter) override {
    const QString chosen = QFileDialog::getSaveFileName(owner, caption, initialPath, filter);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  }

  std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial) override {
    const QColor chosen = QColorDialog::getColor(initial, owner);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
  }
};

// Atomic because questions may come from any thread. The dialogs are made first, since the pointer
// starts with their address.
std::atomic<PromptService*>& Current() {
  static DialogPrompts dialogs;
  static std::atomic<PromptService*> current{&dialogs};
  return current;
}

}  // namespace

PromptService& AnsweringPrompts() {
  return *Current();
}

// Keeps only the address, so the service must outlive this scope and any question still being
// asked of it.
ScopedPromptService::ScopedPromptService(PromptService& service)
    : previous_(Current().exchange(&service)) {}

ScopedPromptService::~ScopedPromptService() {
  Current() = previous_;
}

}  // namespace platform
