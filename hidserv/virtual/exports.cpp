// The exports of libHidServVirtual.so: the virtual service's functions under their names.
#include "hidserv/abi/hidserv_api.h"
#include "hidserv/virtual/service.hpp"

// Publishes the service's functions under unmangled C names with default visibility, so a program
// that loads the library can look them up by name. Each export passes its arguments unchanged to
// the member of the same name on what ServiceFunctions() returns, and hands back that call's
// result. No state is kept and no argument is checked at this level. C linkage leaves parameter
// types out of the symbol, so a caller built against a different signature still links, and
// signatures must therefore stay in step with their callers.
#define HIDSERV_EXPORT extern "C" __attribute__((visibility("default")))

using hidserv::virt::ServiceFunctions;

HIDSERV_EXPORT int32_t Debug(int32_t level) {
  return ServiceFunctions().Debug(level);
}
HIDSERV_EXPORT int32_t Init(int32_t flags) {
  return ServiceFunctions().Init(flags);
}
HIDSERV_EXPORT int32_t End(void) {
  return ServiceFunctions().End();
}
// A null pointer or callback is forwarded as it is, and the returned code is the service's own.
HIDSERV_EXPORT int32_t RequestGetDeviceCount(const uint8_t* unitId, HidServCallback callback,
                                             uint32_t unitTag, uint32_t requestTag,
                                             HidServHandle* handle) {
  return ServiceFunctions().RequestGetDeviceCount(unitId, callback, unitTag, requestTag, handle);
}
// Takes a request handle, not a unit id, just as DeleteRequestFromHandle does.
HIDSERV_EXPORT int32_t DeleteRequestFromUnitId(HidServHandle handle) {
  return ServiceFunctions().DeleteRequestFromUnitId(handle);
}
HIDSERV_EXPORT int32_t DeleteRequestFromHandle(HidServHandle handle) {
  return ServiceFunctions().DeleteRequestFromHandle(handle);
}
// `length` is signed and goes on unaltered, so a negative value reaches the service too.
HIDSERV_EXPORT int32_t RequestWrite(const uint8_t* unitId, HidServCallback callback,
                                    uint32_t unitTag, const uint8_t* data, int32_t length,
                                    uint32_t requestTag, HidServHandle* handle) {
  return ServiceFunctions().RequestWrite(unitId, callback, unitTag, data, length, requestTag,
                                         handle);
}
// Has the same parameter list as RequestWrite, so the compiler would not notice if the two
// forwarded calls were swapped.
HIDSERV_EXPORT int32_t RequestWriteOne(const uint8_t* unitId, HidServCallback callback,
                                       uint32_t unitTag, const uint8_t* data, int32_t length,
                                       uint32_t requestTag, HidServHandle* handle) {
  return ServiceFunctions().RequestWriteOne(unitId, callback, unitTag, data, length, requestTag,
                                            handle);
}
HIDSERV_EXPORT int32_t RequestStatusWrite(const uint8_t* unitId, HidServCallback callback,
                                          uint32_t unitTag, const uint8_t* data, int32_t length,
                                          uint32_t requestTag, HidServHandle* handle) {
  return ServiceFunctions().RequestStatusWrite(unitId, callback, unitTag, data, length, requestTag,
                                               handle);
}
// `data` is writable here, and the caller's own buffer is handed on without a copy.
HIDSERV_EXPORT int32_t RequestStatusGet(const uint8_t* unitId, HidServCallback callback,
                                        uint32_t unitTag, uint8_t* data, int32_t length,
                                        uint32_t requestTag, HidServHandle* handle) {
  return ServiceFunctions().RequestStatusGet(unitId, callback, unitTag, data, length, requestTag,
                                             handle);
}
// Carries no buffer or length: its parameters are those of RequestGetDeviceCount.
HIDSERV_EXPORT int32_t RequestAsyncRead(const uint8_t* unitId, HidServCallback callback,
                                        uint32_t unitTag, uint32_t requestTag,
                                        HidServHandle* handle) {
  return ServiceFunctions().RequestAsyncRead(unitId, callback, unitTag, requestTag, handle);
}
HIDSERV_EXPORT int32_t RequestStatusSetFeature(const uint8_t* unitId, HidServCallback callback,
                                               uint32_t unitTag, const uint8_t* data,
                                               int32_t length, uint32_t requestTag,
                                               HidServHandle* handle) {
  return ServiceFunctions().RequestStatusSetFeature(unitId, callback, unitTag, data, length,
                                                    requestTag, handle);
}
