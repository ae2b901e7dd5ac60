// Bytes as hexadecimal, 16 a line, each line beginning with its offset and a colon.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>

namespace zelvorctl {

void HexDump(std::ostream& out, std::span<const uint8_t> bytes);

}  // namespace zelvorctl
