/*
 * Builds the help text as one string, fixed wording around two paths worked out at run time, so
 * the user sees the locations that apply to their own account. The switches are spelled out here
 * independently of ParseCommandLine, so a change to one has to be repeated in the other.
 */
#include "app/shell/usage.hpp"

#include "platform/registry_store.hpp"
#include "platform/user_dirs.hpp"
#include "store/user_folder.hpp"

namespace app {

std::string UsageText() {
  const std::string settings = platform::RegistryStore::ForCurrentUser().File().string();
  // Only userDir is used from the result, so the second argument is left empty.
  const std::string userDir = store::UserPathsIn(platform::DataHome(), {}).userDir.string();
  // The neighbouring literals join into one before the first plus sign; each addition then has a
  // std::string on one side, which two bare literals would lack.
  return "usage: zelvor [/Start] [/Kill]\n"
         "       zelvor --help | --version\n"
         "\n"
         "Keys, macros, lighting and profiles of the Zelvor keyboard. The program lives in the\n"
         "notification area and opens its window when it finds the keyboard; starting it again\n"
         "shows the running program's window. It needs a desktop session (DISPLAY or\n"
         "WAYLAND_DISPLAY).\n"
         "\n"
         "  /Start     stay in the notification area, also when the keyboard is found\n"
         "  /Kill      end the running program (when none runs, start as usual)\n"
         "  --help     show this text\n"
         "  --version  show the version\n"
         "Arguments are matched without regard to case; others are ignored.\n"
         "\n"
         "Environment:\n"
         "  ZELVOR_HIDSERV  the HID service library to use instead of libHidServ.so beside the\n"
         "                  program (a bare name is looked up there), e.g. libHidServVirtual.so\n"
         "                  for the virtual keyboard\n"
         "\n"
         "Files:\n"
         "  " +
         settings +
         "\n"
         "      the program's settings, among them its language\n"
         "  " +
         userDir +
         "\n"
         "      your lighting files, switches and working profile file\n";
}

}  // namespace app
