// The prompt service as the assignment dialog's parts use it: while a question is asked, the
// dialog lets go of the keyboard it captures or records from, so that the user can answer with
// the keys, and no answer ends up captured or recorded.
#pragma once

#include "platform/qt/prompt_service.hpp"
#include "ui/dialogs/keyboard_capture.hpp"

namespace ui {

class CapturePausingPrompts final : public platform::PromptService {
 public:
  CapturePausingPrompts(platform::PromptService& prompts, KeyboardCapture& capture)
      : prompts_(prompts), capture_(capture) {}

  platform::PromptAnswer Message(QWidget* owner, const QString& text, const QString& caption,
                                 platform::PromptButtons buttons,
                                 platform::PromptIcon icon) override;
  std::optional<QString> OpenFile(QWidget* owner, const QString& caption, const QString& directory,
                                  const QString& filter) override;
  std::optional<QString> SaveFile(QWidget* owner, const QString& caption,
                                  const QString& initialPath, const QString& filter) override;
  std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial) override;

 private:
  platform::PromptService& prompts_;
  KeyboardCapture& capture_;
};

}  // namespace ui
