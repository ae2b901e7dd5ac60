// Language texts are user-editable formats: whatever conversions a text holds, filling it must
// neither crash nor read beyond the arguments given.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/text_format.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)app::FormatText(text, {0x164});
  (void)app::FormatText(text, {"/home/user/profile %s %n.zvp"});
  (void)app::FormatText(text, {"Macro ", 7});
  (void)app::FormatPlaceholders(text);
  return 0;
}
