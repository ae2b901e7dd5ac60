/*
 * Splits a profile's path into the parts a list row shows and joins them again.
 */
#include "store/profile_list_row.hpp"

namespace store {

ProfileListRow ProfileListRowOf(const std::filesystem::path& file) {
  std::string folder = file.parent_path().string();
  // The root already ends in a separator, and a bare file name must keep its empty folder, or the
  // joined path would start at the root.
  if (!folder.empty() && folder.back() != std::filesystem::path::preferred_separator) {
    folder += std::filesystem::path::preferred_separator;
  }
  return {.name = file.stem().string(), .folder = std::move(folder)};
}

std::string ProfileListPath(const ProfileListRow& row) {
  return row.folder + row.name + std::string(kProfileExtension);
}

}  // namespace store
