// The macro editor's working set against a working model: editing touches only the copies, and
// the commit brings the model's macros and every table's macro assignments in line.
#include "model/macro_working_set.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "hidserv/virtual/keyboard_stores.hpp"
#include "in_process_keyboard.hpp"
#include "model/apply.hpp"
#include "model/macro_action_list.hpp"
#include "model/macro_image.hpp"
#include "model_home.hpp"

namespace model {
namespace {

constexpr std::string_view kPrefix = "Macro ";

// The loop count of 3 differs from the 1 that a macro made by the working set gets. Delays repeat
// after 4000 actions and so stay at or below 39990.
MacroRecord Macro(uint16_t id, std::u16string_view name, int actions = 0) {
  MacroRecord m{};
  m.id = id;
  m.SetName(name);
  m.loopCount = 3;
  for (int i = 0; i < actions; ++i) {
    m.actions[m.actionCount++] = {static_cast<uint32_t>(10 * (i % 4000)),
                                  static_cast<KeyCode>(0x01E + i % 20),
                                  static_cast<uint16_t>(i % 2)};
  }
  return m;
}

// Pairs a model with a working set. Install and AssignMacro prepare the model directly, Load
// copies it into the set, and Record and ModelMacros show what a commit wrote back. The helpers
// hold the model lock only while they run, so a test can call them between steps of the set.
class MacroWorkingSetTest : public ::testing::Test {
 protected:
  void Install(std::vector<MacroRecord> macros) {
    const auto lock = models_.LockModel();
    models_.Working().macros = std::move(macros);
  }
  // A macro assignment with every other word set, to see what the commit leaves alone.
  void AssignMacro(int table, int record, uint32_t value) {
    const auto lock = models_.LockModel();
    models_.Working().image.tables[table][record] = {kKindMacro, 9, value, 1, 2};
  }
  KeyAssignment Record(int table, int record) {
    const auto lock = models_.LockModel();
    return models_.Working().image.tables[table][record];
  }
  std::vector<MacroRecord> ModelMacros() {
    const auto lock = models_.LockModel();
    return models_.Working().macros;
  }
  std::vector<std::u16string> Names() const {
    std::vector<std::u16string> names;
    for (const MacroRecord& m : set_.Macros()) names.emplace_back(m.Name());
    return names;
  }

  // Members are built in this order and destroyed in reverse, so the home exists for the whole
  // life of the models.
  testing::ModelHome home_;
  Models models_;
  MacroWorkingSet set_;
};

TEST_F(MacroWorkingSetTest, AddedMacrosTakeTheNextFreeNameAndTheLowestFreeId) {
  Install({Macro(1, u"Macro 10"), Macro(3, u"macro 3")});
  set_.Load(models_);
  // Loading selects nothing, so tests that act on a current macro call Select or Add first.
  EXPECT_EQ(set_.Current(), -1);

  EXPECT_FALSE(set_.Add(kPrefix));
  EXPECT_FALSE(set_.Add(kPrefix));

  // "Macro 10" rules out "Macro 1", so the first new name is "Macro 2". The counter then goes on
  // to 3, which "macro 3" blocks regardless of case, and the next name is "Macro 4". The ids fill
  // the gaps on their own: 2, then 4.
  EXPECT_EQ(Names(),
            (std::vector<std::u16string>{u"Macro 10", u"macro 3", u"Macro 2", u"Macro 4"}));
  const MacroRecord& added = set_.Macros()[2];
  EXPECT_EQ(added.id, 2);
  EXPECT_EQ(added.loopCount, 1);
  EXPECT_EQ(added.newMacro, 1);
  EXPECT_EQ(added.actionCount, 0);
  EXPECT_EQ(set_.Macros()[3].id, 4);
  EXPECT_EQ(set_.Current(), 3);
}

// The counter outlives an opening of the dialog and starts again when the list is empty.
TEST_F(MacroWorkingSetTest, NumberingGoesOnAcrossOpeningsUntilTheListIsEmpty) {
  Install({Macro(1, u"Keep")});
  set_.Load(models_);
  set_.Add(kPrefix);
  set_.Clear();
  set_.Load(models_);
  set_.Add(kPrefix);
  // The uncommitted "Macro 1" is gone and its name is free again, but the counter still stands at
  // 1 and moves on to 2.
  EXPECT_EQ(Names().back(), u"Macro 2");

  Install({});
  set_.Load(models_);
  set_.Add(kPrefix);
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Macro 1"}));
}

TEST_F(MacroWorkingSetTest, A101stMacroIsRefusedWithTheLimit) {
  std::vector<MacroRecord> full;
  for (uint16_t id = 1; id <= 100; ++id) full.push_back(Macro(id, u"M"));
  Install(full);
  set_.Load(models_);

  const std::optional<Notice> notice = set_.Add(kPrefix);

  ASSERT_TRUE(notice);
  EXPECT_EQ(NoticeText(*notice, 0), "You can have at most 100 macros.");
  EXPECT_EQ(set_.Macros().size(), 100u);
}

TEST_F(MacroWorkingSetTest, TypingANameRenamesTheCurrentMacroOrCreatesTheFirst) {
  set_.Load(models_);
  // With an empty list, typing a name creates a macro and makes it current, so the next edit
  // renames it.
  EXPECT_EQ(set_.EditName(u"Fast"), NameEdit::Created);
  ASSERT_EQ(set_.Macros().size(), 1u);
  EXPECT_EQ(set_.Current(), 0);
  EXPECT_EQ(set_.Macros()[0].id, 1);
  EXPECT_EQ(set_.Macros()[0].loopCount, 1);
  EXPECT_EQ(set_.Macros()[0].actionCount, 0);

  EXPECT_EQ(set_.EditName(std::u16string(300, u'x')), NameEdit::Renamed);
  EXPECT_EQ(set_.Macros()[0].Name().size(), 249u);
  set_.Select(-1);
  // A name typed with nothing selected is dropped once the list has a macro; only an empty list
  // leads to a new one.
  EXPECT_EQ(set_.EditName(u"Slow"), NameEdit::Unchanged);
  EXPECT_EQ(set_.Macros().size(), 1u);
}

TEST_F(MacroWorkingSetTest, DeletingMakesThePreviousMacroCurrent) {
  Install({Macro(1, u"a"), Macro(2, u"b"), Macro(3, u"c")});
  set_.Load(models_);
  set_.Select(2);
  set_.DeleteCurrent();
  EXPECT_EQ(set_.Current(), 1);
  set_.Select(0);
  set_.DeleteCurrent();
  // The first macro has none before it, so the selection stays at 0, where "b" has moved up. Only
  // deleting the last remaining macro brings it back to -1.
  EXPECT_EQ(set_.Current(), 0);
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"b"}));
  set_.DeleteCurrent();
  EXPECT_TRUE(set_.Macros().empty());
  EXPECT_EQ(set_.Current(), -1);
  EXPECT_EQ(set_.CurrentMacro(), nullptr);
}

TEST_F(MacroWorkingSetTest, OnlyADeletedMacroThatKeysUseAsksFirst) {
  Install({Macro(1, u"used"), Macro(2, u"unused")});
  // The low half of 0x00010001 is 1, which makes this a use of the first macro even though the
  // whole value is not 1.
  AssignMacro(2, 0x01E, 0x00010001);  // the id is the low 16 bits
  set_.Load(models_);
  set_.Select(0);
  EXPECT_TRUE(set_.CurrentNeedsDeleteConfirmation(models_));
  set_.Select(1);
  EXPECT_FALSE(set_.CurrentNeedsDeleteConfirmation(models_));

  // A new macro that took over a used id is not what the keys mean.
  set_.Select(0);
  set_.DeleteCurrent();
  set_.Add(kPrefix);
  EXPECT_EQ(set_.CurrentMacro()->id, 1);
  EXPECT_FALSE(set_.CurrentNeedsDeleteConfirmation(models_));
}

TEST_F(MacroWorkingSetTest, KeysOfADeletedMacroBecomeDefaultInEveryTable) {
  Install({Macro(1, u"stays"), Macro(2, u"goes")});
  // Table t gets its assignment at record 0x010 + t, so a result that mixed up tables or records
  // would show.
  for (int table = 0; table < kTableCount; ++table) AssignMacro(table, 0x010 + table, 2);
  AssignMacro(1, 0x030, 1);
  set_.Load(models_);
  set_.Select(1);
  set_.DeleteCurrent();

  const MacroCommitResult result = set_.Commit(models_);

  EXPECT_TRUE(result.committed);
  EXPECT_TRUE(result.changesPending);
  // The commit reports the records it reset in table order, so a caller can tell which keys lost
  // their macro.
  EXPECT_EQ(result.unassigned,
            (std::vector<RecordRef>{{0, 0x010}, {1, 0x011}, {2, 0x012}, {3, 0x013}}));
  for (int table = 0; table < kTableCount; ++table) {
    // Only the kind changes. The value still holds the deleted id 2, and the other words stay as
    // they were.
    EXPECT_EQ(Record(table, 0x010 + table), (KeyAssignment{kKindDefault, 9, 2, 1, 2}));
  }
  EXPECT_EQ(Record(1, 0x030), (KeyAssignment{kKindMacro, 9, 1, 1, 2}));
  EXPECT_EQ(ModelMacros(), set_.Macros());
}

TEST_F(MacroWorkingSetTest, ClosingWithoutCommittingChangesNothing) {
  Install({Macro(1, u"a", 3), Macro(2, u"b")});
  AssignMacro(0, 0x01E, 2);
  Model before;
  {
    // The block ends the lock before the working set is handed the same models.
    const auto lock = models_.LockModel();
    before = models_.Working();
  }
  set_.Load(models_);
  set_.Select(1);
  set_.DeleteCurrent();
  set_.EditName(u"renamed");
  // Deleting the second macro made the first one current, so the rename and this deletion act on
  // the copy of "a".
  DeleteAction(*set_.CurrentMacro(), 0);
  set_.Add(kPrefix);
  set_.Clear();

  const auto lock = models_.LockModel();
  EXPECT_TRUE(models_.Working() == before);
}

TEST_F(MacroWorkingSetTest, AFreedIdReusedByANewMacroDoesNotInheritTheKeys) {
  Install({Macro(1, u"a"), Macro(2, u"b")});
  AssignMacro(0, 0x01E, 2);
  set_.Load(models_);
  set_.Select(1);
  set_.DeleteCurrent();
  set_.Add(kPrefix);
  ASSERT_EQ(set_.CurrentMacro()->id, 2);

  const MacroCommitResult first = set_.Commit(models_);

  // The key meant the old macro 2, so it is reset although a macro with id 2 is in the list again.
  EXPECT_EQ(Record(0, 0x01E).kind, kKindDefault);
  EXPECT_EQ(first.unassigned, (std::vector<RecordRef>{{0, 0x01E}}));
  // The commit clears the new-macro mark in the set and in the model alike. If the mark stayed,
  // the next commit would treat keys given to this macro as left over from the deleted one.
  EXPECT_EQ(set_.Macros()[1].newMacro, 0);
  EXPECT_EQ(ModelMacros()[1].newMacro, 0);
  // Once committed the new macro is the model's own: a key given to it keeps it.
  AssignMacro(0, 0x030, 2);
  const MacroCommitResult second = set_.Commit(models_);
  EXPECT_EQ(Record(0, 0x030).kind, kKindMacro);
  // The key was assigned in the model itself, so this commit finds nothing to change.
  EXPECT_FALSE(second.changesPending);
}

TEST_F(MacroWorkingSetTest, AnAssignmentWithoutAnIdTakesTheFirstMacro) {
  Install({Macro(7, u"first"), Macro(3, u"second")});
  AssignMacro(0, 0x01E, 0);
  set_.Load(models_);
  EXPECT_TRUE(set_.Commit(models_).changesPending);
  // First means first in the list, not the lowest id: 7 is taken although 3 exists.
  EXPECT_EQ(Record(0, 0x01E).value, 7u);

  // With no macro at all it stays as it is.
  Install({});
  AssignMacro(0, 0x01E, 0);
  set_.Load(models_);
  const MacroCommitResult empty = set_.Commit(models_);
  EXPECT_FALSE(empty.changesPending);
  EXPECT_EQ(Record(0, 0x01E), (KeyAssignment{kKindMacro, 9, 0, 1, 2}));
  EXPECT_TRUE(ModelMacros().empty());
}

// The committed list reaches the keyboard whole, recorded actions and all, or the user is told
// it does not fit; it is never cut.
class MacroWorkingSetApplyTest : public MacroWorkingSetTest {
 protected:
  // The keyboard is asked for its facts before each test, since applying needs them. A failed
  // assertion here keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(ReadKeyboardFacts(kb_.Commands(), facts_).infoRead); }
  // Adds a macro and fills it to the limit, inserting each action after the row before it; the
  // first goes in at -1, into an empty list. One action more must be refused.
  void AddRecordedMacro() {
    set_.Add(kPrefix);
    MacroRecord& m = *set_.CurrentMacro();
    for (int i = 0; i < kMaxMacroActions; ++i) {
      ASSERT_TRUE(InsertRecordedAction(
          m, i - 1, {10, static_cast<KeyCode>(0x01E + i % 20), static_cast<uint16_t>(i % 2)},
          true));
    }
    EXPECT_FALSE(InsertRecordedAction(m, 0, {10, 0x01E, kActionPress}, true));
  }

  device::testing::InProcessKeyboard kb_;
  KeyboardFacts facts_;
};

TEST_F(MacroWorkingSetApplyTest, TheKeyboardGetsExactlyTheCommittedMacros) {
  set_.Load(models_);
  AddRecordedMacro();
  AddRecordedMacro();
  ASSERT_TRUE(set_.Commit(models_).committed);

  // Changes travel in two steps: the set's commit puts the macros into the model, and this call
  // sends the model to the keyboard.
  const ApplyOutcome outcome = CommitAndApply(models_, facts_, kb_.Commands(), true);

  ASSERT_TRUE(outcome.Ok());
  EXPECT_FALSE(outcome.notice);
  const std::vector<MacroRecord> onKeyboard =
      ReadMacroImage(kb_.Keyboard().Dump(hidserv::virt::Store::Macros), kPrefix);
  // Names and actions are compared, but not ids, because the image numbers macros by position when
  // it is read.
  ASSERT_EQ(onKeyboard.size(), 2u);
  for (std::size_t i = 0; i < onKeyboard.size(); ++i) {
    EXPECT_EQ(onKeyboard[i].Name(), set_.Macros()[i].Name());
    EXPECT_TRUE(std::ranges::equal(onKeyboard[i].UsedActions(), set_.Macros()[i].UsedActions()));
  }
}

TEST_F(MacroWorkingSetApplyTest, MacrosBeyondTheKeyboardsCapacityAreRefusedWithTheNotice) {
  set_.Load(models_);
  // Three full macros need 3 * 2000 * 4 = 24000 bytes for actions alone; two, at 16000, fit in the
  // test above.
  for (int i = 0; i < 3; ++i) AddRecordedMacro();
  ASSERT_TRUE(set_.Commit(models_).committed);
  // Reading the facts in SetUp already talked to the keyboard. With the log emptied, the last
  // check shows that the refusal comes before a single request is sent.
  kb_.Keyboard().ClearRequestLog();

  const ApplyOutcome outcome = CommitAndApply(models_, facts_, kb_.Commands(), true);

  EXPECT_EQ(outcome.status, ApplyStatus::MacrosTooLong);
  EXPECT_EQ(outcome.notice, (Notice{kTextMacroTooLong, {}}));
  EXPECT_TRUE(kb_.Requests().empty());
}

}  // namespace
}  // namespace model
