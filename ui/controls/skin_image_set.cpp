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
    const QPixmap* slot = Slot(file);
    Complete(file);
    return *slot;
  }

  // The picture's place, whose picture may still be on its way: Complete fills it.
  const QPixmap* Slot(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    if (const auto found = kept_.find(file); found != kept_.end()) return &found->second;
    if (decoding_.count(file) == 0) decoding_.emplace(file, Decoded(file));
    return &kept_[file];
  }

  // Waits for the pictures on their way and puts them in their places (user-interface thread).
  void CompleteAll() {
    std::vector<std::filesystem::path> files;
    {
      std::lock_guard lock(mutex_);
      for (const auto& entry : decoding_) files.push_back(entry.first);
    }
    for (const auto& file : files) Complete(file);
  }

  void Complete(const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    const auto found = decoding_.find(file);
    if (found == decoding_.end()) return;
    const std::shared_future<QImage> decoding = found->second;
    lock.unlock();
    const QImage image = decoding.get();
    lock.lock();
    if (decoding_.erase(file) == 0) return;  // another call put it in place meanwhile
    kept_[file] = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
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
  // A picture nobody asked to preload, decoded on the spot when it is completed.
  static std::shared_future<QImage> Decoded(const std::filesystem::path& file) {
    return std::async(std::launch::deferred, [file] { return ReadSkinImage(file); }).share();
  }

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

const QPixmap* ComingSkinPicture(const std::filesystem::path& file) {
  return Store().Slot(file);
}

void CompleteSkinPictures() {
  Store().CompleteAll();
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
