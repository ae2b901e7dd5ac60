#include "model/configuration_text_files.hpp"

#include <fstream>
#include <iterator>

#include "model/configuration_text.hpp"
#include "platform/atomic_file.hpp"

namespace model {
namespace {

RestoreOutcome Refused(const std::string& why) {
  RestoreOutcome outcome;
  outcome.problem = ProfileFileProblem::BadMagic;  // not a configuration of ours
  outcome.notices.push_back({kTextFormError, why});
  outcome.notices.push_back({kTextRestoreFailed, {}});
  return outcome;
}

}  // namespace

bool IsConfigurationTextFile(const std::filesystem::path& path) {
  return path.extension() == ".json";
}

BackupResult BackupKeyboardAsText(device::CommandSet& commands, const KeyboardFacts& facts,
                                  const std::filesystem::path& path, int languageIndex) {
  const std::optional<Model> read = ReadKeyboardConfiguration(commands, facts, languageIndex);
  if (!read) return BackupResult::KeyboardNotRead;
  const std::string text = WriteConfigurationText(*read);
  const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  return platform::WriteFileAtomically(path, bytes) ? BackupResult::Written
                                                    : BackupResult::FileNotWritten;
}

RestoreOutcome RestoreConfigurationText(Models& models, const KeyboardFacts& facts,
                                        device::CommandSet& commands,
                                        const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refused(path.string() + ": cannot be opened");
  const std::string text(std::istreambuf_iterator<char>(in), {});
  TextFormReading reading = ReadConfigurationText(text);
  if (!reading.model) return Refused(path.string() + ": " + reading.error.Line());
  const Models::Lock lock = models.LockModel();
  models.Working() = std::move(*reading.model);
  RestoreOutcome outcome;
  outcome.restored = true;
  outcome.apply = SaveAndApply(models, facts, commands, true).apply;
  if (outcome.apply->notice) outcome.notices.push_back(*outcome.apply->notice);
  return outcome;
}

}  // namespace model
