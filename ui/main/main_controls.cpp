#include "ui/main/main_controls.hpp"

#include <cstdio>

#include "model/key_code.hpp"
#include "model/key_positions.hpp"

namespace ui {
namespace {

std::vector<MainControl> BuildControls() {
  using K = ControlKind;
  std::vector<MainControl> controls;
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    controls.push_back({key.ControlId, K::Button, KeySkinKey(model::KeyCodeToRow(key.Code))});
  }
  for (std::size_t g = 0; g < model::GKeyButtonControls.size(); ++g) {
    controls.push_back({model::GKeyButtonControls[g], K::Button, "FUNC_G" + std::to_string(g + 1)});
  }
  for (int d = 0; d < 6; ++d) {
    controls.push_back({control::kFirstDKey + d, K::Button, "KEY_D" + std::to_string(d + 1)});
  }
  const std::vector<MainControl> rest = {
      {control::kFn, K::Button, "KEY_FN"},
      {control::kOk, K::Button, "CONTROL_OK"},
      {control::kCancel, K::Button, "CONTROL_CANCEL"},
      {control::kProfiles, K::Button, "FUNC_PROFILES"},
      {control::kApply, K::Button, "CONTROL2_APPLY"},
      {control::kMacro, K::Button, "FUNC_MACRO"},
      {control::kHelp, K::Button, "CONTROL_HELP"},
      {control::kMinimize, K::Button, "CONTROL_MINIMIZE"},
      {control::kClose, K::Button, "CONTROL_CLOSE"},
      {control::kMenu, K::Button, "CONTROL_MENU"},
      {1135, K::Button, "FUNC_PROFILE1"},
      {1136, K::Button, "FUNC_PROFILE2"},
      {1137, K::Button, "FUNC_PROFILE3"},
      {control::kDefault, K::Button, "FUNC_DEFAULT"},
      {1147, K::Button, "FUNC_REPORT1"},
      {1168, K::Button, "FUNC_REPORT2"},
      {1169, K::Button, "FUNC_REPORT3"},
      {1170, K::Button, "FUNC_REPORT4"},
      {1219, K::Button, "CONTROL_Network"},
      {1220, K::Button, "CONTROL_Facebook"},
      {1221, K::Button, "CONTROL_twitter"},
      {1125, K::Indicator, "LOCK_CAPS"},
      {1126, K::Indicator, "LOCK_NUM"},
      {1127, K::Indicator, "LOCK_SCROLL"},
      {control::kAbIndicator, K::Indicator, "LOCK_AB"},
      {control::kFlipIndicator, K::Indicator, "FLIP_0"},
      {control::kFlipLeft, K::Arrow, "LEFT_ARROW"},
      {control::kFlipRight, K::Arrow, "RIGHT_ARROW"},
      {1204, K::Label, "CONTROL_UsbStatic"},
      {1171, K::Label, "CONTROL_DengStatic"},
      {1172, K::Label, "CONTROL_LightStatic"},
      {1166, K::Label, "CONTROL_SpeedStatic"},
      {1148, K::Label, "CONTROL_BLFXStatic"},
      {1151, K::Label, "CONTROL_FYYSStatic"},
      {1176, K::Label, "CONTROL_FYSJSStatic"},
      {1154, K::Label, "CONTROL_HXysStatic"},
      {1173, K::Label, "CONTROL_HXsjsStatic"},
      {1159, K::Label, "CONTROL_USERysStatic"},
      {1161, K::Label, "CONTROL_USERjsStatic"},
      {1163, K::Label, "CONTROL_USERgjStatic"},
      {1167, K::Picture, "CONTROL_DengStaPic"},
      {1149, K::Picture, "CONTROL_BLFXLStaPic"},
      {1150, K::Picture, "CONTROL_BLFXRStaPic"},
      {1175, K::Picture, "CONTROL_FYSJSStaPic"},
      {1156, K::Picture, "CONTROL_HXsjsStaPic"},
      {1194, K::Picture, "CONTROL_HONGPIC"},
      {1195, K::Picture, "CONTROL_HUANGPIC"},
      {1196, K::Picture, "CONTROL_LVPIC"},
      {1197, K::Picture, "CONTROL_LANPIC"},
      {1164, K::Picture, "CONTROL_USERgjStaPic1"},
      {1165, K::Picture, "CONTROL_USERgjStaPic2"},
      {control::kProgress, K::Picture, "CONTROL_JDTStatic"},
      {1178, K::Slider, "CONTROL_LightSlider"},
      {1179, K::Slider, "CONTROL_SpeedSlider"},
      {1146, K::ModeList, "CONTROL_XGcombox"},
      {1198, K::EditableList, "CONTROL_umCombo"},
      {1152, K::Swatch, "CONTROL_FYYSButton"},
      {1155, K::Swatch, "CONTROL_HXysButton"},
      {1160, K::Swatch, "CONTROL_USERysButton"},
      {1162, K::Swatch, "CONTROL_USERjsButton"},
      {1208, K::NumberBox, "COLOR_R"},
      {1209, K::NumberBox, "COLOR_G"},
      {1210, K::NumberBox, "COLOR_B"},
  };
  controls.insert(controls.end(), rest.begin(), rest.end());
  return controls;
}

}  // namespace

const std::vector<MainControl>& MainControls() {
  static const std::vector<MainControl> controls = BuildControls();
  return controls;
}

std::string KeySkinKey(int row) {
  char key[16];
  std::snprintf(key, sizeof key, "KEY_%03X", row);
  return key;
}

}  // namespace ui
