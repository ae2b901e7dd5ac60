// The keyboard's numbered commands, each one checksummed request and its reply, with the
// chunking of transfers larger than one report.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "device/command_numbers.hpp"
#include "device/device_info.hpp"
#include "device/process_exchange_lock.hpp"
#include "device/report_packet.hpp"
#include "device/transaction_engine.hpp"

namespace device {

class CommandSet {
 public:
  explicit CommandSet(TransactionEngine& engine);

  int CmdBegin();
  int CmdEnd();  // waits the end pause before it sends
  int CmdReadInfo(std::span<uint8_t, kDeviceInfoSize> destination);
  int CmdWriteInfo(std::span<const uint8_t, kDeviceInfoSize> source);
  // Copies all 56 payload bytes, whatever the length asked for.
  int CmdReadSettings(std::span<uint8_t, kPayloadSize> destination, int length, int address);
  int CmdWriteSettings(std::span<const uint8_t> data, int address);
  int CmdReadKeyMatrix(DeviceKeyMatrix& destination, int profile);
  int CmdWriteKeyMatrix(DeviceKeyMatrixView source, int profile);
  int CmdReadMacros(std::span<uint8_t> destination);
  int CmdWriteMacros(std::span<const uint8_t> source);
  int CmdReadDefaultMatrix(DeviceKeyMatrix& destination);
  // Writes colours of consecutive LEDs from firstLed in the lighting profile's colour store.
  int CmdWriteKeyColors(std::span<const uint8_t> data, int firstLed, int lightingProfile);

  // The active profile, read from the keyboard only when the cache is empty; -1 on failure.
  int GetActiveProfile();
  // kOk, or the code of the read or write of the information block that failed; a negative
  // profile sends nothing and counts as done.
  int SetActiveProfile(int profile);
  // Empties the cache, so the next GetActiveProfile reads the keyboard (the keyboard went away).
  void ForgetActiveProfile() { activeProfile_ = -1; }

  // Held from the first command of a configuration exchange to its last (see LockExchange).
  class [[nodiscard]] ExchangeHold {
   public:
    ExchangeHold(const ExchangeHold&) = delete;
    ExchangeHold& operator=(const ExchangeHold&) = delete;
    ~ExchangeHold() { owner_.LeaveExchange(); }

   private:
    friend class CommandSet;
    explicit ExchangeHold(CommandSet& owner) : owner_(owner) { owner_.EnterExchange(); }
    CommandSet& owner_;
  };

  // Holds off every other thread's commands until released: a configuration exchange from its
  // begin to its end is one unit. Re-entrant, so the commands inside take it again. The
  // outermost hold also holds off the user's other processes when the exchanges are shared.
  ExchangeHold LockExchange() { return ExchangeHold(*this); }

  // From now on the outermost exchange holds `lock` too (the program and zelvorctl share the
  // keyboard with each other). Called before the first exchange, or between exchanges.
  void ShareExchanges(std::unique_ptr<ProcessExchangeLock> lock);

  TransactionEngine& Engine() { return engine_; }

 private:
  enum class Direction { Read, Write };

  // One request and its reply mapped to a result code; reply receives the reply report.
  int Exchange(const ReportPacket& request, ReportPacket& reply);
  int Send(uint8_t command, int length, int address, std::span<const uint8_t> payload = {});
  int Chunked(uint8_t command, Direction direction, std::span<uint8_t> readInto,
              std::span<const uint8_t> writeFrom, int baseAddress);

  void EnterExchange();
  void LeaveExchange();

  TransactionEngine& engine_;
  std::recursive_mutex exchange_;
  int exchangeDepth_ = 0;  // changed only by the thread holding exchange_
  std::unique_ptr<ProcessExchangeLock> otherProcesses_;
  std::atomic<int> activeProfile_{-1};
};

}  // namespace device
