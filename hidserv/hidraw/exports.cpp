// The exports of libHidServ.so. The library is built with hidden visibility, so these twelve
// are all it shows, and it is linked -Bsymbolic, so its own calls stay inside it.
#include "hidserv/abi/hidserv_api.h"
#include "hidserv/hidraw/library_api.hpp"

// C linkage keeps the names unmangled, so that looking up the strings in HIDSERV_EXPORT_NAMES
// finds them; the attribute lifts the hidden default for the function it marks.
#define HIDSERV_EXPORT extern "C" __attribute__((visibility("default")))

namespace api = hidserv::hidraw::api;

// The api:: prefix matters here and in every wrapper below: each shares its name with the function
// it forwards to, so an unqualified call would find the wrapper itself and recurse without end.
HIDSERV_EXPORT int32_t Debug(int32_t level) {
  return api::Debug(level);
}

HIDSERV_EXPORT int32_t Init(int32_t flags) {
  return api::Init(flags);
}

HIDSERV_EXPORT int32_t End(void) {
  return api::End();
}

// The callback has to go through as given. Its address, cut to 32 bits, is the handler word in the
// descriptor the request tag covers, so passing another function in its place would make the
// caller's tag wrong.
HIDSERV_EXPORT int32_t RequestGetDeviceCount(const uint8_t* unitId, HidServCallback callback,
                                             uint32_t unitTag, uint32_t requestTag,
                                             HidServHandle* handle) {
  return api::RequestGetDeviceCount(unitId, callback, unitTag, requestTag, handle);
}

// Takes a handle, just as DeleteRequestFromHandle does, not a unit id.
HIDSERV_EXPORT int32_t DeleteRequestFromUnitId(HidServHandle handle) {
  return api::DeleteRequestFromUnitId(handle);
}

HIDSERV_EXPORT int32_t DeleteRequestFromHandle(HidServHandle handle) {
  return api::DeleteRequestFromHandle(handle);
}

// The order of arguments needs care: unitTag and requestTag are both uint32_t, so the compiler
// accepts them exchanged.
HIDSERV_EXPORT int32_t RequestWrite(const uint8_t* unitId, HidServCallback callback,
                                    uint32_t unitTag, const uint8_t* data, int32_t length,
                                    uint32_t requestTag, HidServHandle* handle) {
  return api::RequestWrite(unitId, callback, unitTag, data, length, requestTag, handle);
}

HIDSERV_EXPORT int32_t RequestWriteOne(const uint8_t* unitId, HidServCallback callback,
                                       uint32_t unitTag, const uint8_t* data, int32_t length,
                                       uint32_t requestTag, HidServHandle* handle) {
  return api::RequestWriteOne(unitId, callback, unitTag, data, length, requestTag, handle);
}

HIDSERV_EXPORT int32_t RequestStatusWrite(const uint8_t* unitId, HidServCallback callback,
                                          uint32_t unitTag, const uint8_t* data, int32_t length,
                                          uint32_t requestTag, HidServHandle* handle) {
  return api::RequestStatusWrite(unitId, callback, unitTag, data, length, requestTag, handle);
}

// The one export whose data pointer is not const.
HIDSERV_EXPORT int32_t RequestStatusGet(const uint8_t* unitId, HidServCallback callback,
                                        uint32_t unitTag, uint8_t* data, int32_t length,
                                        uint32_t requestTag, HidServHandle* handle) {
  return api::RequestStatusGet(unitId, callback, unitTag, data, length, requestTag, handle);
}

// No data travels with this call, so its tag covers the 24 descriptor bytes alone.
HIDSERV_EXPORT int32_t RequestAsyncRead(const uint8_t* unitId, HidServCallback callback,
                                        uint32_t unitTag, uint32_t requestTag,
                                        HidServHandle* handle) {
  return api::RequestAsyncRead(unitId, callback, unitTag, requestTag, handle);
}

HIDSERV_EXPORT int32_t RequestStatusSetFeature(const uint8_t* unitId, HidServCallback callback,
                                               uint32_t unitTag, const uint8_t* data,
                                               int32_t length, uint32_t requestTag,
                                               HidServHandle* handle) {
  return api::RequestStatusSetFeature(unitId, callback, unitTag, data, length, requestTag, handle);
}

// The signatures above must stay those of the interface header.
static_assert(std::is_same_v<decltype(&Init), HidServInitFn>);
// The program binds these functions by name at run time, where a changed parameter would go
// unnoticed; comparing the types here stops the build instead.
static_assert(std::is_same_v<decltype(&RequestGetDeviceCount), HidServRequestGetDeviceCountFn>);
static_assert(std::is_same_v<decltype(&RequestWriteOne), HidServRequestWriteOneFn>);
// This pointer type equals the one for RequestGetDeviceCount, so the check covers the signature
// but cannot tell the two exports apart.
static_assert(std::is_same_v<decltype(&RequestAsyncRead), HidServRequestAsyncReadFn>);
static_assert(std::is_same_v<decltype(&RequestStatusWrite), HidServRequestStatusWriteFn>);
static_assert(std::is_same_v<decltype(&RequestStatusGet), HidServRequestStatusGetFn>);
