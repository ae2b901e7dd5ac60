// Changes another program of the user (zelvorctl) made to the keyboard. That program tells the
// window over the instance socket when it is done; the window then reads again the active
// profile and tells its parts to read again the configuration, when the profile changed or the
// program wrote key assignments or macros, and the lighting, so that it never shows a profile,
// assignment or lighting the keyboard no longer has.
#pragma once

#include "ui/main/main_context.hpp"

namespace ui {

class OutsideChanges {
 public:
  // Handles the keyboard-changed message from now on.
  explicit OutsideChanges(const MainContext& context);

 private:
  void KeyboardChangedElsewhere(bool configurationWritten);

  const MainContext& context_;
};

}  // namespace ui
