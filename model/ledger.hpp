// The changes the user has made and not yet applied, one entry per edit: what it changes (key
// records with their texts, the macro list) with the value before and after. "Changes pending" is
// an entry in the list. Apply writes the profiles the entries touch and drops what the keyboard
// took; undo and redo walk the list; a configuration read afresh from the keyboard gets the
// entries made again on top of it.
//
// Every operation is under the model lock, on the model the ledger belongs to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "device/command_numbers.hpp"
#include "model/key_assignment.hpp"
#include "model/listeners.hpp"
#include "model/macro_record.hpp"
#include "model/model.hpp"

namespace model {

// One key record as an edit sees it: the record and, for program-launch and text records, its
// text.
struct RecordValue {
  KeyAssignment record;
  std::optional<std::u16string> text;

  friend bool operator==(const RecordValue&, const RecordValue&) = default;
};

struct RecordChange {
  int table = 0;
  int record = 0;
  RecordValue before;
  RecordValue after;
};

struct MacroListChange {
  std::vector<MacroRecord> before;
  std::vector<MacroRecord> after;
};

// What the user did, for the entry's description.
enum class EditKind {
  Key,           // one key or G-key record
  ProfileReset,  // the default button: every shown key of a profile back to its default
  Macros,        // the macro editor's commit
  Restore,       // a profile file restored
  Paint,         // a key painted in the per-key lighting mode
  BaseColour,    // a new base colour, which the keys following it take
};

// A change of the per-key colours, which the keyboard took at once: it is never pending, and its
// undo and redo reach the keyboard at once too.
struct ColourChange {
  int profile = 0;
  int userMode = 0;
  int controlId = 0;  // the key painted; none for a base colour
  int led = 0;
  uint32_t before = 0;  // the key's colour, or the base colour
  uint32_t after = 0;
  bool followedBefore = false;  // the key followed the base colour
  bool followsAfter = false;
};

struct LedgerEntry {
  EditKind kind = EditKind::Key;
  int profile = 0;       // the profile edited (Key, ProfileReset)
  std::string fileName;  // Restore: the file's name
  std::vector<RecordChange> records;
  std::optional<MacroListChange> macros;
  std::optional<ColourChange> colours;

  bool Touches(int table) const;
  // Changes Apply is still to write.
  bool Pending() const { return !records.empty() || macros.has_value(); }
  bool Empty() const { return !Pending() && !colours; }
};

// What the parts of the window hear after each change of the ledger.
enum class LedgerEvent {
  Made,  // a new entry
  Undone,
  Redone,
  Applied,    // what the keyboard took dropped out
  Discarded,  // every entry taken back
  Reapplied,  // the entries made again on a configuration read afresh
};

struct LedgerNotice {
  LedgerEvent event;
  // The entry made, undone or redone; none for the other events.
  const struct LedgerEntry* entry = nullptr;
};

class Ledger {
 public:
  using Listener = Listeners<LedgerNotice>::Listener;
  using Subscription = Listeners<LedgerNotice>::Subscription;

  // Nothing to undo.
  bool Empty() const { return done_.empty(); }
  // Nothing for Apply to write: "changes pending" is its opposite.
  bool NothingPending() const;
  // Oldest first.
  std::span<const LedgerEntry> Entries() const { return done_; }
  const LedgerEntry* NextUndo() const { return done_.empty() ? nullptr : &done_.back(); }
  const LedgerEntry* NextRedo() const { return undone_.empty() ? nullptr : &undone_.back(); }

  // The profiles an apply is to write: those with entries, and all of them when the macro list
  // changed (the key matrices name macros by their place in it).
  std::array<bool, device::kProfileCount> ProfilesToWrite() const;
  bool MacrosChanged() const;

  // Writes the entry's after values into the model and keeps it; the redo list is dropped. An
  // entry that changes nothing is dropped and false returned.
  bool Make(Model& model, LedgerEntry entry);
  // The latest entry's before values go back into the model; false when there is none.
  bool Undo(Model& model);
  bool Redo(Model& model);
  // Every entry is taken back, newest first; the model is then what was last applied or read.
  void Discard(Model& model);
  // The keyboard took these profiles (and the macros): their changes leave the entries, and an
  // entry left with no change leaves the ledger. The redo list is dropped.
  void Taken(const std::array<bool, device::kProfileCount>& profiles, bool macros);
  // The model was read afresh from the keyboard: each entry, oldest first, is made again on top
  // of it, its before values now the fresh model's. Entries that no longer change anything leave.
  void Reapply(Model& fresh);
  // Forgets every entry without touching the model.
  void Clear();

  // Told after every change of the ledger, under the model lock, in the order of listening, while
  // the subscription lasts.
  Subscription Listen(Listener listener) { return listeners_.Listen(std::move(listener)); }

 private:
  void Tell(LedgerEvent event, const LedgerEntry* entry = nullptr) const {
    listeners_.Tell({event, entry});
  }

  std::vector<LedgerEntry> done_;
  std::vector<LedgerEntry> undone_;  // newest undo last
  Listeners<LedgerNotice> listeners_;
};

// A record's value in the model.
RecordValue ValueOf(const Model& model, int table, int record);
// Writes a record's value into the model, the text slot with it.
void WriteValue(Model& model, int table, int record, const RecordValue& value);

// An entry for one record becoming `after`.
LedgerEntry RecordEdit(const Model& model, int table, int record, RecordValue after);
// An entry holding every difference between two models: the records of all tables with their
// texts, and the macro list when it differs.
LedgerEntry Difference(const Model& before, const Model& after, EditKind kind);

}  // namespace model
