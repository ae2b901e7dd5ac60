// A private home for the model's tests: temporary user folders, a program folder holding an
// English language file with the texts the model uses, and the paths resolved to them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/program_paths.hpp"
#include "store/user_folder.hpp"
#include "tests/support/temp_home.hpp"

namespace model::testing {

// Lines end in CRLF. IDS_KEYBOARD_ESC is present with an empty value, so a lookup can meet a key
// that exists but holds no text. The %d and %s places are part of the texts, so their kind and
// order matter to whatever fills them.
inline constexpr std::string_view kEnglishTexts =
    "[TEXT]\r\n"
    "IDS_KEYBOARD_A=A\r\n"
    "IDS_KEYBOARD_RALT=Right Alt\r\n"
    "IDS_KEYBOARD_ESC=\r\n"
    "UNKNOWN_KEY=Key %d\r\n"
    "MACRO_NEW_PREFIX=\"Macro \"\r\n"
    "MACRO_ERR_MAX=You can have at most %d macros.\r\n"
    "MACRO_ACTION_ERR_DELAY_MAX=A delay can be at most %d ms.\r\n"
    "PROFILE_FORMAT_ERROR=The file \"%s\" is damaged.\r\n"
    "MAIN_PROMPT_INPORT=Not restored.\r\n"
    "KEY_PROMPT_SET=\" → \"\r\n"
    "KEY_PROMPT_SINGLE=Key (\r\n"
    "KEY_PROMPT_MACRO=Macro (\r\n"
    "PROFILE_1=Profile 1\r\n"
    "PROFILE_2=Profile 2\r\n"
    "PROFILE_3=Profile 3\r\n"
    "PROFILE_DEFAULT=Default\r\n"
    "LEDGER_MACRO=Macro %s: %d actions\r\n"
    "LEDGER_MACRO_DELETED=Macro %s deleted\r\n"
    "LEDGER_RESTORE=Restore of %s\r\n";

class ModelHome {
 public:
  // Members are built before this body runs, so home_ can already name its program folder. The
  // language file goes into that same folder.
  ModelHome() {
    app::ResolveProgramPaths(home_.ProgramDir());
    zelvor_test::WriteFile(home_.ProgramDir() / "Lang0409.ini", kEnglishTexts);
    store::ResolveUserPaths();
  }

  // The reference lasts only as long as this object.
  const zelvor_test::TempHome& Home() const { return home_; }
  std::filesystem::path UserDir() const { return home_.DataHome() / "VX270LX_MQ4417"; }
  std::filesystem::path WorkingFile() const { return UserDir() / "$Profile0"; }
  std::filesystem::path File(std::string_view name) const { return home_.Root() / name; }
  // Only builds the path: the constructor writes the language file and nothing at this place.
  std::filesystem::path Template() const {
    return home_.ProgramDir() / "Skins" / "UserDengColor_3.userd";
  }

 private:
  zelvor_test::TempHome home_;
};

}  // namespace model::testing
