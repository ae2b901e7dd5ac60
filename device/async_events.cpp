#include "device/async_events.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace device {
namespace {

// The sink in force and one entry for each call under way on a sink, so that a sink's owner,
// clearing it before it goes, can wait for the calls that had already taken it. The mutex is
// held only to read or change these, never while a sink is called.
struct Dispatch {
  std::mutex mutex;
  std::condition_variable callEnded;
  AsyncEventSink* sink = nullptr;
  std::vector<AsyncEventSink*> callsUnderWay;
};

// Never destroyed: the library's threads may still call in while the process ends.
Dispatch& TheDispatch() {
  static Dispatch* const dispatch = new Dispatch;
  return *dispatch;
}

// The sink in force, counted as called until the end of this scope; nullptr when none.
class SinkCall {
 public:
  SinkCall() {
    Dispatch& dispatch = TheDispatch();
    std::lock_guard lock(dispatch.mutex);
    sink_ = dispatch.sink;
    if (sink_ != nullptr) dispatch.callsUnderWay.push_back(sink_);
  }
  ~SinkCall() {
    if (sink_ == nullptr) return;
    Dispatch& dispatch = TheDispatch();
    {
      std::lock_guard lock(dispatch.mutex);
      auto& calls = dispatch.callsUnderWay;
      calls.erase(std::find(calls.begin(), calls.end(), sink_));
    }
    dispatch.callEnded.notify_all();
  }
  SinkCall(const SinkCall&) = delete;
  SinkCall& operator=(const SinkCall&) = delete;

  AsyncEventSink* Sink() const { return sink_; }

 private:
  AsyncEventSink* sink_ = nullptr;
};

}  // namespace

void SetAsyncEventSink(AsyncEventSink* sink) {
  Dispatch& dispatch = TheDispatch();
  std::lock_guard lock(dispatch.mutex);
  dispatch.sink = sink;
}

void ClearAsyncEventSink(AsyncEventSink* sink) {
  Dispatch& dispatch = TheDispatch();
  std::unique_lock lock(dispatch.mutex);
  if (dispatch.sink == sink) dispatch.sink = nullptr;
  const auto& calls = dispatch.callsUnderWay;
  dispatch.callEnded.wait(
      lock, [&] { return std::find(calls.begin(), calls.end(), sink) == calls.end(); });
}

int32_t OnAsyncEvent(const HidServEvent* event) {
  if (event == nullptr) return 1;
  const SinkCall call;
  AsyncEventSink* sink = call.Sink();
  if (sink == nullptr) return 1;
  if (event->kind == HIDSERV_EVENT_DEVICE_COUNT && event->unitTag == hidserv::kUnitTagCommand) {
    sink->OnDeviceCountChanged(static_cast<int>(event->count));
  } else if (event->kind == HIDSERV_EVENT_REPORT && event->unitTag == hidserv::kUnitTagCommand) {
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
