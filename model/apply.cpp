#include "model/apply.hpp"

#include <algorithm>

#include "device/exchanges.hpp"
#include "device/result_codes.hpp"
#include "model/macro_image.hpp"
#include "model/working_file_write.hpp"

namespace model {
namespace {

constexpr int kAllProfiles[] = {0, 1, 2};

ApplyOutcome Refused(ApplyStatus status, std::optional<Notice> notice = std::nullopt) {
  return {status, device::kOk, std::move(notice)};
}

}  // namespace

std::optional<KeyboardImages> BuildKeyboardImages(const CommittedModel& committed,
                                                  device::DeviceKeyMatrixView defaults,
                                                  int macroCapacity,
                                                  std::span<const int> profiles) {
  const MacroImageSize sizes = MacroImageSizes(committed.macros);
  const std::size_t capacity = macroCapacity > 0 ? static_cast<std::size_t>(macroCapacity) : 0;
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
  // Measured before anything is asked of the keyboard: macros that cannot fit send nothing.
  const int capacity = facts.MacroCapacity();
  if (static_cast<std::size_t>(std::max(capacity, 0)) <
      MacroImageSizes(committed.macros).withoutNames) {
    return Refused(ApplyStatus::MacrosTooLong, Notice{kTextMacroTooLong, {}});
  }
  int current = 0;
  if (!allProfiles) {
    current = commands.GetActiveProfile();
    if (current < 0 || current >= device::kProfileCount)
      return Refused(ApplyStatus::NoActiveProfile);
  }
  const std::span<const int> profiles =
      allProfiles ? std::span<const int>(kAllProfiles) : std::span<const int>(&current, 1);
  const device::DeviceKeyMatrix defaults = facts.DefaultMatrix();
  std::optional<KeyboardImages> images =
      BuildKeyboardImages(committed, defaults, capacity, profiles);
  if (!images) return Refused(ApplyStatus::MacrosTooLong, Notice{kTextMacroTooLong, {}});

  std::vector<device::ProfileMatrix> matrices;
  for (const auto& [profile, entries] : images->matrices) matrices.push_back({profile, entries});
  ApplyOutcome outcome;
  outcome.deviceResult = device::WriteProfiles(commands, images->macroImage, matrices);
  if (outcome.deviceResult != device::kOk) outcome.status = ApplyStatus::WriteFailed;
  if (images->namesLeftOut) outcome.notice = Notice{kTextProfileSpaceTight, {}};
  return outcome;
}

SavedApplyOutcome SaveAndApply(Models& models, const KeyboardFacts& facts,
                               device::CommandSet& commands, bool allProfiles) {
  // The file's bytes are the model as it is committed: nothing edits it between the two.
  const Models::Lock modelLock = models.LockModel();
  WorkingFileWrite file(models);
  SavedApplyOutcome outcome;
  outcome.apply = CommitAndApply(models, facts, commands, allProfiles);
  outcome.saved = file.Wait();
  return outcome;
}

}  // namespace model
