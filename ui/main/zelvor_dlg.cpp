/*
 * Builds the main window's parts and routes its messages, commands and keys to them. The
 * constructor registers the message handlers, OnInitDialog() creates the parts and opens the
 * keyboard link, and the init message it posts leads to DeferredInit(), which puts up the tray
 * icon. Buttons and the tray menu meet in OnCommand(), which opens, hides or ends the window. The
 * handlers use parts that exist only after CreateParts(), so none of them may run before
 * OnInitDialog(). ExitCommand() and the destructor both close the messages before they shut down
 * the presence.
 */
#include "ui/main/zelvor_dlg.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <iostream>

#include "app/language.hpp"
#include "app/shell/main_messages.hpp"
#include "platform/launcher.hpp"
#include "store/user_folder.hpp"
#include "ui/main/dialog_assignments.hpp"
#include "ui/main/firmware_check.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

struct Tooltip {
  int id;
  const char* key;
};

// Holds text keys, not texts, so that Relabel() can look each one up again after a language
// change.
constexpr Tooltip kFrameTooltips[] = {
    {control::kClose, "MAIN_CLOSE_PROMPT"},
    {control::kMinimize, "MAIN_MINIMIZE_PROMPT"},
    {control::kHelp, "MAIN_HELP_PROMPT"},
};

constexpr int kPreviewFirstTick = 100;
constexpr int kPreviewTick = 50;

}  // namespace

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

// The initialisation, in order. The window is never shown here: only "OPEN" or the tray's Open
// show it.
void CZelvorDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  setWindowIcon(QIcon(QString::fromStdString(
      (services_.paths.programDir / "icons" / (std::to_string(kIconNoKeyboard) + ".png"))
          .string())));
  initDone_ = false;
  // The link and the skin come before CreateParts(), which hands both to the context. The link is
  // opened only after it, since the device count is reported to `presence_`.
  link_ = services_.linkKeyboard();
  skin_ = MainSkin::Load(services_.paths);
  CreateParts();
  OpenKeyboardLink();
  model::NewModel(models_);
  store::EnsureUserFolder(store::ResolveUserPaths());
  launches_ = std::make_unique<LaunchListener>(Messages());
  setWindowTitle(language_.Text("MAIN_CAPTION"));
  namedEvents_ = std::make_unique<platform::NamedEvents>(services_.eventPrefix, kNamedEventCount);
  Messages().Post(app::kMessageInit, app::kTagInit, 0);
  // The first labels take the same way as a later language change, through the handler that calls
  // Relabel(), so the parts must already exist.
  Messages().Send(app::kMessageLanguage, app::kLanguageTag,
                  app::NotificationLanguageIndex(app::CurrentLanguageIndex()));
  CompleteSkinPictures();  // decoded while the window was made
  // One timer id serves two stages: the first shot at 100 kills itself and starts the repeating
  // 50, so the first Tick() comes at about 150.
  Messages().SetTimer(app::kTimerPreview, kPreviewFirstTick, [this] {
    Messages().KillTimer(app::kTimerPreview);
    Messages().SetTimer(app::kTimerPreview, kPreviewTick, [this] { previewPainter_->Tick(); });
  });
}

// Each part takes references to earlier ones, so the order is fixed: `view_` needs the lighting
// panel, `captions_` needs `view_`, `profiles_` needs both panel and captions. The header declares
// them in the same order, so each is destroyed before the parts it was given.
void CZelvorDlg::CreateParts() {
  context_ = std::make_unique<MainContext>(MainContext{*this, *link_, keyboardEvents_, models_,
                                                       facts_, lighting_, platform::Prompts(),
                                                       language_, services_.paths, skin_});
  CreateMainControls(*this, skin_,
                     {.owner = ControlOwner::Window,
                      .onClick = [this](int id) { OnCommand(id); },
                      .flipped = false});
  tray_ = std::make_unique<TrayState>(*services_.tray, *this, keyboardEvents_);
  presence_ = std::make_unique<KeyboardPresence>(*context_, *tray_, suppressAutoOpen_);
  lightingPanel_ = std::make_unique<LightingPanel>(*context_);
  // An opener supplied from outside is kept. From here on the pointer is set, and the later uses
  // do not check it.
  if (!services_.assignments) services_.assignments = MakeAssignmentDialog();
  view_ = std::make_unique<KeyboardView>(*context_, *lightingPanel_, *services_.assignments);
  captions_ = std::make_unique<KeyCaptions>(*context_, *view_);
  profiles_ =
      std::make_unique<ProfileBar>(*context_, *lightingPanel_, *captions_, *services_.assignments);
  outsideChanges_ = std::make_unique<OutsideChanges>(
      *context_, OutsideChanges::Reloads{[this] { profiles_->ReloadFromKeyboard(); },
                                         [this] {
                                           lightingPanel_->ReadLightingSettings();
                                           lightingPanel_->RefreshLightingPanel();
                                         }});
  // The panel is made before the captions and the profile bar, so its calls back to them are set
  // afterwards.
  lightingPanel_->SetHooks(
      {.refreshKeyButtons = [this] { captions_->RefreshKeyButtons(); },
       .selectProfile = [this](int n) { return profiles_->SelectProfile(n); }});
  previewPainter_ = std::make_unique<LightingPreviewPainter>(*context_, *lightingPanel_);
}

// The window's own assignment dialog; it reaches the parts made after it only once it opens.
std::unique_ptr<AssignmentOpener> CZelvorDlg::MakeAssignmentDialog() {
  return std::make_unique<DialogAssignments>(
      *context_, DialogAssignments::WindowCalls{
                     .setChangesPending = [this] { profiles_->SetChangesPending(true); },
                     .refreshKeyCaptions = [this] { captions_->RefreshKeyCaptions(); },
                     .clearKeyCaption = [this](int row) { captions_->ClearKeyCaption(row); },
                     .restoreKeyButton = [this](int id) { view_->RestoreKeyLook(id); }});
}

// The consumer unit, then the command unit; the keyboards counted then start the presence.
void CZelvorDlg::OpenKeyboardLink() {
  // A failed opening is only logged; start-up goes on with whatever count the link reports.
  if (const device::LinkOpening opening = link_->Open(&keyboardEvents_); !opening.Ok()) {
    std::cerr << "zelvor: " << opening.Failure() << '\n';
  }
  const int count = link_->DeviceCount();
  if (count == 0) suppressAutoOpen_ = true;
  presence_->DeviceCountChanged(count);
}

void CZelvorDlg::HandleMessages() {
  HandleTagged(app::kMessageInit, app::kTagInit, [this](platform::LParam) { DeferredInit(); });
  HandleTagged(app::kMessageOpen, app::kTagOpen, [this](platform::LParam) {
    OpenMainWindow();
    // Only the open message runs this check; Open from the tray goes through OnCommand() without
    // it. A failed check ends the process directly, not by ExitCommand().
    if (!CheckFirmwareVersion(*link_, platform::Prompts(), services_.paths.helpDir)) {
      services_.endProcess(0);
    }
  });
  HandleTagged(app::kMessageKill, app::kTagKill, [this](platform::LParam) { ExitCommand(); });
  HandleTagged(app::kMessageReloadProfile, app::kTagProf, [this](platform::LParam) {
    profiles_->ReloadFromKeyboard();
    lightingPanel_->AfterAttach();
  });
  HandleTagged(app::kMessageKeyboardGone, 0, [this](platform::LParam) {
    CloseSecondaryWindows();
    setFocus();
  });
  HandleTagged(app::kMessageBankChanged, app::kTagLed, [this](platform::LParam) {
    captions_->RefreshGKeyLooks();
    view_->ShowBankLabels();
  });
  Messages().Handle(app::kMessageApplyShortcut, [this](platform::WParam, platform::LParam) {
    profiles_->ApplyChanges();
    return platform::LResult{1};
  });
  HandleTagged(app::kMessageLanguage, app::kLanguageTag,
               [this](platform::LParam index) { Relabel(static_cast<int>(index)); });
  HandleTagged(kMessageTray, kTrayIconId, [this](platform::LParam mouse) {
    if (mouse == kTrayDoubleClick) OnCommand(kCommandOpen);
  });
}

// Runs the action only when the first parameter equals the tag. With kMessageTray, 140 and 0x0203
// the action gets 0x0203 and the sender gets 1; with 141 nothing runs and the answer is 0.
void CZelvorDlg::HandleTagged(uint32_t message, uint64_t tag,
                              std::function<void(platform::LParam)> action) {
  Messages().Handle(message,
                    [tag, action = std::move(action)](platform::WParam w, platform::LParam l) {
                      if (w != tag) return platform::LResult{0};
                      action(l);
                      return platform::LResult{1};
                    });
}

void CZelvorDlg::DeferredInit() {
  services_.tray->Create(
      kIconNoKeyboard, language_.Text("KEYBOARD_TRAY_DESC"),
      [this](int command) {
        // The menu's Open is sent as a double click on the icon, so both arrive at
        // OnCommand(kCommandOpen) by one path.
        if (command == kCommandOpen) {
          Messages().Send(kMessageTray, kTrayIconId, kTrayDoubleClick);
        } else {
          OnCommand(command);
        }
      },
      [this] { return TrayMenuTexts(language_); });
  profiles_->UpdateProfileButton();
  initDone_ = true;
  presence_->WindowReady();
  hide();
}

void CZelvorDlg::OnCommand(int command) {
  switch (command) {
    case kCommandOpen:
      OpenMainWindow();
      break;
    case kCommandAbout:
      OpenAboutBox();
      break;
    case kCommandExit:
    case kCommandExitAlso:
    // The window's close button ends the program, unlike closeEvent(), which only hides it.
    case control::kClose:
      ExitCommand();
      break;
    case control::kMinimize:
      showMinimized();
      break;
    case control::kHelp:
      OpenHelp();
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
    platform::Prompts().Message(nullptr, language_.Text("MAIN_NO_DEVICE_PROMPT"), QString(),
                                platform::PromptButtons::Ok, platform::PromptIcon::Information);
    return;
  }
  // Qt hides a window when its flags change, so showing it has to come after this.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);  // a taskbar button again
  showNormal();
  raise();
  activateWindow();
}

void CZelvorDlg::CloseSecondaryWindows() {
  // Closing deletes the box, and the QPointer then turns null by itself, so OpenAboutBox() can
  // make a new one.
  if (about_) about_->close();
  services_.assignments->CloseDialog();
}

void CZelvorDlg::Relabel(int languageIndex) {
  // Set first, because the texts below are read through `language_`.
  language_.SetIndex(languageIndex);
  setWindowTitle(language_.Text("MAIN_CAPTION"));
  for (const Tooltip& t : kFrameTooltips) SetButtonTooltip(*this, t.id, language_.Text(t.key));
  view_->Relabel();
  profiles_->Relabel();
  lightingPanel_->Relabel();
  if (about_) about_->Messages().Send(app::kMessageLanguage, app::kLanguageTag, languageIndex);
  services_.assignments->Relabel(languageIndex);
}

void CZelvorDlg::OpenAboutBox() {
  if (about_) return;
  about_ = new CAboutDlg(services_.paths, this);
  about_->setAttribute(Qt::WA_DeleteOnClose);
  about_->show();
}

void CZelvorDlg::OpenHelp() {
  platform::CurrentLauncher().Open((services_.paths.helpDir / app::kHelpPage).string(),
                                   services_.paths.helpDir);
}

// The orderly exit: hide, close the other windows, give up the instance, the named events and
// the tray icon, clear the pending state, free the models, end.
void CZelvorDlg::ExitCommand() {
  hide();
  CloseSecondaryWindows();
  services_.instanceLock.reset();
  launches_->Stop();
  if (namedEvents_) namedEvents_->Close();
  services_.tray->Remove();
  profiles_->SetChangesPending(false);
  {
    // The lock ends with this block, before Shutdown(), so the exit does not hold the models while
    // the presence stops.
    auto modelLock = models_.LockModel();
    model::NewModel(models_);
  }
  // The destructor calls Close() and Shutdown() again after an exit, so both must bear a second
  // call.
  Messages().Close();
  presence_->Shutdown();
  services_.quit();
}

// Alt+F4, Cancel and Escape only hide the window; the program stays in the notification area.
void CZelvorDlg::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from completing the close.
  event->ignore();
  hide();
}

void CZelvorDlg::reject() {
  hide();
}

// OK applies, then hides.
void CZelvorDlg::accept() {
  profiles_->ApplyChanges();
  hide();
}

// Enter and Escape never close the window; F1 is help.
void CZelvorDlg::keyPressEvent(QKeyEvent* event) {
  // Qt reports the main Enter key and the keypad's as different keys. Accepting them here keeps
  // them from the base class's own handling.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_F1) {
    OpenHelp();
    return;
  }
  CBaseDialog::keyPressEvent(event);
}

}  // namespace ui
