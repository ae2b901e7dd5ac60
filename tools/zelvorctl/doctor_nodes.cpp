// The doctor's checks of the keyboard's hidraw nodes: what each carries, whether this user can
// open the ones the program needs and, when not, why: the rule, udev, the seat or another program.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "doctor_checks.hpp"
#include "hidserv/abi/unit_id.hpp"
#include "hidserv/hidraw/node_units.hpp"
#include "hidserv/hidraw/report_descriptor.hpp"

namespace zelvorctl {
namespace {

namespace fs = std::filesystem;
using hidserv::hidraw::HidrawNodeInfo;
using hidserv::hidraw::NodeUnits;

constexpr const char* kRuleName = "70-zelvor-keyboard.rules";
constexpr const char* kHelperName = "zelvor-hidraw-units";
// Where udev reads rules, in its order of precedence, and where it runs helpers from.
constexpr const char* kRuleDirs[] = {"etc/udev/rules.d", "run/udev/rules.d",
                                     "usr/local/lib/udev/rules.d", "usr/lib/udev/rules.d",
                                     "lib/udev/rules.d"};
constexpr const char* kHelperDirs[] = {"usr/lib/udev", "lib/udev"};

// A file that cannot be opened reads as an empty string, so callers treat missing and empty alike.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A path below the tree's root as the system names it.
std::string Shown(const DoctorSetup& setup, const fs::path& path) {
  // With the root /tmp/t, /tmp/t/dev/hidraw1 is shown as /dev/hidraw1. A path outside the root
  // would begin with ".." and is shown unchanged.
  const fs::path relative = path.lexically_relative(setup.tree.root);
  return relative.empty() || *relative.begin() == ".." ? path.string() : "/" + relative.string();
}

// Names the installed script when it lies below the program's folder, and otherwise the one in a
// source tree, given relative to that tree.
std::string RuleInstallStep(const DoctorSetup& setup) {
  const fs::path installed = setup.programDir / "share/zelvor/install-udev-rule";
  const std::string script =
      fs::exists(installed) ? installed.string() : "scripts/install-udev-rule";
  return "run as root: " + script + " (or install the zelvor package)";
}

constexpr const char* kReapplyStep =
    "plug the keyboard in again, or run as root: udevadm trigger --subsystem-match=hidraw "
    "--action=change";

// What udev recorded of a node: its tags and the units our helper named.
struct UdevRecord {
  bool known = false;  // udev has a record of the node
  bool uaccess = false;
  std::string units;
};

// Gives the node's number as "major:minor", the form udev uses in its database file names, or an
// empty string when sysfs offers neither source.
std::string DeviceNumber(const DoctorSetup& setup, const std::string& name) {
  const fs::path entry = setup.tree.HidrawClassDir() / name;
  std::string number = ReadText(entry / "dev");
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
  if (!number.empty()) return number;
  // Without a "dev" file the number is put together from the uevent lines: MAJOR=240 and MINOR=3
  // give "240:3". Both must be present, as half a number names no record.
  std::istringstream lines(ReadText(entry / "uevent"));
  std::string line, major, minor;
  while (std::getline(lines, line)) {
    if (line.rfind("MAJOR=", 0) == 0) major = line.substr(6);
    if (line.rfind("MINOR=", 0) == 0) minor = line.substr(6);
  }
  return major.empty() || minor.empty() ? std::string() : major + ":" + minor;
}

// Yields a default record, with `known` and `uaccess` false, when the number or the database file
// is missing. To the callers that looks the same as a node the rule was not applied to.
UdevRecord ReadUdevRecord(const DoctorSetup& setup, const std::string& name) {
  UdevRecord record;
  const std::string number = DeviceNumber(setup, name);
  if (number.empty()) return record;
  // The "c" marks a character device, so number 240:3 is looked up in run/udev/data/c240:3.
  std::ifstream in(setup.tree.root / "run/udev/data" / ("c" + number));
  if (!in) return record;
  record.known = true;
  std::string line;
  while (std::getline(in, line)) {
    // udev's database lists tags under G and the currently valid ones under Q; either line counts
    // as the seat's access tag.
    if (line == "G:uaccess" || line == "Q:uaccess") record.uaccess = true;
    if (line.rfind("E:ZELVOR_UNITS=", 0) == 0) record.units = line.substr(15);
  }
  return record;
}

// The first folder that has the file wins, so a copy in etc hides one in usr/lib, matching udev's
// own precedence.
std::optional<fs::path> FindRule(const DoctorSetup& setup) {
  for (const char* dir : kRuleDirs) {
    const fs::path path = setup.tree.root / dir / kRuleName;
    if (fs::exists(path)) return path;
  }
  return std::nullopt;
}

std::optional<fs::path> FindHelper(const DoctorSetup& setup) {
  for (const char* dir : kHelperDirs) {
    const fs::path path = setup.tree.root / dir / kHelperName;
    // A helper that is present but not executable is passed over, since udev could not run it.
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return std::nullopt;
}

// The user the seat's active session belongs to, as logind records it.
std::optional<uid_t> ActiveSeatUser(const DoctorSetup& setup) {
  std::istringstream lines(ReadText(setup.tree.root / "run/systemd/seats/seat0"));
  std::string line;
  while (std::getline(lines, line)) {
    // 11 is the length of "ACTIVE_UID=". When the file or the line is missing the loop runs out,
    // and the caller reads the empty result as a seat with no active session.
    if (line.rfind("ACTIVE_UID=", 0) == 0) return static_cast<uid_t>(std::stoul(line.substr(11)));
  }
  return std::nullopt;
}

// "command, consumer and LED units", "keystrokes only", "keystrokes and the LED unit".
std::string Carried(const NodeUnits& units) {
  std::vector<std::string> names;
  if (units.command) names.push_back("command");
  if (units.consumer) names.push_back("consumer");
  if (units.led) names.push_back("LED");
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The separator goes before each name except the first: " and " before the last, a comma
    // otherwise. Three names give "command, consumer and LED", two give "command and LED".
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  }
  if (!text.empty()) text += names.size() == 1 ? " unit" : " units";
  // From here an empty `text` means the node carries no unit the program uses, which leaves either
  // plain keystrokes or nothing of interest.
  if (!units.keystrokes) return text.empty() ? "none of the program's units" : text;
  return text.empty() ? "keystrokes only" : "keystrokes and the " + text;
}

// The programs that hold the node open, as "name (pid N)".
std::string Holders(const DoctorSetup& setup, const HidrawNodeInfo& node) {
  // Links below /proc name the device as the system does, without the tree's root, so the
  // comparison needs the shown form of the path.
  const std::string target = Shown(setup, node.devNode);
  std::string holders;
  std::error_code ec;
  for (const auto& process : fs::directory_iterator(setup.tree.root / "proc", ec)) {
    const std::string pid = process.path().filename().string();
    // Process folders have purely numeric names; this skips entries such as "self" and "meminfo".
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code fdError;
    // The error code turns an fd folder this user may not read, as with other users' processes,
    // into an empty loop instead of an exception. Such holders stay unseen, which is why the
    // result can be just "another program".
    for (const auto& fd : fs::directory_iterator(process.path() / "fd", fdError)) {
      std::error_code linkError;
      if (fs::read_symlink(fd.path(), linkError) != target) continue;
      std::string comm = ReadText(process.path() / "comm");
      if (!comm.empty() && comm.back() == '\n') comm.pop_back();
      holders += (holders.empty() ? "" : ", ") + comm + " (pid " + pid + ")";
      // One match is enough; without the break a process with several descriptors on the node
      // would be listed several times.
      break;
    }
  }
  return holders.empty() ? "another program" : holders;
}

// Why this user may not open a node that the rule, if it worked, would have given the seat.
DoctorCheck WhyNotPermitted(const DoctorSetup& setup, const HidrawNodeInfo& node,
                            const UdevRecord& record, DoctorCheck check) {
  // The cases follow the chain by which access is granted: rule, helper, tag on the node, active
  // session, right user. Each branch assumes the earlier links hold, so the first broken one is
  // reported, and reordering them would blame the wrong step. `check` arrives with its finding
  // begun, and each branch appends the reason.
  if (!FindRule(setup)) {
    check.finding += ": no udev rule for the keyboard is installed";
    check.fix = RuleInstallStep(setup);
  } else if (!FindHelper(setup)) {
    check.finding += ": the udev rule is installed, but its helper zelvor-hidraw-units is not";
    check.fix = RuleInstallStep(setup);
  } else if (!record.uaccess) {
    check.finding += ": the udev rule is installed but was not applied to " + node.name +
                     " since the keyboard was plugged in";
    check.fix = kReapplyStep;
  } else if (const std::optional<uid_t> seatUser = ActiveSeatUser(setup); !seatUser) {
    check.finding +=
        ": udev gives the node to the user at the seat, but no seat has an active "
        "session (systemd-logind keeps none)";
    check.fix = "run the program in a desktop session logged in at the seat";
  } else if (*seatUser != setup.uid) {
    check.finding += ": udev gives the node to the seat's active user, uid " +
                     std::to_string(*seatUser) + ", not to you (uid " + std::to_string(setup.uid) +
                     ")";
    check.fix = "switch to your session at the seat, or run the program in the active session";
  } else {
    // All links hold and access is still refused, so the node's owner and mode are shown as
    // evidence. The mode is printed as four octal digits, for example 0600, and stays "?" if stat
    // fails.
    struct stat st {};
    char mode[8] = "?";
    if (stat(node.devNode.c_str(), &st) == 0)
      std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    check.finding += ": the node (owner uid " + std::to_string(st.st_uid) + ", mode " + mode +
                     ") carries no access list for you yet";
    check.fix = kReapplyStep;
  }
  return check;
}

// Decides in three steps: whether the descriptor can be parsed, whether the node carries a unit
// the program needs, and whether this user can open it. Only the last step touches the device
// node; the error it leaves chooses the explanation.
DoctorCheck CheckNode(const DoctorSetup& setup, const HidrawNodeInfo& node) {
  DoctorCheck check{node.name, false, {}, {}};
  const auto descriptor = hidserv::hidraw::ParseReportDescriptor(node.reportDescriptor);
  if (!descriptor) {
    check.finding = "its report descriptor cannot be read, so the program does not use it";
    check.fix =
        "plug the keyboard in again; if this stays, send the output of "
        "'zelvorctl doctor --record FILE' with a report";
    return check;
  }
  const NodeUnits units = hidserv::hidraw::UnitsOf(*descriptor);
  const UdevRecord record = ReadUdevRecord(setup, node.name);
  const std::string shownNode = Shown(setup, node.devNode);
  check.finding = Carried(units);
  if (!units.AnyUnit()) {
    // For a node the program does not need the test is reversed: being closed is right, and the
    // seat's access tag on it is the failure. Installing the current rule is then the remedy.
    check.ok = !record.uaccess;
    check.finding += record.uaccess ? "; yet udev opened it to the seat's user, as an older rule "
                                      "of the keyboard did"
                                    : "; kept closed, the program does not use it";
    if (record.uaccess) check.fix = RuleInstallStep(setup);
    return check;
  }
  // Cleared so that an opener that fails without setting errno does not leave an earlier call's
  // error to be reported as its own.
  errno = 0;
  const int fd = setup.opener(node.devNode);
  if (fd >= 0) {
    // The open was only a trial; closing at once keeps the doctor from holding the node itself.
    close(fd);
    check.ok = true;
    check.finding += "; you can open " + shownNode;
    if (record.uaccess) check.finding += ", which the rule opened to the seat's user";
    if (units.keystrokes)
      check.finding += " (its keystrokes too: they share the node with a unit the program needs)";
    return check;
  }
  // Saved at once, because the string building and calls that follow may change errno.
  const int error = errno;
  check.finding += "; you cannot open " + shownNode + " (" + std::strerror(error) + ")";
  // Only refused permission leads to the rule, udev and seat; the other errors have causes outside
  // that chain and are dealt with below.
  if (error == EACCES || error == EPERM) return WhyNotPermitted(setup, node, record, check);
  if (error == EBUSY) {
    check.finding += ": " + Holders(setup, node) + " holds it";
    check.fix = "end that program, then start this one again";
  } else if (error == ENOENT || error == ENODEV || error == ENXIO) {
    check.finding += ": the device node is missing";
    check.fix = "plug the keyboard in again";
  } else {
    check.fix = "plug the keyboard in again";
  }
  return check;
}

DoctorCheck CheckRule(const DoctorSetup& setup) {
  const std::optional<fs::path> rule = FindRule(setup);
  if (!rule)
    return {"udev rule", false, kRuleName + std::string(" is not installed"),
            RuleInstallStep(setup)};
  // A rule is told apart by its text: one that never mentions the helper cannot pick nodes by
  // their units, so it is reported as the older kind even though it is installed.
  if (ReadText(*rule).find(kHelperName) == std::string::npos) {
    return {"udev rule", false,
            Shown(setup, *rule) +
                " is an older rule that opens every node of the keyboard, its "
                "keystrokes included",
            RuleInstallStep(setup)};
  }
  const std::optional<fs::path> helper = FindHelper(setup);
  if (!helper) {
    return {"udev rule", false,
            Shown(setup, *rule) + " is installed, but its helper " + kHelperName +
                " is not in udev's program folder, /lib/udev",
            RuleInstallStep(setup)};
  }
  // Passing means the files are in place; whether the rule took effect on a given node is judged
  // in CheckNode from udev's record.
  return {
      "udev rule", true, Shown(setup, *rule) + ", with its helper " + Shown(setup, *helper), {}};
}

}  // namespace

std::vector<DoctorCheck> CheckKeyboardAccess(const DoctorSetup& setup) {
  std::vector<DoctorCheck> checks;
  const std::vector<HidrawNodeInfo> nodes =
      hidserv::hidraw::EnumerateHidrawNodes(setup.tree, hidserv::kVendorId, hidserv::kProductId);
  if (nodes.empty()) {
    checks.push_back({"keyboard", false, "no hidraw node of USB 0C45:5004 is in /sys/class/hidraw",
                      "plug the keyboard in (lsusb should then list 0c45:5004)"});
  } else {
    std::string names;
    // Each name brings its own leading space, so hidraw1 and hidraw2 read "hidraw nodes hidraw1
    // hidraw2".
    for (const HidrawNodeInfo& node : nodes) names += " " + node.name;
    checks.push_back({"keyboard", true, "USB 0C45:5004, hidraw nodes" + names, {}});
    for (const HidrawNodeInfo& node : nodes) checks.push_back(CheckNode(setup, node));
  }
  // The rule is checked even with no keyboard attached, so a missing installation shows up before
  // the keyboard is plugged in.
  checks.push_back(CheckRule(setup));
  return checks;
}

}  // namespace zelvorctl
