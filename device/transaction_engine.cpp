/*
 * Turns the library's callback-driven reports into a blocking request and reply. Transact runs on
 * the caller's thread: it arms the one reply slot, writes the report, then sleeps on the slot's
 * event. OnCommandReply, on the library's thread, fills the caller's buffer and sets that event.
 * Releasing the slot ends the caller's claim on the reply, and the slot's mutex orders these steps
 * between the two threads.
 */
#include "device/transaction_engine.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "device/report_packet.hpp"
#include "device/result_codes.hpp"

namespace device {
namespace {

const HidUnit kCommandHidUnit{hidserv::kCommandUnit};

}  // namespace

TransactionEngine::TransactionEngine(const HidServApi& api, LinkTiming timing)
    : api_(api), timing_(std::move(timing)) {}

int TransactionEngine::Transact(const uint8_t* request, int requestLength, uint8_t* reply,
                                int replyCapacity, int* receivedLength) {
  *receivedLength = 0;
  if (CountDevices(kCommandHidUnit) == 0) {
    ReleaseSlot();
    return kNoDevice;
  }

  std::array<uint8_t, kReportSize> local{};
  const std::size_t taken = static_cast<std::size_t>(std::clamp(requestLength, 0, 64));
  std::memcpy(local.data(), request, taken);
  const uint32_t tag = hidserv::RequestTagOf(kCommandHidUnit, local);
  const UnitId::Bytes unitId = kCommandHidUnit.id.Encode();

  for (int attempt = 1;; ++attempt) {
    TakeSlotOrWait();
    // Armed before the write, since the reply can arrive before the write call returns and would
    // be dropped while the slot is not busy.
    ArmSlot(reply, replyCapacity);
    if (api_.RequestWriteOne(unitId.data(), nullptr, 0, local.data(), kReportSize, tag, nullptr) <=
        0) {
      ReleaseSlot();
      return kWriteRefused;
    }
    // A reply with another command number also ends this wait and uses up the attempt. With the
    // default timing, a silent keyboard costs three waits of 1000 ms and two pauses of 10 ms, so
    // kNoReply comes after about 3020 ms.
    const platform::WaitResult waited = slot_.replyEvent.Wait(timing_.replyTimeout);
    const int received = ReleaseSlot();

    // A reply too short to carry a command number is no reply; a status byte it did not carry
    // refuses nothing.
    const bool matches = waited == platform::WaitResult::Signalled &&
                         received > static_cast<int>(report_offset::kCommand) &&
                         reply[report_offset::kCommand] == local[report_offset::kCommand];
    if (matches) {
      const bool refused = received > static_cast<int>(report_offset::kStatus) &&
                           (reply[report_offset::kStatus] == kStatusRefused ||
                            reply[report_offset::kStatus] == kStatusRefusedBusy);
      // A refusal is retried like a missing reply, but on the third attempt it is handed over with
      // kOk, so the caller must still check the status byte.
      if (!refused || attempt == kTransactAttempts) {
        *receivedLength = received;
        if (observer_)
          observer_(local, std::span<const uint8_t>(reply, static_cast<std::size_t>(received)));
        return kOk;
      }
    } else if (attempt == kTransactAttempts) {
      return kNoReply;
    }
    timing_.sleep(timing_.retryPause);
  }
}

int TransactionEngine::CountDevices(const HidUnit& unit) {
  const UnitId::Bytes unitId = unit.id.Encode();
  const uint32_t tag = hidserv::RequestTagOf(unit);
  const int count = api_.RequestGetDeviceCount(unitId.data(), nullptr, unit.unitTag, tag, nullptr);
  // A negative library result becomes 0, which Transact reports as kNoDevice.
  return std::max(count, 0);
}

void TransactionEngine::OnCommandReply(const uint8_t* bytes, int count) {
  std::lock_guard lock(slot_.mutex);
  if (!slot_.busy) return;  // nobody waits: a stray report
  const int n = std::clamp(std::min(count, slot_.capacity), 0, static_cast<int>(kReportSize));
  if (n > 0) std::memcpy(slot_.destination, bytes, static_cast<std::size_t>(n));
  slot_.received = n;
  // Set even when nothing was copied, so an empty report ends the wait early with 0 bytes
  // received.
  slot_.replyEvent.Set();
}

// An attempt that finds another transaction in the slot waits for it, then takes the slot over.
void TransactionEngine::TakeSlotOrWait() {
  {
    std::lock_guard lock(slot_.mutex);
    if (!slot_.busy) return;
  }
  timing_.sleep(timing_.busyTakeover);
  std::lock_guard lock(slot_.mutex);
  slot_.busy = false;
}

void TransactionEngine::ArmSlot(uint8_t* reply, int replyCapacity) {
  std::lock_guard lock(slot_.mutex);
  slot_.destination = reply;
  slot_.capacity = std::max(replyCapacity, 0);
  slot_.received = 0;
  // Clears a signal left by a reply that came after an earlier wait had timed out; otherwise the
  // next wait would return at once.
  slot_.replyEvent.Reset();
  slot_.busy = true;
}

// Clears the busy flag and returns the byte count delivered while it was set.
int TransactionEngine::ReleaseSlot() {
  std::lock_guard lock(slot_.mutex);
  slot_.busy = false;
  return slot_.received;
}

}  // namespace device
