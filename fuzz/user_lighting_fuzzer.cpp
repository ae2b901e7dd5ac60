// The user lighting files are the user's to edit or break: whatever a file holds, its modes,
// names, colours and tools read as values or defaults, one reading of several colours gives what
// reading each does, and a write of one value reads back as written and keeps the others.
#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/user_mode_colours.hpp"
#include "run_folder.hpp"
#include "store/user_folder.hpp"
#include "store/user_lighting_file.hpp"

namespace {

constexpr int kProfile = 1;
// A file's every section is scanned at each read: longer inputs teach nothing more, only slower.
constexpr std::size_t kMaxFileSize = 4096;
// A few LEDs of the user modes are read one by one as well; each read scans the file.
constexpr std::array<int, 4> kLedsChecked = {0, 17, 64, 125};

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

// The files lie in a folder of the run's own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("XDG_DATA_HOME", fuzzing::MakeRunFolder("lighting").c_str(), 1);
  Check(store::EnsureUserFolder(store::ResolveUserPaths()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kMaxFileSize) return 0;
  const std::filesystem::path file = store::CurrentUserPaths().LightingFile(kProfile);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  const model::ProfileUserModes modes = model::ReadProfileUserModes(kProfile);
  const int mode = modes.current.mode;
  Check(mode >= 0 && mode < store::kUserModeCount);
  Check(modes.current.tools == store::ReadUserModeTools(kProfile, mode));
  const std::vector<store::KeyColour> together =
      store::ReadKeyColours(kProfile, mode, kLedsChecked);
  for (std::size_t i = 0; i < kLedsChecked.size(); ++i) {
    const store::KeyColour alone = store::ReadKeyColour(kProfile, mode, kLedsChecked[i]);
    Check(together[i] == alone);
    Check(alone.colour <= 0xFFFFFF);
  }

  // One write; the file's other values stay as they read before it.
  const store::LedColour painted{17, {0x123456, false}};
  const bool written = store::WriteKeyColours(kProfile, mode, {&painted, 1});
  const model::ProfileUserModes after = model::ReadProfileUserModes(kProfile);
  Check(after.names == modes.names);
  Check(after.current.mode == mode);
  Check(after.current.tools == modes.current.tools);
  if (!written) return 0;
  Check(store::ReadKeyColour(kProfile, mode, painted.led) == painted.colour);
  for (int led : {0, 64, 125}) {
    const auto at = static_cast<std::size_t>(led);
    Check(after.current.colours[at] == modes.current.colours[at]);
    Check(after.current.followsBase[at] == modes.current.followsBase[at]);
  }
  return 0;
}
