#include "device/hidserv_binding.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

namespace device {
namespace {

struct ProcessOutcome {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

// Runs the probe with ZELVOR_HIDSERV set to the given library.
ProcessOutcome RunProbe(const std::string& library) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    dup2(pipeFds[1], 2);
    close(pipeFds[0]);
    setenv("ZELVOR_HIDSERV", library.c_str(), 1);
    execl(BIND_PROBE, BIND_PROBE, nullptr);
    _exit(127);
  }
  close(pipeFds[1]);
  ProcessOutcome outcome;
  std::array<char, 256> buffer;
  for (ssize_t n; (n = read(pipeFds[0], buffer.data(), buffer.size())) > 0;) {
    outcome.output.append(buffer.data(), static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(HidServBinding, AnUnusableLibraryEndsTheProcessSilentlyWithZero) {
  struct Case {
    const char* name;
    std::string library;
  };
  const Case cases[] = {
      {"missing library", std::string(FAKE_LIBRARY_DIR) + "/libHidServNowhere.so"},
      {"one export missing", FAKE_LIBRARY_MISSING_EXPORT},
      {"Init answers 0", FAKE_LIBRARY_NOT_READY},
  };
  for (const Case& c : cases) {
    const ProcessOutcome outcome = RunProbe(c.library);
    EXPECT_EQ(outcome.exitCode, 0) << c.name;
    EXPECT_EQ(outcome.output, "") << c.name;
  }
}

TEST(HidServBinding, ACompleteReadyLibraryIsBound) {
  const ProcessOutcome outcome = RunProbe(FAKE_LIBRARY_COMPLETE);
  EXPECT_EQ(outcome.exitCode, 3);
  EXPECT_EQ(outcome.output, "bound\n");
}

TEST(HidServBinding, TheLibraryIsChosenByTheVariableOrFoundBesideTheProgram) {
  const std::filesystem::path programDir = "/opt/zelvor";
  unsetenv(kHidServVariable);
  EXPECT_EQ(HidServLibraryPath(programDir), "/opt/zelvor/libHidServ.so");
  setenv(kHidServVariable, "libHidServVirtual.so", 1);
  EXPECT_EQ(HidServLibraryPath(programDir), "/opt/zelvor/libHidServVirtual.so");
  setenv(kHidServVariable, "/usr/lib/other.so", 1);
  EXPECT_EQ(HidServLibraryPath(programDir), "/usr/lib/other.so");
  unsetenv(kHidServVariable);
}

}  // namespace
}  // namespace device
