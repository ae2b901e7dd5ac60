// zelvorctl rate: the USB report rate of a profile, by its hertz as the window's buttons name
// them.
#include <string>

#include "attached_keyboard.hpp"
#include "command_options.hpp"
#include "commands.hpp"
#include "device/result_codes.hpp"
#include "model/lighting_changes.hpp"
#include "model/report_rate.hpp"
#include "running_program.hpp"

namespace zelvorctl {
namespace {

std::string Rates() {
  std::string rates;
  for (const int hertz : model::kReportRateHertz) {
    // The separator goes in front of each rate but the first, so the list has no trailing comma.
    rates += (rates.empty() ? "" : ", ") + std::to_string(hertz);
  }
  return rates;
}

}  // namespace

int RateCommand(const Args& args) {
  const std::optional<ParsedOptions> options = ParseOptions("rate", args, {"--profile"});
  if (!options) return kExitUsage;
  if (options->words.size() != 1) return UsageError("rate", "which rate? one of " + Rates());
  const std::string& rate = options->words[0];
  // The table's first rate serves as the upper bound, so the table has to begin with its highest
  // rate. Numbers within the bounds that are not in the table are turned down by the index lookup
  // that follows.
  const std::optional<int> hertz = ParseNumber(rate, 1, model::kReportRateHertz.front());
  const std::optional<int> index = hertz ? model::ReportRateIndexOfHertz(*hertz) : std::nullopt;
  if (!index) return UsageError("rate", "the rate is one of " + Rates() + ", not '" + rate + "'");
  std::optional<int> profile;
  // A given profile is checked before the keyboard is opened, so a mistyped command ends without
  // touching the device.
  if (const auto given = options->Value("--profile")) {
    profile = ParseProfile(*given);
    if (!profile) return UsageError("rate", "the profile is 1, 2 or 3, not '" + *given + "'");
  }

  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
  // The exit code was passed to the call above, which sets it when there is no session.
  if (!session) return exitCode;
  model::LightSettings settings;
  const std::optional<int> target = ProfileOrActive(profile, session->Commands());
  if (!target) return kExitFailed;
  settings.lightingProfile = *target;
  if (const int result = model::ChangeReportRate(settings, session->Commands(), *index);
      result != device::kOk) {
    return RefusedBy("the report rate", result);
  }
  // Reached only after the change succeeded, since the running program is asked to read the
  // keyboard again.
  TellRunningProgram();
  return kExitOk;
}

}  // namespace zelvorctl
