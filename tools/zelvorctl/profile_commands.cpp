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

int Usage(std::string_view command) {
  std::cerr << "usage: zelvorctl " << command << " FILE\n";
  return kExitUsage;
}

}  // namespace

int ValidateCommand(const Args& args) {
  if (args.size() != 1) return Usage("validate");
  model::Models models;
  const model::ProfileFileProblem problem = model::LoadProfileFile(models, args[0]);
  if (problem != model::ProfileFileProblem::None) {
    std::cout << args[0] << ": not valid: " << ProblemText(problem, args[0]) << '\n';
    return kExitFailed;
  }
  const auto lock = models.LockModel();
  const model::Model& m = models.Working();
  std::cout << args[0] << ": valid (" << m.macros.size() << " macros, " << m.texts.Total()
            << " bytes of text)\n";
  return kExitOk;
}

int ShowCommand(const Args& args) {
  if (args.size() != 1) return Usage("show");
  model::Models models;
  const model::ProfileFileProblem problem = model::LoadProfileFile(models, args[0]);
  if (problem != model::ProfileFileProblem::None) {
    std::cerr << "zelvorctl: " << args[0] << " " << ProblemText(problem, args[0]) << '\n';
    return kExitFailed;
  }
  const DisplayNames names;
  const auto lock = models.LockModel();
  ListProfileFile(std::cout, models.Working(), names);
  return kExitOk;
}

}  // namespace zelvorctl
