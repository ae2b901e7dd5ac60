// The desktop's fonts, looked up on a thread of their own while the first window is being made:
// the first text a window measures otherwise waits for the whole font list to be read.
#pragma once

#include <future>

namespace ui {

// Starts reading the font list; the application object must exist. Keep the result while the
// application object lives: dropping it waits for the reading to end.
[[nodiscard]] std::future<void> LoadFontsAhead();

}  // namespace ui
