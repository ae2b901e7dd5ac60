#include "keyboard_edit.hpp"

#include <iostream>

#include "attached_keyboard.hpp"
#include "command_options.hpp"
#include "commands.hpp"
#include "display_names.hpp"
#include "keyboard_write.hpp"
#include "model/apply.hpp"
#include "model/keyboard_backup.hpp"
#include "running_program.hpp"
#include "store/user_folder.hpp"
#include "text_form_input.hpp"

namespace zelvorctl {
namespace {

// The window's exchanges wait from the reading to the last write, so that no change of its falls
// between them; the lock is let go before the window is told, as it reads the keyboard then.
int ReadEditAndWrite(std::string_view command, model::EditKind kind, const ConfigurationEdit& edit,
                     device::CommandSet& commands) {
  const device::CommandSet::ExchangeHold hold = commands.LockExchange();
  model::KeyboardFacts facts;
  if (!ReadFacts(commands, facts)) return kExitFailed;
  const DisplayNames names;
  std::optional<model::Model> read =
      model::ReadKeyboardConfiguration(commands, facts, names.LanguageIndex());
  if (!read) {
    std::cerr << "zelvorctl: the keyboard's configuration could not be read\n";
    return kExitFailed;
  }
  const int active = commands.GetActiveProfile();
  if (active < 0) {
    std::cerr << "zelvorctl: the keyboard did not say which profile is active\n";
    return kExitFailed;
  }
  EditedConfiguration edited{*read, active};
  if (const std::string why = edit(edited); !why.empty()) return UsageError(command, why);
  if (const std::string why = CapacityProblem(edited.model, facts); !why.empty()) {
    return UsageError(command, why);
  }
  model::Models models;
  {
    const auto lock = models.LockModel();
    models.Working() = std::move(*read);
  }
  // As the window makes an edit: one entry of the ledger, applied to the profiles it touches.
  if (!model::EditWorking(models, kind, edited.profile,
                          [&](model::Model& m) { m = edited.model; })) {
    return kExitOk;  // the keyboard holds it already
  }
  store::ResolveUserPaths();
  const model::ChangesApplied outcome =
      model::ApplyLedger(models, facts, commands, model::ApplyScope::ChangedProfiles);
  if (outcome.apply.notice) PrintNotice(*outcome.apply.notice, names);
  if (!outcome.apply.Ok()) {
    PrintApplyFailure(outcome.apply);
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace

int EditKeyboardConfiguration(std::string_view command, model::EditKind kind,
                              const ConfigurationEdit& edit,
                              const std::function<std::string()>& done) {
  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
  if (!session) return exitCode;
  exitCode = ReadEditAndWrite(command, kind, edit, session->Commands());
  if (exitCode != kExitOk) return exitCode;
  TellRunningProgram(true);
  std::cout << done() << '\n';
  return kExitOk;
}

}  // namespace zelvorctl
