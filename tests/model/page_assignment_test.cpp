/*
 * Checks how the state of one assignment page becomes the three numbers written to a key record.
 * Page() makes a state with only its kind set, a test fills in the fields that kind uses, and
 * AssignmentOfPage is compared with the expected write. An empty result means the record is left
 * alone, which differs from a write of three zeros.
 */
#include "model/page_assignment.hpp"

#include <gtest/gtest.h>

namespace model {
namespace {

constexpr int kRowA = 0x1E;
constexpr int kRowG1 = 256;
// Each bank has nine records, 256 to 264 and 265 to 273, so G9 of bank 1 is 265 + 8.
constexpr int kRowG9Bank1 = 273;

PageState Page(uint16_t kind) {
  PageState page;
  page.pageKind = kind;
  return page;
}

TEST(PageAssignmentTest, EachPageWritesItsKindAndValue) {
  PageState key = Page(kKindKey);
  key.singleKey = {kKindKey, kKeyMouseRight};
  PageState keyToItself = Page(kKindKey);
  // The key's own code on its own row: this must come out as three zeros, as if nothing were
  // assigned.
  keyToItself.singleKey = SingleKeyAssignment(kRowA, true, 0x01E, 0);
  PageState macro = Page(kKindMacro);
  macro.macrosListed = true;
  macro.macroId = 7;
  macro.loopCount = 3;
  // macrosListed keeps its default, so the macro id 7 must not reach the record.
  PageState noMacros = Page(kKindMacro);
  noMacros.macroId = 7;
  PageState media = Page(kKindMedia);
  media.mediaIndex = 6;
  PageState function = Page(kKindFunction);
  function.functionIndex = 10;

  const struct {
    const char* what;
    int row;
    PageState page;
    AssignmentWrite write;
  } cases[] = {
      {"nothing captured", kRowA, Page(kKindDefault), {0, 0, 0}},
      {"disabled", kRowA, Page(kKindDisabled), {kKindDisabled, 0, 0}},
      {"G9 of bank 1 disabled", kRowG9Bank1, Page(kKindDisabled), {kKindDisabled, 0x1309, 0}},
      {"a mouse button", kRowA, key, {kKindKey, 0, kKeyMouseRight}},
      {"the key itself", kRowA, keyToItself, {0, 0, 0}},
      {"a macro, with its loop count", kRowA, macro, {kKindMacro, 3, 7}},
      {"a macro on G1: the loop count replaces the G code", kRowG1, macro, {kKindMacro, 3, 7}},
      {"no macros", kRowA, noMacros, {0, 0, 0}},
      {"no macros on G9 of bank 1", kRowG9Bank1, noMacros, {0, 0x1309, 0}},
      {"media", kRowA, media, {kKindMedia, 0, 6}},
      {"a function on G1", kRowG1, function, {kKindFunction, 0x301, 10}},
      {"a key on G9 of bank 1", kRowG9Bank1, key, {kKindKey, 0x1309, kKeyMouseRight}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AssignmentOfPage(c.row, c.page), c.write);
  }
}

TEST(PageAssignmentTest, KindsWithoutAPageLeaveTheRecordAsItIs) {
  for (uint16_t kind : {kKindProgram, kKindFn, kKindText, uint16_t{9}}) {
    EXPECT_FALSE(AssignmentOfPage(kRowA, Page(kind))) << kind;
  }
}

TEST(PageAssignmentTest, OnlyTheEighteenGKeyRecordsHaveAGCode) {
  EXPECT_EQ(GCodeOfRecord(255), 0);
  EXPECT_EQ(GCodeOfRecord(256), 0x301);
  EXPECT_EQ(GCodeOfRecord(264), 0x309);
  EXPECT_EQ(GCodeOfRecord(265), 0x1301);
  // The second run starts at 0x1301 for record 265, so 273 gives 0x1301 + 8.
  EXPECT_EQ(GCodeOfRecord(273), 0x1309);
  EXPECT_EQ(GCodeOfRecord(274), 0);
}

}  // namespace
}  // namespace model
