// The consumer codes the keyboard sends on its consumer unit when it acts by itself.
#pragma once

#include <cstdint>

namespace device {

inline constexpr uint16_t kConsumerBankSwitch = 0x02FF;       // the G-key bank switch was pressed
inline constexpr uint16_t kConsumerLightingChanged = 0x0401;  // lighting changed on the keyboard
inline constexpr uint16_t kConsumerSpecialOff = 0x1810;       // the special state ended
inline constexpr uint16_t kConsumerSpecialOn = 0x1811;        // the special state began

}  // namespace device
