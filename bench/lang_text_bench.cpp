// Every visible text is looked up in its language file, kept parsed while the file stays the same,
// and the lighting panel reads its user lighting file key by key: what one lookup costs on files
// of real size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/lang_text.hpp"
#include "app/program_paths.hpp"
#include "platform/ini_file.hpp"

namespace {

// A program folder with the delivered English texts, and settings kept away from the real home.
const std::filesystem::path& ProgramFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvor-bench-XXXXXX").string();
    const std::filesystem::path root = mkdtemp(pattern.data());
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    std::filesystem::copy_file(std::filesystem::path(ZELVOR_ASSETS_DIR) / "Lang0409.ini",
                               root / "Lang0409.ini");
    app::ResolveProgramPaths(root);
    // A language file just written is read afresh at every lookup for a moment; an installed
    // program's files have long settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    return root;
  }();
  return folder;
}

// The size of a user lighting file: ten user modes of 107 key colours and their tools.
std::filesystem::path LightingFile() {
  const auto file = ProgramFolder() / "UserDengColor_0.userd";
  if (!std::filesystem::exists(file)) {
    std::ofstream out(file, std::ios::binary);
    out << "[PRESENTMODE]\r\nmode=0\r\n";
    for (int mode = 0; mode < 10; ++mode) {
      out << "[Mode" << mode << "]\r\ntool=0\r\njcolor=0,0,0\r\ncolor=0,0,0\r\n";
      for (int led = 0; led < 126; ++led) out << led << "=255,0,0,1\r\n";
    }
  }
  return file;
}

void BM_LangTextLastKey(benchmark::State& state) {
  ProgramFolder();
  for (auto _ : state)
    benchmark::DoNotOptimize(app::LangText(app::TextKey::Formed("MEDIA_MAIL_18"), 0));
}
BENCHMARK(BM_LangTextLastKey);

void BM_LangTextMissingKey(benchmark::State& state) {
  ProgramFolder();
  for (auto _ : state)
    benchmark::DoNotOptimize(app::LangText(app::TextKey::Formed("NOT_THERE"), 0));
}
BENCHMARK(BM_LangTextMissingKey);

void BM_LightingFileKeyInLastMode(benchmark::State& state) {
  const auto file = LightingFile();
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::ReadIniString(file, "Mode9", "110", "255,0,0,1"));
  }
}
BENCHMARK(BM_LightingFileKeyInLastMode);

}  // namespace

BENCHMARK_MAIN();
