// A whole configuration as JSON: the facts of the profile file listing, for other programs.
#include "device/command_numbers.hpp"
#include "json_writer.hpp"
#include "model/key_assignment.hpp"
#include "model/profile_header.hpp"
#include "model/utf16_text.hpp"
#include "profile_listing.hpp"

namespace zelvorctl {
namespace {

// Indexed by the kind number of an assignment, 0 for "default" to 8 for "function", so the order
// must follow the model's numbering. The names are part of the JSON that other programs read.
constexpr const char* kKindNames[] = {"default", "disabled", "key",   "program", "macro",
                                      "Fn",      "text",     "media", "function"};

// A kind past the end of the table still gets a distinct name: 9 becomes "kind 9".
std::string KindName(uint16_t kind) {
  return kind < std::size(kKindNames) ? kKindNames[kind] : "kind " + std::to_string(kind);
}

// The table's changed records; `fourth` names the table no profile uses.
void WriteTable(JsonWriter& json, const model::Model& m, int table, const DisplayNames& names) {
  json.BeginArray();
  for (int r = 0; r < model::kKeyMatrixRecords; ++r) {
    const model::KeyAssignment& a = m.image.tables[table][r];
    // Skipped records leave no gap in the array, so a reader must place an entry by its "record"
    // number and not by its position.
    if (a.kind == model::kKindDefault) continue;
    json.BeginObject()
        .Member("key", names.Record(r))
        .Member("record", r)
        .Member("kind", KindName(a.kind))
        .Member("value", static_cast<int64_t>(a.value))
        .Member("assignment", DescribeAssignment(m, table, r, names))
        .EndObject();
  }
  json.EndArray();
}

// Writes one element of the "macros" array, which the caller has already opened. The actions array
// stays open across the loop, and the last line closes first it and then the macro's object.
void WriteMacro(JsonWriter& json, const model::MacroRecord& macro, const DisplayNames& names) {
  json.BeginObject()
      .Member("name", model::Utf16ToUtf8(macro.Name()))
      .Member("id", static_cast<int64_t>(macro.id))
      .Member("plays", static_cast<int64_t>(macro.loopCount))
      .Key("actions")
      .BeginArray();
  for (const model::MacroAction& action : macro.UsedActions()) {
    json.BeginObject()
        .Member("key", names.Key(action.key))
        .Member("action", action.type == model::kActionRelease ? "release" : "press")
        .Member("delayMs", static_cast<int64_t>(action.delay))
        .EndObject();
  }
  json.EndArray().EndObject();
}

void WriteTexts(JsonWriter& json, const model::Model& m, const DisplayNames& names) {
  json.BeginArray();
  // Slots run through the tables one after another, with kKeyMatrixRecords slots for each. Slot
  // kKeyMatrixRecords + 5 is therefore table 1, record 5, and is written as profile 2.
  for (int slot = 0; slot < model::kTextSlotCount; ++slot) {
    const auto& text = m.texts.Text(slot);
    if (!text) continue;
    const int table = slot / model::kKeyMatrixRecords;
    const int record = slot % model::kKeyMatrixRecords;
    json.BeginObject();
    // A text beyond the profiles' tables gets "fourthTable" in place of "profile", so each entry
    // carries exactly one of the two.
    if (table < device::kProfileCount) {
      json.Member("profile", table + 1);
    } else {
      json.Member("fourthTable", true);
    }
    json.Member("key", names.Record(record)).Member("text", model::Utf16ToUtf8(*text)).EndObject();
  }
  json.EndArray();
}

}  // namespace

void WriteProfileFileJson(std::ostream& out, const model::Model& m, const DisplayNames& names) {
  // The three totals below are the values held in the image's header, not counts taken from
  // m.macros and m.texts.
  const model::ProfileHeader header = model::ProfileHeader::Decode(m.image.header);
  // The writer puts out JSON in the order of the calls, so each Begin needs its End at the right
  // depth, also across the helper functions.
  JsonWriter json(out);
  json.BeginObject()
      .Member("macroCount", static_cast<int64_t>(header.macroCount))
      .Member("textBytes", static_cast<int64_t>(header.textSize))
      .Member("totalBytes", static_cast<int64_t>(header.totalSize))
      .Key("profiles")
      .BeginArray();
  for (int p = 0; p < device::kProfileCount; ++p) {
    json.BeginObject().Member("profile", p + 1).Key("changedKeys");
    WriteTable(json, m, p, names);
    json.EndObject();
  }
  json.EndArray();
  bool fourthUsed = false;
  // One record that differs from a default-constructed one is enough. Otherwise "fourthTable" is
  // left out altogether, so readers must treat that member as optional, unlike "profiles",
  // "macros" and "texts", which are written even when empty.
  for (const model::KeyAssignment& a : m.image.tables[3]) fourthUsed |= a != model::KeyAssignment{};
  if (fourthUsed) {
    json.Key("fourthTable");
    WriteTable(json, m, 3, names);
  }
  json.Key("macros").BeginArray();
  for (const model::MacroRecord& macro : m.macros) WriteMacro(json, macro, names);
  json.EndArray().Key("texts");
  WriteTexts(json, m, names);
  json.EndObject();
}

}  // namespace zelvorctl
