/*
 * Opens the help page through the platform's launcher and keeps at most one About box, tracked by
 * a pointer that clears itself.
 */
#include "ui/main/help_and_about.hpp"

#include "app/language.hpp"
#include "platform/launcher.hpp"
#include "platform/qt/prompt_service.hpp"

namespace ui {

void HelpAndAbout::OpenHelp() {
  platform::CurrentLauncher().Open((context_.paths.helpDir / app::kHelpPage).string(),
                                   context_.paths.helpDir);
}

void HelpAndAbout::OpenAboutBox() {
  // WA_DeleteOnClose destroys a closed box and the QPointer then reads null, so a later request
  // makes a new one.
  if (about_) return;
  about_ = new CAboutDlg(context_.paths, &context_.controls.Surface());
  about_->setAttribute(Qt::WA_DeleteOnClose);
  about_->show();
}

void HelpAndAbout::CloseAboutBox() {
  if (!about_) return;
  // The closure holds its own QPointer and tests it again, because the box may be gone when it
  // runs.
  platform::CloseAfterQuestions(*about_, platform::WhoseQuestions::OfTheWindow, [about = about_] {
    if (about) about->close();
  });
}

void HelpAndAbout::Relabel(int languageIndex) {
  if (about_) about_->Messages().Send(app::kLanguageMessage, app::kLanguageTag, languageIndex);
}

}  // namespace ui
