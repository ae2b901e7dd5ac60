/*
 * Keeps a list of open questions and a list of window closes waiting for them, both under one
 * mutex because questions may come from any thread. Track enters a question, asks it without the
 * lock and removes it on return. CloseAfterQuestions marks the questions it must wait for as
 * dismissed and stores the close; when the last of them returns, PostReadyCloses queues it and
 * RunClose runs it from the event loop. Until then, Track refuses new questions that the close
 * covers.
 */
#include "platform/qt/question_tracker.hpp"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>
#include <algorithm>

namespace platform {
namespace {

QuestionTracker& Tracker() {
  static QuestionTracker tracker;
  return tracker;
}

// A null owner lies in no window, so only a close of WhoseQuestions::All covers such a question.
bool Within(const QWidget* owner, const QWidget& window) {
  return owner == &window || (owner != nullptr && window.isAncestorOf(owner));
}

}  // namespace

PromptService& Prompts() {
  return Tracker();
}

void CloseAfterQuestions(QWidget& window, WhoseQuestions whose, std::function<void()> close) {
  Tracker().CloseAfterQuestions(window, whose, std::move(close));
}

bool ClosingAfterQuestions(const QWidget& window) {
  return Tracker().Closing(window);
}

bool QuestionsOpen(const QWidget* window) {
  return Tracker().Open(window);
}

PromptAnswer QuestionTracker::Message(QWidget* owner, const QString& text, const QString& caption,
                                      PromptButtons buttons, PromptIcon icon) {
  return Track(owner, PromptAnswer::Cancel,
               [&] { return AnsweringPrompts().Message(owner, text, caption, buttons, icon); });
}

std::optional<QString> QuestionTracker::OpenFile(QWidget* owner, const QString& caption,
                                                 const QString& directory, const QString& filter) {
  return Track(owner, std::optional<QString>(),
               [&] { return AnsweringPrompts().OpenFile(owner, caption, directory, filter); });
}

std::optional<QString> QuestionTracker::SaveFile(QWidget* owner, const QString& caption,
                                                 const QString& initialPath,
                                                 const QString& filter) {
  return Track(owner, std::optional<QString>(),
               [&] { return AnsweringPrompts().SaveFile(owner, caption, initialPath, filter); });
}

std::optional<QColor> QuestionTracker::ChooseColour(QWidget* owner, const QColor& initial) {
  return Track(owner, std::optional<QColor>(),
               [&] { return AnsweringPrompts().ChooseColour(owner, initial); });
}

// A question asked over a window while one of its dialogs runs modally sits over that dialog, and
// belongs to it: the profile manager's Apply asks the main window's question about its changes.
const QWidget* QuestionTracker::Belonging(const QWidget* owner) {
  // Widgets may be looked at only on the user-interface thread; elsewhere the owner counts as
  // given.
  if (owner == nullptr || QThread::currentThread() != qApp->thread()) return owner;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && Within(modal, *owner) ? modal : owner;
}

template <typename Answer, typename Ask>
Answer QuestionTracker::Track(const QWidget* asked, Answer dismissed, Ask&& ask) {
  const QWidget* owner = Belonging(asked);
  std::list<Question>::iterator question;
  {
    std::lock_guard lock(mutex_);
    // Checked and entered under one lock, so no close can come between the two and miss this
    // question.
    if (ClosingLocked(owner)) return dismissed;
    question = open_.insert(open_.end(), Question{owner});
  }
  // Asked without the lock: a dialog runs its own event loop, where further questions and closes
  // take this mutex. The list iterator stays valid whatever other entries they add or remove.
  Answer answer = ask();
  {
    std::lock_guard lock(mutex_);
    // A dismissed question gives up even a real answer: a Yes that comes back after the close was
    // requested becomes Cancel.
    if (question->dismissed) answer = dismissed;
    open_.erase(question);
  }
  PostReadyCloses();
  return answer;
}

void QuestionTracker::CloseAfterQuestions(QWidget& window, WhoseQuestions whose,
                                          std::function<void()> close) {
  bool waits = false;
  {
    std::lock_guard lock(mutex_);
    PendingClose pending{nextId_++, &window, whose, {}};
    for (Question& q : open_) {
      if (Covers(pending, q.owner)) q.dismissed = waits = true;
    }
    // Stored before the dialogs are closed, so that the last question to return finds it.
    if (waits) {
      pending.close = std::move(close);
      pending_.push_back(std::move(pending));
    }
  }
  if (!waits) {
    // Runs with the mutex free, as the close may itself ask a question.
    close();
    return;
  }
  CloseShownQuestions(window, whose);
}

bool QuestionTracker::Closing(const QWidget& window) const {
  std::lock_guard lock(mutex_);
  return ClosingLocked(&window);
}

bool QuestionTracker::Open(const QWidget* window) const {
  std::lock_guard lock(mutex_);
  return std::any_of(open_.begin(), open_.end(), [window](const Question& q) {
    return window == nullptr || Within(q.owner, *window);
  });
}

// Once its window is gone, an OfTheWindow close covers nothing: it refuses no more questions, and
// RunClose drops it.
bool QuestionTracker::Covers(const PendingClose& close, const QWidget* owner) {
  if (close.whose == WhoseQuestions::All) return true;
  return close.window && Within(owner, *close.window);
}

bool QuestionTracker::ClosingLocked(const QWidget* owner) const {
  return std::any_of(pending_.begin(), pending_.end(),
                     [owner](const PendingClose& close) { return Covers(close, owner); });
}

// A close whose questions have all returned runs from the event loop, once the handler that asked
// the last of them has ended.
void QuestionTracker::PostReadyCloses() {
  std::lock_guard lock(mutex_);
  for (PendingClose& close : pending_) {
    if (close.posted) continue;
    // With two covered questions open, the return of the first still finds the other and posts
    // nothing; the return of the second posts the close.
    const bool waits = std::any_of(open_.begin(), open_.end(),
                                   [&close](const Question& q) { return Covers(close, q.owner); });
    if (waits) continue;
    // Keeps later returns from queuing the same close twice. The entry stays in pending_ until it
    // runs, and the call carries its id because the vector may move its entries.
    close.posted = true;
    QMetaObject::invokeMethod(
        qApp, [this, id = close.id] { RunClose(id); }, Qt::QueuedConnection);
  }
}

void QuestionTracker::RunClose(uint64_t id) {
  std::function<void()> close;
  {
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(pending_.begin(), pending_.end(),
                                    [id](const PendingClose& p) { return p.id == id; });
    if (found == pending_.end()) return;
    if (found->window) close = std::move(found->close);
    // Removed before the close runs, so that questions the close itself asks are not refused on
    // its account.
    pending_.erase(found);
  }
  if (close) close();
}

// The real dialogs open over the window are closed as if cancelled; their askers return once the
// trigger's handler has ended. A test's service answers by itself.
void QuestionTracker::CloseShownQuestions(const QWidget& window, WhoseQuestions whose) {
  for (QWidget* shown : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(shown);
    if (dialog == nullptr || !dialog->isVisible()) continue;
    if (!qobject_cast<QMessageBox*>(dialog) && !qobject_cast<QFileDialog*>(dialog) &&
        !qobject_cast<QColorDialog*>(dialog)) {
      continue;
    }
    // The dismissed mark decides the answer, whatever the rejected dialog returns.
    if (whose == WhoseQuestions::All || Within(dialog->parentWidget(), window)) dialog->reject();
  }
}

}  // namespace platform
