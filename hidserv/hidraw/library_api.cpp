/*
 * Forwards the library's calls to one process-wide HidrawService kept behind a mutex. Init builds
 * and starts that service and End takes it away. Calls that name a unit go through Check, which
 * compares the request tag, maps the unit id and copies out a shared reference to the service. The
 * mutex is held only for that copy, so writes, status reads and registrations run outside it.
 * Requests made before a successful Init or after End give 0.
 */
#include "hidserv/hidraw/library_api.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "hidserv/abi/unit_id.hpp"
#include "hidserv/common/registrations.hpp"

namespace hidserv::hidraw::api {

namespace {

// The mutex guards both other members. A null service is the one sign that the library is not
// started.
struct Library {
  std::mutex mutex;
  ServiceOptions options;
  std::shared_ptr<HidrawService> service;
};

// Never destroyed: the library is never unloaded, and its threads may still run at exit.
Library& TheLibrary() {
  // Initialising a function-local static is thread-safe, so first calls from several threads share
  // one object.
  static Library* library = new Library;
  return *library;
}

// Null or a length of 0 or less becomes an empty span, because a negative length cast to size_t
// would turn huge. The writing calls therefore test the raw pointer and length again after Check.
std::span<const uint8_t> DataOf(const uint8_t* data, int32_t length) {
  if (data == nullptr || length <= 0) return {};
  return {data, static_cast<std::size_t>(length)};
}

// The service and the call's unit when the library is ready, the tag is right and the unit is
// one of the keyboard's; nothing otherwise.
struct Checked {
  // An owning reference, since the call goes on using the service after the library mutex is
  // released.
  std::shared_ptr<HidrawService> service;
  UnitKind unit;
};
// The data must be the bytes the tag was made for; calls without a payload pass an empty span. The
// mutex is taken last, so a wrong tag or unit is refused without waiting for it.
std::optional<Checked> Check(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                             std::span<const uint8_t> data, uint32_t requestTag) {
  if (!RequestTagMatches(unitId, reinterpret_cast<const void*>(callback), unitTag, data,
                         requestTag)) {
    return std::nullopt;
  }
  const std::optional<UnitKind> unit = UnitKindOf(unitId);
  if (!unit) return std::nullopt;
  Library& library = TheLibrary();
  std::lock_guard lock(library.mutex);
  if (!library.service) return std::nullopt;
  return Checked{library.service, *unit};
}

}  // namespace

// A running service keeps the options it was built with; new ones take effect at the first Init
// after End.
void SetServiceOptions(ServiceOptions options) {
  Library& library = TheLibrary();
  std::lock_guard lock(library.mutex);
  library.options = std::move(options);
}

int32_t Debug(int32_t /*level*/) {
  return 1;
}

int32_t Init(int32_t /*flags*/) {
  Library& library = TheLibrary();
  std::lock_guard lock(library.mutex);
  // Inits are not counted: a repeated one changes nothing, and a single End undoes them all.
  if (library.service) return 1;
  auto service = std::make_shared<HidrawService>(library.options);
  // The lock stays held through Start, so two concurrent Inits cannot start two services. The
  // service is published only once started; after a failure a later Init can try again.
  if (!service->Start()) return 0;
  library.service = std::move(service);
  return 1;
}

int32_t End() {
  std::shared_ptr<HidrawService> service;
  {
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    // Taken out under the lock but stopped outside it. Stop ends the callback threads, and a
    // callback calling into the library needs this mutex, so holding it could leave both waiting.
    service.swap(library.service);
  }
  // Calls still under way keep their own reference; they find the service stopped.
  if (service) service->Stop();
  return 1;
}

// A result of 0 means either a refused call or no usable keyboard. The callback serves only the
// tag check, and the handle is not written.
int32_t RequestGetDeviceCount(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                              uint32_t requestTag, HidServHandle* /*handle*/) {
  const std::optional<Checked> call = Check(unitId, callback, unitTag, {}, requestTag);
  return call ? call->service->DeviceCount(call->unit) : 0;
}

int32_t DeleteRequestFromUnitId(HidServHandle handle) {
  std::shared_ptr<HidrawService> service;
  {
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    service = library.service;
  }
  // A handle carries no tag or unit, so Check is not used here.
  return service && service->Delete(handle) ? 1 : 0;
}

int32_t DeleteRequestFromHandle(HidServHandle handle) {
  return DeleteRequestFromUnitId(handle);
}

int32_t RequestWrite(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                     const uint8_t* data, int32_t length, uint32_t requestTag,
                     HidServHandle* handle) {
  return RequestWriteOne(unitId, callback, unitTag, data, length, requestTag, handle);
}

int32_t RequestWriteOne(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                        const uint8_t* data, int32_t length, uint32_t requestTag,
                        HidServHandle* /*handle*/) {
  const std::optional<Checked> call =
      Check(unitId, callback, unitTag, DataOf(data, length), requestTag);
  // The length must be exactly 64; shorter reports are refused, not padded.
  if (!call || call->unit != UnitKind::Command || data == nullptr ||
      length != kCommandReportLength) {
    return 0;
  }
  return call->service->Write(call->unit, DataOf(data, length)) ? 1 : 0;
}

int32_t RequestStatusWrite(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                           const uint8_t* data, int32_t length, uint32_t requestTag,
                           HidServHandle* handle) {
  const std::optional<Checked> call =
      Check(unitId, callback, unitTag, DataOf(data, length), requestTag);
  // Unlike the command report, any length from 1 to 64 is accepted.
  if (!call || call->unit != UnitKind::Led || data == nullptr || length <= 0 ||
      length > kMaxStatusLength) {
    return 0;
  }
  // Writing comes first, so a failed write leaves no registration behind and the caller's handle
  // untouched.
  if (!call->service->Write(call->unit, DataOf(data, length))) return 0;
  const HidServHandle added = call->service->Register(UnitKind::Led, nullptr, unitTag);
  if (handle != nullptr) *handle = added;
  return 1;
}

int32_t RequestStatusGet(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                         uint8_t* data, int32_t length, uint32_t requestTag,
                         HidServHandle* /*handle*/) {
  const std::optional<Checked> call = Check(unitId, callback, unitTag, {}, requestTag);
  // The buffer is output only, which is why the tag was checked over empty data.
  if (!call || call->unit != UnitKind::Led || data == nullptr || length <= 0) return 0;
  const std::optional<std::vector<uint8_t>> status = call->service->LastLedStatus();
  if (!status) return 0;
  std::memset(data, 0, static_cast<std::size_t>(length));
  // With 2 stored bytes and a length of 8, bytes 0 and 1 are copied and 2 to 7 stay zero; with a
  // length of 1 only the first byte is copied.
  std::copy_n(status->begin(), std::min(status->size(), static_cast<std::size_t>(length)), data);
  return 1;
}

int32_t RequestAsyncRead(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                         uint32_t requestTag, HidServHandle* handle) {
  const std::optional<Checked> call = Check(unitId, callback, unitTag, {}, requestTag);
  // Register accepts a null callback for status writes, so a read without a receiver has to be
  // refused here.
  if (!call || callback == nullptr) return 0;
  const HidServHandle added = call->service->Register(call->unit, callback, unitTag);
  if (added == 0) return 0;
  if (handle != nullptr) *handle = added;
  return 1;
}

int32_t RequestStatusSetFeature(const uint8_t* /*unitId*/, HidServCallback /*callback*/,
                                uint32_t /*unitTag*/, const uint8_t* /*data*/, int32_t /*length*/,
                                uint32_t /*requestTag*/, HidServHandle* /*handle*/) {
  return 0;
}

}  // namespace hidserv::hidraw::api
