// The controls of the main window: every one by its control id, the kind of control it is and the
// key of its rectangle in the main skin file.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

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

struct MainControl {
  int id;
  ControlKind kind;
  std::string skinKey;
};

// Control ids the window itself acts on.
namespace control {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kProfiles = 1005;
inline constexpr int kApply = 1006;
inline constexpr int kMacro = 1007;
inline constexpr int kHelp = 1122;
inline constexpr int kMinimize = 1123;
inline constexpr int kClose = 1124;
inline constexpr int kAbIndicator = 1128;
inline constexpr int kFlipIndicator = 1129;
inline constexpr int kFlipLeft = 1130;
inline constexpr int kFlipRight = 1131;
inline constexpr int kProfile1 = 1135;
inline constexpr int kDefault = 1138;
inline constexpr int kMenu = 1139;
inline constexpr int kFn = 1174;
inline constexpr int kProgress = 1177;
inline constexpr int kFirstDKey = 1016;  // D1 to D6: 1016 to 1021
inline constexpr int kLink = 1219;       // the maker's site; 1220 and 1221 its social pages
}  // namespace control

// All of them, in the order they are created.
const std::vector<MainControl>& MainControls();

// The button of a key: KEY_ and its key-table row as three upper-case hexadecimal digits.
std::string KeySkinKey(int row);

}  // namespace ui
