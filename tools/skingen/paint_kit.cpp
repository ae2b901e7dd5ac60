/*
 * Supplies the painting primitives the pictures are built from: fonts, blank images, key caps and
 * button faces whose colours depend on a State. A picture begins with NewPicture, which fixes its
 * resolution and pixel ratio; a painter on it then goes through Prepare and draws in layout
 * pixels. Text sizes hold only while SansFont's conversion and NewPicture's resolution both use 96
 * dots per inch. LoadFonts has to succeed before text is drawn or measured, or Qt may substitute
 * another family.
 */
#include "tools/skingen/paint_kit.hpp"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include "tools/skingen/palette.hpp"

namespace skingen {
namespace {

const char* const kFontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
// 96 dots per inch divided by 0.0254 metres is 3779.5, rounded up.
constexpr int kDotsPerMeter96Dpi = 3780;

// CapPalette fills this by position, so the member order is also the order of the five colours in
// each of its returns.
struct CapColours {
  QColor outline, skirt, faceTop, faceBottom, highlight;
};

CapColours CapPalette(State s) {
  switch (s) {
    case State::kHover:
      return {{0x80, 0x89, 0x9a},
              {0x29, 0x2d, 0x36},
              {0x4a, 0x51, 0x5e},
              {0x3e, 0x44, 0x50},
              {0x63, 0x6b, 0x79}};
    case State::kDown:
      return {colour::kAccent,
              {0x1c, 0x1f, 0x25},
              {0x2a, 0x2e, 0x36},
              {0x25, 0x28, 0x2f},
              {0x33, 0x37, 0x40}};
    case State::kChecked:
      return {colour::kAccent,
              {0x2b, 0x21, 0x18},
              {0x44, 0x35, 0x26},
              {0x3a, 0x2d, 0x20},
              {0x58, 0x46, 0x33}};
    case State::kDisabled:
      return {{0x26, 0x29, 0x30},
              {0x1a, 0x1c, 0x21},
              {0x21, 0x24, 0x2a},
              {0x1f, 0x22, 0x27},
              {0x25, 0x28, 0x2e}};
    case State::kColour0:
    case State::kColour1:
      return {{0x26, 0x29, 0x30},
              {0x11, 0x13, 0x17},
              {0x19, 0x1b, 0x20},
              {0x16, 0x18, 0x1c},
              {0x1f, 0x22, 0x28}};
    case State::kNormal:
      break;
  }
  return {{0x3a, 0x3f, 0x49},
          {0x20, 0x23, 0x2a},
          {0x36, 0x3a, 0x44},
          {0x2d, 0x31, 0x3a},
          {0x45, 0x4a, 0x55}};
}

// Decides which legends DrawLegend may shrink or split. Single characters, and texts of two or
// three characters starting with F, get a fixed bold size instead, so "F5" is no word but "Esc"
// is.
bool IsWordLegend(const QString& legend) {
  if (legend.size() <= 1) return false;
  if (legend.size() <= 3 && legend.front() == QLatin1Char('F')) return false;  // F5..F12
  return true;
}

void DrawLegend(QPainter& p, const QRectF& face, const QString& legend, const QString& legend2,
                State s) {
  const QColor main = LegendColour(s);
  if (!legend2.isEmpty()) {
    const double half = face.height() / 2;
    DrawText(p, QRectF(face.left(), face.top() + 1, face.width(), half), legend2, SansFont(10.5),
             SecondLegendColour(s));
    // With a face 30 pixels high each box is 15: the symbol's runs from 1 to 16 and the main
    // legend's from 13 to 28, an overlap of 3 that brings the two closer together.
    DrawText(p, QRectF(face.left(), face.top() + half - 2, face.width(), half), legend,
             SansFont(12.5, true), main);
    return;
  }
  if (!IsWordLegend(legend)) {
    const double size = legend.size() == 1 ? 14 : 11.5;
    DrawText(p, face, legend, SansFont(size, true), main);
    return;
  }
  const double room = face.width() - 2;
  const double single = FittedSize(legend, 10.5, false, room);
  // A fit of 9 or more stays on one line. A smaller one is broken at its spaces, each becoming a
  // line break, and goes back up to 9.5; a text without a space keeps the fitted size, however
  // small.
  if (single >= 9 || !legend.contains(QLatin1Char(' '))) {
    DrawText(p, face, legend, SansFont(single), main);
    return;
  }
  // Two short lines read better than one cramped line.
  DrawText(p, face, QString(legend).replace(QLatin1Char(' '), QLatin1Char('\n')), SansFont(9.5),
           main);
}

}  // namespace

bool LoadFonts() {
  for (const char* file : kFontFiles) {
    // addApplicationFont returns -1 on failure. Both weights must load, as SansFont is asked for
    // regular and bold text.
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) return false;
  }
  return true;
}

// A size of 12 pixels becomes 9 points, which at 96 dots per inch is 12 pixels again.
QFont SansFont(double pixelSize, bool bold) {
  QFont f(QStringLiteral("DejaVu Sans"));
  // Point sizes at 96 dots per inch: every picture is made at that resolution.
  f.setPointSizeF(pixelSize * 72.0 / 96.0);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferVerticalHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QImage NewPicture(int width, int height, const QColor& fill, int density) {
  // The format has no alpha, so areas outside a rounded shape keep the fill colour.
  QImage image(width * density, height * density, QImage::Format_RGB32);
  // Text sizes follow from 96 dots per inch at every density; the pixel ratio does the rest.
  image.setDotsPerMeterX(kDotsPerMeter96Dpi);
  image.setDotsPerMeterY(kDotsPerMeter96Dpi);
  image.setDevicePixelRatio(density);
  image.fill(fill);
  return image;
}

QImage PicturePart(const QImage& picture, const QRect& part) {
  const int density = qRound(picture.devicePixelRatio());
  // copy() counts in device pixels, hence the scaling: a 30 x 8 part at (10, 20) is read at
  // density 2 as 60 x 16 at (20, 40). The ratio set on the copy makes it draw at 30 x 8 again.
  QImage copy = picture.copy(QRect(part.topLeft() * density, part.size() * density));
  copy.setDevicePixelRatio(density);
  return copy;
}

QString DensityFileName(const QString& name, int density) {
  if (density == 1) return name;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString suffix = QStringLiteral("@%1x").arg(density);
  return dot < 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
}

// Hints belong to the painter, not the image, so each new QPainter needs this call to get smooth
// edges.
void Prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

void DrawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
              const QColor& colour, int flags) {
  p.save();
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, flags, text);
  p.restore();
}

double FittedSize(const QString& text, double pixelSize, bool bold, double width) {
  double size = pixelSize;
  // The loop stops at 7 even if the text is still too wide, so the result does not guarantee a
  // fit. A pixelSize of 7 or less comes back unchanged.
  while (size > 7 && QFontMetricsF(SansFont(size, bold)).horizontalAdvance(text) > width) {
    size -= 0.5;
  }
  return size;
}

QRectF CapFace(const QRectF& area, State state) {
  const QRectF cap = area.adjusted(1, 1, -1, -1);
  // Pressing moves the face down and narrows the skirt under it. For an area 40 pixels high the
  // raised face runs from 3 to 33, the pressed one from 5 to 35.5. Legends are placed from this
  // rectangle, so they move too.
  if (state == State::kDown) return cap.adjusted(3.5, 4, -3.5, -3.5);
  return cap.adjusted(3.5, 2, -3.5, -6);
}

void DrawCapBody(QPainter& p, const QRectF& area, State state) {
  const CapColours c = CapPalette(state);
  const QRectF cap = area.adjusted(1.5, 1.5, -1.5, -1.5);
  p.save();
  p.setPen(QPen(c.outline, state == State::kChecked || state == State::kDown ? 1.5 : 1.0));
  p.setBrush(c.skirt);
  // The skirt is painted across the whole cap and the smaller face over it; what stays visible
  // below the face is the cap's front.
  p.drawRoundedRect(cap, 5, 5);
  const QRectF face = CapFace(area, state);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  g.setColorAt(0, c.faceTop);
  g.setColorAt(1, c.faceBottom);
  p.setPen(QPen(c.highlight, 1.0));
  p.setBrush(g);
  p.drawRoundedRect(face, 4, 4);
  if (state == State::kChecked) {
    // The assigned look: an accent glow along the front edge and a dot in the corner.
    p.setPen(QPen(colour::kAccent, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cap.left() + 6, cap.bottom() - 2),
               QPointF(cap.right() - 6, cap.bottom() - 2));
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kAccent);
    p.drawEllipse(QPointF(face.right() - 5, face.top() + 5), 2.5, 2.5);
  }
  if (state == State::kColour1) {
    p.setPen(QPen(QColor(0xff, 0xff, 0xff), 2.0));
    // The brush still holds the face gradient; without clearing it the ring would be filled and
    // hide the face.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cap.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  }
  p.restore();
}

QColor LegendColour(State state) {
  switch (state) {
    case State::kHover:
      return QColor(0xff, 0xff, 0xff);
    case State::kDown:
      return colour::kAccentLight;
    case State::kChecked:
      return colour::kAccentLight;
    case State::kDisabled:
      return colour::kTextDim;
    case State::kColour0:
      return QColor(0x80, 0x87, 0x93);
    case State::kColour1:
      return QColor(0xff, 0xff, 0xff);
    case State::kNormal:
      break;
  }
  return colour::kText;
}

QColor SecondLegendColour(State state) {
  switch (state) {
    case State::kHover:
      return colour::kTextSoft;
    case State::kChecked:
    case State::kDown:
      return QColor(0xc8, 0x8a, 0x4c);
    case State::kDisabled:
    case State::kColour0:
      return colour::kTextDim;
    default:
      break;
  }
  return colour::kTextMuted;
}

void DrawKeyCap(QPainter& p, const QRectF& area, State state, const QString& legend,
                const QString& legend2) {
  DrawCapBody(p, area, state);
  // An empty legend leaves the cap blank, even when legend2 is set.
  if (!legend.isEmpty()) DrawLegend(p, CapFace(area, state), legend, legend2, state);
}

void DrawGKeyCap(QPainter& p, const QRectF& area, State state, const QString& name) {
  DrawCapBody(p, area, state);
  const QRectF face = CapFace(area, state);
  const QColor ink = state == State::kDisabled ? colour::kTextDim
                     : state == State::kNormal ? QColor(0xd9, 0x84, 0x32)
                                               : LegendColour(state);
  DrawText(p, face.adjusted(4, 2, -2, 0), name, SansFont(9, true), ink,
           Qt::AlignLeft | Qt::AlignTop);
}

void DrawButtonFace(QPainter& p, const QRectF& area, State state, ButtonStyle style) {
  const QRectF face = area.adjusted(1.5, 1.5, -1.5, -1.5);
  // A default QColor is invalid, which here means "not set": no fill skips the face altogether, no
  // border drops the outline, and no fill2 derives the lower shade from fill. A ghost button at
  // rest thus paints nothing.
  QColor fill, border, fill2;
  switch (style) {
    case ButtonStyle::kGhost:
      if (state == State::kHover) fill = QColor(0x2a, 0x2e, 0x36);
      if (state == State::kDown) fill = QColor(0x1d, 0x20, 0x25);
      break;
    case ButtonStyle::kAccent:
      fill = QColor(0xdd, 0x6e, 0x00), fill2 = QColor(0xb8, 0x58, 0x00),
      border = {0xff, 0x8f, 0x1f};
      if (state == State::kHover) fill = {0xf2, 0x7c, 0x06}, fill2 = {0xcc, 0x64, 0x00};
      if (state == State::kDown)
        fill = {0x9e, 0x4c, 0x00}, fill2 = {0x96, 0x48, 0x00}, border = colour::kAccentDeep;
      if (state == State::kDisabled || state == State::kChecked) {
        fill = fill2 = {0x1f, 0x22, 0x27};
        border = {0x2c, 0x30, 0x37};
      }
      break;
    case ButtonStyle::kTab:
      fill = {0x1e, 0x21, 0x28}, border = {0x33, 0x37, 0x41};
      if (state == State::kHover) fill = {0x27, 0x2b, 0x33}, border = {0x48, 0x4e, 0x5a};
      if (state == State::kDown) fill = {0x29, 0x2d, 0x35}, border = {0x48, 0x4e, 0x5a};
      if (state == State::kDisabled) fill = QColor();  // only a baseline, drawn below
      break;
    case ButtonStyle::kPlain:
    case ButtonStyle::kSegment:
      fill = {0x27, 0x2b, 0x32}, border = {0x40, 0x45, 0x50};
      if (state == State::kHover) fill = {0x30, 0x35, 0x3e}, border = {0x55, 0x5c, 0x6a};
      if (state == State::kDown) fill = {0x1c, 0x1f, 0x24}, border = colour::kAccent;
      if (state == State::kChecked) fill = colour::kAccentShade, border = colour::kAccent;
      if (state == State::kDisabled) fill = {0x1b, 0x1d, 0x22}, border = {0x26, 0x29, 0x2f};
      break;
  }
  p.save();
  if (fill.isValid()) {
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, fill);
    g.setColorAt(1, fill2.isValid() ? fill2 : fill.darker(108));
    p.setPen(border.isValid() ? QPen(border, 1.0) : QPen(Qt::NoPen));
    p.setBrush(g);
    p.drawRoundedRect(face, 6, 6);
  }
  if (style == ButtonStyle::kTab && state == State::kDisabled) {
    p.setPen(QPen(QColor(0x26, 0x29, 0x30), 1));
    p.drawLine(QPointF(face.left() + 6, face.bottom()), QPointF(face.right() - 6, face.bottom()));
  }
  // A selected segment is kChecked but a selected tab is kDown. The bar covers the strip from 4 to
  // 1 pixels above the face's bottom.
  const bool selected = (style == ButtonStyle::kSegment && state == State::kChecked) ||
                        (style == ButtonStyle::kTab && state == State::kDown);
  if (selected) {
    p.setPen(QPen(colour::kAccent, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(face.left() + 10, face.bottom() - 2.5),
               QPointF(face.right() - 10, face.bottom() - 2.5));
  }
  p.restore();
}

QColor ButtonInkColour(State state, ButtonStyle style) {
  switch (state) {
    case State::kHover:
      return QColor(0xff, 0xff, 0xff);
    case State::kDown:
      // The accent face is orange itself, so when pressed it takes the plain text colour; light
      // orange ink would stand out less.
      return style == ButtonStyle::kAccent ? colour::kText : colour::kAccentLight;
    case State::kChecked:
      return QColor(0xff, 0xff, 0xff);
    case State::kDisabled:
      return colour::kTextDim;
    default:
      break;
  }
  return style == ButtonStyle::kGhost ? QColor(0xa7, 0xae, 0xb9) : colour::kTextSoft;
}

}  // namespace skingen
