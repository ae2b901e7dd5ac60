#include "app/ini_file_cache.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/temp_home.hpp"

namespace app {
namespace {

class IniFileCacheTest : public testing::Test {
 protected:
  std::string Read(IniFileCache& cache) { return cache.Read(file_, "TEXT", "KEY", "#Default"); }
  void Write(std::string_view value) {
    zelvor_test::WriteFile(file_, "[TEXT]\r\nKEY=" + std::string(value) + "\r\n");
  }

  zelvor_test::TempHome home_;
  std::filesystem::path file_ = home_.ProgramDir() / "Lang0409.ini";
};

// A cache that trusts a file at once still sees every way an editor saves one: in place with
// another size, or a new file put in its place; a file that goes gives the default.
TEST_F(IniFileCacheTest, ASettledFileIsReadAgainOnceItChanges) {
  IniFileCache cache(/*settleSeconds=*/0);
  Write("first");
  EXPECT_EQ(Read(cache), "first");
  Write("second, longer");
  EXPECT_EQ(Read(cache), "second, longer");
  const std::filesystem::path replacement = home_.ProgramDir() / "replacement.ini";
  zelvor_test::WriteFile(replacement, "[TEXT]\r\nKEY=SECOND, LONGER\r\n");  // the same size
  ASSERT_EQ(std::rename(replacement.c_str(), file_.c_str()), 0);
  EXPECT_EQ(Read(cache), "SECOND, LONGER");
  std::filesystem::remove(file_);
  EXPECT_EQ(Read(cache), "#Default");
}

// Two writes of the same size within one tick of the file system's clock leave the same times:
// a file that changed a moment ago is read afresh.
TEST_F(IniFileCacheTest, AFileJustChangedIsReadAfreshEvenWhenItsTimesAndSizeStayTheSame) {
  IniFileCache cache;
  for (const char* value : {"one", "two", "six", "ten"}) {
    Write(value);
    EXPECT_EQ(Read(cache), value);
  }
}

}  // namespace
}  // namespace app
