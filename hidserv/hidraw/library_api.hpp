// The twelve calls of the HID service library on the process's one hidraw service. The exported
// C functions of libHidServ.so forward here; tests call these directly, after pointing the
// service at a fake device tree.
#pragma once

#include <cstdint>

#include "hidserv/abi/hidserv_api.h"
#include "hidserv/hidraw/hidraw_service.hpp"

namespace hidserv::hidraw::api {

// The options the next Init starts the service with (tests: a fake tree and its nodes).
void SetServiceOptions(ServiceOptions options);

// Results, as the program relies on them and as the virtual keyboard's library gives them: Init
// 1 when ready (also with no keyboard attached); counts; 1 for a write, registration, deletion
// or status read that took place, 0 otherwise. Every call that names a unit is refused with 0
// when its request tag does not match or the unit is not one of the keyboard's three.
int32_t Debug(int32_t level);  // accepted and ignored: 1
int32_t Init(int32_t flags);
int32_t End();  // stops the service: 1. Not from inside a callback.
int32_t RequestGetDeviceCount(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                              uint32_t requestTag, HidServHandle* handle);
int32_t DeleteRequestFromUnitId(HidServHandle handle);
int32_t DeleteRequestFromHandle(HidServHandle handle);  // the same as DeleteRequestFromUnitId
// The command unit's 64-byte report, report id first.
int32_t RequestWriteOne(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                        const uint8_t* data, int32_t length, uint32_t requestTag,
                        HidServHandle* handle);
int32_t RequestWrite(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                     const uint8_t* data, int32_t length, uint32_t requestTag,
                     HidServHandle* handle);  // the same as RequestWriteOne
// The LED unit's output report (report id first); the handle variable receives a handle that
// DeleteRequestFromUnitId accepts.
int32_t RequestStatusWrite(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                           const uint8_t* data, int32_t length, uint32_t requestTag,
                           HidServHandle* handle);
// The LED unit's bytes as last written through this library, zero-filled to `length`; 0 before
// the first status write.
int32_t RequestStatusGet(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                         uint8_t* data, int32_t length, uint32_t requestTag, HidServHandle* handle);
int32_t RequestAsyncRead(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                         uint32_t requestTag, HidServHandle* handle);
// The keyboard has no feature reports: 0.
int32_t RequestStatusSetFeature(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                                const uint8_t* data, int32_t length, uint32_t requestTag,
                                HidServHandle* handle);

inline constexpr int32_t kCommandReportLength = 64;
inline constexpr int32_t kMaxStatusLength = 64;

}  // namespace hidserv::hidraw::api
