#include "app/shell/instance_rule.hpp"

#include "platform/instance_channel.hpp"
#include "platform/launcher.hpp"

namespace app {
namespace {

bool HandOff(const InstanceEnvironment& env, uint32_t message, uint64_t tag) {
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
  if (!decision.lock && platform::InstanceLock::HeldElsewhere(kInstanceName, env.folder) &&
      HandOff(env, kMessageOpen, kTagOpen)) {
    decision.endLaunch = true;
    return decision;
  }
  StartCompanion(env);
  return decision;
}

bool HandOffToRunningInstance(const CommandLine& line, const InstanceEnvironment& env) {
  if (line.kill) return HandOff(env, kMessageKill, kTagKill);
  return platform::InstanceLock::HeldElsewhere(kInstanceName, env.folder) &&
         HandOff(env, kMessageOpen, kTagOpen);
}

}  // namespace app
