/*
 * Links the library's callback to the program through one process-wide atomic sink pointer. The
 * callback takes no context argument, so the sink is set separately and sorts events by kind and
 * unit tag. Both request functions delete what the handle held before issuing a request under it.
 */
#include "device/async_events.hpp"

#include <atomic>

namespace device {
namespace {

std::atomic<AsyncEventSink*> currentSink{nullptr};

}  // namespace

void SetAsyncEventSink(AsyncEventSink* sink) {
  currentSink = sink;
}

void ClearAsyncEventSink(AsyncEventSink* sink) {
  // The exchange overwrites its expected value on a mismatch, but that is just this function's own
  // copy of the pointer.
  currentSink.compare_exchange_strong(sink, nullptr);
}

int32_t OnAsyncEvent(const HidServEvent* event) {
  // Loaded once, so the null test and the calls below use the same pointer even if another thread
  // changes the sink meanwhile.
  AsyncEventSink* sink = currentSink;
  if (sink == nullptr || event == nullptr) return 1;
  if (event->kind == HIDSERV_EVENT_DEVICE_COUNT && event->unitTag == hidserv::kUnitTagCommand) {
    sink->OnDeviceCountChanged(static_cast<int>(event->count));
  } else if (event->kind == HIDSERV_EVENT_REPORT && event->unitTag == hidserv::kUnitTagCommand) {
    // Bounds the count by the report field's size, so the sink is not told of more bytes than
    // that.
    const uint32_t count =
        event->count < sizeof event->report ? event->count : sizeof event->report;
    sink->OnCommandReport(event->report, static_cast<int>(count));
  } else if (event->kind == HIDSERV_EVENT_REPORT && event->unitTag == hidserv::kUnitTagConsumer) {
    sink->OnConsumerCode(event->consumerCode);
  }
  return 1;
}

int RegisterAsyncRead(const HidServApi& api, const hidserv::UnitId& unit, uint32_t unitTag,
                      HidServHandle& handle) {
  api.DeleteRequestFromUnitId(handle);
  const hidserv::HidUnit hidUnit{
      unit, hidserv::HandlerWordOf(reinterpret_cast<const void*>(&OnAsyncEvent)), unitTag};
  const hidserv::UnitId::Bytes id = unit.Encode();
  return api.RequestAsyncRead(id.data(), &OnAsyncEvent, unitTag, hidserv::RequestTagOf(hidUnit),
                              &handle);
}

int WriteLedStatus(const HidServApi& api, std::span<const uint8_t, 2> bytes,
                   HidServHandle& handle) {
  api.DeleteRequestFromUnitId(handle);
  const hidserv::HidUnit hidUnit{
      hidserv::kLedUnit, hidserv::HandlerWordOf(reinterpret_cast<const void*>(&OnAsyncEvent)),
      hidserv::kUnitTagLed};
  const hidserv::UnitId::Bytes id = hidserv::kLedUnit.Encode();
  return api.RequestStatusWrite(id.data(), &OnAsyncEvent, hidserv::kUnitTagLed, bytes.data(),
                                static_cast<int32_t>(bytes.size()),
                                hidserv::RequestTagOf(hidUnit, bytes), &handle);
}

}  // namespace device
