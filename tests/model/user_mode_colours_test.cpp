/*
 * Stores key colours and tools for profile 1, reads its current user mode back with
 * ReadProfileUserModes and puts the colours into a KeyColorTable. The store is filled before the
 * read, and the table already holds one colour before the put, so the checks cover both what is
 * loaded and what is left alone.
 */
#include "model/user_mode_colours.hpp"

#include <gtest/gtest.h>

#include "model/key_positions.hpp"
#include "model_home.hpp"

namespace model {
namespace {

TEST(UserModeColoursTest, AProfileTakesTheColoursAndToolsOfItsCurrentUserMode) {
  testing::ModelHome home;
  ASSERT_TRUE(store::WriteCurrentUserMode(1, 6));
  ASSERT_TRUE(store::WriteKeyColour(1, 6, 64, 0x563412, false));  // A
  ASSERT_TRUE(store::WriteKeyColour(1, 6, kFnLed, 0x00FF00, false));
  ASSERT_TRUE(store::WriteKeyColour(1, 6, kGKeyLed, 0x00FF00, false));  // not a key button
  ASSERT_TRUE(store::WriteKeyColour(1, 5, 90, 0x00FF00, false));        // another user mode
  ASSERT_TRUE(store::WriteUserModeTools(1, 6, {1, 0x111111, 0x222222}));
  KeyColorTable table;
  table.SetKeyColor(1, kGKeyLed, 0x333333);

  const ProfileUserModes modes = ReadProfileUserModes(1);
  const UserModeColours& loaded = modes.current;
  PutUserModeColours(loaded, 1, table);

  EXPECT_EQ(loaded.mode, 6);
  EXPECT_EQ(loaded.tools, (store::UserModeTools{1, 0x111111, 0x222222}));
  EXPECT_EQ(table.KeyColor(1, 64), 0x563412u);
  EXPECT_FALSE(loaded.followsBase[64]);
  EXPECT_EQ(table.KeyColor(1, kFnLed), 0x00FF00u);
  EXPECT_EQ(table.KeyColor(1, 90), 0x0000FFu);  // B: never written, red
  EXPECT_TRUE(loaded.followsBase[90]);
  // The store holds 0x00FF00 for this LED, so the older 0x333333 shows that the put skipped it.
  EXPECT_EQ(table.KeyColor(1, kGKeyLed), 0x333333u);
  EXPECT_FALSE(loaded.followsBase[kGKeyLed]);
  EXPECT_EQ(table.KeyColor(0, 64), 0u);
  int flagged = 0;
  for (bool f : loaded.followsBase) flagged += f;
  // The two taken off are 64 and kFnLed, the ones stored in mode 6; 105 flags remain.
  EXPECT_EQ(flagged, 106 + 1 - 2);
}

}  // namespace
}  // namespace model
