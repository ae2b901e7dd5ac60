// The assignment dialog on each of its pages and in macro-edit mode, and the profile manager.
#include "tools/skingen/dialog_metrics.hpp"
#include "tools/skingen/scene_kit.hpp"

namespace skingen {
namespace {

const QColor kTabInk(0xff, 0xff, 0xff);
// For the caption of Apply, which both dialogs show as unavailable.
const QColor kGreyInk(0x7f, 0x7f, 0x7f);

// The order is fixed: ComposeFrame uses the value as an index into its tab, caption and backdrop
// arrays, and its macro-edit test relies on kMacro being 1.
enum class Page { kKey, kMacro, kMedia, kFunction };

// Puts down what all pages share, and has to run before a page adds its own controls: the backdrop
// covers the area in which those lie. Each button face goes down before its caption for the same
// reason. Macro-edit mode is meant for Page::kMacro only, since it greys out the other three tabs.
void ComposeFrame(Scene& s, Page page, bool macroEdit) {
  const char* tabs[] = {"CONTROL_KEY", "CONTROL_MACRO", "CONTROL_MEDIA", "CONTROL_FUNCTION"};
  const char* names[] = {"Single key", "Macro", "Multimedia", "Function key"};
  // Indexed by Page. DrawBackdrop paints the same card and well in any state, so the macro entry
  // differs from a normal picture only in its buttons, and ComposeMacroPage puts those down again
  // from macro_normal.jpg.
  const char* backdrops[] = {"key_normal.jpg", "macro_disable.jpg", "media_normal.jpg",
                             "function_normal.jpg"};
  s.Button(QStringLiteral("CONTROL_MASK"), QLatin1String(backdrops[static_cast<int>(page)]));
  for (int i = 0; i < 4; ++i) {
    const QString key = QLatin1String(tabs[i]);
    const bool shown = i == static_cast<int>(page);
    const bool disabled = macroEdit && i != 1;
    // Disabled is tested before shown. In macro-edit mode tabs 0, 2 and 3 take the macro2 picture,
    // while tab 1, the open page, still takes the pressed face.
    s.Button(key, disabled ? QStringLiteral("macro2_disable.jpg")
                  : shown  ? QStringLiteral("key_down.jpg")
                           : QStringLiteral("key_normal.jpg"));
    // A disabled tab keeps its glyph but gets no caption.
    if (!disabled) s.Caption(s.Rect(key), QLatin1String(names[i]), kTabInk, 13);
  }
  // The three buttons that use this frame are, with the tabs other than Macro, the ones
  // TakesMacroEditSet names. CONTROL_OSK is not among them and so keeps the key picture in both
  // modes.
  const QString frame =
      macroEdit ? QStringLiteral("macro2_disable.jpg") : QStringLiteral("key_normal.jpg");
  s.Button(QStringLiteral("CONTROL_TITLE"), frame);
  s.Button(QStringLiteral("CONTROL_CLEAR"), frame);
  s.Button(QStringLiteral("CONTROL_DISABLE"), frame);
  s.Button(QStringLiteral("CONTROL_OSK"), QStringLiteral("key_normal.jpg"));
  // The key set has no disabled face, so the grey caption alone marks Apply as unavailable.
  s.ButtonAt(CompositeApplyButton(), QStringLiteral("key_normal.jpg"));
  s.Caption(CompositeApplyButton(), QStringLiteral("Apply"), kGreyInk);
  s.Button(QStringLiteral("CONTROL_OK"), QStringLiteral("key_normal.jpg"));
  s.Caption(s.Rect(QStringLiteral("CONTROL_OK")), QStringLiteral("OK"), kTabInk);
  // Shown as if under the pointer: the hover face goes with an orange caption.
  s.Button(QStringLiteral("CONTROL_CANCEL"), QStringLiteral("key_over.jpg"));
  s.Caption(s.Rect(QStringLiteral("CONTROL_CANCEL")), QStringLiteral("Cancel"),
            QColor(0xff, 0x82, 0x00));
  s.Label(QStringLiteral("KEY_SETTING"),
          macroEdit ? QStringLiteral("Macro editor") : QStringLiteral("Choose what this key does"));
}

// The pattern of all the scenes here: start from a whole picture, add the faces, then the text and
// fields, and call Finish last, when nothing more is to be drawn.
NamedPicture SingleKeyPage(const WindowLayout& w, const PictureMap& pics) {
  Scene s(w, pics, QStringLiteral("key_normal.jpg"));
  ComposeFrame(s, Page::kKey, false);
  s.Label(QStringLiteral("TISHI_SINGLE_STATIC"),
          QStringLiteral("Press the key it should send, or pick a mouse button."));
  s.CheckBox(QStringLiteral("FUNC_KEY_RADIO_KB"), true);
  s.Label(QStringLiteral("FUNC_KEY_RADIO_KB_STATIC"), QStringLiteral("Keyboard key"));
  s.Field(s.Rect(QStringLiteral("FUNC_KEY_INPUT")), QStringLiteral("Caps Lock"), false, true, 24);
  s.CheckBox(QStringLiteral("FUNC_KEY_RADIO_MOU"), false);
  s.Label(QStringLiteral("FUNC_KEY_RADIO_MOU_STATIC"), QStringLiteral("Mouse button"));
  // The layout gives FUNC_MOUSE_SELECT this same rectangle, so a change in dialog_metrics.hpp
  // moves both.
  s.Field(CompositeMouseList(), QStringLiteral("Left button"), true, false);
  return {QStringLiteral("scene_assign_single_key.png"), s.Finish()};
}

// Draws the body of the macro page, the same in normal and macro-edit mode. It expects
// ComposeFrame to have put the backdrop down already.
void ComposeMacroPage(Scene& s) {
  for (const char* key : {"FUNC_MACRO_ADD", "FUNC_MACRO_DELETE", "FUNC_MACRO_RECORD",
                          "FUNC_MACRO_UP_TOP", "FUNC_MACRO_UP", "FUNC_MACRO_DOWN",
                          "FUNC_MACRO_DOWN_BOTTOM", "FUNC_MACRO_DELETE2", "FUNC_MACRO_CLEAR"}) {
    // These nine buttons are painted only in pictures of the set kMacro; a key or macro2 picture
    // has bare backdrop or window in their place.
    s.Button(QLatin1String(key), QStringLiteral("macro_normal.jpg"));
  }
  // Seven captions for nine buttons: Add and Delete beside the macro's name already carry a plus
  // and a minus glyph.
  const struct {
    const char* key;
    const char* text;
  } captions[] = {{"FUNC_MACRO_RECORD", "Record"},
                  {"FUNC_MACRO_UP_TOP", "Top"},
                  {"FUNC_MACRO_UP", "Up"},
                  {"FUNC_MACRO_DOWN", "Down"},
                  {"FUNC_MACRO_DOWN_BOTTOM", "Bottom"},
                  {"FUNC_MACRO_DELETE2", "Delete"},
                  {"FUNC_MACRO_CLEAR", "Clear all"}};
  for (const auto& c : captions) {
    s.Caption(s.Rect(QLatin1String(c.key)), QLatin1String(c.text), kTabInk);
  }
  s.Label(QStringLiteral("MARCO_NAME_SETTING"), QStringLiteral("Macro"));
  s.Field(s.Rect(QStringLiteral("FUNC_MACRO_LIST")), QStringLiteral("Build order"), true);
  s.CheckBox(QStringLiteral("FUNC_MACRO_RECORD_DELAY"), true);
  s.Label(QStringLiteral("FUNC_MACRO_RECORD_DELAY2"), QStringLiteral("Record delays"));
  s.Label(QStringLiteral("FUNC_MACRO_CYCLES_PROMPT"), QStringLiteral("Repeat"));
  s.Field(s.Rect(QStringLiteral("FUNC_MACRO_CYCLES")), QStringLiteral("1"), false);
  // The list's contents are drawn by hand: a header strip 22 high, then the rows.
  const QRect list = s.Rect(QStringLiteral("FUNC_MACRO_LIST2"));
  QPainter& p = s.Painter();
  p.fillRect(QRect(list.left(), list.top(), list.width(), 22), QColor(0x23, 0x27, 0x2e));
  const char* header[] = {"Key", "Action", "Delay ms"};
  // The arrows lie outside Latin-1, so the rows are read as UTF-8, unlike the header. Two spaces
  // set the up arrows in from the down arrows.
  const char* rows[][3] = {{"Shift", "\u2193", "30"},
                           {"B", "\u2193", "50"},
                           {"B", "  \u2191", "40"},
                           {"Shift", "  \u2191", "120"},
                           {"Enter", "\u2193", "20"}};
  for (int col = 0; col < 3; ++col) {
    DrawText(p, QRectF(list.left() + 4 + 63 * col, list.top(), 60, 22), QLatin1String(header[col]),
             SansFont(11), colour::kTextSoft, Qt::AlignLeft | Qt::AlignVCenter);
    for (int row = 0; row < 5; ++row) {
      // Columns start at x 270, 333 and 396. Rows start at y 140 and step by 18, so the fifth runs
      // from 212 to 230, well inside the list.
      DrawText(p, QRectF(list.left() + 4 + 63 * col, list.top() + 24 + 18 * row, 60, 18),
               QString::fromUtf8(rows[row][col]), SansFont(10.5),
               col < 2 ? colour::kTextMuted : colour::kText, Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
}

// The flag changes only the frame and the file name; both variants need names of their own to be
// kept side by side.
NamedPicture MacroPage(const WindowLayout& w, const PictureMap& pics, bool macroEdit) {
  Scene s(w, pics, QStringLiteral("key_normal.jpg"));
  ComposeFrame(s, Page::kMacro, macroEdit);
  ComposeMacroPage(s);
  return {macroEdit ? QStringLiteral("scene_assign_macro_edit_mode.png")
                    : QStringLiteral("scene_assign_macro.png"),
          s.Finish()};
}

// Takes only kMedia or kFunction. Any other page would get the function page's text and file name
// under its own tab and backdrop.
NamedPicture ListPage(const WindowLayout& w, const PictureMap& pics, Page page) {
  Scene s(w, pics, QStringLiteral("key_normal.jpg"));
  ComposeFrame(s, page, false);
  const bool media = page == Page::kMedia;
  s.Label(
      media ? QStringLiteral("MEDIA_SETTING_TISHI") : QStringLiteral("FUNCTION_KEY_SETTING_TISHI"),
      media ? QStringLiteral("Choose the media function this key starts.")
            : QStringLiteral("Choose the keyboard function this key performs."));
  s.Field(
      s.Rect(media ? QStringLiteral("FUNC_MEDIA_SELECT") : QStringLiteral("FUNC_FUNCTION_SELECT")),
      media ? QStringLiteral("Play/Pause") : QStringLiteral("Lock the Windows key"), true, true,
      15);
  return {media ? QStringLiteral("scene_assign_media.png")
                : QStringLiteral("scene_assign_function.png"),
          s.Finish()};
}

NamedPicture ProfileManager(const WindowLayout& w, const PictureMap& pics) {
  Scene s(w, pics, QStringLiteral("Profile_normal.jpg"));
  for (const char* key : {"FUNC_ADD", "FUNC_LOAD", "FUNC_DELETE", "CONTROL_OK", "CONTROL_CANCEL"}) {
    s.Button(QLatin1String(key), QStringLiteral("Profile_normal.jpg"));
  }
  // Replaces the normal face that the loop has just put down, to show one button under the
  // pointer; it must therefore come after the loop.
  s.Button(QStringLiteral("FUNC_LOAD"), QStringLiteral("Profile_over.jpg"));
  // In the kDown picture DrawListDialogPicture gives this button the disabled face, which matches
  // the grey caption.
  s.Button(QStringLiteral("CONTROL2_APPLY"), QStringLiteral("Profile_down.jpg"));
  s.Caption(s.Rect(QStringLiteral("CONTROL2_APPLY")), QStringLiteral("Apply"), kGreyInk);
  s.Caption(s.Rect(QStringLiteral("CONTROL_OK")), QStringLiteral("OK"), kTabInk);
  s.Caption(s.Rect(QStringLiteral("CONTROL_CANCEL")), QStringLiteral("Cancel"), kTabInk);
  const QRect list = s.Rect(QStringLiteral("PROGRAM_LIST"));
  QPainter& p = s.Painter();
  p.fillRect(QRect(list.left(), list.top(), list.width(), 22), QColor(0x23, 0x27, 0x2e));
  // The columns start at x 16, 76 and 196 and take 410 of the list's 488 pixels.
  const int widths[] = {60, 120, 230};
  const char* header[] = {"Active", "Name", "Path"};
  int x = list.left();
  for (int col = 0; col < 3; ++col) {
    DrawText(p, QRectF(x + 4, list.top(), widths[col], 22), QLatin1String(header[col]),
             SansFont(11), colour::kTextSoft, Qt::AlignLeft | Qt::AlignVCenter);
    for (int row = 0; row < 3; ++row) {
      // Only the middle row has its box ticked, as the active profile.
      const QString text = col == 0
                               ? (row == 1 ? QStringLiteral("\u2611") : QStringLiteral("\u2610"))
                           : col == 1 ? QStringLiteral("$Profile0")
                                      : QStringLiteral("/home/ana/.local/share/VX270LX_MQ4417/");
      // Text starts 4 pixels into the column and its box is 6 narrower, so it stops 2 pixels short
      // of the next column.
      DrawText(p, QRectF(x + 4, list.top() + 24 + 20 * row, widths[col] - 6, 20), text,
               SansFont(11), colour::kText, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Moves on only after the header and all rows of a column are drawn, so columns have to stay
    // the outer loop.
    x += widths[col];
  }
  return {QStringLiteral("scene_profile_manager.png"), s.Finish()};
}

}  // namespace

// Both layouts have the same type, so the compiler does not notice if they are swapped; the first
// five scenes look up keys that only the composite layout has, and the last needs PROGRAM_LIST
// from the profile layout.
std::vector<NamedPicture> DialogScenes(const WindowLayout& composite, const WindowLayout& profile,
                                       const PictureMap& pictures) {
  return {SingleKeyPage(composite, pictures),
          MacroPage(composite, pictures, false),
          MacroPage(composite, pictures, true),
          ListPage(composite, pictures, Page::kMedia),
          ListPage(composite, pictures, Page::kFunction),
          ProfileManager(profile, pictures)};
}

}  // namespace skingen
