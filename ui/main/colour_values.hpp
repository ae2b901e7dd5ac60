// Colours between the program's colour values (red in the low byte) and Qt's colours.
#pragma once

#include <QColor>
#include <cstdint>

#include "platform/colour_value.hpp"

namespace ui {

inline QColor ToQColor(uint32_t colour) {
  return QColor(platform::RedOf(colour), platform::GreenOf(colour), platform::BlueOf(colour));
}

inline uint32_t ColourValue(const QColor& colour) {
  return platform::ColourOf(static_cast<uint8_t>(colour.red()),
                            static_cast<uint8_t>(colour.green()),
                            static_cast<uint8_t>(colour.blue()));
}

}  // namespace ui
