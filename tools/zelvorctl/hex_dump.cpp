/*
 * Formats each offset and byte through a small buffer; a short last line is not padded, and an
 * empty span prints nothing.
 */
#include "hex_dump.hpp"

#include <cstdio>

namespace zelvorctl {

void HexDump(std::ostream& out, std::span<const uint8_t> bytes) {
  char text[24];
  for (std::size_t line = 0; line < bytes.size(); line += 16) {
    std::snprintf(text, sizeof text, "%08zx:", line);
    out << text;
    for (std::size_t i = line; i < bytes.size() && i < line + 16; ++i) {
      std::snprintf(text, sizeof text, " %02x", bytes[i]);
      out << text;
    }
    out << '\n';
  }
}

}  // namespace zelvorctl
