// Every modal question the program asks (message boxes, file dialogs, the colour dialog) goes
// through the prompt service in force, so tests can script the user's answers.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

// YesNoDefaultNo: Yes and No with No the default, for questions whose Yes loses something.
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoDefaultNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };
enum class PromptIcon { None, Information, Warning, Question };

class PromptService {
 public:
  virtual ~PromptService() = default;
  // A message box. Safe from any thread: the box is shown on the user-interface thread and the
  // caller waits for the answer.
  virtual PromptAnswer Message(QWidget* owner, const QString& text, const QString& caption,
                               PromptButtons buttons, PromptIcon icon) = 0;
  // File dialogs; the filter is Qt's ("Profiles (*.zvp);;All files (*)"). Nothing on Cancel.
  virtual std::optional<QString> OpenFile(QWidget* owner, const QString& caption,
                                          const QString& directory, const QString& filter) = 0;
  // Asks before overwriting an existing file.
  virtual std::optional<QString> SaveFile(QWidget* owner, const QString& caption,
                                          const QString& initialPath, const QString& filter) = 0;
  virtual std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial) = 0;
};

// The service every question goes through. It keeps track of the questions open and which
// window each belongs to (its owner, or a window above the owner), then asks the service in
// force: the real dialogs unless a test put another in place.
PromptService& Prompts();

// Whose questions a close waits for: the window's own (its owner's and its children's), or every
// question open, the program's exit.
enum class WhoseQuestions { OfTheWindow, All };

// A window never closes under a question it asked: `close` runs at once when none of those
// questions is open, otherwise as soon as the last of them has returned to its asker (queued, so
// that the asker's handler ends first), and not at all once `window` is gone. Meanwhile those
// questions are closed and answered Cancel (a file or colour dialog: nothing), and the window is
// asked nothing more. User-interface thread only.
void CloseAfterQuestions(QWidget& window, WhoseQuestions whose, std::function<void()> close);
// Whether a close of the window waits for its questions: a handler that asked one stops there.
bool ClosingAfterQuestions(const QWidget& window);
// Whether a question is open (of the window and its children, or any with none).
bool QuestionsOpen(const QWidget* window = nullptr);

class ScopedPromptService {
 public:
  explicit ScopedPromptService(PromptService& service);
  ~ScopedPromptService();
  ScopedPromptService(const ScopedPromptService&) = delete;
  ScopedPromptService& operator=(const ScopedPromptService&) = delete;

 private:
  PromptService* previous_;
};

}  // namespace platform
