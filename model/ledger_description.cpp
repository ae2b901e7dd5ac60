/*
 * Turns a ledger entry into one line of text in the given language, choosing the wording by the
 * entry's kind. Lines for keys, resets and colours begin with the profile's name, while those for
 * macros and restores stand alone. A key's caption is built from its after value, with the passed
 * macro list supplying macro names. A key entry without records, or a macro entry without its list
 * change, gets the general PROFILE_APPLY text.
 */
#include "model/ledger_description.hpp"

#include <algorithm>

#include "app/lang_text.hpp"
#include "app/text_format.hpp"
#include "model/key_caption.hpp"
#include "model/key_name.hpp"
#include "model/key_positions.hpp"
#include "model/utf16_text.hpp"

namespace model {
namespace {

constexpr int kGKeysPerBank = 9;

std::string Text(app::TextKey key, int languageIndex) {
  return app::LangText(key, languageIndex);
}

std::string RecordCaption(const RecordChange& change, std::span<const MacroRecord> macros,
                          int languageIndex) {
  const KeyAssignment& after = change.after.record;
  // Records from kFirstGKeyRecord on are G keys in banks of nine, captioned by their place in the
  // bank: offset 11 gives 11 % 9 = 2, the same as offset 2. Lower records are matrix rows and go
  // through their key code.
  std::u16string caption =
      change.record >= kFirstGKeyRecord
          ? GKeyCaptionText((change.record - kFirstGKeyRecord) % kGKeysPerBank, after, macros,
                            languageIndex)
          : KeyCaptionText(RowToKeyCode(change.record), after, macros, languageIndex);
  std::string text = Utf16ToUtf8(caption);
  // A key given back its default says so, where the caption would say nothing more.
  if (after.kind == kKindDefault) {
    text += Text("KEY_PROMPT_SET", languageIndex) + Text("PROFILE_DEFAULT", languageIndex);
  }
  return text;
}

// The macro the commit added or changed, else the one it deleted.
std::string MacrosText(const MacroListChange& change, int languageIndex) {
  for (const MacroRecord& m : change.after) {
    // Whole records are compared, so a macro that was edited counts as well as a new one. The
    // first hit in list order is the one named, even if several changed.
    const bool same =
        std::find(change.before.begin(), change.before.end(), m) != change.before.end();
    if (same) continue;
    return app::FormatText(Text(kTextLedgerMacro, languageIndex),
                           {Utf16ToUtf8(m.Name()), static_cast<long long>(m.actionCount)});
  }
  for (const MacroRecord& m : change.before) {
    // Matched by id alone, so a macro that is still listed under the same id is not reported as
    // deleted.
    const bool kept = std::any_of(change.after.begin(), change.after.end(),
                                  [&m](const MacroRecord& a) { return a.id == m.id; });
    if (kept) continue;
    return app::FormatText(Text(kTextLedgerMacroDeleted, languageIndex), {Utf16ToUtf8(m.Name())});
  }
  // Reached when no macro is new, altered or gone, as when two merely swap places. The name is
  // then empty and the number is the length of the list, not a count of actions: three reordered
  // macros give 3.
  return app::FormatText(Text(kTextLedgerMacro, languageIndex),
                         {std::string(), static_cast<long long>(change.after.size())});
}

std::string PaintedKey(const LedgerEntry& entry, int languageIndex) {
  // An entry without colours looks up control 0. An id that matches no row of the table ends at
  // the label below.
  const int control = entry.colours ? entry.colours->controlId : 0;
  for (const KeyPosition& key : KeyPositionTable) {
    if (key.ControlId == control) return Utf16ToUtf8(KeyName(key.Code, languageIndex));
  }
  return "Fn";  // the key's own label, in every language
}

}  // namespace

std::string ProfileName(int profile, int languageIndex) {
  // Profiles count from 0 but their text keys from 1: profile 0 reads PROFILE_1.
  return Text(app::TextKey::Formed("PROFILE_" + std::to_string(profile + 1)), languageIndex);
}

std::string DescribeEntry(const LedgerEntry& entry, std::span<const MacroRecord> macros,
                          int languageIndex) {
  switch (entry.kind) {
    case EditKind::Key:
      // The caption needs a first record to describe; further records in the entry are not
      // mentioned.
      if (entry.records.empty()) break;
      return ProfileName(entry.profile, languageIndex) + ": " +
             RecordCaption(entry.records.front(), macros, languageIndex);
    case EditKind::ProfileReset:
      return ProfileName(entry.profile, languageIndex) + ": " +
             Text("PROFILE_DEFAULT", languageIndex);
    case EditKind::Macros:
      if (entry.macros) return MacrosText(*entry.macros, languageIndex);
      break;
    case EditKind::Paint:
      return ProfileName(entry.profile, languageIndex) + ": " +
             app::FormatText(Text(kTextLedgerPaint, languageIndex),
                             {std::string_view(PaintedKey(entry, languageIndex))});
    case EditKind::BaseColour:
      return ProfileName(entry.profile, languageIndex) + ": " +
             Text(kTextLedgerBaseColour, languageIndex);
    case EditKind::Restore:
      return app::FormatText(Text(kTextLedgerRestore, languageIndex),
                             {std::string_view(entry.fileName)});
  }
  return Text("PROFILE_APPLY", languageIndex);
}

}  // namespace model
