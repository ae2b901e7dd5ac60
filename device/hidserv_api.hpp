// The twelve entry points of a HID service library, as the program holds them once bound.
#pragma once

#include "hidserv/abi/hidserv_api.h"

namespace device {

using HidServApi = HidServFunctions;

}  // namespace device
