/*
 * Answers C-style requests by passing them to one endpoint, and turns the events that endpoint
 * raises back into callbacks. Init has to succeed first: without an endpoint, Checked gives
 * nullptr and the request is refused. Requests hold mutex_ shared for as long as they use the
 * endpoint, so End cannot take it away in the middle of a call. Replies reach registered callbacks
 * directly, consumer events through the dispatcher that Init creates. The plain functions at the
 * end forward to one global Service and fill the function table.
 */
#include "hidserv/virtual/service.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>

#include "hidserv/abi/unit_id.hpp"
#include "hidserv/virtual/host_endpoint.hpp"
#include "hidserv/virtual/socket_endpoint.hpp"

namespace hidserv::virt {
namespace {

// Zero is also a valid device count, so RequestGetDeviceCount returns the same value for a refused
// call and for no devices.
constexpr int32_t kRefused = 0;
constexpr int32_t kDone = 1;
constexpr int32_t kReportLength = 64;
constexpr uint8_t kConsumerReportId = 3;

// A null pointer or a length of zero or less becomes an empty span; cast unchecked, a negative
// length would turn into a huge size.
std::span<const uint8_t> DataOf(const uint8_t* data, int32_t length) {
  if (data == nullptr || length <= 0) return {};
  return {data, static_cast<std::size_t>(length)};
}

}  // namespace

Service::Service(EndpointFactory makeEndpoint) : makeEndpoint_(std::move(makeEndpoint)) {}

// The endpoint calls back into this object, so it is stopped before the members go. After an
// earlier End the pointers are already null and there is nothing to stop.
Service::~Service() {
  End();
}

// The level is accepted and ignored.
int32_t Service::Debug(int32_t) {
  return kDone;
}

// Calling it again after a success changes nothing and still reports kDone. The flags are ignored.
int32_t Service::Init(int32_t) {
  std::unique_lock lock(mutex_);
  if (endpoint_) return kDone;
  // Created before the endpoint starts, so that a consumer event arriving at once already finds a
  // dispatcher to take it.
  consumerEvents_ = std::make_unique<EventDispatcher>(registrations_, UnitKind::Consumer);
  std::unique_ptr<Endpoint> endpoint = makeEndpoint_();
  lock.unlock();  // events may arrive as soon as the endpoint starts
  const bool started = endpoint && endpoint->Start(this);
  lock.lock();
  if (!started) {
    consumerEvents_.reset();
    // The caller learns only that Init failed; the user reads here why.
    if (endpoint && !endpoint->Problem().empty()) {
      std::fprintf(stderr, "libHidServVirtual: cannot reach or start the virtual keyboard: %s\n",
                   endpoint->Problem().c_str());
    }
    return kRefused;
  }
  // Stored only once it has started: until here Checked finds no endpoint, so requests made during
  // a slow start are refused rather than sent too early.
  endpoint_ = std::move(endpoint);
  return kDone;
}

// Taking the lock alone waits for running requests to finish. The parts are then moved out, so
// later requests are refused and later consumer events dropped. Without a prior Init it just
// clears the registrations and succeeds.
int32_t Service::End() {
  std::unique_lock lock(mutex_);
  std::unique_ptr<Endpoint> endpoint = std::move(endpoint_);
  std::unique_ptr<EventDispatcher> consumerEvents = std::move(consumerEvents_);
  registrations_.Clear();
  lock.unlock();
  // Runs without the lock: stopping may wait for the endpoint's thread, and that thread may itself
  // be waiting for the lock in PostConsumerEvent.
  if (endpoint) endpoint->Stop();
  return kDone;  // the dispatcher finishes its current callback as it is destroyed
}

// Returns the count itself instead of kDone. The request carries no data, so its tag is checked
// over an empty span, and the handle is left untouched.
int32_t Service::RequestGetDeviceCount(const uint8_t* unitId, HidServCallback callback,
                                       uint32_t unitTag, uint32_t requestTag, HidServHandle*) {
  std::shared_lock lock(mutex_);
  Endpoint* endpoint =
      Checked(unitId, reinterpret_cast<const void*>(callback), unitTag, nullptr, 0, requestTag);
  return endpoint ? endpoint->DeviceCount() : kRefused;
}

// Takes a handle despite its name, and needs neither mutex_ nor an endpoint, because registrations
// live apart from the connection.
int32_t Service::DeleteRequestFromUnitId(HidServHandle handle) {
  return registrations_.Remove(handle) ? kDone : kRefused;
}

int32_t Service::DeleteRequestFromHandle(HidServHandle handle) {
  return DeleteRequestFromUnitId(handle);
}

// Has the same rules as RequestWriteOne: one call carries one report.
int32_t Service::RequestWrite(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                              const uint8_t* data, int32_t length, uint32_t requestTag,
                              HidServHandle* handle) {
  return RequestWriteOne(unitId, callback, unitTag, data, length, requestTag, handle);
}

// A result of kDone means that the endpoint accepted the report, not that the keyboard has
// replied. The reply arrives through OnReply and goes to callbacks registered for the command
// unit; the callback given here serves only the tag check.
int32_t Service::RequestWriteOne(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                                 const uint8_t* data, int32_t length, uint32_t requestTag,
                                 HidServHandle*) {
  std::shared_lock lock(mutex_);
  Endpoint* endpoint =
      Checked(unitId, reinterpret_cast<const void*>(callback), unitTag, data, length, requestTag);
  // Reports are neither padded nor split: 63 or 65 bytes are refused just as a wrong unit is.
  if (!endpoint || UnitKindOf(unitId) != UnitKind::Command || length != kReportLength) {
    return kRefused;
  }
  return endpoint->Write(DataOf(data, length)) ? kDone : kRefused;
}

int32_t Service::RequestStatusWrite(const uint8_t* unitId, HidServCallback callback,
                                    uint32_t unitTag, const uint8_t* data, int32_t length,
                                    uint32_t requestTag, HidServHandle* handle) {
  std::shared_lock lock(mutex_);
  Endpoint* endpoint =
      Checked(unitId, reinterpret_cast<const void*>(callback), unitTag, data, length, requestTag);
  if (!endpoint || UnitKindOf(unitId) != UnitKind::Led || length <= 0) return kRefused;
  if (!endpoint->StatusWrite(DataOf(data, length))) return kRefused;
  // Added only after the write succeeded, so a refused call leaves no registration behind. The
  // caller's callback is not stored; the handle can later be passed to the delete operations.
  const HidServHandle added = registrations_.Add(UnitKind::Led, unitTag, nullptr);
  if (handle != nullptr) *handle = added;
  return kDone;
}

// Here data is an output buffer, so its contents stay out of the tag check, which sees an empty
// span.
int32_t Service::RequestStatusGet(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                                  uint8_t* data, int32_t length, uint32_t requestTag,
                                  HidServHandle*) {
  std::shared_lock lock(mutex_);
  Endpoint* endpoint =
      Checked(unitId, reinterpret_cast<const void*>(callback), unitTag, nullptr, 0, requestTag);
  if (!endpoint || UnitKindOf(unitId) != UnitKind::Led || data == nullptr || length <= 0) {
    return kRefused;
  }
  const std::array<uint8_t, 2> status = endpoint->LedStatus();
  // Clearing the whole buffer first leaves no stale bytes behind the two status bytes. A length of
  // 8 gives two status bytes and six zeros; a length of 1 gives just the first.
  std::memset(data, 0, static_cast<std::size_t>(length));
  std::memcpy(data, status.data(),
              std::min<std::size_t>(status.size(), static_cast<std::size_t>(length)));
  return kDone;
}

// Sends nothing to the endpoint; it records the callback for later events of the unit. As the
// shared lock is held while adding, a registration either comes before the clearing in End or is
// refused for want of an endpoint.
int32_t Service::RequestAsyncRead(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                                  uint32_t requestTag, HidServHandle* handle) {
  std::shared_lock lock(mutex_);
  Endpoint* endpoint =
      Checked(unitId, reinterpret_cast<const void*>(callback), unitTag, nullptr, 0, requestTag);
  const std::optional<UnitKind> unit = UnitKindOf(unitId);
  if (!endpoint || !unit || callback == nullptr) return kRefused;
  const HidServHandle added = registrations_.Add(*unit, unitTag, callback);
  if (handle != nullptr) *handle = added;
  return kDone;
}

// The keyboard has no feature reports.
int32_t Service::RequestStatusSetFeature(const uint8_t*, HidServCallback, uint32_t, const uint8_t*,
                                         int32_t, uint32_t, HidServHandle*) {
  return kRefused;
}

// Runs on the endpoint's thread and delivers there, without taking mutex_, so a slow callback
// holds up whatever that thread would handle next.
void Service::OnReply(const Report& reply) {
  HidServEvent event{};
  event.kind = HIDSERV_EVENT_REPORT;
  event.count = kReportLength;
  std::copy(reply.begin(), reply.end(), event.report);
  Deliver(registrations_, UnitKind::Command, event);
}

// Both command and consumer registrations are told, each by its own route; LED registrations are
// not.
void Service::OnDeviceCount(int count) {
  HidServEvent event{};
  event.kind = HIDSERV_EVENT_DEVICE_COUNT;
  event.count = static_cast<uint32_t>(count);
  Deliver(registrations_, UnitKind::Command, event);
  PostConsumerEvent(event);
}

// Rebuilds the raw report beside the decoded code, low byte first: code 0x0192 gives the bytes 03
// 92 01, hence a count of 3.
void Service::OnConsumerCode(uint16_t code) {
  HidServEvent event{};
  event.kind = HIDSERV_EVENT_REPORT;
  event.count = 3;
  event.consumerCode = code;
  event.report[0] = kConsumerReportId;
  event.report[1] = static_cast<uint8_t>(code & 0xFF);
  event.report[2] = static_cast<uint8_t>(code >> 8);
  PostConsumerEvent(event);
}

// Events that arrive while the service starts or ends, with no dispatcher, are dropped.
void Service::PostConsumerEvent(const HidServEvent& event) {
  // Keeps the dispatcher alive during Post, since End must hold the lock alone to move it out.
  std::shared_lock lock(mutex_);
  if (consumerEvents_) consumerEvents_->Post(event);
}

// The tag covers the unit, the callback pointer, the unit tag and the data, so callers must pass
// exactly what the request carried. The returned pointer may be used only while the lock is held.
Endpoint* Service::Checked(const uint8_t* unitId, const void* callback, uint32_t unitTag,
                           const uint8_t* data, int32_t length, uint32_t requestTag) {
  if (!RequestTagMatches(unitId, callback, unitTag, DataOf(data, length), requestTag)) {
    return nullptr;
  }
  return endpoint_.get();
}

namespace {

// An empty pointer means that no host was chosen and the socket server is used.
std::shared_ptr<KeyboardHost>& InProcessHost() {
  static std::shared_ptr<KeyboardHost> host;
  return host;
}

}  // namespace

Service& GlobalService() {
  // Never destroyed: the library is never unloaded, and its threads may still run at exit.
  static Service* service = new Service([]() -> std::unique_ptr<Endpoint> {
    // Evaluated at each Init that needs an endpoint, not when the service is created, so a host
    // chosen after a first End takes effect at the next Init.
    if (InProcessHost()) return std::make_unique<HostEndpoint>(InProcessHost());
    return std::make_unique<SocketEndpoint>(SocketEndpoint::ServerBesideLibrary());
  });
  return *service;
}

// Affects the next endpoint made, not a running one. Passing null goes back to the server.
void UseInProcessKeyboard(std::shared_ptr<KeyboardHost> host) {
  InProcessHost() = std::move(host);
}

namespace {

// The table holds plain function pointers, which carry no object, so each operation needs a free
// function that looks up the global service.
int32_t DebugFn(int32_t level) {
  return GlobalService().Debug(level);
}
int32_t InitFn(int32_t flags) {
  return GlobalService().Init(flags);
}
int32_t EndFn() {
  return GlobalService().End();
}
int32_t GetDeviceCountFn(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                         uint32_t requestTag, HidServHandle* handle) {
  return GlobalService().RequestGetDeviceCount(unitId, callback, unitTag, requestTag, handle);
}
int32_t DeleteFromUnitIdFn(HidServHandle handle) {
  return GlobalService().DeleteRequestFromUnitId(handle);
}
int32_t DeleteFromHandleFn(HidServHandle handle) {
  return GlobalService().DeleteRequestFromHandle(handle);
}
int32_t WriteFn(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                const uint8_t* data, int32_t length, uint32_t requestTag, HidServHandle* handle) {
  return GlobalService().RequestWrite(unitId, callback, unitTag, data, length, requestTag, handle);
}
int32_t WriteOneFn(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                   const uint8_t* data, int32_t length, uint32_t requestTag,
                   HidServHandle* handle) {
  return GlobalService().RequestWriteOne(unitId, callback, unitTag, data, length, requestTag,
                                         handle);
}
int32_t StatusWriteFn(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                      const uint8_t* data, int32_t length, uint32_t requestTag,
                      HidServHandle* handle) {
  return GlobalService().RequestStatusWrite(unitId, callback, unitTag, data, length, requestTag,
                                            handle);
}
int32_t StatusGetFn(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                    uint8_t* data, int32_t length, uint32_t requestTag, HidServHandle* handle) {
  return GlobalService().RequestStatusGet(unitId, callback, unitTag, data, length, requestTag,
                                          handle);
}
int32_t AsyncReadFn(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                    uint32_t requestTag, HidServHandle* handle) {
  return GlobalService().RequestAsyncRead(unitId, callback, unitTag, requestTag, handle);
}
int32_t SetFeatureFn(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                     const uint8_t* data, int32_t length, uint32_t requestTag,
                     HidServHandle* handle) {
  return GlobalService().RequestStatusSetFeature(unitId, callback, unitTag, data, length,
                                                 requestTag, handle);
}

}  // namespace

const HidServFunctions& ServiceFunctions() {
  // Filled by position, so the order must follow the fields of HidServFunctions. Several entries
  // share a signature, such as WriteFn and StatusWriteFn, and swapping those would still compile.
  static const HidServFunctions functions{
      DebugFn, InitFn,     EndFn,         GetDeviceCountFn, DeleteFromUnitIdFn, DeleteFromHandleFn,
      WriteFn, WriteOneFn, StatusWriteFn, StatusGetFn,      AsyncReadFn,        SetFeatureFn};
  return functions;
}

}  // namespace hidserv::virt
