#include "ui/main/desktop_tray_icon.hpp"

#include <QAction>
#include <QIcon>
#include <QThread>

namespace ui {

QIcon IconFile(const std::filesystem::path& folder, int id) {
  return QIcon(QString::fromStdString((folder / (std::to_string(id) + ".png")).string()));
}

// The second click of a double click comes after the first one's Trigger: the window, already
// open, is raised once more.
bool OpensWindow(QSystemTrayIcon::ActivationReason reason) {
  return reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick;
}

DesktopTrayIcon::DesktopTrayIcon(std::filesystem::path iconFolder,
                                 std::chrono::milliseconds trayCheckPeriod)
    : iconFolder_(std::move(iconFolder)) {
  connect(&trayCheck_, &QTimer::timeout, this, &DesktopTrayIcon::CheckTray);
  trayCheck_.start(trayCheckPeriod);
}

DesktopTrayIcon::~DesktopTrayIcon() {
  Remove();
}

void DesktopTrayIcon::Create(int iconId, const QString& tooltip, std::function<void(int)> onCommand,
                             std::function<QStringList()> menuTexts) {
  onCommand_ = std::move(onCommand);
  menuTexts_ = std::move(menuTexts);
  menu_ = std::make_unique<QMenu>();
  for (int command : {kCommandOpen, kCommandAbout, kCommandExit}) {
    if (command == kCommandExit) {
      for (Toggle& toggle : toggles_) {
        toggle.action = menu_->addAction(QString());
        toggle.action->setCheckable(true);
        connect(toggle.action, &QAction::triggered, this,
                [this, c = toggle.command] { onCommand_(c); });
      }
    }
    QAction* action = menu_->addAction(QString());
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { onCommand_(command); });
  }
  QFont bold = menu_->actions().front()->font();
  bold.setBold(true);
  menu_->actions().front()->setFont(bold);  // Open is the default item
  connect(menu_.get(), &QMenu::aboutToShow, this, &DesktopTrayIcon::Relabel);
  Relabel();
  tooltip_ = tooltip;
  iconId_ = iconId;
  ShowIcon();
}

void DesktopTrayIcon::AddToggle(int command, std::function<QString()> text,
                                std::function<bool()> checked) {
  toggles_.push_back({command, std::move(text), std::move(checked)});
}

void DesktopTrayIcon::SetIcon(int iconId) {
  // The number is stored even when no icon exists yet, and ShowIcon uses it later. An unchanged
  // number ends here without loading the picture again.
  if (iconId_.exchange(iconId) == iconId) return;
  // Runs at once on this object's own thread and is queued from another, because the icon may only
  // be touched on the GUI thread.
  QMetaObject::invokeMethod(this, [this, iconId] {
    if (tray_) tray_->setIcon(IconFile(iconFolder_, iconId));
  });
}

void DesktopTrayIcon::Remove() {
  if (tray_) tray_->hide();
  tray_.reset();
  // The tray icon does not own its context menu, so the menu goes after it. With menu_ empty,
  // ShowIcon does nothing if a tray appears later.
  menu_.reset();
}

void DesktopTrayIcon::OnTrayChange(std::function<void(bool)> onChange) {
  onTrayChange_ = std::move(onChange);
}

void DesktopTrayIcon::SetTooltip(const QString& tooltip) {
  tooltip_ = tooltip;
  if (tray_) tray_->setToolTip(tooltip_);
}

QString DesktopTrayIcon::Tooltip() const {
  return tooltip_;
}

bool DesktopTrayIcon::Visible() const {
  return tray_ && tray_->isVisible();
}

// The three items take the texts in their order; the toggles ask for theirs.
void DesktopTrayIcon::Relabel() {
  const QStringList texts = menuTexts_();
  int next = 0;
  for (QAction* action : menu_->actions()) {
    if (action->isCheckable()) continue;
    if (next < texts.size()) action->setText(texts[next]);
    ++next;
  }
  for (Toggle& toggle : toggles_) {
    toggle.action->setText(toggle.text());
    toggle.action->setChecked(toggle.checked());
  }
}

bool DesktopTrayIcon::DesktopHasTray() const {
  if (!hasTray_) hasTray_ = QSystemTrayIcon::isSystemTrayAvailable();
  return *hasTray_;
}

// The first look only learns (an icon is made only after one); later ones tell of a change.
void DesktopTrayIcon::CheckTray() {
  const bool hasTray = QSystemTrayIcon::isSystemTrayAvailable();
  const bool first = !hasTray_;
  if (hasTray == hasTray_) return;
  hasTray_ = hasTray;
  if (first) return;
  if (hasTray) ShowIcon();
  if (onTrayChange_) onTrayChange_(hasTray);
}

// The icon is made once the desktop has a notification area: Qt docks an icon only in a tray it
// has seen (and complains on Wayland about one it cannot dock). An icon made before registers
// again with the notification area that came.
void DesktopTrayIcon::ShowIcon() {
  if (!menu_ || !DesktopHasTray()) return;  // removed, or nowhere to show it
  if (tray_) {
    tray_->hide();
    tray_->show();
    return;
  }
  tray_ = std::make_unique<QSystemTrayIcon>();
  tray_->setContextMenu(menu_.get());
  tray_->setToolTip(tooltip_);
  connect(tray_.get(), &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) {
            if (OpensWindow(reason)) onCommand_(kCommandOpen);
          });
  tray_->setIcon(IconFile(iconFolder_, iconId_));
  tray_->show();
}

}  // namespace ui
