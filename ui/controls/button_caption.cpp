/*
 * Draws a button's caption in the layout, font and angle that its style and placement ask for.
 * DrawCaption trims the text, works out the area and picks one of four ways to draw: turned about
 * the centre, turned in place, shortened with an ellipsis, or plain. QtFlags translates the format
 * bits for Qt, and CaptionFont builds the font on the face that ResolvedFace settles.
 */
#include "ui/controls/button_caption.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <map>
#include <mutex>

namespace ui {
namespace {

int QtFlags(int format) {
  int flags = 0;
  // Centre wins when both the centre and right bits are set. The vertical bits below count for
  // single-line text alone; other text starts at the top.
  flags |= (format & kTextCentre)  ? Qt::AlignHCenter
           : (format & kTextRight) ? Qt::AlignRight
                                   : Qt::AlignLeft;
  if (format & kTextSingleLine) {
    flags |= Qt::TextSingleLine;
    flags |= (format & kTextVCentre)  ? Qt::AlignVCenter
             : (format & kTextBottom) ? Qt::AlignBottom
                                      : Qt::AlignTop;
  } else {
    flags |= Qt::AlignTop;
  }
  if (format & kTextWordBreak) flags |= Qt::TextWordWrap;
  if (format & kTextNoClip) flags |= Qt::TextDontClip;
  // The bit is a negative one: without it "&" marks the next letter as a mnemonic.
  if (!(format & kTextNoPrefix)) flags |= Qt::TextShowMnemonic;
  return flags;
}

QFont CaptionFont(const CaptionStyle& style, bool rotated) {
  QFont font(ResolvedFace(style.face));
  font.setStyleHint(QFont::SansSerif);
  // Qt does not accept a point size of zero or less, so such a style gets 8.
  font.setPointSize(style.pointSize > 0 ? style.pointSize : 8);
  font.setWeight(rotated ? QFont::Black : QFont::Normal);
  return font;
}

// The caption turned about the rectangle's centre, so that it stays centred at any angle.
void DrawRotatedCentred(QPainter& painter, const QRect& area, const QString& text, qreal degrees,
                        int flags) {
  const QFontMetrics metrics(painter.font());
  const int cx = metrics.horizontalAdvance(text);
  const int cy = metrics.height();
  painter.translate(QRectF(area).center());
  // QPainter turns clockwise for positive angles, so the sign is flipped to make positive degrees
  // turn counterclockwise.
  painter.rotate(-degrees);
  // The origin is now the area's centre, so the box is laid around it: a text 60 wide and 12 high
  // starts at (-30, -6).
  painter.drawText(QRectF(-cx / 2.0, -cy / 2.0, cx, cy),
                   Qt::AlignCenter | Qt::TextDontClip | (flags & Qt::TextShowMnemonic), text);
}

// The caption laid out as usual, then turned about the top left of where it landed.
void DrawTurnedInPlace(QPainter& painter, const QRect& area, const QString& text, qreal degrees,
                       int flags) {
  // Measured with the same flags that draw it, so the text starts where it would stand unturned.
  const QRect placed = QFontMetrics(painter.font()).boundingRect(area, flags, text);
  painter.translate(placed.topLeft());
  painter.rotate(-degrees);
  painter.drawText(QRect(QPoint(0, 0), placed.size()), flags | Qt::TextDontClip, text);
}

}  // namespace

void DrawCaption(QPainter& painter, const QRect& client, const QString& text,
                 const CaptionStyle& style, const CaptionPlacement& placement,
                 const QColor& colour) {
  const QString caption = text.left(kMaxCaptionLength);
  // The insets are added to the edges: a positive left inset moves the left edge inward, while the
  // right edge moves inward for a negative one.
  const QRect area = client.adjusted(placement.insets.left(), placement.insets.top(),
                                     placement.insets.right(), placement.insets.bottom());
  const int flags = QtFlags(style.format);
  // The escapement counts tenths of a degree: 900 is a quarter turn.
  const qreal degrees = placement.escapement / 10.0;

  // The turning helpers move and rotate the painter; restore at the end undoes that, and the font
  // and pen, for the caller.
  painter.save();
  painter.setFont(CaptionFont(style, placement.rotated));
  painter.setPen(colour);
  // Tested first, so a rotated caption is centred on the area even when its escapement is 0.
  if (placement.rotated) {
    DrawRotatedCentred(painter, area, caption, degrees, flags);
  } else if (placement.escapement != 0) {
    DrawTurnedInPlace(painter, area, caption, degrees, flags);
  } else if ((style.format & kTextEndEllipsis) && (style.format & kTextSingleLine)) {
    const QString elided = painter.fontMetrics().elidedText(caption, Qt::ElideRight, area.width());
    painter.drawText(area, flags, elided);
  } else {
    painter.drawText(area, flags, caption);
  }
  painter.restore();
}

QString ResolvedFace(const QString& face) {
  static std::mutex mutex;
  static std::map<QString, QString> resolved;
  // The lock covers lookup and insertion, as the map is shared by all callers. Each face is looked
  // up in the font database once and the answer kept for the run, so a font installed later is not
  // noticed.
  std::lock_guard lock(mutex);
  auto found = resolved.find(face);
  if (found == resolved.end()) {
    const bool installed = !face.isEmpty() && QFontDatabase::hasFamily(face);
    found = resolved.emplace(face, installed ? face : QGuiApplication::font().family()).first;
  }
  return found->second;
}

}  // namespace ui
