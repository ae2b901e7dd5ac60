// The assignment dialog as the user waits for it: from the click on a key to the dialog painted on
// the screen, the first time in a run (its controls made; its pictures decoded then, or ahead by
// the start-up's preload) and every later time; and the macro editor's action list filled with a
// macro of the most actions a macro may have, and painted. Qt's offscreen platform unless the
// environment names another.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program_paths.hpp"
#include "in_process_keyboard.hpp"
#include "model/models.hpp"
#include "ui/controls/report_ctrl.hpp"
#include "ui/dialogs/action_rows.hpp"
#include "ui/dialogs/assignment_dlg.hpp"
#include "ui/dialogs/composite_controls.hpp"
#include "ui/dialogs/composite_pictures.hpp"

namespace {

constexpr int kRowA = 0x1E;
constexpr int kControlA = 1058;
constexpr int kRowG9 = 264;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_assignment_dialog";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static auto* app = new QApplication(argc, argv);
  return *app;
}

// A program folder with the delivered texts and the generated skin, and settings kept away from
// the real home; removed at the end of the run.
class ProgramFolder {
 public:
  ProgramFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvor-bench-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    for (const char* file : {"Lang0409.ini", "Lang1046.ini"}) {
      std::filesystem::copy_file(std::filesystem::path(ZELVOR_SOURCE_DIR) / "assets" / file,
                                 root_ / file);
    }
    QProcess generator;
    generator.start(QStringLiteral(ZELVOR_SKINGEN),
                    {QStringLiteral("--out"), QString::fromStdString(root_.string())});
    if (!generator.waitForFinished(-1) || generator.exitCode() != 0) std::abort();
    paths_ = app::ResolveProgramPaths(root_);
  }
  ~ProgramFolder() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }

  // A copy of the skin in a folder never seen before: its pictures are not decoded yet.
  app::ProgramPaths FreshSkin() {
    const std::filesystem::path skins = root_ / ("Skins" + std::to_string(++copies_));
    std::filesystem::copy(paths_.skinsDir, skins);
    app::ProgramPaths paths = paths_;
    paths.skinsDir = skins;
    paths.compositeSkin = skins / "Composite.ini";
    return paths;
  }
  const app::ProgramPaths& Paths() const { return paths_; }

 private:
  std::filesystem::path root_;
  app::ProgramPaths paths_;
  int copies_ = 0;
};

struct DialogUnderTest {
  explicit DialogUnderTest(const app::ProgramPaths& programPaths)
      : paths(programPaths),
        context{models, platform::Prompts(), paths, [] { return 0; }},
        dialog(context) {
    // The main window has read the active profile when the keyboard arrived.
    keyboard.Commands().GetActiveProfile();
  }

  app::ProgramPaths paths;
  device::testing::InProcessKeyboard keyboard;
  model::Models models;
  ui::AssignmentContext context;
  ui::Zelvor_DlgComposite dialog;
};

// Opens the dialog (for A unless told otherwise); once it is painted, `shown` runs and the dialog
// closes.
void OpenOnce(ui::Zelvor_DlgComposite& dialog, const std::function<void()>& shown,
              const ui::AssignmentTarget& target = {kRowA, kControlA, nullptr}) {
  QTimer whileOpen;
  whileOpen.setSingleShot(true);
  QObject::connect(&whileOpen, &QTimer::timeout, [&] {
    dialog.repaint();
    shown();
    dialog.CloseIfOpen();
  });
  whileOpen.start(0);
  dialog.Open(target);
}

// Pictures decoded at the first opening (preloaded: 0), or ahead, while the program waits (1).
void BM_FirstOpening(benchmark::State& state) {
  Application();
  static ProgramFolder folder;
  const bool preloaded = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto test = std::make_unique<DialogUnderTest>(folder.FreshSkin());
    if (preloaded) {
      ui::Zelvor_DlgComposite::Preload(test->paths);
      ui::CompositePictures::Load(test->paths.skinsDir);  // waits for the preload to end
    }
    state.ResumeTiming();
    OpenOnce(test->dialog, [&] { state.PauseTiming(); });
    test.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstOpening)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LaterOpening(benchmark::State& state) {
  Application();
  static ProgramFolder folder;
  DialogUnderTest test(folder.Paths());
  OpenOnce(test.dialog, [] {});
  for (auto _ : state) {
    OpenOnce(test.dialog, [&] { state.PauseTiming(); });
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LaterOpening)->Unit(benchmark::kMillisecond);

// The macro editor shows a macro of 2000 actions.
void BM_FillActionList(benchmark::State& state) {
  Application();
  static ProgramFolder folder;
  DialogUnderTest test(folder.Paths());
  std::vector<model::MacroAction> actions;
  for (int i = 0; i < model::kMaxMacroActions; ++i) {
    actions.push_back({static_cast<uint32_t>(10 * (i % 50)),
                       static_cast<model::KeyCode>(0x10 + i % 40), static_cast<uint16_t>(i % 2)});
  }
  ui::CReportCtrl* list = nullptr;
  OpenOnce(test.dialog,
           [&] {
             list = test.dialog.ControlAs<ui::CReportCtrl>(ui::composite::kActionList);
             for (auto _ : state) {
               ui::FillActionRows(*list, actions, 0);
               list->repaint();
             }
             state.counters["rows"] = list->RowCount();
           },
           {kRowG9, ui::kMacroEditControl, nullptr});
}
BENCHMARK(BM_FillActionList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
