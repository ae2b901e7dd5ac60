// The twelve entry points of a HID service library, as the program holds them once bound.
#pragma once

#include "hidserv/abi/hidserv_api.h"

namespace device {

struct HidServApi {
  HidServDebugFn Debug = nullptr;
  HidServInitFn Init = nullptr;
  HidServEndFn End = nullptr;
  HidServRequestGetDeviceCountFn RequestGetDeviceCount = nullptr;
  HidServDeleteRequestFromUnitIdFn DeleteRequestFromUnitId = nullptr;
  HidServDeleteRequestFromHandleFn DeleteRequestFromHandle = nullptr;
  HidServRequestWriteFn RequestWrite = nullptr;
  HidServRequestWriteOneFn RequestWriteOne = nullptr;
  HidServRequestStatusWriteFn RequestStatusWrite = nullptr;
  HidServRequestStatusGetFn RequestStatusGet = nullptr;
  HidServRequestAsyncReadFn RequestAsyncRead = nullptr;
  HidServRequestStatusSetFeatureFn RequestStatusSetFeature = nullptr;
};

}  // namespace device
