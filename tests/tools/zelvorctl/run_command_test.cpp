// zelvorctl run against the virtual keyboard: the profile while the command runs, the profile
// after it, and the command's end passed on as zelvorctl's.
#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "support/temp_home.hpp"
#include "zelvorctl_fixture.hpp"

namespace {

using zelvor_test::ProcessOutcome;

class ZelvorctlRun : public zelvor_test::ZelvorctlFixture {
 protected:
  // The command line of a shell that prints the profile active while it runs and then does
  // `then`.
  std::vector<std::string> Shell(const std::string& then) {
    const std::string zelvorctl = (std::filesystem::path(ZELVOR_DIST_DIR) / "zelvorctl").string();
    return {"sh", "-c",
            "'" + zelvorctl + "' profile > '" + (root_ / "during").string() + "'; " + then};
  }
  std::string ProfileDuring() { return zelvor_test::ReadFile(root_ / "during"); }
  std::string Profile() { return Run({"profile"}).output; }
};

TEST_F(ZelvorctlRun, TheProfileHoldsWhileTheCommandRunsAndComesBackHoweverItEnds) {
  ASSERT_EQ(Run({"profile", "2"}).exitCode, 0);
  const struct {
    const char* then;
    int exitCode;
  } cases[] = {
      {"exit 0", 0},
      {"exit 7", 7},
      {"kill -TERM $$", 128 + SIGTERM},
      {"kill -KILL $$", 128 + SIGKILL},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"run", "--profile", "3", "--"};
    for (std::string& word : Shell(c.then)) args.push_back(std::move(word));
    const ProcessOutcome run = Run(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.then << "\n" << run.output;
    EXPECT_EQ(ProfileDuring(), "3\n") << c.then;
    EXPECT_EQ(Profile(), "2\n") << c.then;
  }
}

TEST_F(ZelvorctlRun, ASignalSentToZelvorctlReachesTheCommand) {
  // The shell, whose parent is zelvorctl, names it and reports the signal it caught in its exit
  // code; zelvorctl is sent SIGTERM once the command runs.
  const std::filesystem::path named = root_ / "zelvorctl.pid";
  std::vector<std::string> args = {"run", "--profile", "3", "--"};
  for (std::string& word : Shell("trap 'exit 42' TERM; echo $PPID > '" + named.string() +
                                 "'; while :; do sleep 0.05; done")) {
    args.push_back(std::move(word));
  }
  std::thread killer([&named] {
    std::string pid;
    for (int i = 0; i < 400 && pid.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      pid = zelvor_test::ReadFile(named);
    }
    ASSERT_FALSE(pid.empty());
    EXPECT_EQ(kill(std::stoi(pid), SIGTERM), 0);
  });
  const ProcessOutcome run = Run(args);
  killer.join();
  EXPECT_EQ(run.exitCode, 42) << run.output;
  EXPECT_EQ(ProfileDuring(), "3\n");
  EXPECT_EQ(Profile(), "1\n");
}

TEST_F(ZelvorctlRun, WrongCommandLinesAndMissingCommandsChangeNoProfile) {
  const struct {
    std::vector<std::string> args;
    int exitCode;
  } cases[] = {
      {{"run", "--profile", "2"}, 2},
      {{"run", "--profile", "4", "--", "true"}, 2},
      {{"run", "--", "true"}, 2},
      {{"run", "--profile", "2", "true"}, 2},
      {{"run", "--profile", "2", "--", "/nonexistent/game"}, 127},
  };
  for (const auto& c : cases) {
    const ProcessOutcome run = Run(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << ::testing::PrintToString(c.args) << run.output;
    EXPECT_EQ(Profile(), "1\n") << ::testing::PrintToString(c.args);
  }
  // The command's own --help is the command's.
  EXPECT_EQ(Run({"run", "--profile", "2", "--", "sh", "-c", "exit 3", "--help"}).exitCode, 3);
}

}  // namespace
