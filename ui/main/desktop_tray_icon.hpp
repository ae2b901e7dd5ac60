// The notification-area icon on the desktop's tray.
#pragma once

#include <QMenu>
#include <QSystemTrayIcon>
#include <atomic>
#include <filesystem>
#include <memory>

#include "ui/main/tray_icon.hpp"

namespace ui {

class DesktopTrayIcon final : public QObject, public TrayIcon {
 public:
  // Icons are the files "<id>.png" of the folder.
  explicit DesktopTrayIcon(std::filesystem::path iconFolder);
  ~DesktopTrayIcon() override;

  void Create(int iconId, const QString& tooltip, std::function<void(int)> onCommand,
              std::function<QStringList()> menuTexts) override;
  void SetIcon(int iconId) override;
  void Remove() override;
  int IconId() const override { return iconId_; }
  QString Tooltip() const override;
  bool Visible() const override;

 private:
  void Relabel();

  std::filesystem::path iconFolder_;
  std::unique_ptr<QSystemTrayIcon> tray_;
  std::unique_ptr<QMenu> menu_;
  std::function<void(int)> onCommand_;
  std::function<QStringList()> menuTexts_;
  std::atomic<int> iconId_{0};
};

}  // namespace ui
