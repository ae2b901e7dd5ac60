/*
 * Looks up the window's texts by key and puts them on its buttons as captions and tooltips.
 * MainLanguage reads with its stored index, while LightText asks for the current language at each
 * call, so the two can differ until SetIndex is given the new index. Buttons are found by id, and
 * an id that gives no CPngButton is passed over silently.
 */
#include "ui/main/main_texts.hpp"

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "ui/controls/control_host.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

struct Tooltip {
  int id;
  app::TextKey key;
};

constexpr Tooltip kFrameTooltips[] = {
    {control::kClose, "MAIN_CLOSE_PROMPT"},
    {control::kMinimize, "MAIN_MINIMIZE_PROMPT"},
    {control::kHelp, "MAIN_HELP_PROMPT"},
};

constexpr QColor kCaptionColour{230, 232, 236};
constexpr int kCaptionPointSize = 9;

CaptionStyle ButtonCaption() {
  CaptionStyle style;
  style.on = true;
  style.pointSize = kCaptionPointSize;
  style.normal = style.hover = style.pressed = style.checked = kCaptionColour;
  // A factor of 160 divides the brightness by 1.6: the strongest component, 236, falls to about
  // 147, and the tint stays.
  style.disabled = kCaptionColour.darker(160);
  return style;
}

}  // namespace

QString MainLanguage::Text(app::TextKey key) const {
  return QString::fromStdString(app::LangText(key, Index()));
}

QString LightText(std::string_view key) {
  return QString::fromStdString(app::LangLight(key, app::CurrentLanguageIndex()));
}

void SetButtonCaption(ControlHost& controls, int id, const QString& text) {
  if (auto* button = controls.ControlAs<CPngButton>(id)) {
    button->SetTextStyle(ButtonCaption());
    button->SetText(text);
  }
}

void SetButtonTooltip(ControlHost& controls, int id, const QString& text) {
  if (auto* button = controls.ControlAs<CPngButton>(id)) button->SetTooltipText(text);
}

void LabelFrameButtons(ControlHost& controls, const MainLanguage& language) {
  for (const Tooltip& t : kFrameTooltips) SetButtonTooltip(controls, t.id, language.Text(t.key));
}

QStringList TrayMenuTexts(const MainLanguage& language) {
  return {language.Text("MENU_11"), language.Text("MENU_22"), language.Text("MENU_33")};
}

}  // namespace ui
