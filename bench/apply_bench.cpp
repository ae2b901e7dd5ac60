// Apply from the main window, end to end, against the virtual keyboard answering each report
// after 1 ms: the model committed and the keyboard's macro image and active key matrix written,
// while the working profile file is written to disk beside them. The counter "floor_ms" is the
// wire's own time for the reports sent (transactions x 1 ms, plus the 10 ms pause before the
// exchange's end), and "of_floor" the apply's time over it (goal: within 1.05).
#include <benchmark/benchmark.h>

#include <chrono>

#include "main_window_harness.hpp"
#include "model/apply.hpp"
#include "model/key_positions.hpp"
#include "model/models.hpp"

namespace {

using zelvor_test::MainWindowHarness;

constexpr int kRowA = 0x01E;
constexpr double kEndPauseMs = 10.0;

// The largest macros that still fit the keyboard: 100 of them, all alike, filling its storage.
void FillWithMacros(MainWindowHarness& h, model::Models& models) {
  const int capacity =
      static_cast<int>(h.Keyboard().Keyboard().Dump(hidserv::virt::Store::Macros).size());
  const std::vector<uint8_t> defaults =
      h.Keyboard().Keyboard().Dump(hidserv::virt::Store::DefaultMatrix);
  const device::DeviceKeyMatrixView defaultView(defaults.data(), device::kDeviceKeyMatrixSize);
  auto lock = models.LockModel();
  for (int actions = model::kMaxMacroActions; actions > 0; actions -= 10) {
    model::Model& m = models.Working();
    m.macros.clear();
    for (int i = 0; i < model::kMaxMacros; ++i) {
      model::MacroRecord r{};
      r.id = static_cast<uint16_t>(i + 1);
      r.actionCount = static_cast<uint16_t>(actions);
      for (int a = 0; a < actions; ++a) {
        r.actions[a] = {10, static_cast<model::KeyCode>(0x01E + a % 20),
                        static_cast<uint16_t>(a % 2)};
      }
      m.macros.push_back(r);
    }
    if (!models.Commit()) return;
    const int profiles[] = {0};
    auto commitLock = models.LockCommit();
    if (model::BuildKeyboardImages(*models.Committed(), defaultView, capacity, profiles)) return;
  }
}

void AssignEveryKey(model::Models& models, int round) {
  int i = 0;
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    model::SetAssignment(models, 0, model::KeyCodeToRow(key.Code), model::kKindMacro, 1,
                         static_cast<uint32_t>(1 + (i++ + round) % model::kMaxMacros));
  }
}

void ApplyRounds(benchmark::State& state, bool everything) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  h.Keyboard().SetLatency(std::chrono::milliseconds(1));
  model::Models& models = h.Window().Models();
  if (everything) FillWithMacros(h, models);
  std::size_t reports = 0;
  double applyMs = 0;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (everything) {
      AssignEveryKey(models, ++round);
    } else {
      model::SetAssignment(models, 0, kRowA, model::kKindKey, 0, 0x171 + (++round % 2));
    }
    h.Keyboard().Keyboard().ClearRequestLog();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    h.Window().Profiles().ApplyChanges();
    applyMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    if (h.Window().ChangesPending()) state.SkipWithError("the apply failed");
    reports = h.Keyboard().Keyboard().RequestLog().size();
    state.ResumeTiming();
  }
  const double floor = static_cast<double>(reports) + kEndPauseMs;
  state.counters["transactions"] = static_cast<double>(reports);
  state.counters["floor_ms"] = floor;
  state.counters["of_floor"] = applyMs / static_cast<double>(state.iterations()) / floor;
}

void BM_ApplyOneKey(benchmark::State& state) {
  ApplyRounds(state, false);
}
BENCHMARK(BM_ApplyOneKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ApplyFullMacrosAndEveryKey(benchmark::State& state) {
  ApplyRounds(state, true);
}
BENCHMARK(BM_ApplyFullMacrosAndEveryKey)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
