/*
 * Holds an editable copy of the macro list and the position of the macro being edited. Load fills
 * the copy, the edits touch only it, and Commit hands it to CommitMacroList. The position is -1 or
 * a valid index, so each edit that adds or removes a macro sets it again.
 */
#include "model/macro_working_set.hpp"

#include <algorithm>
#include <new>

#include "model/macro_edit_rules.hpp"

namespace model {

void MacroWorkingSet::Load(Models& models) {
  const Models::Lock lock = models.LockModel();
  macros_ = models.Working().macros;
  for (MacroRecord& m : macros_) m.newMacro = 0;
  current_ = -1;
}

void MacroWorkingSet::Clear() {
  macros_.clear();
  // Clearing alone would keep the capacity, and 100 records take about 1.6 MB.
  macros_.shrink_to_fit();
  current_ = -1;
}

// The pointer leads into the vector, so adding, deleting or loading macros can invalidate it.
MacroRecord* MacroWorkingSet::CurrentMacro() {
  return current_ >= 0 ? &macros_[static_cast<std::size_t>(current_)] : nullptr;
}

const MacroRecord* MacroWorkingSet::CurrentMacro() const {
  return current_ >= 0 ? &macros_[static_cast<std::size_t>(current_)] : nullptr;
}

void MacroWorkingSet::Select(int position) {
  const bool inList = position >= 0 && static_cast<std::size_t>(position) < macros_.size();
  current_ = inList ? position : -1;
}

std::optional<Notice> MacroWorkingSet::Add(std::string_view newMacroPrefix) {
  if (macros_.size() >= static_cast<std::size_t>(kMaxMacros)) {
    return Notice{kTextMacroMax, {}, kMaxMacros};
  }
  AppendNew(NextNewMacroName(macros_, newMacroPrefix, nameCounter_));
  return std::nullopt;
}

NameEdit MacroWorkingSet::EditName(std::u16string_view text) {
  if (macros_.empty()) {
    AppendNew(text);
    return NameEdit::Created;
  }
  MacroRecord* current = CurrentMacro();
  if (current == nullptr) return NameEdit::Unchanged;
  current->SetName(text);
  return NameEdit::Renamed;
}

bool MacroWorkingSet::CurrentNeedsDeleteConfirmation(Models& models) const {
  const MacroRecord* current = CurrentMacro();
  // A new macro can receive the id of one deleted from this list while keys in the model still use
  // that id, so newMacro is tested before the assignments are searched.
  return current != nullptr && current->newMacro == 0 && MacroIsAssigned(models, current->id);
}

void MacroWorkingSet::DeleteCurrent() {
  if (current_ < 0) return;
  macros_.erase(macros_.begin() + current_);
  // Deleting position 3 selects 2 and deleting position 0 selects the new first macro; on an
  // emptied list Select turns 0 into -1.
  Select(std::max(current_ - 1, 0));
}

void MacroWorkingSet::SetLoopCount(uint8_t loopCount) {
  if (MacroRecord* current = CurrentMacro()) current->loopCount = std::max<uint8_t>(loopCount, 1);
}

MacroCommitResult MacroWorkingSet::Commit(Models& models) {
  return CommitMacroList(models, macros_);
}

void MacroWorkingSet::AppendNew(std::u16string_view name) {
  MacroRecord m{};
  m.SetName(name);
  m.loopCount = 1;
  m.newMacro = 1;
  // The id is chosen before the macro joins the list, so its own id of 0 plays no part in the
  // search.
  m.id = LowestFreeMacroId(macros_);
  macros_.push_back(m);
  current_ = static_cast<int>(macros_.size()) - 1;
}

}  // namespace model
