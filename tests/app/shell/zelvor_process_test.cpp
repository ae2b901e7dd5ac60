// The program as a user starts it: a copy of the program folder, a companion that notes each
// start, the virtual keyboard, and no display (Qt's offscreen platform).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/run_process.hpp"
#include "support/temp_home.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;

class ZelvorProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = home_.Root() / "zelvor";
    fs::copy(ZELVOR_DIST_DIR, program_, fs::copy_options::recursive);
    // The companion notes each start in a file of the runtime folder it was started in.
    zelvor_test::WriteFile(program_ / "Pelmora",
                           "#!/bin/sh\necho started >> \"$XDG_RUNTIME_DIR/companion\"\n");
    fs::permissions(program_ / "Pelmora", fs::perms::owner_all);
    fs::create_directories(home_.Root() / "run");
    fs::permissions(home_.Root() / "run", fs::perms::owner_all);
    env_ = {{"XDG_RUNTIME_DIR", (home_.Root() / "run").string()},
            {"XDG_DATA_HOME", home_.DataHome().string()},
            {"XDG_CONFIG_HOME", home_.ConfigHome().string()},
            {"HOME", (home_.Root() / "home").string()},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"ZELVOR_HIDSERV", "libHidServVirtual.so"},
            {"ZELVOR_VKBD_IDLE_SECONDS", "1"}};
  }
  void TearDown() override {
    for (pid_t pid : {running_, elsewhere_}) {
      if (pid <= 0) continue;
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    for (const char* run : {"run", "run-elsewhere"}) {
      for (int i = 0; i < 100 && fs::exists(home_.Root() / run / "zelvor-vkbd.sock"); ++i) {
        std::this_thread::sleep_for(50ms);
      }
    }
  }

  // Starts the running instance and waits until it listens for other launches.
  void StartInstance(std::vector<std::string> args) {
    running_ = Spawn(std::move(args), home_.Root() / "run");
  }

  // The same user's instance in another session, with a runtime folder of its own, as the one in
  // a developer's own tray: no launch of this test's session may reach it.
  void StartInstanceElsewhere() {
    fs::create_directories(home_.Root() / "run-elsewhere");
    fs::permissions(home_.Root() / "run-elsewhere", fs::perms::owner_all);
    elsewhere_ = Spawn({"/Start"}, home_.Root() / "run-elsewhere");
  }

  pid_t Spawn(std::vector<std::string> args, const fs::path& runtimeDir) {
    const pid_t pid = fork();
    if (pid == 0) {
      for (const auto& [name, value] : env_) setenv(name.c_str(), value.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
      const std::string zelvor = (program_ / "zelvor").string();
      std::vector<char*> argv{const_cast<char*>(zelvor.c_str())};
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      freopen("/dev/null", "w", stdout);
      execv(zelvor.c_str(), argv.data());
      _exit(127);
    }
    for (int i = 0; i < 200 && !fs::exists(runtimeDir / "QT40M17B.sock"); ++i) {
      std::this_thread::sleep_for(25ms);
    }
    EXPECT_TRUE(fs::exists(runtimeDir / "QT40M17B.sock"));
    // The instance has found the keyboard and read it by now; before that, an "OPEN" would find
    // no keyboard yet and ask its user about it.
    std::this_thread::sleep_for(1500ms);
    return pid;
  }

  bool ElsewhereRunsOn() { return waitpid(elsewhere_, nullptr, WNOHANG) == 0; }

  zelvor_test::ProcessOutcome Launch(std::vector<std::string> args) {
    return zelvor_test::RunProcess((program_ / "zelvor").string(), args, env_, 20s);
  }

  // A launch from a text console or an SSH session: no display, and no window platform chosen.
  zelvor_test::ProcessOutcome LaunchWithoutDisplay(std::vector<std::string> args) {
    // env removes the three variables before it starts the program. Leaving them out of env_ would
    // not do for DISPLAY and WAYLAND_DISPLAY, which can come from the desktop the tests run on,
    // and env_ itself sets QT_QPA_PLATFORM.
    std::vector<std::string> command = {"-u",
                                        "DISPLAY",
                                        "-u",
                                        "WAYLAND_DISPLAY",
                                        "-u",
                                        "QT_QPA_PLATFORM",
                                        (program_ / "zelvor").string()};
    command.insert(command.end(), args.begin(), args.end());
    return zelvor_test::RunProcess("/usr/bin/env", command, env_, 20s);
  }

  // What a launch may leave behind: the instance lock, the virtual keyboard's socket, settings.
  std::vector<fs::path> Traces() {
    std::vector<fs::path> found;
    for (const fs::path& trace :
         {home_.Root() / "run" / "QT40M17B.lock", home_.Root() / "run" / "zelvor-vkbd.sock",
          home_.ConfigHome() / "zelvor"}) {
      if (fs::exists(trace)) found.push_back(trace);
    }
    return found;
  }

  // The running instance's exit code once it ended, or nothing while it runs on.
  std::optional<int> InstanceEnded(std::chrono::milliseconds within) {
    // The loop asks at least once, even for a wait of zero, and returns as soon as the child has
    // ended. A test that expects the instance to run on therefore waits the full time, while one
    // that expects an end rarely does.
    const auto deadline = std::chrono::steady_clock::now() + within;
    do {
      int status = 0;
      if (waitpid(running_, &status, WNOHANG) == running_) {
        // The child is reaped and its process id may be given to another process, so TearDown must
        // no longer signal it.
        running_ = 0;
        // An end by a signal gives -1, which keeps a crash apart from an orderly exit with 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
  }

  int CompanionStarts() {
    std::this_thread::sleep_for(200ms);  // the companion runs detached
    std::ifstream in(home_.Root() / "run" / "companion");
    int starts = 0;
    for (std::string line; std::getline(in, line);) ++starts;
    return starts;
  }

  zelvor_test::TempHome home_;
  fs::path program_;
  std::vector<std::pair<std::string, std::string>> env_;
  pid_t running_ = 0;
  pid_t elsewhere_ = 0;
};

TEST_F(ZelvorProcess, StartedWithStartItStartsTheCompanionAndStaysInTheTray) {
  StartInstance({"/Start"});
  EXPECT_EQ(InstanceEnded(1500ms), std::nullopt);
  EXPECT_EQ(CompanionStarts(), 1);
}

// What writes of a run killed by the user left is removed at the next start; only temporaries of
// the program's own files go.
TEST_F(ZelvorProcess, AStartRemovesWhatTheWritesOfAKilledRunLeft) {
  const fs::path userDir = home_.DataHome() / "VX270LX_MQ4417";
  const std::vector<fs::path> leftOver = {
      home_.ConfigHome() / "zelvor" / ".registry.reg.k1Ll3d",
      userDir / ".$Profile0.a8Bc2Q",
      userDir / ".wskb.ini.zz00ZZ",
      userDir / ".UserDengColor_2.userd.Q1w2E3",
      home_.DataHome() / ".VX270LX_MQ4417.0aZ9bY" / "UserDengColor_0.userd",
      home_.DataHome() / "zelvor-vkbd" / ".keyboard.bin.Mm5Nn6"};
  const std::vector<fs::path> others = {userDir / ".notes.txt.a8Bc2Q", userDir / "$Profile0.keep",
                                        home_.ConfigHome() / "zelvor" / ".registry.reg.old"};
  for (const fs::path& file : leftOver) zelvor_test::WriteFile(file, "half written");
  for (const fs::path& file : others) zelvor_test::WriteFile(file, "the user's");
  StartInstance({"/Start"});
  for (const fs::path& file : leftOver) EXPECT_FALSE(fs::exists(file)) << file;
  EXPECT_FALSE(fs::exists(home_.DataHome() / ".VX270LX_MQ4417.0aZ9bY"));
  for (const fs::path& file : others) EXPECT_TRUE(fs::exists(file)) << file;
}

// The count stays at 1 because the only start noted is the first instance's own.
TEST_F(ZelvorProcess, ASecondLaunchHandsOverAndEndsWithoutStartingTheCompanion) {
  StartInstance({"/Start"});
  const zelvor_test::ProcessOutcome second = Launch({});
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(InstanceEnded(300ms), std::nullopt);
  EXPECT_EQ(CompanionStarts(), 1);
}

// The switch is passed in capitals here, which also shows that its case does not matter. Exit code
// 0 and the vanished socket tell an orderly end from a killed process.
TEST_F(ZelvorProcess, KillEndsTheRunningInstanceInOrder) {
  StartInstance({"/Start"});
  const zelvor_test::ProcessOutcome killer = Launch({"/KILL"});
  EXPECT_EQ(killer.exitCode, 0);
  EXPECT_EQ(InstanceEnded(5000ms), 0);
  EXPECT_FALSE(fs::exists(home_.Root() / "run" / "QT40M17B.sock"));
  EXPECT_EQ(CompanionStarts(), 1);  // the "/Kill" launch started none
}

TEST_F(ZelvorProcess, KillWithNoInstanceRunningBecomesTheInstance) {
  StartInstanceElsewhere();
  StartInstance({"/Kill", "/Start"});
  EXPECT_EQ(InstanceEnded(500ms), std::nullopt);
  EXPECT_EQ(CompanionStarts(), 1);
  EXPECT_TRUE(ElsewhereRunsOn());
}

TEST_F(ZelvorProcess, HelpAndVersionPrintAndEndWithoutTouchingTheLockOrTheKeyboard) {
  for (bool display : {true, false}) {
    for (const char* arg : {"--help", "-h", "--HELP", "--version"}) {
      SCOPED_TRACE(std::string(arg) + (display ? "" : " without a display"));
      // With a display, "/Start" goes first to show that a help or version switch later on the
      // line wins over it and no companion is started.
      const zelvor_test::ProcessOutcome run =
          display ? Launch({"/Start", arg}) : LaunchWithoutDisplay({arg});
      EXPECT_EQ(run.exitCode, 0) << run.output;
      if (std::string_view(arg) == "--version") {
        EXPECT_EQ(run.output, "zelvor " ZELVOR_VERSION "\n");
      } else {
        // The s suffix makes these std::string, so that they fit in one list with the paths built
        // at run time.
        for (const std::string& part : {"/Start"s, "/Kill"s, "ZELVOR_HIDSERV"s, "DISPLAY"s,
                                        (home_.ConfigHome() / "zelvor" / "registry.reg").string(),
                                        (home_.DataHome() / "VX270LX_MQ4417").string()}) {
          EXPECT_NE(run.output.find(part), std::string::npos) << part << " in:\n" << run.output;
        }
      }
      // Checked after each run, so a trace is blamed on the switch that left it.
      EXPECT_EQ(Traces(), std::vector<fs::path>{});
    }
  }
  EXPECT_EQ(CompanionStarts(), 0);
}

TEST_F(ZelvorProcess, WithoutADisplayItSaysSoInOneLineAndEndsWithOne) {
  StartInstanceElsewhere();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"/Start"}, {"/Kill", "/Start"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const zelvor_test::ProcessOutcome run = LaunchWithoutDisplay(args);
    EXPECT_EQ(run.exitCode, 1);  // ended by itself, not by a signal
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find("zelvor: needs a desktop session"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(home_.Root() / "run" / "QT40M17B.lock"));
  }
  EXPECT_EQ(CompanionStarts(), 0);
  EXPECT_TRUE(ElsewhereRunsOn());
}

// The handover has to come before the need for a display; otherwise both launches would end with 1
// as in the test above.
TEST_F(ZelvorProcess, WithoutADisplayItStillHandsOverToTheRunningInstance) {
  StartInstance({"/Start"});
  const zelvor_test::ProcessOutcome opener = LaunchWithoutDisplay({});
  EXPECT_EQ(opener.exitCode, 0) << opener.output;
  EXPECT_EQ(InstanceEnded(300ms), std::nullopt);
  const zelvor_test::ProcessOutcome killer = LaunchWithoutDisplay({"/Kill"});
  EXPECT_EQ(killer.exitCode, 0) << killer.output;
  EXPECT_EQ(killer.output, "");
  EXPECT_EQ(InstanceEnded(5000ms), 0);
  EXPECT_EQ(CompanionStarts(), 1);
}

TEST_F(ZelvorProcess, AMissingHidServiceLibraryEndsAtOnceWithZeroAndNoMessage) {
  env_.emplace_back("ZELVOR_HIDSERV", "libHidServNowhere.so");
  // The entry is found by its value, since the name now occurs twice. It must be there, because
  // erasing the end iterator is undefined.
  env_.erase(std::find_if(env_.begin(), env_.end(),
                          [](const auto& e) { return e.second == "libHidServVirtual.so"; }));
  const zelvor_test::ProcessOutcome run = Launch({"/Start"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "");
}

}  // namespace
