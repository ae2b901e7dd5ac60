/*
 * Covers library binding from two sides. A probe started as a child process is judged by its exit
 * code and output, so a bind that ends the process cannot end the test run. BindHidService and
 * HidServLibraryPath are called directly here, for the failure text and the path choice.
 */
#include "device/hidserv_binding.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/run_process.hpp"

namespace device {
namespace {

using zelvor_test::ProcessOutcome;

// Runs the probe with ZELVOR_HIDSERV set to the given library.
ProcessOutcome RunProbe(const std::string& library) {
  return zelvor_test::RunProcess(BIND_PROBE, {}, {{"ZELVOR_HIDSERV", library}});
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

TEST(HidServBinding, ALibraryThatCannotBeBoundSaysWhy) {
  struct Case {
    std::string library;
    std::string why;
  };
  // The reason names what failed: the loader's own message for an absent file, or the export that
  // was not found.
  const Case cases[] = {
      {std::string(FAKE_LIBRARY_DIR) + "/libHidServNowhere.so",
       "cannot open shared object file: No such file or directory"},
      {FAKE_LIBRARY_MISSING_EXPORT, "it lacks the function RequestStatusGet"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(BindHidService(c.library, &why));
    EXPECT_EQ(why, c.why) << c.library;
  }
}

TEST(HidServBinding, ACompleteReadyLibraryIsBound) {
  const ProcessOutcome outcome = RunProbe(FAKE_LIBRARY_COMPLETE);
  // 3 sets a bound library apart from the silent 0 of the failing cases.
  EXPECT_EQ(outcome.exitCode, 3);
  EXPECT_EQ(outcome.output, "bound\n");
}

TEST(HidServBinding, TheLibraryIsChosenByTheVariableOrFoundBesideTheProgram) {
  const std::filesystem::path programDir = "/opt/zelvor";
  // Cleared first, since a value inherited from the shell would hide the default name.
  unsetenv(kHidServVariable);
  EXPECT_EQ(HidServLibraryPath(programDir), "/opt/zelvor/libHidServ.so");
  setenv(kHidServVariable, "libHidServVirtual.so", 1);
  EXPECT_EQ(HidServLibraryPath(programDir), "/opt/zelvor/libHidServVirtual.so");
  // An absolute path replaces the program folder, while the bare name above was joined to it.
  setenv(kHidServVariable, "/usr/lib/other.so", 1);
  EXPECT_EQ(HidServLibraryPath(programDir), "/usr/lib/other.so");
  unsetenv(kHidServVariable);
}

}  // namespace
}  // namespace device
