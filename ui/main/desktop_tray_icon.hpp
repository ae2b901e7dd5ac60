// The notification-area icon on the desktop's tray. Whether the desktop has a notification area
// is looked at when first needed (it can take tens of milliseconds, a message bus being asked),
// then every few seconds: no window system tells a program when one comes or goes.
#pragma once

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "ui/main/tray_icon.hpp"

namespace ui {

// The icon of an id: the file "<id>.png" of the folder.
QIcon IconFile(const std::filesystem::path& folder, int id);

// Whether a click on the icon opens or raises the window: a single or double click of the left
// button does; the right button keeps the menu, the middle one does nothing.
bool OpensWindow(QSystemTrayIcon::ActivationReason reason);

class DesktopTrayIcon final : public QObject, public TrayIcon {
 public:
  static constexpr std::chrono::milliseconds kTrayCheckPeriod{2000};

  // Icons are the files "<id>.png" of the folder.
  explicit DesktopTrayIcon(std::filesystem::path iconFolder,
                           std::chrono::milliseconds trayCheckPeriod = kTrayCheckPeriod);
  ~DesktopTrayIcon() override;

  void Create(int iconId, const QString& tooltip, std::function<void(int)> onCommand,
              std::function<QStringList()> menuTexts) override;
  void AddToggle(int command, std::function<QString()> text,
                 std::function<bool()> checked) override;
  void SetIcon(int iconId) override;
  void Remove() override;
  bool DesktopHasTray() const override;
  void OnTrayChange(std::function<void(bool)> onChange) override;
  int IconId() const override { return iconId_; }
  QString Tooltip() const override;
  void SetTooltip(const QString& tooltip) override;
  bool Visible() const override;

 private:
  void Relabel();
  void CheckTray();
  void ShowIcon();

  std::filesystem::path iconFolder_;
  std::unique_ptr<QSystemTrayIcon> tray_;
  std::unique_ptr<QMenu> menu_;
  std::function<void(int)> onCommand_;
  std::function<QStringList()> menuTexts_;
  struct Toggle {
    int command;
    std::function<QString()> text;
    std::function<bool()> checked;
    QAction* action = nullptr;
  };
  std::vector<Toggle> toggles_;
  std::atomic<int> iconId_{0};
  QString tooltip_;
  mutable std::optional<bool> hasTray_;  // not yet looked at
  std::function<void(bool)> onTrayChange_;
  QTimer trayCheck_;
};

}  // namespace ui
