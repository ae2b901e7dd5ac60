/*
 * Puts the profile buttons, Apply, defaults, backup, restore and the links to work on the shared
 * model, its ledger of unapplied changes and the keyboard. Clicks arrive in OnClick; shortcuts and
 * the apply message go straight to their methods. Ledger notices lead to ShowPending, which
 * enables or disables Apply, and ApplyChanges hands the ledger to model::ApplyLedger. A profile
 * switch first settles pending changes, except in SwitchByRule, and then tells
 * WindowEvent::ProfileShown so that other listeners follow. Configurations read from the keyboard
 * come in through ShowReloaded, which moves the buttons and the lighting profile to the active
 * profile.
 */
#include "ui/main/profile_bar.hpp"

#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <array>
#include <filesystem>

#include "app/main_messages.hpp"
#include "app/skin_layout.hpp"
#include "device/result_codes.hpp"
#include "model/apply.hpp"
#include "model/apply_journal.hpp"
#include "model/configuration_text_files.hpp"
#include "model/keyboard_backup.hpp"
#include "model/ledger_description.hpp"
#include "model/profile_file.hpp"
#include "platform/launcher.hpp"
#include "store/app_settings.hpp"
#include "store/user_folder.hpp"
#include "ui/controls/color_static.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/language_menu.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

using control::kProfileButtons;
using control::kReportButtons;
// Profile files first; configuration texts (JSON) beside them.
// Apply writes to the keyboard, as saving does; Back Up saves elsewhere, Restore opens.
const QKeySequence kApplyKeys(Qt::CTRL | Qt::Key_S);
const QKeySequence kBackupKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
const QKeySequence kRestoreKeys(Qt::CTRL | Qt::Key_O);
constexpr const char* kProfileFilter = "(*.zvp) (*.zvp);;(*.json) (*.json);;(*.*) (*)";
constexpr const char* kFacebookDefault = "https://www.facebook.com/";
constexpr const char* kTwitterDefault = "https://twitter.com/";
constexpr std::string_view kTextChangesNotTaken = "CHANGES_NOT_TAKEN";
constexpr std::string_view kTextKeyboardNotAnswering = "KEYBOARD_NOT_ANSWERING";

struct Caption {
  int id;
  app::TextKey key;
};

constexpr Caption kCaptions[] = {
    {control::kProfile1, "PROFILE_1"},  {control::kProfile2, "PROFILE_2"},
    {control::kProfile3, "PROFILE_3"},  {control::kDefault, "PROFILE_DEFAULT"},
    {control::kApply, "PROFILE_APPLY"},
};

// The position found doubles as the profile number or the report rate index, so the order of the
// id arrays matters. An id that is not in the array gives -1, which OnClick takes as a sign to try
// the next group.
template <std::size_t N>
int IndexOf(const std::array<int, N>& ids, int id) {
  for (std::size_t i = 0; i < N; ++i) {
    if (ids[i] == id) return static_cast<int>(i);
  }
  return -1;
}

void SetButtonChecked(ControlHost& controls, int id, bool on) {
  if (auto* button = controls.ControlAs<CPngButton>(id)) button->SetChecked(on, true);
}

}  // namespace

// The subscriptions start in the initializer list, before the controls exist, so ShowPending has
// to cope with a missing Apply button. They are the last members and are therefore destroyed
// first, which ends the callbacks before the animation and the other members they reach.
ProfileBar::ProfileBar(const MainContext& context, LightingControl& lighting, KeyCaptions& captions,
                       AssignmentOpener& opener, UndoRedo& undoRedo)
    : context_(context),
      lighting_(lighting),
      captions_(captions),
      opener_(opener),
      undoRedo_(undoRedo),
      animation_(context),
      ledgerNotices_(
          context.models.Changes().Listen([this](const model::LedgerNotice&) { ShowPending(); })),
      windowNotices_(context.notices.Listen([this](const WindowNotice& notice) {
        if (notice.event == WindowEvent::LightingViewOpening) {
          // The active profile is selected again, which settles unapplied key changes.
          SelectProfile(context_.link.Commands().GetActiveProfile());
        } else if (notice.event == WindowEvent::ConfigurationChangedElsewhere) {
          ReloadProfileFromKeyboard(kTextChangesKeptElsewhere);
        }
      })) {
  CreateMainControls(context.controls, context.skin,
                     {.owner = ControlOwner::ProfileBar,
                      .onClick = [this](int id) { OnClick(id); },
                      .flipped = false});
  if (QWidget* progress = context.controls.Control(control::kProgress)) progress->hide();
  // No ledger notice is needed to set the first state: the button has just been created, and this
  // call matches it to the ledger.
  ShowPending();
  // The message applies without looking at the button and answers 1 once ApplyChanges has
  // returned, whatever the keyboard took.
  context.controls.Messages().Handle(app::kMessageApplyShortcut,
                                     [this](platform::WParam, platform::LParam) {
                                       ApplyChanges();
                                       return platform::LResult{1};
                                     });
  QWidget& window = context.controls.Surface();
  // The window is the parent of each QShortcut and the context of its connection, so both end with
  // the window and the shortcuts need no member here.
  const auto shortcut = [&window](const QKeySequence& keys, auto action) {
    QObject::connect(new QShortcut(keys, &window), &QShortcut::activated, &window, action);
  };
  shortcut(kApplyKeys, [this] {
    // A shortcut fires whatever the state of the button, so the enabled state is checked here.
    // With an empty ledger the keys do nothing, just as a disabled button would.
    if (QWidget* apply = context_.controls.Control(control::kApply); apply && apply->isEnabled()) {
      ApplyChanges();
    }
  });
  shortcut(kRestoreKeys, [this] { Restore(); });
  shortcut(kBackupKeys, [this] { Backup(); });
}

void ProfileBar::Relabel() {
  for (const Caption& c : kCaptions) {
    SetButtonCaption(context_.controls, c.id, context_.language.Text(c.key));
  }
  SetButtonTooltip(context_.controls, control::kMenu, context_.language.Text("MAIN_MENU_PROMPT"));
  if (auto* label = context_.controls.ControlAs<ColorStatic>(control::kReportLabel)) {
    label->setText(LightText("Usb"));
  }
  // The profiles button is relabelled through its own method, because its caption is a file name
  // or a translated text depending on whether the keyboard answers.
  UpdateProfileButton();
}

// The model lock covers just this look at the ledger and is released on return. A caller that
// shows a prompt afterwards must ask again, since the answer may have changed by then.
bool ProfileBar::ChangesPending() const {
  const auto lock = context_.models.LockModel();
  return !context_.models.Changes().NothingPending();
}

void ProfileBar::ShowPending() {
  if (QWidget* apply = context_.controls.Control(control::kApply)) {
    apply->setEnabled(ChangesPending());
  }
}

// Profile and report rate ids are looked up by position, so the second entry of kProfileButtons
// gives profile 1. An id that belongs to no group is ignored.
void ProfileBar::OnClick(int id) {
  if (const int profile = IndexOf(kProfileButtons, id); profile >= 0) {
    SelectLightingProfile(profile);
  } else if (const int rate = IndexOf(kReportButtons, id); rate >= 0) {
    lighting_.ChangeReportRate(rate);
  } else if (id == control::kApply) {
    ApplyChanges();
  } else if (id == control::kDefault) {
    RestoreDefaults();
  } else if (id == control::kMenu) {
    ShowMenu();
  } else if (id == control::kLinkSite || id == control::kLinkFacebook ||
             id == control::kLinkTwitter) {
    OpenLink(id);
  }
}

// The lighting is shown first, even when n is already active, since the panel may be showing
// another profile. The button is checked only after SelectProfile succeeds, so a refused switch
// does not move the mark to n.
void ProfileBar::SelectLightingProfile(int n) {
  ShowLightingOf(n);
  if (context_.link.Commands().GetActiveProfile() == n) return;
  if (!SelectProfile(n)) return;
  CheckProfileButton(n);
}

bool ProfileBar::SelectProfile(int n) {
  // With three profiles, 2 stays 2 and 3 becomes 0. A negative number passes through unchanged, as
  // happens when the active profile is selected again and no keyboard answers.
  const int profile = n >= device::kProfileCount ? 0 : n;
  if (opener_.ConfigurationDialogOpen()) {
    context_.prompts.Message(&context_.controls.Surface(),
                             context_.language.Text("PROFILE_SEELCT_PROMPT2"), QString(),
                             platform::PromptButtons::Ok, platform::PromptIcon::Information);
    return false;
  }
  // The prompt can let other events run, and one of them may ask for a switch too. That inner call
  // finds askingToApply_ set, skips the question and goes on to the switch with the ledger
  // untouched.
  if (ChangesPending() && !askingToApply_) {
    askingToApply_ = true;
    const platform::PromptAnswer answer = context_.prompts.Message(
        &context_.controls.Surface(), context_.language.Text("PROFILE_SELECT_PROMPT"), QString(),
        platform::PromptButtons::YesNoDefaultNo, platform::PromptIcon::Question);
    askingToApply_ = false;
    // Closed under the asker (the program ends, the dialog that asked closes): nothing changes.
    if (answer == platform::PromptAnswer::Cancel) return false;
    if (answer == platform::PromptAnswer::Yes) {
      // What the keyboard did not take stays to be applied, in the profile it was made in.
      if (!ApplyChanges()) return false;
    } else {
      // This branch is reached for No alone, since Cancel and Yes are handled above. Discard
      // changes the ledger and the working model together, so the model lock is held over it.
      const auto lock = context_.models.LockModel();
      context_.models.Changes().Discard(context_.models.Working());
    }
  }
  // The switch comes after the pending changes are settled, so edits the user agreed to apply are
  // written before another profile becomes active. If the keyboard refuses, no ProfileShown is
  // told and the caption stays.
  if (context_.link.Commands().SetActiveProfile(profile) != device::kOk) {
    TellNotice({kTextKeyboardNotAnswering, {}});
    return false;
  }
  context_.notices.Tell({WindowEvent::ProfileShown});
  UpdateProfileButton();
  return true;
}

// Being active already counts as success, even with a configuration dialog open. Otherwise the
// keyboard switches first and the window follows, so a refusal leaves the panel and the buttons as
// they were.
bool ProfileBar::SwitchByRule(int n) {
  device::CommandSet& commands = context_.link.Commands();
  if (commands.GetActiveProfile() == n) return true;
  if (opener_.ConfigurationDialogOpen()) return false;
  if (commands.SetActiveProfile(n) != device::kOk) return false;
  ShowLightingOf(n);
  CheckProfileButton(n);
  // Told after ShowLightingOf has read the new profile's settings, because listeners such as
  // SessionBus take the lighting values from the context when the notice arrives.
  context_.notices.Tell({WindowEvent::ProfileShown});
  UpdateProfileButton();
  return true;
}

void ProfileBar::ShowLightingOf(int n) {
  // The shared profile number is set before the settings are read and the panel is drawn, so that
  // code reading it during those calls sees n and not the profile shown before.
  context_.lighting.lightingProfile = n;
  lighting_.ReadLightingSettings();
  lighting_.ShowUserModesOf(n);
  lighting_.RefreshLightingPanel();
  if (lighting_.LightingViewOn()) lighting_.LeaveLightingView();
}

// The result is taken from the ledger after the write, not from the outcome: false means something
// is still pending. SelectProfile relies on this to stay in the old profile when the keyboard did
// not take everything.
bool ProfileBar::ApplyChanges() {
  animation_.Start();
  const model::ChangesApplied outcome =
      model::ApplyLedger(context_.models, context_.facts, context_.link.Commands(),
                         model::ApplyScope::ChangedProfiles);
  if (outcome.apply.notice) TellNotice(*outcome.apply.notice);
  TellNotTaken(outcome);
  // The animation ends after the messages, so it is finished only once the user has answered them.
  animation_.Finish();
  return !ChangesPending();
}

// One message for everything the keyboard did not take, naming the profiles.
void ProfileBar::TellNotTaken(const model::ChangesApplied& outcome) {
  // The names are collected before anything is shown. If profiles 0 and 2 were refused, their two
  // names are joined by a comma into one message; if none was, the string stays empty and no
  // message appears.
  std::string profiles;
  for (int p = 0; p < device::kProfileCount; ++p) {
    if (!outcome.refused[static_cast<std::size_t>(p)]) continue;
    if (!profiles.empty()) profiles += ", ";
    profiles += model::ProfileName(p, context_.language.Index());
  }
  if (!profiles.empty()) TellNotice({kTextChangesNotTaken, profiles});
}

void ProfileBar::RestoreDefaults() {
  const platform::PromptAnswer answer = context_.prompts.Message(
      &context_.controls.Surface(), context_.language.Text("MAIN_PROMPT_DEFAULT"), QString(),
      platform::PromptButtons::YesNoDefaultNo, platform::PromptIcon::Question);
  // Anything but Yes leaves the keys alone, and that includes a prompt that was closed without an
  // answer.
  if (answer != platform::PromptAnswer::Yes) return;
  // The resets come before ApplyChanges so that one write carries them all. Lighting is reset only
  // while its view is open, so defaults chosen in the key view leave the lighting as it is.
  captions_.ResetProfileKeys();
  if (lighting_.LightingViewOn()) lighting_.RestoreDefaultLighting();
  ApplyChanges();
}

void ProfileBar::Backup() {
  const std::optional<QString> file = context_.prompts.SaveFile(
      &context_.controls.Surface(), context_.language.Text("FILE_TITLE_BACKUP"), "*.zvp",
      kProfileFilter);
  if (!file) return;
  // The whole configuration as the window holds it, unapplied changes and texts included; it
  // needs no keyboard.
  const std::string path = model::WithProfileExtension(file->toStdString()).string();
  // The format is chosen from the path after WithProfileExtension has settled it, so the name
  // written and the format always agree. Both functions take the models and a path and return
  // whether the file was written.
  const auto save = model::IsConfigurationTextFile(path) ? model::SaveModelAsText
                                                         : model::SaveModelAs;
  if (!save(context_.models, path)) TellNotice({"BACKUP_NOT_WRITTEN", path});
}

void ProfileBar::Restore() {
  const std::optional<QString> file = context_.prompts.OpenFile(
      &context_.controls.Surface(), context_.language.Text("FILE_TITLE_RESTORE"), "*.zvp",
      kProfileFilter);
  if (!file) return;
  // The lambda limits the model lock to the restore itself. The messages below wait for the user,
  // and holding the lock through them would keep others from the model all that time.
  const model::RestoreOutcome outcome = [&] {
    auto modelLock = context_.models.LockModel();
    const auto restore = model::IsConfigurationTextFile(file->toStdString())
                             ? model::RestoreConfigurationText
                             : model::RestoreProfileFile;
    return restore(context_.models, context_.facts, context_.link.Commands(),
                   file->toStdString());
  }();
  // Notices are shown before the result is checked, so a restore that failed still tells the user
  // why.
  for (const model::Notice& notice : outcome.notices) TellNotice(notice);
  if (!outcome.restored) return;
  // What did not reach the keyboard stays in the ledger, so that Apply can write it once it is back.
  if (outcome.apply) TellNotTaken(*outcome.apply);
}

void ProfileBar::ReloadProfileFromKeyboard(app::TextKey changesKeptText) {
  // The folder is made sure of before ShowReloaded, since taking the configuration writes the
  // working file.
  store::EnsureUserFolder(store::ResolveUserPaths());
  ShowReloaded(model::ReadConfigurationBytes(context_.link.Commands(), context_.facts,
                                             context_.language.Index()),
               changesKeptText);
}

// The configuration may be absent when the read failed; it is handed on as it is, and
// TakeConfiguration decides what that means for the model. The buttons and the lighting profile
// are set from the keyboard's answer, not from what the window showed before.
void ProfileBar::ShowReloaded(const std::optional<std::vector<uint8_t>>& configuration,
                              app::TextKey changesKeptText) {
  const model::ReloadOutcome reload = model::TakeConfiguration(context_.models, configuration);
  context_.notices.Tell({WindowEvent::ProfileShown});
  if (reload.WorkingFileWriteFailed()) {
    TellNotice({"WORKING_FILE_NOT_WRITTEN", reload.workingFile.string()});
  }
  // Said in passing: the read may answer another program, which waits for the window meanwhile.
  if (reload.changesKept) context_.status.Show(context_.language.Text(changesKeptText));
  const int active = context_.link.Commands().GetActiveProfile();
  // When no valid profile is reported, for instance -1 without a keyboard, the checked button and
  // the lighting profile keep their values. UpdateProfileButton still runs and then shows the
  // default name.
  if (active >= 0 && active < device::kProfileCount) {
    CheckProfileButton(active);
    context_.lighting.lightingProfile = active;
  }
  UpdateProfileButton();
}

void ProfileBar::ShowActiveProfileLighting() {
  const int active = context_.link.Commands().GetActiveProfile();
  if (active >= 0 && active < device::kProfileCount) ShowLightingOf(active);
}

// While the ledger holds entries (a write of this run that the keyboard did not take, kept over an
// unplug), nothing is asked: the next Apply writes them, and a whole write removes the record.
void ProfileBar::ResumeInterruptedWrite() {
  if (ChangesPending()) return;
  const std::optional<model::Model> interrupted = model::InterruptedWrite();
  if (!interrupted) return;
  // Yes goes on to the write, No drops the record, and a prompt closed without an answer does
  // neither, so the record is there to be asked about at a later call. The ledger is checked again
  // after the answer because changes may have come in while the question was open, and writing the
  // old configuration would then cut across them.
  const platform::PromptAnswer answer = context_.prompts.Message(
      &context_.controls.Surface(), context_.language.Text("APPLY_INTERRUPTED"), QString(),
      platform::PromptButtons::YesNo, platform::PromptIcon::Warning);
  // No keeps the keyboard's configuration, which the arrival made the working file already.
  if (answer == platform::PromptAnswer::No) {
    model::ForgetInterruptedWrite();
    return;
  }
  // The write removes the record once the keyboard takes all of it; one it refuses keeps the
  // record, and its changes stay in the ledger for Apply.
  if (answer != platform::PromptAnswer::Yes || ChangesPending()) return;
  const model::RestoreOutcome outcome = model::RestoreConfiguration(
      context_.models, context_.facts, context_.link.Commands(), *interrupted,
      context_.language.Text("PROFILE_APPLY").toStdString());
  for (const model::Notice& notice : outcome.notices) TellNotice(notice);
  if (outcome.apply) TellNotTaken(*outcome.apply);
}

// Any active profile number from 0 up counts as a keyboard being there. The caption then names the
// file at WorkingProfilePath(0), whichever profile is active.
void ProfileBar::UpdateProfileButton() {
  const bool known = context_.link.Commands().GetActiveProfile() >= 0;
  const QString caption =
      known ? QString::fromStdString(store::WorkingProfilePath(0).filename().string())
            : context_.language.Text("DEFAULT_PROFILE_NAME");
  SetButtonCaption(context_.controls, control::kProfiles, caption);
  SetButtonTooltip(context_.controls, control::kProfiles,
                   context_.language.Text("PROFILE_TIP") + caption);
}

// Sets every button on each call, so checking one clears the others. A number outside the array,
// such as -1, would clear them all, which is why ShowReloaded checks the range first.
void ProfileBar::CheckProfileButton(int profile) {
  for (std::size_t p = 0; p < kProfileButtons.size(); ++p) {
    SetButtonChecked(context_.controls, kProfileButtons[p], static_cast<int>(p) == profile);
  }
}

// Each entry shows its shortcut. Opened from the keyboard, the menu drops from its button.
void ProfileBar::ShowMenu() {
  // popup returns at once, so the menu has to outlive this method. It is made on the heap and
  // deletes itself when it closes.
  auto* menu = new QMenu(&context_.controls.Surface());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Qt draws the text after the tab in the shortcut column. It is display only: the keys
  // themselves work through the QShortcut objects made in the constructor, from the same
  // constants.
  const auto entry = [this](app::TextKey key, const QKeySequence& keys) {
    return context_.language.Text(key) + QLatin1Char('\t') +
           keys.toString(QKeySequence::NativeText);
  };
  QObject::connect(menu->addAction(entry("MENU_1", kRestoreKeys)), &QAction::triggered, menu,
                   [this] { Restore(); });
  QObject::connect(menu->addAction(entry("MENU_2", kBackupKeys)), &QAction::triggered, menu,
                   [this] { Backup(); });
  menu->addSeparator();
  undoRedo_.AddMenuEntries(*menu);
  // Without a callback from OnRulesMenu the entry and its separator are left out.
  if (openRules_) {
    menu->addSeparator();
    QObject::connect(menu->addAction(context_.language.Text("MENU_FOCUS_RULES")),
                     &QAction::triggered, menu, [this] { openRules_(); });
  }
  menu->addSeparator();
  AddLanguageMenu(*menu, context_);
  const QWidget* button = context_.controls.Control(control::kMenu);
  menu->popup(button && button->hasFocus() ? button->mapToGlobal(QPoint(0, button->height()))
                                           : QCursor::pos());
}

// Any id other than the first two falls to the last branch, so OnClick must pass only the three
// link ids. The constants are handed to ReadMakerLink beside the link wanted; the site takes its
// second argument from the skin.
void ProfileBar::OpenLink(int id) {
  std::string address;
  if (id == control::kLinkSite) {
    address = store::ReadMakerLink(store::MakerLink::Site, app::ReadSkinLink(context_.skin.file));
  } else if (id == control::kLinkFacebook) {
    address = store::ReadMakerLink(store::MakerLink::Facebook, kFacebookDefault);
  } else {
    address = store::ReadMakerLink(store::MakerLink::Twitter, kTwitterDefault);
  }
  // The desktop opens it; an address it cannot open leaves the window as it is.
  platform::CurrentLauncher().Open(address, {});
}

// Waits for the user to press Ok. The text is looked up at this moment, so it follows the language
// currently chosen.
void ProfileBar::TellNotice(const model::Notice& notice) {
  context_.prompts.Message(
      &context_.controls.Surface(),
      QString::fromStdString(model::NoticeText(notice, context_.language.Index())), QString(),
      platform::PromptButtons::Ok, platform::PromptIcon::Warning);
}

}  // namespace ui
