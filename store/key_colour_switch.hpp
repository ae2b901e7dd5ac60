// The per-user switch of the lighting panel's per-key colour mode: wskb.ini, section "KEYCOLOR",
// key "DengCheck", "1" while the mode is on.
#pragma once

namespace store {

// On only when the stored value reads as the integer 1; a missing file or key reads as "0".
bool ReadKeyColourSwitch();

// Writes "1" or "0"; false when it could not be written.
bool WriteKeyColourSwitch(bool on);

}  // namespace store
