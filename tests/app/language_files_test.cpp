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

const std::filesystem::path kAssets = ZELVOR_ASSETS_DIR;

// The keys of section TEXT that the windows and dialogs look up.
// clang-format off
const char* const kWindowTextKeys[] = {
    "UNKNOWN_KEY", "MACRO_NEW_PREFIX", "MACRO_ACTION_RECORD_DELAY", "IDS_KEYBOARD_MOU_LEFT",
    "IDS_KEYBOARD_MOU_RIGHT", "IDS_KEYBOARD_MOU_MIDDLE", "IDS_KEYBOARD_ROLL_UP",
    "IDS_KEYBOARD_ROLL_DOWN", "MAIN_CAPTION", "MAIN_CLOSE_PROMPT", "MAIN_MENU_PROMPT",
    "MAIN_MINIMIZE_PROMPT", "MAIN_HELP_PROMPT", "MAIN_NO_DEVICE_PROMPT", "MAIN_PROMPT_DEFAULT",
    "MAIN_PROMPT_INPORT", "MAIN_DEFAULT_MATRIX_PROMPT", "PROFILE_1", "PROFILE_2", "PROFILE_3",
    "PROFILE_DEFAULT", "PROFILE_MACRO", "PROFILE_APPLY", "PROFILE_OK", "PROFILE_CANCLE",
    "KEY_PROMPT_SET", "KEY_PROMPT_SINGLE", "KEY_PROMPT_MACRO", "KEY_PROMPT_MEDIA",
    "KEY_PROMPT_FUNCTION", "EXTRA_MACRO_TOO_LONG", "EXTRA_PROFILE_SPACE_TIGHT",
    "EXTRA_SKIN_PICTURE_MISSING",
    "MACRO_DELETE_CONFIRM_OF_KEYS", "IDS_TrayTip_Keyboard", "KEYBOARD_TRAY_DESC", "MENU_1",
    "MENU_2", "MENU_3", "MENU_4", "MENU_11", "MENU_22", "MENU_33", "LANG_ABOUT_TITLE",
    "LANG_ABOUT_OK", "GUANYU_JIESHAO", "GUANYU_BANQUAN", "SINGLE_KEY", "MACRO_SETTING",
    "MULTI_MEDIA", "FUNCTION_KEY", "SINGLE_STATIC", "KEY_SETTING_TISHI", "MEDIA_EDIT_TISHI",
    "FUNCTION_TISHI", "MACRO_EDIT_TISHI", "MACRO_NAME_SETTING", "MACRO_CYCLES", "RECORD_DELAY",
    "IDS_MACRO_KB_KEY", "IDS_MACRO_MOU_KEY", "A_RECORD", "A_TOP", "A_UP", "A_DOWN", "A_BOTTOM",
    "A_DELETE", "A_CLEAR", "MACRO_OK", "MACRO_CANCLE", "COMPOSITE_PROMPT_CLEAR",
    "COMPOSITE_PROMPT_OSK", "APPLY_PROMPT", "MACRO_KEYS_TISHI", "MACRO_ACTION_TISHI",
    "MACRO_DELAY_MS", "MACRO_ACTION_RECORD", "MACRO_ACTION_STOP_RECORD",
    "MACRO_ACTION_CLEAR_CONFIRM", "MACRO_ACTION_ERR_DELAY_MAX", "MACRO_ACTION_ERR_MODIFY",
    "MACRO_ERR_MAX", "PROFILE_NEW", "PROFILE_TIP", "DEFAULT_PROFILE_NAME", "PROFILE_SELECT_PROMPT",
    "PROFILE_SEELCT_PROMPT2", "PROFILE_FORMAT_ERROR", "BACKUP_NOT_READ", "BACKUP_NOT_WRITTEN",
    "WORKING_FILE_NOT_WRITTEN", "PROFILE_NEW_NOT_WRITTEN", "MENU_FOCUS_RULES",
    "MENU_PAUSE_FOLLOWING", "RULE_TITLE", "RULE_APPLICATION", "RULE_PROFILE",
    "RULE_APPLICATION_HINT", "RULE_ADD", "RULE_REMOVE", "RULE_NO_MATCH", "RULE_KEEP", "RULE_PAUSE",
};
// clang-format on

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

std::set<std::string> TextKeys() {
  std::set<std::string> keys(std::begin(kWindowTextKeys), std::end(kWindowTextKeys));
  keys.insert(std::begin(kKeyNameKeys), std::end(kKeyNameKeys));
  for (int n = 1; n <= 11; ++n) keys.insert("FUNC_KEY_DESC" + std::to_string(n));
  return keys;
}

// What each text is filled with by its caller; every other text is shown as it is.
const std::map<std::string, std::vector<Placeholder>>& FilledTexts() {
  static const std::map<std::string, std::vector<Placeholder>> texts{
      {"UNKNOWN_KEY", {Placeholder::Integer}},                 // the key code
      {"MACRO_ERR_MAX", {Placeholder::Integer}},               // 100 macros
      {"MACRO_ACTION_ERR_DELAY_MAX", {Placeholder::Integer}},  // 40000 ms
      {"PROFILE_FORMAT_ERROR", {Placeholder::String}},         // the file's path
      {"EXTRA_SKIN_PICTURE_MISSING", {Placeholder::String}},   // the picture's path
      {"GUANYU_JIESHAO", {Placeholder::String}},               // the program's version
      {"BACKUP_NOT_READ", {Placeholder::String}},              // the backup's path
      {"BACKUP_NOT_WRITTEN", {Placeholder::String}},           // the backup's path
      {"WORKING_FILE_NOT_WRITTEN", {Placeholder::String}},     // the working file's path
      {"PROFILE_NEW_NOT_WRITTEN", {Placeholder::String}},      // the new profile's path
  };
  return texts;
}

class LanguageFilesTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { ResolveProgramPaths(kAssets); }
  zelvor_test::TempHome home_;
};

TEST_P(LanguageFilesTest, HoldEveryTextTheProgramLooksUp) {
  const int index = GetParam();
  for (const std::string& key : TextKeys()) {
    const std::string text = LangText(key, index);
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
    EXPECT_EQ(FormatPlaceholders(LangText(key, index)), expected) << key;
  }
  // Texts that run into what follows them keep their blank.
  for (const char* key : {"MACRO_NEW_PREFIX", "PROFILE_TIP", "KEY_PROMPT_SET"}) {
    EXPECT_EQ(LangText(key, index).back(), ' ') << key;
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
  const std::string file = FileOf(GetParam());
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

INSTANTIATE_TEST_SUITE_P(English, LanguageFilesTest, testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Portuguese, LanguageFilesTest, testing::Values(1));
INSTANTIATE_TEST_SUITE_P(Spanish, LanguageFilesTest, testing::Values(2));
INSTANTIATE_TEST_SUITE_P(German, LanguageFilesTest, testing::Values(3));
INSTANTIATE_TEST_SUITE_P(French, LanguageFilesTest, testing::Values(4));
INSTANTIATE_TEST_SUITE_P(Russian, LanguageFilesTest, testing::Values(5));

}  // namespace
}  // namespace app
