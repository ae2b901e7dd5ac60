// How the main window opens the assignment dialog for a key, and learns whether it is open.
#pragma once

namespace ui {

struct AssignmentTarget {
  int record = 0;          // the record of the active profile's table the dialog edits
  int controlId = 0;       // the key button clicked; it keeps its selected look while open
  bool macroForm = false;  // opened from G9 or the macro button: the macro editor
};

class AssignmentOpener {
 public:
  virtual ~AssignmentOpener() = default;
  // Runs the dialog modally for the target; when it returns the dialog has closed.
  virtual void OpenAssignment(const AssignmentTarget& target) = 0;
  // Whether a configuration dialog is open (the profile must not change under it).
  virtual bool ConfigurationDialogOpen() const = 0;
};

}  // namespace ui
