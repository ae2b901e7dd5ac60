// The names the program reads from its skin: layout keys and picture files, kept here apart
// from the generator so that the tests hold the generated skin to what the program expects.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace skin_test {

// The lists read best packed.
// clang-format off
// Main.ini, section BUTTONINFO: the keys the main window and its lighting panel read by name.
inline const QStringList kMainKeys = {
    "CONTROL_OK", "CONTROL_CANCEL", "CONTROL2_APPLY", "CONTROL_HELP", "CONTROL_CLOSE",
    "CONTROL_MINIMIZE", "CONTROL_MENU", "VORTAL_LINK", "VORTAL_VER", "FUNC_PROFILES", "FUNC_MACRO",
    "FUNC_PROFILE1", "FUNC_PROFILE2", "FUNC_PROFILE3", "FUNC_DEFAULT", "FUNC_SWITCH",
    "FUNC_REPORT1", "FUNC_REPORT2", "FUNC_REPORT3", "FUNC_REPORT4", "KEY_FN", "LOCK_CAPS",
    "LOCK_NUM", "LOCK_SCROLL", "LOCK_AB", "FLIP_0", "FLIP_1", "FLIP_2", "LEFT_ARROW",
    "RIGHT_ARROW", "COLOR_R", "COLOR_G", "COLOR_B", "CONTROL_BLFXLStaPic", "CONTROL_BLFXLStaPic2",
    "CONTROL_BLFXLStaPic3", "CONTROL_BLFXRStaPic", "CONTROL_BLFXRStaPic2", "CONTROL_BLFXRStaPic3",
    "CONTROL_BLFXStatic", "CONTROL_BLFXStatic2", "CONTROL_BLFXStatic3", "CONTROL_CDsjsStaPic",
    "CONTROL_CDsjsStatic", "CONTROL_CDysButton", "CONTROL_CDysStatic", "CONTROL_Color1",
    "CONTROL_Color2", "CONTROL_Color3", "CONTROL_Color4", "CONTROL_Color5", "CONTROL_Color6",
    "CONTROL_Color7", "CONTROL_Color8", "CONTROL_DengStaPic", "CONTROL_DengStatic",
    "CONTROL_FYCFStatic", "CONTROL_FYSJSStaPic", "CONTROL_FYSJSStatic", "CONTROL_FYYSButton",
    "CONTROL_FYYSStatic", "CONTROL_FYdjcfStaPic", "CONTROL_FYdjcfStatic", "CONTROL_FYggcfStaPic",
    "CONTROL_FYggcfStatc", "CONTROL_HONGPIC", "CONTROL_HUANGPIC", "CONTROL_LANPIC", "CONTROL_LVPIC",
    "CONTROL_HXsjsStaPic", "CONTROL_HXsjsStatic", "CONTROL_HXysButton", "CONTROL_HXysStatic",
    "CONTROL_JDTStatic", "CONTROL_JTysButton", "CONTROL_JTysStatic", "CONTROL_LightSlider",
    "CONTROL_LightStatic", "CONTROL_SpeedSlider", "CONTROL_SpeedStatic", "CONTROL_RGBStatic",
    "CONTROL_TSsjsStaPic", "CONTROL_TSsjsStatic", "CONTROL_TSysButton", "CONTROL_TSysStatic",
    "CONTROL_USERgjStaPic1", "CONTROL_USERgjStaPic2", "CONTROL_USERgjStatic",
    "CONTROL_USERjsButton", "CONTROL_USERjsStatic", "CONTROL_USERysButton",
    "CONTROL_USERysStatic", "CONTROL_UsbStatic", "CONTROL_XGcombox", "CONTROL_umCombo",
    "CONTROL_Facebook", "CONTROL_twitter", "CONTROL_Network"};

// The key codes of the 106 key buttons; each is placed from "KEY_" and its key-table row.
inline const std::vector<uint16_t> kKeyButtonCodes = {
    0x01E, 0x030, 0x02E, 0x020, 0x012, 0x021, 0x022, 0x023, 0x017, 0x024, 0x025, 0x026, 0x032,
    0x031, 0x018, 0x019, 0x010, 0x013, 0x01F, 0x014, 0x016, 0x02F, 0x011, 0x02D, 0x015, 0x02C,
    0x002, 0x003, 0x004, 0x005, 0x006, 0x007, 0x008, 0x009, 0x00A, 0x00B, 0x01C, 0x001, 0x00E,
    0x00F, 0x039, 0x00C, 0x00D, 0x01A, 0x01B, 0x02B, 0x027, 0x028, 0x029, 0x033, 0x034, 0x035,
    0x03B, 0x03C, 0x03D, 0x03E, 0x03F, 0x040, 0x041, 0x042, 0x043, 0x044, 0x057, 0x058, 0x137,
    0x045, 0x152, 0x153, 0x147, 0x14F, 0x149, 0x151, 0x148, 0x150, 0x14B, 0x14D, 0x046, 0x03A,
    0x15D, 0x01D, 0x11D, 0x02A, 0x036, 0x038, 0x138, 0x15B, 0x15C, 0x04F, 0x050, 0x051, 0x04B,
    0x04C, 0x04D, 0x047, 0x048, 0x049, 0x052, 0x145, 0x11C, 0x053, 0x135, 0x037, 0x04A, 0x04E,
    0x056, 0x073};

// "KEY_%03X" of a key code's key-table row.
inline QString KeyButtonName(uint16_t code) {
  // A plain code is its own row, so 0x01E becomes "KEY_01E" and 0x045 becomes "KEY_045".
  int row = code;
  // An extended code (0x100 and up) takes its low byte as a signed number plus 128. The extended
  // codes in kKeyButtonCodes have low bytes from 0x1C to 0x5D, all below 0x80, so they land in the
  // upper half of the rows, clear of the plain codes: 0x152 gives 0x52 + 128 = 210 = 0xD2, and
  // 0x145 gives 0xC5 while the plain 0x045 stays at 0x45. A low byte of 0x80 or more would wrap to
  // a row from 0 to 127 instead.
  if (code >= 0x100) row = static_cast<int8_t>(code & 0xFF) + 128;
  // Qt writes hex digits in lower case, while the layout keys use capitals, hence toUpper: row 210
  // is first "KEY_0d2", then "KEY_0D2". The padding to three digits is part of the key too.
  return QStringLiteral("KEY_%1").arg(row, 3, 16, QLatin1Char('0')).toUpper();
}

// The key buttons and the other image buttons of the keyboard picture.
inline QStringList KeyboardButtons() {
  // The result holds 122 names: 106 keys, nine FUNC_G buttons, six KEY_D buttons and KEY_FN.
  // KEY_FN also stands in kMainKeys, so joining the two lists gives it twice.
  QStringList keys;
  for (uint16_t code : kKeyButtonCodes) keys << KeyButtonName(code);
  for (int i = 1; i <= 9; ++i) keys << QStringLiteral("FUNC_G%1").arg(i);
  for (int i = 1; i <= 6; ++i) keys << QStringLiteral("KEY_D%1").arg(i);
  keys << QStringLiteral("KEY_FN");
  return keys;
}

// Looked up in section BUTTONINFO2 of Main.ini, not in BUTTONINFO like the buttons. The picture
// test picks the button whose size an origin must fit by searching the name for "LEFT"; a name
// without it counts as belonging to RIGHT_ARROW, so a new key has to follow the same pattern.
inline const QStringList kArrowOriginKeys = {
    "UP_ARROW_LEFT1",  "UP_ARROW_LEFT2",  "DOWN_ARROW_LEFT1",  "DOWN_ARROW_LEFT2",
    "UP_ARROW_RIGHT1", "UP_ARROW_RIGHT2", "DOWN_ARROW_RIGHT1", "DOWN_ARROW_RIGHT2"};

// Keys of Composite.ini. CONTROL_OK and CONTROL_CANCEL stand in the main and profile lists as
// well, since each window has its own layout and places them itself. The strings are lookup keys,
// so a spelling such as MARCO_NAME_SETTING has to stay as it is: tidied up, it would be a
// different key.
inline const QStringList kCompositeKeys = {
    "CONTROL_OK", "CONTROL_CANCEL", "CONTROL_TITLE", "CONTROL_MASK", "CONTROL_OSK",
    "CONTROL_CLEAR", "CONTROL_DISABLE", "CONTROL_KEY", "CONTROL_MACRO", "CONTROL_MEDIA", "CONTROL_FUNCTION",
    "KEY_SETTING", "TISHI_SINGLE_STATIC", "MARCO_NAME_SETTING", "MEDIA_SETTING_TISHI",
    "FUNCTION_KEY_SETTING_TISHI", "FUNC_KEY_INPUT", "FUNC_KEY_RADIO_KB", "FUNC_KEY_RADIO_KB_STATIC",
    "FUNC_KEY_RADIO_MOU", "FUNC_KEY_RADIO_MOU_STATIC", "FUNC_MEDIA_SELECT", "FUNC_FUNCTION_SELECT",
    "FUNC_MACRO_LIST", "FUNC_MACRO_LIST2", "FUNC_MACRO_ADD", "FUNC_MACRO_DELETE",
    "FUNC_MACRO_DELETE2", "FUNC_MACRO_CLEAR", "FUNC_MACRO_RECORD", "FUNC_MACRO_RECORD_DELAY",
    "FUNC_MACRO_RECORD_DELAY2", "FUNC_MACRO_UP_TOP", "FUNC_MACRO_UP", "FUNC_MACRO_DOWN",
    "FUNC_MACRO_DOWN_BOTTOM", "FUNC_MACRO_CYCLES", "FUNC_MACRO_CYCLES_PROMPT"};

// Keys of Profile.ini. The button test walks this list and, apart from PROGRAM_LIST, expects every
// entry to look different in Profile_over.jpg, so an entry added here without a hover look needs
// to be skipped there as well.
inline const QStringList kProfileKeys = {"CONTROL_OK", "CONTROL_CANCEL", "CONTROL2_APPLY",
                                         "FUNC_ADD",   "FUNC_LOAD",      "FUNC_DELETE",
                                         "PROGRAM_LIST"};

// Whole-window pictures of each window.
inline const QStringList kMainPictures = {"main_normal.jpg", "main_over.jpg",   "main_down.jpg",
                                          "main_disable.jpg", "main_color0.jpg", "main_color1.jpg"};
// The pages of one window, so these share one size and may differ from key_normal.jpg only near
// the controls of Composite.ini. The two macro sets have a disable picture, the key, media and
// function sets have none.
inline const QStringList kCompositePictures = {
    "key_normal.jpg",    "key_over.jpg",      "key_down.jpg",       "macro_normal.jpg",
    "macro_over.jpg",    "macro_down.jpg",    "macro_disable.jpg",  "macro2_normal.jpg",
    "macro2_over.jpg",   "macro2_down.jpg",   "macro2_disable.jpg", "media_normal.jpg",
    "media_over.jpg",    "media_down.jpg",    "function_normal.jpg", "function_over.jpg",
    "function_down.jpg"};
// Profile_normal.jpg doubles as the reference the other two are compared with.
inline const QStringList kProfilePictures = {"Profile_normal.jpg", "Profile_over.jpg",
                                             "Profile_down.jpg"};
// These are held to the layout Rules.ini, for size and for equal pixels away from its controls.
inline const QStringList kRulesPictures = {"Rules_normal.jpg", "Rules_over.jpg", "Rules_down.jpg"};

// Lighting panel pictures with the control whose size they take.
struct PanelPicture {
  // File name within the skin. The same file may stand in several rows.
  const char* file;
  // Key in section BUTTONINFO of Main.ini whose rectangle gives the expected width and height.
  const char* control;
};
// A picture listed for two controls ties their sizes together: sjsup.bmp serves both
// CONTROL_HXsjsStaPic and CONTROL_FYSJSStaPic, so resizing one control alone fails the size test.
// The numbered files carry meaning by their number: 0 to 5 are the positions of the light slider
// and 6 to 11 those of the speed slider, which the knob test relies on.
inline const std::vector<PanelPicture> kPanelPictures = {
    {"dengup.bmp", "CONTROL_DengStaPic"},      {"dengdown.bmp", "CONTROL_DengStaPic"},
    {"leftup.bmp", "CONTROL_BLFXLStaPic"},     {"leftdown.bmp", "CONTROL_BLFXLStaPic"},
    {"rightup.bmp", "CONTROL_BLFXRStaPic"},    {"rightdown.bmp", "CONTROL_BLFXRStaPic"},
    {"upup.bmp", "CONTROL_BLFXLStaPic"},       {"updown.bmp", "CONTROL_BLFXLStaPic"},
    {"downup.bmp", "CONTROL_BLFXRStaPic"},     {"downdown.bmp", "CONTROL_BLFXRStaPic"},
    {"kuosan.bmp", "CONTROL_BLFXLStaPic"},     {"kuosandown.bmp", "CONTROL_BLFXLStaPic"},
    {"julong.bmp", "CONTROL_BLFXRStaPic"},     {"julongdown.bmp", "CONTROL_BLFXRStaPic"},
    {"hong.bmp", "CONTROL_HONGPIC"},           {"hongok.bmp", "CONTROL_HONGPIC"},
    {"huang.bmp", "CONTROL_HUANGPIC"},         {"huangok.bmp", "CONTROL_HUANGPIC"},
    {"lv.bmp", "CONTROL_LVPIC"},               {"lvok.bmp", "CONTROL_LVPIC"},
    {"lan.bmp", "CONTROL_LANPIC"},             {"lanok.bmp", "CONTROL_LANPIC"},
    {"sjsup.bmp", "CONTROL_HXsjsStaPic"},      {"sjsdown.bmp", "CONTROL_HXsjsStaPic"},
    {"sjsup.bmp", "CONTROL_FYSJSStaPic"},      {"sjsdown.bmp", "CONTROL_FYSJSStaPic"},
    {"user1up.bmp", "CONTROL_USERgjStaPic1"},  {"user1down.bmp", "CONTROL_USERgjStaPic1"},
    {"user2up.bmp", "CONTROL_USERgjStaPic2"},  {"user2down.bmp", "CONTROL_USERgjStaPic2"},
    {"0.bmp", "CONTROL_LightSlider"},          {"1.bmp", "CONTROL_LightSlider"},
    {"2.bmp", "CONTROL_LightSlider"},          {"3.bmp", "CONTROL_LightSlider"},
    {"4.bmp", "CONTROL_LightSlider"},          {"5.bmp", "CONTROL_LightSlider"},
    {"6.bmp", "CONTROL_SpeedSlider"},          {"7.bmp", "CONTROL_SpeedSlider"},
    {"8.bmp", "CONTROL_SpeedSlider"},          {"9.bmp", "CONTROL_SpeedSlider"},
    {"10.bmp", "CONTROL_SpeedSlider"},         {"11.bmp", "CONTROL_SpeedSlider"},
    {"jdt1.bmp", "CONTROL_JDTStatic"},         {"jdt2.bmp", "CONTROL_JDTStatic"},
    {"jdt3.bmp", "CONTROL_JDTStatic"},         {"jdt4.bmp", "CONTROL_JDTStatic"},
    {"jdt5.bmp", "CONTROL_JDTStatic"},         {"jdt6.bmp", "CONTROL_JDTStatic"},
    {"jdt7.bmp", "CONTROL_JDTStatic"},         {"jdt8.bmp", "CONTROL_JDTStatic"},
    {"jdt9.bmp", "CONTROL_JDTStatic"},         {"jdt10.bmp", "CONTROL_JDTStatic"}};

// Loaded by the panel without a control to show them.
inline QStringList LoadedOnlyPictures() {
  // With no control to give a size, these 22 files can be tested for loading but not for their
  // dimensions.
  QStringList files;
  // The numbers go on where the slider pictures in kPanelPictures stop, at 11.
  for (int i = 12; i <= 25; ++i) files << QStringLiteral("%1.bmp").arg(i);
  for (int i = 1; i <= 8; ++i) files << QStringLiteral("Color%1.bmp").arg(i);
  return files;
}

// clang-format on

}  // namespace skin_test
