// A row of the profile manager's list: a profile file shown by its name and its folder, and the
// path the application's settings keep for the row.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace store {

inline constexpr std::string_view kProfileExtension = ".zvp";

struct ProfileListRow {
  std::string name;    // the file's name without folder and without extension
  std::string folder;  // the folder, ending in a separator; empty for a bare file name

  friend bool operator==(const ProfileListRow&, const ProfileListRow&) = default;
};

ProfileListRow ProfileListRowOf(const std::filesystem::path& file);

// What the settings keep for a row: folder + name + ".zvp", whatever extension the file has.
std::string ProfileListPath(const ProfileListRow& row);

}  // namespace store
