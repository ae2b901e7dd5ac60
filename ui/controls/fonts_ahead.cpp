#include "ui/controls/fonts_ahead.hpp"

#include <QFontDatabase>

namespace ui {

// The font database is safe to use from any thread; the first use reads the list.
std::future<void> LoadFontsAhead() {
  return std::async(std::launch::async, [] { (void)QFontDatabase::families(); });
}

}  // namespace ui
