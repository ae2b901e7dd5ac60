/*
 * Sends the committed model to the keyboard as one macro image plus a key matrix per profile, and
 * reports how far that got. CommitAndApply writes everything in a single call, SaveAndApply adds
 * the working file, and ApplyLedger records each profile's result so that the ledger can drop what
 * was taken. All three paths hold the model lock across the commit and take the commit lock after
 * it. The journal is opened before the first write and told AllTaken only when every write
 * succeeded.
 */
#include "model/apply.hpp"

#include <algorithm>

#include "device/exchanges.hpp"
#include "device/result_codes.hpp"
#include "model/apply_journal.hpp"
#include "model/macro_image.hpp"
#include "model/working_file_write.hpp"

namespace model {
namespace {

constexpr int kAllProfiles[] = {0, 1, 2};

// The device result stays kOk because a refusal is not an error of a keyboard write; the status
// alone tells the reason.
ApplyOutcome Refused(ApplyStatus status, std::optional<Notice> notice = std::nullopt) {
  return {status, device::kOk, std::move(notice)};
}

// Measured before anything is asked of the keyboard: macros that cannot fit send nothing.
bool MacrosFit(const CommittedModel& committed, const KeyboardFacts& facts) {
  // A negative capacity counts as zero; cast directly, it would become a huge size and let
  // everything fit.
  return static_cast<std::size_t>(std::max(facts.MacroCapacity(), 0)) >=
         MacroImageSizes(committed.macros).withoutNames;
}

// The keyboard's half of ApplyLedger, under both locks, journaled from before its first report.
void WriteCommitted(Models& models, const KeyboardFacts& facts, device::CommandSet& commands,
                    std::span<const int> profiles, ChangesApplied& outcome) {
  // Needs a successful Commit beforehand, since the committed model is dereferenced without a
  // check.
  const CommittedModel& committed = *models.Committed();
  ApplyOutcome& apply = outcome.apply;
  const device::DeviceKeyMatrix defaults = facts.DefaultMatrix();
  std::optional<KeyboardImages> images =
      BuildKeyboardImages(committed, defaults, facts.MacroCapacity(), profiles);
  if (!images) {
    apply = Refused(ApplyStatus::MacrosTooLong, Notice{kTextMacroTooLong, {}});
    return;
  }
  if (images->namesLeftOut) apply.notice = Notice{kTextProfileSpaceTight, {}};
  // Opened only once the images are built, so a refusal above leaves no journal behind.
  ApplyJournal journal(models);
  // Macros go alone, with no matrices, so that their result is known apart from those of the
  // profiles.
  apply.deviceResult = device::WriteProfiles(commands, images->macroImage, {});
  outcome.macrosTaken = apply.deviceResult == device::kOk;
  for (const auto& [profile, entries] : images->matrices) {
    const std::size_t p = static_cast<std::size_t>(profile);
    // The matrices are encoded against these macros, so none is sent when the macros failed; each
    // profile then takes over the macro error and counts as refused.
    const int written = outcome.macrosTaken ? device::WriteKeyMatrix(commands, {profile, entries})
                                            : apply.deviceResult;
    outcome.taken[p] = written == device::kOk;
    outcome.refused[p] = !outcome.taken[p];
    // Keeps the first error but still tries the remaining profiles. If only profile 1 of three
    // fails, its error is reported while 0 and 2 are marked as taken.
    if (apply.deviceResult == device::kOk) apply.deviceResult = written;
  }
  if (apply.deviceResult == device::kOk) {
    journal.AllTaken();
  } else {
    apply.status = ApplyStatus::WriteFailed;
  }
}

}  // namespace

std::optional<KeyboardImages> BuildKeyboardImages(const CommittedModel& committed,
                                                  device::DeviceKeyMatrixView defaults,
                                                  int macroCapacity,
                                                  std::span<const int> profiles) {
  const MacroImageSize sizes = MacroImageSizes(committed.macros);
  const std::size_t capacity = macroCapacity > 0 ? static_cast<std::size_t>(macroCapacity) : 0;
  // Names are given up before the apply is. With sizes of 300 bytes without names and 400 with
  // them, a capacity of 299 yields nothing, 350 an image without names and 400 the full one.
  if (capacity < sizes.withoutNames) return std::nullopt;
  KeyboardImages images;
  images.namesLeftOut = capacity < sizes.withNames;
  images.macroImage = images.namesLeftOut
                          ? BuildMacroImage(committed.macros, sizes.withoutNames, false)
                          : BuildMacroImage(committed.macros, sizes.withNames, true);
  for (int profile : profiles) {
    images.matrices.emplace_back(
        profile, EncodeDeviceMatrix(committed.image.tables[profile], committed.macros, defaults));
  }
  return images;
}

ApplyOutcome CommitAndApply(Models& models, const KeyboardFacts& facts,
                            device::CommandSet& commands, bool allProfiles) {
  const Models::Lock modelLock = models.LockModel();
  if (!models.Commit()) return Refused(ApplyStatus::CommitFailed);
  const Models::Lock commitLock = models.LockCommit();
  const CommittedModel& committed = *models.Committed();
  if (!MacrosFit(committed, facts)) {
    return Refused(ApplyStatus::MacrosTooLong, Notice{kTextMacroTooLong, {}});
  }
  int current = 0;
  if (!allProfiles) {
    current = commands.GetActiveProfile();
    // A negative or too large answer ends here, because the number is used below as an index into
    // the profile tables.
    if (current < 0 || current >= device::kProfileCount)
      return Refused(ApplyStatus::NoActiveProfile);
  }
  // The span only points at kAllProfiles or at current, so current must neither change nor go out
  // of scope while the span is in use.
  const std::span<const int> profiles =
      allProfiles ? std::span<const int>(kAllProfiles) : std::span<const int>(&current, 1);
  const device::DeviceKeyMatrix defaults = facts.DefaultMatrix();
  std::optional<KeyboardImages> images =
      BuildKeyboardImages(committed, defaults, facts.MacroCapacity(), profiles);
  if (!images) return Refused(ApplyStatus::MacrosTooLong, Notice{kTextMacroTooLong, {}});

  std::vector<device::ProfileMatrix> matrices;
  for (const auto& [profile, entries] : images->matrices) matrices.push_back({profile, entries});
  ApplyOutcome outcome;
  ApplyJournal journal(models);
  outcome.deviceResult = device::WriteProfiles(commands, images->macroImage, matrices);
  if (outcome.deviceResult == device::kOk) {
    journal.AllTaken();
  } else {
    outcome.status = ApplyStatus::WriteFailed;
  }
  // Set after the write and whatever its result, so a failed write can carry this notice too.
  if (images->namesLeftOut) outcome.notice = Notice{kTextProfileSpaceTight, {}};
  return outcome;
}

SavedApplyOutcome SaveAndApply(Models& models, const KeyboardFacts& facts,
                               device::CommandSet& commands, bool allProfiles) {
  // The file's bytes are the model as it is committed: nothing edits it between the two.
  const Models::Lock modelLock = models.LockModel();
  WorkingFileWrite file(models);
  SavedApplyOutcome outcome;
  // CommitAndApply locks the model again on the same thread, so this relies on that lock being
  // re-entrant.
  outcome.apply = CommitAndApply(models, facts, commands, allProfiles);
  // Collected whatever the apply returned: the file can be saved although the keyboard was refused
  // or failed.
  outcome.saved = file.Wait();
  return outcome;
}

ChangesApplied ApplyLedger(Models& models, const KeyboardFacts& facts, device::CommandSet& commands,
                           ApplyScope scope) {
  const Models::Lock modelLock = models.LockModel();
  Ledger& ledger = models.Changes();
  ChangesApplied outcome;
  // Every profile is written unless the scope narrows this to the ones the ledger names.
  std::array<bool, device::kProfileCount> toWrite{true, true, true};
  if (scope == ApplyScope::ChangedProfiles) {
    // With nothing pending the call succeeds at once, without a commit, a file write or a report
    // to the keyboard.
    if (ledger.NothingPending()) {
      outcome.saved = true;
      return outcome;
    }
    toWrite = ledger.ProfilesToWrite();
  }
  std::vector<int> profiles;
  for (int p = 0; p < device::kProfileCount; ++p) {
    if (toWrite[static_cast<std::size_t>(p)]) profiles.push_back(p);
  }
  // The file's bytes are the model as it is committed: nothing edits it between the two.
  WorkingFileWrite file(models);
  if (!models.Commit()) {
    outcome.apply = Refused(ApplyStatus::CommitFailed);
  } else {
    const Models::Lock commitLock = models.LockCommit();
    WriteCommitted(models, facts, commands, profiles, outcome);
  }
  // Reached after a failed commit as well, so the file's result is reported in either case.
  const bool written = file.Wait();
  // Having no working file counts as saved; otherwise a model without one could never clear its
  // ledger.
  outcome.saved = written || !file.FileExists();
  // A file that did not take the model keeps every entry: the next apply writes it again.
  if (outcome.saved && outcome.macrosTaken) ledger.Taken(outcome.taken, outcome.macrosTaken);
  return outcome;
}

}  // namespace model
