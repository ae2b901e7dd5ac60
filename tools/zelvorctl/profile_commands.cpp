// zelvorctl validate and show: checks and listings of profile files, without a keyboard.
#include <fstream>
#include <iostream>
#include <vector>

#include "commands.hpp"
#include "display_names.hpp"
#include "model/profile_file.hpp"
#include "profile_file_problem.hpp"
#include "profile_listing.hpp"

namespace zelvorctl {
namespace {

// The command text may carry its options, as in "show [--json]", since it is printed just before
// FILE.
int Usage(std::string_view command) {
  std::cerr << "usage: zelvorctl " << command << " FILE\n";
  return kExitUsage;
}

}  // namespace

int ValidateCommand(const Args& args) {
  if (args.size() != 1) return Usage("validate");
  model::Models models;
  // The check is a full load into a Models object of this call's own, which is dropped on return.
  // The verdict is what the command was asked for, so a bad file is reported on standard output
  // too, with kExitFailed.
  const model::ProfileFileProblem problem = model::LoadProfileFile(models, args[0]);
  if (problem != model::ProfileFileProblem::None) {
    std::cout << args[0] << ": not valid: " << ProblemText(problem, args[0]) << '\n';
    return kExitFailed;
  }
  // m is a reference into models, so the lock must stay held until the counts are printed; it is
  // released on return.
  const auto lock = models.LockModel();
  const model::Model& m = models.Working();
  std::cout << args[0] << ": valid (" << m.macros.size() << " macros, " << m.texts.Total()
            << " bytes of text)\n";
  return kExitOk;
}

int ShowCommand(const Args& args) {
  // --json is accepted only before the file: "show FILE --json" has two arguments but ends in the
  // usage message.
  const bool asJson = args.size() == 2 && args[0] == "--json";
  if (args.size() != 1 && !asJson) return Usage("show [--json]");
  // The file is the last argument in both accepted forms.
  const std::string& file = args.back();
  model::Models models;
  const model::ProfileFileProblem problem = model::LoadProfileFile(models, file);
  if (problem != model::ProfileFileProblem::None) {
    std::cerr << "zelvorctl: " << file << " " << ProblemText(problem, file) << '\n';
    return kExitFailed;
  }
  const DisplayNames names;
  const auto lock = models.LockModel();
  if (asJson) {
    WriteProfileFileJson(std::cout, models.Working(), names);
  } else {
    ListProfileFile(std::cout, models.Working(), names);
  }
  return kExitOk;
}

}  // namespace zelvorctl
