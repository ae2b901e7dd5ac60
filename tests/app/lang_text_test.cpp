#include "app/lang_text.hpp"

#include <gtest/gtest.h>

#include "app/program_paths.hpp"
#include "tests/support/temp_home.hpp"

namespace app {
namespace {

class LangTextTest : public testing::Test {
 protected:
  void SetUp() override { ResolveProgramPaths(home_.ProgramDir()); }
  void WriteEnglish(std::string_view text) {
    zelvor_test::WriteFile(home_.ProgramDir() / "Lang0409.ini", text);
  }
  zelvor_test::TempHome home_;
};

TEST_F(LangTextTest, EachLookupReadsItsOwnSection) {
  WriteEnglish(
      "[TEXT]\r\nDeng=text\r\nEMPTY=\r\n[LIGHT]\r\nDeng=Lighting\r\n[MODE]\r\n20=Custom\r\n");
  EXPECT_EQ(LangText(TextKey::Formed("Deng"), 0), "text");
  EXPECT_EQ(LangLight("deng", 0), "Lighting");
  EXPECT_EQ(LangMode(20, 0), "Custom");
  EXPECT_EQ(LangMode("20", 0), "Custom");
  EXPECT_EQ(LangText(TextKey::Formed("EMPTY"), 0), "");
  EXPECT_EQ(LangText(TextKey::Formed("MISSING"), 0), "#Error");
  EXPECT_EQ(LangMode(19, 0), "#Error");
  // Indexes outside the table read the first language's file.
  EXPECT_EQ(LangText(TextKey::Formed("Deng"), 9), "text");
}

TEST_F(LangTextTest, MissingFileGivesTheErrorText) {
  EXPECT_EQ(LangText(TextKey::Formed("MAIN_CAPTION"), 0), "#Error");
  EXPECT_EQ(LangLight("Usb", 1), "#Error");
  EXPECT_EQ(LangMode(1, 2), "#Error");
}

TEST_F(LangTextTest, EditsTakeEffectAtTheNextLookup) {
  WriteEnglish("[TEXT]\r\nMAIN_CAPTION=Before\r\n");
  EXPECT_EQ(LangText(TextKey::Formed("MAIN_CAPTION"), 0), "Before");
  WriteEnglish("[TEXT]\r\nMAIN_CAPTION=After\r\n");
  EXPECT_EQ(LangText(TextKey::Formed("MAIN_CAPTION"), 0), "After");
}

TEST_F(LangTextTest, LongTextsAreCutTo259Characters) {
  WriteEnglish("[TEXT]\r\nLONG=" + std::string(400, 'a') + "\r\n");
  EXPECT_EQ(LangText(TextKey::Formed("LONG"), 0), std::string(259, 'a'));
}

}  // namespace
}  // namespace app
