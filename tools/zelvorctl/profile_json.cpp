// A whole configuration as JSON: the facts of the profile file listing, for other programs.
#include "device/command_numbers.hpp"
#include "json_output.hpp"
#include "model/key_assignment.hpp"
#include "model/profile_header.hpp"
#include "model/utf16_text.hpp"
#include "profile_listing.hpp"

namespace zelvorctl {
namespace {

// Turns a loaded configuration into one JSON document and prints it. The document opens with
// figures from the file's header, followed by the changed keys of each profile, the macros and the
// texts. Small builders make the parts and the writer at the end joins them; they read the model
// and change nothing. Members keep the order in which they are added, because the JSON type is the
// ordered one.
constexpr const char* kKindNames[] = {"default", "disabled", "key",   "program", "macro",
                                      "Fn",      "text",     "media", "function"};

// The kind is the position in the name table, so 2 gives "key" and the order of the names must
// follow the numbers. A number past the end, such as 9, gives "kind 9" instead of reading outside
// the table.
std::string KindName(uint16_t kind) {
  return kind < std::size(kKindNames) ? kKindNames[kind] : "kind " + std::to_string(kind);
}

using Json = nlohmann::ordered_json;

// The table's changed records.
Json TableJson(const model::Model& m, int table, const DisplayNames& names) {
  // Starts as an array so that a table without changes is written as [] and not as null.
  Json records = Json::array();
  for (int r = 0; r < model::kKeyMatrixRecords; ++r) {
    const model::KeyAssignment& a = m.image.tables[table][r];
    // Goes by the kind alone; the value of a default record is not looked at.
    if (a.kind == model::kKindDefault) continue;
    records.push_back({{"key", names.Record(r)},
                       {"record", r},
                       {"kind", KindName(a.kind)},
                       {"value", a.value},
                       {"assignment", DescribeAssignment(m, table, r, names)}});
  }
  return records;
}

Json MacroJson(const model::MacroRecord& macro, const DisplayNames& names) {
  Json actions = Json::array();
  for (const model::MacroAction& action : macro.UsedActions()) {
    // A type other than release is written as "press".
    actions.push_back({{"key", names.Key(action.key)},
                       {"action", action.type == model::kActionRelease ? "release" : "press"},
                       {"delayMs", action.delay}});
  }
  return {{"name", model::Utf16ToUtf8(macro.Name())},
          {"id", macro.id},
          {"plays", macro.loopCount},
          {"actions", std::move(actions)}};
}

Json TextsJson(const model::Model& m, const DisplayNames& names) {
  Json texts = Json::array();
  for (int slot = 0; slot < model::kTextSlotCount; ++slot) {
    const auto& text = m.texts.Text(slot);
    if (!text) continue;
    // Slots run through the tables one after another: slot kKeyMatrixRecords + 5 is record 5 of
    // table 1, which is profile 2.
    const int table = slot / model::kKeyMatrixRecords;
    const int record = slot % model::kKeyMatrixRecords;
    Json entry = Json::object();
    // A table past the profiles has no profile number, so its texts carry a mark in place of one.
    if (table < device::kProfileCount) {
      entry["profile"] = table + 1;
    } else {
      entry["fourthTable"] = true;
    }
    entry["key"] = names.Record(record);
    entry["text"] = model::Utf16ToUtf8(*text);
    texts.push_back(std::move(entry));
  }
  return texts;
}

}  // namespace

void WriteProfileFileJson(std::ostream& out, const model::Model& m, const DisplayNames& names) {
  // The three figures are those stored in the header, not counted again from the macros and texts
  // below.
  const model::ProfileHeader header = model::ProfileHeader::Decode(m.image.header);
  Json json = {{"macroCount", header.macroCount},
               {"textBytes", header.textSize},
               {"totalBytes", header.totalSize},
               {"profiles", Json::array()}};
  for (int p = 0; p < device::kProfileCount; ++p) {
    json["profiles"].push_back({{"profile", p + 1}, {"changedKeys", TableJson(m, p, names)}});
  }
  bool fourthUsed = false;
  // Compares whole records with an empty one, where TableJson looks at the kind alone. The member
  // is left out when the table is unused.
  for (const model::KeyAssignment& a : m.image.tables[3]) fourthUsed |= a != model::KeyAssignment{};
  if (fourthUsed) json["fourthTable"] = TableJson(m, 3, names);
  // Set before the loop so that a configuration without macros still has an empty array.
  json["macros"] = Json::array();
  for (const model::MacroRecord& macro : m.macros)
    json["macros"].push_back(MacroJson(macro, names));
  json["texts"] = TextsJson(m, names);
  PrintJsonDocument(out, json);
}

}  // namespace zelvorctl
