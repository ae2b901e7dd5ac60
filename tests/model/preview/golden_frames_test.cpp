// The preview's frames against the golden file: a change to any effect shows here first.
#include "tools/preview_golden/golden_frames.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kGoldenFile = ZELVOR_TEST_DATA_DIR "/preview/golden_frames.txt";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(GoldenFramesTest, EveryModesFramesMatchTheGoldenFile) {
  std::ifstream file(kGoldenFile, std::ios::binary);
  ASSERT_TRUE(file) << kGoldenFile;
  std::stringstream stored;
  stored << file.rdbuf();
  const std::vector<std::string> expected = Lines(stored.str());
  const std::vector<std::string> actual = Lines(preview_golden::GoldenFramesText());
  ASSERT_EQ(actual.size(), expected.size())
      << "rewrite it with zelvor_preview_golden when the change is meant";
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // The first difference is enough: it names the mode, the settings and the step.
    ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1 << " of " << kGoldenFile;
  }
}

}  // namespace
