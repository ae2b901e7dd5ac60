// Everything the keyboard does by itself reaches the program through one callback handed to the
// HID service library: device-count changes, replies on the command unit and consumer codes.
#pragma once

#include <cstdint>
#include <span>

#include "device/hidserv_api.hpp"
#include "hidserv/abi/unit_id.hpp"

namespace device {

// Receives the dispatched events, on the library's threads; implementations stay short.
class AsyncEventSink {
 public:
  virtual ~AsyncEventSink() = default;
  virtual void OnDeviceCountChanged(int count) = 0;
  virtual void OnCommandReport(const uint8_t* bytes, int count) = 0;
  virtual void OnConsumerCode(uint16_t code) = 0;
};

// The sink OnAsyncEvent dispatches to; set before the first registration. nullptr drops events.
// A sink replaced here may still be in a call; its owner clears it before it goes.
void SetAsyncEventSink(AsyncEventSink* sink);
// Drops events from now on if the sink is the one in force (another sink stays), then waits
// until no call on the sink is under way on any thread, so that the sink can go. Never from
// inside one of the sink's own calls, and never while holding a lock that a call on the sink
// takes or while it waits on the caller's thread: a call that sends to a window needs the
// window's messages closed first.
void ClearAsyncEventSink(AsyncEventSink* sink);

// The callback handed to the library. Device-count changes of the command unit, its reports
// and the consumer unit's reports go to the sink; anything else is ignored. Always returns 1.
int32_t OnAsyncEvent(const HidServEvent* event);

// A standing read on a unit with OnAsyncEvent, after deleting any earlier registration under
// the handle, which then receives the new one. Returns the library's result.
int RegisterAsyncRead(const HidServApi& api, const hidserv::UnitId& unit, uint32_t unitTag,
                      HidServHandle& handle);

// Writes the LED unit's two output bytes, after deleting the previous status write under the
// handle. Returns the library's result.
int WriteLedStatus(const HidServApi& api, std::span<const uint8_t, 2> bytes, HidServHandle& handle);

}  // namespace device
