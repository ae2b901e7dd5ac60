/*
 * Draws small line icons and direction marks with QPainter. The icons share a 24-unit square: a
 * Grid saves the painter, maps the square to the requested centre and size and sets a default pen,
 * and its destructor restores everything. The helpers called from DrawGlyph therefore change
 * brush, pen or transform without undoing it, and work properly only while a Grid is alive.
 * DrawArrow, DrawChevron and DrawCheck use no Grid; they compute points around the centre in the
 * caller's own units and save and restore the painter themselves.
 */
#include "tools/skingen/glyphs.hpp"

#include <QPainterPath>
#include <cmath>

#include "tools/skingen/paint_kit.hpp"

namespace skingen {
namespace {

// The round cap turns a single drawn point into a disc as wide as the pen, which DrawKeyboard
// relies on for its keys. The round join keeps sharp corners from growing spikes.
QPen Stroke(const QColor& ink, double width) {
  return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Glyphs are drawn on a 24-unit grid scaled to the requested size.
class Grid {
 public:
  // The last transform set is the first applied to a point: grid (12, 12) moves to the origin, is
  // scaled, then lands on the centre. With size 48 the scale is 2, so grid point (3, 12) ends 18
  // units left of the centre. The pen is scaled too, so its width of 2 becomes 4 there.
  Grid(QPainter& p, QPointF centre, double size, const QColor& ink) : p_(p), ink_(ink) {
    p_.save();
    p_.translate(centre);
    p_.scale(size / 24.0, size / 24.0);
    p_.translate(-12, -12);
    p_.setPen(Stroke(ink, 2.0));
    p_.setBrush(Qt::NoBrush);
  }
  // Balances the save() in the constructor on every way out of the drawing function. Saves made in
  // between must be restored first, or this would pop the wrong state.
  ~Grid() { p_.restore(); }
  QPainter& painter() { return p_; }
  void Fill() { p_.setBrush(ink_); }

 private:
  // Borrowed, so the painter must outlive the Grid.
  QPainter& p_;
  QColor ink_;
};

void DrawGlobe(QPainter& p) {
  p.drawEllipse(QPointF(12, 12), 9, 9);
  p.drawEllipse(QPointF(12, 12), 4, 9);
  p.drawLine(QPointF(3, 12), QPointF(21, 12));
  p.drawLine(QPointF(5, 7.5), QPointF(19, 7.5));
  p.drawLine(QPointF(5, 16.5), QPointF(19, 16.5));
}

void DrawLetterBadge(QPainter& p, const QString& letter, bool round, const QColor& ink) {
  if (round) {
    p.drawEllipse(QPointF(12, 12), 9, 9);
  } else {
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 4, 4);
  }
  // The text box is 19 high against the frame's 18, so the centred letter sits half a unit lower,
  // around y 12.5. The font size is in grid units and scales with the badge.
  DrawText(p, QRectF(3, 3, 18, 19), letter, SansFont(14, true), ink);
}

void DrawTrash(QPainter& p) {
  p.drawLine(QPointF(4, 7), QPointF(20, 7));
  p.drawLine(QPointF(9.5, 7), QPointF(10.5, 4));
  p.drawLine(QPointF(10.5, 4), QPointF(13.5, 4));
  p.drawLine(QPointF(13.5, 4), QPointF(14.5, 7));
  // Left open at the top because the lid line at y 7 already runs across the gap.
  QPainterPath can;
  can.moveTo(6, 7);
  can.lineTo(7.3, 20);
  can.lineTo(16.7, 20);
  can.lineTo(18, 7);
  p.drawPath(can);
  p.drawLine(QPointF(10, 10.5), QPointF(10.3, 16.5));
  p.drawLine(QPointF(14, 10.5), QPointF(13.7, 16.5));
}

void DrawFolder(QPainter& p) {
  // Also an open path: it ends at (19, 10.5), on the top edge of the front panel, which completes
  // the outline.
  QPainterPath back;
  back.moveTo(3, 18);
  back.lineTo(3, 6);
  back.lineTo(9, 6);
  back.lineTo(11, 8);
  back.lineTo(19, 8);
  back.lineTo(19, 10.5);
  p.drawPath(back);
  QPainterPath front;
  front.moveTo(3, 18);
  front.lineTo(6.5, 10.5);
  front.lineTo(21.5, 10.5);
  front.lineTo(18, 18);
  front.closeSubpath();
  p.drawPath(front);
}

void DrawKeyboard(QPainter& p) {
  p.drawRoundedRect(QRectF(2.5, 6, 19, 12), 2.5, 2.5);
  p.save();
  // Takes the ink from the current pen, so no colour has to be passed in. The surrounding save and
  // restore keep the thinner pen local.
  p.setPen(Stroke(p.pen().color(), 1.8));
  // Five dots at x 6 to 18, then four at 7.5 to 16.5: the second row is shifted by half a step so
  // that its dots fall between those above.
  for (int i = 0; i < 5; ++i) p.drawPoint(QPointF(6 + i * 3, 9.5));
  for (int i = 0; i < 4; ++i) p.drawPoint(QPointF(7.5 + i * 3, 12.2));
  p.drawLine(QPointF(8.5, 15), QPointF(15.5, 15));
  p.restore();
}

void DrawEraser(QPainter& p) {
  // Moves the origin to the grid centre so that the body turns about its own middle. Only the
  // rotation is undone below, so the last line at (-3, 9) to (9, 9) lies at grid (9, 21) to (21,
  // 21); the Grid undoes the shift.
  p.translate(12, 12);
  p.rotate(-40);
  p.drawRoundedRect(QRectF(-9, -4.5, 18, 9), 2, 2);
  p.drawLine(QPointF(-2, -4.5), QPointF(-2, 4.5));
  p.rotate(40);
  p.drawLine(QPointF(-3, 9), QPointF(9, 9));
}

void DrawKeyCapGlyph(QPainter& p) {
  p.drawRoundedRect(QRectF(3, 3, 18, 18), 3.5, 3.5);
  p.drawRoundedRect(QRectF(6.5, 5.5, 11, 10), 2, 2);
}

void DrawMacroGlyph(QPainter& p, const QColor& ink) {
  p.drawLine(QPointF(3, 6), QPointF(13, 6));
  p.drawLine(QPointF(3, 12), QPointF(11, 12));
  p.drawLine(QPointF(3, 18), QPointF(9, 18));
  QPainterPath play;
  play.moveTo(14, 10);
  play.lineTo(21, 14.5);
  play.lineTo(14, 19);
  play.closeSubpath();
  // The triangle is stroked as well as filled, so it grows by half the pen width on each side.
  p.setBrush(ink);
  p.drawPath(play);
}

void DrawNote(QPainter& p, const QColor& ink) {
  p.drawLine(QPointF(9, 17), QPointF(9, 5));
  p.drawLine(QPointF(9, 5), QPointF(19, 3));
  p.drawLine(QPointF(19, 3), QPointF(19, 15));
  p.setBrush(ink);
  // Each head reaches just past its stem: 6.5 + 2.8 = 9.3 covers the stem at x 9, and 16.5 + 2.8 =
  // 19.3 the one at 19.
  p.drawEllipse(QPointF(6.5, 17.5), 2.8, 2.3);
  p.drawEllipse(QPointF(16.5, 15.5), 2.8, 2.3);
}

void DrawGear(QPainter& p) {
  p.drawEllipse(QPointF(12, 12), 3.2, 3.2);
  QPainterPath gear;
  const int teeth = 8;
  // Four points per tooth, 32 in all, 11.25 degrees apart. Points 1 and 2 of each four lie on the
  // outer radius and 0 and 3 on the inner one, giving slanted flanks. Point 0 is (19.2, 12), and
  // point 1 about (21.3, 13.9).
  for (int i = 0; i < teeth * 4; ++i) {
    // The 4.0 keeps the division in floating point; with integers each angle would be 0.
    const double angle = (i / (teeth * 4.0)) * 2 * M_PI;
    const double radius = (i % 4 == 1 || i % 4 == 2) ? 9.5 : 7.2;
    const QPointF pt(12 + radius * std::cos(angle), 12 + radius * std::sin(angle));
    // A new path starts at (0, 0), so a lineTo here would add a stray line from the grid's corner.
    if (i == 0) {
      gear.moveTo(pt);
    } else {
      gear.lineTo(pt);
    }
  }
  gear.closeSubpath();
  p.drawPath(gear);
}

void DrawProfilesGlyph(QPainter& p) {
  for (int i = 0; i < 3; ++i) {
    QPainterPath layer;
    // Middles at y 8, 12 and 16, each diamond reaching 4 up and down, so the stack fills y 4 to
    // 20. With no brush set, the overlapping outlines all stay visible.
    const double y = 8 + i * 4;
    layer.moveTo(3, y);
    layer.lineTo(12, y - 4);
    layer.lineTo(21, y);
    layer.lineTo(12, y + 4);
    layer.closeSubpath();
    p.drawPath(layer);
  }
}

}  // namespace

void DrawGlyph(QPainter& painter, Glyph glyph, QPointF centre, double size, const QColor& ink) {
  Grid grid(painter, centre, size, ink);
  QPainter& p = grid.painter();
  switch (glyph) {
    case Glyph::kNone:
      break;
    case Glyph::kMenu:
      for (double y : {7.0, 12.0, 17.0}) p.drawLine(QPointF(5, y), QPointF(19, y));
      break;
    case Glyph::kHelp:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      DrawText(p, QRectF(3, 3, 18, 18.5), QStringLiteral("?"), SansFont(13, true), ink);
      break;
    case Glyph::kMinimise:
      p.drawLine(QPointF(6, 13), QPointF(18, 13));
      break;
    case Glyph::kClose:
      p.drawLine(QPointF(7, 7), QPointF(17, 17));
      p.drawLine(QPointF(17, 7), QPointF(7, 17));
      break;
    case Glyph::kGlobe:
      DrawGlobe(p);
      break;
    case Glyph::kFacebook:
      DrawLetterBadge(p, QStringLiteral("f"), false, ink);
      break;
    case Glyph::kTwitter:
      DrawLetterBadge(p, QStringLiteral("t"), true, ink);
      break;
    case Glyph::kEraser:
      DrawEraser(p);
      break;
    case Glyph::kBan:
      p.drawEllipse(QPointF(12, 12), 8, 8);
      // The ends lie 5.7 from the centre on both axes, about 8.06 away in a straight line, so the
      // bar meets the circle of radius 8.
      p.drawLine(QPointF(6.3, 17.7), QPointF(17.7, 6.3));
      break;
    case Glyph::kKeyboard:
      DrawKeyboard(p);
      break;
    case Glyph::kPlus:
      p.drawLine(QPointF(12, 5), QPointF(12, 19));
      p.drawLine(QPointF(5, 12), QPointF(19, 12));
      break;
    case Glyph::kMinus:
      p.drawLine(QPointF(5, 12), QPointF(19, 12));
      break;
    case Glyph::kTrash:
      DrawTrash(p);
      break;
    case Glyph::kFolderOpen:
      DrawFolder(p);
      break;
    case Glyph::kKeyCap:
      DrawKeyCapGlyph(p);
      break;
    case Glyph::kMacro:
      DrawMacroGlyph(p, ink);
      break;
    case Glyph::kMedia:
      DrawNote(p, ink);
      break;
    case Glyph::kFunction:
      DrawGear(p);
      break;
    case Glyph::kRecord:
      // This glyph ignores the ink. The pen is off for the disc, since the Grid's stroke would add
      // an ink-coloured rim, and the brush is cleared again so that the translucent ring does not
      // fill over the disc.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xe5, 0x48, 0x4d));
      p.drawEllipse(QPointF(12, 12), 6, 6);
      p.setPen(Stroke(QColor(0xe5, 0x48, 0x4d, 110), 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(12, 12), 9, 9);
      break;
    case Glyph::kProfiles:
      DrawProfilesGlyph(p);
      break;
  }
}

void DrawArrow(QPainter& p, QPointF c, ArrowDirection d, double length, const QColor& ink,
               double width) {
  // The shaft is centred on c, and the barbs go back from the tip at 45 degrees. For length 20
  // pointing right from (50, 50), h is 10 and head 6.4: tail (40, 50), tip (60, 50), barbs ending
  // at (53.6, 43.6) and (53.6, 56.4). The pen width does not follow the length.
  const double h = length / 2, head = length * 0.32;
  QPointF tail, tip, side1, side2;
  switch (d) {
    case ArrowDirection::kLeft:
      tail = c + QPointF(h, 0), tip = c - QPointF(h, 0);
      side1 = tip + QPointF(head, -head), side2 = tip + QPointF(head, head);
      break;
    case ArrowDirection::kRight:
      tail = c - QPointF(h, 0), tip = c + QPointF(h, 0);
      side1 = tip + QPointF(-head, -head), side2 = tip + QPointF(-head, head);
      break;
    case ArrowDirection::kUp:
      tail = c + QPointF(0, h), tip = c - QPointF(0, h);
      side1 = tip + QPointF(-head, head), side2 = tip + QPointF(head, head);
      break;
    case ArrowDirection::kDown:
      tail = c - QPointF(0, h), tip = c + QPointF(0, h);
      side1 = tip + QPointF(-head, -head), side2 = tip + QPointF(head, -head);
      break;
  }
  p.save();
  p.setPen(Stroke(ink, width));
  p.drawLine(tail, tip);
  p.drawLine(tip, side1);
  p.drawLine(tip, side2);
  p.restore();
}

void DrawChevron(QPainter& p, QPointF c, ArrowDirection d, double size, const QColor& ink,
                 double width) {
  // Size is the span across the opening, and the depth is half of it. For size 16 pointing right,
  // the points are (-4, -8), (4, 0) and (-4, 8) from c.
  const double a = size / 2, b = size / 4;
  QPointF p1, p2, p3;
  switch (d) {
    case ArrowDirection::kLeft:
      p1 = c + QPointF(b, -a), p2 = c - QPointF(b, 0), p3 = c + QPointF(b, a);
      break;
    case ArrowDirection::kRight:
      p1 = c + QPointF(-b, -a), p2 = c + QPointF(b, 0), p3 = c + QPointF(-b, a);
      break;
    case ArrowDirection::kUp:
      p1 = c + QPointF(-a, b), p2 = c - QPointF(0, b), p3 = c + QPointF(a, b);
      break;
    case ArrowDirection::kDown:
      p1 = c + QPointF(-a, -b), p2 = c + QPointF(0, b), p3 = c + QPointF(a, -b);
      break;
  }
  p.save();
  p.setPen(Stroke(ink, width));
  // One polyline rather than two lines makes the tip a proper join, and a polyline is never
  // filled, whatever brush the caller has set.
  p.drawPolyline(QVector<QPointF>{p1, p2, p3});
  p.restore();
}

void DrawCheck(QPainter& p, QPointF c, double size, const QColor& ink, double width) {
  p.save();
  p.setPen(Stroke(ink, width));
  const double s = size / 2;
  // For size 20 the offsets are (-10, 0), (-3, 7) and (10, -7): full width, but only 14 high.
  p.drawPolyline(QVector<QPointF>{c + QPointF(-s, 0), c + QPointF(-s * 0.3, s * 0.7),
                                  c + QPointF(s, -s * 0.7)});
  p.restore();
}

void DrawBrush(QPainter& p, QPointF centre, double size, const QColor& ink) {
  Grid grid(p, centre, size, ink);
  QPainter& g = grid.painter();
  g.drawLine(QPointF(19, 4), QPointF(11, 13));
  QPainterPath tip;
  // Starts where the handle ends, so the two parts meet without a gap.
  tip.moveTo(11, 13);
  tip.cubicTo(6, 12, 5, 17, 4, 20);
  tip.cubicTo(8, 20, 13, 19, 12.5, 14.5);
  tip.closeSubpath();
  g.setBrush(ink);
  g.drawPath(tip);
}

void DrawBucket(QPainter& p, QPointF centre, double size, const QColor& ink) {
  Grid grid(p, centre, size, ink);
  QPainter& g = grid.painter();
  QPainterPath body;
  body.moveTo(10, 3);
  body.lineTo(18, 11);
  body.lineTo(11, 18);
  body.lineTo(3, 10);
  body.closeSubpath();
  g.drawPath(body);
  g.drawLine(QPointF(3, 10), QPointF(18, 11));
  // Set only after the body is drawn, which leaves the bucket an outline and fills just the drop.
  g.setBrush(ink);
  QPainterPath drop;
  drop.moveTo(20, 13);
  drop.cubicTo(22.5, 17, 22.5, 20, 20, 20);
  // Returns to the drop's starting point, so the path needs no explicit close.
  drop.cubicTo(17.5, 20, 17.5, 17, 20, 13);
  g.drawPath(drop);
}

}  // namespace skingen
