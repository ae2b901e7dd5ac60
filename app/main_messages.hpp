// The custom messages of the main window, with the tags their wParam must carry. A message whose
// wParam does not carry its tag is ignored and answered with 0.
#pragma once

#include <cstdint>

#include "app/language.hpp"

namespace app {

inline constexpr uint32_t kMessageInit = 19790;   // deferred initialisation, posted to itself
inline constexpr uint64_t kTagInit = 0x494E4954;  // "INIT"
inline constexpr uint32_t kMessageOpen = 21328;   // show the window
inline constexpr uint64_t kTagOpen = 0x4F50454E;  // "OPEN"
inline constexpr uint32_t kMessageKill = 19787;   // quit
inline constexpr uint64_t kTagKill = 0x4C4C494B;  // the bytes "KILL" in memory order
inline constexpr uint32_t kMessageReloadProfile = 21586;        // a keyboard arrived
inline constexpr uint64_t kTagProf = 0x50524F46;                // "PROF"
inline constexpr uint32_t kMessageKeyboardGone = 18259;         // wParam 0
inline constexpr uint32_t kMessageBankChanged = 20549;          // the G-key bank changed
inline constexpr uint64_t kTagLed = 0x004C4544;                 // "LED"
inline constexpr uint32_t kMessageLanguage = kLanguageMessage;  // tag kLanguageTag
inline constexpr uint32_t kMessageApplyShortcut = 0x1E;         // posted to the queue: runs Apply
// Another program of the user (zelvorctl) changed the keyboard: read the active profile and the
// lighting again, and with lParam kSyncConfiguration the configuration too. Sent over the
// instance socket.
inline constexpr uint32_t kMessageKeyboardChanged = 21315;
inline constexpr uint64_t kTagSync = 0x53594E43;  // "SYNC"
inline constexpr int64_t kSyncConfiguration = 1;  // key assignments or macros were written

// Timers of the main window.
inline constexpr int kTimerApplyFrames = 1050;     // 50 ms: next progress picture
inline constexpr int kTimerLightingReread = 1051;  // 0 ms, once: read the lighting again
inline constexpr int kTimerPreview = 1052;         // 100 ms first, then 50 ms: preview step

}  // namespace app
