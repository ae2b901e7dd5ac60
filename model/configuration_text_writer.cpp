// Writing the text form. Each line is built by hand for the layout; nlohmann's JSON gives the
// spelling of every string and number.
#include <algorithm>
#include <cstdio>
#include <vector>
#include <nlohmann/json.hpp>

#include "device/command_numbers.hpp"
#include "model/configuration_text.hpp"
#include "model/configuration_text_rules.hpp"
#include "model/key_identifiers.hpp"
#include "model/report_rate.hpp"
#include "platform/colour_value.hpp"
#include "model/utf16_text.hpp"

namespace model {
namespace {

using Json = nlohmann::ordered_json;

std::string Spelled(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A small object on one line: {"macro": "Greeting", "aux": 3}.
std::string OneLine(const Json& object) {
  if (!object.is_object()) return Spelled(object);
  std::string line = "{";
  for (const auto& [name, value] : object.items()) {
    if (line.size() > 1) line += ", ";
    line += Spelled(name) + ": " + Spelled(value);
  }
  return line + "}";
}

// The macro a key runs, by name when its name is that macro's alone, else by id.
Json MacroReference(const Model& model, uint32_t id) {
  const auto named = std::find_if(model.macros.begin(), model.macros.end(),
                                  [id](const MacroRecord& m) { return m.id == id; });
  if (named == model.macros.end() || named->Name().empty()) return id;
  const auto sameName =
      std::count_if(model.macros.begin(), model.macros.end(),
                    [&](const MacroRecord& m) { return m.Name() == named->Name(); });
  if (sameName != 1) return id;
  return Utf16ToUtf8(named->Name());
}

// The words of the readable forms; none when the record needs the numbered form.
std::optional<Json> Readable(const Model& model, int table, int record, const KeyAssignment& a) {
  const auto& text = model.texts.Text(TextSlotOf(table, record));
  switch (a.kind) {
    case kKindDefault:
      if (a.value == 0) return Json(kWordDefault);
      break;
    case kKindDisabled:
      if (a.value == 0) return Json(kWordDisabled);
      break;
    case kKindFn:
      if (a.value == 0) return Json(kWordFn);
      break;
    case kKindKey:
      if (a.value <= 0xFFFF) return Json(KeyIdentifier(static_cast<KeyCode>(a.value)));
      break;
    case kKindMacro:
      return Json{{kMemberMacro, MacroReference(model, a.value)}};
    case kKindMedia:
      if (const auto media = MediaIdentifier(a.value)) return Json{{kMemberMedia, *media}};
      break;
    case kKindFunction:
      if (const auto function = FunctionIdentifier(a.value)) {
        return Json{{kMemberFunction, *function}};
      }
      break;
    case kKindProgram:
      if (text) return Json{{kMemberProgram, Utf16ToUtf8(*text)}};
      break;
    case kKindText:
      if (text) return Json{{kMemberText, Utf16ToUtf8(*text)}};
      break;
    default:
      break;
  }
  return std::nullopt;
}

// The record as the text writes it: the readable form alone when the record carries nothing
// else; otherwise an object, with the words' kind as a number where they have no member of
// their own, and the aux, mark and reserved words that differ from a cleared record.
Json AssignmentOf(const Model& model, int table, int record) {
  const KeyAssignment& a = model.image.tables[table][record];
  const KeyAssignment& cleared = ClearedRecord(table, record);
  std::optional<Json> readable = Readable(model, table, record, a);
  const bool plain = a.aux == cleared.aux && a.mark == 0 && a.reserved == 0;
  if (readable && plain) return *readable;
  Json object = Json::object();
  if (readable && readable->is_object()) {
    object = *readable;
  } else if (readable && a.kind == kKindKey) {
    object[kMemberKey] = *readable;
  } else {
    object[kMemberKind] = a.kind;
    if (a.value != 0 || KindHasText(a.kind)) object[kMemberValue] = a.value;
  }
  if (a.aux != cleared.aux) object[kMemberAux] = a.aux;
  if (a.mark != 0) object[kMemberMark] = a.mark;
  if (a.reserved != 0) object[kMemberReserved] = a.reserved;
  return object;
}

bool IsNamedRecord(int record) {
  const std::string name = RecordIdentifier(record);
  return !name.starts_with(kRecordNumberPrefix);
}

void WriteTable(std::string& out, const Model& model, int table, bool allKeys,
                std::string_view indent) {
  std::string lines;
  for (int r = 0; r < kKeyMatrixRecords; ++r) {
    const bool changed = model.image.tables[table][r] != ClearedRecord(table, r);
    if (!changed && !(allKeys && IsNamedRecord(r))) continue;
    if (!lines.empty()) lines += ",\n";
    lines += std::string(indent) + "  " + Spelled(RecordIdentifier(r)) + ": " +
             OneLine(AssignmentOf(model, table, r));
  }
  out += lines.empty() ? "{}" : "{\n" + lines + "\n" + std::string(indent) + "}";
}

// Key names are plain ASCII words or numbers: they are written as they are, without a JSON
// document for each of the 200,000 actions the largest configuration holds.
std::string ActionLine(const MacroAction& action) {
  std::string line = "{\"";
  line += action.type == kActionPress ? kMemberPress : kMemberRelease;
  line += "\": \"" + KeyIdentifier(action.key) + "\"";
  if (action.type != kActionPress && action.type != kActionRelease) {
    line += ", \"" + std::string(kMemberType) + "\": " + std::to_string(action.type);
  }
  line += ", \"" + std::string(kMemberDelay) + "\": " + std::to_string(action.delay) + "}";
  return line;
}

void WriteMacro(std::string& out, const MacroRecord& macro) {
  out += "    {\n";
  out += "      \"name\": " + Spelled(Utf16ToUtf8(macro.Name())) + ",\n";
  out += "      \"id\": " + std::to_string(macro.id) + ",\n";
  out += "      \"plays\": " + std::to_string(macro.loopCount) + ",\n";
  if (macro.newMacro != 0) out += "      \"newMacro\": " + std::to_string(macro.newMacro) + ",\n";
  const std::span<const MacroAction> actions = macro.UsedActions();
  if (actions.empty()) {
    out += "      \"actions\": []\n";
  } else {
    out += "      \"actions\": [\n";
    for (std::size_t i = 0; i < actions.size(); ++i) {
      out += "        " + ActionLine(actions[i]) + (i + 1 < actions.size() ? ",\n" : "\n");
    }
    out += "      ]\n";
  }
  out += "    }";
}

std::string ColourText(uint32_t colour) {
  const auto [red, green, blue] = platform::ColourBytes(colour);
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", red, green, blue);
  return text;
}

// A user mode's members one a line, its LEDs one a line.
std::string UserModeLines(const UserModeText& mode) {
  constexpr std::string_view kIndent = "          ";
  std::vector<std::string> members;
  if (mode.name) members.push_back(std::string(kIndent) + "\"name\": " + Spelled(*mode.name));
  if (mode.tool) members.push_back(std::string(kIndent) + "\"tool\": " + std::to_string(*mode.tool));
  if (mode.baseColour) {
    members.push_back(std::string(kIndent) + "\"baseColour\": \"" + ColourText(*mode.baseColour) +
                      "\"");
  }
  if (mode.paintColour) {
    members.push_back(std::string(kIndent) + "\"paintColour\": \"" +
                      ColourText(*mode.paintColour) + "\"");
  }
  if (!mode.leds.empty()) {
    std::string leds = std::string(kIndent) + "\"leds\": {";
    bool first = true;
    for (const auto& [led, colour] : mode.leds) {
      leds += std::string(first ? "\n" : ",\n") + std::string(kIndent) + "  \"" +
              std::to_string(led) + "\": \"" + ColourText(colour.colour) +
              (colour.followsBase ? " base" : "") + "\"";
      first = false;
    }
    members.push_back(leds + "\n" + std::string(kIndent) + "}");
  }
  std::string out = "{";
  for (std::size_t i = 0; i < members.size(); ++i) out += (i == 0 ? "\n" : ",\n") + members[i];
  return out + (members.empty() ? "}" : "\n        }");
}

std::string UserModesLines(const UserModesText& modes) {
  std::vector<std::string> members;
  if (modes.current) {
    members.push_back("        \"current\": " + std::to_string(*modes.current + 1));
  }
  for (const auto& [mode, text] : modes.modes) {
    members.push_back("        \"" + std::to_string(mode + 1) + "\": " + UserModeLines(text));
  }
  std::string out = "{";
  for (std::size_t i = 0; i < members.size(); ++i) out += (i == 0 ? "\n" : ",\n") + members[i];
  return out + (members.empty() ? "}" : "\n      }");
}

// One member a line, in the lighting panel's order.
void WriteLighting(std::string& out, const ConfigurationLighting& lighting) {
  out += ",\n  \"lighting\": {\n";
  bool first = true;
  for (int p = 0; p < device::kProfileCount; ++p) {
    if (!lighting[p]) continue;
    const LightingText& l = *lighting[p];
    std::vector<std::string> members;
    const auto add = [&](std::string_view name, const std::optional<std::string>& value) {
      if (value) members.push_back("      \"" + std::string(name) + "\": " + *value);
    };
    const auto number = [](const std::optional<int>& n) {
      return n ? std::optional(std::to_string(*n)) : std::nullopt;
    };
    add("mode", number(l.mode));
    add("brightness", number(l.brightness));
    add("speed", number(l.speed));
    add("direction", number(l.direction));
    add("colour", l.colour ? std::optional("\"" + ColourText(*l.colour) + "\"") : std::nullopt);
    add("multicolour", l.multicolour ? std::optional<std::string>(*l.multicolour ? "true" : "false")
                                     : std::nullopt);
    add("mode17Colour", number(l.mode17Colour));
    add("reportRate", l.reportRate ? number(kReportRateHertz.at(*l.reportRate)) : std::nullopt);
    if (l.userModes) members.push_back("      \"userModes\": " + UserModesLines(*l.userModes));
    out += std::string(first ? "" : ",\n") + "    \"" + std::to_string(p + 1) + "\": {";
    for (std::size_t i = 0; i < members.size(); ++i) {
      out += (i == 0 ? "\n" : ",\n") + members[i];
    }
    out += members.empty() ? "}" : "\n    }";
    first = false;
  }
  out += "\n  }";
}

bool FourthTableUsed(const Model& model) {
  return std::any_of(model.image.tables[kUnusedTable].begin(),
                     model.image.tables[kUnusedTable].end(),
                     [](const KeyAssignment& a) { return a != KeyAssignment{}; });
}

}  // namespace

std::string WriteConfigurationText(const Model& model, const TextFormOptions& options) {
  std::string out = "{\n";
  out += "  \"format\": " + Spelled(kConfigurationFormat) + ",\n";
  out += "  \"version\": " + std::to_string(kConfigurationVersion) + ",\n";
  out += "  \"profiles\": {\n";
  for (int p = 0; p < device::kProfileCount; ++p) {
    out += "    \"" + std::to_string(p + 1) + "\": ";
    WriteTable(out, model, p, options.allKeys, "    ");
    out += p + 1 < device::kProfileCount ? ",\n" : "\n";
  }
  out += "  },\n";
  if (FourthTableUsed(model)) {
    out += "  \"fourthTable\": ";
    WriteTable(out, model, kUnusedTable, false, "  ");
    out += ",\n";
  }
  if (model.macros.empty()) {
    out += "  \"macros\": []";
  } else {
    out += "  \"macros\": [\n";
    for (std::size_t i = 0; i < model.macros.size(); ++i) {
      WriteMacro(out, model.macros[i]);
      out += i + 1 < model.macros.size() ? ",\n" : "\n";
    }
    out += "  ]";
  }
  if (options.lighting) WriteLighting(out, *options.lighting);
  out += "\n}\n";
  return out;
}

}  // namespace model
