#include "ui/controls/skin_image_set.hpp"

#include <map>
#include <mutex>

#include "ui/controls/skin_picture.hpp"

namespace ui {

const QPixmap& KeptSkinPicture(const std::filesystem::path& file) {
  static std::mutex mutex;
  // Never destroyed: pictures outlive every window, and none is released before the process ends.
  static auto* kept = new std::map<std::filesystem::path, QPixmap>;
  std::lock_guard lock(mutex);
  auto found = kept->find(file);
  if (found == kept->end()) found = kept->emplace(file, LoadSkinPicture(file)).first;
  return found->second;
}

SkinImageSet LoadSkinImageSet(const std::filesystem::path& skinsDir, std::string_view normal,
                              std::string_view hover, std::string_view pressed,
                              std::string_view disabled) {
  return {&KeptSkinPicture(skinsDir / normal), &KeptSkinPicture(skinsDir / hover),
          &KeptSkinPicture(skinsDir / pressed), &KeptSkinPicture(skinsDir / disabled)};
}

}  // namespace ui
