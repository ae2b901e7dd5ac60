// zelvorctl doctor on fake device trees: each way the keyboard can be out of reach gives its
// line and its fix, and the command's exit code says whether all is well.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>

#include "doctor_checks.hpp"
#include "fake_device_tree.hpp"
#include "support/run_process.hpp"

namespace zelvorctl {
namespace {

namespace fs = std::filesystem;
using hidserv::hidraw::testing::FakeDeviceTree;

// No errno value is 0, so the same parameter can carry either success or the error to report.
constexpr int kCanOpen = 0;
// Stands for somebody else at the seat. The case NotTheSeatsUser spells the number out in its
// expected text, so the two change together.
constexpr uid_t kOtherUser = 4242;

// Builds a fake device tree for each test and runs the checks on it. The helpers are public
// because the `arrange` functions in kCases work on the fixture from outside the class.
class DoctorTest : public ::testing::Test {
 public:
  void SetUp() override {
    runtime_ = tree_.Root() / "run/user/me";
    fs::create_directories(runtime_);
    // Set explicitly, since the mode of a new folder depends on the umask and the runtime folder
    // has to be 0700 to pass its check.
    fs::permissions(runtime_, fs::perms::owner_all);
  }

  // The checks as this user, whose opening of a node ends with `openError` (0: it opens).
  std::vector<DoctorCheck> Run(int openError) {
    DoctorSetup setup;
    setup.tree.root = tree_.Root();
    setup.programDir = ZELVOR_DIST_DIR;
    setup.library = fs::path(ZELVOR_DIST_DIR) / "libHidServ.so";
    setup.uid = getuid();
    setup.runtime.dir = runtime_;
    // Replaces the opening of device nodes, so a test can produce errors such as EACCES or EBUSY
    // without needing real permissions or a second program. errno is set right before returning
    // -1, as open() would leave it.
    setup.opener = [openError](const fs::path& node) {
      if (openError == kCanOpen) return open(node.c_str(), O_RDWR | O_CLOEXEC);
      errno = openError;
      return -1;
    };
    return RunDoctor(setup);
  }

  FakeDeviceTree& Tree() { return tree_; }
  // Lays down the rule and its helper together; the helper gets the execute bit as well. The
  // rule's text is a parameter so that a case can install a different rule than the shipped one.
  void InstallRule(const std::string& text) {
    tree_.WriteFile("etc/udev/rules.d/70-zelvor-keyboard.rules", text);
    tree_.WriteFile("usr/lib/udev/zelvor-hidraw-units", "#!/bin/sh\n");
    fs::permissions(tree_.Root() / "usr/lib/udev/zelvor-hidraw-units", fs::perms::owner_all);
  }
  void InstallOurRule() { InstallRule(ReadShippedRule()); }
  // What udev recorded of hidrawN after running the rule.
  void UdevRecord(int minor, bool uaccess) {
    // udev names its records by device type, major and minor number: UdevRecord(1, true) writes
    // c243:1, the record of hidraw1. With `uaccess` false the record exists but lacks the tag, as
    // for a device seen before the rule was installed.
    tree_.WriteFile("run/udev/data/c243:" + std::to_string(minor),
                    uaccess ? "E:ZELVOR_UNITS=command,consumer,led\nG:uaccess\nQ:uaccess\n"
                            : "E:ID_SEAT=seat0\n");
  }
  void ActiveSeatUser(uid_t uid) {
    // The session state as logind writes it, which tells whose session is active at the seat.
    tree_.WriteFile("run/systemd/seats/seat0",
                    "ACTIVE=c2\nACTIVE_UID=" + std::to_string(uid) + "\n");
  }

  // Reads the rule from the source tree, so the tests run against the text that ships and not a
  // copy. A file that cannot be opened gives an empty string, not an error.
  static std::string ReadShippedRule() {
    std::ifstream in(fs::path(ZELVOR_SOURCE_DIR) / "assets/udev/70-zelvor-keyboard.rules");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 protected:
  FakeDeviceTree tree_;
  // Filled in SetUp, as it lies below the root of `tree_`.
  fs::path runtime_;
};

// Returns the first check on the subject, or null if there is none. The pointer leads into
// `checks`, so that vector has to outlive it; the tests therefore keep the result of Run in a
// variable.
const DoctorCheck* Find(const std::vector<DoctorCheck>& checks, const std::string& subject) {
  for (const DoctorCheck& check : checks) {
    if (check.subject == subject) return &check;
  }
  return nullptr;
}

// Also true for an empty list, so it proves something only beside a check that was found.
bool AllOk(const std::vector<DoctorCheck>& checks) {
  return std::all_of(checks.begin(), checks.end(), [](const DoctorCheck& c) { return c.ok; });
}

struct Case {
  // Becomes the end of the test's name, where GoogleTest accepts no spaces or punctuation.
  const char* name;
  // Prepares the tree; runs before the checks.
  std::function<void(DoctorTest&)> arrange;
  // kCanOpen, or the errno with which opening a node fails.
  int openError;
  const char* subject;  // the check that tells
  // Expected of this check and also of the whole run, so a passing case allows no other check to
  // fail.
  bool ok;
  // A part of the expected text, not the whole of it.
  const char* finding;
  const char* fix;
};

class DoctorCaseTest : public DoctorTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DoctorCaseTest, SaysWhatIsWrongAndHowToMendIt) {
  const Case& c = GetParam();
  // Has to precede Run, which examines the tree as it stands at that moment.
  c.arrange(*this);
  const std::vector<DoctorCheck> checks = Run(c.openError);
  const DoctorCheck* check = Find(checks, c.subject);
  // Stops before the pointer is used if the doctor gave no check on this subject.
  ASSERT_NE(check, nullptr) << c.subject;
  EXPECT_EQ(check->ok, c.ok) << check->finding;
  EXPECT_NE(check->finding.find(c.finding), std::string::npos) << check->finding;
  EXPECT_NE(check->fix.find(c.fix), std::string::npos) << check->fix;
  // Matters most for EverythingRight, where it shows that no other check fails unnoticed.
  EXPECT_EQ(AllOk(checks), c.ok);
}

const Case kCases[] = {
    {"NoKeyboard", [](DoctorTest&) {}, kCanOpen, "keyboard", false,
     "no hidraw node of USB 0C45:5004", "plug the keyboard in"},
    {"NoRule", [](DoctorTest& t) { t.Tree().AddKeyboard(); }, EACCES, "hidraw1", false,
     "command, consumer and LED units; you cannot open /dev/hidraw1 (Permission denied): no udev "
     "rule for the keyboard is installed",
     "install-udev-rule"},
    {"RuleNotApplied",
     [](DoctorTest& t) {
       t.Tree().AddKeyboard();
       t.InstallOurRule();
       // The rule is installed, but the node's record has no uaccess tag: the state after
       // installing a rule without plugging in again.
       t.UdevRecord(1, false);
     },
     EACCES, "hidraw1", false, "was not applied to hidraw1 since the keyboard was plugged in",
     "udevadm trigger --subsystem-match=hidraw --action=change"},
    {"NotTheSeatsUser",
     [](DoctorTest& t) {
       t.Tree().AddKeyboard();
       t.InstallOurRule();
       t.UdevRecord(1, true);
       // The node was opened to the seat, yet the seat belongs to another uid than the one running
       // the checks.
       t.ActiveSeatUser(kOtherUser);
     },
     EACCES, "hidraw1", false, "the seat's active user, uid 4242, not to you",
     "switch to your session"},
    {"RootsNodeWithoutAccessList",
     [](DoctorTest& t) {
       t.Tree().AddKeyboard();
       t.InstallOurRule();
       t.UdevRecord(1, true);
       // Rule, tag and seat are all in order here, so the refused opening can only be put down to
       // the node itself.
       t.ActiveSeatUser(getuid());
     },
     EACCES, "hidraw1", false, "carries no access list for you", "plug the keyboard in again"},
    {"AnotherProgramHoldsIt",
     [](DoctorTest& t) {
       t.Tree().AddKeyboard();
       t.InstallOurRule();
       t.Tree().WriteFile("proc/42/comm", "keyhog\n");
       fs::create_directories(t.Tree().Root() / "proc/42/fd");
       // The holder is found through the links in its fd folder. The target is the plain /dev path
       // without the tree's root, just as a real /proc shows it.
       fs::create_symlink("/dev/hidraw1", t.Tree().Root() / "proc/42/fd/7");
     },
     EBUSY, "hidraw1", false, "keyhog (pid 42) holds it", "end that program"},
    {"OlderRuleOpensTheKeystrokes",
     [](DoctorTest& t) {
       t.Tree().AddKeyboard();
       // This rule tags every hidraw node of the keyboard, including the one carrying keystrokes.
       // The case fails although nodes can be opened, because hidraw0 being open is itself the
       // finding.
       t.InstallRule("SUBSYSTEM==\"hidraw\", KERNELS==\"*:0C45:5004.*\", TAG+=\"uaccess\"\n");
       t.UdevRecord(0, true);
     },
     kCanOpen, "hidraw0", false, "keystrokes only; yet udev opened it", "install-udev-rule"},
    {"EverythingRight",
     [](DoctorTest& t) {
       t.Tree().AddKeyboard();
       t.InstallOurRule();
       // The keystroke node stays without the tag and the command node has it, which is what the
       // shipped rule should lead to.
       t.UdevRecord(0, false);
       t.UdevRecord(1, true);
     },
     kCanOpen, "hidraw1", true, "you can open /dev/hidraw1, which the rule opened to the seat's",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Trees, DoctorCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoctorTest, KeepsTheKeystrokeNodeClosedAndNamesTheRuleWhenAllIsWell) {
  tree_.AddKeyboard();
  InstallOurRule();
  UdevRecord(1, true);
  const std::vector<DoctorCheck> checks = Run(kCanOpen);
  EXPECT_EQ(Find(checks, "hidraw0")->finding,
            "keystrokes only; kept closed, the program does "
            "not use it");
  // The paths are reported as they are on a real system, without the root of the fake tree.
  EXPECT_EQ(Find(checks, "udev rule")->finding,
            "/etc/udev/rules.d/70-zelvor-keyboard.rules, with its helper "
            "/usr/lib/udev/zelvor-hidraw-units");
  EXPECT_TRUE(Find(checks, "library")->ok);
  EXPECT_TRUE(Find(checks, "runtime folder")->ok);
}

TEST_F(DoctorTest, NamesTheRuntimeFolderProblemAndALibraryThatDoesNotLoad) {
  DoctorSetup setup;
  setup.tree.root = tree_.Root();
  setup.programDir = ZELVOR_DIST_DIR;
  // Never created, so loading it has to fail.
  setup.library = tree_.Root() / "libMissing.so";
  // The problem is handed in ready-made instead of being provoked with a real folder; the checks
  // should pass it on word for word and add the fix.
  setup.runtime.problem = "XDG_RUNTIME_DIR /run/user/7 is open to others (mode 0755, must be 0700)";
  setup.opener = [](const fs::path&) { return -1; };
  const std::vector<DoctorCheck> checks = RunDoctor(setup);
  EXPECT_FALSE(Find(checks, "library")->ok);
  EXPECT_NE(Find(checks, "library")->finding.find("libMissing.so cannot be used"),
            std::string::npos);
  EXPECT_EQ(Find(checks, "runtime folder")->finding, setup.runtime.problem);
  EXPECT_NE(Find(checks, "runtime folder")->fix.find("chmod 700"), std::string::npos);
}

// The command itself: its lines, its JSON and its exit code, on a tree of its own.
TEST_F(DoctorTest, CommandEndsWithOneOnlyWhenACheckFails) {
  const std::string zelvorctl = std::string(ZELVOR_DIST_DIR) + "/zelvorctl";
  const std::vector<std::pair<std::string, std::string>> env = {
      {"XDG_RUNTIME_DIR", runtime_.string()}, {"ZELVOR_HIDSERV", "libHidServ.so"}};
  // The tree has no keyboard yet, so this first run has to fail.
  const auto missing = zelvor_test::RunProcess(zelvorctl, {"doctor", "--root", tree_.Root()}, env);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("FAIL keyboard: no hidraw node of USB 0C45:5004 is in "
                                "/sys/class/hidraw. Fix: plug the keyboard in"),
            std::string::npos)
      << missing.output;

  // The same tree is now completed, so that the changed exit code comes from the keyboard and its
  // rule alone.
  tree_.AddKeyboard();
  InstallOurRule();
  UdevRecord(1, true);
  // A separate process cannot be given the fixture's opener, so the command opens the nodes of the
  // tree itself.
  const auto well =
      zelvor_test::RunProcess(zelvorctl, {"doctor", "--json", "--root", tree_.Root()}, env);
  EXPECT_EQ(well.exitCode, 0) << well.output;
  // The match includes the line break and the indentation, so a change in how the JSON is laid out
  // shows up here.
  EXPECT_NE(well.output.find("\"ok\": true,\n  \"checks\": ["), std::string::npos) << well.output;
  EXPECT_NE(well.output.find("\"check\": \"hidraw1\""), std::string::npos);
}

}  // namespace
}  // namespace zelvorctl
