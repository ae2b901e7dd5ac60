// zelvor-vkbd: the virtual keyboard server. Started by the first program that needs the virtual
// keyboard; detaches itself unless told --foreground.
#include <unistd.h>

#include <cstring>

#include "hidserv/virtual/vkbd_server.hpp"

int main(int argc, char** argv) {
  const bool foreground = argc > 1 && std::strcmp(argv[1], "--foreground") == 0;
  if (!foreground) {
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid > 0) return 0;  // the starter reaps this process; the server lives on
    setsid();
  }
  const auto settings = hidserv::virt::DefaultServerSettings();
  if (!settings) return 1;
  hidserv::virt::VkbdServer server(*settings);
  return server.Run();
}
