// The program's two models: the working model every dialog reads and edits, and the committed
// model, the snapshot taken at each apply and the only source of what is written to the keyboard.
//
// Each has its own re-entrant lock. A path that needs both takes the model lock first and the
// commit lock second.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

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

  // Under the model lock.
  Model& Working() { return *working_; }
  // Under the commit lock; none before the first commit.
  const CommittedModel* Committed() const { return committed_.get(); }

  // Packs the working model's texts and takes the snapshot. Takes both locks. False when the
  // memory for the snapshot could not be had; the previous snapshot then stays.
  bool Commit();

 private:
  std::recursive_mutex modelLock_;
  std::recursive_mutex commitLock_;
  std::unique_ptr<Model> working_;
  std::unique_ptr<CommittedModel> committed_;
};

// Replaces the working model by a new one (under the model lock).
void NewModel(Models& models);

// The assignment dialog's write of one record of a profile (table) and record index 0 to 511,
// under the model lock: the slot's old text is freed; kinds 3 and 6 keep a copy of the text; kind,
// aux and value are written and the mark and reserved words stay as they are.
void SetAssignment(Models& models, int table, int record, uint16_t kind, uint16_t aux,
                   uint32_t value, std::u16string_view text = {});

// The working model's macro list, under the model lock.
int MacroPositionOfId(Models& models, uint32_t id);
uint16_t MacroIdAt(Models& models, int position);

}  // namespace model
