// Memory for the pixels of pictures kept for the whole run. It is taken from the system in large
// blocks that it is asked to back with huge pages, so that a window-sized picture costs a few page
// faults instead of hundreds (on some machines each fault costs tens of microseconds, and start-up
// decodes several such pictures). Never given back: what it holds lives until the program ends.
#pragma once

#include <cstddef>

namespace ui {

// Pictures smaller than this are left to the ordinary heap.
inline constexpr std::size_t kKeptPixelThreshold = std::size_t{1} << 20;

// `bytes` of memory, aligned for any pixel format, that stays valid for the life of the process;
// null when the system has none to give. Any thread.
unsigned char* KeptPixelMemory(std::size_t bytes);

}  // namespace ui
