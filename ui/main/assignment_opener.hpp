// How the main window opens the assignment dialog for a key, and what else it asks of it.
#pragma once

#include "ui/dialogs/assignment_context.hpp"

namespace ui {

class AssignmentOpener {
 public:
  virtual ~AssignmentOpener() = default;
  // Runs the dialog modally for the target; when it returns the dialog has closed.
  virtual void OpenAssignment(const AssignmentTarget& target) = 0;
  // Whether a configuration dialog is open (the profile must not change under it).
  virtual bool ConfigurationDialogOpen() const = 0;
  // Cancels an open dialog (the keyboard went away, the program ends).
  virtual void CloseDialog() = 0;
  // The language notification, passed on to the dialog when it exists.
  virtual void Relabel(int languageIndex) = 0;
};

}  // namespace ui
