// The macro editor's commit: the editor's macro list becomes the working model's, and the key
// assignments to macros are brought in line with it in all four tables.
#pragma once

#include <cstdint>
#include <vector>

#include "model/macro_record.hpp"
#include "model/models.hpp"

namespace model {

struct RecordRef {
  int table = 0;
  int record = 0;

  friend bool operator==(const RecordRef&, const RecordRef&) = default;
};

struct MacroCommitResult {
  bool committed = false;       // false: no memory for the copy; nothing changed
  bool changesPending = false;  // an assignment changed: the main window has changes to apply
  // Macro assignments that became the default because their macro is gone; their key captions
  // are to be cleared.
  std::vector<RecordRef> unassigned;
};

// Under the model lock. An assignment keeps its macro only when the list holds a macro with its id
// that was not added in this editing: a new macro that took over a deleted macro's id does not
// take over its keys. An assignment with id 0 is given the list's first macro. The list's
// new-macro flags are cleared, in the model and in the list, so the list's position i is the
// model's macro i.
MacroCommitResult CommitMacroList(Models& models, std::vector<MacroRecord>& list);

// Whether a key of any table is assigned to the macro with the id (under the model lock).
bool MacroIsAssigned(Models& models, uint16_t id);

}  // namespace model
