/*
 * Saves the working model as JSON text and restores a configuration from such text. A restore
 * reads the file whole, has ReadConfigurationText turn it into a model and hands that model to
 * RestoreConfiguration; a failure before that step returns the outcome Refused builds and leaves
 * the models untouched.
 */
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

// The match is exact, so a name ending in ".JSON" is not taken as text.
bool IsConfigurationTextFile(const std::filesystem::path& path) {
  return path.extension() == ".json";
}

bool SaveModelAsText(Models& models, const std::filesystem::path& path) {
  // The lock is held only while the text is made; the file is written after it is released, so a
  // slow disk does not hold up others who need the model.
  const std::string text = [&] {
    const Models::Lock lock = models.LockModel();
    return WriteConfigurationText(models.Working());
  }();
  const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  return platform::WriteFileAtomically(path, bytes);
}

RestoreOutcome RestoreConfigurationText(Models& models, const KeyboardFacts& facts,
                                        device::CommandSet& commands,
                                        const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refused(path.string() + ": cannot be opened");
  const std::string text(std::istreambuf_iterator<char>(in), {});
  TextFormReading reading = ReadConfigurationText(text);
  if (!reading.model) return Refused(path.string() + ": " + reading.error.Line());
  return RestoreConfiguration(models, facts, commands, *reading.model, path.filename().string());
}

}  // namespace model
