// The profiles button and the profile manager it opens: one dialog, made with the window and
// reused for every opening. The manager switches the profile through the profile bar, so that a
// switch from it asks about pending changes as the profile buttons do.
#pragma once

#include <memory>

#include "ui/dialogs/profile_manager_dlg.hpp"
#include "ui/main/main_context.hpp"
#include "ui/main/profile_bar.hpp"

namespace ui {

class ProfileManager {
 public:
  // Creates the profiles button.
  ProfileManager(const MainContext& context, ProfileBar& profiles);
  ~ProfileManager();

  // Runs the profile manager modally.
  void ShowProfileManager();
  // Cancels it when it is open (the keyboard went away, the program ends).
  void CloseDialog() { dialog_->CloseIfOpen(); }

 private:
  ProfileManagerContext dialogContext_;
  std::unique_ptr<CZelvor_DlgProfile> dialog_;
};

}  // namespace ui
