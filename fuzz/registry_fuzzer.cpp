// The per-user settings file may be edited by hand or damaged: any text must parse without harm,
// and what was understood must come back unchanged from the program's own rewrite.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/registry_hive.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::RegistryHive hive = platform::RegistryHive::Parse(text);
  const std::string written = hive.Serialize();
  if (platform::RegistryHive::Parse(written).Serialize() != written) std::abort();
  return 0;
}
