// The rules window, reached from the button menu: one dialog, made with the window and reused
// for every opening, showing and changing the rules the focus following follows.
#pragma once

#include <memory>

#include "ui/dialogs/focus_rules_dlg.hpp"
#include "ui/main/focus_following.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

class FocusRulesWindow {
 public:
  FocusRulesWindow(const MainContext& context, FocusFollowing& focus);
  ~FocusRulesWindow();

  // Runs the rules window modally.
  void Show() { dialog_->Open(); }
  // Cancels it when it is open (the program ends).
  void CloseDialog() { dialog_->CloseIfOpen(); }
  CFocusRulesDlg& Dialog() { return *dialog_; }

 private:
  FocusRulesContext dialogContext_;
  std::unique_ptr<CFocusRulesDlg> dialog_;
};

}  // namespace ui
