/*
 * Tests the lighting modes that each profile keeps in its own INI file: key colours, mode names,
 * tools and the current mode. The fixture writes a template and resolves the user paths, which
 * copies it to every profile, so mode 3 starts out with a name and one colour. Tests change the
 * files through the functions or directly through the INI calls, then read them back the other
 * way. Missing values and missing files read as defaults.
 */
#include "store/user_lighting_file.hpp"

#include <gtest/gtest.h>

#include "app/program_paths.hpp"
#include "platform/ini_file.hpp"
#include "store/user_folder.hpp"
#include "tests/support/temp_home.hpp"

namespace store {
namespace {

using zelvor_test::ReadFile;
using zelvor_test::WriteFile;

// Red is in the lowest byte, so 0xFF0000 would be blue.
constexpr uint32_t kRed = 0x0000FF;

class UserLightingFileTest : public testing::Test {
 protected:
  void SetUp() override {
    app::ResolveProgramPaths(home_.ProgramDir());
    WriteFile(Template(), "[PRESENTMODE]\nmode=3\n[MODENAME]\n3=Sunset\n[Mode3]\n64=1,2,3,0\n");
    // The template has to be in place first: the files are copied when the folder is created, and
    // later calls leave them alone.
    paths_ = ResolveUserPaths();
  }
  std::filesystem::path Template() const {
    return home_.ProgramDir() / "Skins" / "UserDengColor_3.userd";
  }

  zelvor_test::TempHome home_;
  UserPaths paths_;
};

TEST_F(UserLightingFileTest, WhatWasNeverWrittenReadsAsItsDefault) {
  EXPECT_EQ(ReadKeyColour(1, 0, 64), (KeyColour{kRed, true}));
  EXPECT_EQ(ReadUserModeName(1, 9), "0");
  EXPECT_EQ(ReadUserModeTools(1, 4), (UserModeTools{0, 0, 0}));
  // This 3 is not a default but comes from the template; with the file removed, the mode below
  // reads as 0.
  EXPECT_EQ(ReadCurrentUserMode(1), 3);
  std::filesystem::remove(paths_.LightingFile(2));
  EXPECT_EQ(ReadCurrentUserMode(2), 0);
  // The template does set this key in mode 3, so the default shows that the template is not
  // consulted when the profile's file is missing.
  EXPECT_EQ(ReadKeyColour(2, 3, 64), (KeyColour{kRed, true}));
}

TEST_F(UserLightingFileTest, AKeyColourIsStoredAsFourNumbersUnderItsLed) {
  ASSERT_TRUE(WriteKeyColour(0, 2, 64, 0x563412, false));
  // The bytes are written from the lowest up, in decimal: 0x12 is 18, 0x34 is 52 and 0x56 is 86.
  // The last number is the flag.
  EXPECT_EQ(platform::ReadIniString(paths_.LightingFile(0), "Mode2", "64", ""), "18,52,86,0");
  EXPECT_EQ(ReadKeyColour(0, 2, 64), (KeyColour{0x563412, false}));
  EXPECT_EQ(ReadKeyColour(1, 2, 64), (KeyColour{kRed, true}));  // another profile's file
  ASSERT_TRUE(WriteKeyColour(0, 2, 110, 0xFFFFFF, true));
  EXPECT_EQ(platform::ReadIniString(paths_.LightingFile(0), "Mode2", "110", ""), "255,255,255,1");
}

TEST_F(UserLightingFileTest, SeveralKeyColoursAreWrittenTogetherAndTheRestStays) {
  const LedColour colours[] = {{64, {0x563412, false}}, {110, {0xFFFFFF, true}}};
  ASSERT_TRUE(WriteKeyColours(0, 3, colours));
  EXPECT_EQ(platform::ReadIniString(paths_.LightingFile(0), "Mode3", "64", ""), "18,52,86,0");
  EXPECT_EQ(ReadKeyColour(0, 3, 110), (KeyColour{0xFFFFFF, true}));
  EXPECT_EQ(ReadUserModeName(0, 3), "Sunset");
  // A file that is there but cannot be read is left alone.
  std::filesystem::remove(paths_.LightingFile(1));
  // A folder in the file's place exists but cannot be read. Treating it as an empty file would
  // lose whatever was there, so both writes have to fail.
  std::filesystem::create_directory(paths_.LightingFile(1));
  EXPECT_FALSE(WriteKeyColours(1, 3, colours));
  EXPECT_FALSE(WriteToolsAndKeyColours(1, 3, {1, 0x102030, 0x405060}, colours));
  EXPECT_TRUE(std::filesystem::is_directory(paths_.LightingFile(1)));
  // The tools go with the colours in the same writing.
  ASSERT_TRUE(WriteToolsAndKeyColours(0, 3, {1, 0x102030, 0x405060}, colours));
  EXPECT_EQ(ReadUserModeTools(0, 3), (UserModeTools{1, 0x102030, 0x405060}));
  EXPECT_EQ(ReadKeyColour(0, 3, 64), (KeyColour{0x563412, false}));
}

TEST_F(UserLightingFileTest, ValuesAreReadAsFarAsTheyGo) {
  const struct {
    const char* text;
    KeyColour colour;
  } cases[] = {
      {"18,52,86,0", {0x563412, false}},
      {"18,52,86,7", {0x563412, true}},
      {"18,52", {0x003412, true}},
      {"18;52,86,0", {0x000012, true}},
      {"300,-4,86,0", {0x5600FF, false}},
      {" 1, 2, 3, 0", {0x030201, false}},
      {"red", {kRed, true}},
      {"", {kRed, true}},
  };
  // Reading stops at the first thing that does not fit: "18;52" keeps only the 18. Colour parts
  // not reached are 0 and an unreached flag is true. Parts are held to 0 to 255, so 300 becomes
  // 0xFF and -4 becomes 0. Text with no number at all gives the whole default, red.
  for (const auto& c : cases) {
    ASSERT_TRUE(platform::WriteIniString(paths_.LightingFile(1), "Mode5", "7", c.text));
    EXPECT_EQ(ReadKeyColour(1, 5, 7), c.colour) << c.text;
    const int led = 7;
    // Reading a list of keys must agree with reading each alone; here the list is the single key
    // 7.
    EXPECT_EQ(ReadKeyColours(1, 5, {&led, 1}), std::vector<KeyColour>{c.colour}) << c.text;
  }
}

TEST_F(UserLightingFileTest, NamesToolsAndTheCurrentModeKeepWhatIsWritten) {
  ASSERT_TRUE(WriteUserModeName(2, 4, "Night \xC3\xA9"));
  ASSERT_TRUE(WriteUserModeTools(2, 4, {1, 0x102030, 0x405060}));
  ASSERT_TRUE(WriteCurrentUserMode(2, 4));
  EXPECT_EQ(ReadUserModeName(2, 4), "Night \xC3\xA9");
  EXPECT_EQ(ReadUserModeTools(2, 4), (UserModeTools{1, 0x102030, 0x405060}));
  // Tool colours use the same byte order as key colours but have no flag: 0x102030 gives 48, 32,
  // 16.
  EXPECT_EQ(platform::ReadIniString(paths_.LightingFile(2), "Mode4", "jcolor", ""), "48,32,16");
  EXPECT_EQ(ReadCurrentUserMode(2), 4);
  EXPECT_EQ(ReadUserModeName(2, 3), "Sunset");  // the rest of the file stays
}

TEST_F(UserLightingFileTest, ResettingCopiesTheTemplateAsText) {
  ASSERT_TRUE(WriteKeyColour(1, 3, 64, 0x00FF00, false));
  ASSERT_TRUE(ResetUserModes(1));
  // The template was written with bare LFs, so the CRs show that the reset copies it by the same
  // text rules as the first start.
  EXPECT_EQ(ReadFile(paths_.LightingFile(1)),
            "[PRESENTMODE]\r\nmode=3\r\n[MODENAME]\r\n3=Sunset\r\n[Mode3]\r\n64=1,2,3,0\r\n");
  EXPECT_EQ(ReadKeyColour(1, 3, 64), (KeyColour{0x030201, false}));
}

TEST_F(UserLightingFileTest, ResettingWithoutATemplateLeavesEverythingAtItsDefault) {
  ASSERT_TRUE(WriteKeyColour(0, 1, 64, 0x00FF00, false));
  ASSERT_TRUE(WriteUserModeName(0, 1, "Mine"));
  std::filesystem::remove(Template());
  ASSERT_TRUE(ResetUserModes(0));
  EXPECT_TRUE(std::filesystem::exists(paths_.LightingFile(0)));
  // The old file is emptied, not kept, so the name and colour written above are gone.
  EXPECT_EQ(ReadFile(paths_.LightingFile(0)), "");
  // Goes through all modes, so it covers mode 1, written above, and mode 3, which the template had
  // named.
  for (int mode = 0; mode < kUserModeCount; ++mode) {
    EXPECT_EQ(ReadUserModeName(0, mode), "0");
    EXPECT_EQ(ReadKeyColour(0, mode, 64), (KeyColour{kRed, true}));
  }
}

}  // namespace
}  // namespace store
