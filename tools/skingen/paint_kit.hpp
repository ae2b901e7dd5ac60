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

// Pixels per layout pixel: 1 for the pictures ordinary screens show, 2 for the "@2x" pictures of
// high-density screens.
inline constexpr int kDensities[] = {1, 2};

// A new picture of width x height layout pixels filled with one colour, ready to paint on. At
// density 2 it has twice the width and height and is still painted in layout pixels, so every
// shape, stroke and text is drawn at twice the size rather than enlarged afterwards.
QImage NewPicture(int width, int height, const QColor& fill, int density = 1);
// A part of a picture given in layout pixels, at the picture's own density.
QImage PicturePart(const QImage& picture, const QRect& part);
// The file a picture of a density is written to: "name.jpg" or "name@2x.jpg".
QString DensityFileName(const QString& name, int density);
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
