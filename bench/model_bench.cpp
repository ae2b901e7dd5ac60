// The configuration model's costs on the paths a user waits for: loading and validating a
// profile file with the most macros a file can hold (100 of 2000 actions, about 1.65 MB), saving
// it, an apply's commit and encoding up to the bytes handed to the command set, and the macro
// editor's commit of its list into the working model; and the same largest configuration as JSON
// text, written and read in memory beside the profile file's bytes encoded and decoded.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "model/apply.hpp"
#include "model/configuration_text.hpp"
#include "model/key_positions.hpp"
#include "model/keyboard_facts.hpp"
#include "model/macro_working_set.hpp"
#include "model/models.hpp"
#include "model/profile_file.hpp"

namespace {

constexpr int kFullCapacity = 128 * 128;  // the virtual keyboard's 16 KiB

// A folder of its own, removed at the end of the run.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvor-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~BenchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Every key of every profile assigned, texts on a few keys, and `macros` macros of `actions`
// actions each.
model::Model BusyModel(int macros, int actions) {
  model::Model m = model::NewModel();
  for (int p = 0; p < device::kProfileCount; ++p) {
    m.image.tables[p] = model::ClearedKeyMatrix();
    int i = 0;
    for (const model::KeyPosition& key : model::KeyPositionTable) {
      model::KeyAssignment& a = m.image.tables[p][model::KeyCodeToRow(key.Code)];
      a.kind = static_cast<uint16_t>(1 + i % 8);
      a.value = a.kind == model::kKindKey ? 0x01E : static_cast<uint32_t>(i % 11);
      if (model::KindHasText(a.kind)) {
        m.texts.Set(model::TextSlotOf(p, model::KeyCodeToRow(key.Code)), u"/usr/bin/program");
      }
      ++i;
    }
  }
  for (int i = 0; i < macros; ++i) {
    model::MacroRecord r{};
    r.id = static_cast<uint16_t>(i + 1);
    r.SetName(u"Macro " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
    r.actionCount = static_cast<uint16_t>(actions);
    for (int a = 0; a < actions; ++a) {
      r.actions[a] = {static_cast<uint32_t>(a % 4000) * 10,
                      static_cast<model::KeyCode>(0x01E + a % 20), static_cast<uint16_t>(a % 2)};
    }
    m.macros.push_back(r);
  }
  return m;
}

void Install(model::Models& models, model::Model m) {
  const auto lock = models.LockModel();
  models.Working() = std::move(m);
}

// Read once: the header checked as the restore checks it, then the body decoded.
void BM_LoadLargestProfileFile(benchmark::State& state) {
  BenchFolder folder;
  model::Models models;
  Install(models, BusyModel(model::kMaxMacros, model::kMaxMacroActions));
  const auto path = folder.Path() / "largest.zvp";
  if (!model::SaveModelAs(models, path)) state.SkipWithError("cannot write the file");
  for (auto _ : state) {
    if (model::LoadProfileFile(models, path) != model::ProfileFileProblem::None) {
      state.SkipWithError("the file did not load");
    }
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadLargestProfileFile)->Unit(benchmark::kMillisecond);

// Written whole to a temporary file, flushed to the disk and renamed into place.
void BM_SaveLargestProfileFile(benchmark::State& state) {
  BenchFolder folder;
  model::Models models;
  Install(models, BusyModel(model::kMaxMacros, model::kMaxMacroActions));
  const auto path = folder.Path() / "largest.zvp";
  for (auto _ : state) {
    if (!model::SaveModelAs(models, path)) state.SkipWithError("the file was not written");
  }
}
BENCHMARK(BM_SaveLargestProfileFile)->Unit(benchmark::kMillisecond);

// The smallest profile file, the model image alone (32 KiB): the working file of an apply without
// macros. The apply waits for it only where it takes longer than the keyboard's writes (20 ms and
// more).
void BM_SaveModelImageFile(benchmark::State& state) {
  BenchFolder folder;
  model::Models models;
  const auto path = folder.Path() / "image.zvp";
  for (auto _ : state) {
    if (!model::SaveModelAs(models, path)) state.SkipWithError("the file was not written");
  }
}
BENCHMARK(BM_SaveModelImageFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The apply up to the command set: commit (snapshot and text packing) and the keyboard images of
// all three profiles, for 100 macros that fill most of the keyboard's storage.
void BM_CommitAndBuildKeyboardImages(benchmark::State& state) {
  model::Models models;
  Install(models, BusyModel(model::kMaxMacros, 35));
  const device::DeviceKeyMatrix defaults = model::InitialDefaultMatrix();
  const int profiles[] = {0, 1, 2};
  for (auto _ : state) {
    models.Commit();
    const auto lock = models.LockCommit();
    auto images =
        model::BuildKeyboardImages(*models.Committed(), defaults, kFullCapacity, profiles);
    if (!images) state.SkipWithError("the macros did not fit");
    benchmark::DoNotOptimize(images);
  }
}
BENCHMARK(BM_CommitAndBuildKeyboardImages)->Unit(benchmark::kMicrosecond);

// The same for the largest model a file can hold: its macros can fit no keyboard, so this is the
// commit and the measurement that refuses them.
void BM_CommitLargestModel(benchmark::State& state) {
  model::Models models;
  Install(models, BusyModel(model::kMaxMacros, model::kMaxMacroActions));
  const device::DeviceKeyMatrix defaults = model::InitialDefaultMatrix();
  const int profiles[] = {0, 1, 2};
  for (auto _ : state) {
    models.Commit();
    const auto lock = models.LockCommit();
    benchmark::DoNotOptimize(
        model::BuildKeyboardImages(*models.Committed(), defaults, kFullCapacity, profiles));
  }
}
BENCHMARK(BM_CommitLargestModel)->Unit(benchmark::kMicrosecond);

// The assignment dialog's Apply with the largest macro list: 100 macros of 2000 actions, every key
// of the three profiles assigned to one of them (goal: under 5 ms).
void BM_CommitMacroEditor(benchmark::State& state) {
  model::Models models;
  model::Model busy = BusyModel(model::kMaxMacros, model::kMaxMacroActions);
  for (int p = 0; p < device::kProfileCount; ++p) {
    int i = 0;
    for (const model::KeyPosition& key : model::KeyPositionTable) {
      busy.image.tables[p][model::KeyCodeToRow(key.Code)] = {
          model::kKindMacro, 1, static_cast<uint32_t>(1 + i++ % model::kMaxMacros), 0, 0};
    }
  }
  Install(models, std::move(busy));
  model::MacroWorkingSet editor;
  editor.Load(models);
  for (auto _ : state) {
    const model::MacroCommitResult result = editor.Commit(models);
    if (!result.committed || result.changesPending) state.SkipWithError("the commit changed keys");
  }
}
BENCHMARK(BM_CommitMacroEditor)->Unit(benchmark::kMillisecond);

}  // namespace

// The largest configuration's text, and its profile file's bytes, in memory: what export and
// import cost beside what the profile file itself costs, the disk left out.
void BM_ExportLargestConfigurationText(benchmark::State& state) {
  const model::Model m = BusyModel(model::kMaxMacros, model::kMaxMacroActions);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = model::WriteConfigurationText(m);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["text_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ExportLargestConfigurationText)->Unit(benchmark::kMillisecond);

void BM_ImportLargestConfigurationText(benchmark::State& state) {
  const std::string text =
      model::WriteConfigurationText(BusyModel(model::kMaxMacros, model::kMaxMacroActions));
  for (auto _ : state) {
    const model::TextFormReading reading = model::ReadConfigurationText(text);
    if (!reading.model) state.SkipWithError(reading.error.Line().c_str());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ImportLargestConfigurationText)->Unit(benchmark::kMillisecond);

void BM_EncodeLargestProfileFile(benchmark::State& state) {
  model::Model m = BusyModel(model::kMaxMacros, model::kMaxMacroActions);
  std::size_t size = 0;
  for (auto _ : state) {
    const auto bytes = model::EncodeProfileFile(m);
    size = bytes ? bytes->size() : 0;
  }
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeLargestProfileFile)->Unit(benchmark::kMillisecond);

void BM_DecodeLargestProfileFile(benchmark::State& state) {
  model::Model m = BusyModel(model::kMaxMacros, model::kMaxMacroActions);
  const auto bytes = model::EncodeProfileFile(m);
  for (auto _ : state) {
    model::Model decoded;
    if (model::DecodeProfileFile(*bytes, decoded) != model::ProfileFileProblem::None) {
      state.SkipWithError("the bytes did not decode");
    }
  }
}
BENCHMARK(BM_DecodeLargestProfileFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
