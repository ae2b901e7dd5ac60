/*
 * Gives the main window's controls their accessible roles and names, from three tables and two
 * loops over numbered buttons. PresentMainControls sets what depends on the language alone;
 * PresentBank and PresentFlip set the two names that also depend on the window's state. A language
 * change therefore needs all three calls, or the two indicators keep their old names.
 */
#include "ui/main/accessible_names.hpp"

#include <array>
#include <string>

#include "model/report_rate.hpp"
#include "ui/controls/accessible_controls.hpp"
#include "ui/controls/control_host.hpp"
#include "ui/main/main_controls.hpp"
#include "ui/main/main_texts.hpp"

namespace ui {
namespace {

namespace c = control;

struct Role {
  int id;
  AccessibleRole role;
};

constexpr Role kRoles[] = {
    {c::kProfile1, AccessibleRole::Choice},
    {c::kProfile2, AccessibleRole::Choice},
    {c::kProfile3, AccessibleRole::Choice},
    {c::kReport1, AccessibleRole::Choice},
    {c::kReport2, AccessibleRole::Choice},
    {c::kReport3, AccessibleRole::Choice},
    {c::kReport4, AccessibleRole::Choice},
    {c::kCapsLock, AccessibleRole::Label},
    {c::kNumLock, AccessibleRole::Label},
    {c::kScrollLock, AccessibleRole::Label},
    {c::kAbIndicator, AccessibleRole::Label},
    {c::kFlipIndicator, AccessibleRole::Label},
    {c::kProgress, AccessibleRole::Picture},
    {c::kLightingSwitch, AccessibleRole::Toggle},
    {c::kMulticolour, AccessibleRole::Toggle},
    {c::kSideMulticolour, AccessibleRole::Toggle},
    {c::kDirectionFirst, AccessibleRole::Choice},
    {c::kDirectionSecond, AccessibleRole::Choice},
    {c::kMode17Red, AccessibleRole::Choice},
    {c::kMode17Yellow, AccessibleRole::Choice},
    {c::kMode17Green, AccessibleRole::Choice},
    {c::kMode17Blue, AccessibleRole::Choice},
    {c::kTool0, AccessibleRole::Choice},
    {c::kTool1, AccessibleRole::Choice},
};

// Names from section TEXT.
struct Name {
  int id;
  app::TextKey key;
};

constexpr Name kNames[] = {
    {c::kOk, "PROFILE_OK"},
    {c::kCancel, "PROFILE_CANCLE"},
    {c::kFlipLeft, "ACC_FLIP"},
    {c::kFlipRight, "ACC_FLIP"},
    {c::kLinkSite, "ACC_LINK_SITE"},
    {c::kLinkFacebook, "ACC_LINK_FACEBOOK"},
    {c::kLinkTwitter, "ACC_LINK_TWITTER"},
    {c::kCapsLock, "ACC_LOCK_CAPS"},
    {c::kNumLock, "ACC_LOCK_NUM"},
    {c::kScrollLock, "ACC_LOCK_SCROLL"},
    {c::kFn, "ACC_FN_KEY"},
    {c::kDirectionFirst, "ACC_DIRECTION_FIRST"},
    {c::kDirectionSecond, "ACC_DIRECTION_SECOND"},
    {c::kMode17Red, "ACC_COLOUR_RED"},
    {c::kMode17Yellow, "ACC_COLOUR_YELLOW"},
    {c::kMode17Green, "ACC_COLOUR_GREEN"},
    {c::kMode17Blue, "ACC_COLOUR_BLUE"},
    {c::kTool0, "ACC_TOOL_PAINT"},
    {c::kTool1, "ACC_TOOL_BASE"},
    {c::kModeList, "ACC_MODE_LIST"},
    {c::kUserModes, "ACC_USER_MODES"},
    {c::kRed, "ACC_RED"},
    {c::kGreen, "ACC_GREEN"},
    {c::kBlue, "ACC_BLUE"},
};

// Names from section LIGHT, the panel's own captions.
struct LightName {
  int id;
  // Looked up by LightText, which is given no language here, unlike the keys of kNames.
  const char* key;
};

// Controls with the same caption share a key: three rows read "Color" and so get the same name.
constexpr LightName kLightNames[] = {
    {c::kLightingSwitch, "Deng"},    {c::kMulticolour, "DC"},    {c::kSideMulticolour, "DC"},
    {c::kBrightnessSlider, "Light"}, {c::kSpeedSlider, "Speed"}, {c::kSideColour, "Color"},
    {c::kColour, "Color"},           {c::kPaintColour, "Color"}, {c::kBaseColour, "JColor"},
};

// An id the host has no control for is skipped. From here on the plain word Name means this
// function and hides the struct above, so the loops below take their rows with auto.
void Name(ControlHost& controls, int id, const QString& name) {
  if (QWidget* control = controls.Control(id)) control->setAccessibleName(name);
}

}  // namespace

void PresentMainControls(ControlHost& controls, const MainLanguage& language) {
  for (const Role& r : kRoles) {
    if (QWidget* control = controls.Control(r.id)) SetAccessibleRole(*control, r.role);
  }
  for (const auto& n : kNames) Name(controls, n.id, language.Text(n.key));
  for (const auto& n : kLightNames) Name(controls, n.id, LightText(n.key));
  const QString rate = language.Text("ACC_REPORT_RATE");
  // Buttons and rates are paired by index: both arrays must keep the same order, and the rates
  // must be no shorter.
  for (std::size_t i = 0; i < c::kReportButtons.size(); ++i) {
    // The replacement changes the string it works on, so each button starts from a fresh copy;
    // otherwise the first number would use up the %d and stay in every name.
    Name(controls, c::kReportButtons[i],
         QString(rate).replace(QLatin1String("%d"), QString::number(model::kReportRateHertz[i])));
  }
  for (int d = 0; d < c::kDKeyCount; ++d) {
    // The ids are consecutive from kFirstDKey while the names count from one: d = 0 names that
    // first control D1.
    Name(controls, c::kFirstDKey + d, QStringLiteral("D%1").arg(d + 1));
  }
}

void PresentBank(ControlHost& controls, const MainLanguage& language, int bank) {
  // Only 1 reads as B; every other value reads as A.
  Name(controls, c::kAbIndicator,
       language.Text("ACC_BANK").replace(QLatin1String("%s"), bank == 1 ? "B" : "A"));
}

void PresentFlip(ControlHost& controls, const MainLanguage& language, bool dKeys) {
  Name(controls, c::kFlipIndicator,
       dKeys ? language.Text("ACC_FLIP_D_KEYS") : language.Text("ACC_FLIP_F_KEYS"));
}

}  // namespace ui
