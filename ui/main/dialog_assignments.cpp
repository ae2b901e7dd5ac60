/*
 * Ties one lasting assignment dialog to the main window's context and forwards openings and
 * language changes to it.
 */
#include "ui/main/dialog_assignments.hpp"

#include "app/language.hpp"

namespace ui {

// The dialog is built from dialogContext_, so that member must be initialised first; its language
// callback asks for the index at each call instead of keeping one.
DialogAssignments::DialogAssignments(const MainContext& context, std::function<uint64_t()> clock)
    : dialogContext_{.models = context.models,
                     .prompts = context.prompts,
                     .paths = context.paths,
                     .languageIndex = [&language = context.language] { return language.Index(); },
                     .clock = std::move(clock)},
      dialog_(std::make_unique<Zelvor_DlgComposite>(dialogContext_, &context.controls.Surface())) {}

void DialogAssignments::OpenAssignment(const AssignmentTarget& target) {
  dialog_->Open(target);
}

void DialogAssignments::Relabel(int languageIndex) {
  if (dialog_->Initialised()) {
    dialog_->Messages().Send(app::kLanguageMessage, app::kLanguageTag, languageIndex);
  }
}

}  // namespace ui
