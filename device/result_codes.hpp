// The plain integer results every device and command function reports. Callers treat anything
// but kOk as failure.
#pragma once

namespace device {

inline constexpr int kOk = 1;
inline constexpr int kNoDevice = 0;       // no keyboard, or the wait for the reply failed
inline constexpr int kWriteRefused = -1;  // the library refused the write
inline constexpr int kNoReply = -2;       // three attempts brought no matching reply
inline constexpr int kRefusedFF = -102;   // the keyboard answered with status 0xFF
inline constexpr int kRefusedFE = -103;   // the keyboard answered with status 0xFE
inline constexpr int kBadProfile = -201;  // profile index out of range

}  // namespace device
