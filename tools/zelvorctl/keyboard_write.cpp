/*
 * Reports on standard error how reading the keyboard's facts or applying a configuration went. The
 * facts come first, and a false there ends the command. After an apply the notice is printed
 * before the failure, so a status that the notice already explains adds no second message.
 */
#include "keyboard_write.hpp"

#include <iostream>

#include "result_text.hpp"

namespace zelvorctl {

bool ReadFacts(device::CommandSet& commands, model::KeyboardFacts& facts) {
  const model::ArrivalFacts arrival = model::ReadKeyboardFacts(commands, facts);
  // The matrix is tested first, so when both reads fail only the matrix is named.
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
  // "#Error" stands for a text that was not found; the notice's key is printed then, so the
  // message still says something.
  std::cerr << "zelvorctl: " << (text == "#Error" ? std::string(notice.textKey) : text) << '\n';
}

}  // namespace zelvorctl
