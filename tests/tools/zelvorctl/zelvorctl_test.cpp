// zelvorctl as a user runs it, against the virtual keyboard every process of the user shares.
#include <gtest/gtest.h>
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
  EXPECT_NE(out.output.find("Firmware version: 1.09 (0x0109)"), std::string::npos) << out.output;
  EXPECT_NE(out.output.find("Active profile:   1"), std::string::npos);
  EXPECT_NE(out.output.find("Macro capacity:   16384 bytes"), std::string::npos);
  EXPECT_NE(out.output.find("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 20\n"),
            std::string::npos);
  EXPECT_NE(out.output.find("00000020: 00 00 00 00 00 00 00 00 00 00 00 00\n"), std::string::npos);
}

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
    ASSERT_TRUE(std::regex_match(l, line)) << l;
    EXPECT_EQ(std::stoul(l.substr(0, 8), nullptr, 16), offset);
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
  const std::vector<Case> cases = {
      {{}, "libHidServVirtual.so", 2, "usage: zelvorctl COMMAND"},
      {{"frobnicate"}, "libHidServVirtual.so", 2, "unknown command 'frobnicate'"},
      {{"info", "extra"}, "libHidServVirtual.so", 2, "takes no arguments"},
      {{"vkbd"}, "libHidServVirtual.so", 2, "which control?"},
      {{"vkbd", "dump", "nothing"}, "libHidServVirtual.so", 2, "dump takes one store"},
      {{"vkbd", "consumer", "70000"}, "libHidServVirtual.so", 2, "consumer takes one code"},
      {{"vkbd", "consumer", "0x02FF"}, "libHidServVirtual.so", 0, ""},
      {{"info"}, "libHidServNowhere.so", 3, "cannot load the HID service library"},
  };
  for (const Case& c : cases) {
    const ProcessOutcome out = Run(c.args, c.library);
    EXPECT_EQ(out.exitCode, c.exitCode) << out.output;
    EXPECT_NE(out.output.find(c.says), std::string::npos) << out.output;
  }
  const ProcessOutcome help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("vkbd"), std::string::npos);
}

}  // namespace
