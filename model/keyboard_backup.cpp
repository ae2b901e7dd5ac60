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

constexpr std::string_view kNewMacroPrefixKey = "MACRO_NEW_PREFIX";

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
  const DeviceMatrix defaults = facts.DefaultMatrix();
  Model model;
  model.image.deviceBlock = kDeviceDescription;
  for (int p = 0; p < kProfiles; ++p) {
    DecodeDeviceMatrix(model.image.tables[p], backup.matrices[p], defaults);
  }
  model.macros =
      ReadMacroImage(backup.macroImage, app::LangText(kNewMacroPrefixKey, languageIndex));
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
  if (const ProfileFileProblem problem = ValidateProfileFile(path);
      problem != ProfileFileProblem::None) {
    return Refused(problem, path);
  }
  const Models::Lock lock = models.LockModel();
  if (const ProfileFileProblem problem = LoadProfileFile(models, path);
      problem != ProfileFileProblem::None) {
    return Refused(problem, path);
  }
  RestoreOutcome outcome;
  outcome.restored = true;
  // Like every write of the working file, this one happens only when the file exists already.
  SaveWorkingModel(models);
  outcome.apply = CommitAndApply(models, facts, commands, true);
  if (outcome.apply->notice) outcome.notices.push_back(*outcome.apply->notice);
  return outcome;
}

ReloadSource LoadConfigurationFromKeyboard(Models& models, const KeyboardFacts& facts,
                                           device::CommandSet& commands, int languageIndex) {
  const std::filesystem::path working = store::WorkingProfilePath(0);
  if (BackupKeyboard(commands, facts, working, languageIndex) == BackupResult::Written &&
      LoadProfileFile(models, working) == ProfileFileProblem::None) {
    return ReloadSource::Keyboard;
  }
  NewModel(models);
  return ReloadSource::NewModel;
}

}  // namespace model
