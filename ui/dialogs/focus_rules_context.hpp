// What the rules window is given by the main window: the program's folders and language, the
// rules as they are followed now, where to put the changed ones, and the applications whose
// windows are open, to offer them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/program_paths.hpp"
#include "store/focus_rules.hpp"

namespace ui {

struct FocusRulesContext {
  const app::ProgramPaths& paths;
  std::function<int()> languageIndex;
  std::function<store::FocusRules()> rules;
  // Stores the rules and follows them from now on; false when they could not be stored.
  std::function<bool(store::FocusRules)> setRules;
  std::function<std::vector<std::string>()> openApplications;
};

}  // namespace ui
