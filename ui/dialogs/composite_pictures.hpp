// The assignment dialog's page pictures: four state pictures for each of its pages and for the
// controls of the macro-edit mode, decoded once and kept for the life of the program.
#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "app/program_paths.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_image_set.hpp"
#include "ui/dialogs/composite_controls.hpp"

namespace ui {

inline constexpr std::size_t kPictureSetCount = 5;

struct CompositePictures {
  // By PictureSet: the single-key page (its disabled picture is its normal one), the macro page,
  // the controls the macro-edit mode disables, the multimedia and the function-key pages (disabled:
  // normal).
  std::array<SkinImageSet, kPictureSetCount> sets;

  // The twenty pictures from the skin folder.
  static CompositePictures Load(const std::filesystem::path& skinsDir);
  // Starts decoding the dialog's pictures not decoded yet, its background and mask first, on two
  // threads of their own (see PreloadSkinPictures).
  static void Preload(const app::ProgramPaths& paths);
  // The first of the twenty files that could not be loaded, if any.
  std::optional<std::filesystem::path> Missing(const std::filesystem::path& skinsDir) const;

  const SkinImageSet& Of(PictureSet set) const { return sets[static_cast<std::size_t>(set)]; }
  // A button's five pictures from a set: the set's four, and its pressed picture as the checked
  // look (the tab of the shown page).
  ButtonPictures ButtonLook(PictureSet set) const;
};

}  // namespace ui
