// The lighting preview's cost: one step of each mode, from the engine to the frame handed to the
// window. The window steps every 50 ms; a step should stay under 0.2 ms of CPU time.
#include <benchmark/benchmark.h>

#include "model/key_color_table.hpp"
#include "platform/colour_value.hpp"
#include "model/light_settings.hpp"
#include "model/preview/lighting_preview.hpp"

namespace {

void PreviewStep(benchmark::State& state) {
  model::LightSettings settings;
  settings.mode = static_cast<int>(state.range(0));
  settings.multicolour = state.range(1) != 0;
  settings.direction = 255;
  settings.colour = platform::ColourOf(200, 120, 40);
  const model::KeyColorTable keyColours;
  model::LightingPreview preview;
  for (auto _ : state) {
    preview.Step(settings, keyColours,
                 [](const model::PreviewFrame& frame) { benchmark::DoNotOptimize(frame); });
  }
}
BENCHMARK(PreviewStep)
    ->ArgNames({"mode", "multicolour"})
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 18, 20}, {0, 1}});

}  // namespace

BENCHMARK_MAIN();
