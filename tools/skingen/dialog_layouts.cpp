// The assignment dialog (four pages behind one backdrop), the profile manager and the rules
// window.
#include "tools/skingen/dialog_metrics.hpp"
#include "tools/skingen/skin_layout.hpp"

namespace skingen {
namespace {

// A control that names no set falls into the key set, and one that names no look gets only a
// place. DrawCompositePicture skips controls without a look, so labels and native fields need
// neither argument. A button of a single page must pass its set, or its face appears in the
// pictures of every page.
SkinControl Control(const char* key, QRect rect, Look look = Look::kNone,
                    Glyph glyph = Glyph::kNone, PageSet set = PageSet::kKey) {
  SkinControl c;
  // Pictures and scenes find a control by this exact text, so a renamed key has to change there as
  // well.
  c.key = QString::fromLatin1(key);
  c.rect = rect;
  c.look = look;
  c.glyph = glyph;
  c.page = static_cast<int>(set);
  return c;
}

void AddCompositeFrame(std::vector<SkinControl>& out) {
  out.push_back(Control("CONTROL_TITLE", QRect(16, 8, 40, 40), Look::kTitleEmblem));
  out.push_back(Control("KEY_SETTING", QRect(66, 14, 420, 28)));
  out.push_back(
      Control("CONTROL_DISABLE", QRect(496, 12, 40, 32), Look::kGlyphButton, Glyph::kBan));
  out.push_back(
      Control("CONTROL_CLEAR", QRect(540, 12, 40, 32), Look::kGlyphButton, Glyph::kEraser));
  out.push_back(
      Control("CONTROL_OSK", QRect(584, 12, 40, 32), Look::kGlyphButton, Glyph::kKeyboard));
  const char* tabs[] = {"CONTROL_KEY", "CONTROL_MACRO", "CONTROL_MEDIA", "CONTROL_FUNCTION"};
  const Glyph tabGlyphs[] = {Glyph::kKeyCap, Glyph::kMacro, Glyph::kMedia, Glyph::kFunction};
  for (int i = 0; i < 4; ++i) {
    // The tabs start at x 16, 169, 322 and 475, 4 pixels apart. The last ends at 475 + 149 = 624,
    // the right edge of the backdrop (16 + 608).
    out.push_back(Control(tabs[i], QRect(16 + 153 * i, 64, 149, 36), Look::kTab, tabGlyphs[i]));
  }
  // DrawCompositePicture looks this one up by name and paints it before its loop, so its place in
  // the list does not matter and the macro page's buttons land on top of it.
  out.push_back(Control("CONTROL_MASK", CompositeBackdrop(), Look::kBackdrop));
  // The dialog keeps Apply and the mouse list at places of its own; the skin names them too, so
  // that the dialog can take them from here and the pictures stay in step.
  out.push_back(Control("CONTROL_APPLY", CompositeApplyButton(), Look::kCaptionButton));
  out.push_back(Control("CONTROL_OK", QRect(412, 404, 100, 34), Look::kCaptionButton));
  out.push_back(Control("CONTROL_CANCEL", QRect(524, 404, 100, 34), Look::kCaptionButton));
}

// The control loop paints nothing from here, as each look is kNone or kListWell. That is why these
// controls can stay in the key set without showing on the other pages.
void AddSingleKeyPage(std::vector<SkinControl>& out) {
  out.push_back(Control("TISHI_SINGLE_STATIC", QRect(32, 118, 576, 24)));
  out.push_back(Control("FUNC_KEY_RADIO_KB", QRect(36, 162, 18, 18)));
  out.push_back(Control("FUNC_KEY_RADIO_KB_STATIC", QRect(62, 159, 300, 24)));
  // DrawBackdrop paints the well of this field by its key, and only for the single-key page.
  out.push_back(Control("FUNC_KEY_INPUT", QRect(36, 190, 340, 52), Look::kListWell));
  out.push_back(Control("FUNC_KEY_RADIO_MOU", QRect(36, 266, 18, 18)));
  out.push_back(Control("FUNC_KEY_RADIO_MOU_STATIC", QRect(62, 263, 300, 24)));
  out.push_back(Control("FUNC_MOUSE_SELECT", CompositeMouseList()));
}

// Only the buttons pass the macro set, because only they are painted by the control loop. They
// appear in the pictures of kMacro but not in those of kMacro2.
void AddMacroPage(std::vector<SkinControl>& out) {
  const PageSet m = PageSet::kMacro;
  out.push_back(Control("MARCO_NAME_SETTING", QRect(32, 116, 218, 24)));
  out.push_back(Control("FUNC_MACRO_LIST", QRect(32, 144, 144, 28)));
  out.push_back(
      Control("FUNC_MACRO_ADD", QRect(182, 144, 32, 28), Look::kGlyphButton, Glyph::kPlus, m));
  out.push_back(
      Control("FUNC_MACRO_DELETE", QRect(218, 144, 32, 28), Look::kGlyphButton, Glyph::kMinus, m));
  out.push_back(Control("FUNC_MACRO_RECORD", QRect(32, 196, 218, 38), Look::kCaptionButton,
                        Glyph::kRecord, m));
  // Lies below the single-key field, which ends at 190 + 52 = 242, and left of the macro list at x
  // 266, so that neither well runs through the check box.
  out.push_back(Control("FUNC_MACRO_RECORD_DELAY", QRect(34, 256, 18, 18)));
  out.push_back(Control("FUNC_MACRO_RECORD_DELAY2", QRect(58, 253, 192, 24)));
  // The loop caption is never hidden by the dialog: its place is clear of every other page.
  out.push_back(Control("FUNC_MACRO_CYCLES_PROMPT", QRect(32, 350, 130, 24)));
  out.push_back(Control("FUNC_MACRO_CYCLES", QRect(166, 348, 84, 28)));
  out.push_back(Control("FUNC_MACRO_LIST2", QRect(266, 116, 212, 264), Look::kListWell));
  const char* moves[] = {"FUNC_MACRO_UP_TOP", "FUNC_MACRO_UP", "FUNC_MACRO_DOWN",
                         "FUNC_MACRO_DOWN_BOTTOM"};
  for (int i = 0; i < 4; ++i) {
    // A pitch of 34 gives y 116, 150, 184 and 218, with 4 pixels between buttons. Delete and Clear
    // follow at the same pitch from 270, after a wider gap of 22.
    out.push_back(Control(moves[i], QRect(490, 116 + 34 * i, 118, 30), Look::kCaptionButton,
                          Glyph::kNone, m));
  }
  out.push_back(Control("FUNC_MACRO_DELETE2", QRect(490, 270, 118, 30), Look::kCaptionButton,
                        Glyph::kNone, m));
  out.push_back(
      Control("FUNC_MACRO_CLEAR", QRect(490, 304, 118, 30), Look::kCaptionButton, Glyph::kNone, m));
}

// The multimedia and function-key pages: a caption and one list at the same place.
void AddListPages(std::vector<SkinControl>& out) {
  // Both pages use the same two rectangles. Without a look, none of these controls is painted, so
  // the overlap leaves no trace in the pictures.
  out.push_back(Control("MEDIA_SETTING_TISHI", QRect(32, 118, 576, 24)));
  out.push_back(Control("FUNC_MEDIA_SELECT", QRect(36, 158, 340, 32)));
  out.push_back(Control("FUNCTION_KEY_SETTING_TISHI", QRect(32, 118, 576, 24)));
  out.push_back(Control("FUNC_FUNCTION_SELECT", QRect(36, 158, 340, 32)));
}

}  // namespace

WindowLayout CompositeLayout() {
  WindowLayout w;
  w.name = QStringLiteral("Composite");
  w.size = QSize(kCompositeWidth, kCompositeHeight);
  AddCompositeFrame(w.controls);
  AddSingleKeyPage(w.controls);
  AddMacroPage(w.controls);
  AddListPages(w.controls);
  return w;
}

// DrawListDialogPicture walks all controls and ignores their set, so the default set has no effect
// here.
WindowLayout ProfileLayout() {
  WindowLayout w;
  w.name = QStringLiteral("Profile");
  w.size = QSize(kProfileWidth, kProfileHeight);
  auto& c = w.controls;
  c.push_back(Control("FUNC_ADD", QRect(376, 10, 40, 32), Look::kGlyphButton, Glyph::kPlus));
  c.push_back(Control("FUNC_LOAD", QRect(420, 10, 40, 32), Look::kGlyphButton, Glyph::kFolderOpen));
  c.push_back(Control("FUNC_DELETE", QRect(464, 10, 40, 32), Look::kGlyphButton, Glyph::kTrash));
  c.push_back(Control("PROGRAM_LIST", QRect(16, 60, 488, 240), Look::kListWell));
  // This look differs from the other buttons in one picture: for kDown it gets the disabled face,
  // while they look pressed.
  c.push_back(Control("CONTROL2_APPLY", QRect(180, 312, 100, 34), Look::kApplyButton));
  c.push_back(Control("CONTROL_OK", QRect(292, 312, 100, 34), Look::kCaptionButton));
  c.push_back(Control("CONTROL_CANCEL", QRect(404, 312, 100, 34), Look::kCaptionButton));
  return w;
}

// The rules by which the profile follows the focused application: the list of rules, below it
// the application and profile of a rule with Add and Remove, then the choice for windows no rule
// names, the pause switch, OK and Cancel.
WindowLayout RulesLayout() {
  WindowLayout w;
  w.name = QStringLiteral("Rules");
  w.size = QSize(kRulesWidth, kRulesHeight);
  auto& c = w.controls;
  c.push_back(Control("RULE_TITLE", QRect(60, 12, 480, 28)));
  c.push_back(Control("RULE_LIST", QRect(16, 64, 528, 196), Look::kListWell));
  c.push_back(Control("RULE_APPLICATION", QRect(16, 276, 300, 30), Look::kListWell));
  c.push_back(Control("RULE_PROFILE", QRect(326, 276, 118, 30), Look::kListWell));
  // One pixel higher than the fields beside it, as it is 32 tall and they are 30: both centre on y
  // 291.
  c.push_back(Control("FUNC_ADD", QRect(456, 275, 40, 32), Look::kGlyphButton, Glyph::kPlus));
  c.push_back(Control("FUNC_DELETE", QRect(504, 275, 40, 32), Look::kGlyphButton, Glyph::kTrash));
  c.push_back(Control("RULE_NO_MATCH_STATIC", QRect(16, 325, 260, 24)));
  c.push_back(Control("RULE_NO_MATCH", QRect(284, 322, 260, 30), Look::kListWell));
  c.push_back(Control("RULE_PAUSE", QRect(18, 381, 18, 18)));
  c.push_back(Control("RULE_PAUSE_STATIC", QRect(44, 378, 240, 24)));
  c.push_back(Control("CONTROL_OK", QRect(332, 372, 100, 34), Look::kCaptionButton));
  c.push_back(Control("CONTROL_CANCEL", QRect(444, 372, 100, 34), Look::kCaptionButton));
  return w;
}

}  // namespace skingen
