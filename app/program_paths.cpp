/*
 * Derives every path from one program folder and keeps the result in a single slot behind
 * PathsMutex. Start-up fills the slot and then opens the language key; later callers get copies,
 * so a new resolve does not alter paths they already hold.
 */
#include "app/program_paths.hpp"

#include <cstdio>
#include <mutex>
#include <optional>

#include "app/language.hpp"
#include "platform/program_dir.hpp"

namespace app {
namespace {

std::mutex& PathsMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<ProgramPaths>& Resolved() {
  static std::optional<ProgramPaths> paths;
  return paths;
}

}  // namespace

std::filesystem::path ProgramPaths::LanguageFile(uint32_t languageId) const {
  char name[32];
  // Four digits are the minimum: 1033 (0x409) is padded to 0409. A 32-bit id needs at most eight,
  // which the buffer holds.
  std::snprintf(name, sizeof name, "Lang%04X.ini", static_cast<unsigned>(languageId));
  return programDir / name;
}

ProgramPaths ProgramPathsIn(const std::filesystem::path& programDir) {
  ProgramPaths paths;
  paths.programDir = programDir;
  paths.skinsDir = programDir / "Skins";
  paths.mainSkin = paths.skinsDir / "Main.ini";
  paths.compositeSkin = paths.skinsDir / "Composite.ini";
  paths.profileSkin = paths.skinsDir / "Profile.ini";
  paths.lightingTemplate = paths.skinsDir / "UserDengColor_3.userd";
  paths.helpDir = programDir / "Help";
  paths.companion = programDir / "Pelmora";
  return paths;
}

ProgramPaths ResolveProgramPaths() {
  return ResolveProgramPaths(platform::ProgramDir());
}

ProgramPaths ResolveProgramPaths(const std::filesystem::path& programDir) {
  ProgramPaths paths = ProgramPathsIn(programDir);
  {
    std::lock_guard lock(PathsMutex());
    Resolved() = paths;
  }
  OpenLanguageKey();
  return paths;
}

ProgramPaths CurrentProgramPaths() {
  std::lock_guard lock(PathsMutex());
  // Fills the slot without opening the language key; LanguageStore opens that on its own first
  // use.
  if (!Resolved()) Resolved() = ProgramPathsIn(platform::ProgramDir());
  return *Resolved();
}

}  // namespace app
