// The main window: the program's only top-level window and the hub of its messages. It lives from
// start-up to exit, starts hidden in the notification area, follows the keyboard through the
// device presence, and hands the work of its parts to their collaborators.
#pragma once

#include <QPointer>
#include <QSocketNotifier>
#include <atomic>
#include <memory>
#include <optional>

#include "device/command_set.hpp"
#include "device/transaction_engine.hpp"
#include "model/keyboard_facts.hpp"
#include "model/light_settings.hpp"
#include "model/models.hpp"
#include "platform/instance_channel.hpp"
#include "platform/named_events.hpp"
#include "ui/controls/base_dialog.hpp"
#include "ui/controls/skin_image_set.hpp"
#include "ui/main/about_dialog.hpp"
#include "ui/main/device_presence.hpp"
#include "ui/main/main_window_services.hpp"

namespace ui {

// The firmware version the program expects; older keyboards are offered the upgrade package.
inline constexpr uint16_t kExpectedFirmware = 0x0109;
inline constexpr const char* kUpgradePackage =
    "Upgrade Package-V0109-QT40M17B-1-US-UK-RGB104KEY-AP-HW7Z31-20200722-8175.exe";
inline constexpr int kNamedEventCount = 212;
inline constexpr uint32_t kMessageTray = 1725;
inline constexpr uint64_t kTrayIconId = 140;
inline constexpr int64_t kTrayDoubleClick = 0x0203;  // the left button's double click
inline constexpr int kCommandExitAlso = 32779;

class CZelvorDlg final : public CBaseDialog, private PresenceWindow {
 public:
  explicit CZelvorDlg(MainWindowServices services);
  ~CZelvorDlg() override;

  // Runs the initialisation; the window stays hidden.
  void Start() { InitDialog(); }

  // Lifecycle state, for the collaborators and for tests.
  bool InitDone() const override { return initDone_; }
  bool ChangesPending() const { return changesPending_; }
  void SetChangesPending(bool pending);
  int LanguageIndex() const { return languageIndex_; }
  DevicePresence& Presence() { return *presence_; }
  device::CommandSet& Commands() { return *commands_; }
  model::Models& Models() { return models_; }
  TrayIcon& Tray() { return *services_.tray; }
  CAboutDlg* AboutBox() const { return about_; }

  platform::WindowMessages& Messages() override { return CBaseDialog::Messages(); }

  // The menu and button commands of the window.
  void OnCommand(int command);

 protected:
  void OnInitDialog() override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
  void accept() override;

 private:
  // PresenceWindow: reached from the device threads.
  void HideWindow() override;
  void LightingChangedOnKeyboard() override;
  void ShowBank(int bank) override;
  void TellDefaultMatrixUnreadable() override;

  void LinkKeyboard();
  void HandleMessages();
  void HandleTagged(uint32_t message, uint64_t tag, std::function<void(platform::LParam)> action);
  void CreateControls();
  void ListenForLaunches();

  void DeferredInit();
  void OpenMainWindow();
  void ApplyChanges();
  void CheckFirmwareVersion();
  void ReloadFromKeyboard();
  void CloseSecondaryWindows();
  void Relabel(int languageIndex);
  void OpenAboutBox();
  void OpenHelp();
  void ExitCommand();

  MainWindowServices services_;
  std::atomic<bool> suppressAutoOpen_;
  std::atomic<bool> initDone_{false};
  bool changesPending_ = false;
  int languageIndex_ = 0;

  device::HidServApi api_{};
  std::unique_ptr<device::TransactionEngine> engine_;
  std::unique_ptr<device::CommandSet> commands_;
  HidServHandle consumerHandle_ = 0;
  HidServHandle commandHandle_ = 0;
  model::KeyboardFacts facts_;
  model::Models models_;
  model::LightSettings lighting_;
  std::unique_ptr<DevicePresence> presence_;

  SkinImageSet pictures_;
  const QPixmap* checkedPicture_ = nullptr;
  std::unique_ptr<platform::NamedEvents> events_;
  std::optional<platform::InstanceListener> listener_;
  std::unique_ptr<QSocketNotifier> launches_;
  QPointer<CAboutDlg> about_;
};

}  // namespace ui
