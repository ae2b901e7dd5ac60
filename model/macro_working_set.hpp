// The macro editor's own copy of the macro list. The assignment dialog edits it freely while it is
// open and commits it to the working model only when the user applies; closing without applying
// drops it and leaves the model as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/macro_commit.hpp"
#include "model/macro_record.hpp"
#include "model/models.hpp"
#include "model/notice.hpp"

namespace model {

enum class NameEdit {
  Renamed,    // the current macro took the text as its name
  Created,    // the list was empty: a macro named by the text was made and is current
  Unchanged,  // no macro is current
};

class MacroWorkingSet {
 public:
  // Copies of the working model's macros, as they are not new, under the model lock; no macro is
  // current.
  void Load(Models& models);
  // Drops the copies (the dialog closes). The name counter stays: numbering goes on at the next
  // opening of the dialog.
  void Clear();

  const std::vector<MacroRecord>& Macros() const { return macros_; }
  // The list position of the macro being edited; -1 for none.
  int Current() const { return current_; }
  MacroRecord* CurrentMacro();
  const MacroRecord* CurrentMacro() const;
  // Makes the macro at the position current; a position outside the list leaves none current.
  void Select(int position);

  // Appends a macro with the next new name (see NextNewMacroName), loop count 1, no actions and
  // the lowest free id, and makes it current. With 100 macros nothing is added and the notice
  // "MACRO_ERR_MAX" with 100 is given.
  std::optional<Notice> Add(std::string_view newMacroPrefix);
  // The text of the macro list's edit field: renames the current macro (cut to 249 characters),
  // or, typed into an empty list, creates a macro of that name as Add does.
  NameEdit EditName(std::u16string_view text);
  // Whether deleting the current macro is to be confirmed: it came from the model and a key is
  // assigned to it.
  bool CurrentNeedsDeleteConfirmation(Models& models) const;
  // Removes the current macro; the one before it (or the new first one) becomes current. The key
  // assignments stay until the commit resets them.
  void DeleteCurrent();
  void SetLoopCount(uint8_t loopCount);

  // The list becomes the working model's macro list (see CommitMacroList).
  MacroCommitResult Commit(Models& models);

 private:
  void AppendNew(std::u16string_view name);

  std::vector<MacroRecord> macros_;
  int current_ = -1;
  int nameCounter_ = 0;
};

}  // namespace model
