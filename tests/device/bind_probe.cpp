// Binds the HID service library as the program does at start, then says so and exits with 3.
// A library the program cannot use ends it silently with 0 before that.
#include <cstdio>

#include "device/hidserv_binding.hpp"
#include "platform/program_dir.hpp"

int main() {
  device::BindHidServiceOrExit(platform::ProgramDir());
  std::puts("bound");
  return 3;
}
