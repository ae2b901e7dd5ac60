// The main window: title bar, keyboard picture, lighting panel and the bar of profile, report
// rate and Apply controls.
#include "model/report_rate.hpp"
#include "tools/skingen/keyboard_geometry.hpp"
#include "tools/skingen/main_metrics.hpp"
#include "tools/skingen/skin_layout.hpp"

namespace skingen {
namespace {

// Fills in the common fields of a control. Without a look the control still gets its key and
// rectangle, which is enough for the layout file. The second legend and keys built at run time are
// set by the callers afterwards.
SkinControl Control(const char* key, QRect rect, Look look = Look::kNone, QString legend = {},
                    Glyph glyph = Glyph::kNone) {
  SkinControl c;
  c.key = QString::fromLatin1(key);
  c.rect = rect;
  c.look = look;
  c.legend = std::move(legend);
  c.glyph = glyph;
  return c;
}

// The small link buttons are 28 high and start at 12, the others 32 high at 10, so both kinds are
// centred on y = 26. The three profile segments are 92 wide at steps of 94, which leaves 2 pixels
// between them.
void AddTitleBar(std::vector<SkinControl>& out) {
  const int y = 10;
  out.push_back(Control("FUNC_PROFILE1", QRect(300, y, 92, 32), Look::kSegmentButton));
  out.push_back(Control("FUNC_PROFILE2", QRect(394, y, 92, 32), Look::kSegmentButton));
  out.push_back(Control("FUNC_PROFILE3", QRect(488, y, 92, 32), Look::kSegmentButton));
  out.push_back(Control("FUNC_PROFILES", QRect(590, y, 190, 32), Look::kCaptionButton));
  out.push_back(
      Control("CONTROL_Network", QRect(848, 12, 30, 28), Look::kGlyphButton, {}, Glyph::kGlobe));
  out.push_back(Control("CONTROL_Facebook", QRect(882, 12, 30, 28), Look::kGlyphButton, {},
                        Glyph::kFacebook));
  out.push_back(
      Control("CONTROL_twitter", QRect(916, 12, 30, 28), Look::kGlyphButton, {}, Glyph::kTwitter));
  out.push_back(
      Control("CONTROL_MENU", QRect(980, y, 40, 32), Look::kGlyphButton, {}, Glyph::kMenu));
  out.push_back(
      Control("CONTROL_HELP", QRect(1024, y, 40, 32), Look::kGlyphButton, {}, Glyph::kHelp));
  out.push_back(Control("CONTROL_MINIMIZE", QRect(1068, y, 40, 32), Look::kGlyphButton, {},
                        Glyph::kMinimise));
  out.push_back(
      Control("CONTROL_CLOSE", QRect(1112, y, 40, 32), Look::kGlyphButton, {}, Glyph::kClose));
}

void AddKeyboard(std::vector<SkinControl>& out) {
  const KeyboardGeometry g = MainKeyboard();
  // The plates first: the keys lie on them.
  out.push_back(Control("LOCK_AB", g.GCluster(), Look::kBankPlate));
  // The plate shows 4 pixels around the strips on each side.
  out.push_back(Control("FLIP_0", g.FlipZone().adjusted(-4, -4, 4, 4), Look::kFlipPlate));
  for (const KeyCapSpec& key : KeyCaps()) {
    SkinControl c;
    c.key = KeyLayoutName(key.code);
    // F1 to F4 take contiguous slices of the flip zone instead of separate caps, with the same
    // edges as the zone that the D keys divide.
    if (IsFlipKey(key.code)) {
      // The four codes follow each other, so the difference is the slice index, 0 to 3.
      c.rect = g.FlipKey(key.code - 0x03B);
      c.look = Look::kFlipStrip;
    } else {
      c.rect = g.Cap(key);
      c.look = Look::kKey;
    }
    // The arrow keys' legends are not ASCII, so they need UTF-8 decoding here, unlike the keys.
    c.legend = QString::fromUtf8(key.legend);
    c.legend2 = QString::fromUtf8(key.shifted);
    out.push_back(c);
  }
  // Added by hand, because KeyCaps holds only keys of the key table.
  out.push_back(Control("KEY_FN", g.Fn(), Look::kKey, QStringLiteral("Fn")));
  // D1 to D6 cover the same pixels as F1 to F4, cut into six instead of four.
  for (int i = 0; i < 6; ++i) {
    out.push_back(Control("", g.DKey(i), Look::kFlipStrip));
    // Control takes a plain C string, so a numbered key is built as a QString and put into the
    // entry just added.
    out.back().key = QStringLiteral("KEY_D%1").arg(i + 1);
  }
  for (int i = 0; i < 9; ++i) {
    // The first five, the inner column, get the normal look; G6 to G9 get the disabled one.
    const Look look = i < 5 ? Look::kGKey : Look::kGKeyDisabled;
    out.push_back(Control("", g.GKey(i), look));
    out.back().key = QStringLiteral("FUNC_G%1").arg(i + 1);
    out.back().legend2 = QStringLiteral("G%1").arg(i + 1);
  }
  const QRect zone = g.FlipZone();
  // Both arrows stand 7 pixels off the zone. On the left that is 33 - 26; on the right the offset
  // is 8, because right() is the last pixel inside the zone.
  const QRect left(zone.left() - 33, zone.top(), 26, zone.height());
  const QRect right(zone.right() + 8, zone.top(), 26, zone.height());
  out.push_back(Control("FLIP_1", left, Look::kFlipArrow));
  out.push_back(Control("FLIP_2", right, Look::kFlipArrow));
  // The same two rectangles are listed again under a second pair of keys; these entries carry no
  // look.
  out.push_back(Control("LEFT_ARROW", left));
  out.push_back(Control("RIGHT_ARROW", right));
  const int lampTop = g.originY;
  // The lamps fill the empty function row above the keypad. With the origin at 146 they start at
  // 960, 1018 and 1076, and the last ends at 1132, flush with the keypad's right edge.
  const int lampLeft = g.Cap(74, 0).left();
  out.push_back(Control("LOCK_NUM", QRect(lampLeft, lampTop, 56, 40), Look::kLockLamp,
                        QStringLiteral("Num")));
  out.push_back(Control("LOCK_CAPS", QRect(lampLeft + 58, lampTop, 56, 40), Look::kLockLamp,
                        QStringLiteral("Caps")));
  out.push_back(Control("LOCK_SCROLL", QRect(lampLeft + 116, lampTop, 56, 40), Look::kLockLamp,
                        QStringLiteral("Scroll")));
}

// Lighting panel: three columns. Controls that never show together share a place; which mode
// shows which control is the panel code's business, the places here are laid out for it.
void AddLightingPanel(std::vector<SkinControl>& out) {
  // All positions derive from the card, so moving it moves the whole panel. With the card at (16,
  // 384) the columns start at 32, 272 and 640 and the rows at 396, 434 and 474.
  const QRect card = LightingCard();
  const int x1 = card.left() + 16, x2 = card.left() + 256, x3 = card.left() + 624;
  const int rowA = card.top() + 12, rowB = card.top() + 50, rowC = card.top() + 90;
  const auto label = [&](const char* key, int x, int row, int width = 96) {
    // Labels are 24 high and start 2 lower, which centres them in a row of 28.
    out.push_back(Control(key, QRect(x, row + 2, width, 24)));
  };
  const auto at = [&](const char* key, int x, int row, int w, int h) {
    // Centres a control of any height in the 28-pixel row: 24 moves down by 2, 26 by 1, and 30
    // moves up by 1.
    out.push_back(Control(key, QRect(x, row + (28 - h) / 2, w, h)));
  };
  // Column 1: caption and switch, the mode list, the user lighting modes.
  label("CONTROL_DengStatic", x1, rowA - 2, 124);
  at("CONTROL_DengStaPic", x1 + 150, rowA, 46, 24);
  at("CONTROL_XGcombox", x1, rowB, 200, 28);
  at("CONTROL_umCombo", x1, rowC, 200, 28);
  // Column 2: brightness above; below it speed, or whichever group replaces speed.
  const int s2 = x2 + 100;
  // Labels are 96 wide and the controls start 100 to the right of them, which leaves 4 pixels
  // between.
  label("CONTROL_LightStatic", x2, rowA);
  at("CONTROL_LightSlider", s2, rowA, 200, 28);
  label("CONTROL_SpeedStatic", x2, rowB);
  at("CONTROL_SpeedSlider", s2, rowB, 200, 28);
  // From here to the end of the column, groups are placed over the speed slider's row; a change of
  // place for one must leave room for its own group only.
  label("CONTROL_FYYSStatic", x2, rowB);
  at("CONTROL_FYYSButton", s2, rowB, 64, 26);
  at("CONTROL_FYSJSStaPic", s2 + 76, rowB, 44, 26);
  // Ends at 372 + 128 + 112 = 612, short of the third column at 640.
  label("CONTROL_FYSJSStatic", s2 + 128, rowB, 112);
  // Four squares of 30 at steps of 38, 8 pixels apart.
  at("CONTROL_HONGPIC", s2, rowB, 30, 30);
  at("CONTROL_HUANGPIC", s2 + 38, rowB, 30, 30);
  at("CONTROL_LVPIC", s2 + 76, rowB, 30, 30);
  at("CONTROL_LANPIC", s2 + 114, rowB, 30, 30);
  label("CONTROL_BLFXStatic", x2, rowB);
  at("CONTROL_BLFXLStaPic", s2, rowB, 46, 28);
  at("CONTROL_BLFXRStaPic", s2 + 48, rowB, 46, 28);
  label("CONTROL_USERysStatic", x2, rowB);
  at("CONTROL_USERysButton", s2, rowB, 64, 26);
  label("CONTROL_USERjsStatic", x2, rowC);
  at("CONTROL_USERjsButton", s2, rowC, 64, 26);
  // Column 3: direction beside speed, colour below it; the per-key tools.
  const int s3 = x3 + 100;
  // The groups ending in 2 and 3 get identical places; only their keys differ.
  for (const char* suffix : {"2", "3"}) {
    // The text behind qPrintable lives until the end of this statement, which is long enough
    // because Control copies it into its own string.
    label(qPrintable(QStringLiteral("CONTROL_BLFXStatic%1").arg(suffix)), x3, rowA);
    at(qPrintable(QStringLiteral("CONTROL_BLFXLStaPic%1").arg(suffix)), s3, rowA, 46, 28);
    at(qPrintable(QStringLiteral("CONTROL_BLFXRStaPic%1").arg(suffix)), s3 + 48, rowA, 46, 28);
  }
  // This colour group and the tools further down share row B of the column.
  label("CONTROL_HXysStatic", x3, rowB);
  at("CONTROL_HXysButton", s3, rowB, 64, 26);
  at("CONTROL_HXsjsStaPic", s3 + 76, rowB, 44, 26);
  label("CONTROL_HXsjsStatic", s3 + 128, rowB, 124);
  label("CONTROL_USERgjStatic", x3, rowB);
  at("CONTROL_USERgjStaPic1", s3, rowB, 40, 28);
  at("CONTROL_USERgjStaPic2", s3 + 44, rowB, 40, 28);
}

void AddFooter(std::vector<SkinControl>& out) {
  // y is 538 with the band at 528. Lower items are shifted to sit centred beside the 36-high
  // buttons: 6 for a height of 24, 4 for 28.
  const int y = FooterBand().top() + 10;
  out.push_back(Control("FUNC_MACRO", QRect(16, y, 150, 36), Look::kCaptionButton));
  out.push_back(Control("CONTROL_UsbStatic", QRect(470, y + 6, 118, 24)));
  const char* rates[] = {"FUNC_REPORT1", "FUNC_REPORT2", "FUNC_REPORT3", "FUNC_REPORT4"};
  for (int i = 0; i < 4; ++i) {
    // Key and legend are paired by index, so the order of kReportRateHertz decides which rate each
    // button shows. The buttons start at 594, 670, 746 and 822, with 2 pixels between them.
    out.push_back(Control(rates[i], QRect(594 + 76 * i, y, 74, 36), Look::kRateButton,
                          QString::number(model::kReportRateHertz[i]) + " Hz"));
  }
  out.push_back(Control("FUNC_DEFAULT", QRect(912, y, 100, 36), Look::kCaptionButton));
  out.push_back(Control("CONTROL_JDTStatic", QRect(1020, y + 4, 28, 28)));
  out.push_back(Control("CONTROL2_APPLY", QRect(1056, y, 96, 36), Look::kApplyButton));
}

// Keys this skin leaves unused: controls that stay hidden or have no place in this design.
void AddUnused(std::vector<SkinControl>& out) {
  const char* keys[] = {"CONTROL_OK",
                        "CONTROL_CANCEL",
                        "VORTAL_LINK",
                        "VORTAL_VER",
                        "FUNC_SWITCH",
                        "COLOR_R",
                        "COLOR_G",
                        "COLOR_B",
                        "CONTROL_RGBStatic",
                        "CONTROL_CDsjsStaPic",
                        "CONTROL_CDsjsStatic",
                        "CONTROL_CDysButton",
                        "CONTROL_CDysStatic",
                        "CONTROL_FYCFStatic",
                        "CONTROL_FYdjcfStaPic",
                        "CONTROL_FYdjcfStatic",
                        "CONTROL_FYggcfStaPic",
                        "CONTROL_FYggcfStatc",
                        "CONTROL_JTysButton",
                        "CONTROL_JTysStatic",
                        "CONTROL_TSsjsStaPic",
                        "CONTROL_TSsjsStatic",
                        "CONTROL_TSysButton",
                        "CONTROL_TSysStatic"};
  // The entries are kept rather than left out, so LayoutFileText still writes a line for each of
  // these keys, with the rectangle that marks it as unused.
  for (const char* key : keys) out.push_back(Control(key, UnusedRect()));
  for (int i = 1; i <= 8; ++i) {
    out.push_back(Control("", UnusedRect()));
    out.back().key = QStringLiteral("CONTROL_Color%1").arg(i);
  }
}

}  // namespace

KeyboardGeometry MainKeyboard() {
  // Chosen to fit the deck: the caps run from y = 80 to 352 and the deck from 60 to 372, which
  // leaves 20 pixels above and below. The G keys reach left to 146 - 110 = 36.
  return KeyboardGeometry{146, 80};
}
QRect TitleBand() {
  return QRect(0, 0, kMainWidth, 52);
}
QRect KeyboardDeck() {
  return QRect(16, 60, kMainWidth - 32, 312);
}
QRect LightingCard() {
  // Ends at 516, with 12 pixels to the deck above and 12 to the footer below. The third row of
  // controls starts at 474 and is 28 high, so the card can lose little height.
  return QRect(16, 384, kMainWidth - 32, 132);
}
QRect FooterBand() {
  // Takes whatever height is left, so a change to kMainHeight makes the footer grow or shrink and
  // leaves the bands above in place.
  return QRect(0, 528, kMainWidth, kMainHeight - 528);
}

WindowLayout MainWindowLayout() {
  WindowLayout w;
  // LayoutFileText tests for this very name before it adds the Link-independent BUTTONINFO2
  // section.
  w.name = QStringLiteral("Main");
  w.size = QSize(kMainWidth, kMainHeight);
  // The order of these calls is the order of the entries in Main.ini.
  AddTitleBar(w.controls);
  AddKeyboard(w.controls);
  AddLightingPanel(w.controls);
  AddFooter(w.controls);
  AddUnused(w.controls);
  return w;
}

}  // namespace skingen
