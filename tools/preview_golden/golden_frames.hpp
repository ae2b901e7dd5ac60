// The lighting preview's golden frames: a short run of every mode from a fixed clock, as text.
// The tool writes the file under tests/data/preview/ and the preview's tests compare against it.
#pragma once

#include <string>

namespace preview_golden {

// The whole file: a header of comments, then one line per recorded frame.
std::string GoldenFramesText();

}  // namespace preview_golden
