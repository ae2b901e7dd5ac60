// zelvorctl's changes to the keyboard as a user runs them against the virtual keyboard: what its
// stores hold afterwards, and every way a change is refused.
#include <gtest/gtest.h>

#include <sstream>

#include "zelvorctl_fixture.hpp"

namespace {

using zelvor_test::ProcessOutcome;

// Offsets below count from the start of one block, and the settings store holds the blocks of the
// three profiles one after the other. The report rate of profile 3 is therefore byte 2 * 42 + 15 =
// 99.
constexpr int kBlock = 42;  // a profile's settings block
constexpr int kReportRate = 15, kMode = 0, kBrightness = 1, kSpeed = 2, kDirection = 3,
              kMulticolour = 4, kColour = 5;
// The byte counts profiles from 0 while the command line counts from 1, so 2 here means profile 3.
constexpr int kActiveProfile = 10;  // in the information block

class ZelvorctlKeyboard : public zelvor_test::ZelvorctlFixture {
 protected:
  // A store's bytes as "zelvorctl vkbd dump" prints them.
  std::vector<int> Store(const std::string& name) {
    const ProcessOutcome dump = Run({"vkbd", "dump", name});
    // EXPECT and not ASSERT, because gtest's fatal checks can only be used in functions that
    // return void.
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    std::vector<int> bytes;
    std::istringstream lines(dump.output);
    for (std::string line; std::getline(lines, line);) {
      // The first nine characters of a dump line are not data and are skipped. A line of fewer
      // than eight or nine characters has nothing to skip to: substr throws once the line is
      // shorter than nine, so a changed dump layout ends the test here.
      std::istringstream words(line.substr(9));
      // Base 16 without a prefix: "ff" becomes 255, which is how the expected values below are
      // written.
      for (std::string hex; words >> hex;) bytes.push_back(std::stoi(hex, nullptr, 16));
    }
    return bytes;
  }

  // Checks the exit code and hands the outcome on, so a test can look at the output in the same
  // expression. The check is not fatal: later steps still run after a wrong exit code.
  ProcessOutcome Expect(const std::vector<std::string>& args, int exitCode) {
    ProcessOutcome out = Run(args);
    EXPECT_EQ(out.exitCode, exitCode) << ::testing::PrintToString(args) << "\n" << out.output;
    return out;
  }
};

TEST_F(ZelvorctlKeyboard, ProfileShowsTheActiveProfileAndMakesAnotherActive) {
  EXPECT_EQ(Expect({"profile"}, 0).output, "1\n");
  EXPECT_EQ(Expect({"profile", "3"}, 0).output, "");
  // Read from the store, so that the next line's answer does not rest on the tool's own view of
  // what it wrote.
  EXPECT_EQ(Store("info")[kActiveProfile], 2);
  EXPECT_EQ(Expect({"profile"}, 0).output, "3\n");
}

TEST_F(ZelvorctlKeyboard, RateWritesTheIndexOfItsHertzIntoTheProfilesBlock) {
  Expect({"profile", "2"}, 0);
  Expect({"rate", "125"}, 0);  // the active profile's
  Expect({"rate", "--profile", "3", "500"}, 0);
  const std::vector<int> settings = Store("settings");
  // No command named profile 1, so its 0 shows that neither write landed in a neighbouring block.
  // The other two are indexes into 1000, 500, 250, 125: 125 Hz is 3 and 500 Hz is 1.
  EXPECT_EQ(settings[0 * kBlock + kReportRate], 0);
  EXPECT_EQ(settings[1 * kBlock + kReportRate], 3);
  EXPECT_EQ(settings[2 * kBlock + kReportRate], 1);
  // Without --profile the display is that of the active profile, here 2, which was given 125 Hz.
  EXPECT_NE(Expect({"lighting"}, 0).output.find("report rate    125 Hz (index 3)"),
            std::string::npos);
}

TEST_F(ZelvorctlKeyboard, LightingSetWritesEachValueAsTheLightingPanelDoes) {
  Expect({"lighting", "set", "--profile", "3", "--mode", "breathing", "--brightness", "2",
          "--speed", "4", "--colour", "102030", "--multicolour", "on"},
         0);
  std::vector<int> s = Store("settings");
  const int p3 = 2 * kBlock;
  // The name is matched without regard to its case being that of the mode list: "breathing" is
  // stored as number 5.
  EXPECT_EQ(s[p3 + kMode], 5);
  EXPECT_EQ(s[p3 + kBrightness], 2);
  EXPECT_EQ(s[p3 + kSpeed], 4);
  EXPECT_EQ(s[p3 + kMulticolour], 1);  // the colour turned it off, the switch on again after
  // Red, green and blue follow each other from kColour on, at offsets 5, 6 and 7 of the block.
  EXPECT_EQ((std::vector<int>{s[p3 + kColour], s[p3 + kColour + 1], s[p3 + kColour + 2]}),
            (std::vector<int>{0x10, 0x20, 0x30}));
  EXPECT_EQ(s[kMode], 1);  // the active profile is untouched

  // A mode can be given by name or by number, and the byte of a direction depends on the mode: up
  // in mode 12 is 255, inward in mode 18 is 0.
  Expect({"lighting", "set", "--mode", "Vertical Wave", "--direction", "up"}, 0);
  Expect({"lighting", "set", "--profile", "2", "--mode", "18", "--direction", "inward"}, 0);
  s = Store("settings");
  EXPECT_EQ(s[kMode], 12);
  EXPECT_EQ(s[kDirection], 255);
  EXPECT_EQ(s[kBlock + kMode], 18);
  EXPECT_EQ(s[kBlock + kDirection], 0);
  EXPECT_NE(Expect({"lighting"}, 0).output.find("direction      255 (up)"), std::string::npos);
}

TEST_F(ZelvorctlKeyboard, WrongValuesAndModesTheKeyboardLacksChangeNothing) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string says;
  };
  // Exit code 2 stands for a command line that is wrong in itself, 1 for a request the keyboard
  // cannot meet. Off shows the difference: the name is known as mode 19, but this keyboard does
  // not offer it, whereas Glitter is no mode at all.
  const std::vector<Case> cases = {
      {{"profile", "4"}, 2, "the profile is 1, 2 or 3, not '4'"},
      {{"profile", "1", "2"}, 2, "takes at most one profile number"},
      {{"rate", "333"}, 2, "the rate is one of 1000, 500, 250, 125, not '333'"},
      {{"rate"}, 2, "which rate?"},
      {{"rate", "--profile", "0", "1000"}, 2, "the profile is 1, 2 or 3, not '0'"},
      {{"rate", "1000", "--profile"}, 2, "--profile takes one value, once"},
      {{"lighting", "set"}, 2, "nothing to set"},
      {{"lighting", "set", "--brightness", "6"}, 2, "--brightness takes 0 to 5, not '6'"},
      {{"lighting", "set", "--colour", "12345G"}, 2, "--colour takes RRGGBB in hexadecimal"},
      {{"lighting", "set", "--multicolour", "yes"}, 2, "--multicolour takes on or off"},
      {{"lighting", "set", "--shine", "1"}, 2, "unknown option '--shine'"},
      {{"lighting", "set", "--mode", "Glitter"}, 2, "no lighting mode is called 'Glitter'"},
      {{"lighting", "set", "--mode", "Off"}, 1, "the keyboard does not offer mode 19 (Off)"},
      {{"lighting", "set", "--mode", "4", "--speed", "1", "--direction", "left"},
       2,
       "mode 4 (Spectrum Cycle) has no direction"},
      {{"lighting", "set", "--mode", "12", "--direction", "left"},
       2,
       "the direction of mode 12 is up or down, not 'left'"},
      {{"lighting", "--bogus"}, 2, "unexpected '--bogus'"},
  };
  // Both stores are kept, since a profile change would show in the information block and the other
  // changes in the settings. They are compared once after the loop, so a difference there does not
  // tell which case made it.
  const std::vector<int> settings = Store("settings");
  const std::vector<int> info = Store("info");
  for (const Case& c : cases) {
    const ProcessOutcome out = Expect(c.args, c.exitCode);
    EXPECT_NE(out.output.find(c.says), std::string::npos) << out.output;
    // One newline means that the refusal is a single line, with no usage text after it.
    EXPECT_EQ(std::count(out.output.begin(), out.output.end(), '\n'), 1) << out.output;
  }
  EXPECT_EQ(Store("settings"), settings);
  EXPECT_EQ(Store("info"), info);
}

TEST_F(ZelvorctlKeyboard, NoKeyboardOrARefusingOneFailsWithItsReason) {
  Expect({"vkbd", "unplug"}, 0);
  // The first list spells out its type because the element type of the braced list is deduced from
  // it; the bare lists after it convert to that type.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"profile"},
                                               {"profile", "2"},
                                               {"rate", "1000"},
                                               {"lighting", "set", "--brightness", "1"}}) {
    EXPECT_EQ(Expect(args, 1).output, "zelvorctl: no keyboard is attached\n");
  }
  Expect({"vkbd", "plug"}, 0);

  // A refusal counts once the keyboard refused all three tries of a command.
  Expect({"vkbd", "fault", "refuse-fe", "3"}, 0);  // the read of the information block
  EXPECT_EQ(Expect({"profile", "2"}, 1).output,
            "zelvorctl: the keyboard did not take profile 2: the keyboard refused the command "
            "(status 0xFE, result -103)\n");
  Expect({"vkbd", "fault", "none", "2"}, 0);       // the active profile is read, the begin goes
  Expect({"vkbd", "fault", "refuse-ff", "3"}, 0);  // and the write is refused
  EXPECT_EQ(Expect({"rate", "250"}, 1).output,
            "zelvorctl: the keyboard did not take the report rate: the keyboard refused the "
            "command (status 0xFF, result -102)\n");
  // The rate command did not need the switch to profile 2, so the block still names profile 1, the
  // state before both refusals.
  EXPECT_EQ(Store("info")[kActiveProfile], 0);  // its write was never sent
}

TEST_F(ZelvorctlKeyboard, FaultClearDropsTheWaitingFaultsAndKeepsWhatTheKeyboardHolds) {
  Expect({"profile", "3"}, 0);
  // A report that is let through waits in front of the refusals, so clear has to drop entries of
  // both kinds.
  Expect({"vkbd", "fault", "none", "1"}, 0);
  Expect({"vkbd", "fault", "refuse-ff", "255"}, 0);
  Expect({"vkbd", "fault", "clear"}, 0);
  EXPECT_EQ(Store("info")[kActiveProfile], 2);  // a reset would have made it profile 1
  Expect({"profile", "2"}, 0);                  // every command goes through again
  Expect({"rate", "250"}, 0);
  EXPECT_EQ(Store("info")[kActiveProfile], 1);
}

// Every report reaches the count, a refused try as well; a reset keeps it.
TEST_F(ZelvorctlKeyboard, ReportsCountsEveryCommandReportTheKeyboardTook) {
  const auto reports = [&] { return std::stoull(Expect({"vkbd", "reports"}, 0).output); };
  // Later checks compare with this first reading and not with fixed totals, so reports sent before
  // the test do not matter.
  const unsigned long long start = reports();
  Expect({"profile"}, 0);  // one read of the information block
  // Exactly one more, although the counter was asked in between: vkbd commands add nothing to it.
  EXPECT_EQ(reports(), start + 1);
  Expect({"vkbd", "fault", "refuse-fe", "3"}, 0);
  Expect({"profile"}, 1);  // three tries
  // One report from the first read and three from the refused tries make 4.
  EXPECT_EQ(reports(), start + 4);
  Expect({"vkbd", "reset"}, 0);
  EXPECT_EQ(reports(), start + 4);
  EXPECT_NE(Expect({"vkbd", "reports", "1"}, 2).output.find("reports takes no arguments"),
            std::string::npos);
}

TEST_F(ZelvorctlKeyboard, EachCommandExplainsItselfWithHelp) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"profile", "--help"},
                                               {"rate", "--help"},
                                               {"lighting", "set", "--help"},
                                               {"lighting", "--help"},
                                               {"show", "--help"}}) {
    const ProcessOutcome out = Expect(args, 0);
    // Only the first word is looked for, so "lighting set" passes with any usage line of lighting;
    // the check after the loop looks for an option of set.
    EXPECT_NE(out.output.find("usage: zelvorctl " + args[0]), std::string::npos) << out.output;
  }
  EXPECT_NE(Expect({"lighting", "set", "--help"}, 0).output.find("--multicolour on or off"),
            std::string::npos);
}

}  // namespace
