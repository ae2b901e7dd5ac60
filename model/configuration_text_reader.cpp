// Reading the text form: nlohmann's JSON parser (which gives the byte of a syntax error), then a
// walk over the document that checks every member and builds the model.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "device/command_numbers.hpp"
#include "model/configuration_text.hpp"
#include "model/configuration_text_rules.hpp"
#include "model/key_identifiers.hpp"
#include "model/report_rate.hpp"
#include "model/user_mode_colours.hpp"
#include "platform/colour_value.hpp"
#include "model/profile_header.hpp"
#include "model/utf16_text.hpp"

namespace model {
namespace {

using Json = nlohmann::json;

// Thrown inside the reader only, to end the walk at the first fault.
struct Refusal {
  TextFormError error;
};

// An empty where stands for the top of the document. Being noreturn, a call can end a function
// that must return a value, as in Number and KeyNamed.
[[noreturn]] void Refuse(const std::string& where, std::string what) {
  throw Refusal{{where.empty() ? "the document" : where, std::move(what)}};
}

// Dumping as a JSON string escapes quotes and line breaks, so the message stays on one line. With
// the default error handler dump would throw on bytes that are not UTF-8, and that exception is
// not a Refusal.
std::string Quoted(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The order counts: is_number is true for whole numbers too, so they are tested first and only
// floating-point values reach the second test.
std::string TypeName(const Json& value) {
  if (value.is_number_integer() || value.is_number_unsigned()) return "a whole number";
  if (value.is_number()) return "a number with a fraction";
  if (value.is_string()) return "a string";
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array";
  if (value.is_boolean()) return "true or false";
  return "null";
}

// For a null at "macros[0].name" where a string is due, the error's Line reads "macros[0].name: is
// null; a string is wanted".
[[noreturn]] void WrongType(const std::string& where, const Json& value, std::string_view wanted) {
  Refuse(where, "is " + TypeName(value) + "; " + std::string(wanted) + " is wanted");
}

// Returns a number from min to max, both included, or refuses. The comparison is made in 64 bits
// before the cast, so 4294967296 is refused and not cut down to 0. A number written as 5.0 is
// floating-point to the parser and is refused as the wrong type.
uint32_t Number(const Json& value, const std::string& where, uint32_t min, uint32_t max) {
  if (!value.is_number_integer()) WrongType(where, value, "a whole number");
  if (value.is_number_unsigned()) {
    const uint64_t number = value.get<uint64_t>();
    if (number >= min && number <= max) return static_cast<uint32_t>(number);
    Refuse(where, std::to_string(number) + " is out of range (" + std::to_string(min) + " to " +
                      std::to_string(max) + ")");
  }
  // The parser keeps whole numbers without a minus sign as unsigned, so a negative one such as -3
  // ends here; min is unsigned, which puts it below any range.
  Refuse(where, std::to_string(value.get<int64_t>()) + " is out of range (" + std::to_string(min) +
                    " to " + std::to_string(max) + ")");
}

// The reference points into the document, so it must not outlive the value it was taken from.
const std::string& String(const Json& value, const std::string& where) {
  if (!value.is_string()) WrongType(where, value, "a string");
  return value.get_ref<const std::string&>();
}

// Checks the type and the member names, so that a misspelt member is refused and not silently
// dropped. It does not ask for any member to be present; callers find that out through Member.
const Json& Object(const Json& value, const std::string& where,
                   std::initializer_list<std::string_view> known) {
  if (!value.is_object()) WrongType(where, value, "an object");
  for (const auto& [name, member] : value.items()) {
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      Refuse(where.empty() ? name : where + "." + name, "is not a member this format knows");
    }
  }
  return value;
}

// Null means the member is absent. A member written as JSON null is found and returned, so the
// type check of whoever reads it refuses it instead of taking it as left out.
const Json* Member(const Json& object, std::string_view name) {
  const auto it = object.find(std::string(name));
  return it == object.end() ? nullptr : &*it;
}

// "profiles.1" and "CapsLock" give "profiles.1.CapsLock"; at the top of the document the name
// stands alone.
std::string At(const std::string& where, std::string_view name) {
  return where.empty() ? std::string(name) : where + "." + std::string(name);
}

// The index counts from 0, so the third macro is "macros[2]".
std::string At(const std::string& where, std::size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

KeyCode KeyNamed(const Json& value, const std::string& where) {
  const std::string& name = String(value, where);
  if (const std::optional<KeyCode> code = KeyOfIdentifier(name)) return *code;
  Refuse(where, "unknown key name " + Quoted(name));
}

// "RRGGBB" in hexadecimal, as platform/colour_value.hpp holds colours.
uint32_t ColourOfText(const std::string& text, const std::string& where) {
  uint32_t rgb = 0;
  // from_chars takes no "0x" and no leading space, and stops at the first character that is not a
  // digit; comparing end with the end of the text refuses what is left over. The size test refuses
  // short forms such as "FFF".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
  if (text.size() != 6 || error != std::errc{} || end != text.data() + text.size() ||
      !std::isxdigit(static_cast<unsigned char>(text[0]))) {
    Refuse(where, Quoted(text) + " is not RRGGBB in hexadecimal");
  }
  // "FF8000" is read as 0xFF8000, and the shifts and casts split it into 255, 128 and 0.
  return platform::ColourOf(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                            static_cast<uint8_t>(rgb));
}

// Walks the parsed document once and fills model_ on the way. The first fault throws a Refusal,
// and the half-built model is dropped with the reader. Read moves the model out, so a reader
// serves one document, and Lighting has its answer only after Read.
class DocumentReader {
 public:
  Model Read(const Json& document) {
    Object(document, "", {"format", "version", "profiles", "fourthTable", "macros", "lighting"});
    CheckFormat(document);
    model_ = NewModel();
    // A key that a profile does not name keeps its cleared record, so a text need only give what
    // differs. Table 0 and the fourth table stay as NewModel makes them until the text is read.
    for (int p = 1; p < device::kProfileCount; ++p) model_.image.tables[p] = ClearedKeyMatrix();
    // Macros are read before the tables because a key may give its macro by name, and MacroId
    // looks the name up in model_.macros.
    if (const Json* macros = Member(document, "macros")) ReadMacros(*macros);
    if (const Json* profiles = Member(document, "profiles")) ReadProfiles(*profiles);
    if (const Json* fourth = Member(document, "fourthTable")) {
      ReadTable(*fourth, kUnusedTable, "fourthTable");
    }
    if (const Json* lighting = Member(document, "lighting")) ReadLighting(*lighting);
    // The header takes the number of macros and the total of the texts, so it is written after
    // everything that changes them.
    WriteHeader(model_.image, static_cast<uint16_t>(model_.macros.size()), model_.texts.Total(), 0);
    return std::move(model_);
  }

  const std::optional<ConfigurationLighting>& Lighting() const { return lighting_; }

 private:
  // The format is checked before the version, so that some other JSON file is told apart from a
  // configuration of another version. Only the exact version passes: 0 and 2 are refused alike.
  static void CheckFormat(const Json& document) {
    const Json* format = Member(document, "format");
    if (!format) Refuse("format", "is missing: this is not a configuration text");
    if (String(*format, "format") != kConfigurationFormat) {
      Refuse("format",
             Quoted(format->get<std::string>()) + " is not " + Quoted(kConfigurationFormat));
    }
    const Json* version = Member(document, "version");
    if (!version) Refuse("version", "is missing");
    const uint32_t number = Number(*version, "version", 0, UINT32_MAX);
    if (number != kConfigurationVersion) {
      Refuse("version", std::to_string(number) + " is not a version this program reads (" +
                            std::to_string(kConfigurationVersion) + ")");
    }
  }

  void ReadMacros(const Json& list) {
    if (!list.is_array()) WrongType("macros", list, "an array");
    if (list.size() > kMaxMacros) {
      Refuse("macros", "holds " + std::to_string(list.size()) + " macros; at most " +
                           std::to_string(kMaxMacros) + " fit the keyboard");
    }
    std::set<uint32_t> ids;
    // Collects the ids given in the text before any macro is built. Without this pass a macro
    // without an id could be handed one that a later macro claims: when the first has none and the
    // second has 1, the first must get 2. An entry that is not an object is passed over here and
    // refused by ReadMacro.
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (const Json* id = list[i].is_object() ? Member(list[i], "id") : nullptr) {
        const uint32_t number = Number(*id, At(At("macros", i), "id"), 1, 0xFFFF);
        if (!ids.insert(number).second) {
          Refuse(At(At("macros", i), "id"), std::to_string(number) + " is another macro's id too");
        }
      }
    }
    for (std::size_t i = 0; i < list.size(); ++i)
      model_.macros.push_back(ReadMacro(list[i], i, ids));
  }

  // A macro without an id gets the lowest one no macro has.
  MacroRecord ReadMacro(const Json& value, std::size_t index, std::set<uint32_t>& ids) {
    const std::string where = At("macros", index);
    Object(value, where, {"name", "id", "plays", "newMacro", "actions"});
    MacroRecord macro;
    const Json* name = Member(value, "name");
    if (!name) Refuse(At(where, "name"), "is missing");
    const std::u16string text = Utf8ToUtf16(String(*name, At(where, "name")));
    // The length is counted in UTF-16 units, so a character that needs a surrogate pair, such as
    // most emoji, counts as two.
    if (text.size() > static_cast<std::size_t>(kMaxMacroNameChars)) {
      Refuse(At(where, "name"), "is " + std::to_string(text.size()) + " characters long; at most " +
                                    std::to_string(kMaxMacroNameChars) + " fit");
    }
    macro.SetName(text);
    // ReadMacros has already put a given id into ids and refused a repeated one, so neither is
    // done here.
    if (const Json* id = Member(value, "id")) {
      macro.id = static_cast<uint16_t>(Number(*id, At(where, "id"), 1, 0xFFFF));
    } else {
      // With 1, 2 and 4 taken, the search stops at 3. The list holds at most kMaxMacros macros, so
      // the lowest free number is never above that and fits 16 bits. Inserting it keeps the next
      // macro without an id from getting the same one.
      uint32_t free = 1;
      while (ids.contains(free)) ++free;
      ids.insert(free);
      macro.id = static_cast<uint16_t>(free);
    }
    // A member left out leaves its field as a fresh MacroRecord has it; the same goes for
    // "newMacro" and "actions".
    if (const Json* plays = Member(value, "plays")) {
      macro.loopCount = static_cast<uint8_t>(Number(*plays, At(where, "plays"), 1, 255));
    }
    if (const Json* flag = Member(value, "newMacro")) {
      macro.newMacro = static_cast<uint16_t>(Number(*flag, At(where, "newMacro"), 0, 0xFFFF));
    }
    if (const Json* actions = Member(value, "actions"))
      ReadActions(*actions, At(where, "actions"), macro);
    return macro;
  }

  static void ReadActions(const Json& list, const std::string& where, MacroRecord& macro) {
    if (!list.is_array()) WrongType(where, list, "an array");
    // The limit has to be tested before the count is narrowed to 16 bits and before the loop,
    // which writes to macro.actions by index.
    if (list.size() > kMaxMacroActions) {
      Refuse(where, "holds " + std::to_string(list.size()) + " actions; at most " +
                        std::to_string(kMaxMacroActions) + " fit a macro");
    }
    macro.actionCount = static_cast<uint16_t>(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      macro.actions[i] = ReadAction(list[i], At(where, i));
    }
  }

  static MacroAction ReadAction(const Json& value, const std::string& where) {
    Object(value, where, {kMemberPress, kMemberRelease, kMemberType, kMemberDelay});
    const Json* press = Member(value, kMemberPress);
    const Json* release = Member(value, kMemberRelease);
    // True when both are given and when neither is; past this test exactly one of the two pointers
    // is set, which the code below relies on.
    if ((press == nullptr) == (release == nullptr)) {
      Refuse(where, "needs one of \"press\" and \"release\"");
    }
    MacroAction action;
    action.type = press ? kActionPress : kActionRelease;
    action.key =
        KeyNamed(press ? *press : *release, At(where, press ? kMemberPress : kMemberRelease));
    // A "type" in the text replaces the one just derived from press or release; the member given
    // still names the key.
    if (const Json* type = Member(value, kMemberType)) {
      action.type = static_cast<uint16_t>(Number(*type, At(where, kMemberType), 0, 0xFFFF));
    }
    if (const Json* delay = Member(value, kMemberDelay)) {
      action.delay = Number(*delay, At(where, kMemberDelay), 0, kMaxMacroDelayMs);
    }
    return action;
  }

  void ReadProfiles(const Json& profiles) {
    Object(profiles, "profiles", {"1", "2", "3"});
    // The text counts profiles from 1 and the tables count from 0, so "3" fills table 2. A profile
    // left out keeps its cleared table.
    for (int p = 0; p < device::kProfileCount; ++p) {
      const std::string name = std::to_string(p + 1);
      if (const Json* table = Member(profiles, name)) ReadTable(*table, p, At("profiles", name));
    }
  }

  void ReadTable(const Json& table, int index, const std::string& where) {
    if (!table.is_object()) WrongType(where, table, "an object of key names");
    // The parser keeps an object's members sorted by name, so when several keys are wrong, the one
    // refused need not be the first in the text.
    for (const auto& [name, value] : table.items()) {
      const std::optional<int> record = RecordOfIdentifier(name);
      if (!record) Refuse(where, "unknown key name " + Quoted(name));
      ReadAssignment(value, index, *record, At(where, name));
    }
  }

  void ReadAssignment(const Json& value, int table, int record, const std::string& where) {
    // Starting from the cleared record gives the fields that the text leaves out, such as aux,
    // mark and reserved, their cleared values.
    KeyAssignment a = ClearedRecord(table, record);
    std::u16string text;
    if (value.is_string()) {
      a = ReadWord(value.get<std::string>(), a, where);
    } else if (value.is_object()) {
      ReadObject(value, a, text, where);
    } else {
      WrongType(where, value, "a key name, \"default\", \"disabled\", \"Fn\" or an object");
    }
    KeyAssignment& target = model_.image.tables[table][record];
    target = a;
    const int slot = TextSlotOf(table, record);
    // The slot is emptied for each record read and filled only when the assignment came with
    // "program" or "text". A kind with a text that is given by number through "kind" lacks that
    // member, so no text is stored for it.
    model_.texts.Free(slot);
    if (KindHasText(a.kind) && Member(value, KindMember(a.kind))) model_.texts.Set(slot, text);
  }

  // Asked only about kinds that have a text, so whatever is not a program is a text.
  static std::string_view KindMember(uint16_t kind) {
    return kind == kKindProgram ? kMemberProgram : kMemberText;
  }

  static KeyAssignment ReadWord(const std::string& word, KeyAssignment a,
                                const std::string& where) {
    // The fixed words are tried before the key names, so they keep their meaning whatever names
    // the keys have. They set the kind alone; value stays as in the cleared record.
    if (word == kWordDefault) {
      a.kind = kKindDefault;
    } else if (word == kWordDisabled) {
      a.kind = kKindDisabled;
    } else if (word == kWordFn) {
      a.kind = kKindFn;
    } else if (const std::optional<KeyCode> code = KeyOfIdentifier(word)) {
      a.kind = kKindKey;
      a.value = *code;
    } else {
      Refuse(where, "unknown key name " + Quoted(word));
    }
    return a;
  }

  void ReadObject(const Json& value, KeyAssignment& a, std::u16string& text,
                  const std::string& where) {
    Object(value, where,
           {kMemberKey, kMemberMacro, kMemberMedia, kMemberFunction, kMemberProgram, kMemberText,
            kMemberKind, kMemberValue, kMemberAux, kMemberMark, kMemberReserved});
    constexpr std::string_view kWhats[] = {kMemberKey,      kMemberMacro,   kMemberMedia,
                                           kMemberFunction, kMemberProgram, kMemberText,
                                           kMemberKind};
    // Counting finds both faults: "key" beside "macro" gives 2, and "aux" alone gives 0. The chain
    // below needs exactly one to be present, as its last branch reads "kind" with no test of its
    // own.
    const auto whats = std::count_if(std::begin(kWhats), std::end(kWhats),
                                     [&](std::string_view m) { return Member(value, m); });
    if (whats != 1) {
      Refuse(where,
             "needs exactly one of \"key\", \"macro\", \"media\", \"function\", "
             "\"program\", \"text\" and \"kind\"");
    }
    // Only the "kind" branch reads "value"; beside "key", for example, it would be ignored without
    // a word.
    if (Member(value, kMemberValue) && !Member(value, kMemberKind)) {
      Refuse(At(where, kMemberValue), "goes only with \"kind\"");
    }
    if (const Json* key = Member(value, kMemberKey)) {
      a.kind = kKindKey;
      a.value = KeyNamed(*key, At(where, kMemberKey));
    } else if (const Json* macro = Member(value, kMemberMacro)) {
      a.kind = kKindMacro;
      a.value = MacroId(*macro, At(where, kMemberMacro));
    } else if (const Json* media = Member(value, kMemberMedia)) {
      a.kind = kKindMedia;
      const std::string& name = String(*media, At(where, kMemberMedia));
      const std::optional<uint32_t> index = MediaOfIdentifier(name);
      if (!index) Refuse(At(where, kMemberMedia), "unknown media function " + Quoted(name));
      a.value = *index;
    } else if (const Json* function = Member(value, kMemberFunction)) {
      a.kind = kKindFunction;
      const std::string& name = String(*function, At(where, kMemberFunction));
      const std::optional<uint32_t> number = FunctionOfIdentifier(name);
      if (!number) Refuse(At(where, kMemberFunction), "unknown keyboard function " + Quoted(name));
      a.value = *number;
    } else if (const Json* program = Member(value, kMemberProgram)) {
      a.kind = kKindProgram;
      text = Utf8ToUtf16(String(*program, At(where, kMemberProgram)));
    } else if (const Json* words = Member(value, kMemberText)) {
      a.kind = kKindText;
      text = Utf8ToUtf16(String(*words, At(where, kMemberText)));
    } else {
      a.kind = static_cast<uint16_t>(Number(value[kMemberKind], At(where, kMemberKind), 0, 0xFFFF));
      // A "value" left out means 0, not whatever the cleared record held.
      a.value = 0;
      if (const Json* number = Member(value, kMemberValue)) {
        a.value = Number(*number, At(where, kMemberValue), 0, UINT32_MAX);
      }
    }
    // These last three members go with any of the seven kinds of assignment and replace what the
    // cleared record gave.
    if (const Json* aux = Member(value, kMemberAux)) {
      a.aux = static_cast<uint16_t>(Number(*aux, At(where, kMemberAux), 0, 0xFFFF));
    }
    if (const Json* mark = Member(value, kMemberMark)) {
      a.mark = Number(*mark, At(where, kMemberMark), 0, UINT32_MAX);
    }
    if (const Json* reserved = Member(value, kMemberReserved)) {
      a.reserved = Number(*reserved, At(where, kMemberReserved), 0, UINT32_MAX);
    }
  }

  // A macro by its name, which must be one macro's alone, or by its id, which a key may keep
  // after its macro is gone (the keyboard then runs the first macro, as the window writes it).
  uint32_t MacroId(const Json& value, const std::string& where) const {
    // A fraction is a number too and comes this way, to be refused by Number. An id is not looked
    // up among the macros.
    if (value.is_number()) return Number(value, where, 0, UINT32_MAX);
    const std::u16string name = Utf8ToUtf16(String(value, where));
    uint32_t id = 0;
    int found = 0;
    // The loop does not stop at the first match, so that a name shared by two macros is noticed;
    // the text would not tell which of them is meant.
    for (const MacroRecord& macro : model_.macros) {
      if (macro.Name() != name) continue;
      id = macro.id;
      ++found;
    }
    if (found == 0)
      Refuse(where, "the macro " + Quoted(value.get<std::string>()) + " does not exist");
    if (found > 1) {
      Refuse(where, "more than one macro is named " + Quoted(value.get<std::string>()) +
                        "; give its id instead");
    }
    return id;
  }

  void ReadLighting(const Json& lighting) {
    Object(lighting, "lighting", {"1", "2", "3"});
    // Set even for an empty section, so that "lighting": {} differs from no section at all. A
    // profile not named in it stays empty.
    lighting_.emplace();
    for (int p = 0; p < device::kProfileCount; ++p) {
      const std::string name = std::to_string(p + 1);
      if (const Json* profile = Member(lighting, name)) {
        (*lighting_)[p] = ReadLightingProfile(*profile, At("lighting", name));
      }
    }
  }

  static LightingText ReadLightingProfile(const Json& value, const std::string& where) {
    Object(value, where,
           {"mode", "brightness", "speed", "direction", "colour", "multicolour", "mode17Colour",
            "reportRate", "userModes"});
    LightingText l;
    // Accepts 0 to max. A member left out leaves the optional empty, which is not the same as 0.
    const auto number = [&](std::string_view name, uint32_t max, std::optional<int>& into) {
      if (const Json* n = Member(value, name)) {
        into = static_cast<int>(Number(*n, At(where, name), 0, max));
      }
    };
    number("mode", 255, l.mode);
    number("brightness", 5, l.brightness);
    number("speed", 5, l.speed);
    number("direction", 255, l.direction);
    // Number lets the whole range 0 to 255 through; this leaves only its two ends, so 100 is
    // refused here.
    if (l.direction && *l.direction != 0 && *l.direction != 255) {
      Refuse(At(where, "direction"), std::to_string(*l.direction) + " is neither 255 nor 0");
    }
    if (const Json* colour = Member(value, "colour")) {
      l.colour = ColourOfText(String(*colour, At(where, "colour")), At(where, "colour"));
    }
    if (const Json* multicolour = Member(value, "multicolour")) {
      if (!multicolour->is_boolean()) WrongType(At(where, "multicolour"), *multicolour, "true or false");
      l.multicolour = multicolour->get<bool>();
    }
    number("mode17Colour", 3, l.mode17Colour);
    if (const Json* rate = Member(value, "reportRate")) {
      const uint32_t hertz = Number(*rate, At(where, "reportRate"), 0, UINT32_MAX);
      // The cap comes before the cast, since 4294967295 would become -1 as an int. The message
      // below still shows the number as it was written.
      l.reportRate = ReportRateIndexOfHertz(static_cast<int>(std::min<uint32_t>(hertz, 100000)));
      if (!l.reportRate) {
        Refuse(At(where, "reportRate"), std::to_string(hertz) + " is not 1000, 500, 250 or 125");
      }
    }
    if (const Json* modes = Member(value, "userModes")) {
      l.userModes = ReadUserModes(*modes, At(where, "userModes"));
    }
    return l;
  }

  // "current" and the modes "1" to "10".
  static UserModesText ReadUserModes(const Json& value, const std::string& where) {
    if (!value.is_object()) WrongType(where, value, "an object");
    UserModesText modes;
    for (const auto& [name, member] : value.items()) {
      if (name == "current") {
        // The text counts modes from 1 and UserModesText from 0, so a "current" of 10 is kept as
        // 9.
        modes.current = static_cast<int>(Number(member, At(where, name), 1, kUserModeTextCount)) - 1;
        continue;
      }
      const int mode = UserModeNumber(name, At(where, name));
      modes.modes[mode] = ReadUserMode(member, At(where, name));
    }
    return modes;
  }

  static int UserModeNumber(const std::string& name, const std::string& where) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // A leading 0 is refused so that a mode has one spelling: "1" and "01" would both be mode 0,
    // and one would overwrite the other without DuplicateFinder noticing. Comparing end with the
    // end of the name refuses "1a".
    if (error != std::errc{} || end != name.data() + name.size() || name.empty() || name[0] == '0') {
      Refuse(where, "is not a member this format knows");
    }
    // "11" and "-1" are read as numbers above and end here, with the range in the message.
    if (number < 1 || number > kUserModeTextCount) {
      Refuse(where, "user mode " + name + " is out of range (1 to " +
                        std::to_string(kUserModeTextCount) + ")");
    }
    return number - 1;
  }

  static UserModeText ReadUserMode(const Json& value, const std::string& where) {
    Object(value, where, {"name", "tool", "baseColour", "paintColour", "leds"});
    UserModeText mode;
    if (const Json* name = Member(value, "name")) {
      const std::string& text = String(*name, At(where, "name"));
      // The cast matters where char is signed: the bytes of non-ASCII letters in UTF-8 are 0x80
      // and above, and as negative values they would pass for control characters.
      if (std::any_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        Refuse(At(where, "name"), "holds a control character");
      }
      mode.name = text;
    }
    if (const Json* tool = Member(value, "tool")) {
      mode.tool = static_cast<int>(Number(*tool, At(where, "tool"), 0, 1));
    }
    if (const Json* c = Member(value, "baseColour")) {
      mode.baseColour = ColourOfText(String(*c, At(where, "baseColour")), At(where, "baseColour"));
    }
    if (const Json* c = Member(value, "paintColour")) {
      mode.paintColour =
          ColourOfText(String(*c, At(where, "paintColour")), At(where, "paintColour"));
    }
    if (const Json* leds = Member(value, "leds")) {
      const std::string at = At(where, "leds");
      if (!leds->is_object()) WrongType(at, *leds, "an object");
      for (const auto& [name, led] : leds->items()) {
        mode.leds[LedNumber(name, At(at, name))] = LedOfText(String(led, At(at, name)), At(at, name));
      }
    }
    return mode;
  }

  static int LedNumber(const std::string& name, const std::string& where) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // As for the user modes, a padded number such as "07" is refused, but "0" alone is a valid
    // LED.
    if (error != std::errc{} || end != name.data() + name.size() || name.empty() ||
        (name[0] == '0' && name.size() > 1)) {
      Refuse(where, "is not an LED number");
    }
    if (number < 0 || number >= device::kLedCount) {
      Refuse(where, "LED " + name + " is out of range (0 to " +
                        std::to_string(device::kLedCount - 1) + ")");
    }
    // Being in range is not enough: a number that UserModeLeds does not list is refused too.
    if (std::ranges::find(UserModeLeds(), number) == UserModeLeds().end()) {
      Refuse(where, "LED " + name + " is not one a user mode colours");
    }
    return number;
  }

  // "RRGGBB", or "RRGGBB base" for an LED that takes the base colour.
  static UserLedText LedOfText(const std::string& text, const std::string& where) {
    constexpr std::string_view kBase = " base";
    // The length is tested along with the ending. "FF0000 base" has 11 characters and is cut to
    // "FF0000"; with two spaces, or as "FFF base", the text stays uncut and fails the size test
    // below.
    const bool base = text.size() == 6 + kBase.size() && text.ends_with(kBase);
    const std::string colour = base ? text.substr(0, 6) : text;
    if (colour.size() != 6) Refuse(where, Quoted(text) + " is not RRGGBB or \"RRGGBB base\"");
    return {ColourOfText(colour, where), base};
  }

  Model model_;
  std::optional<ConfigurationLighting> lighting_;
};

// Where a byte lies, as "line L, column C" (both from 1; the column counts bytes).
std::string LineAndColumn(std::string_view text, std::size_t byte) {
  // The parser counts the byte from 1, so end is the offset just past it; the cap keeps a fault
  // reported beyond the last byte inside the text.
  const std::size_t end = std::min(byte, text.size());
  const std::size_t lineStart = text.rfind('\n', end == 0 ? 0 : end - 1);
  const std::size_t line = 1 + std::count(text.begin(), text.begin() + end, '\n');
  const std::size_t column = lineStart == std::string_view::npos ? end : end - lineStart - 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column == 0 ? 1 : column);
}

// nlohmann's message without its own prefix and position.
std::string SyntaxError(const std::string& message) {
  // The prefix and the position end at the first ": ". A message without one is kept whole.
  const std::size_t at = message.find(": ");
  std::string what = at == std::string::npos ? message : message.substr(at + 2);
  if (!what.empty() && what.back() == '.') what.pop_back();
  return what;
}

// A number the parser cannot hold (such as 1E400) is refused without a position; the first
// number in the text with too many digits or too large a value is where it lies.
TextFormError NumberTooLarge(std::string_view text) {
  std::size_t byte = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = text.find_first_of("-0123456789", at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_not_of("+-0123456789.eE", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string number(text.substr(start, end - start));
    const double value = std::strtod(number.c_str(), nullptr);
    // "1E400" overflows a double, so strtod gives infinity. In "[1, 1E400]" the run "1" passes,
    // the next starts at offset 4, and byte becomes 5.
    if (std::isinf(value) || number.size() > 20) {
      byte = start + 1;  // counted from 1, as the parser counts
      break;
    }
    // A run holds at least the character it was found by, so end lies past start and the loop
    // moves on.
    at = end;
  }
  return {LineAndColumn(text, byte), "is a number too large to read"};
}

// Object members given twice: the parser keeps only the last, which would hide a mistake. The
// objects are small (a macro action has two members), so each open one keeps its names in a list
// that is reused for the next object at its depth.
class DuplicateFinder {
 public:
  // The parser calls this for each event; returning true tells it to keep the value, so the
  // document is built unchanged.
  bool operator()(int, Json::parse_event_t event, const Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        // A list is added only when a depth is reached for the first time. Clearing it drops the
        // names of the previous object there, so two macros in an array may both have a "name".
        // Arrays do not change the depth.
        if (depth_ == open_.size()) open_.emplace_back();
        open_[depth_++].clear();
        break;
      case Json::parse_event_t::object_end:
        if (depth_ > 0) --depth_;
        break;
      case Json::parse_event_t::key:
        // The name goes to the innermost open object. In {"a": {"a": 1}} the two names land in
        // different lists and are no duplicate.
        if (depth_ > 0) Note(open_[depth_ - 1], parsed.get_ref<const std::string&>());
        break;
      default:
        break;
    }
    return true;
  }

  const std::string& Duplicate() const { return duplicate_; }

 private:
  void Note(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(name);
    } else if (duplicate_.empty()) {
      // Only the first repeated name is kept, as one is reported.
      duplicate_ = name;
    }
  }

  // One list for each depth reached so far. Only the first depth_ belong to open objects; those
  // beyond wait to be cleared and used again.
  std::vector<std::vector<std::string>> open_;
  std::size_t depth_ = 0;
  std::string duplicate_;
};

}  // namespace

// Three stages, each of which can end the reading: the parse, the test for members given twice,
// and the walk. The test needs the names noted during the parse, because the finished document no
// longer shows a repeated member. A Refusal is caught here and becomes the error returned.
TextFormReading ReadConfigurationText(std::string_view text) {
  Json document;
  DuplicateFinder duplicates;
  try {
    // std::ref is needed because the parser takes its callback by value: a copy would note the
    // names while duplicates itself stayed empty.
    document = Json::parse(text.begin(), text.end(), std::ref(duplicates));
  } catch (const Json::parse_error& e) {
    return {std::nullopt, {LineAndColumn(text, e.byte), SyntaxError(e.what())}, std::nullopt};
  } catch (const Json::out_of_range&) {
    return {std::nullopt, NumberTooLarge(text), std::nullopt};
  }
  if (!duplicates.Duplicate().empty()) {
    return {std::nullopt,
            {Quoted(duplicates.Duplicate()), "is given twice in one object; give each once"},
            std::nullopt};
  }
  try {
    DocumentReader reader;
    Model model = reader.Read(document);
    return {std::move(model), {}, reader.Lighting()};
  } catch (const Refusal& refusal) {
    return {std::nullopt, refusal.error, std::nullopt};
  }
}

}  // namespace model
