/*
 * Paints the whole main window once for each interaction state, with the controls of one picture
 * all shown in the looks StateIn picks for it. DrawMainPicture starts from MainChrome, which has
 * the bands, deck and card but no controls, then adds the plates, the shared flip strip and the
 * remaining controls. DrawArrowPicture cuts its button backgrounds out of the same chrome, while
 * the window mask is built separately from a size and a radius. Coordinates are in layout pixels
 * throughout; the image carries the density, so no drawing helper scales anything.
 */
#include "tools/skingen/main_pictures.hpp"

#include <QLinearGradient>
#include <QPainterPath>

#include "tools/skingen/glyphs.hpp"
#include "tools/skingen/main_metrics.hpp"
#include "tools/skingen/paint_kit.hpp"
#include "tools/skingen/palette.hpp"

namespace skingen {
namespace {

// Used for the painted border only. DrawWindowMask gets its radius as an argument, so a caller
// that wants the mask to follow this border has to pass the same value.
constexpr int kWindowRadius = 12;

// The floating-point copy keeps the true far edges: QRect::right() is left + width - 1, while
// QRectF::right() is left + width. The fractional insets made from it rely on that.
QRectF Area(const SkinControl& c) {
  return QRectF(PictureRect(c.rect));
}

// The state a control of each look takes in each of the window's pictures.
State StateIn(Look look, MainPicture which) {
  const bool keyLike = look == Look::kKey || look == Look::kFlipStrip || look == Look::kGKey;
  switch (which) {
    case MainPicture::kOver:
      return State::kHover;
    case MainPicture::kDown:
      return State::kDown;
    // The disable picture doubles as the checked picture: keys, segment buttons and rate buttons
    // appear checked in it, and of the buttons only the apply button looks disabled. The other
    // looks repeat their normal state.
    case MainPicture::kDisable:
      if (keyLike || look == Look::kSegmentButton || look == Look::kRateButton) {
        return State::kChecked;
      }
      return look == Look::kApplyButton ? State::kDisabled : State::kNormal;
    case MainPicture::kColour0:
      return keyLike ? State::kColour0 : State::kNormal;
    case MainPicture::kColour1:
      return keyLike ? State::kColour1 : State::kNormal;
    case MainPicture::kNormal:
      break;
  }
  return State::kNormal;
}

void DrawTitleBand(QPainter& p) {
  const QRect band = TitleBand();
  p.fillRect(band, colour::kBand);
  p.fillRect(QRect(band.left(), band.bottom(), band.width(), 1), colour::kBandEdge);
  // The logo and texts have fixed window positions, so moving TitleBand() leaves them behind. The
  // text at x = 54 starts ten pixels past the logo's right edge, 18 + 26 = 44.
  const QRectF logo(18, 13, 26, 26);
  QLinearGradient g(logo.topLeft(), logo.bottomRight());
  g.setColorAt(0, colour::kAccentLight);
  g.setColorAt(1, colour::kAccentDeep);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(logo, 6, 6);
  DrawGlyph(p, Glyph::kKeyCap, logo.center(), 20, QColor(0x1a, 0x12, 0x08));
  DrawText(p, QRectF(54, 9, 220, 20), QStringLiteral("BRENNAR"), SansFont(15, true), colour::kText,
           Qt::AlignLeft | Qt::AlignVCenter);
  DrawText(p, QRectF(54, 28, 240, 16), QStringLiteral("VX270LX-1  \u00b7  Mechanical Keyboard"),
           SansFont(10), colour::kTextMuted, Qt::AlignLeft | Qt::AlignVCenter);
  p.fillRect(QRect(962, 16, 1, 20), colour::kBandEdge);
}

void DrawDeck(QPainter& p) {
  // A one-pixel pen is centred on its path, so the half-pixel inset puts the whole outline inside
  // the deck and on full pixels. Without it, antialiasing would smear the line over two rows.
  const QRectF deck = QRectF(KeyboardDeck()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient g(deck.topLeft(), deck.bottomLeft());
  g.setColorAt(0, colour::kDeckTop);
  g.setColorAt(1, colour::kDeckBottom);
  p.setPen(QPen(colour::kDeckEdge, 1));
  p.setBrush(g);
  p.drawRoundedRect(deck, 12, 12);
  p.setPen(QPen(QColor(0x2a, 0x2e, 0x36), 1));
  p.drawLine(QPointF(deck.left() + 12, deck.top() + 1.5),
             QPointF(deck.right() - 12, deck.top() + 1.5));
}

void DrawLightingCard(QPainter& p) {
  const QRectF card = QRectF(LightingCard()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(colour::kCardEdge, 1));
  p.setBrush(colour::kCard);
  p.drawRoundedRect(card, 10, 10);
  // A thin spectrum along the top edge marks the lighting panel.
  QLinearGradient spectrum(card.left() + 14, 0, card.right() - 14, 0);
  // Seven stops run from hue 0 to 0.83; stop 3, for example, lies halfway at hue 0.415. Hue is
  // circular, so going on to 1.0 would end in red again.
  for (int i = 0; i <= 6; ++i)
    spectrum.setColorAt(i / 6.0, QColor::fromHsvF(i / 6.0 * 0.83, 0.75, 0.85));
  p.setPen(QPen(QBrush(spectrum), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(card.left() + 14, card.top() + 1.5),
             QPointF(card.right() - 14, card.top() + 1.5));
}

void DrawFooter(QPainter& p) {
  const QRect band = FooterBand();
  p.fillRect(band, colour::kBand);
  p.fillRect(QRect(band.left(), band.top(), band.width(), 1), colour::kBandEdge);
}

void DrawWindowOutline(QPainter& p, QSize size) {
  p.setPen(QPen(colour::kOutline, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), kWindowRadius,
                    kWindowRadius);
}

// The G-key plate; bank A in the normal picture, bank B in the hover picture. Its visible part
// above the keys shows a two-part A | B indicator with the active bank lit.
void DrawBankPlate(QPainter& p, const SkinControl& c, bool bankB) {
  const QRectF plate = Area(c).adjusted(1.5, 1.5, -1.5, -1.5);
  p.setPen(QPen(QColor(0x2e, 0x32, 0x3b), 1));
  p.setBrush(QColor(0x16, 0x18, 0x1d));
  p.drawRoundedRect(plate, 9, 9);
  const QRectF pill(plate.center().x() - 34, plate.top() + 14, 68, 24);
  p.setBrush(QColor(0x1f, 0x22, 0x28));
  p.drawRoundedRect(pill, 12, 12);
  // The halves fill the 68-pixel pill evenly: 2 margin, 31 for A, 2 gap, 31 for B, 2 margin.
  const QRectF halves[] = {QRectF(pill.left() + 2, pill.top() + 2, 31, 20),
                           QRectF(pill.left() + 35, pill.top() + 2, 31, 20)};
  const QString names[] = {QStringLiteral("A"), QStringLiteral("B")};
  for (int i = 0; i < 2; ++i) {
    // For bank A, bankB is false and i = 0 gives false == false, so the first half is lit; for
    // bank B only i = 1 matches. Exactly one half is lit either way.
    const bool lit = (i == 1) == bankB;
    if (lit) {
      p.setPen(Qt::NoPen);
      p.setBrush(colour::kAccent);
      p.drawRoundedRect(halves[i], 10, 10);
    }
    DrawText(p, halves[i], names[i], SansFont(12, true),
             lit ? QColor(0x1a, 0x10, 0x04) : colour::kTextDim);
  }
}

void DrawFlipPlate(QPainter& p, const SkinControl& c) {
  const QRectF plate = Area(c).adjusted(1.5, 1.5, -1.5, -1.5);
  p.setPen(QPen(QColor(0x30, 0x34, 0x3d), 1, Qt::DashLine));
  p.setBrush(QColor(0x15, 0x17, 0x1b));
  p.drawRoundedRect(plate, 8, 8);
}

// F1-F4 and D1-D6 share one strip: F legends on the upper half, D legends on the lower half, so
// that any slice a key shows of it reads right.
void DrawFlipStrip(QPainter& p, const WindowLayout& layout, State state) {
  std::vector<QRectF> fKeys, dKeys;
  for (uint16_t code = 0x03B; code <= 0x03E; ++code) {
    fKeys.push_back(Area(layout.At(KeyLayoutName(code))));
  }
  for (int i = 1; i <= 6; ++i) dKeys.push_back(Area(layout.At(QStringLiteral("KEY_D%1").arg(i))));
  // The union of the first and last F key covers the ones between only while they stand in one
  // row, in order from left to right.
  const QRectF zone = fKeys.front().united(fKeys.back());
  DrawCapBody(p, zone, state);
  const QRectF face = CapFace(zone, state);
  // The F half gets 55% of the face. With a zone 40 pixels high, CapFace leaves 30 in a raised
  // state, so F gets 16.5 and D 13.5.
  const double mid = face.top() + face.height() * 0.55;
  p.save();
  p.setPen(QPen(state == State::kDisabled ? colour::kTextDim : QColor(0x4a, 0x50, 0x5b), 1));
  p.drawLine(QPointF(face.left() + 4, mid), QPointF(face.right() - 4, mid));
  for (std::size_t i = 1; i < fKeys.size(); ++i) {
    const double x = fKeys[i].left() + 0.5;
    p.drawLine(QPointF(x, face.top() + 4), QPointF(x, mid - 3));
  }
  for (std::size_t i = 1; i < dKeys.size(); ++i) {
    const double x = dKeys[i].left() + 0.5;
    p.drawLine(QPointF(x, mid + 3), QPointF(x, face.bottom() - 3));
  }
  p.restore();
  // Legends take their left edge and width from each key but their height from the face, so they
  // sink along with a pressed cap.
  for (std::size_t i = 0; i < fKeys.size(); ++i) {
    DrawText(p, QRectF(fKeys[i].left(), face.top(), fKeys[i].width(), mid - face.top()),
             QStringLiteral("F%1").arg(i + 1), SansFont(11, true), LegendColour(state));
  }
  for (std::size_t i = 0; i < dKeys.size(); ++i) {
    DrawText(p, QRectF(dKeys[i].left(), mid, dKeys[i].width(), face.bottom() - mid),
             QStringLiteral("D%1").arg(i + 1), SansFont(8.5), SecondLegendColour(state));
  }
}

void DrawFlipArrowFace(QPainter& p, const QRectF& area, State state) {
  DrawButtonFace(p, area, state, ButtonStyle::kPlain);
  const QColor ink = ButtonInkColour(state, ButtonStyle::kPlain);
  DrawChevron(p, area.center() - QPointF(0, 6), ArrowDirection::kUp, 10, ink, 1.8);
  DrawChevron(p, area.center() + QPointF(0, 6), ArrowDirection::kDown, 10, ink, 1.8);
}

void DrawLockLamp(QPainter& p, const SkinControl& c) {
  const QRectF area = Area(c);
  const QPointF dot(area.left() + 12, area.center().y());
  p.setPen(QPen(QColor(0x3a, 0x3f, 0x4a), 1));
  p.setBrush(QColor(0x22, 0x25, 0x2b));
  p.drawEllipse(dot, 4, 4);
  DrawText(p, QRectF(area.left() + 20, area.top(), area.width() - 20, area.height()), c.legend,
           SansFont(10), colour::kTextMuted, Qt::AlignLeft | Qt::AlignVCenter);
}

void DrawGlyphButton(QPainter& p, const SkinControl& c, State state) {
  const QRectF area = Area(c);
  const bool close = c.glyph == Glyph::kClose;
  // The ghost style has no red variant, so the hovered close button paints its own fill; when
  // pressed it uses the ghost face like the other glyph buttons.
  if (close && state == State::kHover) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kDanger);
    p.drawRoundedRect(area.adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
  } else {
    DrawButtonFace(p, area, state, ButtonStyle::kGhost);
  }
  const double size = area.height() >= 30 ? 20 : 18;
  DrawGlyph(p, c.glyph, area.center(), size, ButtonInkColour(state, ButtonStyle::kGhost));
}

void DrawRateButton(QPainter& p, const SkinControl& c, State state) {
  DrawButtonFace(p, Area(c), state, ButtonStyle::kSegment);
  DrawText(p, Area(c).adjusted(0, -1, 0, -1), c.legend, SansFont(11, state == State::kChecked),
           ButtonInkColour(state, ButtonStyle::kSegment));
}

void DrawControl(QPainter& p, const SkinControl& c, MainPicture which) {
  const State state = StateIn(c.look, which);
  switch (c.look) {
    case Look::kKey:
      DrawKeyCap(p, Area(c), state, c.legend, c.legend2);
      break;
    case Look::kGKey:
      DrawGKeyCap(p, Area(c), state, c.legend2);
      break;
    case Look::kGKeyDisabled:
      DrawGKeyCap(p, Area(c), State::kDisabled, c.legend2);
      break;
    case Look::kBankPlate:
      // The bank follows the picture, not the control's state: the hover picture shows B and the
      // others show A.
      DrawBankPlate(p, c, which == MainPicture::kOver);
      break;
    case Look::kFlipPlate:
      DrawFlipPlate(p, c);
      break;
    case Look::kFlipArrow:
      DrawFlipArrowFace(p, Area(c), state);
      break;
    case Look::kLockLamp:
      DrawLockLamp(p, c);
      break;
    case Look::kGlyphButton:
      DrawGlyphButton(p, c, state);
      break;
    case Look::kRateButton:
      DrawRateButton(p, c, state);
      break;
    case Look::kCaptionButton:
      DrawButtonFace(p, Area(c), state, ButtonStyle::kPlain);
      break;
    case Look::kSegmentButton:
      DrawButtonFace(p, Area(c), state, ButtonStyle::kSegment);
      break;
    case Look::kApplyButton:
      DrawButtonFace(p, Area(c), state, ButtonStyle::kAccent);
      break;
    default:
      break;  // the flip strip is drawn whole; the rest has no picture here
  }
}

}  // namespace

QImage MainChrome(const WindowLayout& layout, int density) {
  QImage image = NewPicture(layout.size.width(), layout.size.height(), colour::kWindow, density);
  QPainter p(&image);
  Prepare(p);
  DrawTitleBand(p);
  DrawDeck(p);
  DrawLightingCard(p);
  DrawFooter(p);
  // Drawn last so that no band or card covers the border.
  DrawWindowOutline(p, layout.size);
  return image;
}

QImage DrawMainPicture(const WindowLayout& layout, MainPicture which, int density) {
  QImage image = MainChrome(layout, density);
  QPainter p(&image);
  Prepare(p);
  // Plates go first because keys and buttons stand on them; in a single pass, a plate listed after
  // its keys would paint over them. The strip comes next, above the plates and below the controls
  // of the last pass.
  for (const SkinControl& c : layout.controls) {
    if (c.look == Look::kBankPlate || c.look == Look::kFlipPlate) DrawControl(p, c, which);
  }
  // The strip finds its F and D keys by name, so the layout must hold all ten of them.
  DrawFlipStrip(p, layout, StateIn(Look::kFlipStrip, which));
  for (const SkinControl& c : layout.controls) {
    if (c.look != Look::kBankPlate && c.look != Look::kFlipPlate) DrawControl(p, c, which);
  }
  return image;
}

QImage DrawWindowMask(QSize size, int radius, int density) {
  QImage mask = NewPicture(size.width(), size.height(), Qt::white, density);
  QPainter p(&mask);
  // No antialiasing: every pixel is either pure white (outside) or black.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  QPainterPath outline;
  outline.addRoundedRect(QRectF(0, 0, size.width(), size.height()), radius, radius);
  p.drawPath(outline);
  p.end();
  // Two colours need one bit a pixel: the BMP takes a twenty-fourth of the room.
  return mask.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage DrawArrowPicture(const WindowLayout& layout, int density) {
  const QSize size = ArrowPictureSize();
  QImage image = NewPicture(size.width(), size.height(), colour::kDeckTop, density);
  // The backdrop has to be the chrome without controls: a state picture would already show the
  // arrow buttons.
  const QImage chrome = MainChrome(layout, density);
  QPainter p(&image);
  Prepare(p);
  for (const ArrowOrigin& a : ArrowOrigins()) {
    const QRect target = PictureRect(a.rect);
    const QRect under = PictureRect(
        layout.At(a.left ? QStringLiteral("LEFT_ARROW") : QStringLiteral("RIGHT_ARROW")).rect);
    // The slice comes from where the button stands in the window, so the corners around the button
    // face show the deck gradient as it is at that spot.
    p.drawImage(target.topLeft(), PicturePart(chrome, under));
    // State 1 is the normal look; any other value gives hover.
    const State state = a.state == 1 ? State::kNormal : State::kHover;
    DrawButtonFace(p, QRectF(target), state, ButtonStyle::kPlain);
    const QColor ink = a.state == 1 ? colour::kTextSoft : colour::kAccentLight;
    DrawArrow(p, QRectF(target).center(), a.up ? ArrowDirection::kUp : ArrowDirection::kDown, 16,
              ink, 2.0);
  }
  return image;
}

}  // namespace skingen
