// zelvorctl doctor: one line per check, ok or what is wrong and how to mend it; exit 0 when all
// is well, 1 otherwise.
#include <iostream>
#include <optional>

#include "commands.hpp"
#include "doctor_checks.hpp"
#include "doctor_record.hpp"
#include "json_output.hpp"

namespace zelvorctl {
namespace {

void PrintText(const std::vector<DoctorCheck>& checks) {
  for (const DoctorCheck& check : checks) {
    // Both labels are five characters wide, so the subjects line up.
    std::cout << (check.ok ? "ok   " : "FAIL ") << check.subject << ": " << check.finding;
    if (!check.fix.empty()) std::cout << ". Fix: " << check.fix;
    std::cout << '\n';
  }
}

void PrintJson(const std::vector<DoctorCheck>& checks, bool allOk) {
  // ordered_json keeps keys in the order of insertion, so "ok" is printed ahead of "checks".
  nlohmann::ordered_json json = {{"ok", allOk}, {"checks", nlohmann::ordered_json::array()}};
  for (const DoctorCheck& check : checks) {
    nlohmann::ordered_json entry = {
        {"check", check.subject}, {"ok", check.ok}, {"finding", check.finding}};
    // The key is left out when there is no remedy, so readers of the JSON must treat "fix" as
    // optional.
    if (!check.fix.empty()) entry["fix"] = check.fix;
    json["checks"].push_back(std::move(entry));
  }
  PrintJsonDocument(std::cout, json);
}

}  // namespace

int DoctorCommand(const Args& args) {
  bool json = false;
  std::filesystem::path root = "/";
  std::optional<std::filesystem::path> record;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      json = true;
    } else if (args[i] == "--root" && i + 1 < args.size()) {
      // The value is consumed here by advancing `i`. When --root is the last argument, the
      // condition above fails and it ends in the usage error below.
      root = args[++i];
    } else if (args[i] == "--record" && i + 1 < args.size()) {
      record = args[++i];
    } else {
      std::cerr << "zelvorctl doctor: unknown argument '" << args[i]
                << "' (see zelvorctl doctor --help)\n";
      return kExitUsage;
    }
  }
  // Recording takes the place of the checks: --json then has no effect, and the exit code is the
  // one RecordKeyboard returns.
  if (record) return RecordKeyboard(root, *record);
  const std::vector<DoctorCheck> checks = RunDoctor(SystemDoctorSetup(root));
  bool allOk = true;
  // One failed check is enough to make the whole run fail.
  for (const DoctorCheck& check : checks) allOk = allOk && check.ok;
  if (json) {
    PrintJson(checks, allOk);
  } else {
    PrintText(checks);
  }
  return allOk ? kExitOk : kExitFailed;
}

}  // namespace zelvorctl
