// The record of a write to the keyboard under way: the whole configuration being written, kept as
// a profile file in the user folder from before the first report of an apply or restore to after
// its last. A record found at a later start means the write was cut off (the program was killed,
// the machine lost power) and the keyboard may hold part old, part new.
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
  // returns. A record that cannot be written leaves the write unjournaled; it goes ahead.
  explicit ApplyJournal(Models& models);
  // The write is over, well or not: the record goes.
  ~ApplyJournal();
  ApplyJournal(const ApplyJournal&) = delete;
  ApplyJournal& operator=(const ApplyJournal&) = delete;

 private:
  bool recorded_ = false;
};

// The configuration of a write that was cut off; none when no record is there or it cannot be
// read as a profile file.
std::optional<Model> InterruptedWrite();
// Forgets the record (the user chose what becomes of it).
void ForgetInterruptedWrite();

}  // namespace model
