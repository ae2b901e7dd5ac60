/*
 * Builds one table of the window's controls and creates widgets from it, one owner at a time. The
 * table is put together on first use, the keyboard view's rows before the others.
 * CreateMainControls walks it, keeps the rows of the owner asked for, and CreateControl picks the
 * widget class by kind. Each widget is registered under its row's id first and then placed from
 * the skin file by its row's skin key.
 */
#include "ui/main/main_controls.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <cstdio>

#include "model/key_code.hpp"
#include "model/key_positions.hpp"
#include "ui/controls/bitmap_slider.hpp"
#include "ui/controls/color_static.hpp"
#include "ui/controls/control_host.hpp"
#include "ui/controls/picture_static.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_color_btn.hpp"
#include "ui/controls/skin_placement.hpp"
#include "ui/main/main_skin.hpp"

namespace ui {
namespace {

// The upper end of the range, not a count: SetRange(0, 5) gives six positions, the same for
// brightness and speed.
constexpr int kSliderPositions = 5;  // 0 to 5

std::vector<MainControl> KeyboardViewControls() {
  using K = ControlKind;
  constexpr auto kView = ControlOwner::KeyboardView;
  std::vector<MainControl> controls;
  // The skin key follows the row of the key's code, not the entry's place in this loop, so
  // reordering the position table does not move any button on the skin.
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    controls.push_back(
        {key.ControlId, K::Button, KeySkinKey(model::KeyCodeToRow(key.Code)), kView});
  }
  // Skin names count from 1 and the array from 0: g = 0 gives FUNC_G1.
  for (std::size_t g = 0; g < model::GKeyButtonControls.size(); ++g) {
    controls.push_back(
        {model::GKeyButtonControls[g], K::Button, "FUNC_G" + std::to_string(g + 1), kView});
  }
  // The ids must stay consecutive, as they are computed from the first one: d = 5 gives id 1021
  // and KEY_D6.
  for (int d = 0; d < control::kDKeyCount; ++d) {
    controls.push_back(
        {control::kFirstDKey + d, K::Button, "KEY_D" + std::to_string(d + 1), kView});
  }
  const std::vector<MainControl> rest = {
      {control::kFn, K::Button, "KEY_FN", kView},
      {control::kMacro, K::Button, "FUNC_MACRO", kView},
      {control::kCapsLock, K::Indicator, "LOCK_CAPS", kView},
      {control::kNumLock, K::Indicator, "LOCK_NUM", kView},
      {control::kScrollLock, K::Indicator, "LOCK_SCROLL", kView},
      {control::kAbIndicator, K::Indicator, "LOCK_AB", kView},
      {control::kFlipIndicator, K::Indicator, "FLIP_0", kView},
      {control::kFlipLeft, K::Arrow, "LEFT_ARROW", kView},
      {control::kFlipRight, K::Arrow, "RIGHT_ARROW", kView},
  };
  controls.insert(controls.end(), rest.begin(), rest.end());
  return controls;
}

std::vector<MainControl> OtherControls() {
  using K = ControlKind;
  constexpr auto kWindow = ControlOwner::Window;
  constexpr auto kBar = ControlOwner::ProfileBar;
  constexpr auto kManager = ControlOwner::ProfileManager;
  constexpr auto kPanel = ControlOwner::LightingPanel;
  namespace c = control;
  // The skin keys are looked up in the skin file, so a spelling changed here, mixed case included,
  // has to change there too. The owner decides which CreateMainControls call makes the row; under
  // the wrong owner, a control is created by another part and its clicks go to that part's
  // handler.
  return {
      {c::kOk, K::Button, "CONTROL_OK", kWindow},
      {c::kCancel, K::Button, "CONTROL_CANCEL", kWindow},
      {c::kHelp, K::Button, "CONTROL_HELP", kWindow},
      {c::kMinimize, K::Button, "CONTROL_MINIMIZE", kWindow},
      {c::kClose, K::Button, "CONTROL_CLOSE", kWindow},
      {c::kProfiles, K::Button, "FUNC_PROFILES", kManager},
      {c::kApply, K::Button, "CONTROL2_APPLY", kBar},
      {c::kMenu, K::Button, "CONTROL_MENU", kBar},
      {c::kProfile1, K::Button, "FUNC_PROFILE1", kBar},
      {c::kProfile2, K::Button, "FUNC_PROFILE2", kBar},
      {c::kProfile3, K::Button, "FUNC_PROFILE3", kBar},
      {c::kDefault, K::Button, "FUNC_DEFAULT", kBar},
      {c::kReport1, K::Button, "FUNC_REPORT1", kBar},
      {c::kReport2, K::Button, "FUNC_REPORT2", kBar},
      {c::kReport3, K::Button, "FUNC_REPORT3", kBar},
      {c::kReport4, K::Button, "FUNC_REPORT4", kBar},
      {c::kLinkSite, K::Button, "CONTROL_Network", kBar},
      {c::kLinkFacebook, K::Button, "CONTROL_Facebook", kBar},
      {c::kLinkTwitter, K::Button, "CONTROL_twitter", kBar},
      {c::kReportLabel, K::Label, "CONTROL_UsbStatic", kBar},
      {c::kProgress, K::Picture, "CONTROL_JDTStatic", kBar},
      {c::kLightingLabel, K::Label, "CONTROL_DengStatic", kPanel},
      {c::kBrightnessLabel, K::Label, "CONTROL_LightStatic", kPanel},
      {c::kSpeedLabel, K::Label, "CONTROL_SpeedStatic", kPanel},
      {c::kDirectionLabel, K::Label, "CONTROL_BLFXStatic", kPanel},
      {c::kSideColourLabel, K::Label, "CONTROL_FYYSStatic", kPanel},
      {c::kSideMulticolourLabel, K::Label, "CONTROL_FYSJSStatic", kPanel},
      {c::kColourLabel, K::Label, "CONTROL_HXysStatic", kPanel},
      {c::kMulticolourLabel, K::Label, "CONTROL_HXsjsStatic", kPanel},
      {c::kPaintColourLabel, K::Label, "CONTROL_USERysStatic", kPanel},
      {c::kBaseColourLabel, K::Label, "CONTROL_USERjsStatic", kPanel},
      {c::kToolLabel, K::Label, "CONTROL_USERgjStatic", kPanel},
      {c::kLightingSwitch, K::Picture, "CONTROL_DengStaPic", kPanel},
      {c::kDirectionFirst, K::Picture, "CONTROL_BLFXLStaPic", kPanel},
      {c::kDirectionSecond, K::Picture, "CONTROL_BLFXRStaPic", kPanel},
      {c::kSideMulticolour, K::Picture, "CONTROL_FYSJSStaPic", kPanel},
      {c::kMulticolour, K::Picture, "CONTROL_HXsjsStaPic", kPanel},
      {c::kMode17Red, K::Picture, "CONTROL_HONGPIC", kPanel},
      {c::kMode17Yellow, K::Picture, "CONTROL_HUANGPIC", kPanel},
      {c::kMode17Green, K::Picture, "CONTROL_LVPIC", kPanel},
      {c::kMode17Blue, K::Picture, "CONTROL_LANPIC", kPanel},
      {c::kTool0, K::Picture, "CONTROL_USERgjStaPic1", kPanel},
      {c::kTool1, K::Picture, "CONTROL_USERgjStaPic2", kPanel},
      {c::kBrightnessSlider, K::Slider, "CONTROL_LightSlider", kPanel},
      {c::kSpeedSlider, K::Slider, "CONTROL_SpeedSlider", kPanel},
      {c::kModeList, K::ModeList, "CONTROL_XGcombox", kPanel},
      {c::kUserModes, K::EditableList, "CONTROL_umCombo", kPanel},
      {c::kSideColour, K::Swatch, "CONTROL_FYYSButton", kPanel},
      {c::kColour, K::Swatch, "CONTROL_HXysButton", kPanel},
      {c::kPaintColour, K::Swatch, "CONTROL_USERysButton", kPanel},
      {c::kBaseColour, K::Swatch, "CONTROL_USERjsButton", kPanel},
      {c::kRed, K::NumberBox, "COLOR_R", kPanel},
      {c::kGreen, K::NumberBox, "COLOR_G", kPanel},
      {c::kBlue, K::NumberBox, "COLOR_B", kPanel},
  };
}

// The two halves share no owner, and creation takes one owner at a time, so only the order within
// a half affects how widgets are created.
std::vector<MainControl> BuildControls() {
  std::vector<MainControl> controls = KeyboardViewControls();
  const std::vector<MainControl> rest = OtherControls();
  controls.insert(controls.end(), rest.begin(), rest.end());
  return controls;
}

void ConnectClick(CPngButton& button, int id, const ControlCreation& creation) {
  // Calling an empty std::function throws, so without a handler nothing is connected at all.
  if (!creation.onClick) return;
  // The handler and id are copied into the lambda because the creation struct may be gone by the
  // first click. The button is also the connection's context, so the connection ends with it.
  QObject::connect(&button, &QAbstractButton::clicked, &button,
                   [onClick = creation.onClick, id] { onClick(id); });
}

// Makes both buttons and indicators. An indicator gets ButtonLook(), whose disabled picture is the
// normal one, so it keeps its ordinary look although it is disabled here.
void CreateButton(ControlHost& controls, const MainSkin& skin, const MainControl& c,
                  const ControlCreation& creation) {
  auto& button = controls.AddControl<CPngButton>(c.id);
  // Apply shows the skin's disabled picture; every other button is disabled only by its place.
  const ButtonPictures look =
      c.id == control::kApply ? skin.pictures.With(skin.checked) : skin.ButtonLook();
  PlaceSkinned(button, skin.file, app::kSkinButtons, c.skinKey, look);
  if (c.kind == ControlKind::Indicator) {
    button.setEnabled(false);
    button.lower();  // the AB and flip plates lie under the G, F and D keys
  }
  // Indicators are connected as well, but a disabled button emits no clicked signal for the mouse,
  // so their ids do not reach the handler that way.
  ConnectClick(button, c.id, creation);
}

// The only kind that reads creation.flipped; the others are made alike whichever way the key area
// is turned.
void CreateArrow(ControlHost& controls, const MainSkin& skin, const MainControl& c,
                 const ControlCreation& creation) {
  auto& button = controls.AddControl<CPngButton>(c.id);
  // Any id other than kFlipLeft counts as the right arrow, so a third Arrow row would need a case
  // of its own here.
  const auto side = c.id == control::kFlipLeft ? app::ArrowSide::Left : app::ArrowSide::Right;
  PlaceArrow(button, skin.file, side, creation.flipped, 0, skin.arrow);
  ConnectClick(button, c.id, creation);
}

void CreatePicture(ControlHost& controls, const MainSkin& skin, const MainControl& c,
                   const ControlCreation& creation) {
  auto& picture = controls.AddControl<PictureStatic>(c.id);
  PlaceControl(picture, skin.file, app::kSkinButtons, c.skinKey);
  // Pictures report clicks through their own callback, since ConnectClick takes a CPngButton. As
  // there, the handler is copied to outlive the creation struct.
  if (creation.onClick) picture.OnClicked([onClick = creation.onClick, id = c.id] { onClick(id); });
}

// Buttons, indicators, arrows and pictures are handed the click handler; labels, sliders, lists,
// swatches and number boxes ignore it, so the owning part has to connect those itself. The switch
// has no default: a new kind without a case here would create nothing, silently.
void CreateControl(ControlHost& controls, const MainSkin& skin, const MainControl& c,
                   const ControlCreation& creation) {
  const std::filesystem::path& file = skin.file;
  switch (c.kind) {
    case ControlKind::Button:
    case ControlKind::Indicator:
      CreateButton(controls, skin, c, creation);
      break;
    case ControlKind::Arrow:
      CreateArrow(controls, skin, c, creation);
      break;
    case ControlKind::Picture:
      CreatePicture(controls, skin, c, creation);
      break;
    case ControlKind::Label:
      PlaceControl(controls.AddControl<ColorStatic>(c.id), file, app::kSkinButtons, c.skinKey);
      break;
    case ControlKind::Slider: {
      auto& slider = controls.AddControl<CBitmapSlider>(c.id);
      slider.SetRange(0, kSliderPositions);
      PlaceControl(slider, file, app::kSkinButtons, c.skinKey);
      break;
    }
    case ControlKind::ModeList:
    case ControlKind::EditableList: {
      auto& list = controls.AddControl<QComboBox>(c.id);
      // Both list kinds are the same widget class, and only this flag tells them apart: the user
      // modes' list accepts typed text, the mode list only a choice.
      list.setEditable(c.kind == ControlKind::EditableList);
      PlaceControl(list, file, app::kSkinButtons, c.skinKey);
      break;
    }
    case ControlKind::Swatch:
      PlaceControl(controls.AddControl<CSkinColorBtn>(c.id), file, app::kSkinButtons, c.skinKey);
      break;
    case ControlKind::NumberBox:
      PlaceControl(controls.AddControl<QLineEdit>(c.id), file, app::kSkinButtons, c.skinKey);
      break;
  }
}

}  // namespace

const std::vector<MainControl>& MainControls() {
  // Built once, on the first call, which the language makes thread-safe for a local static. The
  // vector is not changed afterwards, so references to its rows stay valid until the program
  // exits.
  static const std::vector<MainControl> controls = BuildControls();
  return controls;
}

// Pads to three digits and does not cut longer ones: row 26 gives KEY_01A and row 300 gives
// KEY_12C. Even eight digits, the most a 32-bit int prints, need 13 characters with the prefix and
// the terminator, so the buffer holds any row.
std::string KeySkinKey(int row) {
  char key[16];
  std::snprintf(key, sizeof key, "KEY_%03X", row);
  return key;
}

// Meant to be called once per owner: a second call for the same owner would ask AddControl for the
// same ids again.
void CreateMainControls(ControlHost& controls, const MainSkin& skin,
                        const ControlCreation& creation) {
  for (const MainControl& c : MainControls()) {
    if (c.owner == creation.owner) CreateControl(controls, skin, c, creation);
  }
}

}  // namespace ui
