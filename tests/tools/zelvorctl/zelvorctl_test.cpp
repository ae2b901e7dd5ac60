// zelvorctl as a user runs it, against the virtual keyboard every process of the user shares.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

#include "zelvorctl_fixture.hpp"

namespace {

using zelvor_test::ProcessOutcome;

using Zelvorctl = zelvor_test::ZelvorctlFixture;

TEST_F(Zelvorctl, InfoShowsWhatTheKeyboardSaysAboutItself) {
  const ProcessOutcome out = Run({"info"});
  EXPECT_EQ(out.exitCode, 0) << out.output;
  // The same number has to appear in both spellings: 0x0109 gives 1 from its high byte and 09 from
  // its low one, hence 1.09.
  EXPECT_NE(out.output.find("Firmware version: 1.09 (0x0109)"), std::string::npos) << out.output;
  EXPECT_NE(out.output.find("Active profile:   1"), std::string::npos);
  EXPECT_NE(out.output.find("Macro capacity:   16384 bytes"), std::string::npos);
  EXPECT_NE(out.output.find("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 20\n"),
            std::string::npos);
  // Twelve bytes followed at once by the newline: the hex dump ends here, at 0x20 + 12 = 44 bytes.
  EXPECT_NE(out.output.find("00000020: 00 00 00 00 00 00 00 00 00 00 00 00\n"), std::string::npos);
}

// Each Run is a process of its own, so the unplugged state has to outlive the process that asked
// for it, until `plug` takes it back.
TEST_F(Zelvorctl, AnUnpluggedKeyboardIsReportedAndComesBack) {
  ASSERT_EQ(Run({"vkbd", "unplug"}).exitCode, 0);
  const ProcessOutcome missing = Run({"info"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.output, "zelvorctl: no keyboard is attached\n");
  ASSERT_EQ(Run({"vkbd", "plug"}).exitCode, 0);
  EXPECT_EQ(Run({"info"}).exitCode, 0);
}

TEST_F(Zelvorctl, DumpPrintsAStoreSixteenBytesALineAfterItsOffset) {
  const ProcessOutcome out = Run({"vkbd", "dump", "settings"});
  ASSERT_EQ(out.exitCode, 0) << out.output;
  const std::regex line("[0-9a-f]{8}:( [0-9a-f]{2}){1,16}");
  std::istringstream lines(out.output);
  std::size_t bytes = 0, offset = 0;
  for (std::string l; std::getline(lines, l);) {
    // Checked before the line is taken apart: after it, substr and stoul are sure to get eight hex
    // digits, and the byte count below comes out whole.
    ASSERT_TRUE(std::regex_match(l, line)) << l;
    EXPECT_EQ(std::stoul(l.substr(0, 8), nullptr, 16), offset);
    // Nine characters of offset and colon, then three for each byte: a full line has 57
    // characters, (57 - 9) / 3 = 16; the last of the 126 bytes' lines has 51, which gives 14.
    const std::size_t n = (l.size() - 9) / 3;
    bytes += n;
    offset += n;
  }
  EXPECT_EQ(bytes, 3u * 42);
  EXPECT_EQ(out.output.substr(0, 34), "00000000: 01 05 03 00 ff ff ff ff ");
}

TEST_F(Zelvorctl, WrongCommandLinesAndUnusableLibrariesFailClearly) {
  struct Case {
    std::vector<std::string> args;
    std::string library;
    int exitCode;
    std::string says;
  };
  // Exit code 2 stands for a wrong command line and 3 for a library that cannot be loaded. 70000
  // is more than 16 bits hold (65535), while 0x02FF shows that a hexadecimal code is taken.
  const std::vector<Case> cases = {
      {{}, "libHidServVirtual.so", 2, "usage: zelvorctl COMMAND"},
      {{"frobnicate"}, "libHidServVirtual.so", 2, "unknown command 'frobnicate'"},
      {{"info", "extra"}, "libHidServVirtual.so", 2, "takes no arguments"},
      {{"vkbd"}, "libHidServVirtual.so", 2, "which control?"},
      {{"vkbd", "dump", "nothing"}, "libHidServVirtual.so", 2, "dump takes one store"},
      {{"vkbd", "consumer", "70000"}, "libHidServVirtual.so", 2, "consumer takes one code"},
      {{"vkbd", "consumer", "0x02FF"}, "libHidServVirtual.so", 0, ""},
      {{"vkbd", "fault", "clear", "2"}, "libHidServVirtual.so", 2, "fault clear takes no count"},
      {{"info"},
       "libHidServNowhere.so",
       3,
       "libHidServNowhere.so: cannot open shared object file: No such file or directory"},
  };
  for (const Case& c : cases) {
    const ProcessOutcome out = Run(c.args, c.library);
    EXPECT_EQ(out.exitCode, c.exitCode) << out.output;
    EXPECT_NE(out.output.find(c.says), std::string::npos) << out.output;
  }
  const ProcessOutcome help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("vkbd"), std::string::npos);
  const ProcessOutcome version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "zelvorctl " ZELVOR_VERSION "\n");
}

// A runtime folder open to others could let another user take the keyboard's socket: it is
// refused, and both the virtual keyboard's controls and the library say which folder and why.
TEST_F(Zelvorctl, ARefusedRuntimeFolderIsNamedWithWhatIsWrongWithIt) {
  const std::filesystem::path open = root_ / "open", tmp = root_ / "tmp";
  const std::filesystem::path fallback = tmp / ("zelvor-runtime-" + std::to_string(getuid()));
  std::filesystem::create_directories(open);
  std::filesystem::create_directories(fallback);
  // chmod ignores the umask, which create_directories does not: under a umask of 077 the folders
  // would be 0700 and neither would be refused.
  for (const auto& folder : {open, fallback}) chmod(folder.c_str(), 0755);
  // TMPDIR moves the fallback folder into the test's own tree. Run puts these entries after its
  // own, so this XDG_RUNTIME_DIR overrides the fixture's private one.
  const std::vector<std::pair<std::string, std::string>> env = {{"XDG_RUNTIME_DIR", open.string()},
                                                                {"TMPDIR", tmp.string()}};
  const std::string why = "XDG_RUNTIME_DIR " + open.string() +
                          " is open to others (mode 0755, must be 0700); runtime folder " +
                          fallback.string() + " is open to others (mode 0755, must be 0700)\n";

  const ProcessOutcome control = Run({"vkbd", "plug"}, "libHidServVirtual.so", env);
  EXPECT_EQ(control.exitCode, 1);
  EXPECT_EQ(control.output, "zelvorctl: cannot reach or start the virtual keyboard: " + why);

  // Here the library is what fails, so the exit code is 3, and its message is searched for inside
  // the output instead of being all of it.
  const ProcessOutcome info = Run({"info"}, "libHidServVirtual.so", env);
  EXPECT_EQ(info.exitCode, 3);
  EXPECT_NE(
      info.output.find("libHidServVirtual: cannot reach or start the virtual keyboard: " + why),
      std::string::npos)
      << info.output;
  EXPECT_FALSE(std::filesystem::exists(open / "zelvor-vkbd.sock"));
}

TEST_F(Zelvorctl, AVirtualKeyboardServerThatIsNotThereIsNamed) {
  const std::filesystem::path alone = root_ / "alone";
  std::filesystem::create_directories(alone);
  // Only zelvorctl is copied: it looks for zelvor-vkbd in its own folder, as the path in the
  // expected message shows, and finds none.
  std::filesystem::copy_file(std::filesystem::path(ZELVOR_DIST_DIR) / "zelvorctl",
                             alone / "zelvorctl");
  // Run would start the zelvorctl in ZELVOR_DIST_DIR, so RunProcess is called directly. The
  // runtime folder is the private one, so the failure comes from starting the server and not from
  // a refused folder.
  const ProcessOutcome out =
      zelvor_test::RunProcess((alone / "zelvorctl").string(), {"vkbd", "plug"},
                              {{"XDG_RUNTIME_DIR", (root_ / "run").string()},
                               {"XDG_DATA_HOME", (root_ / "data").string()}});
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_EQ(out.output,
            "zelvorctl: cannot reach or start the virtual keyboard: cannot start the "
            "server " +
                (alone / "zelvor-vkbd").string() + ": No such file or directory\n");
}

}  // namespace
