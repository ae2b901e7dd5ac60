#include "ui/main/main_texts.hpp"

#include <utility>

#include "app/lang_text.hpp"
#include "model/key_positions.hpp"
#include "ui/controls/base_dialog.hpp"
#include "ui/controls/color_static.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_image_set.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

struct Caption {
  int id;
  const char* key;
};

// Buttons whose captions come from section TEXT.
constexpr Caption kButtonCaptions[] = {
    {1135, "PROFILE_1"},       {1136, "PROFILE_2"},     {1137, "PROFILE_3"},
    {1138, "PROFILE_DEFAULT"}, {1006, "PROFILE_APPLY"}, {1007, "PROFILE_MACRO"},
};

constexpr Caption kButtonTooltips[] = {
    {1124, "MAIN_CLOSE_PROMPT"},
    {1123, "MAIN_MINIMIZE_PROMPT"},
    {1122, "MAIN_HELP_PROMPT"},
    {1139, "MAIN_MENU_PROMPT"},
};

// Labels of the lighting panel, from section LIGHT.
constexpr Caption kLightLabels[] = {
    {1204, "Usb"}, {1171, "Deng"},  {1172, "Light"},  {1166, "Speed"},
    {1148, "FX"},  {1151, "Color"}, {1154, "Color"},  {1159, "Color"},
    {1176, "DC"},  {1173, "DC"},    {1161, "JColor"}, {1163, "Tool"},
};

// The lighting panel's controls; 1171 and 1167 stay, the rest show only in the lighting view.
constexpr int kLightingPanel[] = {1146, 1172, 1178, 1166, 1179, 1148, 1149, 1150, 1151, 1152, 1175,
                                  1176, 1154, 1155, 1156, 1173, 1194, 1195, 1196, 1197, 1159, 1160,
                                  1161, 1162, 1163, 1164, 1165, 1198, 1208, 1209, 1210};

constexpr QColor kCaptionColour{230, 232, 236};

QString Text(const char* key, int languageIndex) {
  return QString::fromStdString(app::LangText(key, languageIndex));
}

CaptionStyle ButtonCaption() {
  CaptionStyle style;
  style.on = true;
  style.pointSize = 9;
  style.normal = style.hover = style.pressed = style.checked = kCaptionColour;
  style.disabled = kCaptionColour.darker(160);
  return style;
}

void SetCaption(CBaseDialog& window, int id, const QString& text) {
  if (auto* button = window.ControlAs<CPngButton>(id)) {
    button->SetTextStyle(ButtonCaption());
    button->SetText(text);
  }
}

}  // namespace

void ApplyMainTexts(CBaseDialog& window, int languageIndex) {
  for (const Caption& c : kButtonCaptions) SetCaption(window, c.id, Text(c.key, languageIndex));
  for (const Caption& c : kButtonTooltips) {
    if (auto* button = window.ControlAs<CPngButton>(c.id)) {
      button->SetTooltipText(Text(c.key, languageIndex));
    }
  }
  for (const Caption& c : kLightLabels) {
    if (auto* label = window.ControlAs<ColorStatic>(c.id)) {
      label->setText(QString::fromStdString(app::LangLight(c.key, languageIndex)));
    }
  }
}

QStringList TrayMenuTexts(int languageIndex) {
  return {Text("MENU_11", languageIndex), Text("MENU_22", languageIndex),
          Text("MENU_33", languageIndex)};
}

void HideLightingPanel(CBaseDialog& window) {
  for (int id : kLightingPanel) {
    if (QWidget* control = window.Control(id)) control->hide();
  }
}

void ShowBankLabels(CBaseDialog& window, const SkinImageSet& pictures, int bank) {
  if (auto* indicator = window.ControlAs<CPngButton>(control::kAbIndicator)) {
    indicator->SetStateImages(
        bank == 1 ? ButtonPictures{pictures.hover, pictures.hover, pictures.hover, pictures.hover,
                                   pictures.normal}
                  : ButtonPictures{pictures.normal, pictures.normal, pictures.normal,
                                   pictures.normal, pictures.hover});
  }
  const QString prefix = bank == 1 ? "B" : "A";
  for (std::size_t g = 0; g < model::GKeyButtonControls.size(); ++g) {
    // The skin names each G key in its corner; the caption in the middle is the bank's.
    SetCaption(window, model::GKeyButtonControls[g],
               g < 5 ? prefix + QString::number(g + 1) : QString());
  }
}

}  // namespace ui
