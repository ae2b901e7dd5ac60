// The base of every skinned window. The window is its background picture: the skin settings file
// names it ("SCREEN"/"Main") and the mask that shapes the window ("SCREEN"/"Mask", by default the
// background itself), both in the skin folder. The background's size is the window's size; a
// press on the window's own surface drags it; closing lets go of both pictures, and the next
// opening takes them again (decoded once per run, as every skin picture is).
//
// A window whose pictures cannot be loaded does not open. The main window then ends the program
// at once (nothing can have been edited yet); a dialog opened from it says which picture is
// missing and stays closed, so that the main window and the user's unapplied edits stay.
//
// A window also owns its message hub (platform::WindowMessages) and keeps its controls by their
// numeric control ids.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/qt/window_messages.hpp"
#include "ui/controls/control_host.hpp"

namespace ui {

// What a window does when one of its pictures cannot be loaded.
enum class MissingPicture {
  EndProgram,  // ends the program at once with exit code 0 and no message
  Refuse,      // names the picture in a message box and does not open
};

class CBaseDialog : public QDialog, public ControlHost {
 public:
  CBaseDialog(QWidget* parent, std::filesystem::path skinFile, std::filesystem::path skinFolder,
              MissingPicture missingPicture = MissingPicture::EndProgram);
  ~CBaseDialog() override;

  // Loads the pictures and runs OnInitDialog unless that has happened since the last close. False
  // when a picture is missing (see MissingPicture). Showing the window runs it too; the main
  // window calls it at start-up and stays hidden.
  bool InitDialog();
  bool Initialised() const { return initialised_; }

  // Showing runs InitDialog first and shows nothing when it fails.
  void setVisible(bool visible) override;
  // Runs the window modally; a window that cannot be initialised is not shown and gives Rejected.
  int exec() override;
  // Releases the pictures, then closes as QDialog does (accept, reject, the window's close).
  void done(int result) override;

  const std::filesystem::path& SkinFile() const { return skinFile_; }
  const std::filesystem::path& SkinFolder() const { return skinFolder_; }
  const QPixmap& Background() const { return background_; }
  // The window's shape from its mask; none for a rectangular window or one not initialised.
  const std::optional<QRegion>& Shape() const { return shape_; }

  // ControlHost: the controls by id, created as children of this window.
  QWidget& Surface() override { return *this; }
  platform::WindowMessages& Messages() override { return *messages_; }
  void Register(int id, QWidget* control) override;
  QWidget* Control(int id) const override;

 protected:
  // Loads the window's pictures: the background and the mask. Gives the first picture that could
  // not be loaded, if any. A window with pictures of its own loads the base's first.
  virtual std::optional<std::filesystem::path> LoadPictures();
  // Sizes and shapes the window from its pictures. A window that overrides it calls this first,
  // then places its controls.
  virtual void OnInitDialog();

  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Gives the window system the window's shape, from the mask (see the .cpp).
  void ApplyShape();

  std::filesystem::path skinFile_;
  std::filesystem::path skinFolder_;
  QPixmap background_;
  std::optional<QRegion> shape_;
  MissingPicture missingPicture_;
  bool initialised_ = false;
  // Where the pointer held the window when the desktop could not move it itself.
  std::optional<QPoint> dragOffset_;
  platform::WindowMessages* messages_;  // a child object: lives and dies with the window
  std::map<int, QPointer<QWidget>> controls_;
};

// The control id a window registered the control under; 0 for none.
int ControlIdOf(const QWidget& control);
// The skinned window a control sits in, if any.
CBaseDialog* OwnerDialog(const QWidget& control);

// Ends the program at once with exit code 0 and no message, as the program does when the main
// window's background picture cannot be loaded.
[[noreturn]] void EndForMissingSkin();

// Tells the user that a picture of the program is missing or damaged, naming its file
// ("EXTRA_SKIN_PICTURE_MISSING" in the current language).
void ReportMissingPicture(QWidget* owner, const std::filesystem::path& file);

}  // namespace ui
