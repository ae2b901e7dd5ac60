// The virtual HID service library: the twelve operations over an endpoint that reaches the
// virtual keyboard. libHidServVirtual.so exports them; tests call them in-process.
#pragma once

#include <functional>
#include <memory>
#include <shared_mutex>

#include "hidserv/abi/hidserv_api.h"
#include "hidserv/common/registrations.hpp"
#include "hidserv/virtual/endpoint.hpp"
#include "hidserv/virtual/keyboard_host.hpp"

namespace hidserv::virt {

class Service final : public KeyboardSink {
 public:
  using EndpointFactory = std::function<std::unique_ptr<Endpoint>()>;

  explicit Service(EndpointFactory makeEndpoint);
  ~Service() override;

  int32_t Debug(int32_t level);
  int32_t Init(int32_t flags);
  int32_t End();
  int32_t RequestGetDeviceCount(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                                uint32_t requestTag, HidServHandle* handle);
  int32_t DeleteRequestFromUnitId(HidServHandle handle);
  int32_t DeleteRequestFromHandle(HidServHandle handle);
  int32_t RequestWrite(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                       const uint8_t* data, int32_t length, uint32_t requestTag,
                       HidServHandle* handle);
  int32_t RequestWriteOne(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                          const uint8_t* data, int32_t length, uint32_t requestTag,
                          HidServHandle* handle);
  int32_t RequestStatusWrite(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                             const uint8_t* data, int32_t length, uint32_t requestTag,
                             HidServHandle* handle);
  int32_t RequestStatusGet(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                           uint8_t* data, int32_t length, uint32_t requestTag,
                           HidServHandle* handle);
  int32_t RequestAsyncRead(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                           uint32_t requestTag, HidServHandle* handle);
  int32_t RequestStatusSetFeature(const uint8_t* unitId, HidServCallback callback, uint32_t unitTag,
                                  const uint8_t* data, int32_t length, uint32_t requestTag,
                                  HidServHandle* handle);

 private:
  // Events from the keyboard, on the endpoint's thread.
  void OnReply(const Report& reply) override;
  void OnDeviceCount(int count) override;
  void OnConsumerCode(uint16_t code) override;

  // The endpoint when initialised and the call's tag is right; nullptr otherwise. The caller
  // holds the shared lock.
  Endpoint* Checked(const uint8_t* unitId, const void* callback, uint32_t unitTag,
                    const uint8_t* data, int32_t length, uint32_t requestTag);
  void PostConsumerEvent(const HidServEvent& event);

  EndpointFactory makeEndpoint_;
  // Operations share it; Init and End take it alone, and only to swap the parts in or out, so a
  // callback that calls back into the library while End waits for it cannot deadlock.
  std::shared_mutex mutex_;
  std::unique_ptr<Endpoint> endpoint_;
  Registrations registrations_;
  // Command-unit events are handed over on the endpoint's thread, as replies are waited for;
  // consumer events go through a thread of their own, since their callback may block.
  std::unique_ptr<EventDispatcher> consumerEvents_;
};

// The service the library's functions use. It reaches the per-user virtual keyboard server
// unless UseInProcessKeyboard chose a host in this process first.
Service& GlobalService();
void UseInProcessKeyboard(std::shared_ptr<KeyboardHost> host);

// The twelve functions of the global service: what libHidServVirtual.so exports, and what tests
// bind to in-process.
const HidServFunctions& ServiceFunctions();

}  // namespace hidserv::virt
