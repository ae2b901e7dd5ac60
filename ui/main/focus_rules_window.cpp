/*
 * Connects the rules dialog to the focus following through callbacks, so rules are read from and
 * stored there.
 */
#include "ui/main/focus_rules_window.hpp"

namespace ui {

// The callbacks hold references to focus and the language, so both must outlive any use the dialog
// makes of them.
FocusRulesWindow::FocusRulesWindow(const MainContext& context, FocusFollowing& focus)
    : dialogContext_{
          .paths = context.paths,
          .languageIndex = [&language = context.language] { return language.Index(); },
          .rules = [&focus] { return focus.Rules(); },
          .setRules =
              [&focus](store::FocusRules rules) { return focus.SetRules(std::move(rules)); },
          .openApplications = [&focus] { return focus.OpenApplications(); }},
      dialog_(std::make_unique<CFocusRulesDlg>(dialogContext_, &context.controls.Surface())) {}

FocusRulesWindow::~FocusRulesWindow() = default;

}  // namespace ui
