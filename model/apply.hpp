// Apply: the working model is committed and the keyboard is given the macro image and the key
// matrices of the committed model, in one begin/write/end exchange.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "device/command_set.hpp"
#include "device/result_codes.hpp"
#include "model/device_matrix.hpp"
#include "model/keyboard_facts.hpp"
#include "model/models.hpp"
#include "model/notice.hpp"

namespace model {

// What an apply hands to the command set.
struct KeyboardImages {
  std::vector<uint8_t> macroImage;
  std::vector<std::pair<int, device::DeviceKeyMatrix>> matrices;  // profile index and its entries
  bool namesLeftOut = false;  // the names did not fit the keyboard's macro storage
};

// The images of the committed model for the given profiles: the macro image with names when the
// capacity holds them, else without; none when even the image without names does not fit.
std::optional<KeyboardImages> BuildKeyboardImages(const CommittedModel& committed,
                                                  device::DeviceKeyMatrixView defaults,
                                                  int macroCapacity, std::span<const int> profiles);

enum class ApplyStatus {
  Applied,
  MacrosTooLong,    // nothing was sent
  NoActiveProfile,  // the current profile could not be read; nothing was sent
  CommitFailed,     // no memory for the snapshot; nothing was sent
  WriteFailed,      // the keyboard did not take every write
};

struct ApplyOutcome {
  ApplyStatus status = ApplyStatus::Applied;
  int deviceResult = device::kOk;  // the command set's code of the first write that failed
  std::optional<Notice> notice;    // "EXTRA_MACRO_TOO_LONG" or "EXTRA_PROFILE_SPACE_TIGHT"

  bool Ok() const { return status == ApplyStatus::Applied; }
};

// Commits the working model (under both locks, model lock first, held to the end) and writes the
// macros and the key matrices of all profiles, or of the keyboard's active profile only. The write
// is journaled (see ApplyJournal).
ApplyOutcome CommitAndApply(Models& models, const KeyboardFacts& facts,
                            device::CommandSet& commands, bool allProfiles);

struct SavedApplyOutcome {
  bool saved = false;  // the working profile file holds the applied model
  ApplyOutcome apply;

  bool Ok() const { return saved && apply.Ok(); }
};

// Apply with the working profile file: under the model lock, writes the working model to that
// file (only when it exists already) while CommitAndApply writes the keyboard, and waits for
// both before it answers.
SavedApplyOutcome SaveAndApply(Models& models, const KeyboardFacts& facts,
                               device::CommandSet& commands, bool allProfiles);

enum class ApplyScope {
  ChangedProfiles,  // the profiles the ledger's entries touch
  AllProfiles,      // every profile, whatever the ledger holds (a restore)
};

struct ChangesApplied {
  bool saved = false;  // the working profile file holds the applied model (or there is none)
  ApplyOutcome apply;
  bool macrosTaken = false;
  std::array<bool, device::kProfileCount> taken{};    // the profiles the keyboard took
  std::array<bool, device::kProfileCount> refused{};  // those it was given and did not take

  bool Ok() const { return saved && apply.Ok(); }
};

// Apply of the ledger, under the model lock: the working profile file is written (when it exists)
// while the model is committed and the keyboard given the macro image, in an exchange of its own,
// and then each profile to write in one exchange each. What the keyboard took, and the file with
// it, leaves the ledger; the rest stays for the next apply. Nothing is written when the macro
// image is refused. With nothing in the ledger and ChangedProfiles nothing is sent. What is sent
// is journaled (see ApplyJournal).
ChangesApplied ApplyLedger(Models& models, const KeyboardFacts& facts,
                           device::CommandSet& commands, ApplyScope scope);

}  // namespace model
