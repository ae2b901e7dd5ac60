// A window composed from its pictures for looking at: image buttons show their state
// picture's part from one pixel above and left of their position; native fields, labels and
// captions are stood in for by simple drawings in the program's colours.
#pragma once

#include <QImage>
#include <QPainter>

#include "tools/skingen/paint_kit.hpp"
#include "tools/skingen/palette.hpp"
#include "tools/skingen/preview.hpp"

namespace skingen {

inline const QColor kLabelInk(0xe4, 0xe4, 0xe4);

class Scene {
 public:
  Scene(const WindowLayout& layout, const PictureMap& pictures, const QString& background)
      : layout_(layout), pictures_(pictures), image_(pictures.at(background).copy()), p_(&image_) {
    Prepare(p_);
  }

  QImage Finish() {
    p_.end();
    return image_;
  }

  QRect Rect(const QString& key) const { return layout_.At(key).rect; }
  // An image button showing `picture`.
  void Button(const QString& key, const QString& picture) { ButtonAt(Rect(key), picture); }
  void ButtonAt(const QRect& r, const QString& picture) {
    p_.drawImage(r.topLeft(), pictures_.at(picture).copy(PictureRect(r)));
  }
  // An image button drawing from another picture at a given origin (the flip arrows).
  void ButtonFrom(const QString& key, const QString& picture, QPoint origin) {
    const QRect r = Rect(key);
    p_.drawImage(r.topLeft(), pictures_.at(picture).copy(QRect(origin - QPoint(1, 1), r.size())));
  }
  void Picture(const QString& key, const QString& file) {
    p_.drawImage(Rect(key).topLeft(), pictures_.at(file));
  }
  void Caption(const QRect& r, const QString& text, const QColor& ink = kLabelInk, double px = 12) {
    DrawText(p_, QRectF(r), text, SansFont(px), ink);
  }
  void Label(const QString& key, const QString& text) {
    DrawText(p_, QRectF(Rect(key)), text, SansFont(13), kLabelInk,
             Qt::AlignLeft | Qt::AlignVCenter);
  }
  void Field(const QRect& r, const QString& text, bool dropDown, bool enabled = true,
             double px = 13) {
    p_.setPen(QPen(QColor(0x3a, 0x3f, 0x4a), 1));
    p_.setBrush(QColor(0x23, 0x27, 0x2e));
    p_.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    const QColor ink = enabled ? colour::kText : colour::kTextDim;
    DrawText(p_, QRectF(r).adjusted(8, 0, -20, 0), text, SansFont(px), ink,
             Qt::AlignLeft | Qt::AlignVCenter);
    if (dropDown) {
      DrawText(p_, QRectF(r.right() - 18, r.top(), 14, r.height()), QStringLiteral("\u25be"),
               SansFont(12), ink);
    }
  }
  void Swatch(const QString& key, const QColor& c) {
    const QRectF r(Rect(key));
    p_.setPen(QPen(QColor(0x3a, 0x3f, 0x4a), 1));
    p_.setBrush(QColor(0x23, 0x27, 0x2e));
    p_.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p_.setBrush(c);
    p_.drawRect(r.adjusted(4, 4, -r.width() / 2 + 5, -4));
    DrawText(p_, r.adjusted(r.width() / 2, 0, 0, 0), QStringLiteral("\u25be"), SansFont(11),
             colour::kTextSoft);
  }
  void CheckBox(const QString& key, bool checked) {
    const QRectF r = QRectF(Rect(key)).adjusted(1.5, 1.5, -1.5, -1.5);
    p_.setPen(QPen(QColor(0x8b, 0x92, 0x9e), 1));
    p_.setBrush(checked ? colour::kAccent : QColor(0x23, 0x27, 0x2e));
    p_.drawRoundedRect(r, 3, 3);
  }
  // The colour frame a key shows in the lighting view instead of its picture.
  void Frame(const QRect& r, const QColor& c) {
    p_.setPen(QPen(c, 2));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 3, r.height() - 3));
  }
  QPainter& Painter() { return p_; }

 private:
  const WindowLayout& layout_;
  const PictureMap& pictures_;
  QImage image_;
  QPainter p_;
};

}  // namespace skingen
