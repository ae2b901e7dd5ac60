// The controls of the main window: every one by its control id, the kind of control it is, the
// key of its rectangle in the main skin file, and the part of the window that owns it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/key_positions.hpp"

namespace ui {

class ControlHost;
struct MainSkin;

enum class ControlKind {
  Button,     // image button drawn from the window's pictures
  Indicator,  // image button that shows a state and takes no clicks (disabled)
  Arrow,      // image button drawn from the arrow picture (the flip buttons)
  Label,      // text over the skin
  Picture,    // one picture, clickable
  Slider,     // picture slider
  ModeList,   // drop-down list
  EditableList,
  Swatch,     // colour swatch
  NumberBox,  // edit box
};

enum class ControlOwner { Window, KeyboardView, ProfileBar, ProfileManager, LightingPanel };

struct MainControl {
  int id;
  ControlKind kind;
  std::string skinKey;
  ControlOwner owner;
};

namespace control {
// The window's frame.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kHelp = 1122;
inline constexpr int kMinimize = 1123;
inline constexpr int kClose = 1124;
// The keyboard view (the key buttons and G buttons are listed with the key positions).
inline constexpr int kMacro = 1007;
inline constexpr int kFirstDKey = 1016;  // D1 to D6: 1016 to 1021
inline constexpr int kDKeyCount = 6;
inline constexpr int kFn = model::kFnButtonControl;
inline constexpr int kCapsLock = 1125;
inline constexpr int kNumLock = 1126;
inline constexpr int kScrollLock = 1127;
inline constexpr int kAbIndicator = 1128;
inline constexpr int kFlipIndicator = 1129;
inline constexpr int kFlipLeft = 1130;
inline constexpr int kFlipRight = 1131;
// Profiles, report rate and Apply.
inline constexpr int kProfiles = 1005;
inline constexpr int kApply = 1006;
inline constexpr int kProfile1 = 1135;
inline constexpr int kProfile2 = 1136;
inline constexpr int kProfile3 = 1137;
inline constexpr int kDefault = 1138;
inline constexpr int kMenu = 1139;
inline constexpr int kReportLabel = 1204;
inline constexpr int kReport1 = 1147;
inline constexpr int kReport2 = 1168;
inline constexpr int kReport3 = 1169;
inline constexpr int kReport4 = 1170;
inline constexpr std::array<int, 3> kProfileButtons = {kProfile1, kProfile2, kProfile3};
inline constexpr std::array<int, 4> kReportButtons = {kReport1, kReport2, kReport3, kReport4};
inline constexpr int kProgress = 1177;
inline constexpr int kLinkSite = 1219;
inline constexpr int kLinkFacebook = 1220;
inline constexpr int kLinkTwitter = 1221;
// The lighting panel.
inline constexpr int kLightingLabel = 1171;
inline constexpr int kLightingSwitch = 1167;
inline constexpr int kModeList = 1146;
inline constexpr int kBrightnessLabel = 1172;
inline constexpr int kBrightnessSlider = 1178;
inline constexpr int kSpeedLabel = 1166;
inline constexpr int kSpeedSlider = 1179;
inline constexpr int kDirectionLabel = 1148;
inline constexpr int kDirectionFirst = 1149;
inline constexpr int kDirectionSecond = 1150;
inline constexpr int kSideColourLabel = 1151;  // modes 6 and 16
inline constexpr int kSideColour = 1152;
inline constexpr int kSideMulticolour = 1175;
inline constexpr int kSideMulticolourLabel = 1176;
inline constexpr int kColourLabel = 1154;  // the other coloured modes
inline constexpr int kColour = 1155;
inline constexpr int kMulticolour = 1156;
inline constexpr int kMulticolourLabel = 1173;
inline constexpr int kMode17Red = 1194;
inline constexpr int kMode17Yellow = 1195;
inline constexpr int kMode17Green = 1196;
inline constexpr int kMode17Blue = 1197;
inline constexpr int kPaintColourLabel = 1159;
inline constexpr int kPaintColour = 1160;
inline constexpr int kBaseColourLabel = 1161;
inline constexpr int kBaseColour = 1162;
inline constexpr int kToolLabel = 1163;
inline constexpr int kTool0 = 1164;
inline constexpr int kTool1 = 1165;
inline constexpr int kUserModes = 1198;
inline constexpr int kRed = 1208;
inline constexpr int kGreen = 1209;
inline constexpr int kBlue = 1210;
}  // namespace control

// All of them, in the order they are created.
const std::vector<MainControl>& MainControls();

// The button of a key: KEY_ and its key-table row as three upper-case hexadecimal digits.
std::string KeySkinKey(int row);

// How a part's controls are made.
struct ControlCreation {
  ControlOwner owner;
  // Where a click on one of the part's buttons and pictures goes (with its id); none: nowhere.
  std::function<void(int)> onClick;
  bool flipped = false;  // the key area's flip, for the flip buttons' arrows
};

// Creates the controls the part owns, each under its id, placed and drawn from the main skin.
void CreateMainControls(ControlHost& controls, const MainSkin& skin,
                        const ControlCreation& creation);

}  // namespace ui
