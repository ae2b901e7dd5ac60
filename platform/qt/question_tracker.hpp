// The front of the prompt service: every question passes it on its way to the service in force,
// so that it knows which questions are open, over which window, and can hold a window's close
// until they have returned.
#pragma once

#include <QPointer>
#include <cstdint>
#include <list>
#include <mutex>
#include <vector>

#include "platform/qt/prompt_service.hpp"

namespace platform {

// The service in force behind the front: the real dialogs, or a test's.
PromptService& AnsweringPrompts();

class QuestionTracker final : public PromptService {
 public:
  PromptAnswer Message(QWidget* owner, const QString& text, const QString& caption,
                       PromptButtons buttons, PromptIcon icon) override;
  std::optional<QString> OpenFile(QWidget* owner, const QString& caption, const QString& directory,
                                  const QString& filter) override;
  std::optional<QString> SaveFile(QWidget* owner, const QString& caption,
                                  const QString& initialPath, const QString& filter) override;
  std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial) override;

  void CloseAfterQuestions(QWidget& window, WhoseQuestions whose, std::function<void()> close);
  bool Closing(const QWidget& window) const;
  bool Open(const QWidget* window) const;

 private:
  struct Question {
    const QWidget* owner;
    bool dismissed = false;
  };
  struct PendingClose {
    uint64_t id;
    QPointer<QWidget> window;
    WhoseQuestions whose;
    std::function<void()> close;
    bool posted = false;
  };

  // Runs `ask` unless the owner's window is closing; a question closed meanwhile gives `dismissed`.
  template <typename Answer, typename Ask>
  Answer Track(const QWidget* owner, Answer dismissed, Ask&& ask);
  static const QWidget* Belonging(const QWidget* owner);
  static bool Covers(const PendingClose& close, const QWidget* owner);
  bool ClosingLocked(const QWidget* owner) const;
  void PostReadyCloses();
  void RunClose(uint64_t id);
  static void CloseShownQuestions(const QWidget& window, WhoseQuestions whose);

  mutable std::mutex mutex_;
  std::list<Question> open_;
  std::vector<PendingClose> pending_;
  uint64_t nextId_ = 1;
};

}  // namespace platform
