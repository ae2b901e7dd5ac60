/*
 * Gives the dialog its look and its words: translated texts, caption styles, label texts, the font
 * and the palette. The setters take a control id, look the widget up in the ControlHost and do
 * nothing when it is absent or of another type, so they can run for controls that were not
 * created. Texts are fetched anew on each call, so a change of language shows only after the
 * callers set them again.
 */
#include "ui/dialogs/composite_texts.hpp"

#include <QLabel>
#include <QPalette>

#include "app/lang_text.hpp"
#include "ui/controls/control_host.hpp"
#include "ui/controls/png_button.hpp"

namespace ui {
namespace {

// The caption colours, by state.
constexpr QColor kCaptionWhite{0xFF, 0xFF, 0xFF};
constexpr QColor kCaptionHover{0xFF, 0x82, 0x00};
constexpr QColor kCaptionPressed{0xFF, 0x9B, 0x04};
constexpr QColor kCaptionDisabled{0x7F, 0x7F, 0x7F};

// The skin's colours.
constexpr QColor kWell{0x10, 0x12, 0x16};
constexpr QColor kCard{0x19, 0x1C, 0x22};
constexpr QColor kEdge{0x3A, 0x3F, 0x4A};
constexpr QColor kText{0xE8, 0xEA, 0xED};
constexpr QColor kGreyText{0x8B, 0x92, 0x9E};
constexpr QColor kAccent{0xFF, 0x82, 0x00};

}  // namespace

QString DialogLanguage::Text(app::TextKey key) const {
  return QString::fromStdString(app::LangText(key, index_));
}

// The checked colour equals the normal one, so a checked button is told apart by its picture and
// not by its caption.
CaptionStyle DialogCaption(int pointSize) {
  CaptionStyle style;
  style.on = true;
  style.pointSize = pointSize;
  style.face = kDialogFace;
  style.normal = kCaptionWhite;
  style.hover = kCaptionHover;
  style.pressed = kCaptionPressed;
  style.disabled = kCaptionDisabled;
  style.checked = kCaptionWhite;
  style.format = kTextCentre | kTextVCentre | kTextSingleLine;
  return style;
}

void SetDialogCaption(ControlHost& controls, int id, const QString& text, int pointSize,
                      const QString& tooltip) {
  auto* button = controls.ControlAs<CPngButton>(id);
  if (button == nullptr) return;
  button->SetTextStyle(DialogCaption(pointSize));
  button->SetText(text);
  // A null string, unlike an empty one, means that the present tooltip stays.
  if (!tooltip.isNull()) button->SetTooltipText(tooltip);
}

void SetDialogTooltip(ControlHost& controls, int id, const QString& text) {
  if (auto* button = controls.ControlAs<CPngButton>(id)) button->SetTooltipText(text);
}

void SetLabelText(ControlHost& controls, int id, const QString& text) {
  if (auto* label = controls.ControlAs<QLabel>(id)) label->setText(text);
}

// Ties a label to the control it describes: the label's mnemonic moves the focus there, and screen
// readers get a name for a control that has no caption. The label keeps the text as given, while
// the name is cleaned: " &Keys: " is trimmed to "&Keys:", loses its colon and then the ampersand,
// and becomes "Keys".
void SetLabelFor(ControlHost& controls, int labelId, int controlId, const QString& text) {
  SetLabelText(controls, labelId, text);
  QWidget* control = controls.Control(controlId);
  // Without the control the label still has its text; only the link and the name are left out.
  if (control == nullptr) return;
  if (auto* label = controls.ControlAs<QLabel>(labelId)) label->setBuddy(control);
  QString name = text.trimmed();
  while (name.endsWith(QLatin1Char(':'))) name.chop(1);
  control->setAccessibleName(name.remove(QLatin1Char('&')));
}

QFont DialogFont(double points) {
  QFont font(ResolvedFace(kDialogFace));
  // Guides Qt to a sans-serif substitute if the face is not installed.
  font.setStyleHint(QFont::SansSerif);
  // Takes fractions of a point; the size must be above 0, or Qt ignores it.
  font.setPointSizeF(points);
  return font;
}

QPalette DialogPalette() {
  QPalette p;
  // All three groups are set, so the colours do not change when the window loses the focus.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, kCard);
    p.setColor(group, QPalette::Base, kWell);
    p.setColor(group, QPalette::AlternateBase, kCard);
    p.setColor(group, QPalette::Button, kCard);
    p.setColor(group, QPalette::Mid, kEdge);
    p.setColor(group, QPalette::Highlight, kAccent);
    p.setColor(group, QPalette::HighlightedText, kWell);
    p.setColor(group, QPalette::PlaceholderText, kGreyText);
    // Disabled controls differ only in the three text roles below, which turn grey; their surfaces
    // stay the same.
    const bool disabled = group == QPalette::Disabled;
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      p.setColor(group, role, disabled ? kGreyText : kText);
    }
  }
  return p;
}

}  // namespace ui
