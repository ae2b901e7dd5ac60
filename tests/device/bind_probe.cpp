// Binds the HID service library as the program does at start, then says so and exits with 3.
// A library the program cannot use ends it silently with 0 before that.
#include <cstdio>

#include "device/keyboard_link.hpp"
#include "platform/program_dir.hpp"

int main() {
  device::KeyboardLink::BindOrExit(platform::ProgramDir(), {});
  std::puts("bound");
  return 3;
}
