#include "model/models.hpp"

#include <new>

namespace model {

Models::Models() : working_(std::make_unique<Model>(NewModel())) {}

bool Models::Commit() {
  const Lock modelLock = LockModel();
  const Lock commitLock = LockCommit();
  try {
    auto committed = std::make_unique<CommittedModel>();
    // Packing comes before the image copy because it writes the text offsets and the header into
    // the working image.
    committed->textBlock = PackTexts(*working_);
    committed->image = working_->image;
    committed->macros = working_->macros;
    // The snapshot is replaced only once complete, so a failed allocation leaves the old one.
    // Pointers taken from Committed() earlier end here.
    committed_ = std::move(committed);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void NewModel(Models& models) {
  const Models::Lock lock = models.LockModel();
  models.Working() = NewModel();
}

void SetAssignment(Models& models, int table, int record, uint16_t kind, uint16_t aux,
                   uint32_t value, std::u16string_view text) {
  if (table < 0 || table >= kTableCount || record < 0 || record >= kKeyMatrixRecords) return;
  const Models::Lock lock = models.LockModel();
  Model& working = models.Working();
  RecordValue after = ValueOf(working, table, record);
  after.record.kind = kind;
  after.record.aux = aux;
  after.record.value = value;
  after.text = KindHasText(kind) ? std::optional<std::u16string>(text) : std::nullopt;
  models.Changes().Make(working, RecordEdit(working, table, record, std::move(after)));
}

bool ResetRecords(Models& models, int table, std::span<const int> records) {
  if (table < 0 || table >= kTableCount) return false;
  const Models::Lock lock = models.LockModel();
  Model& working = models.Working();
  LedgerEntry entry;
  entry.kind = EditKind::ProfileReset;
  entry.profile = table;
  for (const int record : records) {
    if (record < 0 || record >= kKeyMatrixRecords) continue;
    entry.records.push_back({table, record, ValueOf(working, table, record), RecordValue{}});
  }
  return models.Changes().Make(working, std::move(entry));
}

bool EditWorking(Models& models, EditKind kind, int profile,
                 const std::function<void(Model&)>& edit) {
  const Models::Lock lock = models.LockModel();
  Model& working = models.Working();
  Model edited = working;
  edit(edited);
  LedgerEntry entry = Difference(working, edited, kind);
  entry.profile = profile;
  return models.Changes().Make(working, std::move(entry));
}

int MacroPositionOfId(Models& models, uint32_t id) {
  const Models::Lock lock = models.LockModel();
  return MacroPositionOfId(models.Working().macros, id);
}

uint16_t MacroIdAt(Models& models, int position) {
  const Models::Lock lock = models.LockModel();
  return MacroIdAt(models.Working().macros, position);
}

}  // namespace model
