// The time from a focus change to the keyboard's active profile changed, in the window as its
// tests run it, against the virtual keyboard answering each report after 1 ms: two applications
// with rules for profiles 2 and 3 focused in turn. The time includes the 250 ms the focus must
// stay put before a switch (the debouncing); "median_ms" and "worst_ms" are over the switches of
// the run (ZELVOR_BENCH_SWITCHES, 50 by default), "switch_median_ms" the part after the settling.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "main_window_harness.hpp"
#include "model/focus_follower.hpp"

namespace {

using zelvor_test::MainWindowHarness;

int Switches() {
  const char* text = std::getenv("ZELVOR_BENCH_SWITCHES");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 50;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_FocusToProfileSwitch(benchmark::State& state) {
  MainWindowHarness h({.startInTray = true});
  h.WaitUntilSettled();
  h.Keyboard().SetLatency(std::chrono::milliseconds(1));
  ui::FocusFollowing& focus = h.Window().Focus();
  if (!focus.SetRules({.rules = {{"game-one", 1}, {"game-two", 2}},
                       .noMatch = std::nullopt,
                       .paused = false})) {
    state.SkipWithError("the rules could not be stored");
    return;
  }
  const model::FocusedApplication apps[] = {{"game-one", "", ""}, {"game-two", "", ""}};
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (int i = 0; i < Switches(); ++i) {
      const int want = i % 2 == 0 ? 1 : 2;
      const auto start = std::chrono::steady_clock::now();
      focus.ReportFocus(apps[want - 1]);
      while (zelvor_test::ActiveProfileOnKeyboard(h) != want) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) {
          state.SkipWithError("no switch within 5 s");
          return;
        }
      }
      times.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  const double settle = static_cast<double>(model::kFocusSettleTime.count());
  state.counters["switches"] = static_cast<double>(times.size());
  state.counters["median_ms"] = Median(times);
  state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
  state.counters["switch_median_ms"] = Median(times) - settle;
}
BENCHMARK(BM_FocusToProfileSwitch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
