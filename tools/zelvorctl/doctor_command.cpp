// zelvorctl doctor: one line per check, ok or what is wrong and how to mend it; exit 0 when all
// is well, 1 otherwise.
#include <iostream>
#include <optional>

#include "commands.hpp"
#include "doctor_checks.hpp"
#include "json_writer.hpp"

namespace zelvorctl {
namespace {

void PrintText(const std::vector<DoctorCheck>& checks) {
  for (const DoctorCheck& check : checks) {
    std::cout << (check.ok ? "ok   " : "FAIL ") << check.subject << ": " << check.finding;
    if (!check.fix.empty()) std::cout << ". Fix: " << check.fix;
    std::cout << '\n';
  }
}

void PrintJson(const std::vector<DoctorCheck>& checks, bool allOk) {
  JsonWriter json(std::cout);
  json.BeginObject().Member("ok", allOk).Key("checks").BeginArray();
  for (const DoctorCheck& check : checks) {
    json.BeginObject()
        .Member("check", check.subject)
        .Member("ok", check.ok)
        .Member("finding", check.finding);
    if (!check.fix.empty()) json.Member("fix", check.fix);
    json.EndObject();
  }
  json.EndArray().EndObject();
}

}  // namespace

int DoctorCommand(const Args& args) {
  bool json = false;
  std::filesystem::path root = "/";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      json = true;
    } else if (args[i] == "--root" && i + 1 < args.size()) {
      root = args[++i];
    } else {
      std::cerr << "zelvorctl doctor: unknown argument '" << args[i]
                << "' (see zelvorctl doctor --help)\n";
      return kExitUsage;
    }
  }
  const std::vector<DoctorCheck> checks = RunDoctor(SystemDoctorSetup(root));
  bool allOk = true;
  for (const DoctorCheck& check : checks) allOk = allOk && check.ok;
  if (json) {
    PrintJson(checks, allOk);
  } else {
    PrintText(checks);
  }
  return allOk ? kExitOk : kExitFailed;
}

}  // namespace zelvorctl
