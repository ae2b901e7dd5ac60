// The keys of the language files' section "TEXT" that the program looks up by name, each named
// once, here. Every lookup takes its key as a TextKey: a key written into a lookup, or into a
// table of keys, that is not in this table does not build, and the language files' test checks
// that every language file holds every key listed here. The names of keys, media and functions
// are keyed by the key tables; keys formed from a number ("PROFILE_1") are listed whole.
//
// A new text is one line here and its line in every language file (assets/Lang*.ini).
#pragma once

#include <algorithm>
#include <string_view>

namespace app {

// clang-format off
inline constexpr std::string_view kTextKeys[] = {
    "ACC_BANK",
    "ACC_BLUE",
    "ACC_COLOUR_BLUE",
    "ACC_COLOUR_GREEN",
    "ACC_COLOUR_RED",
    "ACC_COLOUR_YELLOW",
    "ACC_DIRECTION_FIRST",
    "ACC_DIRECTION_SECOND",
    "ACC_FLIP",
    "ACC_FLIP_D_KEYS",
    "ACC_FLIP_F_KEYS",
    "ACC_FN_KEY",
    "ACC_GREEN",
    "ACC_LINK_FACEBOOK",
    "ACC_LINK_SITE",
    "ACC_LINK_TWITTER",
    "ACC_LOCK_CAPS",
    "ACC_LOCK_NUM",
    "ACC_LOCK_SCROLL",
    "ACC_MACRO_ACTIONS",
    "ACC_MODE_LIST",
    "ACC_RED",
    "ACC_REPORT_RATE",
    "ACC_TOOL_BASE",
    "ACC_TOOL_PAINT",
    "ACC_USER_MODES",
    "APPLY_INTERRUPTED",
    "APPLY_PROMPT",
    "A_BOTTOM",
    "A_CLEAR",
    "A_DELETE",
    "A_DOWN",
    "A_RECORD",
    "A_TOP",
    "A_UP",
    "BACKUP_NOT_READ",
    "BACKUP_NOT_WRITTEN",
    "CHANGES_KEPT_ARRIVAL",
    "CHANGES_KEPT_ELSEWHERE",
    "CHANGES_NOT_TAKEN",
    "COMPOSITE_PROMPT_CLEAR",
    "COMPOSITE_PROMPT_DISABLE",
    "COMPOSITE_PROMPT_OSK",
    "DEFAULT_PROFILE_NAME",
    "EXTRA_MACRO_TOO_LONG",
    "EXTRA_PROFILE_SPACE_TIGHT",
    "EXTRA_SKIN_PICTURE_MISSING",
    "FILE_TITLE_ADD_PROFILE",
    "FILE_TITLE_BACKUP",
    "FILE_TITLE_NEW_PROFILE",
    "FILE_TITLE_RESTORE",
    "FUNCTION_KEY",
    "FUNCTION_TISHI",
    "GUANYU_BANQUAN",
    "GUANYU_JIESHAO",
    "IDS_KEYBOARD_MOU_LEFT",
    "IDS_KEYBOARD_MOU_MIDDLE",
    "IDS_KEYBOARD_MOU_RIGHT",
    "IDS_KEYBOARD_ROLL_DOWN",
    "IDS_KEYBOARD_ROLL_UP",
    "IDS_MACRO_KB_KEY",
    "IDS_MACRO_MOU_KEY",
    "IDS_TrayTip_Keyboard",
    "KEYBOARD_GONE",
    "KEYBOARD_NOT_ANSWERING",
    "KEYBOARD_TRAY_DESC",
    "KEY_PROMPT_DISABLED",
    "KEY_PROMPT_FUNCTION",
    "KEY_PROMPT_MACRO",
    "KEY_PROMPT_MEDIA",
    "KEY_PROMPT_SET",
    "KEY_PROMPT_SINGLE",
    "KEY_SETTING_TISHI",
    "LANGUAGE_LOCALE",
    "LANGUAGE_NAME",
    "LANGUAGE_NOT_STORED",
    "LANG_ABOUT_OK",
    "LANG_ABOUT_TITLE",
    "LEDGER_BASE_COLOUR",
    "LEDGER_MACRO",
    "LEDGER_MACRO_DELETED",
    "LEDGER_PAINT",
    "LEDGER_RESTORE",
    "MACRO_ACTION_CLEAR_CONFIRM",
    "MACRO_ACTION_ERR_DELAY_MAX",
    "MACRO_ACTION_ERR_MODIFY",
    "MACRO_ACTION_RECORD",
    "MACRO_ACTION_RECORD_DELAY",
    "MACRO_ACTION_STOP_RECORD",
    "MACRO_ACTION_TISHI",
    "MACRO_ADD_PROMPT",
    "MACRO_CANCLE",
    "MACRO_CYCLES",
    "MACRO_DELAY_MS",
    "MACRO_DELETE_CONFIRM_OF_KEYS",
    "MACRO_DELETE_PROMPT",
    "MACRO_EDIT_TISHI",
    "MACRO_ERR_MAX",
    "MACRO_KEYS_TISHI",
    "MACRO_NAME_SETTING",
    "MACRO_NEW_PREFIX",
    "MACRO_OK",
    "MACRO_SETTING",
    "MAIN_CAPTION",
    "MAIN_CLOSE_PROMPT",
    "MAIN_DEFAULT_MATRIX_PROMPT",
    "MAIN_HELP_PROMPT",
    "MAIN_MENU_PROMPT",
    "MAIN_MINIMIZE_PROMPT",
    "MAIN_NO_DEVICE_PROMPT",
    "MAIN_PROMPT_DEFAULT",
    "MAIN_PROMPT_INPORT",
    "MEDIA_EDIT_TISHI",
    "MENU_1",
    "MENU_11",
    "MENU_2",
    "MENU_22",
    "MENU_3",
    "MENU_33",
    "MENU_4",
    "MENU_FOCUS_RULES",
    "MENU_LANGUAGE",
    "MENU_PAUSE_FOLLOWING",
    "MENU_REDO",
    "MENU_UNDO",
    "MULTI_MEDIA",
    "PROFILE_1",
    "PROFILE_2",
    "PROFILE_3",
    "PROFILE_APPLY",
    "PROFILE_CANCLE",
    "PROFILE_DEFAULT",
    "PROFILE_FORMAT_ERROR",
    "PROFILE_LIST_ACTIVE",
    "PROFILE_LIST_FOLDER",
    "PROFILE_LIST_NAME",
    "PROFILE_MACRO",
    "PROFILE_MANAGER_TITLE",
    "PROFILE_NEW",
    "PROFILE_NEW_NOT_WRITTEN",
    "PROFILE_OK",
    "PROFILE_REMOVE",
    "PROFILE_SEELCT_PROMPT2",
    "PROFILE_SELECT_PROMPT",
    "PROFILE_TIP",
    "RECORD_DELAY",
    "RULE_ADD",
    "RULE_APPLICATION",
    "RULE_APPLICATION_HINT",
    "RULE_KEEP",
    "RULE_NO_MATCH",
    "RULE_PAUSE",
    "RULE_PROFILE",
    "RULE_REMOVE",
    "RULE_TITLE",
    "SINGLE_KEY",
    "SINGLE_STATIC",
    "UNKNOWN_KEY",
    "WORKING_FILE_NOT_WRITTEN",
    "FUNC_KEY_DESC1", "FUNC_KEY_DESC2", "FUNC_KEY_DESC3", "FUNC_KEY_DESC4", "FUNC_KEY_DESC5",
    "FUNC_KEY_DESC6", "FUNC_KEY_DESC7", "FUNC_KEY_DESC8", "FUNC_KEY_DESC9", "FUNC_KEY_DESC10",
    "FUNC_KEY_DESC11",
};
// clang-format on

constexpr bool IsTextKey(std::string_view key) {
  return std::ranges::find(kTextKeys, key) != std::end(kTextKeys);
}

// A key of section TEXT. Written as a literal it is checked while the program builds; a key
// formed while the program runs (from a number, or read from a key table) goes through Formed,
// and must outlive the lookup.
class TextKey {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): a literal key reads as itself at the lookup.
  consteval TextKey(const char* key) : key_(key) {
    if (!IsTextKey(key_)) throw "a text key missing from app/text_keys.hpp";
  }
  static TextKey Formed(std::string_view key) { return TextKey(key, 0); }

  std::string_view View() const { return key_; }

 private:
  constexpr TextKey(std::string_view key, int) : key_(key) {}

  std::string_view key_;
};

}  // namespace app
