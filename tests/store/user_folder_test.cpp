/*
 * Tests the user's data folder, which is created on first use with one lighting file per profile,
 * copied from the program's template, and is left as it is from then on. Resolving the paths also
 * creates the folder, so many tests call it for that effect alone. The copy follows the text rules
 * of CopyAsText, which is tested by itself as well. The key colour switch sits in an INI file in
 * the same folder.
 */
#include "store/user_folder.hpp"

#include <gtest/gtest.h>

#include "app/program_paths.hpp"
#include "store/key_colour_switch.hpp"
#include "tests/support/temp_home.hpp"

namespace store {
namespace {

using zelvor_test::ReadFile;
using zelvor_test::WriteFile;

class UserFolderTest : public testing::Test {
 protected:
  void SetUp() override { app::ResolveProgramPaths(home_.ProgramDir()); }
  std::filesystem::path Template() const {
    // The template is number 3, one past the profile files 0 to 2.
    return home_.ProgramDir() / "Skins" / "UserDengColor_3.userd";
  }
  std::filesystem::path UserDir() const { return home_.DataHome() / "VX270LX_MQ4417"; }

  zelvor_test::TempHome home_;
};

TEST_F(UserFolderTest, FirstStartCopiesTheTemplateForEachProfile) {
  // \xE9 alone is not valid UTF-8, so the comparison also shows that the bytes are copied without
  // being decoded.
  const std::string lighting = "[PRESENTMODE]\r\nmode=0\r\n[MODENAME]\r\n0=Mode \xE9\r\n";
  WriteFile(Template(), lighting);

  const UserPaths paths = ResolveUserPaths();

  EXPECT_EQ(paths.userDir, UserDir());
  EXPECT_EQ(paths.switchesFile, UserDir() / "wskb.ini");
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(paths.LightingFile(n), UserDir() / ("UserDengColor_" + std::to_string(n) + ".userd"));
    EXPECT_EQ(ReadFile(paths.LightingFile(n)), lighting) << n;
  }
  EXPECT_FALSE(std::filesystem::exists(paths.switchesFile));
  EXPECT_FALSE(ReadKeyColourSwitch());
  // Nothing but the folder itself is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home_.DataHome()), {}), 1);
}

TEST_F(UserFolderTest, CopiesAreTextWithCrLfLineEndsUpToTheEndOfFileMark) {
  // A bare LF gains a CR, an existing CR LF is not doubled, and lone CRs stay. Everything from
  // \x1A on is dropped, so section B never arrives.
  WriteFile(Template(), std::string("[A]\nx=1\r\ny=\xFF\r\rz\n\x1A[B]\nlost=1\n"));
  const UserPaths paths = ResolveUserPaths();
  EXPECT_EQ(ReadFile(paths.LightingFile(1)), "[A]\r\nx=1\r\ny=\xFF\r\rz\r\n");
}

TEST(CopyAsText, TextModeRules) {
  // The case with a zero byte states its lengths, since a plain literal would end at the zero: 3 +
  // 1 + 4 + 1 = 9 bytes go in and the added CR makes 10.
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"", ""},
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\r\nb", "a\r\nb"},
      {"a\rb\r", "a\rb\r"},
      {"a\r\r\nb", "a\r\r\nb"},
      {"\n\n", "\r\n\r\n"},
      {"keep\x1A drop\n", "keep"},
      {"\x1A", ""},
      {std::string("nul\0byte\n", 9), std::string("nul\0byte\r\n", 10)},
  };
  for (const auto& c : cases) EXPECT_EQ(CopyAsText(c.in), c.out) << c.in;
}

TEST_F(UserFolderTest, MissingTemplateGivesThreeEmptyFiles) {
  const UserPaths paths = ResolveUserPaths();
  for (int n = 0; n < 3; ++n) {
    // Without a template the files are still created, only empty.
    ASSERT_TRUE(std::filesystem::exists(paths.LightingFile(n))) << n;
    EXPECT_EQ(std::filesystem::file_size(paths.LightingFile(n)), 0u) << n;
  }
}

TEST_F(UserFolderTest, AnExistingFolderIsLeftAlone) {
  WriteFile(Template(), "[A]\r\n");
  const UserPaths paths = ResolveUserPaths();
  // A single missing file is not restored: only the absence of the whole folder counts as a first
  // start.
  std::filesystem::remove(paths.LightingFile(1));
  ResolveUserPaths();
  EXPECT_FALSE(std::filesystem::exists(paths.LightingFile(1)));
  EXPECT_TRUE(std::filesystem::exists(paths.LightingFile(0)));

  std::filesystem::remove_all(UserDir());
  std::filesystem::create_directories(UserDir());
  // An empty folder counts as existing too, so the call succeeds and copies nothing into it.
  EXPECT_TRUE(EnsureUserFolder(CurrentUserPaths()));
  EXPECT_TRUE(std::filesystem::is_empty(UserDir()));
}

TEST_F(UserFolderTest, AFolderThatCannotBeMadeIsReported) {
  WriteFile(home_.Root() / "file", "x");
  home_.Set("XDG_DATA_HOME", (home_.Root() / "file").string());
  // Resolving still returns paths when the folder cannot be made; the failure shows only in the
  // result of EnsureUserFolder.
  EXPECT_FALSE(EnsureUserFolder(ResolveUserPaths()));
}

TEST_F(UserFolderTest, OneWorkingProfileFileServesEveryProfile) {
  ResolveUserPaths();
  std::filesystem::remove_all(UserDir());
  // The number does not affect the path, not even 5, which has no lighting file of its own.
  for (int profile : {0, 1, 2, 5}) {
    EXPECT_EQ(WorkingProfilePath(profile), UserDir() / "$Profile0");
  }
  // Asking for it makes the folder when it is missing.
  EXPECT_TRUE(std::filesystem::exists(UserDir() / "UserDengColor_2.userd"));
}

TEST_F(UserFolderTest, KeyColourSwitchIsOnOnlyForOne) {
  const UserPaths paths = ResolveUserPaths();
  const struct {
    const char* stored;
    bool on;
  } cases[] = {{"1", true},   {" 1 ", true}, {"01", true},  {"0", false}, {"2", false},
               {"-1", false}, {"", false},   {"on", false}, {"11", false}};
  // The text is compared as a number, so " 1 " and "01" are on, while 11 is off although it starts
  // with a 1.
  for (const auto& c : cases) {
    WriteFile(paths.switchesFile, std::string("[KEYCOLOR]\r\nDengCheck=") + c.stored + "\r\n");
    EXPECT_EQ(ReadKeyColourSwitch(), c.on) << c.stored;
  }
  ASSERT_TRUE(WriteKeyColourSwitch(true));
  // The loop left DengCheck=11 behind; the write replaces that line and adds no second one.
  EXPECT_EQ(ReadFile(paths.switchesFile), "[KEYCOLOR]\r\nDengCheck=1\r\n");
  EXPECT_TRUE(ReadKeyColourSwitch());
  ASSERT_TRUE(WriteKeyColourSwitch(false));
  EXPECT_FALSE(ReadKeyColourSwitch());
}

}  // namespace
}  // namespace store
