// The program's two models: the working model every dialog reads and edits, and the committed
// model, the snapshot taken at each apply and the only source of what is written to the keyboard.
//
// Each has its own re-entrant lock. A path that needs both takes the model lock first and the
// commit lock second.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "model/ledger.hpp"
#include "model/model.hpp"

namespace model {

// What a commit keeps: the image and macros of the working model and its packed texts.
struct CommittedModel {
  ModelImage image;
  std::vector<MacroRecord> macros;
  std::vector<uint8_t> textBlock;
};

class Models {
 public:
  using Lock = std::unique_lock<std::recursive_mutex>;

  Models();
  Models(const Models&) = delete;
  Models& operator=(const Models&) = delete;

  [[nodiscard]] Lock LockModel() { return Lock(modelLock_); }
  [[nodiscard]] Lock LockCommit() { return Lock(commitLock_); }

  // Under the model lock. Edits go through the ledger, so that they can be applied and undone.
  Model& Working() { return *working_; }
  Ledger& Changes() { return ledger_; }
  // Under the commit lock; none before the first commit.
  const CommittedModel* Committed() const { return committed_.get(); }

  // Packs the working model's texts and takes the snapshot. Takes both locks. False when the
  // memory for the snapshot could not be had; the previous snapshot then stays.
  bool Commit();

 private:
  std::recursive_mutex modelLock_;
  std::recursive_mutex commitLock_;
  std::unique_ptr<Model> working_;
  Ledger ledger_;
  std::unique_ptr<CommittedModel> committed_;
};

// Replaces the working model by a new one (under the model lock).
void NewModel(Models& models);

// The assignment dialog's write of one record of a profile (table) and record index 0 to 511,
// under the model lock, as an entry of the ledger: the slot's old text is freed; kinds 3 and 6
// keep a copy of the text; kind, aux and value are written and the mark and reserved words stay as
// they are.
void SetAssignment(Models& models, int table, int record, uint16_t kind, uint16_t aux,
                   uint32_t value, std::u16string_view text = {});

// The default button: the records of a profile become cleared records, as one entry of the
// ledger. False when nothing changed.
bool ResetRecords(Models& models, int table, std::span<const int> records);

// An edit of the working model as a whole, made on a copy and entered in the ledger as the
// difference (under the model lock). False when it changed nothing.
bool EditWorking(Models& models, EditKind kind, int profile,
                 const std::function<void(Model&)>& edit);

// The working model's macro list, under the model lock.
int MacroPositionOfId(Models& models, uint32_t id);
uint16_t MacroIdAt(Models& models, int position);

}  // namespace model
