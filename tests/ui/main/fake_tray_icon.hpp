// A tray icon for tests: records what the window shows and lets a test choose menu commands.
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
  void SetIcon(int iconId) override {
    std::lock_guard lock(mutex_);
    if (!icons_.empty() && icons_.back() == iconId) return;
    icons_.push_back(iconId);
  }
  void Remove() override {
    std::lock_guard lock(mutex_);
    visible_ = false;
  }
  int IconId() const override {
    std::lock_guard lock(mutex_);
    return icons_.empty() ? 0 : icons_.back();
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
  // The user picks a menu item (or double-clicks: Open).
  void Choose(int command) { onCommand_(command); }

 private:
  mutable std::mutex mutex_;
  std::vector<int> icons_;
  QString tooltip_;
  bool visible_ = false;
  std::function<void(int)> onCommand_;
  std::function<QStringList()> menuTexts_;
};

}  // namespace zelvor_test
