// The main window composed in three states: the assignment view, the lighting view of a
// moving effect, and the per-key mode with bank B and the flip set.
#include <QColor>
#include <algorithm>
#include <set>

#include "tools/skingen/paint_kit.hpp"
#include "tools/skingen/palette.hpp"
#include "tools/skingen/preview.hpp"
#include "tools/skingen/scene_kit.hpp"

namespace skingen {
namespace {

// These are the looks whose picture a colour frame can replace. kFlipStrip covers the F and the D
// keys alike, so callers that want only one set test the key's prefix as well.
bool IsKeyLike(const SkinControl& c) {
  return c.look == Look::kKey || c.look == Look::kFlipStrip || c.look == Look::kGKey ||
         c.look == Look::kGKeyDisabled;
}

struct MainState {
  // A key may be in several sets; pressed wins over hovered, and hovered over checked.
  std::set<QString> checked, hovered, pressed;
  bool flip = false, bankB = false, lightingView = false, applyPending = true;
  // Read only when lightingView is set. A key without an entry keeps its normal picture, which is
  // how the D keys stay visible as buttons.
  std::map<QString, QColor> frames;  // lighting view: key -> frame colour
};

// Works in two steps: it sorts the controls into a drawing order, then draws each one as a colour
// frame or as its part of a state picture. Later drawings cover earlier ones, so the order decides
// what shows where rectangles overlap. The flip arrows come last, from their own picture.
void ComposeMainButtons(Scene& s, const WindowLayout& main, const MainState& st) {
  const auto pictureFor = [&](const SkinControl& c) -> QString {
    const bool dKey = c.key.startsWith(QLatin1String("KEY_D"));
    const bool fKey = c.look == Look::kFlipStrip && !dKey;
    // Exactly one half of the flip strip is live at a time: the F keys while flip is off, the D
    // keys while it is on. With flip set, KEY_D3 passes this test and can show its hover picture,
    // while an F key stays on main_normal.jpg whatever the sets say.
    const bool disabled = c.look == Look::kGKeyDisabled || (dKey && !st.flip) || (fKey && st.flip);
    // Tested before the sets, so the plate's picture depends on the bank alone.
    if (c.look == Look::kBankPlate) return st.bankB ? "main_over.jpg" : "main_normal.jpg";
    // main_disable.jpg has two uses: the greyed Apply button here, and the checked look of the
    // other controls further down. That is why disabled keys take main_normal.jpg instead;
    // main_disable.jpg would make them look checked.
    if (c.look == Look::kApplyButton && !st.applyPending) return "main_disable.jpg";
    if (disabled) return "main_normal.jpg";
    if (st.pressed.count(c.key)) return "main_down.jpg";
    if (st.hovered.count(c.key)) return "main_over.jpg";
    if (st.checked.count(c.key)) return "main_disable.jpg";
    return "main_normal.jpg";
  };
  // Plates lowest, then the inactive flip set, then everything else.
  std::vector<const SkinControl*> order;
  for (const SkinControl& c : main.controls) {
    if (c.look == Look::kBankPlate || c.look == Look::kFlipPlate) order.push_back(&c);
  }
  for (const SkinControl& c : main.controls) {
    const bool dKey = c.key.startsWith(QLatin1String("KEY_D"));
    // Picks the inactive half: with flip off the D keys satisfy dKey != st.flip and go underneath.
    // The next loop adds the other half, so the live legends end up on top.
    if (c.look == Look::kFlipStrip && dKey != st.flip) order.push_back(&c);
  }
  for (const SkinControl& c : main.controls) {
    const bool dKey = c.key.startsWith(QLatin1String("KEY_D"));
    if (c.look == Look::kFlipStrip && dKey == st.flip) order.push_back(&c);
  }
  for (const SkinControl& c : main.controls) {
    // kNone has no state picture, the plates and the strip are already in the list, and the arrows
    // are drawn separately at the end.
    if (c.look == Look::kNone || c.look == Look::kBankPlate || c.look == Look::kFlipPlate ||
        c.look == Look::kFlipStrip || c.look == Look::kFlipArrow) {
      continue;
    }
    order.push_back(&c);
  }
  for (const SkinControl* c : order) {
    const auto frame = st.frames.find(c->key);
    if (st.lightingView && frame != st.frames.end() && IsKeyLike(*c)) {
      s.Frame(c->rect, frame->second);
      continue;
    }
    s.Button(c->key, pictureFor(*c));
  }
  for (const ArrowOrigin& a : ArrowOrigins()) {
    // Of the eight origins this keeps two, the left and right arrow in the normal state. With flip
    // off they are the down arrows, with flip on the up arrows.
    if (a.up == st.flip && a.state == 1) {
      s.ButtonFrom(a.left ? QStringLiteral("FLIP_1") : QStringLiteral("FLIP_2"),
                   QStringLiteral("Arrow.jpg"), a.rect.topLeft());
    }
  }
}

// Must run after ComposeMainButtons, whose pictures would otherwise paint over the text.
void ComposeMainCaptions(Scene& s, const MainState& st) {
  const QColor checkedInk(0xff, 0xff, 0xff), normalInk(0xe4, 0xe4, 0xe4);
  const char* profiles[] = {"FUNC_PROFILE1", "FUNC_PROFILE2", "FUNC_PROFILE3"};
  for (int i = 0; i < 3; ++i) {
    const QString key = QLatin1String(profiles[i]);
    s.Caption(s.Rect(key), QStringLiteral("Profile %1").arg(i + 1),
              st.checked.count(key) ? checkedInk : normalInk);
  }
  s.Caption(s.Rect(QStringLiteral("FUNC_PROFILES")), QStringLiteral("$Profile0"));
  s.Caption(s.Rect(QStringLiteral("FUNC_MACRO")), QStringLiteral("Macros\u2026"));
  s.Caption(s.Rect(QStringLiteral("FUNC_DEFAULT")), QStringLiteral("Default"));
  s.Caption(s.Rect(QStringLiteral("CONTROL2_APPLY")), QStringLiteral("Apply"),
            st.applyPending ? QColor(0xff, 0xff, 0xff) : QColor(0x6b, 0x72, 0x80));
  for (int i = 0; i < 5; ++i) {
    // Only G1 to G5 get a caption, made of the bank letter and the number, such as "A1" or "B1".
    s.Caption(s.Rect(QStringLiteral("FUNC_G%1").arg(i + 1)),
              QStringLiteral("%1%2").arg(st.bankB ? QLatin1Char('B') : QLatin1Char('A')).arg(i + 1),
              normalInk, 13);
  }
  s.Label(QStringLiteral("CONTROL_UsbStatic"), QStringLiteral("Report rate"));
  s.Label(QStringLiteral("CONTROL_DengStatic"), QStringLiteral("Lighting"));
  s.Picture(QStringLiteral("CONTROL_DengStaPic"),
            st.lightingView ? QStringLiteral("dengdown.bmp") : QStringLiteral("dengup.bmp"));
}

QColor Rainbow(const QRect& r, int width) {
  // Hue follows the horizontal centre of the key. A key centred at 500 in a window 1000 wide gets
  // 0.5 * 0.83 = 0.415, a green. Stopping at 0.83 ends the range in magenta, before hue 1 would
  // bring red back at the right edge, and the clamp keeps the hue valid for a rectangle outside
  // the window.
  return QColor::fromHsvF(std::clamp(r.center().x() / double(width), 0.0, 1.0) * 0.83, 1, 1);
}

// Leaves every flag at its default, so bank A, the F keys and an active Apply button are shown.
// The three sets hold different keys, so each button state can be seen on its own.
NamedPicture AssignmentView(const WindowLayout& main, const PictureMap& pics) {
  Scene s(main, pics, QStringLiteral("main_normal.jpg"));
  MainState st;
  st.checked = {"KEY_011", "KEY_01E", "KEY_01F",       "KEY_020",     "FUNC_G1",
                "FUNC_G2", "KEY_03C", "FUNC_PROFILE1", "FUNC_REPORT1"};
  st.hovered = {"KEY_025", "FUNC_MACRO"};
  st.pressed = {"KEY_01C"};
  ComposeMainButtons(s, main, st);
  ComposeMainCaptions(s, st);
  return {QStringLiteral("scene_main_assignment.png"), s.Finish()};
}

NamedPicture LightingView(const WindowLayout& main, const PictureMap& pics) {
  Scene s(main, pics, QStringLiteral("main_normal.jpg"));
  MainState st;
  st.lightingView = true;
  st.applyPending = false;
  st.checked = {"FUNC_PROFILE2", "FUNC_REPORT2"};
  for (const SkinControl& c : main.controls) {
    // Flip is off here, so the D keys are the inactive half and get no frame. The frames must be
    // filled in before ComposeMainButtons reads them.
    if (IsKeyLike(c) && !c.key.startsWith(QLatin1String("KEY_D"))) {
      st.frames[c.key] = Rainbow(c.rect, main.size.width());
    }
  }
  ComposeMainButtons(s, main, st);
  ComposeMainCaptions(s, st);
  s.Field(s.Rect(QStringLiteral("CONTROL_XGcombox")), QStringLiteral("Wave"), true);
  s.Label(QStringLiteral("CONTROL_LightStatic"), QStringLiteral("Brightness"));
  s.Picture(QStringLiteral("CONTROL_LightSlider"), QStringLiteral("4.bmp"));
  s.Label(QStringLiteral("CONTROL_SpeedStatic"), QStringLiteral("Speed"));
  // Speed pictures start at number 6, so this is position 2 of that slider; the 4.bmp above is
  // position 4 of the brightness slider.
  s.Picture(QStringLiteral("CONTROL_SpeedSlider"), QStringLiteral("8.bmp"));
  s.Label(QStringLiteral("CONTROL_BLFXStatic2"), QStringLiteral("Direction"));
  s.Picture(QStringLiteral("CONTROL_BLFXLStaPic2"), QStringLiteral("leftup.bmp"));
  s.Picture(QStringLiteral("CONTROL_BLFXRStaPic2"), QStringLiteral("rightdown.bmp"));
  s.Label(QStringLiteral("CONTROL_HXysStatic"), QStringLiteral("Colour"));
  s.Swatch(QStringLiteral("CONTROL_HXysButton"), QColor(255, 255, 255));
  s.Picture(QStringLiteral("CONTROL_HXsjsStaPic"), QStringLiteral("sjsdown.bmp"));
  s.Label(QStringLiteral("CONTROL_HXsjsStatic"), QStringLiteral("Multicolour"));
  return {QStringLiteral("scene_main_lighting.png"), s.Finish()};
}

NamedPicture PerKeyView(const WindowLayout& main, const PictureMap& pics) {
  Scene s(main, pics, QStringLiteral("main_normal.jpg"));
  MainState st;
  st.lightingView = true;
  // With flip on, the F keys' frames are drawn first and the D keys' pictures go over them.
  st.flip = true;
  st.bankB = true;
  st.checked = {"FUNC_PROFILE1", "FUNC_REPORT1"};
  st.hovered = {"KEY_D3"};
  const std::set<QString> wasd = {"KEY_011", "KEY_01E", "KEY_01F", "KEY_020"};
  for (const SkinControl& c : main.controls) {
    if (!IsKeyLike(c) || c.key.startsWith(QLatin1String("KEY_D"))) continue;
    // These two colours repeat in the Colour and Base colour swatches below; change them together
    // or the panel will no longer match the keys.
    st.frames[c.key] = wasd.count(c.key) ? QColor(255, 0, 0) : QColor(0, 60, 200);
  }
  ComposeMainButtons(s, main, st);
  ComposeMainCaptions(s, st);
  s.Field(s.Rect(QStringLiteral("CONTROL_XGcombox")), QStringLiteral("Per-key colours"), true);
  s.Field(s.Rect(QStringLiteral("CONTROL_umCombo")), QStringLiteral("Gaming"), true);
  s.Label(QStringLiteral("CONTROL_LightStatic"), QStringLiteral("Brightness"));
  s.Picture(QStringLiteral("CONTROL_LightSlider"), QStringLiteral("5.bmp"));
  s.Label(QStringLiteral("CONTROL_USERysStatic"), QStringLiteral("Colour"));
  s.Swatch(QStringLiteral("CONTROL_USERysButton"), QColor(255, 0, 0));
  s.Label(QStringLiteral("CONTROL_USERjsStatic"), QStringLiteral("Base colour"));
  s.Swatch(QStringLiteral("CONTROL_USERjsButton"), QColor(0, 60, 200));
  s.Label(QStringLiteral("CONTROL_USERgjStatic"), QStringLiteral("Tool"));
  s.Picture(QStringLiteral("CONTROL_USERgjStaPic1"), QStringLiteral("user1down.bmp"));
  s.Picture(QStringLiteral("CONTROL_USERgjStaPic2"), QStringLiteral("user2up.bmp"));
  // Picture names count from 1, so this is frame 2 of the progress ring.
  s.Picture(QStringLiteral("CONTROL_JDTStatic"), QStringLiteral("jdt3.bmp"));
  return {QStringLiteral("scene_main_perkey_bankB_flip.png"), s.Finish()};
}

}  // namespace

// Declared by hand rather than through a header, and outside the unnamed namespace, so the
// definition must be in skingen with the same parameter types or the program will not link.
std::vector<NamedPicture> DialogScenes(const WindowLayout& composite, const WindowLayout& profile,
                                       const PictureMap& pictures);

// Puts the three main window scenes first and the dialog scenes after them. The picture map must
// hold every file the scenes name, because Scene reads it with at(), which throws
// std::out_of_range for a missing one.
std::vector<NamedPicture> Scenes(const WindowLayout& main, const WindowLayout& composite,
                                 const WindowLayout& profile, const PictureMap& pictures) {
  std::vector<NamedPicture> out{AssignmentView(main, pictures), LightingView(main, pictures),
                                PerKeyView(main, pictures)};
  for (NamedPicture& p : DialogScenes(composite, profile, pictures)) out.push_back(std::move(p));
  return out;
}

}  // namespace skingen
