#include "model/keyboard_backup.hpp"

#include "app/lang_text.hpp"
#include "device/exchanges.hpp"
#include "device/result_codes.hpp"
#include "model/device_matrix.hpp"
#include "model/macro_image.hpp"
#include "model/profile_file.hpp"
#include "store/user_folder.hpp"

namespace model {
namespace {

constexpr app::TextKey kNewMacroPrefixKey = "MACRO_NEW_PREFIX";

// Notices are shown in order, so a damaged file is named before the general failure; other
// problems give the general failure alone.
RestoreOutcome Refused(ProfileFileProblem problem, const std::filesystem::path& path) {
  RestoreOutcome outcome;
  outcome.problem = problem;
  if (IsFormatError(problem)) outcome.notices.push_back({kTextProfileFormatError, path.string()});
  outcome.notices.push_back({kTextRestoreFailed, {}});
  return outcome;
}

}  // namespace

std::optional<Model> ReadKeyboardConfiguration(device::CommandSet& commands,
                                               const KeyboardFacts& facts, int languageIndex) {
  device::KeyboardBackup backup;
  if (device::ReadBackup(commands, backup) != device::kOk) return std::nullopt;
  // One copy serves all the profiles, so they decode against the same layout even if an arrival
  // replaces the stored matrix meanwhile.
  const device::DeviceKeyMatrix defaults = facts.DefaultMatrix();
  Model model;
  model.image.deviceBlock = kDeviceDescription;
  for (int p = 0; p < device::kProfileCount; ++p) {
    DecodeDeviceMatrix(model.image.tables[p], backup.matrices[p], defaults);
  }
  model.macros =
      ReadMacroImage(backup.macroImage, app::LangText(kNewMacroPrefixKey, languageIndex));
  // Comes after the macros are decoded because the header takes their count.
  WriteHeader(model.image, static_cast<uint16_t>(model.macros.size()), 0, 0);
  return model;
}

BackupResult BackupKeyboard(device::CommandSet& commands, const KeyboardFacts& facts,
                            const std::filesystem::path& path, int languageIndex) {
  std::optional<Model> model = ReadKeyboardConfiguration(commands, facts, languageIndex);
  if (!model) return BackupResult::KeyboardNotRead;
  const std::optional<std::vector<uint8_t>> bytes = EncodeProfileFile(*model);
  if (!bytes) return BackupResult::TooLarge;
  return WriteProfileFile(path, *bytes) ? BackupResult::Written : BackupResult::FileNotWritten;
}

RestoreOutcome RestoreProfileFile(Models& models, const KeyboardFacts& facts,
                                  device::CommandSet& commands, const std::filesystem::path& path) {
  Models file;
  if (const ProfileFileProblem problem = LoadProfileFile(file, path);
      problem != ProfileFileProblem::None) {
    return Refused(problem, path);
  }
  const Models::Lock fileLock = file.LockModel();
  return RestoreConfiguration(models, facts, commands, file.Working(), path.filename().string());
}

RestoreOutcome RestoreConfiguration(Models& models, const KeyboardFacts& facts,
                                    device::CommandSet& commands, const Model& restored,
                                    const std::string& fileName) {
  const Models::Lock lock = models.LockModel();
  LedgerEntry entry = Difference(models.Working(), restored, EditKind::Restore);
  entry.fileName = fileName;
  models.Changes().Make(models.Working(), std::move(entry));
  RestoreOutcome outcome;
  outcome.restored = true;
  // Every profile is written, whatever the model held before. What the keyboard does not take
  // stays in the ledger under its profile, for the next apply.
  outcome.apply = ApplyLedger(models, facts, commands, ApplyScope::AllProfiles);
  if (outcome.apply->apply.notice) outcome.notices.push_back(*outcome.apply->apply.notice);
  return outcome;
}

std::optional<std::vector<uint8_t>> ReadConfigurationBytes(device::CommandSet& commands,
                                                           const KeyboardFacts& facts,
                                                           int languageIndex) {
  std::optional<Model> read = ReadKeyboardConfiguration(commands, facts, languageIndex);
  return read ? EncodeProfileFile(*read) : std::nullopt;
}

ReloadOutcome TakeConfiguration(Models& models,
                                const std::optional<std::vector<uint8_t>>& configuration) {
  ReloadOutcome outcome;
  outcome.workingFile = store::WorkingProfilePath(0);
  // The model is what the file's bytes decode to, so it matches the working file exactly.
  Model loaded;
  if (!configuration || DecodeProfileFile(*configuration, loaded) != ProfileFileProblem::None) {
    NewModel(models);
    return outcome;
  }
  outcome.source = ReloadSource::Keyboard;
  outcome.workingFileWritten = WriteProfileFile(outcome.workingFile, *configuration);
  const Models::Lock lock = models.LockModel();
  models.Working() = std::move(loaded);
  // Changes not yet applied are made again on top of what the keyboard now holds.
  outcome.changesKept = !models.Changes().NothingPending();
  models.Changes().Reapply(models.Working());
  outcome.changesKept = outcome.changesKept && !models.Changes().NothingPending();
  return outcome;
}

}  // namespace model
