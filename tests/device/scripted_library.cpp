/*
 * Implements just the device count and the single write, both acting on one process-wide script
 * pointer that must be set before either is called.
 */
#include "scripted_library.hpp"

namespace device::testing {
namespace {

ScriptedKeyboard* current = nullptr;

int32_t Count(const uint8_t*, HidServCallback, uint32_t, uint32_t, HidServHandle*) {
  return current->deviceCount;
}

int32_t WriteOne(const uint8_t*, HidServCallback, uint32_t, const uint8_t* data, int32_t, uint32_t,
                 HidServHandle*) {
  ++current->writes;
  if (current->writeResult <= 0) return current->writeResult;
  if (current->respond) {
    if (auto reply = current->respond(data)) {
      // The reply arrives inside the write call, so the engine must accept it before the write has
      // returned.
      current->engine->OnCommandReply(reply->data(), static_cast<int>(reply->size()));
    }
  }
  return current->writeResult;
}

}  // namespace

HidServApi ScriptedLibrary() {
  HidServApi api{};
  api.RequestGetDeviceCount = Count;
  api.RequestWriteOne = WriteOne;
  return api;
}

void UseScriptedKeyboard(ScriptedKeyboard* keyboard) {
  current = keyboard;
}

}  // namespace device::testing
