/*
 * Turns each keyboard command into a request packet, passes it through the transaction engine and
 * maps the reply to a result code. Exchange is the one place that talks to the engine; Send wraps
 * it for commands whose reply data is not needed, and Chunked repeats it for regions larger than
 * one payload. All of them run under a recursive lock, which callers can also hold across several
 * commands. The active profile is cached beside it, so repeated queries need no traffic.
 */
#include "device/command_set.hpp"

#include <algorithm>

#include "device/result_codes.hpp"

namespace device {
namespace {

constexpr int kChunkSize = static_cast<int>(kPayloadSize);

// Saturates instead of wrapping: 300 becomes 255, where a plain cast would give 44.
uint8_t LengthByte(int length) {
  return static_cast<uint8_t>(std::clamp(length, 0, 255));
}

}  // namespace

CommandSet::CommandSet(TransactionEngine& engine) : engine_(engine) {}

int CommandSet::CmdBegin() {
  return Send(command::kBegin, 0, 0);
}

int CommandSet::CmdEnd() {
  // Taken before the pause, so no other thread's command can slip in between the pause and the end
  // command.
  auto lock = LockExchange();
  engine_.Timing().sleep(engine_.Timing().endPause);
  return Send(command::kEnd, 0, 0);
}

int CommandSet::CmdReadInfo(std::span<uint8_t, kDeviceInfoSize> destination) {
  ReportPacket reply;
  const int result = Exchange(ReportPacket::Request(command::kReadInfo, kDeviceInfoSize, 0), reply);
  // The destination keeps its old content when the exchange fails.
  if (result == kOk) std::copy_n(reply.Payload().begin(), kDeviceInfoSize, destination.begin());
  return result;
}

int CommandSet::CmdWriteInfo(std::span<const uint8_t, kDeviceInfoSize> source) {
  return Send(command::kWriteInfo, kDeviceInfoSize, 0, source);
}

int CommandSet::CmdReadSettings(std::span<uint8_t, kPayloadSize> destination, int length,
                                int address) {
  ReportPacket reply;
  const int result = Exchange(ReportPacket::Request(command::kReadSettings, LengthByte(length),
                                                    static_cast<uint16_t>(address)),
                              reply);
  if (result == kOk) std::copy(reply.Payload().begin(), reply.Payload().end(), destination.begin());
  return result;
}

int CommandSet::CmdWriteSettings(std::span<const uint8_t> data, int address) {
  return Send(command::kWriteSettings, static_cast<int>(data.size()), address, data);
}

int CommandSet::CmdReadKeyMatrix(DeviceKeyMatrix& destination, int profile) {
  if (profile >= kProfileCount) return kBadProfile;
  // The last profile, 2, starts at byte 2 * 378 = 756 of the matrix storage.
  return Chunked(command::kReadKeyMatrix, Direction::Read, destination, {},
                 profile * kDeviceKeyMatrixSize);
}

int CommandSet::CmdWriteKeyMatrix(DeviceKeyMatrixView source, int profile) {
  if (profile >= kProfileCount) return kBadProfile;
  return Chunked(command::kWriteKeyMatrix, Direction::Write, {}, source,
                 profile * kDeviceKeyMatrixSize);
}

int CommandSet::CmdReadMacros(std::span<uint8_t> destination) {
  return Chunked(command::kReadMacros, Direction::Read, destination, {}, 0);
}

int CommandSet::CmdWriteMacros(std::span<const uint8_t> source) {
  return Chunked(command::kWriteMacros, Direction::Write, {}, source, 0);
}

int CommandSet::CmdReadDefaultMatrix(DeviceKeyMatrix& destination) {
  return Chunked(command::kReadDefaultMatrix, Direction::Read, destination, {}, 0);
}

int CommandSet::CmdWriteKeyColors(std::span<const uint8_t> data, int firstLed,
                                  int lightingProfile) {
  // For lighting profile 1 and LED 18 the address is 512 + 18 * 3 = 566.
  return Send(command::kWriteKeyColors, static_cast<int>(data.size()),
              KeyColorAddress(lightingProfile, firstLed), data);
}

int CommandSet::GetActiveProfile() {
  // Threads that find the cache empty together queue here; after a successful read the later ones
  // get the cached value.
  auto lock = LockExchange();
  if (const int cached = activeProfile_; cached != -1) return cached;
  DeviceInfo::Bytes info{};
  if (CmdReadInfo(info) != kOk) return -1;
  activeProfile_ = info[device_info_offset::kActiveProfile];
  return activeProfile_;
}

int CommandSet::SetActiveProfile(int profile) {
  if (profile < 0) return kOk;
  auto lock = LockExchange();
  DeviceInfo::Bytes info{};
  // The profile is one byte of the information block, so the whole block is read first and the
  // other 43 bytes go back unchanged.
  if (const int read = CmdReadInfo(info); read != kOk) return read;
  info[device_info_offset::kActiveProfile] = static_cast<uint8_t>(profile);
  const int written = CmdWriteInfo(info);
  // After a failed write the keyboard's profile is uncertain, so the cache is emptied and the next
  // query asks the keyboard.
  activeProfile_ = written == kOk ? info[device_info_offset::kActiveProfile] : -1;
  return written;
}

void CommandSet::ShareExchanges(std::unique_ptr<ProcessExchangeLock> lock) {
  // Waits until no other thread is inside an exchange, so the process lock is not swapped between
  // its Acquire and Release.
  std::lock_guard guard(exchange_);
  otherProcesses_ = std::move(lock);
}

void CommandSet::EnterExchange() {
  exchange_.lock();
  // The depth is counted under the mutex, and only the step from 0 to 1 takes the process lock. A
  // command inside a caller's hold merely raises the depth.
  if (++exchangeDepth_ == 1 && otherProcesses_) otherProcesses_->Acquire();
}

void CommandSet::LeaveExchange() {
  // Released before the mutex is unlocked; otherwise another thread could enter and acquire the
  // process lock ahead of this release.
  if (--exchangeDepth_ == 0 && otherProcesses_) otherProcesses_->Release();
  exchange_.unlock();
}

int CommandSet::Exchange(const ReportPacket& request, ReportPacket& reply) {
  auto lock = LockExchange();
  int received = 0;
  const int result = engine_.Transact(request.bytes.data(), kReportSize, reply.bytes.data(),
                                      kReportSize, &received);
  // The reply's status is examined only after a successful transaction; an engine failure is
  // passed on unchanged.
  if (result != kOk) return result;
  if (reply.Status() == kStatusRefused) return kRefusedFF;
  if (reply.Status() == kStatusRefusedBusy) return kRefusedFE;
  return kOk;
}

int CommandSet::Send(uint8_t command, int length, int address, std::span<const uint8_t> payload) {
  ReportPacket reply;
  const auto sent = length > 0 ? payload.first(std::min<std::size_t>(payload.size(), kPayloadSize))
                               : std::span<const uint8_t>{};
  return Exchange(
      ReportPacket::Request(command, LengthByte(length), static_cast<uint16_t>(address), sent),
      reply);
}

// Moves a region in 56-byte chunks; the first chunk that fails ends the transfer with its code,
// leaving what was already read in place.
int CommandSet::Chunked(uint8_t command, Direction direction, std::span<uint8_t> readInto,
                        std::span<const uint8_t> writeFrom, int baseAddress) {
  const int total =
      static_cast<int>(direction == Direction::Read ? readInto.size() : writeFrom.size());
  // Held over the whole transfer, so no other thread's command lands between two chunks.
  auto lock = LockExchange();
  for (int off = 0; off < total; off += kChunkSize) {
    // A 378-byte matrix goes as six chunks of 56 and a last one of 42. An empty region sends
    // nothing and returns kOk.
    const int length = off + kChunkSize < total ? kChunkSize : total - off;
    const auto address = static_cast<uint16_t>(baseAddress + off);
    ReportPacket reply;
    const auto payload =
        direction == Direction::Write
            ? writeFrom.subspan(static_cast<std::size_t>(off), static_cast<std::size_t>(length))
            : std::span<const uint8_t>{};
    const int result =
        Exchange(ReportPacket::Request(command, LengthByte(length), address, payload), reply);
    if (result != kOk) return result;
    if (direction == Direction::Read) {
      // Copies just the chunk's length, since a short last chunk has less room left in the
      // destination than a full payload.
      std::copy_n(reply.Payload().begin(), length, readInto.begin() + off);
    }
  }
  return kOk;
}

}  // namespace device
