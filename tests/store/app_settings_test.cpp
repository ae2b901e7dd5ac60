/*
 * Tests settings kept as text in the current user's registry store. The fixture gives each test a
 * temporary home with two language files, points the program paths at it and chooses English.
 * Tests then either write through the settings functions and look at the stored text, or store
 * text directly and check what the functions make of it. The record delay setting depends on the
 * chosen language, because its value is named by a label from that language's file.
 */
#include "store/app_settings.hpp"

#include <gtest/gtest.h>

#include "app/language.hpp"
#include "app/program_paths.hpp"
#include "platform/registry_store.hpp"
#include "tests/support/temp_home.hpp"

namespace store {
namespace {

using platform::RegistryStore;

class AppSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The two file names use different notations: 0409 is hexadecimal for 1033, US English, while
    // 1046 is the decimal id of Brazilian Portuguese.
    zelvor_test::WriteFile(home_.ProgramDir() / "Lang0409.ini",
                           "[TEXT]\r\nMACRO_ACTION_RECORD_DELAY=Record delays\r\n");
    zelvor_test::WriteFile(home_.ProgramDir() / "Lang1046.ini",
                           "[TEXT]\r\nMACRO_ACTION_RECORD_DELAY=Gravar atrasos\r\n");
    app::ResolveProgramPaths(home_.ProgramDir());
    ChooseLanguage(app::kEnglishLanguageId);
  }
  void ChooseLanguage(uint32_t id) {
    ASSERT_TRUE(RegistryStore::ForCurrentUser().WriteDword(app::kLanguageKeyPath,
                                                           app::kLanguageIdValue, id));
  }
  // Goes past the functions under test to the raw text. A missing value gives an empty optional,
  // which equals no expected text, not even "".
  std::optional<std::string> Stored(std::string_view name) const {
    return RegistryStore::ForCurrentUser().ReadString(kSettingsKeyPath, name);
  }

  zelvor_test::TempHome home_;
};

TEST_F(AppSettingsTest, SwitchesAreStoredAsZeroOrOne) {
  EXPECT_EQ(ReadFlip(), 0);
  const struct {
    int written;
    const char* stored;
  } cases[] = {{1, "1"}, {0, "0"}, {2, "0"}, {-1, "0"}};
  // Only exactly 1 turns a switch on; 2 and -1 are stored as 0.
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFlip(c.written));
    EXPECT_EQ(Stored("Flip"), c.stored) << c.written;
    ASSERT_TRUE(WriteRecordDelay(c.written));
    EXPECT_EQ(Stored("Record delays"), c.stored) << c.written;
  }
}

TEST_F(AppSettingsTest, ReadsTakeTheStoredTextAsADecimalNumber) {
  const struct {
    const char* stored;
    int read;
  } cases[] = {{"1", 1}, {"0", 0}, {"7", 7}, {" 1", 1}, {"x", 0}, {"", 0}};
  // Reading is looser than writing: 7 comes back as 7, a leading space is skipped, and text
  // without a number gives 0.
  for (const auto& c : cases) {
    ASSERT_TRUE(RegistryStore::ForCurrentUser().WriteString(kSettingsKeyPath, "Flip", c.stored));
    EXPECT_EQ(ReadFlip(), c.read) << c.stored;
  }
}

TEST_F(AppSettingsTest, EachLanguageKeepsItsOwnRecordDelaySetting) {
  ASSERT_TRUE(WriteRecordDelay(1));
  EXPECT_EQ(ReadRecordDelay(), 1);

  ChooseLanguage(app::kPortugueseLanguageId);
  // The new language looks for a value under another name, which has not been written yet, so the
  // 1 stored under English does not show.
  EXPECT_EQ(ReadRecordDelay(), 0);
  ASSERT_TRUE(WriteRecordDelay(0));
  EXPECT_EQ(Stored("Gravar atrasos"), "0");
  EXPECT_EQ(Stored("Record delays"), "1");

  // A language file without the text names the value "#Error".
  zelvor_test::WriteFile(home_.ProgramDir() / "Lang1046.ini", "[TEXT]\r\n");
  // The label is looked up again for this write, so the changed file takes effect without a
  // restart.
  ASSERT_TRUE(WriteRecordDelay(1));
  EXPECT_EQ(Stored("#Error"), "1");
}

TEST_F(AppSettingsTest, TheOnScreenKeyboardIsTheNamedProgramOrOnboard) {
  EXPECT_EQ(ReadOnScreenKeyboard(), "onboard");
  const struct {
    const char* stored;
    const char* read;
  } cases[] = {{"", "onboard"}, {"florence", "florence"}, {"/opt/osk/bin/osk", "/opt/osk/bin/osk"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(RegistryStore::ForCurrentUser().WriteString(kSettingsKeyPath, "OnScreenKeyboard",
                                                            c.stored));
    EXPECT_EQ(ReadOnScreenKeyboard(), c.read) << c.stored;
  }
}

TEST_F(AppSettingsTest, ProfileListIsWrittenWithItsCount) {
  const std::vector<std::string> rows{"/home/u/a.zvp", "/home/u/b.zvp", "/mnt/c d.zvp"};
  // PROFILE00 holds the count and the rows start at PROFILE01, so the third row is PROFILE03.
  ASSERT_TRUE(WriteProfileList(rows));
  EXPECT_EQ(Stored("PROFILE00"), "3");
  EXPECT_EQ(Stored("PROFILE01"), "/home/u/a.zvp");
  EXPECT_EQ(Stored("PROFILE03"), "/mnt/c d.zvp");
  // An empty list must still write its count, or the 3 from before would remain.
  ASSERT_TRUE(WriteProfileList({}));
  EXPECT_EQ(Stored("PROFILE00"), "0");
}

TEST_F(AppSettingsTest, SettingsThatCannotBeWrittenAreReported) {
  zelvor_test::WriteFile(home_.Root() / "file", "x");
  // The config home is now a plain file, so no folder can be made below it. Writes fail, while
  // reads fall back to the default.
  home_.Set("XDG_CONFIG_HOME", (home_.Root() / "file").string());
  EXPECT_FALSE(WriteFlip(1));
  EXPECT_FALSE(WriteProfileList(std::vector<std::string>{"/a.zvp"}));
  EXPECT_EQ(ReadFlip(), 0);
}

}  // namespace
}  // namespace store
