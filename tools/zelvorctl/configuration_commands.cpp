// zelvorctl backup and restore: whole configurations between the keyboard and profile files, as
// the program's backup and restore commands move them.
#include <cerrno>
#include <cstring>
#include <iostream>

#include "attached_keyboard.hpp"
#include "commands.hpp"
#include "display_names.hpp"
#include "model/apply.hpp"
#include "model/keyboard_backup.hpp"
#include "model/keyboard_facts.hpp"
#include "model/profile_file.hpp"
#include "profile_file_problem.hpp"
#include "result_text.hpp"

namespace zelvorctl {
namespace {

int Usage(std::string_view command) {
  std::cerr << "usage: zelvorctl " << command << " FILE\n";
  return kExitUsage;
}

// What the program learns at each arrival: without the keyboard's default matrix its key
// matrices cannot be read or written correctly, and without its information block its macro
// capacity is unknown.
bool ReadFacts(device::CommandSet& commands, model::KeyboardFacts& facts) {
  const model::ArrivalFacts arrival = model::ReadKeyboardFacts(commands, facts);
  if (!arrival.defaultMatrixRead) {
    std::cerr << "zelvorctl: the keyboard did not give its default key matrix\n";
    return false;
  }
  if (!arrival.infoRead) {
    std::cerr << "zelvorctl: the keyboard did not give its information block\n";
    return false;
  }
  return true;
}

// Says why a backup wrote nothing.
void PrintBackupFailure(model::BackupResult result, const std::string& path) {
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

// Says why an apply wrote nothing or not everything, where no notice of the program says it.
void PrintApplyFailure(const model::ApplyOutcome& outcome) {
  switch (outcome.status) {
    case model::ApplyStatus::Applied:
    case model::ApplyStatus::MacrosTooLong:  // the notice says it
      return;
    case model::ApplyStatus::NoActiveProfile:
      std::cerr << "zelvorctl: the keyboard did not say which profile is active; nothing was "
                   "written\n";
      return;
    case model::ApplyStatus::CommitFailed:
      std::cerr << "zelvorctl: not enough memory to prepare the configuration; nothing was "
                   "written\n";
      return;
    case model::ApplyStatus::WriteFailed:
      std::cerr << "zelvorctl: the keyboard did not take the configuration: "
                << ResultText(outcome.deviceResult) << '\n';
      return;
  }
}

void PrintNotice(const model::Notice& notice, const DisplayNames& names) {
  const std::string text = model::NoticeText(notice, names.LanguageIndex());
  std::cerr << "zelvorctl: " << (text == "#Error" ? std::string(notice.textKey) : text) << '\n';
}

}  // namespace

int BackupCommand(const Args& args) {
  if (args.size() != 1) return Usage("backup");
  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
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
  if (outcome.notice) PrintNotice(*outcome.notice, names);
  if (!outcome.Ok()) {
    PrintApplyFailure(outcome);
    return kExitFailed;
  }
  std::cout << "The keyboard holds the configuration of " << args[0] << '\n';
  return kExitOk;
}

}  // namespace zelvorctl
