// zelvorctl backup and restore: whole configurations between the keyboard and profile files, as
// the program's backup and restore commands move them.
#include <cerrno>
#include <cstring>
#include <iostream>

#include "attached_keyboard.hpp"
#include "commands.hpp"
#include "display_names.hpp"
#include "keyboard_write.hpp"
#include "model/apply.hpp"
#include "model/keyboard_backup.hpp"
#include "model/keyboard_facts.hpp"
#include "model/profile_file.hpp"
#include "profile_file_problem.hpp"
#include "result_text.hpp"

namespace zelvorctl {
namespace {

// Moves a whole configuration between the keyboard and a profile file, in one direction per
// command. Both commands open a session and read the keyboard's facts before the transfer, and
// stop at the first step that fails with the exit code for it. Restore loads its file before it
// opens the keyboard, so an unreadable file ends the command with the keyboard untouched.
int Usage(std::string_view command) {
  std::cerr << "usage: zelvorctl " << command << " FILE\n";
  return kExitUsage;
}

// Says why a backup wrote nothing.
void PrintBackupFailure(model::BackupResult result, const std::string& path) {
  // Holds the write error only because BackupCommand calls this straight after BackupKeyboard; a
  // call placed between them could replace errno.
  const int writeError = errno;  // before any output can change it
  switch (result) {
    case model::BackupResult::Written:
      return;
    case model::BackupResult::KeyboardNotRead:
      std::cerr << "zelvorctl: the keyboard's configuration could not be read; " << path
                << " was not written\n";
      return;
    case model::BackupResult::TooLarge:
      std::cerr << "zelvorctl: the keyboard holds more than a profile file can (over 100 macros); "
                << path << " was not written\n";
      return;
    case model::BackupResult::FileNotWritten:
      std::cerr << "zelvorctl: cannot write " << path << ": " << std::strerror(writeError) << '\n';
      return;
  }
}

}  // namespace

int BackupCommand(const Args& args) {
  if (args.size() != 1) return Usage("backup");
  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
  // OpenAttachedKeyboard has set `exitCode` to the reason by now, so a missing keyboard and an
  // unusable library can end differently.
  if (!session) return exitCode;
  model::KeyboardFacts facts;
  if (!ReadFacts(session->Commands(), facts)) return kExitFailed;
  const DisplayNames names;
  const model::BackupResult backup =
      model::BackupKeyboard(session->Commands(), facts, args[0], names.LanguageIndex());
  if (backup != model::BackupResult::Written) {
    PrintBackupFailure(backup, args[0]);
    return kExitFailed;
  }
  std::cout << "The keyboard's configuration is in " << args[0] << '\n';
  return kExitOk;
}

int RestoreCommand(const Args& args) {
  if (args.size() != 1) return Usage("restore");
  model::Models models;
  // The file's contents go into `models`, which CommitAndApply later sends to the keyboard.
  if (const auto loaded = model::LoadProfileFile(models, args[0]);
      loaded != model::ProfileFileProblem::None) {
    std::cerr << "zelvorctl: " << args[0] << " " << ProblemText(loaded, args[0]) << '\n';
    return kExitFailed;
  }
  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
  if (!session) return exitCode;
  model::KeyboardFacts facts;
  if (!ReadFacts(session->Commands(), facts)) return kExitFailed;
  const DisplayNames names;
  const model::ApplyOutcome outcome =
      model::CommitAndApply(models, facts, session->Commands(), true);
  // A notice is separate from failure: it is printed whenever there is one, also when the
  // configuration was applied, and before any failure text.
  if (outcome.notice) PrintNotice(*outcome.notice, names);
  if (!outcome.Ok()) {
    PrintApplyFailure(outcome);
    return kExitFailed;
  }
  std::cout << "The keyboard holds the configuration of " << args[0] << '\n';
  return kExitOk;
}

}  // namespace zelvorctl
