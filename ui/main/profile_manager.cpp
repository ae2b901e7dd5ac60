/*
 * Connects the profile manager dialog to the profile bar through a set of callbacks, so the dialog
 * never needs to know ProfileBar. The dialog is built once with the context and opened again at
 * each click.
 */
#include "ui/main/profile_manager.hpp"

#include "ui/main/main_controls.hpp"

namespace ui {

// dialogContext_ is declared before dialog_ because the dialog is constructed from it.
ProfileManager::ProfileManager(const MainContext& context, ProfileBar& profiles)
    : dialogContext_{
          .commands = context.link.Commands(),
          .prompts = context.prompts,
          .paths = context.paths,
          .languageIndex = [&language = context.language] { return language.Index(); },
          .selectProfile = [&profiles](int profile) { return profiles.SelectProfile(profile); },
          .reloadProfileFromKeyboard =
              [&profiles] {
                // The reload sets the lighting profile number but does not redraw the panel, so
                // the lighting has to be shown after it.
                profiles.ReloadProfileFromKeyboard(kTextChangesKeptOnArrival);
                // The new profile's lighting, user modes and colours, as its Profile button shows
                // them.
                profiles.ShowActiveProfileLighting();
              },
          .updateProfileButton = [&profiles] { profiles.UpdateProfileButton(); }},
      dialog_(std::make_unique<CZelvor_DlgProfile>(dialogContext_, &context.controls.Surface())) {
  CreateMainControls(context.controls, context.skin,
                     {.owner = ControlOwner::ProfileManager,
                      .onClick = [this](int) { ShowProfileManager(); },
                      .flipped = false});
}

ProfileManager::~ProfileManager() = default;

void ProfileManager::ShowProfileManager() {
  dialog_->Open();
}

}  // namespace ui
