#include "app/language.hpp"

#include <gtest/gtest.h>

#include "app/lang_text.hpp"
#include "app/program_paths.hpp"
#include "platform/registry_store.hpp"
#include "tests/support/temp_home.hpp"

namespace app {
namespace {

using platform::RegistryStore;

class LanguageTest : public testing::Test {
 protected:
  void SetUp() override {
    zelvor_test::WriteFile(home_.ProgramDir() / "Lang0409.ini", "[TEXT]\r\nHELLO=Hello\r\n");
    zelvor_test::WriteFile(home_.ProgramDir() / "Lang1046.ini", "[TEXT]\r\nHELLO=Olá\r\n");
    zelvor_test::WriteFile(home_.ProgramDir() / "Lang0C0A.ini", "[TEXT]\r\nHELLO=Hola\r\n");
    zelvor_test::WriteFile(home_.ProgramDir() / "Lang0407.ini", "[TEXT]\r\nHELLO=Hallo\r\n");
    zelvor_test::WriteFile(home_.ProgramDir() / "Lang040C.ini", "[TEXT]\r\nHELLO=Bonjour\r\n");
    zelvor_test::WriteFile(home_.ProgramDir() / "Lang0419.ini", "[TEXT]\r\nHELLO=Привет\r\n");
    ResolveProgramPaths(home_.ProgramDir());
  }

  // Reads the registry directly, since CurrentLanguageId could return the right id without having
  // stored it.
  std::optional<uint32_t> StoredId() const {
    return RegistryStore::ForCurrentUser().ReadDword(kLanguageKeyPath, kLanguageIdValue);
  }

  zelvor_test::TempHome home_;
};

TEST_F(LanguageTest, FirstStartFollowsTheDesktopAndStoresTheChoice) {
  const struct {
    const char* locale;
    uint32_t id;
    const char* hello;
  } cases[] = {
      {"en_US.UTF-8", 1033, "Hello"},     {"en_GB.UTF-8", 1033, "Hello"},
      {"pt_BR.UTF-8", 4166, "Olá"},       {"pt_PT.UTF-8", 4166, "Olá"},
      {"es_ES.UTF-8", 0x0C0A, "Hola"},    {"es_MX.UTF-8", 0x0C0A, "Hola"},
      {"de_DE.UTF-8", 0x0407, "Hallo"},   {"de_AT.UTF-8", 0x0407, "Hallo"},
      {"fr_FR.UTF-8", 0x040C, "Bonjour"}, {"fr_CA.UTF-8", 0x040C, "Bonjour"},
      {"ru_RU.UTF-8", 0x0419, "Привет"},  {"zh_HK.UTF-8", 1033, "Hello"},
      {"ja_JP.UTF-8", 1033, "Hello"},     {"", 1033, "Hello"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    ASSERT_TRUE(RegistryStore::ForCurrentUser().WriteDword(kLanguageKeyPath, kLanguageIdValue, 0));
    home_.Set("LANG", c.locale);
    EXPECT_EQ(CurrentLanguageId(), c.id);
    EXPECT_EQ(StoredId(), c.id);
    EXPECT_EQ(LangText(TextKey::Formed("HELLO"), CurrentLanguageIndex()), c.hello);
  }
}

TEST_F(LanguageTest, TheStoredChoiceOutlivesADesktopChange) {
  home_.Set("LANG", "pt_BR.UTF-8");
  EXPECT_EQ(CurrentLanguageId(), 4166u);
  home_.Set("LANG", "en_US.UTF-8");
  EXPECT_EQ(CurrentLanguageId(), 4166u);
  EXPECT_EQ(CurrentLanguageIndex(), 1);
  EXPECT_EQ(LanguageFilePath(CurrentLanguageIndex()), home_.ProgramDir() / "Lang1046.ini");
}

TEST_F(LanguageTest, AnIdOutsideTheTableIsKeptAndShowsEnglish) {
  ASSERT_TRUE(RegistryStore::ForCurrentUser().WriteDword(kLanguageKeyPath, kLanguageIdValue, 2052));
  home_.Set("LANG", "pt_BR.UTF-8");
  EXPECT_EQ(CurrentLanguageId(), 2052u);
  EXPECT_EQ(CurrentLanguageIndex(), 0);
  EXPECT_EQ(LangText(TextKey::Formed("HELLO"), CurrentLanguageIndex()), "Hello");
  EXPECT_EQ(StoredId(), 2052u);
}

// The string holds the Portuguese id while the desktop is English, so 1033 proves that the string
// was not converted.
TEST_F(LanguageTest, AValueOfAnotherTypeIsReplacedAndTheLanguageChosenAgain) {
  ASSERT_TRUE(
      RegistryStore::ForCurrentUser().WriteString(kLanguageKeyPath, kLanguageIdValue, "4166"));
  home_.Set("LANG", "en_GB.UTF-8");
  EXPECT_EQ(CurrentLanguageId(), 1033u);
  EXPECT_EQ(StoredId(), 1033u);
}

TEST_F(LanguageTest, WithoutTheRegistryKeyTheDesktopDecidesAtEveryCall) {
  zelvor_test::WriteFile(home_.Root() / "not-a-folder", "x");
  home_.Set("XDG_CONFIG_HOME", (home_.Root() / "not-a-folder").string());
  EXPECT_FALSE(OpenLanguageKey());

  home_.Set("LANG", "pt_BR.UTF-8");
  EXPECT_EQ(CurrentLanguageId(), 4166u);
  EXPECT_EQ(LangText(TextKey::Formed("HELLO"), CurrentLanguageIndex()), "Olá");
  home_.Set("LANG", "zh_HK.UTF-8");
  EXPECT_EQ(CurrentLanguageId(), 1033u);
  EXPECT_EQ(LangText(TextKey::Formed("HELLO"), CurrentLanguageIndex()), "Hello");
}

TEST_F(LanguageTest, AChosenLanguageIsStoredAndOutlivesTheDesktop) {
  home_.Set("LANG", "en_US.UTF-8");
  EXPECT_TRUE(ChooseLanguage(5));
  EXPECT_EQ(StoredId(), 0x0419u);
  EXPECT_EQ(CurrentLanguageIndex(), 5);
  EXPECT_EQ(LangText(TextKey::Formed("HELLO"), CurrentLanguageIndex()), "Привет");
  for (int outside : {6, -1}) EXPECT_FALSE(ChooseLanguage(outside));
  EXPECT_EQ(StoredId(), 0x0419u);
}

TEST(LanguageMapping, DesktopLanguagesMapToThoseOfTheProgram) {
  const struct {
    uint32_t system;
    uint32_t mapped;
  } cases[] = {{1033, 1033}, {2057, 1033}, {3081, 1033}, {11273, 1033}, {16393, 1033},
               {1046, 4166}, {2070, 4166}, {3076, 2052}, {2052, 2052},  {1031, 1031},
               {2055, 1031}, {3082, 3082}, {2058, 3082}, {1036, 1036},  {3084, 1036},
               {1049, 1049}, {2073, 1049}, {1041, 1041}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(MapSystemLanguage(c.system), c.mapped) << c.system;
}

TEST(LanguageIndex, TableAndNotification) {
  EXPECT_EQ(LanguageIndexOf(1033), 0);
  EXPECT_EQ(LanguageIndexOf(4166), 1);
  EXPECT_EQ(LanguageIndexOf(0x0C0A), 2);
  EXPECT_EQ(LanguageIndexOf(0x0407), 3);
  EXPECT_EQ(LanguageIndexOf(0x040C), 4);
  EXPECT_EQ(LanguageIndexOf(0x0419), 5);  // the last slot is found too
  EXPECT_EQ(LanguageIndexOf(2052), 0);
  for (int index : {0, 1, 5}) EXPECT_EQ(NotificationLanguageIndex(index), index);
  for (int index : {6, 7, -1}) EXPECT_EQ(NotificationLanguageIndex(index), 0);
  EXPECT_EQ(kLanguageMessage, 0x5041u);
  EXPECT_EQ(kLanguageTag, uint32_t{'L'} << 24 | uint32_t{'A'} << 16 | uint32_t{'N'} << 8 | 'G');
}

TEST(LanguageFile, NamedAfterTheIdOfTheSlot) {
  zelvor_test::TempHome home;
  ResolveProgramPaths(home.ProgramDir());
  EXPECT_EQ(LanguageFilePath(0), home.ProgramDir() / "Lang0409.ini");
  EXPECT_EQ(LanguageFilePath(1), home.ProgramDir() / "Lang1046.ini");
  EXPECT_EQ(LanguageFilePath(2), home.ProgramDir() / "Lang0C0A.ini");
  EXPECT_EQ(LanguageFilePath(3), home.ProgramDir() / "Lang0407.ini");
  EXPECT_EQ(LanguageFilePath(4), home.ProgramDir() / "Lang040C.ini");
  EXPECT_EQ(LanguageFilePath(5), home.ProgramDir() / "Lang0419.ini");
  EXPECT_EQ(LanguageFilePath(6), home.ProgramDir() / "Lang0409.ini");
  EXPECT_EQ(LanguageFilePath(-3), home.ProgramDir() / "Lang0409.ini");
}

}  // namespace
}  // namespace app
