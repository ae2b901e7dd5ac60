// Configuration texts come from anywhere the user keeps them or from another program: whatever
// their bytes, reading one must end with a model or a refusal, never a crash. A text that reads
// writes back to a text that reads to the same model and lighting, and that model makes a profile
// file.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/configuration_text.hpp"
#include "model/profile_file.hpp"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  model::TextFormReading reading = model::ReadConfigurationText(text);
  if (!reading.model) {
    Check(!reading.error.what.empty());
    return 0;
  }
  model::TextFormOptions options;
  if (reading.lighting) options.lighting = &*reading.lighting;
  const std::string written = model::WriteConfigurationText(*reading.model, options);
  model::TextFormReading again = model::ReadConfigurationText(written);
  Check(again.model.has_value());
  Check(*again.model == *reading.model);
  Check(again.lighting == reading.lighting);
  Check(model::WriteConfigurationText(*again.model, options) == written);
  Check(model::EncodeProfileFile(*again.model).has_value());
  return 0;
}
