#include "ui/main/profile_bar.hpp"

#include "model/apply.hpp"
#include "model/keyboard_backup.hpp"
#include "model/profile_file.hpp"
#include "ui/controls/color_static.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

struct Caption {
  int id;
  const char* key;
};

constexpr Caption kCaptions[] = {
    {control::kProfile1, "PROFILE_1"},  {control::kProfile2, "PROFILE_2"},
    {control::kProfile3, "PROFILE_3"},  {control::kDefault, "PROFILE_DEFAULT"},
    {control::kApply, "PROFILE_APPLY"},
};

}  // namespace

ProfileBar::ProfileBar(const MainContext& context) : context_(context) {
  CreateMainControls(context.controls, context.skin, {.owner = ControlOwner::ProfileBar});
  if (QWidget* progress = context.controls.Control(control::kProgress)) progress->hide();
  SetChangesPending(false);
}

void ProfileBar::Relabel() {
  for (const Caption& c : kCaptions) {
    SetButtonCaption(context_.controls, c.id, context_.language.Text(c.key));
  }
  SetButtonTooltip(context_.controls, control::kMenu, context_.language.Text("MAIN_MENU_PROMPT"));
  if (auto* label = context_.controls.ControlAs<ColorStatic>(control::kReportLabel)) {
    label->setText(LightText("Usb"));
  }
}

void ProfileBar::SetChangesPending(bool pending) {
  changesPending_ = pending;
  if (QWidget* apply = context_.controls.Control(control::kApply)) apply->setEnabled(pending);
}

void ProfileBar::ApplyChanges() {
  if (!changesPending_) return;
  auto modelLock = context_.models.LockModel();
  const bool saved = model::SaveWorkingModel(context_.models);
  const model::ApplyOutcome outcome = model::CommitAndApply(
      context_.models, context_.facts, context_.link.Commands(), /*allProfiles=*/false);
  if (outcome.notice) {
    context_.prompts.Message(
        &context_.controls.Surface(),
        QString::fromStdString(model::NoticeText(*outcome.notice, context_.language.Index())),
        QString(), platform::PromptButtons::Ok, platform::PromptIcon::Warning);
  }
  if (saved && outcome.Ok()) SetChangesPending(false);
}

void ProfileBar::ReloadFromKeyboard() {
  model::LoadConfigurationFromKeyboard(context_.models, context_.facts, context_.link.Commands(),
                                       context_.language.Index());
  SetChangesPending(false);
  const int active = context_.link.Commands().GetActiveProfile();
  if (active >= 0 && active < device::kProfileCount) context_.lighting.lightingProfile = active;
}

}  // namespace ui
