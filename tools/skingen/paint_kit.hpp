// Drawing pieces shared by every picture: fonts, key caps, button faces, text.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace skingen {

// The looks a control can take in one picture.
enum class State { kNormal, kHover, kDown, kChecked, kDisabled, kColour0, kColour1 };

// Registers the DejaVu fonts; false when they are missing. Every text is drawn with them, so the
// pictures do not depend on the desktop's fonts.
bool LoadFonts();
QFont SansFont(double pixelSize, bool bold = false);

// A new picture filled with one colour, ready to paint on.
QImage NewPicture(int width, int height, const QColor& fill);
void Prepare(QPainter& p);

void DrawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
              const QColor& colour, int flags = Qt::AlignCenter);
// The largest size up to pixelSize, in half pixels, at which the text fits the width on one line.
double FittedSize(const QString& text, double pixelSize, bool bold, double width);

// A key cap inside the part of a picture a key button shows (one pixel of background kept on
// every side). legend2 is the shifted symbol above the main legend.
void DrawKeyCap(QPainter& p, const QRectF& area, State state, const QString& legend,
                const QString& legend2);
// A G key: its name small in the upper left corner, the centre left to the bank caption.
void DrawGKeyCap(QPainter& p, const QRectF& area, State state, const QString& name);

// The face of a key cap without legend, and its legend colour, for pieces that draw their own.
QRectF CapFace(const QRectF& area, State state);
void DrawCapBody(QPainter& p, const QRectF& area, State state);
QColor LegendColour(State state);
QColor SecondLegendColour(State state);

enum class ButtonStyle { kPlain, kSegment, kAccent, kGhost, kTab };
void DrawButtonFace(QPainter& p, const QRectF& area, State state, ButtonStyle style);
// The colour a glyph or baked text takes on a button in a state.
QColor ButtonInkColour(State state, ButtonStyle style);

}  // namespace skingen
