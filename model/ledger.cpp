/*
 * Keeps the edits in two stacks, done_ and undone_, and moves entries between them while writing
 * their before or after values into the model. Make, Undo and Redo work at the back of a stack, so
 * the values they write fit the model's state as long as other code leaves those records alone.
 * Taken thins the entries after a write to the keyboard, and Reapply replays them on a newly read
 * model. Listeners are told last, once the stacks have changed.
 */
#include "model/ledger.hpp"

#include <algorithm>

namespace model {
namespace {

// The fourth table reaches no profile of the keyboard; its changes leave with the macros, which
// every apply writes first.
constexpr int kUnusedTable = device::kProfileCount;

void WriteAfter(Model& model, const LedgerEntry& entry) {
  for (const RecordChange& c : entry.records) WriteValue(model, c.table, c.record, c.after);
  if (entry.macros) model.macros = entry.macros->after;
}

void WriteBefore(Model& model, const LedgerEntry& entry) {
  // The reverse walk writes the first change's before value last, which is the one that must win
  // if an entry names a record twice.
  for (auto c = entry.records.rbegin(); c != entry.records.rend(); ++c) {
    WriteValue(model, c->table, c->record, c->before);
  }
  if (entry.macros) model.macros = entry.macros->before;
}

// The same entry against the model as it now is: its before values are read from it and the
// changes that change nothing any more leave.
LedgerEntry Rebased(const Model& model, const LedgerEntry& entry) {
  // The copy carries over kind, profile, file name and colours; just the records and the macro
  // list are worked out again.
  LedgerEntry rebased = entry;
  rebased.records.clear();
  for (const RecordChange& c : entry.records) {
    RecordValue before = ValueOf(model, c.table, c.record);
    if (before == c.after) continue;
    rebased.records.push_back({c.table, c.record, std::move(before), c.after});
  }
  if (entry.macros) {
    if (model.macros == entry.macros->after) {
      rebased.macros.reset();
    } else {
      rebased.macros->before = model.macros;
    }
  }
  return rebased;
}

}  // namespace

bool LedgerEntry::Touches(int table) const {
  return std::any_of(records.begin(), records.end(),
                     [table](const RecordChange& c) { return c.table == table; });
}

// A change in the fourth table marks no profile, because the loop stops below kUnusedTable.
std::array<bool, device::kProfileCount> Ledger::ProfilesToWrite() const {
  std::array<bool, device::kProfileCount> profiles{};
  const bool macros = MacrosChanged();
  for (int p = 0; p < device::kProfileCount; ++p) {
    profiles[p] = macros || std::any_of(done_.begin(), done_.end(),
                                        [p](const LedgerEntry& e) { return e.Touches(p); });
  }
  return profiles;
}

// Differs from Empty(): an entry holding only a colour change can be undone but leaves nothing for
// Apply.
bool Ledger::NothingPending() const {
  return std::none_of(done_.begin(), done_.end(), [](const LedgerEntry& e) { return e.Pending(); });
}

bool Ledger::MacrosChanged() const {
  return std::any_of(done_.begin(), done_.end(),
                     [](const LedgerEntry& e) { return e.macros.has_value(); });
}

bool Ledger::Make(Model& model, LedgerEntry entry) {
  // The caller's before values may be out of date, so Undo relies on the ones read here.
  LedgerEntry made = Rebased(model, entry);
  if (made.Empty()) return false;
  WriteAfter(model, made);
  done_.push_back(std::move(made));
  undone_.clear();
  // The pointer leads into the vector, so a listener must not keep it: a later push or pop can
  // invalidate it.
  Tell(LedgerEvent::Made, &done_.back());
  return true;
}

bool Ledger::Undo(Model& model) {
  if (done_.empty()) return false;
  WriteBefore(model, done_.back());
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  Tell(LedgerEvent::Undone, &undone_.back());
  return true;
}

// No rebasing is needed: Undo left the model at this entry's before values, and a new edit would
// have emptied undone_.
bool Ledger::Redo(Model& model) {
  if (undone_.empty()) return false;
  WriteAfter(model, undone_.back());
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  Tell(LedgerEvent::Redone, &done_.back());
  return true;
}

void Ledger::Discard(Model& model) {
  // With A→B and then B→C on one key, newest first ends at A; oldest first would end at B.
  for (auto e = done_.rbegin(); e != done_.rend(); ++e) WriteBefore(model, *e);
  done_.clear();
  undone_.clear();
  Tell(LedgerEvent::Discarded);
}

void Ledger::Taken(const std::array<bool, device::kProfileCount>& profiles, bool macros) {
  // The fourth table has no place in profiles, so it follows the macro flag instead of indexing
  // past the array's end.
  const auto taken = [&](int table) {
    return table == kUnusedTable ? macros : profiles[static_cast<std::size_t>(table)];
  };
  for (LedgerEntry& e : done_) {
    // An entry can be taken in part: with profiles {true, false, false}, one that changed tables 0
    // and 1 keeps its changes to table 1.
    std::erase_if(e.records, [&](const RecordChange& c) { return taken(c.table); });
    if (macros) e.macros.reset();
  }
  std::erase_if(done_, [](const LedgerEntry& e) { return e.Empty(); });
  undone_.clear();
  Tell(LedgerEvent::Applied);
}

void Ledger::Reapply(Model& fresh) {
  std::vector<LedgerEntry> entries = std::move(done_);
  done_.clear();
  undone_.clear();
  for (const LedgerEntry& e : entries) {
    // Each entry is compared with a model already holding the earlier ones: A→B, B→C on a fresh X
    // become X→B, B→C.
    LedgerEntry made = Rebased(fresh, e);
    if (made.Empty()) continue;
    WriteAfter(fresh, made);
    done_.push_back(std::move(made));
  }
  Tell(LedgerEvent::Reapplied);
}

void Ledger::Clear() {
  done_.clear();
  undone_.clear();
  Tell(LedgerEvent::Discarded);
}

RecordValue ValueOf(const Model& model, int table, int record) {
  RecordValue value{model.image.tables[table][record], std::nullopt};
  // Text is read only for kinds that have it, so a leftover in the slot cannot make two equal
  // records differ.
  if (KindHasText(value.record.kind)) value.text = model.texts.Text(TextSlotOf(table, record));
  return value;
}

void WriteValue(Model& model, int table, int record, const RecordValue& value) {
  const int slot = TextSlotOf(table, record);
  // Freed first, so that a record changing to a kind without text leaves no old text in its slot.
  model.texts.Free(slot);
  if (value.text && KindHasText(value.record.kind)) model.texts.Set(slot, *value.text);
  model.image.tables[table][record] = value.record;
}

LedgerEntry RecordEdit(const Model& model, int table, int record, RecordValue after) {
  LedgerEntry entry;
  entry.kind = EditKind::Key;
  entry.profile = table;
  entry.records.push_back({table, record, ValueOf(model, table, record), std::move(after)});
  return entry;
}

LedgerEntry Difference(const Model& before, const Model& after, EditKind kind) {
  LedgerEntry entry;
  entry.kind = kind;
  for (int table = 0; table < kTableCount; ++table) {
    for (int record = 0; record < kKeyMatrixRecords; ++record) {
      RecordValue was = ValueOf(before, table, record);
      RecordValue is = ValueOf(after, table, record);
      if (was != is) entry.records.push_back({table, record, std::move(was), std::move(is)});
    }
  }
  if (before.macros != after.macros) entry.macros = MacroListChange{before.macros, after.macros};
  return entry;
}

}  // namespace model
