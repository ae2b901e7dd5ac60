/*
 * Forwards prompts to another prompt service and holds a KeyboardCapture::Pause on the dialog's
 * capture for the length of each call. Arguments and answers pass through unchanged.
 */
#include "ui/dialogs/capture_pausing_prompts.hpp"

namespace ui {

platform::PromptAnswer CapturePausingPrompts::Message(QWidget* owner, const QString& text,
                                                      const QString& caption,
                                                      platform::PromptButtons buttons,
                                                      platform::PromptIcon icon) {
  // The pause needs a name: an unnamed temporary would end at the semicolon, before the prompt
  // opens.
  const KeyboardCapture::Pause pause(capture_);
  return prompts_.Message(owner, text, caption, buttons, icon);
}

std::optional<QString> CapturePausingPrompts::OpenFile(QWidget* owner, const QString& caption,
                                                       const QString& directory,
                                                       const QString& filter) {
  const KeyboardCapture::Pause pause(capture_);
  return prompts_.OpenFile(owner, caption, directory, filter);
}

std::optional<QString> CapturePausingPrompts::SaveFile(QWidget* owner, const QString& caption,
                                                       const QString& initialPath,
                                                       const QString& filter) {
  const KeyboardCapture::Pause pause(capture_);
  // The answer is built before the local pause is destroyed, so the pause covers the whole prompt,
  // and it ends on an exception as well.
  return prompts_.SaveFile(owner, caption, initialPath, filter);
}

std::optional<QColor> CapturePausingPrompts::ChooseColour(QWidget* owner, const QColor& initial) {
  const KeyboardCapture::Pause pause(capture_);
  return prompts_.ChooseColour(owner, initial);
}

}  // namespace ui
