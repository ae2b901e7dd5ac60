// The one description of every skinned window: where each control sits and how its pictures
// draw it. The layout files and every picture are written from these lists, so a rectangle and
// the picture under it cannot disagree.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace skingen {

// How a control appears in its window's whole-window state pictures.
enum class Look {
  kNone,           // placed only: labels, fields, lists, and the controls that show a BMP
  kKey,            // a key of the keyboard picture, legend baked in
  kFlipStrip,      // F1-F4 and D1-D6: slices of one strip that carries both sets of legends
  kGKey,           // G1-G5: small "G" legend in a corner, the centre left for the bank caption
  kGKeyDisabled,   // G6-G9: always disabled
  kBankPlate,      // the plate under the G keys; its hover picture is bank B
  kFlipPlate,      // the tray under the flip strip
  kFlipArrow,      // the two flip buttons
  kLockLamp,       // Caps, Num and Scroll lamps, never changed
  kCaptionButton,  // a button whose caption the program draws
  kSegmentButton,  // profile buttons: checked = the selected one
  kRateButton,     // report-rate buttons, rate text baked in
  kApplyButton,    // accent button whose disabled picture is the checked picture
  kGlyphButton,    // a button showing only a glyph (title bar, tool buttons)
  kTab,            // page tab of the assignment dialog: checked = the page shown
  kBackdrop,       // the page backdrop of the assignment dialog
  kTitleEmblem,    // the title picture of the assignment dialog
  kListWell,       // a frame drawn around a native list or field, the field itself not drawn
};

// The glyphs a glyph button, an emblem or a backdrop can show.
enum class Glyph {
  kNone,
  kMenu,
  kHelp,
  kMinimise,
  kClose,
  kGlobe,
  kFacebook,
  kTwitter,
  kEraser,
  kBan,
  kKeyboard,
  kPlus,
  kMinus,
  kTrash,
  kFolderOpen,
  kKeyCap,
  kMacro,
  kMedia,
  kFunction,
  kRecord,
  kProfiles,
};

struct SkinControl {
  QString key;  // the layout file's key; empty for a look-only element
  QRect rect;   // client pixels; (1, 1) marks a control this skin does not use
  Look look = Look::kNone;
  QString legend;   // main legend (keys), baked text (rate buttons)
  QString legend2;  // second legend: the shifted symbol of a key, the "G" number of a G key
  Glyph glyph = Glyph::kNone;
  int page = 0;  // assignment dialog: the page set whose pictures the control takes
};

// The picture sets of the assignment dialog, in the order the dialog names them.
enum class PageSet { kKey, kMacro, kMacro2, kMedia, kFunction };

struct WindowLayout {
  QString name;  // "Main", "Composite", "Profile"
  QSize size;
  std::vector<SkinControl> controls;

  const SkinControl* Find(const QString& key) const;
  const SkinControl& At(const QString& key) const;  // the control must exist
};

// The rectangle written for a control this skin does not use.
inline QRect UnusedRect() {
  return QRect(1, 1, 1, 1);
}
inline bool IsUnused(const QRect& r) {
  return r.x() == 1 && r.y() == 1;
}

// A control shows its pictures from one pixel above and to the left of its own position: the
// part of a state picture that a control at (x, y, w, h) shows.
inline QRect PictureRect(const QRect& r) {
  return r.translated(-1, -1);
}

WindowLayout MainWindowLayout();
WindowLayout CompositeLayout();
WindowLayout ProfileLayout();
WindowLayout RulesLayout();

// The image origins of the flip buttons inside the arrow picture: "UP_ARROW_LEFT1" and so on.
struct ArrowOrigin {
  QString key;
  QRect rect;  // origin (x, y) and the button's size
  bool up;     // an up arrow (flip set) or a down arrow
  bool left;
  int state;  // 1 normal, 2 highlighted
};
std::vector<ArrowOrigin> ArrowOrigins();
QSize ArrowPictureSize();

}  // namespace skingen
