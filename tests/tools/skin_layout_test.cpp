// The layout files: every key the program reads is there, every control lies inside its window,
// and controls overlap only where the windows are designed to stack them.
#include <gtest/gtest.h>

#include <QSet>
#include <set>

#include "tests/tools/generated_skin.hpp"
#include "tests/tools/skin_names.hpp"

namespace skin_test {
namespace {

const QString kButtonInfo = QStringLiteral("BUTTONINFO");

// What one layout file is held to: the BUTTONINFO keys it must contain and the picture its SCREEN
// section must name as Main.
struct LayoutCase {
  const char* file;
  QStringList keys;
  const char* background;  // the SCREEN picture whose size is the window's size
};

std::vector<LayoutCase> Layouts() {
  return {{"Main.ini", kMainKeys + KeyboardButtons(), "main_normal.jpg"},
          {"Composite.ini", kCompositeKeys, "key_normal.jpg"},
          {"Profile.ini", kProfileKeys, "Profile_normal.jpg"}};
}

QSize WindowSize(const QString& layoutFile) {
  const GeneratedSkin& skin = GeneratedSkin::Get();
  // The size is taken from the picture the layout itself names. Without a Main entry the result is
  // a default QSize, which is invalid, and the caller's isValid check stops there.
  const auto main = skin.Layout(layoutFile).Value(QStringLiteral("SCREEN"), QStringLiteral("Main"));
  return main ? skin.Picture(*main).size() : QSize();
}

TEST(SkinLayout, EveryKeyTheProgramReadsIsWrittenAsFourNumbers) {
  const GeneratedSkin& skin = GeneratedSkin::Get();
  for (const LayoutCase& c : Layouts()) {
    const IniFile& ini = skin.Layout(QLatin1String(c.file));
    EXPECT_TRUE(HasCrLfLineEnds(skin.Bytes(QStringLiteral("Skins/") + QLatin1String(c.file))))
        << c.file;
    for (const QString& key : c.keys) {
      // Rect accepts exactly four integers, so this catches a malformed entry as well as an absent
      // one. That matters because RectOf, used by the other tests, turns both into an unused
      // control.
      EXPECT_TRUE(ini.Rect(kButtonInfo, key).has_value()) << c.file << " " << key.toStdString();
    }
    for (const char* screenKey : {"Main", "Mask"}) {
      const auto picture = ini.Value(QStringLiteral("SCREEN"), QLatin1String(screenKey));
      // Has to be a fatal check, since the next line dereferences the value.
      ASSERT_TRUE(picture.has_value()) << c.file << " SCREEN " << screenKey;
      EXPECT_FALSE(skin.Picture(*picture).isNull()) << picture->toStdString();
    }
    EXPECT_EQ(ini.Value(QStringLiteral("SCREEN"), QStringLiteral("Main")).value_or(QString()),
              QLatin1String(c.background));
  }
  const IniFile& main = skin.Layout(QStringLiteral("Main.ini"));
  const auto link = main.Value(QStringLiteral("SCREEN"), QStringLiteral("Link"));
  ASSERT_TRUE(link.has_value());
  EXPECT_TRUE(link->startsWith(QLatin1String("https://")));
  // The arrow origins are looked up in a section of their own, BUTTONINFO2, so the loop over
  // BUTTONINFO above does not cover them.
  for (const QString& key : kArrowOriginKeys) {
    EXPECT_TRUE(main.Rect(QStringLiteral("BUTTONINFO2"), key).has_value()) << key.toStdString();
  }
}

TEST(SkinLayout, EveryUsedControlShowsAPartOfItsWindowPictures) {
  const GeneratedSkin& skin = GeneratedSkin::Get();
  for (const LayoutCase& c : Layouts()) {
    const QSize size = WindowSize(QLatin1String(c.file));
    ASSERT_TRUE(size.isValid()) << c.file;
    const QRect window(QPoint(0, 0), size);
    int used = 0;
    // Walks what the file contains and not the list of expected keys, so a control missing from
    // that list is checked too. The keys arrive in lower case, as Parse stores them.
    for (const auto& [key, value] : *skin.Layout(QLatin1String(c.file)).Section(kButtonInfo)) {
      const QRect r = skin.RectOf(QLatin1String(c.file), key);
      if (IsUnused(r)) continue;
      ++used;
      EXPECT_TRUE(r.width() > 0 && r.height() > 0) << c.file << " " << key.toStdString();
      // The picture starts one pixel up and left of the control, so the shifted rectangle is what
      // must fit. In a window 800 wide, a control at x 1 with width 800 shows columns 0 to 799 and
      // fits; at x 0 it would start at column -1 and fail.
      EXPECT_TRUE(window.contains(PictureRect(r))) << c.file << " " << key.toStdString();
    }
    // Without this, a layout with all its controls at 1,1 would pass the loop without being tested
    // at all.
    EXPECT_GT(used, 0) << c.file;
  }
  // Every key of the keyboard picture is used: a missing one would land at 1,1 disabled.
  for (const QString& key : KeyboardButtons()) {
    EXPECT_FALSE(IsUnused(skin.RectOf(QStringLiteral("Main.ini"), key))) << key.toStdString();
  }
}

// The lighting panel shows its controls by lighting mode; controls that never show in the same
// mode may share a place. Modes 1 to 18 and 20 are the ones the panel knows.
std::set<int> PanelModes(const QString& key) {
  // Builds a set from a braced list. The result for a key is the set of modes in which its control
  // shows; an empty set means that the key belongs to no group here.
  const auto range = [](std::initializer_list<int> modes) { return std::set<int>(modes); };
  const std::set<int> all =
      range({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20});
  const struct {
    QStringList keys;
    std::set<int> modes;
  } groups[] = {
      {{"CONTROL_XGcombox", "CONTROL_LightStatic", "CONTROL_LightSlider", "CONTROL_DengStatic",
        "CONTROL_DengStaPic"},
       all},
      {{"CONTROL_SpeedStatic", "CONTROL_SpeedSlider"},
       range({1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
      {{"CONTROL_BLFXStatic", "CONTROL_BLFXLStaPic", "CONTROL_BLFXRStaPic"}, range({18})},
      {{"CONTROL_BLFXStatic2", "CONTROL_BLFXLStaPic2", "CONTROL_BLFXRStaPic2"}, range({1, 2, 3})},
      {{"CONTROL_BLFXStatic3", "CONTROL_BLFXLStaPic3", "CONTROL_BLFXRStaPic3"}, range({12})},
      {{"CONTROL_HONGPIC", "CONTROL_HUANGPIC", "CONTROL_LVPIC", "CONTROL_LANPIC"}, range({17})},
      {{"CONTROL_FYYSStatic", "CONTROL_FYYSButton", "CONTROL_FYSJSStaPic", "CONTROL_FYSJSStatic"},
       range({6, 16})},
      {{"CONTROL_HXysStatic", "CONTROL_HXysButton", "CONTROL_HXsjsStaPic", "CONTROL_HXsjsStatic"},
       range({1, 2, 3, 5, 7, 8, 9, 10, 13, 14, 15})},
      {{"CONTROL_USERysStatic", "CONTROL_USERysButton", "CONTROL_USERjsStatic",
        "CONTROL_USERjsButton", "CONTROL_USERgjStatic", "CONTROL_USERgjStaPic1",
        "CONTROL_USERgjStaPic2", "CONTROL_umCombo"},
       range({20})}};
  // Keys taken from a parsed file are in lower case while the groups are written in mixed case, so
  // the comparison ignores case.
  for (const auto& g : groups) {
    if (g.keys.contains(key, Qt::CaseInsensitive)) return g.modes;
  }
  return {};
}

// An empty set is disjoint from everything, so callers must rule out empty sets first or unknown
// controls would be allowed to overlap.
bool Disjoint(const std::set<int>& a, const std::set<int>& b) {
  for (int m : a) {
    if (b.count(m)) return false;
  }
  return true;
}

// Expects an upper-case key, since both comparisons heed case; callers convert the lower-case keys
// of the parsed file first.
bool IsFlipKey(const QString& key) {
  return QStringList{"KEY_03B", "KEY_03C", "KEY_03D", "KEY_03E"}.contains(key) ||
         key.startsWith(QLatin1String("KEY_D"));
}

bool MainOverlapIsDesigned(const QString& a, const QString& b, const QRect& ra, const QRect& rb) {
  // The pair comes in the order of the map, not by role, so each rule is tried both ways round.
  const auto either = [&](auto test) { return test(a, b) || test(b, a); };
  // The bank indicator lies under the G keys, the flip indicator under F1-F4 and D1-D6, and the
  // D keys over F1-F4.
  if (either([](const QString& x, const QString& y) {
        return x == QLatin1String("lock_ab") && y.startsWith(QLatin1String("func_g"));
      })) {
    return true;
  }
  if (either([](const QString& x, const QString& y) {
        return x == QLatin1String("flip_0") && IsFlipKey(y.toUpper());
      })) {
    return true;
  }
  // The inequality demands one D key and one of F1-F4. Two D keys over each other, or two F keys,
  // are not excused.
  if (IsFlipKey(a.toUpper()) && IsFlipKey(b.toUpper()) &&
      (a.startsWith(QLatin1String("key_d")) != b.startsWith(QLatin1String("key_d")))) {
    return true;
  }
  // The flip buttons are placed from FLIP_1/FLIP_2 or, with their arrows, from LEFT_ARROW and
  // RIGHT_ARROW: two places for the same control, which must then be the same.
  const QSet<QString> left{"flip_1", "left_arrow"}, right{"flip_2", "right_arrow"};
  if ((left.contains(a) && left.contains(b)) || (right.contains(a) && right.contains(b))) {
    // Returns at once, so a pair with differing rectangles is refused here and never reaches the
    // mode rule below.
    return ra == rb;
  }
  // Last resort: both must be panel controls with no mode in common. CONTROL_SpeedSlider and
  // CONTROL_FYYSButton may share a place, because the button shows only in modes 6 and 16 and the
  // slider in neither. The slider and CONTROL_HXysButton may not, as both show in mode 1.
  const std::set<int> ma = PanelModes(a), mb = PanelModes(b);
  return !ma.empty() && !mb.empty() && Disjoint(ma, mb);
}

// The assignment dialog's pages behind the one backdrop.
int CompositePage(const QString& key) {
  // Gives 1 to 4 for a control that belongs to one page, and 0 for one that counts as present on
  // all of them. Upper-casing lets the lower-case keys of the parsed file match the names below.
  const QString k = key.toUpper();
  if (QStringList{"TISHI_SINGLE_STATIC", "FUNC_KEY_INPUT", "FUNC_KEY_RADIO_KB",
                  "FUNC_KEY_RADIO_KB_STATIC", "FUNC_KEY_RADIO_MOU", "FUNC_KEY_RADIO_MOU_STATIC",
                  "FUNC_MOUSE_SELECT"}
          .contains(k)) {
    return 1;
  }
  // The loop caption is not hidden with the macro page, so it counts as on every page.
  if ((k.startsWith(QLatin1String("FUNC_MACRO_")) &&
       k != QLatin1String("FUNC_MACRO_CYCLES_PROMPT")) ||
      k == QLatin1String("MARCO_NAME_SETTING")) {
    return 2;
  }
  if (k == QLatin1String("MEDIA_SETTING_TISHI") || k == QLatin1String("FUNC_MEDIA_SELECT"))
    return 3;
  if (k == QLatin1String("FUNCTION_KEY_SETTING_TISHI") ||
      k == QLatin1String("FUNC_FUNCTION_SELECT")) {
    return 4;
  }
  return 0;
}

bool CompositeOverlapIsDesigned(const QString& a, const QString& b, const QRect&, const QRect&) {
  const bool aMask = a == QLatin1String("control_mask"), bMask = b == QLatin1String("control_mask");
  const QRect backdrop =
      GeneratedSkin::Get().RectOf(QStringLiteral("Composite.ini"), QStringLiteral("CONTROL_MASK"));
  const auto onBackdrop = [&](const QString& key) {
    return backdrop.contains(GeneratedSkin::Get().RectOf(QStringLiteral("Composite.ini"), key));
  };
  // The backdrop may lie under another control only if it holds that control completely; one that
  // sticks out over its edge fails.
  if (aMask || bMask) return onBackdrop(aMask ? b : a);
  const int pa = CompositePage(a), pb = CompositePage(b);
  // Controls of two different pages never show together. Page 0 is excluded on both sides, because
  // such a control would meet those of every page.
  return pa != 0 && pb != 0 && pa != pb;
}

// Collects the controls in use and asks the given rule about each pair that intersects. The rule
// is a plain function pointer, so a lambda passed here must capture nothing.
void ExpectOnlyDesignedOverlaps(const QString& file,
                                bool (*designed)(const QString&, const QString&, const QRect&,
                                                 const QRect&)) {
  const GeneratedSkin& skin = GeneratedSkin::Get();
  std::vector<std::pair<QString, QRect>> used;
  for (const auto& [key, value] : *skin.Layout(file).Section(kButtonInfo)) {
    const QRect r = skin.RectOf(file, key);
    // Unused controls all sit at 1,1 and would otherwise be reported as overlapping one another.
    if (!IsUnused(r)) used.emplace_back(key, r);
  }
  for (std::size_t i = 0; i < used.size(); ++i) {
    // Starting after i visits each pair once and never compares a control with itself: four
    // controls give six pairs. The rule therefore has to give the same answer in either order.
    for (std::size_t j = i + 1; j < used.size(); ++j) {
      const auto& [a, ra] = used[i];
      const auto& [b, rb] = used[j];
      // Controls that merely touch do not count: one at x 10 with width 20 ends at column 29, so a
      // neighbour starting at 30 does not intersect it. The one-pixel picture shift is left out
      // because it moves both alike and changes nothing.
      if (!ra.intersects(rb)) continue;
      EXPECT_TRUE(designed(a, b, ra, rb))
          << file.toStdString() << ": " << a.toStdString() << " overlaps " << b.toStdString();
    }
  }
}

TEST(SkinLayout, ControlsOverlapOnlyWhereTheDesignStacksThem) {
  ExpectOnlyDesignedOverlaps(QStringLiteral("Main.ini"), MainOverlapIsDesigned);
  ExpectOnlyDesignedOverlaps(QStringLiteral("Composite.ini"), CompositeOverlapIsDesigned);
  // No overlap is designed in this window, so the rule refuses every pair.
  ExpectOnlyDesignedOverlaps(
      QStringLiteral("Profile.ini"),
      [](const QString&, const QString&, const QRect&, const QRect&) { return false; });
}

// The overlap test only permits stacking and would also pass if the controls lay apart. This one
// demands it: the plates must contain their keys and the two key groups must share a place.
TEST(SkinLayout, StackedControlsReallyLieOnTheirPlates) {
  const GeneratedSkin& skin = GeneratedSkin::Get();
  const auto rect = [&](const char* key) {
    return skin.RectOf(QStringLiteral("Main.ini"), QLatin1String(key));
  };
  for (int i = 1; i <= 9; ++i) {
    EXPECT_TRUE(rect("LOCK_AB").contains(
        skin.RectOf(QStringLiteral("Main.ini"), QStringLiteral("FUNC_G%1").arg(i))));
  }
  // Uniting with a default QRect yields the other rectangle, so these can start empty. Each grows
  // into the bounding box of its group, and a plate that contains the box contains every key in
  // it. A missing key would enter as 1,1 and stretch the box towards the window's corner.
  QRect fKeys, dKeys;
  for (const char* key : {"KEY_03B", "KEY_03C", "KEY_03D", "KEY_03E"}) fKeys |= rect(key);
  for (int i = 1; i <= 6; ++i) {
    dKeys |= skin.RectOf(QStringLiteral("Main.ini"), QStringLiteral("KEY_D%1").arg(i));
  }
  EXPECT_TRUE(rect("FLIP_0").contains(fKeys));
  EXPECT_TRUE(rect("FLIP_0").contains(dKeys));
  // Compares the two bounding boxes, so it shows that the groups share an area, not that each D
  // key covers a particular F key.
  EXPECT_TRUE(fKeys.intersects(dKeys));
}

}  // namespace
}  // namespace skin_test
