// A tray icon for tests: records what the window shows, lets a test choose menu commands, and
// gives the desktop a notification area or takes it away.
#pragma once

#include <mutex>
#include <vector>

#include "ui/main/tray_icon.hpp"

namespace zelvor_test {

class FakeTrayIcon final : public ui::TrayIcon {
 public:
  void Create(int iconId, const QString& tooltip, std::function<void(int)> onCommand,
              std::function<QStringList()> menuTexts) override {
    std::lock_guard lock(mutex_);
    icons_.push_back(iconId);
    tooltip_ = tooltip;
    onCommand_ = std::move(onCommand);
    menuTexts_ = std::move(menuTexts);
    visible_ = true;
  }
  void AddToggle(int command, std::function<QString()> text,
                 std::function<bool()> checked) override {
    toggles_.push_back({command, std::move(text), std::move(checked)});
  }
  void SetIcon(int iconId) override {
    std::lock_guard lock(mutex_);
    if (!icons_.empty() && icons_.back() == iconId) return;
    icons_.push_back(iconId);
  }
  void Remove() override {
    std::lock_guard lock(mutex_);
    visible_ = false;
  }
  bool DesktopHasTray() const override { return hasTray_; }
  void OnTrayChange(std::function<void(bool)> onChange) override {
    onTrayChange_ = std::move(onChange);
  }
  int IconId() const override {
    std::lock_guard lock(mutex_);
    return icons_.empty() ? 0 : icons_.back();
  }
  void SetTooltip(const QString& tooltip) override {
    std::lock_guard lock(mutex_);
    tooltip_ = tooltip;
  }
  QString Tooltip() const override {
    std::lock_guard lock(mutex_);
    return tooltip_;
  }
  bool Visible() const override {
    std::lock_guard lock(mutex_);
    return visible_;
  }

  // Every icon shown, in order.
  std::vector<int> Icons() const {
    std::lock_guard lock(mutex_);
    return icons_;
  }
  QStringList MenuTexts() const { return menuTexts_(); }
  struct Toggle {
    int command;
    std::function<QString()> text;
    std::function<bool()> checked;
  };
  const std::vector<Toggle>& Toggles() const { return toggles_; }
  // The user picks a menu item (or double-clicks: Open).
  void Choose(int command) { onCommand_(command); }
  // The desktop's notification area comes or goes.
  void SetDesktopHasTray(bool hasTray) {
    hasTray_ = hasTray;
    if (onTrayChange_) onTrayChange_(hasTray);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<int> icons_;
  QString tooltip_;
  bool visible_ = false;
  std::function<void(int)> onCommand_;
  std::function<QStringList()> menuTexts_;
  bool hasTray_ = true;
  std::vector<Toggle> toggles_;
  std::function<void(bool)> onTrayChange_;
};

}  // namespace zelvor_test
