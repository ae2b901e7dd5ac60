// zelvorctl run: a command runs with a profile of its own. The profile is made active, the command
// runs with zelvorctl waiting for it and passing on the signals sent to zelvorctl, and the profile
// that was active before comes back when the command ends, however it ends.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "attached_keyboard.hpp"
#include "command_options.hpp"
#include "commands.hpp"
#include "device/result_codes.hpp"
#include "running_program.hpp"

namespace zelvorctl {
namespace {

// As a shell ends: 127 for a command not found, 126 for one that cannot be run, 128 + the signal
// for one killed by a signal.
constexpr int kExitNotFound = 127;
constexpr int kExitCannotRun = 126;
constexpr int kExitSignalBase = 128;

constexpr int kPassedOn[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2};

volatile sig_atomic_t commandPid = 0;

// A signal a process sent is passed on. One the terminal sent (Ctrl+C) reached the command
// already, since it is in the same foreground process group, and is not sent a second time.
void PassOn(int signal, siginfo_t* info, void*) {
  const bool fromTerminal = info && info->si_code == SI_KERNEL;
  if (commandPid > 0 && !fromTerminal) kill(commandPid, signal);
}

void SetHandlers(bool passOn) {
  struct sigaction action {};
  if (passOn) {
    action.sa_sigaction = PassOn;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
  } else {
    action.sa_handler = SIG_DFL;
  }
  sigemptyset(&action.sa_mask);
  for (int signal : kPassedOn) sigaction(signal, &action, nullptr);
}

// The profile that was active, after making `profile` active; none (said why) when the keyboard is
// missing or refused, with the exit code to end with.
std::optional<int> SwitchTo(int profile, int& exitCode) {
  auto session = OpenAttachedKeyboard(exitCode);
  if (!session) return std::nullopt;
  const std::optional<int> before = ProfileOrActive(std::nullopt, session->Commands());
  if (!before) {
    exitCode = kExitFailed;
    return std::nullopt;
  }
  if (const int result = session->Commands().SetActiveProfile(profile); result != device::kOk) {
    exitCode = RefusedBy("profile " + std::to_string(profile + 1), result);
    return std::nullopt;
  }
  TellRunningProgram();
  return before;
}

void Restore(int profile) {
  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
  if (!session) return;
  if (const int result = session->Commands().SetActiveProfile(profile); result != device::kOk) {
    RefusedBy("profile " + std::to_string(profile + 1) + " back", result);
    return;
  }
  TellRunningProgram();
}

// Starts the command with the signals blocked until the handlers are there, so that none sent
// in between is lost. The error of an exec that failed comes back through a pipe closed by a
// successful one.
pid_t Start(const std::vector<std::string>& command, int& execError) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) {
    execError = errno;
    return -1;
  }
  sigset_t all, previous;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &previous);
  const pid_t pid = fork();
  if (pid == 0) {
    SetHandlers(false);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    close(errorPipe[0]);
    execvp(argv[0], argv.data());
    const int error = errno;
    // Nothing else can be done about a write that fails here.
    (void)!write(errorPipe[1], &error, sizeof error);
    _exit(kExitNotFound);
  }
  close(errorPipe[1]);
  if (pid > 0) {
    commandPid = pid;
    SetHandlers(true);
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  execError = pid < 0 ? errno : 0;
  if (pid > 0) {
    ssize_t n;
    while ((n = read(errorPipe[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    if (n != sizeof execError) execError = 0;
  }
  close(errorPipe[0]);
  return pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return kExitCannotRun;
  }
  commandPid = 0;
  SetHandlers(false);
  if (WIFSIGNALED(status)) return kExitSignalBase + WTERMSIG(status);
  return WEXITSTATUS(status);
}

int Run(const std::vector<std::string>& command) {
  int execError = 0;
  const pid_t pid = Start(command, execError);
  if (pid < 0) {
    std::cerr << "zelvorctl run: cannot start '" << command[0] << "': " << strerror(execError)
              << '\n';
    return kExitCannotRun;
  }
  const int exitCode = WaitFor(pid);
  if (execError != 0) {
    std::cerr << "zelvorctl run: cannot run '" << command[0] << "': " << strerror(execError)
              << '\n';
    return execError == ENOENT ? kExitNotFound : kExitCannotRun;
  }
  return exitCode;
}

}  // namespace

int RunCommand(const Args& args) {
  // zelvorctl run --profile N -- COMMAND...: everything after "--" is the command's, untouched.
  if (args.size() < 4 || args[0] != "--profile" || args[2] != "--") {
    return UsageError("run", "needs --profile N -- COMMAND [ARGS]");
  }
  const std::optional<int> profile = ParseProfile(args[1]);
  if (!profile) return UsageError("run", "the profile is 1, 2 or 3, not '" + args[1] + "'");
  int exitCode = kExitOk;
  const std::optional<int> before = SwitchTo(*profile, exitCode);
  if (!before) return exitCode;
  const int commandExit = Run(std::vector<std::string>(args.begin() + 3, args.end()));
  Restore(*before);
  return commandExit;
}

}  // namespace zelvorctl
