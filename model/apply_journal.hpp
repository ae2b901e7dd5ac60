// The record of a write to the keyboard under way: the whole configuration being written, kept as
// a profile file in the user folder from before the first report of an apply or restore until a
// write ends with the keyboard taking all of it. A write the keyboard refused or did not answer
// part way keeps the record, as one cut off does (the program was killed, the machine lost power):
// a record found later means the keyboard may hold part old, part new.
#pragma once

#include <filesystem>
#include <optional>

#include "model/model.hpp"
#include "model/models.hpp"

namespace model {

// The journal's file: "$ApplyJournal" beside the working profile file.
std::filesystem::path ApplyJournalPath();

class ApplyJournal {
 public:
  // Records the working model (under the model lock), written whole and flushed before it
  // returns. A record that cannot be written leaves the write unjournaled (an older record stays
  // as it is); it goes ahead.
  explicit ApplyJournal(Models& models);
  // The record goes only when the keyboard took all of the write; else it stays for the next
  // start, unless a later write that is taken replaces and removes it.
  ~ApplyJournal();
  // The keyboard took every report of the write.
  void AllTaken() { allTaken_ = true; }
  ApplyJournal(const ApplyJournal&) = delete;
  ApplyJournal& operator=(const ApplyJournal&) = delete;

 private:
  bool allTaken_ = false;
};

// The configuration of a write that was cut off; none when no record is there or it cannot be
// read as a profile file.
std::optional<Model> InterruptedWrite();
// Forgets the record (the user chose what becomes of it, or a whole write made it stale).
void ForgetInterruptedWrite();

}  // namespace model
