#include "model/apply_journal.hpp"

#include <system_error>

#include "model/profile_file.hpp"
#include "store/user_folder.hpp"

namespace model {

std::filesystem::path ApplyJournalPath() {
  return store::WorkingProfilePath(0).parent_path() / "$ApplyJournal";
}

ApplyJournal::ApplyJournal(Models& models) {
  if (const std::optional<std::vector<uint8_t>> bytes = EncodeWorkingModel(models)) {
    WriteProfileFile(ApplyJournalPath(), *bytes);
  }
}

// Even a write that went unrecorded removes an older record once it is taken whole: the keyboard
// then holds one configuration, and that record's would only overwrite it.
ApplyJournal::~ApplyJournal() {
  if (allTaken_) ForgetInterruptedWrite();
}

std::optional<Model> InterruptedWrite() {
  std::error_code error;
  const std::filesystem::path path = ApplyJournalPath();
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  Models read;
  if (LoadProfileFile(read, path) != ProfileFileProblem::None) return std::nullopt;
  const Models::Lock lock = read.LockModel();
  return read.Working();
}

void ForgetInterruptedWrite() {
  std::error_code error;
  // A record that cannot be removed is found again at the next start and asked about once more.
  std::filesystem::remove(ApplyJournalPath(), error);
}

}  // namespace model
