/*
 * Prints a whole configuration as plain text for a person to read. ListProfileFile writes the
 * header's totals, then each profile's table through ListTable, the macros through ListMacro and
 * last the texts. DescribeAssignment puts a single record into words, and ListTable calls it for
 * each line it prints. The model is only read here; the names of keys, media and functions come
 * from the DisplayNames passed in.
 */
#include "profile_listing.hpp"

#include <algorithm>
#include <iomanip>

#include "model/key_assignment.hpp"
#include "model/profile_header.hpp"
#include "model/utf16_text.hpp"

namespace zelvorctl {
namespace {

constexpr int kNameColumn = 16;

std::string Quoted(std::u16string_view text) {
  return "\"" + model::Utf16ToUtf8(text) + "\"";
}

std::string TextOf(const model::Model& m, int table, int record) {
  // The text is found by where the record stands, its table and record number, not by the record's
  // value. An empty slot gives a placeholder, so the assignment is still listed.
  const auto& text = m.texts.Text(model::TextSlotOf(table, record));
  return text ? Quoted(*text) : std::string("(no text)");
}

}  // namespace

std::string DescribeAssignment(const model::Model& m, int table, int record,
                               const DisplayNames& names) {
  const model::KeyAssignment& a = m.image.tables[table][record];
  switch (a.kind) {
    case model::kKindDisabled:
      return "disabled";
    case model::kKindKey:
      return "key " + names.Key(static_cast<model::KeyCode>(a.value));
    case model::kKindProgram:
      return "program " + TextOf(m, table, record);
    case model::kKindMacro: {
      // The value is matched against the macros' ids, not used as an index into the list. An id
      // that no macro has is still printed, with a note.
      const auto it = std::find_if(m.macros.begin(), m.macros.end(),
                                   [&](const model::MacroRecord& r) { return r.id == a.value; });
      return "macro " + std::to_string(a.value) +
             (it == m.macros.end() ? " (not in the list)" : " " + Quoted(it->Name()));
    }
    case model::kKindFn:
      return "Fn";
    case model::kKindText:
      return "text " + TextOf(m, table, record);
    case model::kKindMedia:
      return "media " + names.Media(a.value);
    case model::kKindFunction:
      return "function " + names.Function(a.value);
    default:
      return "kind " + std::to_string(a.kind) + ", value " + std::to_string(a.value);
  }
}

namespace {

void ListTable(std::ostream& out, const model::Model& m, int table, const DisplayNames& names) {
  int listed = 0;
  for (int r = 0; r < model::kKeyMatrixRecords; ++r) {
    // Records of the default kind are skipped and not counted, so a table of nothing else ends
    // with the single line below.
    if (m.image.tables[table][r].kind == model::kKindDefault) continue;
    out << "  " << std::left << std::setw(kNameColumn) << names.Record(r) << " "
        << DescribeAssignment(m, table, r, names) << '\n';
    ++listed;
  }
  if (listed == 0) out << "  (every key as the factory set it)\n";
}

void ListMacro(std::ostream& out, const model::MacroRecord& macro, std::size_t position,
               const DisplayNames& names) {
  // The number in front is the place in the list, counted from 1; assignments refer to the id
  // printed after the name.
  out << "  " << position + 1 << ". " << Quoted(macro.Name()) << "  id " << macro.id << ", plays "
      << int{macro.loopCount} << (macro.loopCount == 1 ? " time" : " times") << ", "
      << macro.UsedActions().size() << " actions\n";
  for (const model::MacroAction& action : macro.UsedActions()) {
    out << "       " << std::left << std::setw(kNameColumn) << names.Key(action.key) << " "
        << (action.type == model::kActionRelease ? "release" : "press  ");
    if (action.delay != 0) out << "  then " << action.delay << " ms";
    out << '\n';
  }
}

}  // namespace

void ListProfileFile(std::ostream& out, const model::Model& m, const DisplayNames& names) {
  // These totals are the ones the header states; the counts further down are taken from the model
  // itself.
  const model::ProfileHeader header = model::ProfileHeader::Decode(m.image.header);
  out << "Profile file: " << header.macroCount << " macros, " << header.textSize
      << " bytes of text, " << header.totalSize << " bytes in all\n";
  for (int p = 0; p < device::kProfileCount; ++p) {
    out << "\nProfile " << p + 1 << ":\n";
    ListTable(out, m, p, names);
  }
  bool fourthUsed = false;
  // Index 3 is the table after the profiles' own. It gets a section as soon as one record differs
  // from a default-constructed assignment.
  for (const model::KeyAssignment& a : m.image.tables[3]) fourthUsed |= a != model::KeyAssignment{};
  if (fourthUsed) {
    out << "\nFourth table (no profile uses it):\n";
    ListTable(out, m, 3, names);
  }
  out << "\nMacros (" << m.macros.size() << "):\n";
  for (std::size_t i = 0; i < m.macros.size(); ++i) ListMacro(out, m.macros[i], i, names);
  if (m.macros.empty()) out << "  (none)\n";
  out << "\nTexts (" << m.texts.Total() << " bytes):\n";
  int texts = 0;
  for (int slot = 0; slot < model::kTextSlotCount; ++slot) {
    const auto& text = m.texts.Text(slot);
    if (!text) continue;
    // Slots run table by table, so division gives the table and the remainder the record: slot
    // kKeyMatrixRecords + 5 is table 1, record 5, printed under "Profile 2".
    const int table = slot / model::kKeyMatrixRecords;
    const int record = slot % model::kKeyMatrixRecords;
    out << "  "
        << (table < device::kProfileCount ? "Profile " + std::to_string(table + 1) : "Fourth table")
        << ", " << names.Record(record) << ": " << Quoted(*text) << '\n';
    ++texts;
  }
  if (texts == 0) out << "  (none)\n";
}

}  // namespace zelvorctl
