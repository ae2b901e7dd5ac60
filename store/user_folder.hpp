// The user's own folder: $XDG_DATA_HOME/VX270LX_MQ4417, holding the per-user switches (wskb.ini),
// the lighting files of the three profiles (UserDengColor_0/1/2.userd) and the working profile
// file ($Profile0).
#pragma once

#include <filesystem>

namespace store {

struct UserPaths {
  std::filesystem::path userDir;
  std::filesystem::path switchesFile;      // userDir/wskb.ini
  std::filesystem::path lightingBase;      // userDir/UserDengColor_, completed by LightingFile
  std::filesystem::path lightingTemplate;  // the program's template the lighting files start as

  // The lighting file of profile number n: UserDengColor_<n>.userd.
  std::filesystem::path LightingFile(int n) const;
  // The working profile file: userDir/$Profile0.
  std::filesystem::path WorkingProfile() const;
};

// The per-user paths under a data folder, with the program's lighting template.
UserPaths UserPathsIn(const std::filesystem::path& dataHome,
                      const std::filesystem::path& lightingTemplate);

// When the main window initialises: builds the paths from $XDG_DATA_HOME and the resolved program
// paths, keeps them for the run, and runs EnsureUserFolder.
UserPaths ResolveUserPaths();

// The paths kept by ResolveUserPaths; resolved on first use otherwise.
UserPaths CurrentUserPaths();

// On the first run for a user, creates the user folder with the three lighting files, copies of
// the template (see CopyAsText); a missing template gives three empty files. The folder appears
// complete or not at all. An existing folder is left alone, even when files are missing from it.
// False when the folder had to be made and could not be.
bool EnsureUserFolder(const UserPaths& paths);

// The working profile file, the same file for every profile number: userDir/$Profile0. Runs
// EnsureUserFolder first.
std::filesystem::path WorkingProfilePath(int profile);

// Removes what writes of the user folder's files (and of the folder itself, on a first run) left
// when the program writing them was killed; writes still under way in other programs stay.
// Returns how many were removed.
int RemoveAbandonedWrites(const UserPaths& paths);

// The template copy rule: the text is taken up to the first 0x1A byte (the old end-of-file mark)
// and every line end is written as CR LF; all other bytes are kept as they are.
std::string CopyAsText(std::string_view bytes);

}  // namespace store
