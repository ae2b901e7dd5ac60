// The lower part of the window: the profile buttons, the report rate, the default button, the
// backup and restore menu, the links, and Apply with its progress animation. Apply is enabled
// while the ledger holds changes, and writes them; the bar owns the switch of the keyboard's
// active profile.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/text_keys.hpp"
#include "model/apply.hpp"
#include "model/notice.hpp"
#include "ui/main/apply_animation.hpp"
#include "ui/main/assignment_opener.hpp"
#include "ui/main/key_captions.hpp"
#include "ui/main/lighting_control.hpp"
#include "ui/main/main_context.hpp"
#include "ui/main/undo_redo.hpp"

namespace ui {

// The backup and restore menu's commands.
inline constexpr int kCommandRestore = 32776;
inline constexpr int kCommandBackup = 32777;

// What the user is told when a configuration read afresh keeps their unapplied changes on top.
inline constexpr app::TextKey kTextChangesKeptOnArrival = "CHANGES_KEPT_ARRIVAL";
inline constexpr app::TextKey kTextChangesKeptElsewhere = "CHANGES_KEPT_ELSEWHERE";

class ProfileBar {
 public:
  // Creates the bar's controls; Apply starts disabled.
  ProfileBar(const MainContext& context, LightingControl& lighting, KeyCaptions& captions,
             AssignmentOpener& opener, UndoRedo& undoRedo);

  void Relabel();
  // The button menu's entry for the rules window.
  void OnRulesMenu(std::function<void()> open) { openRules_ = std::move(open); }

  // The ledger holds changes not yet applied.
  bool ChangesPending() const;

  // The profile buttons: the lighting profile becomes n and, unless it is already, the
  // keyboard's active profile too.
  void SelectLightingProfile(int n);
  // Makes profile n active (3 and above mean 0; a negative n changes nothing on the keyboard)
  // after asking what becomes of pending changes. False when a configuration dialog is open.
  bool SelectProfile(int n);
  // The switch the focused application's rule asks for: profile n becomes active and the window
  // follows, as with the profile buttons, but nothing is asked. Edits not applied stay in the
  // ledger under their own profile, still pending, for the next Apply. False, changing nothing,
  // while a configuration dialog is open or when the keyboard refuses.
  bool SwitchByRule(int n);
  // The ledger's changes go to the working profile file and to every profile they touch; what the
  // keyboard does not take stays, and the user is told. True when nothing is left to apply.
  bool ApplyChanges();
  // The default button: asks, resets the shown keys (and the lighting in the lighting view) and
  // applies.
  void RestoreDefaults();
  void Backup();
  void Restore();
  // A keyboard arrived, or its profile was switched: its configuration becomes the working model
  // with the ledger's changes made again on top (the user is told with the text when there were
  // any), and the profile buttons and the lighting profile follow the keyboard's active profile.
  void ReloadProfileFromKeyboard(app::TextKey changesKeptText);
  // The same with the configuration read already (model::ReadConfigurationBytes).
  void ShowReloaded(const std::optional<std::vector<uint8_t>>& configuration,
                    app::TextKey changesKeptText);
  // A write to the keyboard left unfinished (cut off by a kill or a power cut, or not all taken by
  // the keyboard), asked at an arrival while the ledger is empty: whether to write that
  // configuration again, or to keep what the keyboard holds. No forgets the record; Yes writes it,
  // and the record goes once the keyboard takes all of it.
  void ResumeInterruptedWrite();
  // The lighting of the keyboard's active profile, shown as its Profile button shows it.
  void ShowActiveProfileLighting();
  // The profiles button names the working profile file, or says there is no keyboard.
  void UpdateProfileButton();

 private:
  void OnClick(int id);
  void CheckProfileButton(int profile);
  void ShowMenu();
  void OpenLink(int id);
  void ShowLightingOf(int n);
  void ShowPending();
  void TellNotTaken(const model::ChangesApplied& outcome);
  void TellNotice(const model::Notice& notice);

  const MainContext& context_;
  LightingControl& lighting_;
  KeyCaptions& captions_;
  AssignmentOpener& opener_;
  UndoRedo& undoRedo_;
  ApplyAnimation animation_;
  std::function<void()> openRules_;
  bool askingToApply_ = false;  // the question is on screen; a second switch does not ask again
  model::Ledger::Subscription ledgerNotices_;
  WindowNotices::Subscription windowNotices_;
};

}  // namespace ui
