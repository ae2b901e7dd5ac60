// The only way a report is exchanged with the keyboard: one request on the command unit, one
// matching reply, with the keyboard's retry, timeout and refusal rules.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>

#include "device/hidserv_api.hpp"
#include "device/link_timing.hpp"
#include "hidserv/abi/unit_id.hpp"
#include "platform/auto_reset_event.hpp"

namespace device {

using hidserv::HidUnit;
using hidserv::UnitId;

inline constexpr int kTransactAttempts = 3;

class TransactionEngine {
 public:
  explicit TransactionEngine(const HidServApi& api, LinkTiming timing = {});

  // Sends request (requestLength bytes, zero-padded or cut to 64) and waits for the reply with
  // the same command number. Results: kOk (status byte left to the caller), kNoDevice,
  // kWriteRefused, kNoReply. Runs on the caller's thread and allocates nothing; callers that can
  // race serialize whole exchanges around it (CommandSet does).
  int Transact(const uint8_t* request, int requestLength, uint8_t* reply, int replyCapacity,
               int* receivedLength);

  // The number of keyboards the library sees on the unit; 0 when none.
  int CountDevices(const HidUnit& unit);

  // Runs on the library's callback thread for every report of the command unit.
  void OnCommandReply(const uint8_t* bytes, int count);

  const LinkTiming& Timing() const { return timing_; }

  // Sees each exchange that got its reply: the request report as sent and the reply as received
  // (zelvorctl doctor --record keeps them). Set before the first exchange; runs on the caller's
  // thread.
  using ExchangeObserver =
      std::function<void(std::span<const uint8_t> request, std::span<const uint8_t> reply)>;
  void ObserveExchanges(ExchangeObserver observer) { observer_ = std::move(observer); }

 private:
  // The one place a reply is delivered. The mutex is the hand-off between the callback thread
  // and the waiting caller: a reply is copied only while the slot is busy, and the caller clears
  // busy under it, so no late reply is ever copied into a buffer the caller has given up.
  struct ReplySlot {
    std::mutex mutex;
    bool busy = false;
    uint8_t* destination = nullptr;
    int capacity = 0;
    int received = 0;
    platform::AutoResetEvent replyEvent;
  };

  enum class AttemptOutcome { Accepted, Retry, Refused, Failed };

  void TakeSlotOrWait();
  void ArmSlot(uint8_t* reply, int replyCapacity);
  int ReleaseSlot();

  HidServApi api_;
  LinkTiming timing_;
  ReplySlot slot_;
  ExchangeObserver observer_;
};

}  // namespace device
