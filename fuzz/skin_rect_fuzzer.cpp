// Skin layout values are text anyone can edit: any bytes must parse to some rect without reading
// past the value, and the rect must read back the same once written out as a layout value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/skin_layout.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const app::SkinRect rect = app::ParseSkinRect(text);
  const std::string again = std::to_string(rect.x) + ',' + std::to_string(rect.y) + ',' +
                            std::to_string(rect.w) + ',' + std::to_string(rect.h);
  if (!(app::ParseSkinRect(again) == rect)) std::abort();
  return 0;
}
