// Whole configurations between the keyboard, the model and profile files: the backup of the
// keyboard into a profile file, the restore of a profile file onto the keyboard, and the reload of
// the working model from the keyboard.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "device/command_set.hpp"
#include "model/apply.hpp"
#include "model/keyboard_facts.hpp"
#include "model/model.hpp"
#include "model/models.hpp"
#include "model/notice.hpp"
#include "model/profile_header.hpp"

namespace model {

// The keyboard's configuration as a model: its three key matrices decoded against the default
// matrix, its macros (named with the language's "MACRO_NEW_PREFIX" where the keyboard holds no
// name), no texts, an empty fourth table. None when the keyboard's active profile, a key matrix or
// the macro image cannot be read.
std::optional<Model> ReadKeyboardConfiguration(device::CommandSet& commands,
                                               const KeyboardFacts& facts, int languageIndex);

enum class BackupResult {
  Written,
  KeyboardNotRead,  // the keyboard's configuration could not be read
  TooLarge,         // it cannot be held in a profile file (more than 100 macros)
  FileNotWritten,   // the file could not be written; errno tells why
};

// Writes the keyboard's configuration to a profile file. Nothing is written unless it is Written.
BackupResult BackupKeyboard(device::CommandSet& commands, const KeyboardFacts& facts,
                            const std::filesystem::path& path, int languageIndex);

struct RestoreOutcome {
  bool restored = false;  // the working model now holds the file (the pending state clears)
  ProfileFileProblem problem = ProfileFileProblem::None;
  std::optional<ChangesApplied> apply;  // how the write to the keyboard went, once restored
  std::vector<Notice> notices;        // what to show, in order
};

// The restore command without its dialogs: checks the file and, when it is a good profile file,
// makes it the working model as one entry of the ledger, writes it to the working profile file
// (when that exists) and applies it to every profile of the keyboard. A file that is not good leaves the model as it was and asks
// for "PROFILE_FORMAT_ERROR" (for a damaged file) and "MAIN_PROMPT_INPORT".
RestoreOutcome RestoreProfileFile(Models& models, const KeyboardFacts& facts,
                                  device::CommandSet& commands, const std::filesystem::path& path);

// The second half of a restore, for a configuration read from any file: it becomes the working
// model as one entry of the ledger (named by the file) and is written to the working profile file
// and every profile of the keyboard.
RestoreOutcome RestoreConfiguration(Models& models, const KeyboardFacts& facts,
                                    device::CommandSet& commands, const Model& restored,
                                    const std::string& fileName);

enum class ReloadSource {
  Keyboard,  // the working model is the keyboard's configuration
  NewModel,  // the keyboard could not be read: the working model is a new, empty one
};

struct ReloadOutcome {
  ReloadSource source = ReloadSource::NewModel;
  // The working profile file, and whether it now holds the keyboard's configuration. When it could
  // not be written (full disk, read-only folder) it is left as it was while the working model
  // still holds the keyboard's configuration: the user is to be told, naming the file.
  std::filesystem::path workingFile;
  bool workingFileWritten = false;
  // The ledger's entries were made again on top of the keyboard's configuration and are pending.
  bool changesKept = false;

  bool WorkingFileWriteFailed() const {
    return source == ReloadSource::Keyboard && !workingFileWritten;
  }
};

// Rebuilds the working model from the keyboard and writes it to the working profile file; an
// empty new model (and the working file untouched) when the keyboard cannot be read. The ledger's
// entries are made again on top of what was read. In two
// halves, for a read made on one thread and taken in on another: the keyboard's configuration as
// the bytes of a profile file, none when it cannot be read (any thread); then the working model
// and the working profile file take them in.
std::optional<std::vector<uint8_t>> ReadConfigurationBytes(device::CommandSet& commands,
                                                           const KeyboardFacts& facts,
                                                           int languageIndex);
ReloadOutcome TakeConfiguration(Models& models,
                                const std::optional<std::vector<uint8_t>>& configuration);

}  // namespace model
