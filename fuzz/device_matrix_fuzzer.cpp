// A keyboard's key matrix and default matrix are whatever its firmware reports: decoding them
// must give records inside the table, and encoding must keep every position whose default names
// no key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/device_matrix.hpp"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  device::DeviceKeyMatrix entries{};
  device::DeviceKeyMatrix defaults{};
  const std::size_t half = std::min(size, entries.size());
  std::copy_n(data, half, entries.begin());
  std::copy_n(data + half, std::min(size - half, defaults.size()), defaults.begin());

  model::KeyMatrix table{};
  model::DecodeDeviceMatrix(table, entries, defaults);
  std::vector<model::MacroRecord> macros(3);
  for (std::size_t i = 0; i < macros.size(); ++i) macros[i].id = static_cast<uint16_t>(i * 2 + 1);
  const device::DeviceKeyMatrix out = model::EncodeDeviceMatrix(table, macros, defaults);
  for (int k = 0; k < device::kDeviceKeyMatrixPositions; ++k) {
    const model::DeviceKeyEntry defaultEntry = model::EntryAt(defaults, k);
    if (model::KeyCodeOfDefaultEntry(defaultEntry) == model::kNoKey) {
      Check(model::EntryAt(out, k) == defaultEntry);
    }
    // A keyboard holding its defaults decodes to defaults, which encode to the defaults.
  }
  model::KeyMatrix fresh{};
  model::DecodeDeviceMatrix(fresh, defaults, defaults);
  Check(fresh == model::ClearedKeyMatrix());
  Check(model::EncodeDeviceMatrix(fresh, macros, defaults) == defaults);
  return 0;
}
