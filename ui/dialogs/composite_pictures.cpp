/*
 * Maps each picture set to its four skin files, and loads, preloads and checks them from that one
 * table. Preload only starts background decoding; Load fills the sets, and Missing then tells
 * whether all of them are usable. ButtonLook is what the control creation asks for when it dresses
 * a button.
 */
#include "ui/dialogs/composite_pictures.hpp"

#include <vector>

#include "app/skin_layout.hpp"

namespace ui {
namespace {

// Per picture set, in PictureSet order: normal, hover, pressed, disabled.
using SetFiles = std::array<const char*, 4>;
// Rows are indexed by PictureSet and columns by state, and Missing relies on the same column order
// to name a file. A set without a disabled picture of its own repeats its normal one.
constexpr std::array<SetFiles, kPictureSetCount> kSetFiles = {{
    {"key_normal.jpg", "key_over.jpg", "key_down.jpg", "key_normal.jpg"},
    {"macro_normal.jpg", "macro_over.jpg", "macro_down.jpg", "macro_disable.jpg"},
    {"macro2_normal.jpg", "macro2_over.jpg", "macro2_down.jpg", "macro2_disable.jpg"},
    {"media_normal.jpg", "media_over.jpg", "media_down.jpg", "media_normal.jpg"},
    {"function_normal.jpg", "function_over.jpg", "function_down.jpg", "function_normal.jpg"},
}};

}  // namespace

// A file that fails to load does not stop the others; call Missing on the result to find out.
CompositePictures CompositePictures::Load(const std::filesystem::path& skinsDir) {
  CompositePictures pictures;
  for (std::size_t s = 0; s < kPictureSetCount; ++s) {
    const SetFiles& f = kSetFiles[s];
    pictures.sets[s] = LoadSkinImageSet(skinsDir, f[0], f[1], f[2], f[3]);
  }
  return pictures;
}

void CompositePictures::Preload(const app::ProgramPaths& paths) {
  const std::string background =
      app::ReadSkinValue(paths.compositeSkin, app::kSkinScreen, "Main", "");
  // The background is the default for the mask, and when both are the same no separate shape is
  // worked out.
  const std::string mask =
      app::ReadSkinValue(paths.compositeSkin, app::kSkinScreen, "Mask", background);
  // Two threads share the pictures: the first takes the window's own and the first pages; the
  // window's shape is worked out on a third.
  if (mask != background) PreloadSkinShape(paths.SkinImage(mask));
  std::vector<std::filesystem::path> first = {paths.SkinImage(background)};
  std::vector<std::filesystem::path> second;
  // 5 / 2 is 2, so sets 0 and 1 (8 files) join the background in the first list and sets 2 to 4
  // (12 files) form the second.
  for (std::size_t s = 0; s < kPictureSetCount; ++s) {
    for (const char* file : kSetFiles[s]) {
      (s < kPictureSetCount / 2 ? first : second).push_back(paths.SkinImage(file));
    }
  }
  PreloadSkinPictures(std::move(first));
  PreloadSkinPictures(std::move(second));
}

std::optional<std::filesystem::path> CompositePictures::Missing(
    const std::filesystem::path& skinsDir) const {
  for (std::size_t s = 0; s < kPictureSetCount; ++s) {
    const SkinImageSet& set = sets[s];
    const std::array<const QPixmap*, 4> loaded = {set.normal, set.hover, set.pressed, set.disabled};
    for (std::size_t i = 0; i < loaded.size(); ++i) {
      // A null pointer and an empty pixmap both count as missing. The column index leads back to
      // the file name to report.
      if (loaded[i] == nullptr || loaded[i]->isNull()) return skinsDir / kSetFiles[s][i];
    }
  }
  return std::nullopt;
}

ButtonPictures CompositePictures::ButtonLook(PictureSet set) const {
  const SkinImageSet& s = Of(set);
  return s.With(s.pressed);
}

}  // namespace ui
