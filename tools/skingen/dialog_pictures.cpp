#include "tools/skingen/dialog_pictures.hpp"

#include <QLinearGradient>

#include "tools/skingen/dialog_metrics.hpp"
#include "tools/skingen/glyphs.hpp"
#include "tools/skingen/paint_kit.hpp"
#include "tools/skingen/palette.hpp"

namespace skingen {
namespace {

QRectF Area(const QRect& r) {
  return QRectF(PictureRect(r));
}

State ToState(DialogState s) {
  switch (s) {
    case DialogState::kOver:
      return State::kHover;
    case DialogState::kDown:
      return State::kDown;
    case DialogState::kDisable:
      return State::kDisabled;
    case DialogState::kNormal:
      break;
  }
  return State::kNormal;
}

void DrawChrome(QPainter& p, QSize size, const QRect& header) {
  p.fillRect(header, colour::kBand);
  p.fillRect(QRect(header.left(), header.bottom(), header.width(), 1), colour::kBandEdge);
  p.setPen(QPen(colour::kOutline, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 10, 10);
}

void DrawEmblem(QPainter& p, const QRectF& box, Glyph glyph) {
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0, colour::kAccentLight);
  g.setColorAt(1, colour::kAccentDeep);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(box, 8, 8);
  DrawGlyph(p, glyph, box.center(), box.width() * 0.62, QColor(0x1a, 0x12, 0x08));
}

// A dark frame that a native field or list sits in.
void DrawWell(QPainter& p, const QRectF& field) {
  p.setPen(QPen(colour::kWellEdge, 1));
  p.setBrush(colour::kWell);
  p.drawRoundedRect(field.adjusted(-2.5, -2.5, 2.5, 2.5), 5, 5);
}

enum class Page { kSingleKey, kMacro, kMedia, kFunction };

Page PageOf(PageSet set) {
  switch (set) {
    case PageSet::kMacro:
    case PageSet::kMacro2:
      return Page::kMacro;
    case PageSet::kMedia:
      return Page::kMedia;
    case PageSet::kFunction:
      return Page::kFunction;
    case PageSet::kKey:
      break;
  }
  return Page::kSingleKey;
}

// The page backdrop: a flat card, the frames of the page's own fields and a large faint glyph.
// Everything lies clear of the check boxes of every page, which copy the dialog's pixels.
void DrawBackdrop(QPainter& p, const WindowLayout& layout, const SkinControl& mask, Page page) {
  const QRectF card = Area(mask.rect).adjusted(1.5, 1.5, -1.5, -1.5);
  p.setPen(QPen(colour::kCardEdge, 1));
  p.setBrush(colour::kCard);
  p.drawRoundedRect(card, 9, 9);
  Glyph decoration = Glyph::kNone;
  switch (page) {
    case Page::kSingleKey:
      DrawWell(p, Area(layout.At(QStringLiteral("FUNC_KEY_INPUT")).rect));
      decoration = Glyph::kKeyCap;
      break;
    case Page::kMacro:
      DrawWell(p, Area(layout.At(QStringLiteral("FUNC_MACRO_LIST2")).rect));
      break;
    case Page::kMedia:
      decoration = Glyph::kMedia;
      break;
    case Page::kFunction:
      decoration = Glyph::kFunction;
      break;
  }
  if (decoration != Glyph::kNone) {
    const QRectF art = Area(CompositeIllustration());
    DrawGlyph(p, decoration, art.center(), 150, QColor(0x2e, 0x33, 0x3d));
  }
}

// Which look a control of the key set takes in the pictures of another set: in macro-edit mode
// the dialog gives the three other tabs, Clear, Disable and the title the second macro set.
bool TakesMacroEditSet(const SkinControl& c) {
  return c.key == QLatin1String("CONTROL_KEY") || c.key == QLatin1String("CONTROL_MEDIA") ||
         c.key == QLatin1String("CONTROL_FUNCTION") || c.key == QLatin1String("CONTROL_CLEAR") ||
         c.key == QLatin1String("CONTROL_DISABLE") || c.key == QLatin1String("CONTROL_TITLE");
}

void DrawCompositeControl(QPainter& p, const SkinControl& c, State state, bool macroEdit) {
  const QRectF area = Area(c.rect);
  switch (c.look) {
    case Look::kTab:
      DrawButtonFace(p, area, state, ButtonStyle::kTab);
      break;
    case Look::kTitleEmblem:
      DrawEmblem(p, area.adjusted(1, 1, -1, -1), macroEdit ? Glyph::kMacro : Glyph::kKeyCap);
      break;
    case Look::kGlyphButton: {
      const ButtonStyle style =
          c.page == static_cast<int>(PageSet::kKey) ? ButtonStyle::kGhost : ButtonStyle::kPlain;
      DrawButtonFace(p, area, state, style);
      DrawGlyph(p, c.glyph, area.center(), 20, ButtonInkColour(state, style));
      break;
    }
    case Look::kCaptionButton: {
      const bool primary = c.key == QLatin1String("CONTROL_OK");
      DrawButtonFace(p, area, state, primary ? ButtonStyle::kAccent : ButtonStyle::kPlain);
      if (c.glyph != Glyph::kNone) {
        const QColor ink = state == State::kDisabled ? colour::kTextDim : QColor(0xe5, 0x48, 0x4d);
        DrawGlyph(p, c.glyph, QPointF(area.left() + 20, area.center().y()), 20,
                  c.glyph == Glyph::kRecord ? ink : ButtonInkColour(state, ButtonStyle::kPlain));
      }
      break;
    }
    default:
      break;
  }
}

// A dialog of a list and buttons (the profile manager, the rules window): the band, an emblem,
// the frames of the native fields and the faces of the buttons.
QImage DrawListDialogPicture(const WindowLayout& layout, const QRect& header, Glyph emblem,
                             DialogState which, int density) {
  QImage image = NewPicture(layout.size.width(), layout.size.height(), colour::kWindow, density);
  QPainter p(&image);
  Prepare(p);
  DrawChrome(p, layout.size, header);
  DrawEmblem(p, QRectF(16, 10, 32, 32), emblem);
  for (const SkinControl& c : layout.controls) {
    const QRectF area = Area(c.rect);
    // The pressed picture is also the disabled one: a recessed face reads as both.
    const State state = ToState(which);
    switch (c.look) {
      case Look::kListWell:
        DrawWell(p, QRectF(c.rect));
        break;  // under the list, unshifted
      case Look::kGlyphButton:
        DrawButtonFace(p, area, state, ButtonStyle::kPlain);
        DrawGlyph(p, c.glyph, area.center(), 20, ButtonInkColour(state, ButtonStyle::kPlain));
        break;
      case Look::kApplyButton:
        DrawButtonFace(p, area, which == DialogState::kDown ? State::kDisabled : state,
                       ButtonStyle::kPlain);
        break;
      case Look::kCaptionButton:
        DrawButtonFace(
            p, area, state,
            c.key == QLatin1String("CONTROL_OK") ? ButtonStyle::kAccent : ButtonStyle::kPlain);
        break;
      default:
        break;
    }
  }
  return image;
}

}  // namespace

QImage DrawCompositePicture(const WindowLayout& layout, PageSet set, DialogState which,
                            int density) {
  QImage image = NewPicture(layout.size.width(), layout.size.height(), colour::kWindow, density);
  QPainter p(&image);
  Prepare(p);
  DrawChrome(p, layout.size, CompositeHeader());
  DrawBackdrop(p, layout, layout.At(QStringLiteral("CONTROL_MASK")), PageOf(set));
  for (const SkinControl& c : layout.controls) {
    if (c.look == Look::kBackdrop || c.look == Look::kListWell || c.look == Look::kNone) continue;
    // The key set's controls appear in every picture; the macro page's buttons only in the
    // pictures of their own set, so that no other page's backdrop shows them.
    const bool ownSet = c.page == static_cast<int>(set);
    if (!ownSet && c.page != static_cast<int>(PageSet::kKey)) continue;
    const bool macroEdit = set == PageSet::kMacro2 && TakesMacroEditSet(c);
    State state = ownSet || macroEdit ? ToState(which) : State::kNormal;
    // The key set has no disabled picture of its own: its normal picture stands in.
    if (set == PageSet::kKey && which == DialogState::kDisable) state = State::kNormal;
    DrawCompositeControl(p, c, state, macroEdit);
  }
  return image;
}

QImage DrawProfilePicture(const WindowLayout& layout, DialogState which, int density) {
  return DrawListDialogPicture(layout, ProfileHeader(), Glyph::kProfiles, which, density);
}

QImage DrawRulesPicture(const WindowLayout& layout, DialogState which, int density) {
  return DrawListDialogPicture(layout, RulesHeader(), Glyph::kKeyboard, which, density);
}

}  // namespace skingen
