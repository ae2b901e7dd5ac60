/*
 * Checks that a profile's file path splits into folder and bare name, and that joining the two
 * gives a path ending in .zvp whatever the extension was.
 */
#include "store/profile_list_row.hpp"

#include <gtest/gtest.h>

namespace store {
namespace {

TEST(ProfileListRowTest, SplitsAFileIntoNameAndFolderAndKeepsItAsAProfilePath) {
  const struct {
    const char* file;
    ProfileListRow row;
    const char* kept;
  } cases[] = {
      {"/home/ana/games.zvp", {"games", "/home/ana/"}, "/home/ana/games.zvp"},
      // The working profile file has no extension; the settings name it with one all the same.
      {"/home/ana/.local/share/VX270LX_MQ4417/$Profile0",
       {"$Profile0", "/home/ana/.local/share/VX270LX_MQ4417/"},
       "/home/ana/.local/share/VX270LX_MQ4417/$Profile0.zvp"},
      {"/home/ana/a.b.zvp", {"a.b", "/home/ana/"}, "/home/ana/a.b.zvp"},
      {"/home/ana/list.txt", {"list", "/home/ana/"}, "/home/ana/list.zvp"},
      {"/top.zvp", {"top", "/"}, "/top.zvp"},
      {"bare.zvp", {"bare", ""}, "bare.zvp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const ProfileListRow row = ProfileListRowOf(c.file);
    EXPECT_EQ(row, c.row);
    // The folder keeps its final slash, so joining adds none: an empty folder gives bare.zvp and
    // not /bare.zvp.
    EXPECT_EQ(ProfileListPath(row), c.kept);
  }
}

}  // namespace
}  // namespace store
