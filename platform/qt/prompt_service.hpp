// Every modal question the program asks (message boxes, file dialogs, the colour dialog) goes
// through the prompt service in force, so tests can script the user's answers.
#pragma once

#include <QColor>
#include <QString>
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

// The service in force: the real dialogs unless a test put another in place.
PromptService& Prompts();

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
