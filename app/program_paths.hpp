// Where the program's own files lie: everything beside the executable.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace app {

// The firmware upgrade package and the help page, in the help folder.
inline constexpr const char* kUpgradePackage =
    "Upgrade Package-V0109-QT40M17B-1-US-UK-RGB104KEY-AP-HW7Z31-20200722-8175.exe";
inline constexpr const char* kHelpPage = "index.html";

struct ProgramPaths {
  std::filesystem::path programDir;        // the folder of the running executable
  std::filesystem::path skinsDir;          // Skins/: layouts and pictures; each layout's folder
  std::filesystem::path mainSkin;          // Skins/Main.ini
  std::filesystem::path compositeSkin;     // Skins/Composite.ini
  std::filesystem::path profileSkin;       // Skins/Profile.ini
  std::filesystem::path lightingTemplate;  // Skins/UserDengColor_3.userd, copied for each profile
  std::filesystem::path helpDir;           // Help/: index.html and the firmware upgrade package
  std::filesystem::path companion;         // Pelmora, started beside the program

  // Lang%04X.ini of a language id: Lang0409.ini for 1033.
  std::filesystem::path LanguageFile(uint32_t languageId) const;
  // A skin picture, always by its full path.
  std::filesystem::path SkinImage(std::string_view name) const { return skinsDir / name; }
};

// The paths of a program living in programDir.
ProgramPaths ProgramPathsIn(const std::filesystem::path& programDir);

// At start-up: resolves the paths from the running executable (or from the folder given, for
// tests), keeps them for the run, and opens or creates the language's registry key.
ProgramPaths ResolveProgramPaths();
ProgramPaths ResolveProgramPaths(const std::filesystem::path& programDir);

// The paths resolved at start-up; resolved from the running executable on first use otherwise.
ProgramPaths CurrentProgramPaths();

}  // namespace app
