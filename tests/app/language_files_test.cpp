#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "app/program_paths.hpp"
#include "app/text_format.hpp"
#include "platform/text_encoding.hpp"
#include "tests/support/temp_home.hpp"

// The language files delivered with the program: every text the program looks up is there in
// all six languages, and every text the program fills in has exactly the placeholders it fills.
namespace app {
namespace {

// The macro has to be defined by the build. SetUp makes this folder the program's, so a test that
// writes there would change the files under test.
const std::filesystem::path kAssets = ZELVOR_ASSETS_DIR;

// The display names of the key table's keys.
// clang-format off
const char* const kKeyNameKeys[] = {
    "IDS_KEYBOARD_ESC", "IDS_KEYBOARD_1", "IDS_KEYBOARD_2", "IDS_KEYBOARD_3", "IDS_KEYBOARD_4",
    "IDS_KEYBOARD_5", "IDS_KEYBOARD_6", "IDS_KEYBOARD_7", "IDS_KEYBOARD_8", "IDS_KEYBOARD_9",
    "IDS_KEYBOARD_0", "IDS_KEYBOARD_MINUS", "IDS_KEYBOARD_EQU", "IDS_KEYBOARD_BS",
    "IDS_KEYBOARD_TAB", "IDS_KEYBOARD_Q", "IDS_KEYBOARD_W", "IDS_KEYBOARD_E", "IDS_KEYBOARD_R",
    "IDS_KEYBOARD_T", "IDS_KEYBOARD_Y", "IDS_KEYBOARD_U", "IDS_KEYBOARD_I", "IDS_KEYBOARD_O",
    "IDS_KEYBOARD_P", "IDS_KEYBOARD_SB1", "IDS_KEYBOARD_SB2", "IDS_KEYBOARD_ENTER",
    "IDS_KEYBOARD_LCTRL", "IDS_KEYBOARD_A", "IDS_KEYBOARD_S", "IDS_KEYBOARD_D", "IDS_KEYBOARD_F",
    "IDS_KEYBOARD_G", "IDS_KEYBOARD_H", "IDS_KEYBOARD_J", "IDS_KEYBOARD_K", "IDS_KEYBOARD_L",
    "IDS_KEYBOARD_SEM", "IDS_KEYBOARD_QUOT", "IDS_KEYBOARD_AID1", "IDS_KEYBOARD_LSHIFT",
    "IDS_KEYBOARD_AV", "IDS_KEYBOARD_Z", "IDS_KEYBOARD_X", "IDS_KEYBOARD_C", "IDS_KEYBOARD_V",
    "IDS_KEYBOARD_B", "IDS_KEYBOARD_N", "IDS_KEYBOARD_M", "IDS_KEYBOARD_COMMA", "IDS_KEYBOARD_PER",
    "IDS_KEYBOARD_VIR", "IDS_KEYBOARD_RSHIFT", "IDS_KEYBOARD_S_AST", "IDS_KEYBOARD_LALT",
    "IDS_KEYBOARD_SPACE", "IDS_KEYBOARD_CAPS", "IDS_KEYBOARD_F1", "IDS_KEYBOARD_F2",
    "IDS_KEYBOARD_F3", "IDS_KEYBOARD_F4", "IDS_KEYBOARD_F5", "IDS_KEYBOARD_F6", "IDS_KEYBOARD_F7",
    "IDS_KEYBOARD_F8", "IDS_KEYBOARD_F9", "IDS_KEYBOARD_F10", "IDS_KEYBOARD_PAUSE",
    "IDS_KEYBOARD_SCROLL", "IDS_KEYBOARD_S_7", "IDS_KEYBOARD_S_8", "IDS_KEYBOARD_S_9",
    "IDS_KEYBOARD_S_MINUS", "IDS_KEYBOARD_S_4", "IDS_KEYBOARD_S_5", "IDS_KEYBOARD_S_6",
    "IDS_KEYBOARD_S_PLUS", "IDS_KEYBOARD_S_1", "IDS_KEYBOARD_S_2", "IDS_KEYBOARD_S_3",
    "IDS_KEYBOARD_S_0", "IDS_KEYBOARD_S_DEL", "IDS_KEYBOARD_SYSREQ", "IDS_KEYBOARD_K45",
    "IDS_KEYBOARD_F11", "IDS_KEYBOARD_F12", "IDS_KEYBOARD_ROMA", "IDS_KEYBOARD_KL",
    "IDS_KEYBOARD_KR", "IDS_KEYBOARD_K56", "IDS_KEYBOARD_CHG", "IDS_KEYBOARD_N_CHG",
    "IDS_KEYBOARD_K14", "IDS_KEYBOARD_K107", "MEDIA_PREV_TRACK_4", "MEDIA_Next_TRACK_5",
    "IDS_KEYBOARD_S_ENTER", "IDS_KEYBOARD_RCTRL", "MEDIA_MUTE_8", "MEDIA_CALC_17",
    "MEDIA_PALY_PAUSE_2", "MEDIA_STOP_PALY_3", "MEDIA_V_LOW_6", "MEDIA_V_ADD_7",
    "MEDIA_WWW_HOME_9", "IDS_KEYBOARD_S_VIR", "IDS_KEYBOARD_PRINT", "IDS_KEYBOARD_RALT",
    "IDS_KEYBOARD_NUM", "IDS_KEYBOARD_BREAK", "IDS_KEYBOARD_HOME", "IDS_KEYBOARD_UP",
    "IDS_KEYBOARD_PAGE_UP", "IDS_KEYBOARD_LEFT", "IDS_KEYBOARD_RIGHT", "IDS_KEYBOARD_END",
    "IDS_KEYBOARD_DOWN", "IDS_KEYBOARD_PAGE_DOWN", "IDS_KEYBOARD_INSERT", "IDS_KEYBOARD_DELETE",
    "IDS_KEYBOARD_LWIN", "IDS_KEYBOARD_RWIN", "IDS_KEYBOARD_APP", "IDS_KEYBOARD_POWER",
    "IDS_KEYBOARD_SLEEP", "IDS_KEYBOARD_ROLL_UP", "IDS_KEYBOARD_ROLL_DOWN", "IDS_KEYBOARD_WAKE",
    "MEDIA_WWW_SEARCH_15", "MEDIA_WWW_FAVORITE_14", "MEDIA_WWW_REFRESH_10", "MEDIA_WWW_STOP_11",
    "MEDIA_WWW_FORWARD_13", "MEDIA_WWW_BACK_12", "MEDIA_MY_PC_16", "MEDIA_MAIL_18",
    "MEDIA_PALYER_1", "IDS_KEYBOARD_MOU_PANLEFT", "IDS_KEYBOARD_MOU_PANRIGHT",
    "IDS_KEYBOARD_MOU_DBCLICK", "IDS_KEYBOARD_MOU_LEFT", "IDS_KEYBOARD_MOU_RIGHT",
    "IDS_KEYBOARD_MOU_MIDDLE", "IDS_KEYBOARD_FUNC_ZOOMOUT", "IDS_KEYBOARD_FUNC_ZOOMIN",
    "IDS_KEYBOARD_FUNC_COPY", "IDS_KEYBOARD_FUNC_CUT", "IDS_KEYBOARD_FUNC_PASTE",
    "IDS_KEYBOARD_FUNC_MINI", "IDS_KEYBOARD_FUNC_MAXI", "IDS_KEYBOARD_FUNC_WORD",
    "IDS_KEYBOARD_FUNC_EXCEL", "IDS_KEYBOARD_FUNC_POWERPOINT", "IDS_KEYBOARD_FUNC_CALENDAR",
};
// clang-format on

const char* const kLightKeys[] = {"Usb",   "Deng",   "Light", "Speed", "FX",
                                  "Color", "JColor", "DC",    "Tool"};
constexpr int kModeCount = 20;

// Every key the program looks up by name (app/text_keys.hpp) and the key table's names.
std::set<std::string> TextKeys() {
  std::set<std::string> keys(std::begin(kTextKeys), std::end(kTextKeys));
  keys.insert(std::begin(kKeyNameKeys), std::end(kKeyNameKeys));
  return keys;
}

// What each text is filled with by its caller; every other text is shown as it is.
const std::map<std::string, std::vector<Placeholder>>& FilledTexts() {
  static const std::map<std::string, std::vector<Placeholder>> texts{
      {"UNKNOWN_KEY", {Placeholder::Integer}},                        // the key code
      {"MACRO_ERR_MAX", {Placeholder::Integer}},                      // 100 macros
      {"MACRO_ACTION_ERR_DELAY_MAX", {Placeholder::Integer}},         // 40000 ms
      {"PROFILE_FORMAT_ERROR", {Placeholder::String}},                // the file's path
      {"EXTRA_SKIN_PICTURE_MISSING", {Placeholder::String}},          // the picture's path
      {"GUANYU_JIESHAO", {Placeholder::String}},                      // the program's version
      {"BACKUP_NOT_READ", {Placeholder::String}},                     // the backup's path
      {"BACKUP_NOT_WRITTEN", {Placeholder::String}},                  // the backup's path
      {"WORKING_FILE_NOT_WRITTEN", {Placeholder::String}},            // the working file's path
      {"PROFILE_NEW_NOT_WRITTEN", {Placeholder::String}},             // the new profile's path
      {"ACC_BANK", {Placeholder::String}},                            // the bank's letter
      {"ACC_REPORT_RATE", {Placeholder::Integer}},                    // the rate in hertz
      {"CHANGES_NOT_TAKEN", {Placeholder::String}},                   // the profile's name
      {"LEDGER_MACRO", {Placeholder::String, Placeholder::Integer}},  // its name and actions
      {"LEDGER_MACRO_DELETED", {Placeholder::String}},                // the macro's name
      {"LEDGER_PAINT", {Placeholder::String}},                        // the key's name
      {"LEDGER_RESTORE", {Placeholder::String}},                      // the file's name
      {"MENU_REDO", {Placeholder::String}},                           // what is redone
      {"MENU_UNDO", {Placeholder::String}},                           // what is undone
  };
  return texts;
}

// The parameter is the language index handed to the lookups: 0 reads Lang0409.ini, 1 reads
// Lang1046.ini.
class LanguageFilesTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { ResolveProgramPaths(kAssets); }
  zelvor_test::TempHome home_;
};

TEST_P(LanguageFilesTest, HoldEveryTextTheProgramLooksUp) {
  const int index = GetParam();
  for (const std::string& key : TextKeys()) {
    const std::string text = LangText(TextKey::Formed(key), index);
    EXPECT_NE(text, kLangError) << key;
    EXPECT_FALSE(text.empty()) << key;
  }
  for (const char* key : kLightKeys) {
    EXPECT_NE(LangLight(key, index), kLangError) << key;
    EXPECT_FALSE(LangLight(key, index).empty()) << key;
  }
  for (int mode = 1; mode <= kModeCount; ++mode) {
    EXPECT_NE(LangMode(mode, index), kLangError) << mode;
    EXPECT_FALSE(LangMode(mode, index).empty()) << mode;
  }
}

TEST_P(LanguageFilesTest, TextsHaveThePlaceholdersTheirCallersFill) {
  const int index = GetParam();
  for (const std::string& key : TextKeys()) {
    const auto filled = FilledTexts().find(key);
    const std::vector<Placeholder> expected =
        filled == FilledTexts().end() ? std::vector<Placeholder>{} : filled->second;
    EXPECT_EQ(FormatPlaceholders(LangText(TextKey::Formed(key), index)), expected) << key;
  }
  // Texts that run into what follows them keep their blank.
  for (const char* key : {"MACRO_NEW_PREFIX", "PROFILE_TIP", "KEY_PROMPT_SET"}) {
    EXPECT_EQ(LangText(TextKey::Formed(key), index).back(), ' ') << key;
  }
}

// Each section's keys and values as the file holds them, a value's quotes taken off.
using FileTexts = std::map<std::string, std::map<std::string, std::string>>;
FileTexts ReadTexts(const std::string& file) {
  FileTexts texts;
  std::string section;
  std::istringstream lines(zelvor_test::ReadFile(kAssets / file));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string value = line.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    texts[section][line.substr(0, equals)] = value;
  }
  return texts;
}

std::string FileOf(int index) {
  return LanguageFilePath(index).filename().string();
}

// Every text of the English file, in whatever section, is in each language, with the same
// placeholders: a text added to English only shows as an error elsewhere.
TEST_P(LanguageFilesTest, HoldEveryTextOfTheEnglishFileWithItsPlaceholders) {
  const FileTexts english = ReadTexts("Lang0409.ini");
  const FileTexts texts = ReadTexts(FileOf(GetParam()));
  ASSERT_FALSE(english.empty());
  for (const auto& [section, keys] : english) {
    for (const auto& [key, value] : keys) {
      const auto inSection = texts.find(section);
      const bool present = inSection != texts.end() && inSection->second.count(key) == 1;
      EXPECT_TRUE(present) << FileOf(GetParam()) << " lacks [" << section << "] " << key;
      if (!present) continue;
      const std::string& text = inSection->second.at(key);
      EXPECT_FALSE(text.empty() && !value.empty()) << section << " " << key;
      EXPECT_EQ(FormatPlaceholders(text), FormatPlaceholders(value)) << section << " " << key;
    }
  }
}

TEST_P(LanguageFilesTest, AreUtf8WithCrLfLineEnds) {
  const std::string file = LanguageFilePath(GetParam()).filename().string();
  const std::string bytes = zelvor_test::ReadFile(kAssets / file);
  ASSERT_FALSE(bytes.empty()) << file;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << file << " byte " << i;
    }
    if (bytes[i] == '\r') {
      ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << file << " byte " << i;
    }
  }
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  // Well-formed UTF-8 throughout: counting characters and bytes must agree with a decoder's view.
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t length = platform::Utf8PrefixBytes(std::string_view(bytes).substr(i), 1);
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t expected = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    ASSERT_EQ(length, expected) << file << " byte " << i;
    i += length;
  }
}

// Every language of the program's table, and each language file delivered is one of them.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFilesTest,
                         testing::Range(0, static_cast<int>(kProgramLanguages.size())));

TEST(LanguageFilesDelivered, AreTheProgramsLanguages) {
  ResolveProgramPaths(kAssets);
  std::set<std::string> delivered;
  for (const auto& entry : std::filesystem::directory_iterator(kAssets)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("Lang") && name.ends_with(".ini")) delivered.insert(name);
  }
  std::set<std::string> languages;
  for (int i = 0; i < static_cast<int>(kProgramLanguages.size()); ++i) {
    languages.insert(LanguageFilePath(i).filename().string());
  }
  EXPECT_EQ(delivered, languages);
}

}  // namespace
}  // namespace app
