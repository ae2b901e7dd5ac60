// A keyboard is whatever answers on the command channel: its replies (echo, status, length, what
// the settings and information blocks, the matrices and the macro storage hold) must never harm
// the program, and whatever it reads at an arrival must be a configuration it can save and load.
//
// The input scripts the keyboard's replies, one per request: a control byte chooses the reply's
// kind, and the bytes after it fill the reply. Once the input is used up the keyboard answers
// every request as a quiet, empty keyboard does.
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "device/command_set.hpp"
#include "device/report_packet.hpp"
#include "device/result_codes.hpp"
#include "device/transaction_engine.hpp"
#include "model/keyboard_arrival.hpp"
#include "model/keyboard_facts.hpp"
#include "model/light_settings.hpp"
#include "model/model.hpp"
#include "model/profile_file.hpp"
#include "run_folder.hpp"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

enum ReplyKind : uint8_t {
  kNoReply,
  kRawBytes,    // a length byte, then that many bytes as they come
  kWrongEcho,   // another command number
  kRefusal,     // status 0xFF or 0xFE
  kWellFormed,  // the request's header, any status byte, the payload from the input
  kKinds,
};

struct Script {
  const uint8_t* data = nullptr;
  std::size_t size = 0;
  device::TransactionEngine* engine = nullptr;

  uint8_t Take() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  void Fill(uint8_t* out, std::size_t count) {
    const std::size_t n = std::min(count, size);
    std::copy_n(data, n, out);
    std::fill_n(out + n, count - n, 0);
    data += n;
    size -= n;
  }
};

Script* script = nullptr;

void Answer(const uint8_t* request) {
  std::array<uint8_t, device::kReportSize> reply{};
  std::copy_n(request, device::report_offset::kStatus, reply.begin());
  const uint8_t control = script->size == 0 ? kWellFormed : script->Take() % kKinds;
  switch (control) {
    case kNoReply:
      return;
    case kRawBytes: {
      const std::size_t length = script->Take() % (device::kReportSize + 1);
      script->Fill(reply.data(), length);
      script->engine->OnCommandReply(reply.data(), static_cast<int>(length));
      return;
    }
    case kWrongEcho:
      reply[device::report_offset::kCommand] ^= static_cast<uint8_t>(script->Take() | 1);
      break;
    case kRefusal:
      reply[device::report_offset::kStatus] =
          script->Take() % 2 ? device::kStatusRefused : device::kStatusRefusedBusy;
      break;
    default:
      reply[device::report_offset::kStatus] = script->Take();
      script->Fill(reply.data() + device::kPayloadOffset, device::kPayloadSize);
      break;
  }
  const uint16_t sum = device::ReportChecksum(reply);
  reply[device::report_offset::kChecksum] = static_cast<uint8_t>(sum);
  reply[device::report_offset::kChecksum + 1] = static_cast<uint8_t>(sum >> 8);
  script->engine->OnCommandReply(reply.data(), device::kReportSize);
}

int32_t CountDevices(const uint8_t*, HidServCallback, uint32_t, uint32_t, HidServHandle*) {
  return 1;
}

// The reply comes before the write returns, as fast as a keyboard could ever be.
int32_t WriteOne(const uint8_t*, HidServCallback, uint32_t, const uint8_t* data, int32_t length,
                 uint32_t, HidServHandle*) {
  Check(length == static_cast<int32_t>(device::kReportSize));
  Answer(data);
  return 1;
}

device::HidServApi Library() {
  device::HidServApi api{};
  api.RequestGetDeviceCount = CountDevices;
  api.RequestWriteOne = WriteOne;
  return api;
}

device::LinkTiming NoWaits() {
  device::LinkTiming timing;
  timing.replyTimeout = platform::Milliseconds{0};
  timing.busyTakeover = platform::Milliseconds{0};
  timing.retryPause = platform::Milliseconds{0};
  timing.endPause = platform::Milliseconds{0};
  timing.exchangeLockPatience = platform::Milliseconds{0};
  timing.sleep = [](platform::Milliseconds) {};
  return timing;
}

}  // namespace

// The user lighting files an arrival reads lie in a folder of the run's own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("XDG_DATA_HOME", fuzzing::MakeRunFolder("arrival").c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static device::TransactionEngine engine(Library(), NoWaits());
  static device::CommandSet commands(engine);
  Script run{data, size, &engine};
  script = &run;
  commands.ForgetActiveProfile();  // each input is a keyboard arriving

  model::KeyboardFacts facts;
  const model::ArrivalFacts arrived = model::ReadKeyboardFacts(commands, facts);
  Check(!arrived.infoRead || facts.MacroCapacity() == arrived.info.MacroCapacityBytes());
  const model::KeyboardArrival arrival = model::ReadKeyboardArrival(commands, facts, 0);

  model::LightSettings settings;
  (void)model::TakeLightingRead(settings, arrival.lighting, true);
  if (arrival.configuration) {
    static model::Model loaded;
    Check(model::DecodeProfileFile(*arrival.configuration, loaded) ==
          model::ProfileFileProblem::None);
  }
  if (arrival.userModes) Check(arrival.lighting.reads.infoResult == device::kOk);
  return 0;
}
