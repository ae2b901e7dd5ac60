/*
 * Programs are started by a forked child that spawns the real program and exits, while a pipe
 * brings one status byte back to the caller. Open passes its target to xdg-open and Start runs the
 * given program, both by this route. The launcher in use is one process-wide pointer, which a
 * ScopedLauncher swaps and later restores, so nested scopes must end in reverse order.
 */
#include "platform/launcher.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

extern char** environ;

namespace platform {
namespace {

// Starts the program through an intermediate child that ends at once, so the program is nobody's
// child here and leaves no zombie behind.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& args,
                   const std::filesystem::path& workingDir) {
  std::vector<std::string> argvStrings{program};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  // These pointers refer into argvStrings, which must not change from here on.
  std::vector<char*> argv;
  for (std::string& a : argvStrings) argv.push_back(a.data());
  argv.push_back(nullptr);

  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(ready[0]);
    close(ready[1]);
    return false;
  }
  if (child == 0) {
    close(ready[0]);
    // A new session detaches the program from the caller's terminal.
    setsid();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd <= 2; ++fd) {
      posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    pid_t grandchild = 0;
    const int result =
        program.find('/') == std::string::npos
            ? posix_spawnp(&grandchild, program.c_str(), &actions, nullptr, argv.data(), environ)
            : posix_spawn(&grandchild, program.c_str(), &actions, nullptr, argv.data(), environ);
    const char status = result == 0 ? 1 : 0;
    (void)!write(ready[1], &status, 1);
    _exit(0);
  }
  // The caller's write end must be closed before the read, or a child that died without writing
  // would leave it waiting for ever.
  close(ready[1]);
  char status = 0;
  const bool started = read(ready[0], &status, 1) == 1 && status == 1;
  close(ready[0]);
  // Reaps the intermediate child, retrying when a signal interrupts the wait.
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return started;
}

class SystemLauncher final : public Launcher {
 public:
  bool Open(const std::string& target, const std::filesystem::path& workingDir) override {
    return SpawnDetached("xdg-open", {target}, workingDir);
  }
  bool Start(const std::filesystem::path& program, const std::vector<std::string>& args,
             const std::filesystem::path& workingDir) override {
    return SpawnDetached(program.string(), args, workingDir);
  }
};

std::atomic<Launcher*>& Current() {
  static SystemLauncher system;
  static std::atomic<Launcher*> current{&system};
  return current;
}

}  // namespace

Launcher& CurrentLauncher() {
  return *Current();
}

ScopedLauncher::ScopedLauncher(Launcher& launcher) : previous_(Current().exchange(&launcher)) {}

ScopedLauncher::~ScopedLauncher() {
  Current() = previous_;
}

}  // namespace platform
