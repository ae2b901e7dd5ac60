#include "ui/controls/skin_image_set.hpp"

#include <QImage>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "ui/controls/skin_picture.hpp"

namespace ui {
namespace {

class PictureStore {
 public:
  const QPixmap& Kept(const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    if (const auto found = kept_.find(file); found != kept_.end()) return found->second;
    std::shared_future<QImage> decoding;
    if (const auto found = decoding_.find(file); found != decoding_.end()) decoding = found->second;
    lock.unlock();
    const QImage image = decoding.valid() ? decoding.get() : ReadSkinImage(file);
    lock.lock();
    decoding_.erase(file);
    const auto kept = kept_.emplace(file, image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    return kept.first->second;
  }

  void Preload(std::vector<std::filesystem::path> files) {
    std::vector<std::pair<std::filesystem::path, std::promise<QImage>>> work;
    {
      std::lock_guard lock(mutex_);
      for (auto& file : files) {
        if (kept_.count(file) != 0 || decoding_.count(file) != 0) continue;
        std::promise<QImage> promise;
        decoding_.emplace(file, promise.get_future().share());
        work.emplace_back(std::move(file), std::move(promise));
      }
    }
    if (work.empty()) return;
    // Detached: it touches only its own promises, and the process may end while it decodes.
    std::thread([work = std::move(work)]() mutable {
      for (auto& [file, promise] : work) promise.set_value(ReadSkinImage(file));
    }).detach();
  }

 private:
  std::mutex mutex_;
  std::map<std::filesystem::path, QPixmap> kept_;
  std::map<std::filesystem::path, std::shared_future<QImage>> decoding_;
};

// Never destroyed: pictures outlive every window, and none is released before the process ends.
PictureStore& Store() {
  static auto* store = new PictureStore;
  return *store;
}

}  // namespace

const QPixmap& KeptSkinPicture(const std::filesystem::path& file) {
  return Store().Kept(file);
}

void PreloadSkinPictures(std::vector<std::filesystem::path> files) {
  Store().Preload(std::move(files));
}

SkinImageSet LoadSkinImageSet(const std::filesystem::path& skinsDir, std::string_view normal,
                              std::string_view hover, std::string_view pressed,
                              std::string_view disabled) {
  return {&KeptSkinPicture(skinsDir / normal), &KeptSkinPicture(skinsDir / hover),
          &KeptSkinPicture(skinsDir / pressed), &KeptSkinPicture(skinsDir / disabled)};
}

}  // namespace ui
