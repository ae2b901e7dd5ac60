#include "model/working_file_write.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "hidserv/virtual/keyboard_stores.hpp"
#include "in_process_keyboard.hpp"
#include "model/apply.hpp"
#include "model/key_positions.hpp"
#include "model/profile_file.hpp"
#include "model_home.hpp"
#include "tests/support/file_size_limit.hpp"

namespace model {
namespace {

using device::testing::InProcessKeyboard;
using hidserv::virt::FaultKind;
using hidserv::virt::Store;

constexpr int kRowA = 0x1E;
constexpr uint8_t kDeviceFn = 5;      // the first byte of Fn's entry on the keyboard
constexpr uint64_t kFullDisk = 1000;  // a working file is 32832 bytes and more

class WorkingFileWriteTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ReadKeyboardFacts(kb_.Commands(), facts_).infoRead); }
  Model Working() {
    const auto lock = models_.LockModel();
    return models_.Working();
  }
  std::optional<Model> WorkingFile() {
    Models read;
    if (LoadProfileFile(read, home_.WorkingFile()) != ProfileFileProblem::None) return std::nullopt;
    const auto lock = read.LockModel();
    return read.Working();
  }
  // The first byte of A's entry in the keyboard's matrix of profile 1.
  uint8_t KeyboardEntryOfA() {
    return kb_.Keyboard().Dump(
        Store::Matrix)[static_cast<std::size_t>(KeyPositionTable[0].Led) * 3];
  }

  testing::ModelHome home_;
  InProcessKeyboard kb_;
  KeyboardFacts facts_;
  Models models_;
};

TEST_F(WorkingFileWriteTest, TheWorkingFileIsWrittenOnlyWhenItExists) {
  ASSERT_FALSE(std::filesystem::exists(home_.WorkingFile()));
  EXPECT_FALSE(WorkingFileWrite(models_).Wait());
  EXPECT_FALSE(std::filesystem::exists(home_.WorkingFile()));

  zelvor_test::WriteFile(home_.WorkingFile(), "old");
  SetAssignment(models_, 1, 2, kKindDisabled, 0, 0);
  WorkingFileWrite write(models_);
  EXPECT_TRUE(write.Wait());
  EXPECT_TRUE(write.Wait());  // asked again, the answer stays
  EXPECT_EQ(WorkingFile(), Working());
  // Nothing but the file itself is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home_.UserDir()), {}), 4);
}

// An apply is done when both the working file and the keyboard took the model; either failing
// leaves it undone, and neither failure stops the other write.
TEST_F(WorkingFileWriteTest, SaveAndApplyIsDoneOnlyWhenTheFileAndTheKeyboardBothTookIt) {
  const struct {
    const char* what;
    bool fileExists;
    bool diskFull;
    bool keyboardGoesAway;
    bool saved;
    bool applied;
  } cases[] = {
      {"both take it", true, false, false, true, true},
      {"the disk is full", true, true, false, false, true},
      {"the keyboard goes away", true, false, true, true, false},
      {"there is no working file", false, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(home_.WorkingFile());
    if (c.fileExists) zelvor_test::WriteFile(home_.WorkingFile(), "old");
    kb_.Keyboard().Reset();
    kb_.Host().Plug();
    if (c.keyboardGoesAway) kb_.Keyboard().InjectFault(FaultKind::Unplug);
    SetAssignment(models_, 0, kRowA, kKindFn, 0, 0);

    SavedApplyOutcome outcome;
    {
      std::optional<zelvor_test::FileSizeLimit> full;
      if (c.diskFull) {
        ASSERT_TRUE(full.emplace(kFullDisk).Ok());
      }
      outcome = SaveAndApply(models_, facts_, kb_.Commands(), true);
    }

    EXPECT_EQ(outcome.saved, c.saved);
    EXPECT_EQ(outcome.apply.Ok(), c.applied);
    EXPECT_EQ(outcome.Ok(), c.saved && c.applied);
    if (c.saved) {
      EXPECT_EQ(WorkingFile(), Working());
    } else if (c.fileExists) {
      EXPECT_EQ(zelvor_test::ReadFile(home_.WorkingFile()), "old");
    } else {
      EXPECT_FALSE(std::filesystem::exists(home_.WorkingFile()));
    }
    if (c.applied) {
      EXPECT_EQ(KeyboardEntryOfA(), kDeviceFn);
    }
    SetAssignment(models_, 0, kRowA, kKindDefault, 0, 0);
  }
}

}  // namespace
}  // namespace model
