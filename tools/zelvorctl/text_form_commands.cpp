// zelvorctl export and import: whole configurations as JSON text, from and to the keyboard,
// profile files and the working profile file.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "attached_keyboard.hpp"
#include "command_options.hpp"
#include "commands.hpp"
#include "display_names.hpp"
#include "keyboard_write.hpp"
#include "model/configuration_text.hpp"
#include "model/keyboard_backup.hpp"
#include "model/macro_image.hpp"
#include "model/profile_file.hpp"
#include "model/user_modes_text.hpp"
#include "platform/atomic_file.hpp"
#include "profile_file_problem.hpp"
#include "running_program.hpp"
#include "store/user_folder.hpp"
#include "text_form_input.hpp"
#include "text_form_lighting.hpp"

namespace zelvorctl {
namespace {

// Moves a whole configuration between a source and a target, with JSON text on one side and the
// keyboard or a profile file on the other. Export builds a model from its source, adds lighting
// and user modes when asked, and writes the text in one go at the end. Import reads and checks the
// text first and then writes it to the keyboard or encodes it as a profile file. Functions that
// can fail print the reason themselves, so their callers just pass on the exit code.
constexpr std::string_view kKeyboard = "keyboard";
constexpr std::string_view kWorkingFile = "working";
// Stands for standard output as an export's target.
constexpr std::string_view kStandardStream = "-";
constexpr std::string_view kAllKeys = "--all-keys";
constexpr std::string_view kWithLighting = "--lighting";
constexpr std::string_view kWithUserModes = "--user-modes";

// The words of the command line without the switch; whether it was there.
bool TakeSwitch(Args& args, std::string_view name) {
  // Takes out the first occurrence; a repeated switch stays among the words. Export calls this
  // before ParseOptions, which is told of --from alone.
  const auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return false;
  args.erase(it);
  return true;
}

// The configuration of a profile file; nothing after saying why it cannot be had.
std::optional<model::Model> FromProfileFile(const std::filesystem::path& path) {
  model::Models models;
  if (const auto problem = model::LoadProfileFile(models, path);
      problem != model::ProfileFileProblem::None) {
    std::cerr << "zelvorctl: " << path.string() << " " << ProblemText(problem, path) << '\n';
    return std::nullopt;
  }
  // The result is built before the locals end, so the model is taken while the lock is held, and
  // it no longer depends on models, which ends with this function.
  const auto lock = models.LockModel();
  return models.Working();
}

// The keyboard's configuration, and its lighting when `lighting` is given.
std::optional<model::Model> FromKeyboard(int& exitCode,
                                         std::optional<model::ConfigurationLighting>* lighting) {
  auto session = OpenAttachedKeyboard(exitCode);
  if (!session) return std::nullopt;
  // Set ahead so that the early returns below end with a failure; the last step sets it to
  // success. Before this point the code is the one OpenAttachedKeyboard chose.
  exitCode = kExitFailed;
  model::KeyboardFacts facts;
  if (!ReadFacts(session->Commands(), facts)) return std::nullopt;
  const DisplayNames names;
  std::optional<model::Model> read =
      model::ReadKeyboardConfiguration(session->Commands(), facts, names.LanguageIndex());
  if (!read) {
    std::cerr << "zelvorctl: the keyboard's configuration could not be read\n";
    return std::nullopt;
  }
  // A null pointer means the lighting was not asked for. When it was, a failure to read it fails
  // the whole export instead of leaving it out quietly.
  if (lighting) {
    *lighting = ReadKeyboardLighting(session->Commands());
    if (!*lighting) {
      std::cerr << "zelvorctl: the keyboard did not give its lighting\n";
      return std::nullopt;
    }
  }
  exitCode = kExitOk;
  return read;
}

// The user lighting modes of the profiles that have them, from the user lighting files.
void AddUserModes(model::ConfigurationLighting& lighting, bool all) {
  // The paths must be known before the user files are read, and an export from the keyboard has
  // not resolved them yet.
  store::ResolveUserPaths();
  for (int p = 0; p < device::kProfileCount; ++p) {
    // A profile without lighting gets an empty entry, so that its user modes have a place to go.
    if (!lighting[p]) lighting[p].emplace();
    lighting[p]->userModes = model::ReadUserModesText(p, all);
  }
}

bool WriteUserModes(const model::ConfigurationLighting& lighting) {
  for (int p = 0; p < device::kProfileCount; ++p) {
    // A profile the text says nothing about keeps its files as they are.
    if (!lighting[p] || !lighting[p]->userModes) continue;
    // Stops at the first failure; profiles written before it stay written.
    if (!model::WriteUserModesText(p, *lighting[p]->userModes)) {
      std::cerr << "zelvorctl: cannot write the user lighting modes of profile " << p + 1 << ": "
                << std::strerror(errno) << '\n';
      return false;
    }
  }
  return true;
}

bool WriteText(const std::string& target, const std::string& text) {
  if (target == kStandardStream) {
    // Flushed before the state is tested, so that a full disk or a closed output shows up as a
    // failure and not after the exit code is settled.
    std::cout << text << std::flush;
    return static_cast<bool>(std::cout);
  }
  const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (platform::WriteFileAtomically(target, bytes)) return true;
  std::cerr << "zelvorctl: cannot write " << target << ": " << std::strerror(errno) << '\n';
  return false;
}

// The whole configuration of a text onto the keyboard, as the window's restore writes it: the
// working model, the working profile file (where it exists) and every profile of the keyboard.
int ImportToKeyboard(const std::string& source, const model::TextFormReading& text) {
  // Needs a reading that holds a model; it is used without a test.
  const model::Model& model = *text.model;
  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
  if (!session) return exitCode;
  model::KeyboardFacts facts;
  if (!ReadFacts(session->Commands(), facts)) return kExitFailed;
  // This check and the lighting check come before the restore, so a text that does not fit this
  // keyboard is refused while nothing has been written.
  if (const std::string problem = CapacityProblem(model, facts); !problem.empty()) {
    return RefuseInput(source, {"macros", problem});
  }
  if (text.lighting) {
    if (const std::string problem = LightingProblem(*text.lighting, session->Commands());
        !problem.empty()) {
      std::cerr << "zelvorctl: " << source << ": " << problem << '\n';
      return kExitUsage;
    }
  }
  model::Models models;
  store::ResolveUserPaths();
  // Hands over the file's name without its folders: "backups/desk.json" becomes "desk.json", and
  // "-" stays "-".
  const model::RestoreOutcome outcome = model::RestoreConfiguration(
      models, facts, session->Commands(), model, std::filesystem::path(source).filename().string());
  const DisplayNames names;
  // Printed before the outcome is tested, so the notices are seen after a failure too.
  for (const model::Notice& notice : outcome.notices) PrintNotice(notice, names);
  // Without an apply result there are no details to print; with one that is not Ok the details are
  // printed first. Both end as failed, before the lighting is touched.
  if (!outcome.apply || !outcome.apply->apply.Ok()) {
    if (outcome.apply) PrintApplyFailure(outcome.apply->apply);
    return kExitFailed;
  }
  if (text.lighting) {
    if (const int written = WriteKeyboardLighting(*text.lighting, session->Commands());
        written != kExitOk) {
      return written;
    }
  }
  // The user modes come last and go to files. If that fails the keyboard has already changed, so
  // the running program is still told to read it again.
  if (text.lighting && !WriteUserModes(*text.lighting)) {
    TellRunningProgram(true);
    return kExitFailed;
  }
  // True because key assignments and macros have changed too, not just the profile or the
  // lighting.
  TellRunningProgram(true);
  std::cout << "The keyboard holds the configuration of " << source << '\n';
  return kExitOk;
}

int ImportToProfileFile(const std::string& source, model::Model model,
                        const std::filesystem::path& target) {
  // Encoded in full before the target is written, so a configuration too large for the format
  // leaves an existing file as it was.
  const std::optional<std::vector<uint8_t>> bytes = model::EncodeProfileFile(model);
  if (!bytes) return RefuseInput(source, {"the document", "is more than a profile file holds"});
  if (!model::WriteProfileFile(target, *bytes)) {
    std::cerr << "zelvorctl: cannot write " << target.string() << ": " << std::strerror(errno)
              << '\n';
    return kExitFailed;
  }
  std::cout << target.string() << " holds the configuration of " << source << '\n';
  return kExitOk;
}

}  // namespace

int ExportCommand(const Args& given) {
  // A copy, because TakeSwitch removes words from it.
  Args args = given;
  const bool allKeys = TakeSwitch(args, kAllKeys);
  const bool withLighting = TakeSwitch(args, kWithLighting);
  const bool withUserModes = TakeSwitch(args, kWithUserModes);
  const auto options = ParseOptions("export", args, {"--from"});
  if (!options) return kExitUsage;
  if (options->words.size() > 1) return UsageError("export", "give at most one output file");
  const std::string from = options->Value("--from").value_or(std::string(kKeyboard));
  const std::string target =
      options->words.empty() ? std::string(kStandardStream) : options->words[0];
  std::optional<model::Model> model;
  std::optional<model::ConfigurationLighting> lighting;
  int exitCode = kExitFailed;
  if (from == kKeyboard) {
    model = FromKeyboard(exitCode, withLighting ? &lighting : nullptr);
  } else if (withLighting) {
    // Concerns --lighting alone; --user-modes goes with every source, since those modes come from
    // the user files.
    return UsageError("export", "the lighting is the keyboard's: --lighting goes with --from keyboard");
  } else {
    store::ResolveUserPaths();
    // The words "keyboard" and "working" are taken before file names, so a file called working is
    // given as ./working.
    model = FromProfileFile(from == kWorkingFile ? store::WorkingProfilePath(0)
                                                 : std::filesystem::path(from));
  }
  if (!model) return exitCode;
  // An export without the keyboard's lighting has nothing to hold the user modes, so an empty one
  // is made for them. The text then gets a lighting part even without --lighting.
  if (withUserModes) AddUserModes(lighting ? *lighting : lighting.emplace(), allKeys);
  // Holds a pointer to the local lighting, which must outlive the call that writes the text.
  const model::TextFormOptions written{.allKeys = allKeys,
                                       .lighting = lighting ? &*lighting : nullptr};
  return WriteText(target, model::WriteConfigurationText(*model, written))
             ? kExitOk
             : kExitFailed;
}

int ImportCommand(const Args& args) {
  const auto options = ParseOptions("import", args, {"--to"});
  if (!options) return kExitUsage;
  if (options->words.size() != 1) return UsageError("import", "give the one file to import");
  const std::string& source = options->words[0];
  // Read before the target is looked at, so a faulty text is refused without opening the keyboard.
  std::optional<model::TextFormReading> text = ReadTextInput(source);
  if (!text) return kExitUsage;
  const std::string to = options->Value("--to").value_or(std::string(kKeyboard));
  if (to == kKeyboard) return ImportToKeyboard(source, *text);
  // A notice and no refusal: the keys and macros are still written, and the exit code stays that
  // of the file.
  if (text->lighting) {
    std::cerr << "zelvorctl: a profile file holds no lighting; the lighting of " << source
              << " is left out\n";
  }
  return ImportToProfileFile(source, std::move(*text->model), to);
}

}  // namespace zelvorctl
