/*
 * Checks the operations that edit one macro's rows: moving, deleting, clearing, inserting, and
 * changing delay, key or type. WithDelays gives the rows consecutive keys from 0x01E, so a row
 * stays recognisable after it moves, and Delays reads the used rows back in order. The return
 * values report whether a row was found and changed.
 */
#include "model/macro_action_list.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace model {
namespace {

MacroRecord WithDelays(std::initializer_list<uint32_t> delays) {
  MacroRecord m{};
  KeyCode key = 0x01E;
  for (uint32_t delay : delays) m.actions[m.actionCount++] = {delay, key++, kActionPress};
  return m;
}

std::vector<uint32_t> Delays(const MacroRecord& m) {
  std::vector<uint32_t> delays;
  for (const MacroAction& a : m.UsedActions()) delays.push_back(a.delay);
  return delays;
}

// Each row's key tells where it came from; its delay must come along.
TEST(MacroActionListTest, RowsMoveWithTheirDelays) {
  struct Case {
    int row;
    ActionMove move;
    // A row that does not exist gives -1, while a move against the edge of the list gives back the
    // same row.
    int newRow;
    std::vector<uint32_t> delays;
  };
  const Case cases[] = {
      {2, ActionMove::ToTop, 0, {30, 10, 20, 40}},  {2, ActionMove::Up, 1, {10, 30, 20, 40}},
      {1, ActionMove::Down, 2, {10, 30, 20, 40}},   {0, ActionMove::ToBottom, 3, {20, 30, 40, 10}},
      {0, ActionMove::Up, 0, {10, 20, 30, 40}},     {3, ActionMove::Down, 3, {10, 20, 30, 40}},
      {4, ActionMove::ToTop, -1, {10, 20, 30, 40}}, {-1, ActionMove::Down, -1, {10, 20, 30, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    MacroRecord m = WithDelays({10, 20, 30, 40});
    EXPECT_EQ(MoveAction(m, c.row, c.move), c.newRow);
    EXPECT_EQ(Delays(m), c.delays);
    // Row n started with key 0x01E + n and delay 10 * (n + 1), so delay 30 must still sit beside
    // key 0x020: 2 + 1 = 3.
    for (const MacroAction& a : m.UsedActions()) EXPECT_EQ(a.key - 0x01E + 1u, a.delay / 10);
  }
}

TEST(MacroActionListTest, ATypedDelayIsTakenWhenAccepted) {
  MacroRecord m = WithDelays({10, 20});
  EXPECT_EQ(EditActionDelay(m, 1, "1234").delay, 1230u);
  EXPECT_FALSE(EditActionDelay(m, 0, "").delay);
  // A delay over the limit is still stored, as 40000; the notice tells it apart from a plain
  // acceptance.
  const DelayEntry tooLong = EditActionDelay(m, 0, "40005");
  ASSERT_TRUE(tooLong.notice);
  EXPECT_EQ(tooLong.notice->textKey, kTextDelayMax);
  EXPECT_EQ(Delays(m), (std::vector<uint32_t>{40000, 1230}));
  EXPECT_FALSE(EditActionDelay(m, 2, "50").delay);
}

TEST(MacroActionListTest, RowsAreDeletedClearedAndPicked) {
  MacroRecord m = WithDelays({10, 20, 30});
  EXPECT_TRUE(DeleteAction(m, 1));
  // Two rows are left after the first deletion, so index 2 is now past the end.
  EXPECT_FALSE(DeleteAction(m, 2));
  EXPECT_EQ(Delays(m), (std::vector<uint32_t>{10, 30}));

  EXPECT_TRUE(SetActionKeyFromPick(m, 0, 104));  // Right Shift, row 54 rather than row 182
  EXPECT_EQ(m.actions[0].key, kKeyRightShift);
  // Picking the key that the row already has counts as no change.
  EXPECT_FALSE(SetActionKeyFromPick(m, 0, 104));
  EXPECT_FALSE(SetActionKeyFromPick(m, 0, 107));
  EXPECT_TRUE(SetActionType(m, 1, kActionRelease));
  EXPECT_FALSE(SetActionType(m, 1, kActionRelease));
  EXPECT_FALSE(SetActionType(m, 1, 2));
  EXPECT_EQ(m.actions[1].type, kActionRelease);

  ClearActions(m);
  EXPECT_TRUE(m.UsedActions().empty());
}

TEST(MacroActionListTest, ARecordedTypeOtherThanPressOrReleaseIsAPress) {
  MacroRecord m{};
  EXPECT_EQ(InsertRecordedAction(m, -1, {0, 0x01E, 7}, true), 0);
  EXPECT_EQ(m.actions[0].type, kActionPress);
}

}  // namespace
}  // namespace model
