#include "app/shell/instance_rule.hpp"

#include "platform/instance_channel.hpp"
#include "platform/launcher.hpp"

namespace app {
namespace {

// Only an instance holding the lock in this launch's own runtime folder is ours to tell: the
// user may run the program in another session too, with a runtime folder of its own.
bool HandOff(const InstanceEnvironment& env, uint32_t message, uint64_t tag) {
  if (!platform::InstanceLock::HeldElsewhere(kInstanceName, env.folder)) return false;
  const std::vector<pid_t> running = platform::FindRunningInstances(env.ownFileName, env.proc);
  if (running.empty()) return false;
  // A hand-off that finds no listening window still ends the launch.
  platform::NotifyInstance(kInstanceName, running, {message, tag, 0}, env.folder);
  return true;
}

void StartCompanion(const InstanceEnvironment& env) {
  // The companion is a program of its own beside ours; when it is missing nothing is lost.
  if (std::filesystem::exists(env.companion)) platform::CurrentLauncher().Start(env.companion, {});
}

}  // namespace

InstanceDecision ApplyInstanceRule(const CommandLine& line, const InstanceEnvironment& env) {
  InstanceDecision decision;
  if (line.kill && HandOff(env, kMessageKill, kTagKill)) {
    decision.endLaunch = true;
    return decision;
  }
  decision.suppressAutoOpen = line.start;
  decision.lock = platform::InstanceLock::TryAcquire(kInstanceName, env.folder);
  if (!decision.lock && HandOff(env, kMessageOpen, kTagOpen)) {
    decision.endLaunch = true;
    return decision;
  }
  StartCompanion(env);
  return decision;
}

bool HandOffToRunningInstance(const CommandLine& line, const InstanceEnvironment& env) {
  return line.kill ? HandOff(env, kMessageKill, kTagKill) : HandOff(env, kMessageOpen, kTagOpen);
}

}  // namespace app
