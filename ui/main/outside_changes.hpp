// Changes another program of the user (zelvorctl) made to the keyboard. That program tells the
// window over the instance socket when it is done; the window then reads again the active
// profile, reloading the configuration when the profile changed or the program wrote key
// assignments or macros, and the lighting, so that it never shows a profile, assignment or
// lighting the keyboard no longer has.
#pragma once

#include <functional>

#include "ui/main/main_context.hpp"

namespace ui {

class OutsideChanges {
 public:
  // What the window's parts offer to bring themselves up to date.
  struct Reloads {
    std::function<void()> configuration;  // the working model and the lighting profile
    std::function<void()> lighting;       // the lighting settings and the panel
  };

  // Handles the keyboard-changed message from now on.
  OutsideChanges(const MainContext& context, Reloads reloads);

 private:
  void KeyboardChangedElsewhere(bool configurationWritten);

  const MainContext& context_;
  Reloads reloads_;
};

}  // namespace ui
