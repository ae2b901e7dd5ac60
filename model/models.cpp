/*
 * Guards the working model and makes the committed snapshot from it. The free functions lock for
 * one operation each; as the locks are re-entrant, a caller may already hold the model lock to
 * keep several calls together.
 */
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
  const int slot = TextSlotOf(table, record);
  // The old text is freed whatever the new kind, so a record that changes to a kind without text
  // leaves none behind.
  working.texts.Free(slot);
  if (KindHasText(kind)) working.texts.Set(slot, text);
  KeyAssignment& target = working.image.tables[table][record];
  target.kind = kind;
  target.aux = aux;
  target.value = value;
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
