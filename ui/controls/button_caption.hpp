// How a skinned button writes its caption over its picture: the draw-text format bits the windows
// pass, the font (requested by name, the desktop's font when that face is not installed), the
// insets and the rotation.
#pragma once

#include <QColor>
#include <QMargins>
#include <QRect>
#include <QString>

class QPainter;

namespace ui {

// Draw-text format bits.
inline constexpr int kTextCentre = 0x1;
inline constexpr int kTextRight = 0x2;
inline constexpr int kTextVCentre = 0x4;  // with kTextSingleLine only
inline constexpr int kTextBottom = 0x8;   // with kTextSingleLine only
inline constexpr int kTextWordBreak = 0x10;
inline constexpr int kTextSingleLine = 0x20;
inline constexpr int kTextNoClip = 0x100;
inline constexpr int kTextNoPrefix = 0x800;  // otherwise "&x" underlines x
inline constexpr int kTextEndEllipsis = 0x8000;
inline constexpr int kDefaultTextFormat = kTextCentre | kTextVCentre | kTextSingleLine;  // 37

inline constexpr const char* kDefaultCaptionFace = "Tahoma Unicode MS";
inline constexpr int kMaxCaptionLength = 259;

struct CaptionStyle {
  bool on = false;  // buttons draw no caption unless asked to
  int pointSize = 8;
  QString face = kDefaultCaptionFace;
  QColor normal = Qt::black;
  QColor hover = Qt::black;
  QColor pressed = Qt::black;
  QColor disabled = Qt::black;
  QColor checked = Qt::black;
  int format = kDefaultTextFormat;
};

struct CaptionPlacement {
  // Added to the client rectangle's edges as they stand: a positive right or bottom widens it.
  QMargins insets;
  int escapement = 0;    // tenths of a degree, counter-clockwise
  bool rotated = false;  // centre the turned caption in the rectangle, in a heavy weight
};

void DrawCaption(QPainter& painter, const QRect& client, const QString& text,
                 const CaptionStyle& style, const CaptionPlacement& placement,
                 const QColor& colour);

// The face itself when installed, else the desktop's font family.
QString ResolvedFace(const QString& face);

}  // namespace ui
