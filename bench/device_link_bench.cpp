// The device link's own cost, and a whole write of the keyboard's profiles at a realistic
// latency.
#include <benchmark/benchmark.h>

#include <vector>

#include "device/exchanges.hpp"
#include "device/report_packet.hpp"
#include "device/result_codes.hpp"
#include "hidserv/virtual/keyboard_host.hpp"
#include "in_process_keyboard.hpp"
#include "scripted_library.hpp"

namespace {

using device::testing::InProcessKeyboard;

const device::ReportPacket kReadInfo = device::ReportPacket::Request(3, 44, 0);

// The engine alone: the keyboard's firmware answers inside the write, so no thread hand-off
// takes part and what is measured is the engine plus the firmware's work.
void BM_TransactEngineOnly(benchmark::State& state) {
  hidserv::virt::VirtualKeyboard firmware;
  firmware.KeepRequestLog(false);
  device::testing::ScriptedKeyboard keyboard;
  keyboard.respond = [&](const uint8_t* request) -> std::optional<std::vector<uint8_t>> {
    const auto reply = firmware.Process(std::span<const uint8_t>(request, 64));
    return std::vector<uint8_t>(reply->begin(), reply->end());
  };
  device::TransactionEngine engine(device::testing::ScriptedLibrary());
  keyboard.engine = &engine;
  device::testing::UseScriptedKeyboard(&keyboard);
  device::ReportPacket reply;
  int received = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        engine.Transact(kReadInfo.bytes.data(), 64, reply.bytes.data(), 64, &received));
  }
  device::testing::UseScriptedKeyboard(nullptr);
}
BENCHMARK(BM_TransactEngineOnly);

// One transaction against the virtual keyboard in this process with no latency: the engine,
// the library and the keyboard's delivery threads.
void BM_TransactVirtualKeyboard(benchmark::State& state) {
  InProcessKeyboard kb;
  kb.Keyboard().KeepRequestLog(false);
  device::ReportPacket reply;
  int received = 0;
  for (auto _ : state) {
    if (kb.Engine().Transact(kReadInfo.bytes.data(), 64, reply.bytes.data(), 64, &received) !=
        device::kOk) {
      state.SkipWithError("transaction failed");
    }
  }
}
BENCHMARK(BM_TransactVirtualKeyboard);

// Writing all profiles: the macro image at the keyboard's whole capacity and three key
// matrices, with the keyboard answering each report after 1 ms. The counter "ideal_ms" is
// transactions x 1 ms + the pause before the end.
void BM_WriteProfilesAt1msLatency(benchmark::State& state) {
  InProcessKeyboard kb;
  kb.Host().SetLatency(std::chrono::milliseconds(1));
  kb.Keyboard().KeepRequestLog(false);
  const std::vector<uint8_t> image(kb.Keyboard().Dump(hidserv::virt::Store::Macros).size(), 0x5A);
  const device::DeviceKeyMatrix matrix{};
  const std::array<device::ProfileMatrix, 3> matrices = {{{0, matrix}, {1, matrix}, {2, matrix}}};
  for (auto _ : state) {
    if (device::WriteProfiles(kb.Commands(), image, matrices) != device::kOk) {
      state.SkipWithError("write failed");
    }
  }
  const int chunks = static_cast<int>((image.size() + 55) / 56) + 3 * 7;
  const int transactions = chunks + 2;
  state.counters["transactions"] = transactions;
  state.counters["ideal_ms"] = transactions * 1.0 + 10.0;
}
BENCHMARK(BM_WriteProfilesAt1msLatency)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
