// Keyboard recordings come with bug reports: any text must read as a recording or be refused
// without harm, and what is read must write out again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hidserv/hidraw/keyboard_recording.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto recording = hidserv::hidraw::ParseRecording(
      std::string(reinterpret_cast<const char*>(data), size), error);
  if (recording) (void)hidserv::hidraw::FormatRecording(*recording);
  return 0;
}
