// What the parts of the assignment dialog are given: the dialog's controls and messages, the
// main window's services, the page pictures, the dialog's language and the keyboard capture.
// Never the dialog.
#pragma once

#include <functional>

#include "ui/controls/control_host.hpp"
#include "ui/dialogs/assignment_context.hpp"
#include "ui/dialogs/composite_pictures.hpp"
#include "ui/dialogs/composite_texts.hpp"
#include "ui/dialogs/keyboard_capture.hpp"

namespace ui {

struct CompositeContext {
  ControlHost& controls;
  const AssignmentContext& services;
  // Every question goes here: it lets go of the keyboard while the user answers.
  platform::PromptService& prompts;
  const CompositePictures& pictures;
  const DialogLanguage& language;
  KeyboardCapture& keyboard;
  // Where the clicks of the parts' buttons and boxes go, with the control id: the dialog routes
  // them.
  std::function<void(int)> onCommand;
  // The user changed something the dialog's Apply would write: Apply is enabled.
  std::function<void()> setModified;
};

}  // namespace ui
