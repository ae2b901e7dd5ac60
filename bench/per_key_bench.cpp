// The per-key colour work of the lighting panel, against the virtual keyboard answering each
// report after 1 ms: a new base colour that recolours every key, and a switch of user mode; each
// with its user lighting file writes and the upload of all the colours. Goal: under 50 ms each,
// so the window never stalls. And the preview's drawing of a frame that changes every button.
#include <benchmark/benchmark.h>

#include <chrono>

#include "lighting_fixture.hpp"
#include "model/key_positions.hpp"
#include "model/preview/lighting_preview.hpp"
#include "ui/main/lighting_preview_painter.hpp"
#include "ui/main/main_controls.hpp"
#include "ui/main/zelvor_dlg.hpp"

namespace {

namespace c = ui::control;

// The lighting test's window, in the per-key mode of the lighting view with every key following
// the base colour.
class PerKeyWindow final : public zelvor_test::LightingTest {
 public:
  PerKeyWindow() {
    SetUp();
    EnterLightingView();
    SelectMode(zelvor_test::kPerKeyMode);
    ClickPicture(c::kTool1);
    for (const model::KeyPosition& key : model::KeyPositionTable) {
      h_.Window().LightingControls().PaintKeyColor(key.ControlId);
    }
    h_.Keyboard().SetLatency(std::chrono::milliseconds(1));
  }
  void TestBody() override {}

  // Every framed button in one colour, then the window drawn at once.
  void RepaintPreview(uint32_t colour) {
    model::PreviewFrame frame;
    frame.fill(colour);
    h_.Window().PreviewPainter().Paint(frame);
    h_.Window().repaint();
  }
  void Show() { h_.Window().show(); }
  void PickBaseColour(uint32_t colour) { PickColour(c::kBaseColour, colour); }
  void SwitchUserMode(int index) { SelectUserMode(index); }
  std::size_t Reports() { return h_.Keyboard().Keyboard().RequestLog().size(); }
  void ClearReports() { ClearLog(); }
};

template <class Change>
void Measure(benchmark::State& state, Change change) {
  PerKeyWindow window;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.ClearReports();
    state.ResumeTiming();
    change(window, ++round);
  }
  state.counters["reports"] = static_cast<double>(window.Reports());
}

void BM_BaseColourRecoloursEveryKey(benchmark::State& state) {
  Measure(state, [](PerKeyWindow& window, int round) {
    window.PickBaseColour(round % 2 == 0 ? zelvor_test::kRed : zelvor_test::kGreen);
  });
}
BENCHMARK(BM_BaseColourRecoloursEveryKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UserModeSwitch(benchmark::State& state) {
  Measure(state, [](PerKeyWindow& window, int round) { window.SwitchUserMode(round % 2); });
}
BENCHMARK(BM_UserModeSwitch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The preview's heaviest frame: every one of its buttons changes colour (goal: under 5 ms).
void BM_PreviewRepaintOfEveryButton(benchmark::State& state) {
  PerKeyWindow window;
  window.Show();
  int round = 0;
  for (auto _ : state) {
    window.RepaintPreview(++round % 2 == 0 ? zelvor_test::kRed : zelvor_test::kBlue);
  }
}
BENCHMARK(BM_PreviewRepaintOfEveryButton)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
