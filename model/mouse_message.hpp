// Windows mouse message numbers, as the capture and recording hooks receive them.
#pragma once

#include <cstdint>

namespace model {

inline constexpr uint32_t kWmNcMouseMove = 0x00A0;
inline constexpr uint32_t kWmMouseMove = 0x0200;
inline constexpr uint32_t kWmLButtonDown = 0x0201;
inline constexpr uint32_t kWmLButtonUp = 0x0202;
inline constexpr uint32_t kWmRButtonDown = 0x0204;
inline constexpr uint32_t kWmRButtonUp = 0x0205;
inline constexpr uint32_t kWmMButtonDown = 0x0207;
inline constexpr uint32_t kWmMButtonUp = 0x0208;

}  // namespace model
