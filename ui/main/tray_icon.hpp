// The notification-area icon. The main window talks to this seam; the desktop's tray is one
// implementation, and tests (Qt's offscreen platform has no tray) observe another, with or
// without a notification area.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

// Icons by the ids the program knows them by.
inline constexpr int kIconNoKeyboard = 128;
inline constexpr int kIconKeyboard = 141;
inline constexpr int kIconSpecial = 142;

// The tray menu's commands.
inline constexpr int kCommandOpen = 32771;
inline constexpr int kCommandAbout = 32773;
inline constexpr int kCommandExit = 32774;
inline constexpr int kCommandPauseFollowing = 32780;  // the profiles' following, paused or not

class TrayIcon {
 public:
  virtual ~TrayIcon() = default;

  // Shows the icon with its tooltip. Menu commands and a single or double click (Open) go to onCommand,
  // on the user-interface thread; menuTexts gives the three items' texts each time the menu
  // opens (Open, About, Exit), Open being the default item.
  virtual void Create(int iconId, const QString& tooltip, std::function<void(int)> onCommand,
                      std::function<QStringList()> menuTexts) = 0;
  // Adds, before Create, a checkable item above Exit: its text and checked state are asked each
  // time the menu opens, and choosing it sends `command` to Create's onCommand.
  virtual void AddToggle(int command, std::function<QString()> text,
                         std::function<bool()> checked) = 0;
  // Replaces the tooltip (the language changed).
  virtual void SetTooltip(const QString& tooltip) = 0;
  // Changes the icon when it differs from the one shown. Safe from any thread.
  virtual void SetIcon(int iconId) = 0;
  virtual void Remove() = 0;

  // Whether the desktop has a notification area now. It may come and go while the program runs
  // (a panel restarted, a tray extension switched on or off): `onChange` hears each change on the
  // user-interface thread, and an icon created before a notification area came shows in it.
  virtual bool DesktopHasTray() const = 0;
  virtual void OnTrayChange(std::function<void(bool)> onChange) = 0;

  virtual int IconId() const = 0;
  virtual QString Tooltip() const = 0;
  virtual bool Visible() const = 0;
};

}  // namespace ui
