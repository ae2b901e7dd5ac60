/* A HID service library for the binding tests: all twelve exports unless one is left out, and
 * an Init whose result is chosen at build time. */
#include "hidserv/abi/hidserv_api.h"

#ifndef INIT_RESULT
/* Can be set on the compiler's command line, so that one source gives libraries whose Init
   succeeds or fails. */
#define INIT_RESULT 1
#endif

int32_t Debug(int32_t level) {
  return level;
}
int32_t Init(int32_t flags) {
  /* Adding the flags lets the result depend on the argument too: with the default, flags of 0 give
     1. */
  return flags + INIT_RESULT;
}
int32_t End(void) {
  return 1;
}
/* Like the other request functions here, it returns 0 at once and touches neither the callback nor
   the handle, since binding only needs the names to exist. */
int32_t RequestGetDeviceCount(const uint8_t* u, HidServCallback c, uint32_t t, uint32_t r,
                              HidServHandle* h) {
  return 0;
}
int32_t DeleteRequestFromUnitId(HidServHandle h) {
  return 0;
}
int32_t DeleteRequestFromHandle(HidServHandle h) {
  return 0;
}
int32_t RequestWrite(const uint8_t* u, HidServCallback c, uint32_t t, const uint8_t* d, int32_t n,
                     uint32_t r, HidServHandle* h) {
  return 0;
}
int32_t RequestWriteOne(const uint8_t* u, HidServCallback c, uint32_t t, const uint8_t* d,
                        int32_t n, uint32_t r, HidServHandle* h) {
  return 0;
}
int32_t RequestStatusWrite(const uint8_t* u, HidServCallback c, uint32_t t, const uint8_t* d,
                           int32_t n, uint32_t r, HidServHandle* h) {
  return 0;
}
#ifndef LEAVE_OUT_STATUS_GET
/* Defining LEAVE_OUT_STATUS_GET removes this export alone, so a lookup by name finds the other
   eleven but not this one. */
int32_t RequestStatusGet(const uint8_t* u, HidServCallback c, uint32_t t, uint8_t* d, int32_t n,
                         uint32_t r, HidServHandle* h) {
  return 0;
}
#endif
int32_t RequestAsyncRead(const uint8_t* u, HidServCallback c, uint32_t t, uint32_t r,
                         HidServHandle* h) {
  return 0;
}
int32_t RequestStatusSetFeature(const uint8_t* u, HidServCallback c, uint32_t t, const uint8_t* d,
                                int32_t n, uint32_t r, HidServHandle* h) {
  return 0;
}
