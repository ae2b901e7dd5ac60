// zelvorctl desktop install: puts the desktop's half of following the focus in place for the
// user. On KDE Plasma that is a KWin script, on GNOME a GNOME Shell extension; each tells the
// running program of every window activated, over the session bus. The parts lie in the program
// folder's share/zelvor and are copied into the user's data folder, then enabled. Programs the
// desktop brings (kwriteconfig5, dbus-send, gsettings) are run with argument vectors, never a
// shell.
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "command_options.hpp"
#include "commands.hpp"
#include "platform/program_dir.hpp"
#include "platform/user_dirs.hpp"

extern char** environ;

namespace zelvorctl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kKwinScript = "zelvor-focus";
constexpr std::string_view kShellExtension = "zelvor-focus@zelvor.org";

struct Outcome {
  int exitCode = -1;  // -1: it could not be started, or a signal ended it
  std::string output;
};

// Runs a program found on the PATH and waits for it; what it writes to standard output is kept,
// what it writes to standard error goes nowhere.
Outcome RunProgram(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  Outcome outcome;
  char buffer[4096];
  for (ssize_t n; started == 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) outcome.output.append(buffer, static_cast<size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  close(pipeFds[0]);
  if (started != 0) return outcome;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  return outcome;
}

bool Succeeds(const std::vector<std::string>& words) { return RunProgram(words).exitCode == 0; }

// The desktop part's folder in the program folder, copied over the user's copy. False, said why,
// when it cannot be.
bool CopyPart(const fs::path& part, const fs::path& to) {
  const fs::path from = platform::ProgramDir() / "share" / "zelvor" / part;
  std::error_code error;
  if (!fs::is_directory(from, error)) {
    std::cerr << "zelvorctl desktop: " << from.string() << " is missing from the program folder\n";
    return false;
  }
  fs::create_directories(to, error);
  if (!error) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  }
  if (error) {
    std::cerr << "zelvorctl desktop: cannot copy " << from.string() << " to " << to.string()
              << ": " << error.message() << '\n';
    return false;
  }
  return true;
}

// KWin starts the scripts enabled in kwinrc when the session starts; a KWin that runs already is
// asked over the session bus to load the script (again, after an update) at once.
int InstallKwinScript() {
  const fs::path folder = platform::DataHome() / "kwin" / "scripts" / kKwinScript;
  if (!CopyPart(fs::path("kwin") / kKwinScript, folder)) return kExitFailed;
  std::cout << "zelvorctl desktop: the KWin script is in " << folder.string() << '\n';
  const std::string id(kKwinScript);
  if (!Succeeds({"kwriteconfig5", "--file", "kwinrc", "--group", "Plugins", "--key",
                 id + "Enabled", "true"})) {
    std::cerr << "zelvorctl desktop: kwriteconfig5 could not enable it; enable \"Zelvor keyboard: "
                 "profiles by application\" in System Settings, Window Management, KWin Scripts\n";
    return kExitFailed;
  }
  const std::vector<std::string> scripting = {"dbus-send", "--session", "--print-reply",
                                              "--dest=org.kde.KWin", "/Scripting"};
  auto callScripting = [&](std::vector<std::string> call) {
    std::vector<std::string> words = scripting;
    words.insert(words.end(), call.begin(), call.end());
    return Succeeds(words);
  };
  callScripting({"org.kde.kwin.Scripting.unloadScript", "string:" + id});
  const std::string main = (folder / "contents" / "code" / "main.js").string();
  if (callScripting({"org.kde.kwin.Scripting.loadScript", "string:" + main, "string:" + id}) &&
      callScripting({"org.kde.kwin.Scripting.start"})) {
    std::cout << "zelvorctl desktop: it is enabled and runs now\n";
  } else {
    std::cout << "zelvorctl desktop: it is enabled; KWin starts it at your next login\n";
  }
  return kExitOk;
}

// The UUIDs of gsettings' printed string list ("['a@b', 'c@d']", "@as []"); nothing when it
// holds a string that is not a plain UUID.
std::optional<std::vector<std::string>> UuidList(const std::string& printed) {
  static const std::regex item("'([A-Za-z0-9@._-]*)'");
  std::vector<std::string> uuids;
  std::string rest = printed;
  for (std::smatch match; std::regex_search(rest, match, item); rest = match.suffix()) {
    if (match.prefix().str().find_first_of("'\"\\") != std::string::npos) return std::nullopt;
    uuids.push_back(match[1]);
  }
  if (rest.find_first_of("'\"\\") != std::string::npos) return std::nullopt;
  return uuids;
}

std::string PrintedList(const std::vector<std::string>& uuids) {
  std::string text = "[";
  for (const std::string& uuid : uuids) text += (text.size() > 1 ? ", '" : "'") + uuid + "'";
  return text + "]";
}

std::optional<std::vector<std::string>> EnabledExtensions() {
  const Outcome enabled = RunProgram({"gsettings", "get", "org.gnome.shell", "enabled-extensions"});
  if (enabled.exitCode != 0) return std::nullopt;
  return UuidList(enabled.output);
}

// GNOME Shell loads the extensions named in its enabled-extensions setting. One it found at login
// (an update) is enabled at once when the setting changes; a new one is found at the next login.
int InstallShellExtension() {
  const fs::path folder = platform::DataHome() / "gnome-shell" / "extensions" / kShellExtension;
  if (!CopyPart(fs::path("gnome-shell") / kShellExtension, folder)) return kExitFailed;
  std::cout << "zelvorctl desktop: the GNOME Shell extension is in " << folder.string() << '\n';
  std::optional<std::vector<std::string>> uuids = EnabledExtensions();
  if (!uuids) {
    std::cerr << "zelvorctl desktop: gsettings cannot read GNOME Shell's enabled extensions; "
                 "enable \"Zelvor keyboard: profiles by application\" in the Extensions program\n";
    return kExitFailed;
  }
  const std::string uuid(kShellExtension);
  if (std::find(uuids->begin(), uuids->end(), uuid) == uuids->end()) {
    uuids->push_back(uuid);
    // gsettings also ends well when the settings service could not store the change.
    Succeeds({"gsettings", "set", "org.gnome.shell", "enabled-extensions", PrintedList(*uuids)});
    uuids = EnabledExtensions();
    if (!uuids || std::find(uuids->begin(), uuids->end(), uuid) == uuids->end()) {
      std::cerr << "zelvorctl desktop: gsettings could not enable it\n";
      return kExitFailed;
    }
  }
  std::cout << "zelvorctl desktop: it is enabled; GNOME Shell starts a new extension at your next "
               "login\n";
  return kExitOk;
}

// The desktop XDG_CURRENT_DESKTOP names ("KDE", "ubuntu:GNOME"), as the command line names it.
std::string CurrentDesktop() {
  const char* current = std::getenv("XDG_CURRENT_DESKTOP");
  std::string names = current ? current : "";
  for (char& c : names) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (size_t start = 0; start <= names.size();) {
    const size_t end = std::min(names.find(':', start), names.size());
    const std::string name = names.substr(start, end - start);
    if (name == "kde" || name == "gnome") return name;
    start = end + 1;
  }
  return {};
}

}  // namespace

int DesktopCommand(const Args& args) {
  if (args.empty() || args[0] != "install" || args.size() > 2) {
    return UsageError("desktop", "expected 'install' and at most a desktop, kde or gnome");
  }
  const std::string desktop = args.size() == 2 ? args[1] : CurrentDesktop();
  if (desktop == "kde") return InstallKwinScript();
  if (desktop == "gnome") return InstallShellExtension();
  if (args.size() == 2) return UsageError("desktop", "unknown desktop '" + desktop + "'");
  return UsageError("desktop", "XDG_CURRENT_DESKTOP names neither KDE nor GNOME; name one");
}

}  // namespace zelvorctl
