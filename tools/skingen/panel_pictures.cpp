/*
 * Paints the lighting panel's small pictures (sliders, switches, arrows, colour dots, tools,
 * chips) and the frames of a turning progress ring. PanelPictures is the entry point: it takes
 * sizes from the window layout, calls one painter per picture and stores each result under its
 * file name. Each painter makes its own canvas and works in the control's coordinates whatever the
 * density, so the painters share no state. The two states of a switch, arrow, dot or tool come
 * from two calls that differ only in a flag.
 */
#include "tools/skingen/panel_pictures.hpp"

#include <QLinearGradient>

#include "tools/skingen/glyphs.hpp"
#include "tools/skingen/paint_kit.hpp"
#include "tools/skingen/palette.hpp"

namespace skingen {
namespace {

// The light slider owns file numbers 0 to 5, the speed slider 6 to 11 and the finer one 12 to 25.
// The offsets 6 and 12 in PanelPictures are written out, so a change here must change them too, or
// names will collide or leave gaps.
constexpr int kSliderPositions = 6;
constexpr int kFineSliderPositions = 14;
// Tied to the 36 degree step in ProgressFrame: 10 * 36 makes one full turn, so the last frame
// leads back into the first without a jump.
constexpr int kProgressFrames = 10;

// Whatever a painter leaves uncovered, such as the corners outside a rounded shape, keeps this
// fill. ProgressFrame is the one that passes another colour.
QImage Canvas(QSize size, int density, const QColor& fill = colour::kCard) {
  return NewPicture(size.width(), size.height(), fill, density);
}

QImage Slider(QSize size, int position, int positions, int density) {
  QImage image = Canvas(size, density);
  QPainter p(&image);
  Prepare(p);
  // The program takes a click at x for position (x + 10) * positions / width; the knobs sit
  // where a click on them selects their own position, the last one at the right edge.
  const double trackY = 12.5;
  const double left = 8, right = size.width() - 6.5;
  // Dividing by positions - 1 puts position 0 exactly on left and the last one exactly on right,
  // so positions must be at least 2. With a width of 120 and 6 positions, right is 113.5, the step
  // is 21.1 and position 2 lands at 50.2.
  const double knobX = left + position * (right - left) / (positions - 1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2c, 0x30, 0x39));
  p.drawRoundedRect(QRectF(left - 3, trackY - 2.5, right - left + 6, 5), 2.5, 2.5);
  // The gradient spans the whole track, not the filled part, so moving the knob uncovers more of
  // it and a given x keeps its colour in every position.
  QLinearGradient fill(QPointF(left, 0), QPointF(right, 0));
  fill.setColorAt(0, colour::kAccentDeep);
  fill.setColorAt(1, colour::kAccentLight);
  p.setBrush(fill);
  // The extra 6 keeps a 3 pixel overhang at both ends. At position 0 the bar is still 6 pixels
  // wide, and the knob drawn later covers it.
  p.drawRoundedRect(QRectF(left - 3, trackY - 2.5, knobX - left + 6, 5), 2.5, 2.5);
  for (int i = 0; i < positions; ++i) {
    // Same formula as knobX, so the mark for the current position sits straight below the knob.
    const double x = left + i * (right - left) / (positions - 1);
    p.setBrush(i <= position ? colour::kAccent : QColor(0x44, 0x49, 0x54));
    p.drawEllipse(QPointF(x, size.height() - 4), 1.3, 1.3);
  }
  p.setPen(QPen(colour::kAccent, 2));
  p.setBrush(QColor(0xf4, 0xf5, 0xf7));
  p.drawEllipse(QPointF(knobX, trackY), 6, 6);
  return image;
}

void ChoiceFace(QPainter& p, const QRectF& r, bool chosen) {
  p.setPen(QPen(chosen ? colour::kAccent : QColor(0x37, 0x3c, 0x46), 1));
  p.setBrush(chosen ? colour::kAccentShade : QColor(0x23, 0x27, 0x2e));
  // The half pixel inset keeps the 1 pixel outline wholly inside the control's rectangle instead
  // of losing its outer half.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

QColor ChoiceInk(bool chosen) {
  return chosen ? colour::kAccentLight : QColor(0xb9, 0xbf, 0xc8);
}

enum class DirectionKind { kLeft, kRight, kUp, kDown, kOutward, kInward };

QImage Direction(QSize size, DirectionKind kind, bool chosen, int density) {
  QImage image = Canvas(size, density);
  QPainter p(&image);
  Prepare(p);
  const QRectF r(0, 0, size.width(), size.height());
  ChoiceFace(p, r, chosen);
  const QColor ink = ChoiceInk(chosen);
  const QPointF c = r.center();
  switch (kind) {
    case DirectionKind::kLeft:
      DrawArrow(p, c, ArrowDirection::kLeft, 18, ink);
      break;
    case DirectionKind::kRight:
      DrawArrow(p, c, ArrowDirection::kRight, 18, ink);
      break;
    case DirectionKind::kUp:
      DrawArrow(p, c, ArrowDirection::kUp, 16, ink);
      break;
    case DirectionKind::kDown:
      DrawArrow(p, c, ArrowDirection::kDown, 16, ink);
      break;
    case DirectionKind::kOutward:
      // The pairs differ in which side each head is on: outward puts the left arrow on the left,
      // inward puts the right arrow there, so the heads face each other.
      DrawArrow(p, c - QPointF(8, 0), ArrowDirection::kLeft, 10, ink);
      DrawArrow(p, c + QPointF(8, 0), ArrowDirection::kRight, 10, ink);
      break;
    case DirectionKind::kInward:
      DrawArrow(p, c - QPointF(9, 0), ArrowDirection::kRight, 10, ink);
      DrawArrow(p, c + QPointF(9, 0), ArrowDirection::kLeft, 10, ink);
      break;
  }
  return image;
}

QImage ColourDot(QSize size, const QColor& colour, bool chosen, int density) {
  QImage image = Canvas(size, density);
  QPainter p(&image);
  Prepare(p);
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  if (chosen) {
    p.setPen(QPen(QColor(0xf4, 0xf5, 0xf7), 2));
    p.setBrush(Qt::NoBrush);
    // With its 2 pixel pen the ring covers radii 12 to 14 and the dot below reaches 10, which
    // leaves a 2 pixel gap. The control has to be at least 28 pixels each way for the ring to fit.
    p.drawEllipse(c, 13, 13);
  }
  p.setPen(QPen(colour.darker(140), 1));
  p.setBrush(colour);
  p.drawEllipse(c, 9.5, 9.5);
  if (chosen) DrawCheck(p, c, 9, QColor(0x12, 0x12, 0x12), 2.2);
  return image;
}

QImage MulticolourSwitch(QSize size, bool on, int density) {
  QImage image = Canvas(size, density);
  QPainter p(&image);
  Prepare(p);
  const QRectF pill(1.5, 2.5, size.width() - 3, size.height() - 5);
  QLinearGradient rainbow(pill.topLeft(), pill.topRight());
  const QColor stops[] = {{0xff, 0x3b, 0x30}, {0xff, 0xd6, 0x0a}, {0x30, 0xd1, 0x58},
                          {0x32, 0xd2, 0xf5}, {0x0a, 0x84, 0xff}, {0xbf, 0x5a, 0xf2}};
  for (int i = 0; i < 6; ++i) {
    // Six stops at 0, 0.2 and so on up to 1; the 6 and the 5.0 follow the length of the array. Off
    // keeps each stop's hue but drops saturation to 40 and value to 110 of 255, giving a muted
    // version of the same rainbow.
    rainbow.setColorAt(i / 5.0, on ? stops[i] : QColor::fromHsv(stops[i].hsvHue(), 40, 110));
  }
  p.setPen(QPen(on ? QColor(0xf4, 0xf5, 0xf7) : QColor(0x3a, 0x3f, 0x4a), on ? 1.5 : 1));
  p.setBrush(on ? QBrush(rainbow) : QBrush(QColor(0x23, 0x27, 0x2e)));
  p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
  if (!on) {
    // The gradient becomes the brush of the pen here, so the off state shows the muted rainbow as
    // a thin line on a dark pill. Its colours still run from edge to edge of the pill, so the
    // shortened line shows the middle part.
    p.setPen(QPen(QBrush(rainbow), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(pill.left() + 10, pill.center().y()),
               QPointF(pill.right() - 10, pill.center().y()));
  }
  return image;
}

QImage Tool(QSize size, bool bucket, bool chosen, int density) {
  QImage image = Canvas(size, density);
  QPainter p(&image);
  Prepare(p);
  const QRectF r(0, 0, size.width(), size.height());
  ChoiceFace(p, r, chosen);
  if (bucket) {
    DrawBucket(p, r.center(), 18, ChoiceInk(chosen));
  } else {
    DrawBrush(p, r.center(), 18, ChoiceInk(chosen));
  }
  return image;
}

QImage LightingSwitch(QSize size, bool on, int density) {
  QImage image = Canvas(size, density);
  QPainter p(&image);
  Prepare(p);
  const QRectF track(1.5, 1.5, size.width() - 3, size.height() - 3);
  if (on) {
    QLinearGradient g(track.topLeft(), track.bottomLeft());
    g.setColorAt(0, colour::kAccent);
    g.setColorAt(1, colour::kAccentDeep);
    p.setPen(QPen(colour::kAccentLight, 1));
    p.setBrush(g);
  } else {
    p.setPen(QPen(QColor(0x3a, 0x3f, 0x4a), 1));
    p.setBrush(QColor(0x2a, 0x2e, 0x36));
  }
  p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
  // Leaves 3 pixels between knob and track on every side and centres the knob on the rounded end.
  // For a 44 by 22 control the track is 19 high, the radius is 6.5, and the knob sits at x = 11
  // when off and 33 when on.
  const double knobR = track.height() / 2 - 3;
  const double knobX = on ? track.right() - knobR - 3 : track.left() + knobR + 3;
  p.setPen(Qt::NoPen);
  p.setBrush(on ? QColor(0xff, 0xff, 0xff) : QColor(0x8b, 0x92, 0x9e));
  p.drawEllipse(QPointF(knobX, track.center().y()), knobR, knobR);
  return image;
}

QImage ProgressFrame(QSize size, int frame, int density) {
  QImage image = Canvas(size, density, colour::kBand);
  QPainter p(&image);
  Prepare(p);
  const QRectF ring = QRectF(0, 0, size.width(), size.height()).adjusted(4, 4, -4, -4);
  p.setPen(QPen(QColor(0x2c, 0x30, 0x39), 3));
  p.drawEllipse(ring);
  // Frame 0 starts the arc at twelve o'clock, and each later frame starts 36 degrees further
  // clockwise. Frame 3 starts at 90 - 108 = -18 degrees, passed as -288. The arc covers 110
  // degrees in every frame.
  p.setPen(QPen(colour::kAccent, 3, Qt::SolidLine, Qt::RoundCap));
  // Qt counts angles anticlockwise in sixteenths of a degree; the arc turns clockwise.
  p.drawArc(ring, (90 - frame * 36) * 16, -110 * 16);
  return image;
}

QImage Chip(QSize size, const QColor& colour, int density) {
  QImage image = Canvas(size, density);
  QPainter p(&image);
  Prepare(p);
  p.setPen(QPen(colour.darker(150), 1));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(2.5, 2.5, size.width() - 5, size.height() - 5), 5, 5);
  return image;
}

}  // namespace

std::vector<NamedPicture> PanelPictures(const WindowLayout& main, int density) {
  // At throws std::logic_error for an unknown key, so a renamed control stops the run instead of
  // yielding an empty picture.
  const auto sizeOf = [&](const char* key) { return main.At(QLatin1String(key)).rect.size(); };
  std::vector<NamedPicture> out;
  const auto add = [&](QString name, QImage image) { out.push_back({std::move(name), image}); };

  add(QStringLiteral("dengup.bmp"), LightingSwitch(sizeOf("CONTROL_DengStaPic"), false, density));
  add(QStringLiteral("dengdown.bmp"), LightingSwitch(sizeOf("CONTROL_DengStaPic"), true, density));

  const QSize dir = sizeOf("CONTROL_BLFXLStaPic");
  // Both names are spelled out because the unchosen ones follow no single rule: four end in "up",
  // while kuosan and julong carry no suffix. In "upup" and "downup" only the second part is the
  // state.
  const struct {
    const char* base;
    const char* chosen;
    DirectionKind kind;
  } directions[] = {{"leftup", "leftdown", DirectionKind::kLeft},
                    {"rightup", "rightdown", DirectionKind::kRight},
                    {"upup", "updown", DirectionKind::kUp},
                    {"downup", "downdown", DirectionKind::kDown},
                    {"kuosan", "kuosandown", DirectionKind::kOutward},
                    {"julong", "julongdown", DirectionKind::kInward}};
  for (const auto& d : directions) {
    add(QLatin1String(d.base) + QStringLiteral(".bmp"), Direction(dir, d.kind, false, density));
    add(QLatin1String(d.chosen) + QStringLiteral(".bmp"), Direction(dir, d.kind, true, density));
  }

  const QSize dot = sizeOf("CONTROL_HONGPIC");
  const struct {
    const char* name;
    QColor colour;
  } dots[] = {{"hong", {0xff, 0x3b, 0x30}},
              {"huang", {0xff, 0xd6, 0x0a}},
              {"lv", {0x30, 0xd1, 0x58}},
              {"lan", {0x0a, 0x84, 0xff}}};
  for (const auto& d : dots) {
    add(QLatin1String(d.name) + QStringLiteral(".bmp"), ColourDot(dot, d.colour, false, density));
    add(QLatin1String(d.name) + QStringLiteral("ok.bmp"), ColourDot(dot, d.colour, true, density));
  }

  add(QStringLiteral("sjsup.bmp"),
      MulticolourSwitch(sizeOf("CONTROL_HXsjsStaPic"), false, density));
  add(QStringLiteral("sjsdown.bmp"),
      MulticolourSwitch(sizeOf("CONTROL_HXsjsStaPic"), true, density));
  const QSize tool = sizeOf("CONTROL_USERgjStaPic1");
  add(QStringLiteral("user1up.bmp"), Tool(tool, false, false, density));
  add(QStringLiteral("user1down.bmp"), Tool(tool, false, true, density));
  add(QStringLiteral("user2up.bmp"), Tool(tool, true, false, density));
  add(QStringLiteral("user2down.bmp"), Tool(tool, true, true, density));

  for (int i = 0; i < kSliderPositions; ++i) {
    add(QStringLiteral("%1.bmp").arg(i),
        Slider(sizeOf("CONTROL_LightSlider"), i, kSliderPositions, density));
  }
  for (int i = 0; i < kSliderPositions; ++i) {
    add(QStringLiteral("%1.bmp").arg(i + 6),
        Slider(sizeOf("CONTROL_SpeedSlider"), i, kSliderPositions, density));
  }
  // Loaded by the panel but shown by no control: a finer slider and eight colour chips.
  for (int i = 0; i < kFineSliderPositions; ++i) {
    add(QStringLiteral("%1.bmp").arg(i + 12),
        Slider(sizeOf("CONTROL_LightSlider"), i, kFineSliderPositions, density));
  }
  // The chips have no control to take a size from, hence the fixed 26 by 26 below. The loop's 8
  // must match this array.
  const QColor chips[] = {{0xff, 0x3b, 0x30}, {0xff, 0x8c, 0x00}, {0xff, 0xd6, 0x0a},
                          {0x30, 0xd1, 0x58}, {0x32, 0xd2, 0xf5}, {0x0a, 0x84, 0xff},
                          {0xbf, 0x5a, 0xf2}, {0xf4, 0xf5, 0xf7}};
  for (int i = 0; i < 8; ++i) {
    add(QStringLiteral("Color%1.bmp").arg(i + 1), Chip(QSize(26, 26), chips[i], density));
  }
  for (int i = 0; i < kProgressFrames; ++i) {
    add(QStringLiteral("jdt%1.bmp").arg(i + 1),
        ProgressFrame(sizeOf("CONTROL_JDTStatic"), i, density));
  }
  return out;
}

}  // namespace skingen
