// The pictures: each loads with the size its window or control expects, the state pictures agree
// with the layout (they differ only under controls, and each control shows its states), and the
// pictures that carry meaning (sliders, bank indicator, page backdrops, masks) carry it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/tools/generated_skin.hpp"
#include "tests/tools/skin_names.hpp"

namespace skin_test {
namespace {

// Changes inside a control spread over the JPEG blocks it touches, never further.
constexpr int kJpegReach = 16;
constexpr int kSamePixel = 3;  // JPEG noise between two encodings of equal pixels
// The least difference that counts as a change a user can see. It lies well above kSamePixel on
// purpose: a difference from 4 to 23 passes neither as equal nor as a distinct look, so encoding
// noise cannot stand in for a missing hover picture.
constexpr int kVisibleChange = 24;

const GeneratedSkin& Skin() {
  return GeneratedSkin::Get();
}

// Takes the window's size from the picture its layout names under SCREEN/Main, so the tests carry
// no sizes of their own. A layout without that entry leads to a lookup with an empty name; callers
// have to check the returned size before comparing with it.
QSize BackgroundSize(const char* layoutFile) {
  const auto name = Skin()
                        .Layout(QLatin1String(layoutFile))
                        .Value(QStringLiteral("SCREEN"), QStringLiteral("Main"));
  return Skin().Picture(name.value_or(QString())).size();
}

TEST(SkinPictures, WholeWindowPicturesHaveTheWindowSize) {
  const struct {
    const char* layout;
    QStringList pictures;
  } windows[] = {{"Main.ini", kMainPictures},
                 {"Composite.ini", kCompositePictures},
                 {"Profile.ini", kProfilePictures},
                 {"Rules.ini", kRulesPictures}};
  for (const auto& w : windows) {
    const QSize size = BackgroundSize(w.layout);
    // Has to come before the comparisons: a background that failed to load has an empty size, and
    // other pictures that failed to load would then match it.
    ASSERT_FALSE(size.isEmpty()) << w.layout;
    QStringList all = w.pictures;
    // The mask is laid over the window pixel for pixel, so it is held to the same size as the
    // state pictures.
    all << Skin()
               .Layout(QLatin1String(w.layout))
               .Value(QStringLiteral("SCREEN"), QStringLiteral("Mask"))
               .value_or(QString());
    for (const QString& file : all) {
      // The two checks below are EXPECTs, so one bad picture is reported by name and the rest are
      // still examined.
      const QImage image = Skin().Picture(file);
      EXPECT_FALSE(image.isNull()) << file.toStdString();
      EXPECT_EQ(image.size(), size) << file.toStdString();
    }
  }
}

TEST(SkinPictures, PanelPicturesHaveTheSizeOfTheControlShowingThem) {
  for (const PanelPicture& p : kPanelPictures) {
    const QImage image = Skin().Picture(QLatin1String(p.file));
    // Ends the test here, since a null image would add only a misleading size mismatch.
    ASSERT_FALSE(image.isNull()) << p.file;
    EXPECT_EQ(image.size(),
              Skin().RectOf(QStringLiteral("Main.ini"), QLatin1String(p.control)).size())
        << p.file << " on " << p.control;
  }
  // The direction pictures serve all three places of the direction group.
  for (const char* side : {"L", "R"}) {
    // kPanelPictures names only the plain controls, CONTROL_BLFXLStaPic and CONTROL_BLFXRStaPic.
    // Their size, already matched with the pictures above, becomes the measure for the numbered
    // places.
    const QSize plain = Skin()
                            .RectOf(QStringLiteral("Main.ini"),
                                    QStringLiteral("CONTROL_BLFX%1StaPic").arg(QLatin1String(side)))
                            .size();
    // For side "L" and variant "2" the key is CONTROL_BLFXLStaPic2. Were it larger or smaller than
    // the plain control, the same picture could not fit both.
    for (const char* variant : {"2", "3"}) {
      EXPECT_EQ(Skin()
                    .RectOf(QStringLiteral("Main.ini"),
                            QStringLiteral("CONTROL_BLFX%1StaPic%2")
                                .arg(QLatin1String(side), QLatin1String(variant)))
                    .size(),
                plain);
    }
  }
  for (const QString& file : LoadedOnlyPictures()) {
    EXPECT_FALSE(Skin().Picture(file).isNull()) << file.toStdString();
  }
}

TEST(SkinPictures, ArrowOriginsLieInsideTheArrowPicture) {
  const QImage arrows = Skin().Picture(QStringLiteral("Arrow.jpg"));
  ASSERT_FALSE(arrows.isNull());
  const IniFile& main = Skin().Layout(QStringLiteral("Main.ini"));
  for (const QString& key : kArrowOriginKeys) {
    // A missing key becomes a null rectangle with its corner at (0, 0). After the shift by one
    // below, that lies at (-1, -1), outside the picture, so the absence fails the test too.
    const QRect origin = main.Rect(QStringLiteral("BUTTONINFO2"), key).value_or(QRect());
    const QString button = key.contains(QLatin1String("LEFT")) ? QStringLiteral("LEFT_ARROW")
                                                               : QStringLiteral("RIGHT_ARROW");
    const QSize size = Skin().RectOf(QStringLiteral("Main.ini"), button).size();
    // Origins count from 1, so (1, 1) means the picture's first pixel. Only the corner is taken
    // from the layout entry; width and height come from the arrow button. A 20 by 10 button with
    // origin (1, 1) thus covers columns 0 to 19 and rows 0 to 9, and the whole of it must lie
    // within Arrow.jpg.
    EXPECT_TRUE(arrows.rect().contains(QRect(origin.topLeft() - QPoint(1, 1), size)))
        << key.toStdString();
  }
}

// Marks every pixel near a used control of the layout.
std::vector<bool> NearControls(const char* layoutFile, QSize size) {
  // One flag for each pixel, row after row, at index y * width + x. The reader in
  // StatePicturesDifferOnlyUnderControls uses the same formula, so both need the same width.
  std::vector<bool> near(size.width() * size.height(), false);
  for (const auto& [key, value] :
       *Skin().Layout(QLatin1String(layoutFile)).Section(QStringLiteral("BUTTONINFO"))) {
    const QRect r = Skin().RectOf(QLatin1String(layoutFile), key);
    // An unused control excuses nothing: a difference at its place has to be reported.
    if (IsUnused(r)) continue;
    // Grown by the JPEG reach and then cut to the window. A control over columns 10 to 39 grows to
    // -6 to 55 and is cut to 0 to 55. Without the cut the fill below would run into neighbouring
    // rows or past the vector. A control wholly outside leaves an empty rectangle, for which the
    // loop does not run.
    const QRect grown = PictureRect(r).adjusted(-kJpegReach, -kJpegReach, kJpegReach, kJpegReach) &
                        QRect(QPoint(0, 0), size);
    for (int y = grown.top(); y <= grown.bottom(); ++y) {
      std::fill_n(near.begin() + y * size.width() + grown.left(), grown.width(), true);
    }
  }
  return near;
}

TEST(SkinPictures, StatePicturesDifferOnlyUnderControls) {
  const struct {
    const char* layout;
    const char* reference;
    QStringList pictures;
  } windows[] = {{"Main.ini", "main_normal.jpg", kMainPictures},
                 {"Composite.ini", "key_normal.jpg", kCompositePictures},
                 {"Profile.ini", "Profile_normal.jpg", kProfilePictures},
                 {"Rules.ini", "Rules_normal.jpg", kRulesPictures}};
  for (const auto& w : windows) {
    const QImage reference = Skin().Picture(QLatin1String(w.reference));
    // Built once for each window from the size of the reference picture.
    const std::vector<bool> near = NearControls(w.layout, reference.size());
    for (const QString& file : w.pictures) {
      const QImage image = Skin().Picture(file);
      // Guards the index into the flags below, which is valid only for pictures as large as the
      // reference.
      ASSERT_EQ(image.size(), reference.size());
      // Keeps just the worst pixel of a picture, so a wrong picture gives one message with a place
      // to look at instead of thousands.
      int worst = 0;
      QPoint where;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          if (near[y * image.width() + x]) continue;
          // Rectangles of one pixel, so that the place of a difference is known exactly.
          const int d = MaxDifference(image, QRect(x, y, 1, 1), reference, QRect(x, y, 1, 1));
          // The comma keeps both assignments under the if. As the comparison is strict, the first
          // of several equally bad pixels is the one reported.
          if (d > worst) worst = d, where = QPoint(x, y);
        }
      }
      EXPECT_LE(worst, kSamePixel)
          << file.toStdString() << " differs at " << where.x() << "," << where.y();
    }
  }
}

// Compares two pictures of the same window inside one control's rectangle and asks for a visible
// change, not just an unequal pixel. Both pictures must belong to the window of `layout`, as the
// rectangle is taken from there.
bool Differs(const char* layout, const QString& key, const QString& a, const QString& b) {
  const QRect r = PictureRect(Skin().RectOf(QLatin1String(layout), key));
  return MaxDifference(Skin().Picture(a), r, Skin().Picture(b), r) >= kVisibleChange;
}

TEST(SkinPictures, ButtonsShowTheirHoverPressedAndCheckedLooks) {
  const QString normal = QStringLiteral("main_normal.jpg");
  QStringList clickable = KeyboardButtons();
  // These four are taken out before `selectable` is formed, so neither list expects a changed look
  // of them. Of the 122 keyboard buttons 118 remain.
  for (const QString disabled : {"FUNC_G6", "FUNC_G7", "FUNC_G8", "FUNC_G9"})
    clickable.removeAll(disabled);
  // Copied before `clickable` grows below. The order matters: buttons added later, such as
  // CONTROL_MENU or CONTROL_HELP, need a hover and a pressed look but none in main_disable.jpg.
  const QStringList selectable =
      clickable + QStringList{"FUNC_PROFILE1", "FUNC_PROFILE2", "FUNC_PROFILE3", "FUNC_REPORT1",
                              "FUNC_REPORT2",  "FUNC_REPORT3",  "FUNC_REPORT4"};
  clickable << QStringList{
      "FUNC_PROFILE1",  "FUNC_PROFILE2", "FUNC_PROFILE3",   "FUNC_PROFILES",    "FUNC_MACRO",
      "FUNC_DEFAULT",   "FUNC_REPORT1",  "FUNC_REPORT2",    "FUNC_REPORT3",     "FUNC_REPORT4",
      "CONTROL2_APPLY", "CONTROL_MENU",  "CONTROL_HELP",    "CONTROL_MINIMIZE", "CONTROL_CLOSE",
      "FLIP_1",         "FLIP_2",        "CONTROL_Network", "CONTROL_Facebook", "CONTROL_twitter"};
  for (const QString& key : clickable) {
    EXPECT_TRUE(Differs("Main.ini", key, QStringLiteral("main_over.jpg"), normal))
        << key.toStdString();
    EXPECT_TRUE(Differs("Main.ini", key, QStringLiteral("main_down.jpg"), normal))
        << key.toStdString();
  }
  // The checked picture is the assigned look of keys, the selected look of the profile and
  // report-rate buttons and the disabled look of Apply.
  for (const QString& key : selectable + QStringList{"CONTROL2_APPLY"}) {
    EXPECT_TRUE(Differs("Main.ini", key, QStringLiteral("main_disable.jpg"), normal))
        << key.toStdString();
  }
  for (const QString tab : {"CONTROL_KEY", "CONTROL_MACRO", "CONTROL_MEDIA", "CONTROL_FUNCTION"}) {
    EXPECT_TRUE(Differs("Composite.ini", tab, QStringLiteral("key_over.jpg"),
                        QStringLiteral("key_normal.jpg")));
    EXPECT_TRUE(Differs("Composite.ini", tab, QStringLiteral("key_down.jpg"),
                        QStringLiteral("key_normal.jpg")));
  }
  for (const QString key : {"FUNC_MACRO_ADD", "FUNC_MACRO_DELETE", "FUNC_MACRO_RECORD",
                            "FUNC_MACRO_UP_TOP", "FUNC_MACRO_UP", "FUNC_MACRO_DOWN",
                            "FUNC_MACRO_DOWN_BOTTOM", "FUNC_MACRO_DELETE2", "FUNC_MACRO_CLEAR"}) {
    for (const QString look : {"macro_over.jpg", "macro_down.jpg", "macro_disable.jpg"}) {
      EXPECT_TRUE(Differs("Composite.ini", key, look, QStringLiteral("macro_normal.jpg")))
          << key.toStdString() << " in " << look.toStdString();
    }
  }
  // In macro-edit mode the other tabs, Clear, Disable and the title take the second macro set.
  for (const QString key : {"CONTROL_KEY", "CONTROL_MEDIA", "CONTROL_FUNCTION", "CONTROL_CLEAR",
                            "CONTROL_DISABLE", "CONTROL_TITLE"}) {
    EXPECT_TRUE(Differs("Composite.ini", key, QStringLiteral("macro2_disable.jpg"),
                        QStringLiteral("key_normal.jpg")))
        << key.toStdString();
  }
  for (const QString& key : kProfileKeys) {
    // The list itself is not expected to change in the hover picture.
    if (key == QLatin1String("PROGRAM_LIST")) continue;
    EXPECT_TRUE(Differs("Profile.ini", key, QStringLiteral("Profile_over.jpg"),
                        QStringLiteral("Profile_normal.jpg")))
        << key.toStdString();
  }
}

TEST(SkinPictures, BankIndicatorShowsBankBInItsHoverPicture) {
  const QRect plate =
      PictureRect(Skin().RectOf(QStringLiteral("Main.ini"), QStringLiteral("LOCK_AB")));
  const QRect g1 =
      PictureRect(Skin().RectOf(QStringLiteral("Main.ini"), QStringLiteral("FUNC_G1")));
  // Just the part of the plate above FUNC_G1. That button changes its look in main_over.jpg as
  // well, so comparing the whole plate would pass even with no bank shown. With the plate's top at
  // 100 and the button's at 130, rows 100 to 129 are compared.
  const QRect aboveKeys(plate.left(), plate.top(), plate.width(), g1.top() - plate.top());
  // If the button began at or above the plate's top, no strip would be left to compare.
  ASSERT_GT(aboveKeys.height(), 0);
  EXPECT_GE(MaxDifference(Skin().Picture(QStringLiteral("main_over.jpg")), aboveKeys,
                          Skin().Picture(QStringLiteral("main_normal.jpg")), aboveKeys),
            kVisibleChange);
}

TEST(SkinPictures, EachPageHasItsBackdropAndCheckBoxesSitOnPlainGround) {
  // The macro page is represented by macro_disable.jpg, not by macro_normal.jpg.
  const QStringList backdrops = {"key_normal.jpg", "macro_disable.jpg", "media_normal.jpg",
                                 "function_normal.jpg"};
  const QRect mask =
      PictureRect(Skin().RectOf(QStringLiteral("Composite.ini"), QStringLiteral("CONTROL_MASK")));
  for (int i = 0; i < backdrops.size(); ++i) {
    // Starting at i + 1 compares each pair once: six comparisons for the four pages.
    for (int j = i + 1; j < backdrops.size(); ++j) {
      EXPECT_GE(
          MaxDifference(Skin().Picture(backdrops[i]), mask, Skin().Picture(backdrops[j]), mask),
          kVisibleChange)
          << backdrops[i].toStdString() << " vs " << backdrops[j].toStdString();
    }
  }
  // A check box paints the dialog's own pixels under itself while the backdrop shows around it,
  // so the ground under every check box is plain on every page.
  const QImage dialog = Skin().Picture(QStringLiteral("key_normal.jpg"));
  for (const QString box : {"FUNC_KEY_RADIO_KB", "FUNC_KEY_RADIO_MOU", "FUNC_MACRO_RECORD_DELAY"}) {
    // Kept as the layout gives it, because the comparison with the dialog below needs both this
    // rectangle and the one PictureRect makes of it.
    const QRect r = Skin().RectOf(QStringLiteral("Composite.ini"), box);
    for (const QString& file : backdrops) {
      const QImage page = Skin().Picture(file);
      // Two pixels more on each side take in the ground next to the box, where an edge of the
      // backdrop would show against the box's own background.
      EXPECT_LE(Spread(page, PictureRect(r).adjusted(-2, -2, 2, 2)), 4)
          << box.toStdString() << " on " << file.toStdString();
      // The two rectangles differ on purpose: the page is read at the converted place, the dialog
      // at the place straight from the layout. Ground that is plain around the box makes that
      // shift invisible.
      EXPECT_LE(MaxDifference(page, PictureRect(r), dialog, r), 4)
          << box.toStdString() << " on " << file.toStdString();
    }
  }
}

// The column of the slider's knob: the centre of its near-white pixels.
int KnobColumn(const QImage& slider) {
  long sum = 0, count = 0;
  for (int y = 0; y < slider.height(); ++y) {
    for (int x = 0; x < slider.width(); ++x) {
      const QRgb p = slider.pixel(x, y);
      // All three channels must be bright, so a strong colour such as (255, 255, 0) does not
      // count. Other near-white areas in the picture would pull the centre away from the knob.
      if (qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 230) sum += x, ++count;
    }
  }
  // -1 means no knob was found, which the caller rejects. Otherwise it is the mean column, rounded
  // down.
  return count == 0 ? -1 : static_cast<int>(sum / count);
}

TEST(SkinPictures, SliderKnobSitsWhereAClickSelectsItsPosition) {
  // The number of each slider's first picture: 0 for the light slider, 6 for the speed slider.
  for (int first : {0, 6}) {
    for (int position = 0; position <= 5; ++position) {
      const QImage slider = Skin().Picture(QStringLiteral("%1.bmp").arg(first + position));
      const int x = KnobColumn(slider);
      ASSERT_GE(x, 0);
      // The slider's position of a click at x: (x + 10) / width of the range 0..5, truncated.
      EXPECT_EQ((x + 10) * 5 / slider.width(), position)
          << first + position << ".bmp knob at " << x;
    }
  }
}

TEST(SkinPictures, MasksCutOnlyTheRoundedCorners) {
  for (const char* layout : {"Main.ini", "Composite.ini", "Profile.ini"}) {
    const QImage mask = Skin().Picture(Skin()
                                           .Layout(QLatin1String(layout))
                                           .Value(QStringLiteral("SCREEN"), QStringLiteral("Mask"))
                                           .value_or(QString()));
    ASSERT_FALSE(mask.isNull()) << layout;
    int white = 0;
    for (int y = 0; y < mask.height(); ++y) {
      // The alpha byte is dropped before the comparison, and each white pixel adds one.
      for (int x = 0; x < mask.width(); ++x) white += (mask.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    }
    // White marks what is cut away: the outermost corner has to be white and the middle of the
    // window must not be.
    EXPECT_EQ(mask.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu) << layout;
    EXPECT_NE(mask.pixel(mask.width() / 2, mask.height() / 2) & 0xFFFFFF, 0xFFFFFFu) << layout;
    // Less than one percent may be white. For a mask of 800 by 600 that is at most 4799 pixels,
    // enough for round corners but not for a cut edge.
    EXPECT_LT(white, mask.width() * mask.height() / 100) << layout;
  }
}

}  // namespace
}  // namespace skin_test
