// zelvorctl assign and macro: single changes to the keyboard's configuration by the language-free
// names of the text form, each written as the window applies.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "command_options.hpp"
#include "commands.hpp"
#include "device/command_numbers.hpp"
#include "keyboard_edit.hpp"
#include "model/key_identifiers.hpp"
#include "model/macro_commit.hpp"
#include "model/models.hpp"
#include "model/page_assignment.hpp"
#include "model/utf16_text.hpp"

namespace zelvorctl {
namespace {

// Turns one command line into one edit of the keyboard's configuration. AssignCommand and
// MacroCommand check the shape of their words, then hand EditKeyboardConfiguration a callback that
// changes the model and another that words the success message. An edit callback returns an empty
// string for success or the reason for a refusal, and Assign, ReadActions and CheckName report the
// same way. Macro edits work on a copy of the macro list that CommitMacros puts into the model as
// the last step, so a refused edit leaves the model as it was.
constexpr std::string_view kStandardStream = "-";

// The position of the macro of that name; nothing when no macro or more than one has it.
std::optional<std::size_t> MacroNamed(const model::Model& m, std::string_view name,
                                      std::string& why) {
  // The comparison is exact, so "Copy" and "copy" are two different macros.
  const std::u16string wanted = model::Utf8ToUtf16(name);
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < m.macros.size(); ++i) {
    if (m.macros[i].Name() != wanted) continue;
    if (found) {
      // CheckName tells this case from a missing macro by the message's first word, "more"; a new
      // wording here needs a change there too.
      why = "more than one macro is named \"" + std::string(name) + "\"";
      return std::nullopt;
    }
    found = i;
  }
  // On success `why` keeps what the caller had in it.
  if (!found) why = "the macro \"" + std::string(name) + "\" does not exist";
  return found;
}

// The assignment TARGET names for the record: a key name, default, disabled, Fn, or
// macro:NAME, media:NAME, function:NAME, text:TEXT, program:PATH.
std::string Assign(model::Model& m, int table, int record, const std::string& target) {
  // Starts as the default assignment, with the record's own G code as value; "disabled" and "Fn"
  // change only the kind and keep that value.
  model::KeyAssignment a{model::kKindDefault, model::GCodeOfRecord(record), 0};
  std::u16string text;
  // Only the first colon splits, so a text or path may hold more of them: "text:a:b" gives the
  // kind "text" and the text "a:b".
  const std::size_t colon = target.find(':');
  const std::string what = colon == std::string::npos ? "" : target.substr(0, colon);
  const std::string name = colon == std::string::npos ? target : target.substr(colon + 1);
  if (what.empty()) {
    if (target == "disabled") {
      a.kind = model::kKindDisabled;
    } else if (target == "Fn") {
      a.kind = model::kKindFn;
    } else if (target != "default") {
      // A target that begins with a colon comes here too, since its prefix is empty, and is looked
      // up whole as a key name.
      const std::optional<model::KeyCode> key = model::KeyOfIdentifier(target);
      if (!key) return "unknown key name \"" + target + "\"";
      a.kind = model::kKindKey;
      a.value = *key;
    }
  } else if (what == "macro") {
    std::string why;
    const std::optional<std::size_t> position = MacroNamed(m, name, why);
    if (!position) return why;
    a.kind = model::kKindMacro;
    // The assignment holds the macro's id, not its position or name, so it survives a rename and a
    // reordered list.
    a.value = m.macros[*position].id;
    a.aux = m.macros[*position].loopCount;  // as the assignment dialog shows it
  } else if (what == "media") {
    const std::optional<uint32_t> media = model::MediaOfIdentifier(name);
    if (!media) return "unknown media function \"" + name + "\"";
    a.kind = model::kKindMedia;
    a.value = *media;
  } else if (what == "function") {
    const std::optional<uint32_t> function = model::FunctionOfIdentifier(name);
    if (!function) return "unknown keyboard function \"" + name + "\"";
    a.kind = model::kKindFunction;
    a.value = *function;
  } else if (what == "text" || what == "program") {
    a.kind = what == "text" ? model::kKindText : model::kKindProgram;
    text = model::Utf8ToUtf16(name);
  } else {
    return "unknown target \"" + target + "\"";
  }
  // Every refusal has returned by now; from here on the model changes.
  model::KeyAssignment& record_ = m.image.tables[table][record];
  const int slot = model::TextSlotOf(table, record);
  // The old text goes whatever the new kind is, so a key that changes from text to a macro leaves
  // no text behind in its slot.
  m.texts.Free(slot);
  if (model::KindHasText(a.kind)) m.texts.Set(slot, text);
  record_.kind = a.kind;
  record_.aux = a.aux;
  record_.value = a.value;
  return {};
}

// "press KEY [DELAY]" or "release KEY [DELAY]" a line, the delay in milliseconds after the
// action; blank lines and lines starting with # say nothing.
std::string ReadActions(const std::string& source, std::vector<model::MacroAction>& actions) {
  std::ifstream file;
  // A file that is really named "-" has to be given as "./-".
  if (source != kStandardStream) {
    file.open(source);
    if (!file) return source + ": cannot be opened: " + std::strerror(errno);
  }
  std::istream& in = source == kStandardStream ? std::cin : file;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string verb, key, delay, more;
    // Words that are absent stay empty, and a fourth word lands in `more`, which makes the line an
    // error rather than being dropped.
    words >> verb >> key >> delay >> more;
    // Leading blanks are skipped by the extraction, so an indented # also starts a comment.
    // Skipped lines still count in the line number.
    if (verb.empty() || verb[0] == '#') continue;
    const std::string where = source + ": line " + std::to_string(number) + ": ";
    if ((verb != "press" && verb != "release") || key.empty() || !more.empty()) {
      return where + "is not \"press KEY [DELAY]\" or \"release KEY [DELAY]\"";
    }
    const std::optional<model::KeyCode> code = model::KeyOfIdentifier(key);
    if (!code) return where + "unknown key name \"" + key + "\"";
    // No delay means 0. A delay must be a whole number in range and a multiple of 10: 250 is
    // taken, 25 is refused because 25 % 10 is 5.
    const std::optional<int> ms =
        delay.empty() ? 0 : ParseNumber(delay, 0, static_cast<int>(model::kMaxMacroDelayMs));
    if (!ms || *ms % 10 != 0) {
      return where + "the delay " + delay + " is not a multiple of 10 from 0 to 40000 ms";
    }
    // Tested only when a further action arrives, so a list of exactly the maximum passes.
    // SetActions relies on this limit when it copies.
    if (actions.size() == model::kMaxMacroActions)
      return where + "a macro holds at most 2000 actions";
    actions.push_back({static_cast<uint32_t>(*ms), *code,
                       verb == "press" ? model::kActionPress : model::kActionRelease});
  }
  return {};
}

// Replaces the whole action list. Clearing first keeps the tail of a longer old list from staying
// behind the new one; the copy does not check the room in the record, so the caller must keep to
// kMaxMacroActions.
void SetActions(model::MacroRecord& macro, const std::vector<model::MacroAction>& actions) {
  macro.actions = {};
  std::copy(actions.begin(), actions.end(), macro.actions.begin());
  macro.actionCount = static_cast<uint16_t>(actions.size());
}

// The edited list becomes the model's, with the assignments to a removed macro made default, as
// the window's macro editor commits it.
void CommitMacros(model::Model& m, std::vector<model::MacroRecord> list) {
  // CommitMacroList works on a Models object, so the model is moved into a temporary one and back
  // out. It still holds the old macro list when the new one is passed in, and `m` must not be used
  // between the two moves.
  model::Models models;
  auto lock = models.LockModel();
  models.Working() = std::move(m);
  model::CommitMacroList(models, list);
  m = std::move(models.Working());
}

// Checks a name for a new or renamed macro. The length is counted in UTF-16 units, so a character
// outside the basic plane counts twice: 125 of them make 250 and are too long. A name that one or
// several macros have is refused, which includes renaming a macro to its present name.
std::string CheckName(const model::Model& m, const std::string& name) {
  if (name.empty()) return "a macro needs a name";
  if (model::Utf8ToUtf16(name).size() > static_cast<std::size_t>(model::kMaxMacroNameChars)) {
    return "a macro's name holds at most 249 characters";
  }
  std::string why;
  if (MacroNamed(m, name, why) || why.starts_with("more")) {
    return "a macro is named \"" + name + "\" already";
  }
  return {};
}

// Reports a wrong macro command line and gives the exit code to return.
int MacroUsage(std::string_view why) {
  return UsageError("macro", why);
}

}  // namespace

// Resolves the options and the key name before the keyboard is involved. The target is resolved
// inside the edit, because a macro's name can only be looked up in the model.
int AssignCommand(const Args& args) {
  const auto options = ParseOptions("assign", args, {"--profile"});
  if (!options) return kExitUsage;
  if (options->words.size() != 2) return UsageError("assign", "give a KEY and a TARGET");
  std::optional<int> profile;
  if (const auto given = options->Value("--profile")) {
    profile = ParseProfile(*given);
    if (!profile) return UsageError("assign", "the profile is 1, 2 or 3");
  }
  const std::string& key = options->words[0];
  const std::string& target = options->words[1];
  const std::optional<int> record = model::RecordOfIdentifier(key);
  if (!record) return UsageError("assign", "unknown key name \"" + key + "\"");
  return EditKeyboardConfiguration(
      "assign", model::EditKind::Key,
      [&](EditedConfiguration& edited) {
        // Without --profile the edit stays on the profile it was handed. The choice is stored back
        // in `profile` for the success message, which adds 1 to the index: index 1 is shown as
        // "Profile 2".
        edited.profile = profile.value_or(edited.profile);
        profile = edited.profile;
        return Assign(edited.model, edited.profile, *record, target);
      },
      [&] { return "Profile " + std::to_string(*profile + 1) + ": " + key + " is " + target; });
}

// Each branch tests the verb together with the number of words, so a known verb with too few or
// too many words falls through to the usage error at the end.
int MacroCommand(const Args& args) {
  const std::string verb = args.empty() ? "" : args[0];
  // A word that was not given reads as empty instead of running past the end of `args`.
  const auto word = [&](std::size_t i) { return i < args.size() ? args[i] : std::string(); };
  if (verb == "add" && (args.size() == 2 || args.size() == 3)) {
    return EditKeyboardConfiguration(
        "macro", model::EditKind::Macros,
        [&](EditedConfiguration& edited) -> std::string {
          model::Model& m = edited.model;
          if (m.macros.size() >= model::kMaxMacros) return "the keyboard holds 100 macros already";
          if (std::string why = CheckName(m, word(1)); !why.empty()) return why;
          std::vector<model::MacroAction> actions;
          // Without ACTIONS the macro is added empty. The name is checked first, so a bad name is
          // refused before standard input is read.
          if (args.size() == 3) {
            if (std::string why = ReadActions(word(2), actions); !why.empty()) return why;
          }
          std::vector<model::MacroRecord> list = m.macros;
          model::MacroRecord& macro = list.emplace_back();
          macro.SetName(model::Utf8ToUtf16(word(1)));
          // Takes the lowest id from 1 up that no entry of the list has: with 1, 2 and 4 in use it
          // is 3. The limit on macros keeps the search far from the end of the 16-bit range.
          uint16_t id = 1;
          while (std::any_of(list.begin(), list.end(), [&](auto& x) { return x.id == id; })) ++id;
          macro.id = id;
          macro.newMacro = 1;  // takes over no key of a macro that had its id
          SetActions(macro, actions);
          CommitMacros(m, std::move(list));
          return {};
        },
        [&] { return std::string("The keyboard holds the macro \"" + word(1) + "\""); });
  }
  if ((verb == "rename" || verb == "replace") && args.size() == 3) {
    return EditKeyboardConfiguration(
        "macro", model::EditKind::Macros,
        [&](EditedConfiguration& edited) -> std::string {
          model::Model& m = edited.model;
          std::string why;
          const std::optional<std::size_t> position = MacroNamed(m, word(1), why);
          if (!position) return why;
          // The copy keeps the order, so `position` is valid in it as well.
          std::vector<model::MacroRecord> list = m.macros;
          if (verb == "rename") {
            if (why = CheckName(m, word(2)); !why.empty()) return why;
            list[*position].SetName(model::Utf8ToUtf16(word(2)));
          } else {
            std::vector<model::MacroAction> actions;
            if (why = ReadActions(word(2), actions); !why.empty()) return why;
            // Only the actions and their count change; the id and loop count stay, so keys that
            // run the macro keep running it.
            SetActions(list[*position], actions);
          }
          CommitMacros(m, std::move(list));
          return {};
        },
        [&] {
          return std::string(verb == "rename"
                                 ? "The macro \"" + word(1) + "\" is now \"" + word(2) + "\""
                                 : "The macro \"" + word(1) + "\" holds the actions of " + word(2));
        });
  }
  if (verb == "remove" && args.size() == 2) {
    return EditKeyboardConfiguration(
        "macro", model::EditKind::Macros,
        [&](EditedConfiguration& edited) -> std::string {
          model::Model& m = edited.model;
          std::string why;
          const std::optional<std::size_t> position = MacroNamed(m, word(1), why);
          if (!position) return why;
          std::vector<model::MacroRecord> list = m.macros;
          // Just the list entry is removed here; CommitMacros resets the keys that were assigned
          // to it.
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(*position));
          CommitMacros(m, std::move(list));
          return {};
        },
        [&] {
          return std::string("The macro \"" + word(1) +
                             "\" is removed; keys that ran it are back to their default");
        });
  }
  return MacroUsage(
      "give add NAME [ACTIONS], rename NAME NEW, replace NAME ACTIONS or remove NAME");
}

}  // namespace zelvorctl
