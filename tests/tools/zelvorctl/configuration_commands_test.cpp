// zelvorctl's profile-file commands as a user runs them: validate, show, restore onto the virtual
// keyboard, back up from it, and the lighting listing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "model/profile_file.hpp"
#include "zelvorctl_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using zelvor_test::ProcessOutcome;

// A configuration the keyboard can hold: assignments of several kinds and two macros.
model::Model Configuration() {
  model::Model m = model::NewModel();
  // Starts at 1: the first profile keeps the table NewModel gave it, while the others are cleared
  // so that they hold only the assignments made below.
  for (int p = 1; p < device::kProfileCount; ++p) m.image.tables[p] = model::ClearedKeyMatrix();
  m.image.tables[0][0x1E] = {model::kKindKey, 0, 0x030, 0, 0};  // A gives B
  // Right Alt needs KeyCodeToRow to find its row, whereas the other rows are given directly. The 2
  // is a macro id, matching the second macro made below, which is why the listing shows "Copy all"
  // for this key.
  m.image.tables[0][model::KeyCodeToRow(model::kKeyRightAlt)] = {model::kKindMacro, 0, 2, 0, 0};
  m.image.tables[1][0x3B] = {model::kKindMedia, 0, 6, 0, 0};        // F1 gives V+
  m.image.tables[2][256] = {model::kKindDisabled, 0x301, 0, 0, 0};  // G1
  m.image.tables[2][0x01] = {model::kKindFunction, 0, 3, 0, 0};     // Esc
  for (uint16_t id : {1, 2}) {
    model::MacroRecord macro{};
    macro.id = id;
    macro.SetName(id == 1 ? u"Greeting" : u"Copy all");
    macro.actionCount = 2;
    // The first number is the wait after the action in milliseconds, shown as "then 120 ms" behind
    // the press. The release that follows ends the macro without a wait.
    macro.actions[0] = {120, model::kKeyCtrl, model::kActionPress};
    macro.actions[1] = {0, model::kKeyCtrl, model::kActionRelease};
    m.macros.push_back(macro);
  }
  return m;
}

class ZelvorctlConfiguration : public zelvor_test::ZelvorctlFixture {
 protected:
  std::string WriteConfiguration(std::string_view name) {
    model::Model m = Configuration();
    const auto bytes = model::EncodeProfileFile(m);
    const fs::path path = root_ / name;
    // An ASSERT cannot be used in a function that returns a value, so a failure is recorded and
    // the path is still returned. The test on bytes comes first because it must not be
    // dereferenced when encoding failed.
    EXPECT_TRUE(bytes && model::WriteProfileFile(path, *bytes));
    return path.string();
  }
};

TEST_F(ZelvorctlConfiguration, ARestoredFileBacksUpAsItWas) {
  const std::string file = WriteConfiguration("mine.zvp");
  const ProcessOutcome shown = Run({"show", file});
  ASSERT_EQ(shown.exitCode, 0) << shown.output;
  // The lines are matched with their column spacing, so a change in the listing's layout fails
  // here even if the content is right.
  for (const char* line :
       {"  A                key B\n", "  Right Alt        macro 2 \"Copy all\"\n",
        "  F1               media Volume Up\n", "  G1 (bank 1)      disabled\n",
        "  Esc              function Brightness Up\n",
        "  1. \"Greeting\"  id 1, plays 1 time, 2 actions\n",
        "       Left Ctrl        press    then 120 ms\n"}) {
    EXPECT_NE(shown.output.find(line), std::string::npos) << line << shown.output;
  }

  // The order matters: the backup reads back what this restore put on the keyboard.
  const ProcessOutcome restored = Run({"restore", file});
  ASSERT_EQ(restored.exitCode, 0) << restored.output;
  const ProcessOutcome backedUp = Run({"backup", (root_ / "back.zvp").string()});
  ASSERT_EQ(backedUp.exitCode, 0) << backedUp.output;
  EXPECT_EQ(Run({"validate", (root_ / "back.zvp").string()}).exitCode, 0);
  // The whole listing must be equal, so assignments and macros not named above are covered too. It
  // also means the listing may not contain the file's own name.
  EXPECT_EQ(Run({"show", (root_ / "back.zvp").string()}).output, shown.output);
}

TEST_F(ZelvorctlConfiguration, ValidateSaysWhyAFileIsRefused) {
  const std::string file = WriteConfiguration("good.zvp");
  const ProcessOutcome good = Run({"validate", file});
  EXPECT_EQ(good.exitCode, 0);
  EXPECT_EQ(good.output, file + ": valid (2 macros, 0 bytes of text)\n");

  // Dropping the last byte leaves the header untouched, so the length it states is now one more
  // than the file has.
  fs::resize_file(file, fs::file_size(file) - 1);
  const ProcessOutcome cut = Run({"validate", file});
  EXPECT_EQ(cut.exitCode, 1);
  EXPECT_EQ(cut.output, file + ": not valid: is shorter than its header says (truncated)\n");
  // The other commands have to refuse the same cut file, not only validate.
  EXPECT_EQ(Run({"show", file}).exitCode, 1);
  EXPECT_EQ(Run({"restore", file}).exitCode, 1);

  const std::string none = (root_ / "none.zvp").string();
  const ProcessOutcome missing = Run({"validate", none});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.output, none + ": not valid: cannot be opened: No such file or directory\n");
  const ProcessOutcome folder = Run({"restore", root_.string()});
  EXPECT_EQ(folder.exitCode, 1);
  EXPECT_EQ(folder.output, "zelvorctl: " + root_.string() + " is a folder, not a file\n");
  // A missing argument is a usage error with its own exit code 2, apart from the 1 for a file that
  // was refused.
  EXPECT_EQ(Run({"validate"}).exitCode, 2);
}

TEST_F(ZelvorctlConfiguration, ABackupThatCannotBeWrittenSaysSoAndNotThatTheKeyboardFailed) {
  const std::string target = (root_ / "no-such-folder" / "x.zvp").string();
  const ProcessOutcome backup = Run({"backup", target});
  EXPECT_EQ(backup.exitCode, 1);
  EXPECT_EQ(backup.output, "zelvorctl: cannot write " + target + ": No such file or directory\n");
  // The failed backup must not create the missing folder either.
  EXPECT_FALSE(fs::exists(root_ / "no-such-folder"));
}

TEST_F(ZelvorctlConfiguration, LightingListsEveryProfile) {
  const ProcessOutcome out = Run({"lighting"});
  ASSERT_EQ(out.exitCode, 0) << out.output;
  // The blank after the 1 is part of the match, so a list starting with a number such as 10 does
  // not satisfy it.
  EXPECT_NE(out.output.find("Offered modes: 1 "), std::string::npos) << out.output;
  for (const char* profile : {"Profile 1: mode 1", "Profile 2: mode 1", "Profile 3: mode 1"}) {
    EXPECT_NE(out.output.find(profile), std::string::npos) << out.output;
  }
  EXPECT_NE(out.output.find("colour         #FFFFFF, multicolour on"), std::string::npos);
}

}  // namespace
