/*
 * Tests how a skin's ini file is turned into rectangles, arrow keys and a link. ParseSkinRect is
 * checked on bare text first, then ReadSkinRect and ReadSkinLink on a file that the fixture writes
 * into a temporary program folder. Missing values do not raise errors but fall back to ones or to
 * the default link.
 */
#include "app/skin_layout.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/temp_home.hpp"

namespace app {
namespace {

struct ParseCase {
  const char* text;
  SkinRect expected;
};

// Reading stops at the first number that does not fit the pattern, and the remaining fields stay
// 1: "10,,30,40" gives 10, 1, 1, 1, although 30 and 40 are valid. Numbers too large for an int end
// at its limits.
TEST(SkinRect, ParsesAsTheScannerDoesAndFillsWhatIsMissingWithOnes) {
  const ParseCase cases[] = {
      {"10,20,30,40", {10, 20, 30, 40}},
      {"1,1,1,1,x", {1, 1, 1, 1}},
      {" 10, 20 ,30,40", {10, 20, 1, 1}},  // a blank before a comma stops the scan
      {"-5,+6,7,8trailing", {-5, 6, 7, 8}},
      {"10,20", {10, 20, 1, 1}},
      {"10,,30,40", {10, 1, 1, 1}},
      {"", {1, 1, 1, 1}},
      {"x,20,30,40", {1, 1, 1, 1}},
      {"99999999999,-99999999999,0,0", {INT_MAX, INT_MIN, 0, 0}},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(ParseSkinRect(c.text), c.expected) << '"' << c.text << '"';
  }
}

// Only the position decides; a size of 80 by 20 does not make a control at 1, 1 used.
TEST(SkinRect, OnlyAControlAtOneOneIsUnused) {
  EXPECT_TRUE((SkinRect{1, 1, 80, 20}.Unused()));
  EXPECT_FALSE((SkinRect{1, 2, 1, 1}.Unused()));
  EXPECT_FALSE((SkinRect{2, 1, 1, 1}.Unused()));
}

class SkinLayoutFile : public testing::Test {
 protected:
  void Write(std::string_view text) { zelvor_test::WriteFile(file_, text); }

  zelvor_test::TempHome home_;
  std::filesystem::path file_ = home_.ProgramDir() / "Skins" / "Main.ini";
};

TEST_F(SkinLayoutFile, ReadsRectsAndGivesTheUnusedRectForAMissingKeyOrFile) {
  // Nothing has been written yet, so this is the case of the missing file.
  EXPECT_EQ(ReadSkinRect(file_, kSkinButtons, "CONTROL_OK"), (SkinRect{1, 1, 1, 1}));
  Write("[BUTTONINFO]\r\nCONTROL_OK = 10,20,30,40\r\nKEY_FN=5,6\r\n");
  // Section and key are found whatever their case, and the blanks around the equals sign and the
  // CR at the line's end do no harm.
  EXPECT_EQ(ReadSkinRect(file_, "buttoninfo", "control_ok"), (SkinRect{10, 20, 30, 40}));
  EXPECT_EQ(ReadSkinRect(file_, kSkinButtons, "KEY_FN"), (SkinRect{5, 6, 1, 1}));
  EXPECT_TRUE(ReadSkinRect(file_, kSkinButtons, "CONTROL_CANCEL").Unused());
}

// A flip swaps DOWN for UP, and the state counted from 0 becomes a suffix counted from 1.
TEST_F(SkinLayoutFile, ArrowOriginKeysFollowSideFlipAndState) {
  EXPECT_EQ(ArrowOriginKey(ArrowSide::Left, false, 0), "DOWN_ARROW_LEFT1");
  EXPECT_EQ(ArrowOriginKey(ArrowSide::Left, true, 1), "UP_ARROW_LEFT2");
  EXPECT_EQ(ArrowOriginKey(ArrowSide::Right, true, 0), "UP_ARROW_RIGHT1");
  EXPECT_EQ(ArrowOriginKey(ArrowSide::Right, false, 1), "DOWN_ARROW_RIGHT2");
  EXPECT_EQ(ArrowRectKey(ArrowSide::Right), "RIGHT_ARROW");
}

TEST_F(SkinLayoutFile, LinkComesFromTheScreenSectionOrTheDefault) {
  EXPECT_EQ(ReadSkinLink(file_), kDefaultSkinLink);
  Write("[SCREEN]\nLink=https://example.org/keyboard\n");
  EXPECT_EQ(ReadSkinLink(file_), "https://example.org/keyboard");
}

}  // namespace
}  // namespace app
