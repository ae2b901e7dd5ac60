// Apply from the main window, end to end, against the virtual keyboard answering each report
// after 1 ms: the model committed and journaled, the keyboard's macro image and the key matrix of
// every profile with changes written, each in an exchange of its own, while the working profile
// file is written to disk beside them. The counter "floor_ms" is the wire's own time for the
// reports sent (transactions x 1 ms, plus the 10 ms pause before each exchange's end), and
// "of_floor" the apply's time over it (goal: within 1.05).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "main_window_harness.hpp"
#include "model/apply.hpp"
#include "model/key_positions.hpp"
#include "model/models.hpp"

namespace {

using zelvor_test::MainWindowHarness;

constexpr int kRowA = 0x01E;
constexpr double kEndPauseMs = 10.0;
constexpr uint8_t kCommandEnd = 2;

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

// Every key of every profile given a macro, another each round.
void AssignEveryKey(model::Models& models, int round) {
  int i = 0;
  for (int profile = 0; profile < device::kProfileCount; ++profile) {
    for (const model::KeyPosition& key : model::KeyPositionTable) {
      model::SetAssignment(models, profile, model::KeyCodeToRow(key.Code), model::kKindMacro, 1,
                           static_cast<uint32_t>(1 + (i++ + round) % model::kMaxMacros));
    }
  }
}

void ApplyRounds(benchmark::State& state, bool everything) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  h.Keyboard().SetLatency(std::chrono::milliseconds(1));
  model::Models& models = h.Window().Models();
  if (everything) FillWithMacros(h, models);
  std::size_t reports = 0;
  std::size_t exchanges = 0;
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
    const auto log = h.Keyboard().Keyboard().RequestLog();
    reports = log.size();
    exchanges = static_cast<std::size_t>(std::count_if(
        log.begin(), log.end(), [](const auto& r) { return r.Command() == kCommandEnd; }));
    state.ResumeTiming();
  }
  const double floor = static_cast<double>(reports) + kEndPauseMs * static_cast<double>(exchanges);
  state.counters["transactions"] = static_cast<double>(reports);
  state.counters["exchanges"] = static_cast<double>(exchanges);
  state.counters["floor_ms"] = floor;
  state.counters["of_floor"] = applyMs / static_cast<double>(state.iterations()) / floor;
}

void BM_ApplyOneKey(benchmark::State& state) {
  ApplyRounds(state, false);
}
BENCHMARK(BM_ApplyOneKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ApplyFullMacrosAndEveryKeyOfAllProfiles(benchmark::State& state) {
  ApplyRounds(state, true);
}
BENCHMARK(BM_ApplyFullMacrosAndEveryKeyOfAllProfiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// The language files as an installed program has them: not changed in the last seconds, so
// that they are read once and kept (a file that just changed is read afresh at each lookup, and
// the harness has just copied them).
void LetTheLanguageFilesSettle() {
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
}

// One undo or redo from the main window with a long ledger behind it, the key buttons' captions
// and looks refreshed by the ledger's notice (goal: under 2 ms).
void BM_UndoOrRedoWithCaptions(benchmark::State& state) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  LetTheLanguageFilesSettle();
  model::Models& models = h.Window().Models();
  for (int round = 0; round < 3; ++round) AssignEveryKey(models, round);
  // The change taken back and made again is one of the profile the window shows.
  model::SetAssignment(models, 0, kRowA, model::kKindKey, 0, 0x171);
  bool undo = true;
  for (auto _ : state) {
    const bool done = undo ? h.Window().Undoing().Undo() : h.Window().Undoing().Redo();
    if (!done) state.SkipWithError("nothing to undo or redo");
    undo = !undo;
  }
}
BENCHMARK(BM_UndoOrRedoWithCaptions)->Unit(benchmark::kMicrosecond);

// The same for a change of every key at once (the default button), which refreshes every button.
void BM_UndoOrRedoOfEveryKeyWithCaptions(benchmark::State& state) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  LetTheLanguageFilesSettle();
  h.Window().Captions().ResetProfileKeys();
  AssignEveryKey(h.Window().Models(), 1);
  h.Window().Captions().ResetProfileKeys();
  bool undo = true;
  for (auto _ : state) {
    const bool done = undo ? h.Window().Undoing().Undo() : h.Window().Undoing().Redo();
    if (!done) state.SkipWithError("nothing to undo or redo");
    undo = !undo;
  }
}
BENCHMARK(BM_UndoOrRedoOfEveryKeyWithCaptions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
