// The lower part of the window: the profile buttons, the report rate, the default button, the
// backup and restore menu, the links, and Apply with its progress animation. It owns the
// changes-pending state, which is the Apply button's enabled state, and the switch of the
// keyboard's active profile.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/notice.hpp"
#include "ui/main/apply_animation.hpp"
#include "ui/main/assignment_opener.hpp"
#include "ui/main/key_captions.hpp"
#include "ui/main/lighting_control.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

// The backup and restore menu's commands.
inline constexpr int kCommandRestore = 32776;
inline constexpr int kCommandBackup = 32777;

class ProfileBar {
 public:
  // Creates the bar's controls; Apply starts disabled.
  ProfileBar(const MainContext& context, LightingControl& lighting, KeyCaptions& captions,
             AssignmentOpener& opener);

  void Relabel();
  // Hears each time the window shows a profile as the active one: a button, a rule, a reload.
  void OnProfileShown(std::function<void()> shown) { profileShown_ = std::move(shown); }

  bool ChangesPending() const { return changesPending_; }
  void SetChangesPending(bool pending);

  // The profile buttons: the lighting profile becomes n and, unless it is already, the
  // keyboard's active profile too.
  void SelectLightingProfile(int n);
  // Makes profile n active (3 and above mean 0; a negative n changes nothing on the keyboard)
  // after asking what becomes of pending changes. False when a configuration dialog is open.
  bool SelectProfile(int n);
  // The switch the focused application's rule asks for: profile n becomes active and the window
  // follows, as with the profile buttons, but nothing is asked. Edits not applied stay in the
  // working model under their own profile, still pending, and the next Apply writes every
  // profile. False, changing nothing, while a configuration dialog is open or when the keyboard
  // refuses.
  bool SwitchByRule(int n);
  // Pending key changes go to the working profile file and to the keyboard's active profile.
  void ApplyChanges();
  // The default button: asks, resets the shown keys (and the lighting in the lighting view) and
  // applies.
  void RestoreDefaults();
  void Backup();
  void Restore();
  // A keyboard arrived, or its profile was switched: its configuration becomes the working model,
  // nothing is pending, and the profile buttons and the lighting profile follow the keyboard's
  // active profile.
  void ReloadProfileFromKeyboard();
  // The same with the configuration read already (model::ReadConfigurationBytes).
  void ShowReloaded(const std::optional<std::vector<uint8_t>>& configuration);
  // The profiles button names the working profile file, or says there is no keyboard.
  void UpdateProfileButton();

 private:
  void OnClick(int id);
  void CheckProfileButton(int profile);
  void ShowMenu();
  void OpenLink(int id);
  void ReloadWorkingFile();
  void ShowLightingOf(int n);
  void TellNotice(const model::Notice& notice);

  const MainContext& context_;
  LightingControl& lighting_;
  KeyCaptions& captions_;
  AssignmentOpener& opener_;
  ApplyAnimation animation_;
  std::function<void()> profileShown_;
  bool changesPending_ = false;
  bool pendingUnderAnotherProfile_ = false;  // a rule switched profiles with edits pending
  bool askingToApply_ = false;  // the question is on screen; a second switch does not ask again
};

}  // namespace ui
