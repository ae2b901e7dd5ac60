/*
 * Checks the rules applied to what is typed or generated in macro editing: parsing delays and loop
 * counts, and choosing the id and name of a new macro. Each test runs a table of inputs through
 * one function and compares the whole result, so notices and correction flags count as much as the
 * values.
 */
#include "model/macro_edit_rules.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace model {
namespace {

MacroRecord Macro(uint16_t id, std::u16string_view name = u"") {
  MacroRecord m{};
  m.id = id;
  m.SetName(name);
  return m;
}

// The limit is tested on the typed number, before the cut to tens: 40005 would become 40000 either
// way, yet it carries the notice. Text after a line break is dropped, but any other stray
// character rejects the entry.
TEST(MacroEditRulesTest, DelaysAreDigitsCappedAndCutToTens) {
  const Notice tooLong{kTextDelayMax, {}, 40000};
  struct Case {
    const char* text;
    DelayEntry entry;
  };
  const Case cases[] = {
      {"1234", {1230, std::nullopt}},
      {"40000", {40000, std::nullopt}},
      {"40005", {40000, tooLong}},
      {"40009", {40000, tooLong}},
      {"99999999999999999999999", {40000, tooLong}},
      {"0", {0, std::nullopt}},
      {"9", {0, std::nullopt}},
      {"0070", {70, std::nullopt}},
      {"120\r\n555", {120, std::nullopt}},
      {"", {}},
      {"\n120", {}},
      {"12a", {}},
      {"-10", {}},
      {" 10", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseActionDelay(c.text), c.entry);
  }
}

// The flag says that the text was replaced by a valid count. Empty text gives 1 without the flag,
// and "12x" falls back to 1 rather than 12.
TEST(MacroEditRulesTest, LoopCountsAreClampedToOneTo255) {
  struct Case {
    const char* text;
    LoopCountEntry entry;
  };
  const Case cases[] = {
      {"1", {1, false}},
      {"17", {17, false}},
      {"255", {255, false}},
      {"0", {1, true}},
      {"300", {255, true}},
      {"-4", {1, true}},
      {"+9", {9, false}},
      {"abc", {1, true}},
      {"12x", {1, true}},
      {"", {1, false}},
      {"99999999999999999999999", {255, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseLoopCount(c.text), c.entry);
  }
}

// The order of the list does not matter: with 1, 3, 2 and 5 taken the answer is 4. An id of 0
// means that none is free.
TEST(MacroEditRulesTest, NewMacrosTakeTheLowestFreeId) {
  std::vector<MacroRecord> full;
  for (uint16_t id = 1; id <= 100; ++id) full.push_back(Macro(id));
  struct Case {
    const char* what;
    std::vector<MacroRecord> macros;
    uint16_t id;
  };
  const Case cases[] = {
      {"empty list", {}, 1},
      {"a gap", {Macro(1), Macro(3), Macro(2), Macro(5)}, 4},
      {"ids outside 1 to 100 are ignored", {Macro(0), Macro(101), Macro(1)}, 2},
      {"all taken", full, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LowestFreeMacroId(c.macros), c.id);
  }
}

// Only one direction blocks a candidate: "Macro 10" rules out "Macro 1", but an existing "Macro "
// does not.
TEST(MacroEditRulesTest, NewNamesSkipEveryNameAnExistingNameBeginsWith) {
  struct Case {
    const char* what;
    std::vector<MacroRecord> macros;
    std::string_view prefix;
    int counterBefore;
    std::u16string name;
    int counterAfter;
  };
  const Case cases[] = {
      {"an empty list starts again at 1", {}, "Macro ", 7, u"Macro 1", 1},
      {"\"Macro 10\" begins with \"Macro 1\"", {Macro(1, u"Macro 10")}, "Macro ", 0, u"Macro 2", 2},
      {"case is ignored",
       {Macro(1, u"mACRO 1"), Macro(2, u"MACRO 2x")},
       "Macro ",
       0,
       u"Macro 3",
       3},
      {"the counter goes on", {Macro(1, u"Other")}, "Macro ", 4, u"Macro 5", 5},
      {"a name the candidate begins with", {Macro(1, u"Macro ")}, "Macro ", 0, u"Macro 1", 1},
      {"accented capitals", {Macro(1, u"ÉCRAN 1")}, "écran ", 0, u"écran 2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter is read and written by the call, so each case works on its own copy.
    int counter = c.counterBefore;
    EXPECT_EQ(NextNewMacroName(c.macros, c.prefix, counter), c.name);
    EXPECT_EQ(counter, c.counterAfter);
  }
}

}  // namespace
}  // namespace model
