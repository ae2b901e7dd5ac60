#include "ui/main/zelvor_dlg.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include "app/language.hpp"
#include "app/main_messages.hpp"
#include "platform/atomic_file.hpp"
#include "platform/registry_store.hpp"
#include "store/user_folder.hpp"
#include "ui/main/accessible_names.hpp"
#include "ui/main/desktop_tray_icon.hpp"
#include "ui/main/dialog_assignments.hpp"
#include "ui/main/firmware_check.hpp"
#include "ui/main/keyboard_focus.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {

// The base class is built first and reads `services` before it is moved from. `suppressAutoOpen_`
// then has to read the member `services_`, which is declared ahead of it.
CZelvorDlg::CZelvorDlg(MainWindowServices services)
    : CBaseDialog(nullptr, services.paths.mainSkin, services.paths.skinsDir),
      services_(std::move(services)),
      suppressAutoOpen_(services_.suppressAutoOpen) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);  // no taskbar button until opened
  HandleMessages();
}

// Workers waiting on the window are released before they are stopped, and the keyboard's events
// stop before the parts they reach go.
CZelvorDlg::~CZelvorDlg() {
  Messages().Close();
  // Null when the window is destroyed without its initialisation having run.
  if (presence_) presence_->Shutdown();
  // Members go in reverse order of declaration, so left to itself the link would outlive the parts
  // declared after it. The reset makes it go first.
  link_.reset();
}

// The link and the parts that follow the keyboard come first, so that a keyboard there at start
// is read while the window makes itself. The language is known first: the reads name macros in
// it.
void CZelvorDlg::ReachKeyboard() {
  language_.SetIndex(app::NotificationLanguageIndex(app::CurrentLanguageIndex()));
  const store::UserPaths userPaths = store::ResolveUserPaths();
  // What writes of an earlier run that was killed left in the user's folders.
  store::RemoveAbandonedWrites(userPaths);
  platform::RemoveAbandonedTemporaries(platform::RegistryStore::ForCurrentUser().File());
  link_ = services_.linkKeyboard();
  skin_ = MainSkin::Load(services_.paths);
  status_ = std::make_unique<StatusLine>(*this);
  context_ = std::make_unique<MainContext>(MainContext{*this, *link_, keyboardEvents_, models_,
                                                       facts_, lighting_, platform::Prompts(),
                                                       language_, services_.paths, skin_,
                                                       *status_, notices_});
  tray_ = std::make_unique<TrayState>(*context_, *services_.tray,
                                      [this](int command) { OnCommand(command); });
  parking_ = std::make_unique<WindowParking>(*this, *services_.tray);
  presence_ = std::make_unique<KeyboardPresence>(*context_, *tray_, suppressAutoOpen_,
                                                 [this] { KeyboardWentAway(); });
  presence_->Start();
}

// The initialisation, in order. The window is never shown here: only "OPEN" or the tray's Open
// show it.
void CZelvorDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  setWindowIcon(IconFile(services_.paths.programDir / "icons", kIconNoKeyboard));
  initDone_ = false;
  CreateParts();
  model::NewModel(models_);
  launches_ = std::make_unique<LaunchListener>(Messages());
  // Made on a thread of their own: the program never waits on them, only other programs do.
  namedEvents_ = std::async(std::launch::async, [prefix = services_.eventPrefix] {
    return std::make_unique<platform::NamedEvents>(prefix, kNamedEventCount);
  });
  Messages().Post(app::kMessageInit, app::kTagInit, 0);
  Messages().Send(app::kMessageLanguage, app::kLanguageTag, language_.Index());
  CompleteSkinPictures();  // decoded while the window was made
  previewPainter_->StartTimer();
}

void CZelvorDlg::CreateParts() {
  CreateMainControls(*this, skin_,
                     {.owner = ControlOwner::Window,
                      .onClick = [this](int id) { OnCommand(id); },
                      .flipped = false});
  helpAndAbout_ = std::make_unique<HelpAndAbout>(*context_);
  lightingPanel_ = std::make_unique<LightingPanel>(*context_);
  if (!services_.assignments) services_.assignments = MakeAssignmentDialog();
  view_ = std::make_unique<KeyboardView>(*context_, *lightingPanel_, *services_.assignments);
  captions_ = std::make_unique<KeyCaptions>(*context_, *view_);
  undoRedo_ = std::make_unique<UndoRedo>(*context_);
  profiles_ = std::make_unique<ProfileBar>(*context_, *lightingPanel_, *captions_,
                                           *services_.assignments, *undoRedo_);
  focus_ = std::make_unique<FocusFollowing>(
      *context_, [this](int n) { return profiles_->SwitchByRule(n); }, services_.watchDesktopFocus);
  if (services_.joinSessionBus) {
    bus_ = std::make_unique<SessionBus>(*context_, *focus_,
                                        [this](int n) { return profiles_->SwitchByRule(n); });
  }
  profileManager_ = std::make_unique<ProfileManager>(*context_, *profiles_);
  outsideChanges_ = std::make_unique<OutsideChanges>(*context_);
  rulesWindow_ = std::make_unique<FocusRulesWindow>(*context_, *focus_);
  services_.tray->AddToggle(
      kCommandPauseFollowing, [this] { return language_.Text("MENU_PAUSE_FOLLOWING"); },
      [this] { return focus_->Paused(); });
  profiles_->OnRulesMenu([this] { rulesWindow_->Show(); });
  previewPainter_ = std::make_unique<LightingPreviewPainter>(*context_, *lightingPanel_);
  OrderMainFocus(*this, *this);
}

// The window's own assignment dialog.
std::unique_ptr<AssignmentOpener> CZelvorDlg::MakeAssignmentDialog() {
  return std::make_unique<DialogAssignments>(*context_, services_.clock);
}

// The window's own messages; the parts register theirs.
void CZelvorDlg::HandleMessages() {
  Messages().HandleTagged(app::kMessageInit, app::kTagInit,
                          [this](platform::LParam) { DeferredInit(); });
  // A launch while a question is up shows the window and asks nothing more: questions never stack.
  Messages().HandleTagged(app::kMessageOpen, app::kTagOpen, [this](platform::LParam) {
    const bool asking = platform::QuestionsOpen();
    OpenMainWindow();
    tray_->CreateIcon();  // after the first opening, when one was to come
    if (asking) return;
    if (!CheckFirmwareVersion(*link_, platform::Prompts(), services_.paths.helpDir)) {
      services_.endProcess(0);
    }
  });
  Messages().HandleTagged(app::kMessageKill, app::kTagKill,
                          [this](platform::LParam) { ExitCommand(); });
  Messages().HandleTagged(app::kMessageReloadProfile, app::kTagProf, [this](platform::LParam) {
    const model::KeyboardArrival arrival = presence_->TakeArrival();
    profiles_->ShowReloaded(arrival.configuration, kTextChangesKeptOnArrival);
    // Asked once the arrival is taken in: the worker that sent it is not kept waiting.
    QTimer::singleShot(0, this, [this] { profiles_->ResumeInterruptedWrite(); });
    // A window about to open shows itself before the keyboard takes the user mode's colours.
    lightingPanel_->ShowAttached(
        arrival, suppressAutoOpen_ ? KeyboardColours::Now : KeyboardColours::OnceTheWindowHasDrawn);
  });
  Messages().HandleTagged(app::kMessageKeyboardGone, 0, [this](platform::LParam) {
    CloseSecondaryWindows();
    setFocus();
  });
  Messages().HandleTagged(app::kMessageLanguage, app::kLanguageTag,
                          [this](platform::LParam index) { Relabel(static_cast<int>(index)); });
}

void CZelvorDlg::DeferredInit() {
  profiles_->UpdateProfileButton();
  initDone_ = true;
  // Read before the presence goes on: its first arrival posts the opening and then suppresses
  // any other.
  const bool openingToCome = !suppressAutoOpen_;
  if (!openingToCome) tray_->CreateIcon();
  presence_->WindowReady();
  parking_->AfterStart(openingToCome);
}

void CZelvorDlg::OnCommand(int command) {
  switch (command) {
    case kCommandOpen:
      OpenMainWindow();
      break;
    case kCommandAbout:
      helpAndAbout_->OpenAboutBox();
      break;
    case kCommandExit:
    case kCommandExitAlso:
    case control::kClose:
      ExitCommand();
      break;
    case kCommandPauseFollowing:
      // A pause that cannot be stored still holds for this run.
      static_cast<void>(focus_->SetPaused(!focus_->Paused()));
      if (bus_) bus_->Announce();
      break;
    case control::kMinimize:
      parking_->Minimise();
      break;
    case control::kHelp:
      helpAndAbout_->OpenHelp();
      break;
    case control::kOk:
      accept();
      break;
    case control::kCancel:
      reject();
      break;
    default:
      break;
  }
}

void CZelvorDlg::OpenMainWindow() {
  if (presence_->LastDeviceCount() == 0) {
    if (platform::QuestionsOpen()) return;
    platform::Prompts().Message(nullptr, language_.Text("MAIN_NO_DEVICE_PROMPT"), QString(),
                                platform::PromptButtons::Ok, platform::PromptIcon::Information);
    return;
  }
  parking_->Open();
}

// A window on screen says why before it goes: the line stays readable for a moment, and a
// keyboard back by then keeps the window where it is.
void CZelvorDlg::KeyboardWentAway() {
  if (!isVisible()) {
    parking_->PutAway();
    return;
  }
  status_->Show(language_.Text("KEYBOARD_GONE"));
  QTimer::singleShot(services_.keyboardGoneNotice, this, [this] {
    if (presence_->LastDeviceCount() == 0) parking_->PutAway();
  });
}

void CZelvorDlg::CloseSecondaryWindows() {
  helpAndAbout_->CloseAboutBox();
  services_.assignments->CloseDialog();
  profileManager_->CloseDialog();
  rulesWindow_->CloseDialog();
}

void CZelvorDlg::Relabel(int languageIndex) {
  language_.SetIndex(languageIndex);
  qtTexts_.Follow(language_.Text("LANGUAGE_LOCALE"));
  setWindowTitle(language_.Text("MAIN_CAPTION"));
  LabelFrameButtons(*this, language_);
  view_->Relabel();
  profiles_->Relabel();
  lightingPanel_->Relabel();
  helpAndAbout_->Relabel(languageIndex);
  if (tray_) tray_->Relabel();
  services_.assignments->Relabel(languageIndex);
  PresentMainControls(*this, language_);
}

// The orderly exit: hide, close the other windows, give up the instance, the named events and
// the tray icon, clear the pending state, free the models, end. Every question open is closed
// first, and the exit runs once they have returned to their askers.
void CZelvorDlg::ExitCommand() {
  platform::CloseAfterQuestions(*this, platform::WhoseQuestions::All, [this] { ExitSteps(); });
}

void CZelvorDlg::ExitSteps() {
  parking_->Leave();
  CloseSecondaryWindows();
  services_.instanceLock.reset();
  launches_->Stop();
  if (namedEvents_.valid()) namedEvents_.get()->Close();
  services_.tray->Remove();
  {
    const auto lock = models_.LockModel();
    models_.Changes().Clear();
  }
  model::NewModel(models_);  // under the model lock
  Messages().Close();
  presence_->Shutdown();
  services_.quit();
}

// Alt+F4 and Cancel only put the window away; the program stays in the notification area (or
// in the taskbar, where the desktop has none).
void CZelvorDlg::closeEvent(QCloseEvent* event) {
  event->ignore();
  parking_->PutAway();
}

void CZelvorDlg::reject() {
  parking_->PutAway();
}

// OK applies, then puts the window away.
void CZelvorDlg::accept() {
  profiles_->ApplyChanges();
  parking_->PutAway();
}

// Enter and Escape never close the window; F1 is help.
void CZelvorDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_F1) {
    helpAndAbout_->OpenHelp();
    return;
  }
  CBaseDialog::keyPressEvent(event);
}

}  // namespace ui
