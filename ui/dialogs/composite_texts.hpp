// The assignment dialog's language and the look of its texts: the captions over its image
// buttons, its labels and the fonts of its fields.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string_view>

#include "app/text_keys.hpp"
#include "ui/controls/button_caption.hpp"

namespace ui {

class ControlHost;

// The language index the dialog's texts are in: the one its last language message carried.
class DialogLanguage {
 public:
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  QString Text(app::TextKey key) const;

 private:
  int index_ = 0;
};

inline constexpr const char* kDialogFace = "Arial Unicode MS";
inline constexpr int kCaptionPoints = 9;
inline constexpr int kRecordCaptionPoints = 8;
inline constexpr int kTabCaptionPoints = 10;
inline constexpr double kLabelPoints = 10.8;

// The caption look of the dialog's image buttons: white, orange while hovered or pressed, grey
// while disabled, centred on one line.
CaptionStyle DialogCaption(int pointSize = kCaptionPoints);

// Writes a caption over one of the dialog's image buttons, and its tool tip when one is given.
void SetDialogCaption(ControlHost& controls, int id, const QString& text, int pointSize,
                      const QString& tooltip = QString());
void SetDialogTooltip(ControlHost& controls, int id, const QString& text);
// Sets a label's text.
void SetLabelText(ControlHost& controls, int id, const QString& text);
// The label's text, which also names the control it stands beside (its colon left out), for
// assistive technologies and for the label's shortcut.
void SetLabelFor(ControlHost& controls, int labelId, int controlId, const QString& text);

// The dialog's face (the desktop's font when it is not installed) at a size in points.
QFont DialogFont(double points);

// The colours of the dialog's fields and lists over its dark skin: light text on dark wells,
// the skin's orange for the selection, grey for disabled and secondary text.
QPalette DialogPalette();

}  // namespace ui
