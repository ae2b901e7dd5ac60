/*
 * Passes a write result through unchanged and warns of a failed write, with the paths already told
 * kept in told_.
 */
#include "ui/main/lighting_file_notices.hpp"

#include "model/notice.hpp"
#include "store/user_folder.hpp"

namespace ui {

bool LightingFileNotices::Written(bool written, const std::filesystem::path& file) {
  // A path enters told_ only on failure, so later failures of it return false without a message.
  if (written || !told_.insert(file).second) return written;
  context_.prompts.Message(
      &context_.controls.Surface(),
      QString::fromStdString(model::NoticeText({"LIGHTING_FILE_NOT_WRITTEN", file.string()},
                                               context_.language.Index())),
      QString(), platform::PromptButtons::Ok, platform::PromptIcon::Warning);
  return false;
}

bool LightingFileNotices::UserModesWritten(bool written, int profile) {
  return Written(written, store::CurrentUserPaths().LightingFile(profile));
}

}  // namespace ui
