#include "ui/main/zelvor_dlg.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "app/shell/instance_rule.hpp"
#include "app/shell/main_messages.hpp"
#include "app/skin_layout.hpp"
#include "device/async_events.hpp"
#include "device/result_codes.hpp"
#include "hidserv/abi/unit_id.hpp"
#include "model/apply.hpp"
#include "model/keyboard_backup.hpp"
#include "model/notice.hpp"
#include "model/profile_file.hpp"
#include "platform/launcher.hpp"
#include "platform/qt/prompt_service.hpp"
#include "store/app_settings.hpp"
#include "store/user_folder.hpp"
#include "ui/controls/bitmap_slider.hpp"
#include "ui/controls/color_static.hpp"
#include "ui/controls/picture_static.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_color_btn.hpp"
#include "ui/controls/skin_placement.hpp"
#include "ui/main/about_dialog.hpp"
#include "ui/main/main_controls.hpp"
#include "ui/main/main_texts.hpp"

namespace ui {
namespace {

QString Text(std::string_view key, int languageIndex) {
  return QString::fromStdString(app::LangText(key, languageIndex));
}

}  // namespace

CZelvorDlg::CZelvorDlg(MainWindowServices services)
    : CBaseDialog(nullptr, services.paths.mainSkin, services.paths.skinsDir),
      services_(std::move(services)),
      suppressAutoOpen_(services_.suppressAutoOpen) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);  // no taskbar button until opened
  HandleMessages();
}

CZelvorDlg::~CZelvorDlg() {
  if (presence_) presence_->Shutdown();
  device::SetAsyncEventSink(nullptr);
}

void CZelvorDlg::SetChangesPending(bool pending) {
  changesPending_ = pending;
  if (QWidget* apply = Control(control::kApply)) apply->setEnabled(pending);
}

// The initialisation, in order. The window is never shown here: only "OPEN" or the tray's Open
// show it.
void CZelvorDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  setWindowIcon(
      QIcon(QString::fromStdString((services_.paths.programDir / "icons" / "128.png").string())));
  initDone_ = false;
  LinkKeyboard();
  model::NewModel(models_);
  pictures_ = LoadSkinImageSet(services_.paths.skinsDir, "main_normal.jpg", "main_over.jpg",
                               "main_down.jpg", "main_disable.jpg");
  checkedPicture_ = pictures_.disabled;
  CreateControls();
  SetChangesPending(false);
  store::EnsureUserFolder(store::ResolveUserPaths());
  ListenForLaunches();
  setWindowTitle(Text("MAIN_CAPTION", app::CurrentLanguageIndex()));
  events_ = std::make_unique<platform::NamedEvents>(services_.eventPrefix, kNamedEventCount);
  Messages().Post(app::kMessageInit, app::kTagInit, 0);
  Messages().Send(app::kMessageLanguage, app::kLanguageTag,
                  app::NotificationLanguageIndex(app::CurrentLanguageIndex()));
  Messages().SetTimer(app::kTimerPreview, 100, [this] {
    Messages().KillTimer(app::kTimerPreview);
    Messages().SetTimer(app::kTimerPreview, 50, [] {});  // the lighting preview steps here
  });
}

// Binds the library, registers the consumer unit, then the command unit, and counts the
// keyboards; the presence takes it from there.
void CZelvorDlg::LinkKeyboard() {
  api_ = services_.bindHidService();
  engine_ = std::make_unique<device::TransactionEngine>(api_, services_.linkTiming);
  commands_ = std::make_unique<device::CommandSet>(*engine_);
  PresenceWindow& window = *this;
  presence_ = std::make_unique<DevicePresence>(api_, *commands_, window, *services_.tray, facts_,
                                               suppressAutoOpen_);
  device::SetAsyncEventSink(presence_.get());
  device::RegisterAsyncRead(api_, hidserv::kConsumerUnit, hidserv::kUnitTagConsumer,
                            consumerHandle_);
  device::RegisterAsyncRead(api_, hidserv::kCommandUnit, hidserv::kUnitTagCommand, commandHandle_);
  const int count = engine_->CountDevices(device::HidUnit{hidserv::kCommandUnit});
  if (count == 0) suppressAutoOpen_ = true;
  presence_->DeviceCountChanged(count);
}

void CZelvorDlg::HandleMessages() {
  HandleTagged(app::kMessageInit, app::kTagInit, [this](platform::LParam) { DeferredInit(); });
  HandleTagged(app::kMessageOpen, app::kTagOpen, [this](platform::LParam) {
    OpenMainWindow();
    CheckFirmwareVersion();
  });
  HandleTagged(app::kMessageKill, app::kTagKill, [this](platform::LParam) { ExitCommand(); });
  HandleTagged(app::kMessageReloadProfile, app::kTagProf,
               [this](platform::LParam) { ReloadFromKeyboard(); });
  HandleTagged(app::kMessageKeyboardGone, 0, [this](platform::LParam) {
    CloseSecondaryWindows();
    setFocus();
  });
  HandleTagged(app::kMessageBankChanged, app::kTagLed, [](platform::LParam) {
    // The keyboard view refreshes the G-key indicators of the bank here.
  });
  HandleTagged(app::kMessageLanguage, app::kLanguageTag,
               [this](platform::LParam index) { Relabel(static_cast<int>(index)); });
  HandleTagged(kMessageTray, kTrayIconId, [this](platform::LParam mouse) {
    if (mouse == kTrayDoubleClick) OnCommand(kCommandOpen);
  });
}

void CZelvorDlg::HandleTagged(uint32_t message, uint64_t tag,
                              std::function<void(platform::LParam)> action) {
  Messages().Handle(message,
                    [tag, action = std::move(action)](platform::WParam w, platform::LParam l) {
                      if (w != tag) return platform::LResult{0};
                      action(l);
                      return platform::LResult{1};
                    });
}

// Every control by its id, placed from the main skin file. The panels show and hide their own.
void CZelvorDlg::CreateControls() {
  const std::filesystem::path& skin = services_.paths.mainSkin;
  const QPixmap& arrow = KeptSkinPicture(services_.paths.SkinImage("Arrow.jpg"));
  const bool flipped = store::ReadFlip() == 1;
  for (const MainControl& c : MainControls()) {
    switch (c.kind) {
      case ControlKind::Button:
      case ControlKind::Indicator: {
        auto& button = AddControl<CPngButton>(c.id);
        ButtonPictures pictures = pictures_.With(checkedPicture_);
        if (c.id != control::kApply) pictures.disabled = pictures_.normal;
        PlaceSkinned(button, skin, app::kSkinButtons, c.skinKey, pictures);
        if (c.kind == ControlKind::Indicator) {
          button.setEnabled(false);
          button.lower();  // the AB and flip plates lie under the G, F and D keys
        }
        connect(&button, &QAbstractButton::clicked, this, [this, id = c.id] { OnCommand(id); });
        break;
      }
      case ControlKind::Arrow: {
        auto& button = AddControl<CPngButton>(c.id);
        const auto side = c.id == control::kFlipLeft ? app::ArrowSide::Left : app::ArrowSide::Right;
        PlaceArrow(button, skin, side, flipped, 0, &arrow);
        connect(&button, &QAbstractButton::clicked, this, [this, id = c.id] { OnCommand(id); });
        break;
      }
      case ControlKind::Label:
        PlaceControl(AddControl<ColorStatic>(c.id), skin, app::kSkinButtons, c.skinKey);
        break;
      case ControlKind::Picture:
        PlaceControl(AddControl<PictureStatic>(c.id), skin, app::kSkinButtons, c.skinKey);
        break;
      case ControlKind::Slider: {
        auto& slider = AddControl<CBitmapSlider>(c.id);
        slider.SetRange(0, 5);
        PlaceControl(slider, skin, app::kSkinButtons, c.skinKey);
        break;
      }
      case ControlKind::ModeList:
      case ControlKind::EditableList: {
        auto& list = AddControl<QComboBox>(c.id);
        list.setEditable(c.kind == ControlKind::EditableList);
        PlaceControl(list, skin, app::kSkinButtons, c.skinKey);
        break;
      }
      case ControlKind::Swatch:
        PlaceControl(AddControl<CSkinColorBtn>(c.id), skin, app::kSkinButtons, c.skinKey);
        break;
      case ControlKind::NumberBox:
        PlaceControl(AddControl<QLineEdit>(c.id), skin, app::kSkinButtons, c.skinKey);
        break;
    }
  }
  HideLightingPanel(*this);
  if (QWidget* progress = Control(control::kProgress)) progress->hide();
}

// A second launch reaches the window through the instance socket, as the same user only.
void CZelvorDlg::ListenForLaunches() {
  listener_ = platform::InstanceListener::Listen(app::kInstanceName);
  if (!listener_) return;
  launches_ = std::make_unique<QSocketNotifier>(listener_->Fd(), QSocketNotifier::Read);
  connect(launches_.get(), &QSocketNotifier::activated, this, [this] {
    listener_->Serve([this](const platform::InstanceRequest& request) {
      return static_cast<int64_t>(Messages().Send(
          request.message, static_cast<platform::WParam>(request.wParam), request.lParam));
    });
  });
}

void CZelvorDlg::DeferredInit() {
  const int index = app::CurrentLanguageIndex();
  services_.tray->Create(
      kIconNoKeyboard, Text("KEYBOARD_TRAY_DESC", index),
      [this](int command) {
        if (command == kCommandOpen) {
          Messages().Send(kMessageTray, kTrayIconId, kTrayDoubleClick);
        } else {
          OnCommand(command);
        }
      },
      [] { return TrayMenuTexts(app::CurrentLanguageIndex()); });
  initDone_ = true;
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
      break;  // the keyboard view, panels and dialogs plug in here
  }
}

void CZelvorDlg::OpenMainWindow() {
  if (presence_->LastDeviceCount() == 0) {
    platform::Prompts().Message(nullptr, Text("MAIN_NO_DEVICE_PROMPT", languageIndex_), QString(),
                                platform::PromptButtons::Ok, platform::PromptIcon::Information);
    return;
  }
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);  // a taskbar button again
  showNormal();
  raise();
  activateWindow();
}

void CZelvorDlg::CheckFirmwareVersion() {
  device::DeviceInfo::Bytes block{};
  const uint16_t version = commands_->CmdReadInfo(block) == device::kOk
                               ? device::DeviceInfo::Decode(block).firmwareVersion
                               : uint16_t{0};
  if (version == 0 || version >= kExpectedFirmware) return;
  services_.linkTiming.sleep(platform::Milliseconds{10});
  const platform::PromptAnswer answer =
      platform::Prompts().Message(nullptr, "The current version is too low!", "Version update",
                                  platform::PromptButtons::OkCancel, platform::PromptIcon::Warning);
  if (answer != platform::PromptAnswer::Ok) {
    services_.endProcess(0);
    return;
  }
  services_.linkTiming.sleep(platform::Milliseconds{10});
  platform::CurrentLauncher().Open((services_.paths.helpDir / kUpgradePackage).string(),
                                   services_.paths.helpDir);
}

// A keyboard arrived: its configuration becomes the working model, and the lighting is read.
void CZelvorDlg::ReloadFromKeyboard() {
  model::LoadConfigurationFromKeyboard(models_, facts_, *commands_, languageIndex_);
  SetChangesPending(false);
  const int active = commands_->GetActiveProfile();
  if (active >= 0 && active <= 2) lighting_.lightingProfile = active;
  model::ReadLightingSettings(lighting_, *commands_, /*attachLoad=*/true);
}

void CZelvorDlg::CloseSecondaryWindows() {
  if (about_) about_->close();
}

void CZelvorDlg::Relabel(int languageIndex) {
  languageIndex_ = languageIndex;
  setWindowTitle(Text("MAIN_CAPTION", languageIndex));
  ApplyMainTexts(*this, languageIndex);
  if (about_) about_->Messages().Send(app::kMessageLanguage, app::kLanguageTag, languageIndex);
}

void CZelvorDlg::OpenAboutBox() {
  if (about_) return;
  about_ = new CAboutDlg(services_.paths, this);
  about_->setAttribute(Qt::WA_DeleteOnClose);
  about_->show();
}

void CZelvorDlg::OpenHelp() {
  platform::CurrentLauncher().Open((services_.paths.helpDir / "index.html").string(),
                                   services_.paths.helpDir);
}

// The orderly exit: hide, close the other windows, give up the instance, the named events and
// the tray icon, clear the pending state, free the models, end.
void CZelvorDlg::ExitCommand() {
  hide();
  CloseSecondaryWindows();
  services_.instanceLock.reset();
  launches_.reset();
  listener_.reset();
  if (events_) events_->Close();
  services_.tray->Remove();
  SetChangesPending(false);
  {
    auto modelLock = models_.LockModel();
    model::NewModel(models_);
  }
  presence_->Shutdown();
  services_.quit();
}

void CZelvorDlg::HideWindow() {
  QMetaObject::invokeMethod(this, [this] { hide(); });
}

void CZelvorDlg::LightingChangedOnKeyboard() {
  Messages().SetTimer(app::kTimerLightingReread, 0, [this] {
    Messages().KillTimer(app::kTimerLightingReread);
    model::ReadLightingSettings(lighting_, *commands_, /*attachLoad=*/false);
  });
}

// Reported on the library's callback thread; the looks change on the window's thread.
void CZelvorDlg::ShowBank(int bank) {
  QMetaObject::invokeMethod(this, [this, bank] { ShowBankLabels(*this, pictures_, bank); });
}

void CZelvorDlg::TellDefaultMatrixUnreadable() {
  platform::Prompts().Message(nullptr, Text("MAIN_DEFAULT_MATRIX_PROMPT", languageIndex_),
                              QString(), platform::PromptButtons::Ok,
                              platform::PromptIcon::Warning);
}

// Alt+F4, Cancel and Escape only hide the window; the program stays in the notification area.
void CZelvorDlg::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

void CZelvorDlg::reject() {
  hide();
}

// OK applies, then hides.
void CZelvorDlg::accept() {
  ApplyChanges();
  hide();
}

// Pending key changes go to the working profile file and to the keyboard's active profile.
void CZelvorDlg::ApplyChanges() {
  if (!changesPending_) return;
  auto modelLock = models_.LockModel();
  const bool saved = model::SaveWorkingModel(models_);
  const model::ApplyOutcome outcome =
      model::CommitAndApply(models_, facts_, *commands_, /*allProfiles=*/false);
  if (outcome.notice) {
    platform::Prompts().Message(
        this, QString::fromStdString(model::NoticeText(*outcome.notice, languageIndex_)), QString(),
        platform::PromptButtons::Ok, platform::PromptIcon::Warning);
  }
  if (saved && outcome.Ok()) SetChangesPending(false);
}

// Enter and Escape never close the window.
void CZelvorDlg::keyPressEvent(QKeyEvent* event) {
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
