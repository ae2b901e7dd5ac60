// A stand-in HID service library whose keyboard is a script: each written report is answered
// at once by whatever the script returns, delivered to the engine as the library would.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "device/hidserv_api.hpp"
#include "device/transaction_engine.hpp"

namespace device::testing {

struct ScriptedKeyboard {
  int deviceCount = 1;
  int writeResult = 1;
  // The reply bytes for a written report, or nothing for no reply.
  std::function<std::optional<std::vector<uint8_t>>(const uint8_t* report)> respond;
  TransactionEngine* engine = nullptr;
  int writes = 0;
};

// The library's functions; they act on the keyboard passed to Use (one at a time).
HidServApi ScriptedLibrary();
void UseScriptedKeyboard(ScriptedKeyboard* keyboard);

}  // namespace device::testing
