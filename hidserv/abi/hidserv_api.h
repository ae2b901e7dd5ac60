/* The HID service library interface: the twelve exports every HID service library offers and
 * the program binds at run time. Both libHidServ.so (hidraw) and libHidServVirtual.so (the
 * virtual keyboard) implement it. Plain C so that the boundary carries no C++ types. */
#ifndef ZELVOR_HIDSERV_API_H
#define ZELVOR_HIDSERV_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Event kinds handed to a callback. */
enum {
  HIDSERV_EVENT_DEVICE_COUNT =
      0,                   /* the number of devices on the unit changed; count = new number */
  HIDSERV_EVENT_REPORT = 1 /* a report arrived; count = its byte count */
};

/* One event, valid only for the duration of the callback. */
typedef struct HidServEvent {
  uint32_t kind;         /* HIDSERV_EVENT_* */
  uint32_t unitTag;      /* the unit tag word given at registration ("CTRL", "CONS", ...) */
  uint32_t count;        /* new device count, or the report's byte count */
  uint16_t consumerCode; /* consumer unit only: the 16-bit consumer usage of the report */
  uint16_t reserved;
  uint8_t report[64]; /* the report, report id first; the first `count` bytes are valid */
} HidServEvent;

typedef int32_t (*HidServCallback)(const HidServEvent* event);

/* A registration or status-write handle; 0 means none. */
typedef uint32_t HidServHandle;

/* unitId always points to the 16-byte unit identification (selector, vendor, product, usage
 * page, usage, reserved; little-endian). requestTag is the check value over the unit's 24-byte
 * descriptor and the call's data bytes; a call whose tag is wrong is refused (result 0). */
typedef int32_t (*HidServDebugFn)(int32_t level);
typedef int32_t (*HidServInitFn)(int32_t flags);
typedef int32_t (*HidServEndFn)(void);
typedef int32_t (*HidServRequestGetDeviceCountFn)(const uint8_t* unitId, HidServCallback callback,
                                                  uint32_t unitTag, uint32_t requestTag,
                                                  HidServHandle* handle);
typedef int32_t (*HidServDeleteRequestFromUnitIdFn)(HidServHandle handle);
typedef int32_t (*HidServDeleteRequestFromHandleFn)(HidServHandle handle);
typedef int32_t (*HidServRequestWriteFn)(const uint8_t* unitId, HidServCallback callback,
                                         uint32_t unitTag, const uint8_t* data, int32_t length,
                                         uint32_t requestTag, HidServHandle* handle);
typedef int32_t (*HidServRequestWriteOneFn)(const uint8_t* unitId, HidServCallback callback,
                                            uint32_t unitTag, const uint8_t* data, int32_t length,
                                            uint32_t requestTag, HidServHandle* handle);
typedef int32_t (*HidServRequestStatusWriteFn)(const uint8_t* unitId, HidServCallback callback,
                                               uint32_t unitTag, const uint8_t* data,
                                               int32_t length, uint32_t requestTag,
                                               HidServHandle* handle);
typedef int32_t (*HidServRequestStatusGetFn)(const uint8_t* unitId, HidServCallback callback,
                                             uint32_t unitTag, uint8_t* data, int32_t length,
                                             uint32_t requestTag, HidServHandle* handle);
typedef int32_t (*HidServRequestAsyncReadFn)(const uint8_t* unitId, HidServCallback callback,
                                             uint32_t unitTag, uint32_t requestTag,
                                             HidServHandle* handle);
typedef int32_t (*HidServRequestStatusSetFeatureFn)(const uint8_t* unitId, HidServCallback callback,
                                                    uint32_t unitTag, const uint8_t* data,
                                                    int32_t length, uint32_t requestTag,
                                                    HidServHandle* handle);

/* The twelve entry points of a library, once bound. */
typedef struct HidServFunctions {
  HidServDebugFn Debug;
  HidServInitFn Init;
  HidServEndFn End;
  HidServRequestGetDeviceCountFn RequestGetDeviceCount;
  HidServDeleteRequestFromUnitIdFn DeleteRequestFromUnitId;
  HidServDeleteRequestFromHandleFn DeleteRequestFromHandle;
  HidServRequestWriteFn RequestWrite;
  HidServRequestWriteOneFn RequestWriteOne;
  HidServRequestStatusWriteFn RequestStatusWrite;
  HidServRequestStatusGetFn RequestStatusGet;
  HidServRequestAsyncReadFn RequestAsyncRead;
  HidServRequestStatusSetFeatureFn RequestStatusSetFeature;
} HidServFunctions;

/* The exports, by the names the program looks up. */
#define HIDSERV_EXPORT_NAMES                                                              \
  "Debug", "Init", "End", "RequestGetDeviceCount", "DeleteRequestFromUnitId",             \
      "DeleteRequestFromHandle", "RequestWrite", "RequestWriteOne", "RequestStatusWrite", \
      "RequestStatusGet", "RequestAsyncRead", "RequestStatusSetFeature"

#ifdef __cplusplus
}
#endif

#endif
