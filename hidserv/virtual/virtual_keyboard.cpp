/*
 * Emulates the keyboard's end of the report exchange in memory. Each incoming report goes through
 * Respond, which counts it, logs it, takes at most one queued fault and, unless that fault
 * swallows the report, runs Execute on the stores. Execute checks the frame and passes the command
 * to the read and write helpers, whose status byte ends up in the reply. One mutex guards the
 * stores, fault queue, log and flags; the private helpers run with it held and must not lock it
 * again. Writes, patches and resets raise a dirty flag, which TakeDirty hands over once.
 */
#include "hidserv/virtual/virtual_keyboard.hpp"

#include <algorithm>
#include <utility>

namespace hidserv::virt {
namespace {

// The keyboard's side keeps its own copy of the command numbers and the report layout rather than
// the program's (device/command_numbers.hpp, device/report_packet.hpp): written again from the
// keyboard's point of view, it checks the program's encoding instead of sharing its mistakes.
constexpr uint8_t kReportId = 4;
// Bytes 0 to 7 are the header: report id, checksum (two bytes, low first), command, length,
// address (two bytes, low first) and status. The payload fills the other 56 bytes.
constexpr std::size_t kPayload = 8;
constexpr std::size_t kPayloadSize = 56;
constexpr uint8_t kOk = 0x00;
constexpr uint8_t kRefused = 0xFF;     // malformed request: bad checksum, unknown command
constexpr uint8_t kOutOfRange = 0xFE;  // a request the keyboard cannot carry out
constexpr std::size_t kMaxLogEntries = 1 << 16;

// The values are those of byte 3 of a report; a number without a case in Execute is answered with
// kRefused.
enum Command : uint8_t {
  kBegin = 1,
  kEnd = 2,
  kReadInfo = 3,
  kWriteInfo = 4,
  kReadSettings = 5,
  kWriteSettings = 6,
  kReadKeyMatrix = 7,
  kWriteKeyMatrix = 8,
  kReadMacros = 9,
  kWriteMacros = 10,
  kReadDefaultMatrix = 15,
  kWriteKeyColors = 17,
};

// Leaves out the report id and the two checksum bytes themselves. The sum is at most 61 * 255 =
// 15555, so the cast to 16 bits loses nothing.
uint16_t Checksum(const Report& r) {
  uint32_t sum = 0;
  for (std::size_t i = 3; i < r.size(); ++i) sum += r[i];
  return static_cast<uint16_t>(sum);
}

// The status lies inside the summed bytes, so it must be stored before the sum is taken. A sum of
// 0x0123 puts 0x23 in reply[1] and 0x01 in reply[2].
void SetStatus(Report& reply, uint8_t status) {
  reply[7] = status;
  const uint16_t sum = Checksum(reply);
  reply[1] = static_cast<uint8_t>(sum & 0xFF);
  reply[2] = static_cast<uint8_t>(sum >> 8);
}

constexpr std::array<std::pair<std::string_view, Store>, 6> kStoreNames = {{
    {"info", Store::Info},
    {"settings", Store::Settings},
    {"matrix", Store::Matrix},
    {"default-matrix", Store::DefaultMatrix},
    {"macros", Store::Macros},
    {"colors", Store::Colors},
}};

constexpr std::array<std::pair<std::string_view, FaultKind>, 7> kFaultNames = {{
    {"none", FaultKind::None},
    {"no-reply", FaultKind::NoReply},
    {"late-reply", FaultKind::LateReply},
    {"wrong-echo", FaultKind::WrongEcho},
    {"refuse-ff", FaultKind::RefuseFF},
    {"refuse-fe", FaultKind::RefuseFE},
    {"unplug", FaultKind::Unplug},
}};

}  // namespace

VirtualKeyboard::VirtualKeyboard() : stores_(FactoryStores()) {}

std::optional<Report> VirtualKeyboard::Process(std::span<const uint8_t> report) {
  return Respond(report).reply;
}

Response VirtualKeyboard::Respond(std::span<const uint8_t> report) {
  // A report shorter than 64 bytes is padded with zeros and a longer one is cut, so Execute can
  // read every header field without checking the size.
  Report request{};
  std::copy_n(report.begin(), std::min(report.size(), request.size()), request.begin());

  std::lock_guard lock(mutex_);
  ++reportsTaken_;
  // At 65536 entries the log stops growing: the oldest records stay and later reports are counted
  // but not recorded.
  if (keepLog_ && log_.size() < kMaxLogEntries) {
    log_.push_back({request});
  }
  // A fault is used up by whatever report comes next, well formed or not. A None entry uses up its
  // turn too, which is how it moves the faults behind it to later reports.
  std::optional<FaultKind> fault;
  if (!faults_.empty()) {
    fault = faults_.front();
    faults_.pop_front();
  }
  Response response;
  // These two faults return before Execute, so the lost request changes no store.
  if (fault == FaultKind::NoReply) return response;
  if (fault == FaultKind::Unplug) {
    response.unplug = true;
    return response;
  }
  // The remaining faults alter only the answer. The command has already run by then, so a write
  // answered through RefuseFF or RefuseFE has still reached its store.
  Report reply = Execute(request);
  if (fault == FaultKind::WrongEcho) reply[3] = static_cast<uint8_t>(reply[3] ^ 0x80);
  if (fault == FaultKind::RefuseFF) SetStatus(reply, kRefused);
  if (fault == FaultKind::RefuseFE) SetStatus(reply, kOutOfRange);
  response.reply = reply;
  // Only a mark: the reply is complete, and delaying it is left to the caller. Process drops the
  // mark and returns the reply like any other.
  response.late = fault == FaultKind::LateReply;
  return response;
}

void VirtualKeyboard::InjectFault(FaultKind kind, int times) {
  std::lock_guard lock(mutex_);
  for (int i = 0; i < times; ++i) faults_.push_back(kind);
}

void VirtualKeyboard::ClearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

// The request log, its switch and the report count survive a reset; waiting faults do not.
void VirtualKeyboard::Reset() {
  std::lock_guard lock(mutex_);
  stores_ = FactoryStores();
  faults_.clear();
  ledStatus_ = {};
  dirty_ = true;
}

std::vector<uint8_t> VirtualKeyboard::Dump(Store store) const {
  std::lock_guard lock(mutex_);
  const auto bytes = stores_.Bytes(store);
  return {bytes.begin(), bytes.end()};
}

bool VirtualKeyboard::Patch(Store store, std::size_t offset, std::span<const uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  const auto target = stores_.Bytes(store);
  // The offset is checked first so that the subtraction cannot wrap. In a store of 12 bytes,
  // offset 10 leaves room for 2 bytes, and offset 12 accepts only an empty patch.
  if (offset > target.size() || bytes.size() > target.size() - offset) return false;
  std::copy(bytes.begin(), bytes.end(), target.begin() + static_cast<std::ptrdiff_t>(offset));
  // Byte 11 of the information block counts the macro store in units of 128 bytes, so the store
  // must follow it: a value of 4 gives 512 bytes. A smaller value cuts off the macro bytes beyond
  // the new end.
  if (store == Store::Info) stores_.macros.resize(static_cast<std::size_t>(stores_.info[11]) * 128);
  dirty_ = true;
  return true;
}

std::vector<uint8_t> VirtualKeyboard::Serialize() const {
  std::lock_guard lock(mutex_);
  return EncodeStores(stores_);
}

// Decoding happens before the lock and into a separate object, so bytes that do not decode leave
// the present stores untouched. The dirty flag is not raised: loading a state does not ask for it
// to be saved again.
bool VirtualKeyboard::Deserialize(std::span<const uint8_t> bytes) {
  std::optional<KeyboardStores> decoded = DecodeStores(bytes);
  if (!decoded) return false;
  std::lock_guard lock(mutex_);
  stores_ = std::move(*decoded);
  return true;
}

bool VirtualKeyboard::TakeDirty() {
  std::lock_guard lock(mutex_);
  // Reading and clearing happen under one lock, so a change made by another thread is either
  // reported now or left for the next call.
  return std::exchange(dirty_, false);
}

void VirtualKeyboard::SetLedStatus(std::span<const uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  // Clearing first makes a missing byte read as zero when fewer than two are given; bytes past the
  // second are ignored.
  ledStatus_ = {};
  std::copy_n(bytes.begin(), std::min(bytes.size(), ledStatus_.size()), ledStatus_.begin());
}

std::array<uint8_t, 2> VirtualKeyboard::LedStatus() const {
  std::lock_guard lock(mutex_);
  return ledStatus_;
}

uint64_t VirtualKeyboard::ReportsTaken() const {
  std::lock_guard lock(mutex_);
  return reportsTaken_;
}

void VirtualKeyboard::KeepRequestLog(bool keep) {
  std::lock_guard lock(mutex_);
  keepLog_ = keep;
  if (!keep) log_.clear();
}

std::vector<RequestRecord> VirtualKeyboard::RequestLog() const {
  std::lock_guard lock(mutex_);
  return log_;
}

void VirtualKeyboard::ClearRequestLog() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

// Carries out one well-formed or malformed request; the mutex is held.
Report VirtualKeyboard::Execute(const Report& request) {
  Report reply{};
  // Command, length and address are echoed from the request, also in a refusal. The payload stays
  // zero unless a read fills it.
  std::copy_n(request.begin(), kPayload, reply.begin());
  reply[0] = kReportId;
  const uint16_t stored = static_cast<uint16_t>(request[1] | (request[2] << 8));
  if (request[0] != kReportId || stored != Checksum(request)) {
    SetStatus(reply, kRefused);
    return reply;
  }
  const std::size_t length = request[4];
  const std::size_t address = static_cast<std::size_t>(request[5] | (request[6] << 8));
  // This limit protects the copies in ReadInto and WriteFrom, which run from byte 8: 8 + 56 is
  // exactly the 64 bytes of a report.
  if (length > kPayloadSize) {
    SetStatus(reply, kOutOfRange);
    return reply;
  }
  uint8_t status = kOk;
  switch (request[3]) {
    // Both are only acknowledged. Writes take effect as they arrive and do not wait for kEnd.
    case kBegin:
    case kEnd:
      break;
    case kReadInfo:
      status = ReadInto(reply, Store::Info, 0, kInfoSize);
      break;
    case kWriteInfo:
      status = WriteInfo(request);
      break;
    // A settings read always answers 56 bytes; past the last block they read as zero.
    case kReadSettings:
      status = ReadInto(reply, Store::Settings, address, kPayloadSize);
      break;
    case kWriteSettings:
      status = WriteFrom(request, Store::Settings, address, length);
      break;
    case kReadKeyMatrix:
      status = ReadInto(reply, Store::Matrix, address, length);
      break;
    case kWriteKeyMatrix:
      status = WriteFrom(request, Store::Matrix, address, length);
      break;
    case kReadMacros:
      status = ReadInto(reply, Store::Macros, address, length);
      break;
    case kWriteMacros:
      status = WriteFrom(request, Store::Macros, address, length);
      break;
    case kReadDefaultMatrix:
      status = ReadInto(reply, Store::DefaultMatrix, address, length);
      break;
    case kWriteKeyColors:
      status = WriteFrom(request, Store::Colors, address, length);
      break;
    default:
      status = kRefused;
      break;
  }
  SetStatus(reply, status);
  return reply;
}

// Other stores must hold the whole range or the read is refused; settings are exempt and give what
// they have. A settings read that starts 20 bytes before the end copies 20 bytes and leaves 36
// zeros.
uint8_t VirtualKeyboard::ReadInto(Report& reply, Store store, std::size_t address,
                                  std::size_t length) const {
  const auto bytes = stores_.Bytes(store);
  if (store != Store::Settings && (address > bytes.size() || length > bytes.size() - address)) {
    return kOutOfRange;
  }
  std::fill(reply.begin() + kPayload, reply.end(), 0);
  // An address past the end counts as nothing available, since the subtraction would wrap to a
  // huge size.
  const std::size_t available = address < bytes.size() ? bytes.size() - address : 0;
  const std::size_t n = std::min(length, available);
  if (n > 0) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(address), n, reply.begin() + kPayload);
  }
  return kOk;
}

// Writes the whole range or nothing. The caller must already have limited length to the 56 payload
// bytes, because only the store's side is checked here.
uint8_t VirtualKeyboard::WriteFrom(const Report& request, Store store, std::size_t address,
                                   std::size_t length) {
  const auto bytes = stores_.Bytes(store);
  if (address > bytes.size() || length > bytes.size() - address) return kOutOfRange;
  std::copy_n(request.begin() + kPayload, length,
              bytes.begin() + static_cast<std::ptrdiff_t>(address));
  // An empty write succeeds without raising the flag; a write of equal bytes still raises it.
  dirty_ = dirty_ || length > 0;
  return kOk;
}

// Of the information block only the active profile can be changed.
uint8_t VirtualKeyboard::WriteInfo(const Report& request) {
  const uint8_t profile = request[kPayload + 10];
  if (profile > 2) return kOutOfRange;
  // Choosing the profile that is already active leaves the flag alone, so it causes no save.
  if (stores_.info[10] != profile) dirty_ = true;
  stores_.info[10] = profile;
  return kOk;
}

std::optional<Store> StoreFromName(std::string_view name) {
  for (const auto& [n, store] : kStoreNames) {
    if (n == name) return store;
  }
  return std::nullopt;
}

std::optional<FaultKind> FaultFromName(std::string_view name) {
  for (const auto& [n, fault] : kFaultNames) {
    if (n == name) return fault;
  }
  return std::nullopt;
}

}  // namespace hidserv::virt
