// zelvorctl backup and restore: whole configurations between the keyboard and profile files, as
// the program's backup and restore commands move them.
#include <iostream>

#include "attached_keyboard.hpp"
#include "commands.hpp"
#include "display_names.hpp"
#include "model/apply.hpp"
#include "model/keyboard_backup.hpp"
#include "model/keyboard_facts.hpp"
#include "model/profile_file.hpp"

namespace zelvorctl {
namespace {

int Usage(std::string_view command) {
  std::cerr << "usage: zelvorctl " << command << " FILE\n";
  return kExitUsage;
}

// What the program learns at each arrival: without the keyboard's default matrix its key
// matrices cannot be read or written correctly.
bool ReadFacts(device::CommandSet& commands, model::KeyboardFacts& facts) {
  const model::ArrivalFacts arrival = model::ReadKeyboardFacts(commands, facts);
  if (!arrival.defaultMatrixRead || !arrival.infoRead) {
    std::cerr << "zelvorctl: the keyboard did not give its default key matrix and information\n";
    return false;
  }
  return true;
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
  if (!model::BackupKeyboard(session->Commands(), facts, args[0], names.LanguageIndex())) {
    std::cerr << "zelvorctl: the keyboard could not be read or " << args[0]
              << " could not be written\n";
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
    std::cerr << "zelvorctl: " << args[0] << " " << ProblemText(loaded) << '\n';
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
    if (outcome.status == model::ApplyStatus::WriteFailed) {
      std::cerr << "zelvorctl: the keyboard did not take the configuration (result "
                << outcome.deviceResult << ")\n";
    }
    return kExitFailed;
  }
  std::cout << "The keyboard holds the configuration of " << args[0] << '\n';
  return kExitOk;
}

}  // namespace zelvorctl
