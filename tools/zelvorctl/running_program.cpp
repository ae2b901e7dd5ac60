#include "running_program.hpp"

#include <iostream>

#include "app/main_messages.hpp"
#include "app/shell/instance_rule.hpp"
#include "platform/instance_channel.hpp"

namespace zelvorctl {
namespace {

// The window reads the active profile and the lighting again in a few milliseconds; a program
// that takes longer is busy with its user, and zelvorctl does not wait for that.
constexpr platform::Milliseconds kAnswerWait{2000};

}  // namespace

void TellRunningProgram(bool configurationWritten) {
  const platform::InstanceRequest request{app::kMessageKeyboardChanged, app::kTagSync,
                                          configurationWritten ? app::kSyncConfiguration : 0};
  if (platform::NotifyListeningInstance(app::kInstanceName, request, kAnswerWait)) return;
  if (platform::InstanceLock::HeldElsewhere(app::kInstanceName)) {
    std::cerr << "zelvorctl: the running program did not answer; its window may show the "
                 "keyboard as it was until it reads it again\n";
  }
}

}  // namespace zelvorctl
