// Random configurations of every kind a profile file holds, for the round trips of the profile
// file and of the text form: every assignment kind with fitting and odd values, marks and
// reserved words, the fourth table, texts beyond the Basic Multilingual Plane, macros with names
// shared or empty and assignments to macros that are gone.
#pragma once

#include <random>
#include <string>

#include "model/key_table.hpp"
#include "model/model.hpp"

namespace model::testing {

// Every draw comes from the one generator in rng_, so a configuration depends on the seed and on
// how many Next calls came before it. Adding or reordering a draw changes what a known seed
// yields.
class RandomConfiguration {
 public:
  explicit RandomConfiguration(uint32_t seed) : rng_(seed) {}

  Model Next() {
    Model m = NewModel();
    for (int t = 1; t < kTableCount - 1; ++t) m.image.tables[t] = ClearedKeyMatrix();
    const int macros = Pick(0, 6) == 0 ? 0 : Pick(1, 12);
    // Macros are made before the assignments because Assign picks ids out of m.macros.
    for (int i = 0; i < macros; ++i) m.macros.push_back(Macro(i));
    for (int t = 0; t < kTableCount; ++t) {
      if (t == kTableCount - 1 && Pick(0, 3) != 0) continue;  // the fourth table is mostly unused
      const int changes = Pick(0, 40);
      // The same record can be drawn twice. The later call sets kind and value anew, but mark,
      // reserved and aux keep the earlier values unless they are drawn again.
      for (int i = 0; i < changes; ++i) Assign(m, t, Pick(0, kKeyMatrixRecords - 1));
    }
    // The macro count and the text total are final only after the last Assign.
    WriteHeader(m.image, static_cast<uint16_t>(m.macros.size()), m.texts.Total(), 0);
    return m;
  }

 private:
  int Pick(int min, int max) { return std::uniform_int_distribution<int>(min, max)(rng_); }
  uint32_t Any32() { return std::uniform_int_distribution<uint32_t>()(rng_); }

  KeyCode AnyKey() {
    if (Pick(0, 9) == 0) return static_cast<KeyCode>(Pick(0, 0xFFFF));
    // Rows without a default name are drawn again, so the loop needs at least one named row to
    // end.
    for (;;) {
      const int row = Pick(0, kKeyTableRows - 1);
      if (!KeyTable[row].DefaultName.empty()) return RowToKeyCode(row);
    }
  }

  // maxChars counts pieces, not UTF-16 units: a surrogate pair takes two, so Text(40) can reach 80
  // units, and it can also be empty.
  std::u16string Text(int maxChars) {
    static constexpr char16_t kPieces[] = u"aZ 9_\"\\/\u00e9\u4e2d\t";
    std::u16string text;
    const int chars = Pick(0, maxChars);
    for (int i = 0; i < chars; ++i) {
      if (Pick(0, 15) == 0) {
        text += u"\U0001F600";  // a pair of surrogates
      } else {
        // std::size counts the closing null as well: 12 units, so the highest index drawn is 10,
        // the tab.
        text += kPieces[Pick(0, static_cast<int>(std::size(kPieces)) - 2)];
      }
    }
    return text;
  }

  MacroRecord Macro(int index) {
    MacroRecord macro;
    const int naming = Pick(0, 9);
    // The last letter keeps the other names apart: #A for index 0, #L for index 11.
    macro.SetName(naming == 0   ? u""
                  : naming == 1 ? u"Same"
                                : Text(20) + u"#" + std::u16string(1, u'A' + index));
    // Ids run 1, 8, 15 and so on, distinct and never equal to the macro's index, so mixing up the
    // two shows.
    macro.id = static_cast<uint16_t>(index * 7 + 1);
    macro.loopCount = static_cast<uint8_t>(Pick(1, 255));
    macro.actionCount = static_cast<uint16_t>(Pick(0, 30));
    for (int a = 0; a < macro.actionCount; ++a) {
      MacroAction& action = macro.actions[a];
      action.key = AnyKey();
      action.type = static_cast<uint16_t>(Pick(0, 20) == 0 ? Pick(2, 0xFFFF) : Pick(0, 1));
      action.delay = static_cast<uint32_t>(Pick(0, 4000) * 10);
    }
    return macro;
  }

  void Assign(Model& m, int t, int r) {
    KeyAssignment& a = m.image.tables[t][r];
    const int slot = TextSlotOf(t, r);
    // A text left by an earlier draw of this record must go first, or it would still be stored
    // under a kind that has none.
    m.texts.Free(slot);
    a.kind = static_cast<uint16_t>(Pick(0, 9));
    a.value = 0;
    switch (a.kind) {
      case kKindKey:
        a.value = AnyKey();
        break;
      case kKindMacro:
        // A number from 0 to 999 mostly matches no macro, but it can hit an existing id by chance.
        a.value = m.macros.empty() || Pick(0, 5) == 0
                      ? static_cast<uint32_t>(Pick(0, 999))
                      : m.macros[Pick(0, static_cast<int>(m.macros.size()) - 1)].id;
        if (Pick(0, 1) == 0) a.aux = static_cast<uint16_t>(Pick(1, 255));
        break;
      case kKindMedia:
        a.value = static_cast<uint32_t>(Pick(0, 19));
        break;
      case kKindFunction:
        a.value = static_cast<uint32_t>(Pick(0, 12));
        break;
      case kKindProgram:
      case kKindText:
        m.texts.Set(slot, Text(40));
        break;
      // Drawing 9 stands for the whole range from 9 to 0xFFFF, with any value.
      case 9:
        a.kind = static_cast<uint16_t>(Pick(9, 0xFFFF));
        a.value = Any32();
        break;
      default:
        if (Pick(0, 7) == 0) a.value = Any32();
        break;
    }
    if (Pick(0, 9) == 0) a.mark = Any32();
    if (Pick(0, 9) == 0) a.reserved = Any32();
    if (Pick(0, 9) == 0) a.aux = static_cast<uint16_t>(Pick(0, 0xFFFF));
  }

  std::mt19937 rng_;
};

}  // namespace model::testing
