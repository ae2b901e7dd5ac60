#include "ui/controls/skin_image_set.hpp"

#include <QImage>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

#include "ui/controls/skin_density.hpp"
#include "ui/controls/skin_picture.hpp"

namespace ui {
namespace {

// A file's picture at a density.
struct PictureKey {
  std::filesystem::path file;
  int density;

  bool operator<(const PictureKey& other) const {
    return std::tie(file, density) < std::tie(other.file, other.density);
  }
};

class PictureStore {
 public:
  const QPixmap& Kept(const PictureKey& key) {
    const QPixmap* slot = Slot(key);
    Complete(key);
    return *slot;
  }

  const std::optional<QRegion>& KeptShape(const PictureKey& key) {
    std::unique_lock lock(mutex_);
    if (const auto found = shapes_.find(key); found != shapes_.end()) return found->second;
    std::shared_future<std::optional<QRegion>> working;
    if (const auto found = shaping_.find(key); found != shaping_.end()) {
      working = found->second;
    } else {
      working = std::async(std::launch::deferred, [key] { return Shape(key); }).share();
      shaping_.emplace(key, working);
    }
    lock.unlock();
    std::optional<QRegion> shape = working.get();
    lock.lock();
    shaping_.erase(key);
    return shapes_.try_emplace(key, std::move(shape)).first->second;
  }

  // The picture's place, whose picture may still be on its way: Complete fills it.
  const QPixmap* Slot(const PictureKey& key) {
    std::lock_guard lock(mutex_);
    if (const auto found = kept_.find(key); found != kept_.end()) return &found->second;
    if (decoding_.count(key) == 0) decoding_.emplace(key, Decoded(key));
    return &kept_[key];
  }

  // Waits for the pictures on their way and puts them in their places (user-interface thread).
  void CompleteAll() {
    std::vector<PictureKey> keys;
    {
      std::lock_guard lock(mutex_);
      for (const auto& entry : decoding_) keys.push_back(entry.first);
    }
    for (const auto& key : keys) Complete(key);
  }

  void Complete(const PictureKey& key) {
    std::unique_lock lock(mutex_);
    const auto found = decoding_.find(key);
    if (found == decoding_.end()) return;
    const std::shared_future<QImage> decoding = found->second;
    lock.unlock();
    const QImage image = decoding.get();
    lock.lock();
    if (decoding_.erase(key) == 0) return;  // another call put it in place meanwhile
    kept_[key] = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  }

  void PreloadShape(PictureKey key) {
    std::promise<std::optional<QRegion>> promise;
    {
      std::lock_guard lock(mutex_);
      if (shapes_.count(key) != 0 || shaping_.count(key) != 0) return;
      shaping_.emplace(key, promise.get_future().share());
    }
    // Detached, as the pictures' decoding is.
    std::thread([key = std::move(key), promise = std::move(promise)]() mutable {
      promise.set_value(Shape(key));
    }).detach();
  }

  void Preload(std::vector<std::filesystem::path> files, int density) {
    std::vector<std::pair<PictureKey, std::promise<QImage>>> work;
    {
      std::lock_guard lock(mutex_);
      for (auto& file : files) {
        PictureKey key{std::move(file), density};
        if (kept_.count(key) != 0 || decoding_.count(key) != 0) continue;
        std::promise<QImage> promise;
        decoding_.emplace(key, promise.get_future().share());
        work.emplace_back(std::move(key), std::move(promise));
      }
    }
    if (work.empty()) return;
    // Detached: it touches only its own promises, and the process may end while it decodes.
    std::thread([work = std::move(work)]() mutable {
      for (auto& [key, promise] : work) promise.set_value(Read(key));
    }).detach();
  }

 private:
  // Kept until the program ends, so its pixels go where nothing is given back.
  static QImage Read(const PictureKey& key) {
    return ReadSkinImage(key.file, key.density, PixelHome::KeptForTheRun);
  }

  // The mask is read into the ordinary heap: only its shape is kept.
  static std::optional<QRegion> Shape(const PictureKey& key) {
    return RegionFromMask(ReadSkinImage(key.file, key.density));
  }

  // A picture nobody asked to preload, decoded on the spot when it is completed.
  static std::shared_future<QImage> Decoded(const PictureKey& key) {
    return std::async(std::launch::deferred, [key] { return Read(key); }).share();
  }

  std::mutex mutex_;
  std::map<PictureKey, QPixmap> kept_;
  std::map<PictureKey, std::shared_future<QImage>> decoding_;
  std::map<PictureKey, std::optional<QRegion>> shapes_;
  std::map<PictureKey, std::shared_future<std::optional<QRegion>>> shaping_;
};

// Never destroyed: pictures outlive every window, and none is released before the process ends.
PictureStore& Store() {
  static auto* store = new PictureStore;
  return *store;
}

}  // namespace

const QPixmap& KeptSkinPicture(const std::filesystem::path& file) {
  return Store().Kept({file, SkinPictureDensity()});
}

const std::optional<QRegion>& KeptSkinShape(const std::filesystem::path& mask) {
  return Store().KeptShape({mask, SkinPictureDensity()});
}

const QPixmap* ComingSkinPicture(const std::filesystem::path& file) {
  return Store().Slot({file, SkinPictureDensity()});
}

void CompleteSkinPictures() {
  Store().CompleteAll();
}

void PreloadSkinPictures(std::vector<std::filesystem::path> files) {
  Store().Preload(std::move(files), SkinPictureDensity());
}

void PreloadSkinShape(const std::filesystem::path& mask) {
  Store().PreloadShape({mask, SkinPictureDensity()});
}

SkinImageSet LoadSkinImageSet(const std::filesystem::path& skinsDir, std::string_view normal,
                              std::string_view hover, std::string_view pressed,
                              std::string_view disabled) {
  return {&KeptSkinPicture(skinsDir / normal), &KeptSkinPicture(skinsDir / hover),
          &KeptSkinPicture(skinsDir / pressed), &KeptSkinPicture(skinsDir / disabled)};
}

}  // namespace ui
