// The virtual keyboard: an emulator of the keyboard's firmware. It answers every command of the
// command set on 64-byte reports, holds every store at its real size and takes injected faults.
// Thread-safe; the transport around it (keyboard_host) adds plugging, latency and events.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "hidserv/virtual/keyboard_stores.hpp"

namespace hidserv::virt {

using Report = std::array<uint8_t, 64>;

enum class FaultKind {
  None,       // answered as usual: places the faults after it on later reports
  NoReply,    // the request is lost: no reply
  LateReply,  // the reply comes after the program stopped waiting
  WrongEcho,  // the reply carries another command number
  RefuseFF,   // status 0xFF
  RefuseFE,   // status 0xFE
  Unplug,     // the keyboard goes away in the middle of the transfer: no reply
};

struct Response {
  std::optional<Report> reply;
  bool late = false;
  bool unplug = false;
};

// One command report as the keyboard received it.
struct RequestRecord {
  Report bytes{};
  uint8_t Command() const { return bytes[3]; }
  uint8_t Length() const { return bytes[4]; }
  uint16_t Address() const { return static_cast<uint16_t>(bytes[5] | (bytes[6] << 8)); }
};

class VirtualKeyboard {
 public:
  VirtualKeyboard();

  // The reply to one command report (report id first), or nothing when a fault swallows it.
  std::optional<Report> Process(std::span<const uint8_t> report);
  Response Respond(std::span<const uint8_t> report);

  // Faults apply, in the order injected, to the next command reports, one report each.
  void InjectFault(FaultKind kind, int times = 1);
  void ClearFaults();

  void Reset();  // back to the factory state
  std::vector<uint8_t> Dump(Store store) const;
  // Overwrites bytes of a store (tests use it to set up a keyboard); false when out of range.
  bool Patch(Store store, std::size_t offset, std::span<const uint8_t> bytes);

  std::vector<uint8_t> Serialize() const;
  bool Deserialize(std::span<const uint8_t> bytes);
  // True once a command changed a store since the last call.
  bool TakeDirty();

  void SetLedStatus(std::span<const uint8_t> bytes);
  std::array<uint8_t, 2> LedStatus() const;

  // How many command reports reached the keyboard since it was made, of any program, whatever
  // became of them (a report a fault swallows counts too). A reset keeps the count.
  uint64_t ReportsTaken() const;

  void KeepRequestLog(bool keep);
  std::vector<RequestRecord> RequestLog() const;
  void ClearRequestLog();

 private:
  Report Execute(const Report& request);
  uint8_t ReadInto(Report& reply, Store store, std::size_t address, std::size_t length) const;
  uint8_t WriteFrom(const Report& request, Store store, std::size_t address, std::size_t length);
  uint8_t WriteInfo(const Report& request);

  mutable std::mutex mutex_;
  KeyboardStores stores_;
  std::deque<FaultKind> faults_;
  std::array<uint8_t, 2> ledStatus_{};
  bool dirty_ = false;
  uint64_t reportsTaken_ = 0;
  bool keepLog_ = true;
  std::vector<RequestRecord> log_;
};

// Names of the stores as zelvorctl spells them.
std::optional<Store> StoreFromName(std::string_view name);
// Names of the faults as zelvorctl spells them: none, no-reply, late-reply, wrong-echo,
// refuse-ff, refuse-fe, unplug.
std::optional<FaultKind> FaultFromName(std::string_view name);

}  // namespace hidserv::virt
