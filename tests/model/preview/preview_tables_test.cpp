// The preview's constant tables: the facts every effect relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <vector>

#include "model/preview/colour_wheel.hpp"
#include "model/preview/level_curves.hpp"
#include "model/preview/preview_grid.hpp"
#include "model/preview/ring_table.hpp"
#include "model/preview/snake_order.hpp"

namespace model {
namespace {

std::array<uint8_t, 3> Rgb(uint32_t colour) {
  return platform::ColourBytes(colour);
}

TEST(PreviewTablesTest, TheWheelRunsRoundOneChannelAtATimeThroughItsAnchors) {
  // The anchors lie 32 places apart and neighbours differ in two channels, as (255, 1, 0) and
  // (248, 255, 0) do, so the moving channel has to change on the way from one to the next.
  const std::map<int, uint32_t> anchors = {
      {0, platform::ColourOf(255, 1, 0)},   {32, platform::ColourOf(248, 255, 0)},
      {64, platform::ColourOf(0, 255, 1)},  {96, platform::ColourOf(0, 248, 255)},
      {128, platform::ColourOf(1, 0, 255)}, {160, platform::ColourOf(255, 0, 248)},
  };
  for (const auto& [at, colour] : anchors) EXPECT_EQ(ColourWheel[at], colour) << at;
  for (int i = 0; i < kWheelSteps; ++i) {
    SCOPED_TRACE(i);
    const auto here = Rgb(ColourWheel[i]);
    // The modulo also compares the last place with the first, so a phase that wraps from 191 to 0
    // makes no visible jump.
    const auto next = Rgb(ColourWheel[(i + 1) % kWheelSteps]);
    int changed = 0;
    for (int c = 0; c < 3; ++c) changed += here[c] != next[c];
    // Exactly one rules out both a repeated colour and a step that moves two channels together.
    EXPECT_EQ(changed, 1);
  }
  // Colour numbers past the wheel's end start it again: 192 is place 0 and 254 is place 62.
  for (int n = 0; n < kColourNumbers; ++n) EXPECT_EQ(ColourWheel256[n], ColourWheel[n % 192]) << n;
}

TEST(PreviewTablesTest, ScalingMultipliesEachChannelAndDropsTheFraction) {
  EXPECT_EQ(ScaleColour(platform::ColourOf(200, 120, 40), 255), platform::ColourOf(200, 120, 40));
  EXPECT_EQ(ScaleColour(platform::ColourOf(200, 120, 40), 0), 0u);
  EXPECT_EQ(ScaleColour(platform::ColourOf(200, 120, 40), 128),
            platform::ColourOf(100, 60, 20));  // 100.39, 60.2
  // A channel of 1 is already lost one level below full, because 254 / 255 drops to 0.
  EXPECT_EQ(ScaleColour(platform::ColourOf(255, 1, 0), 254), platform::ColourOf(254, 0, 0));
}

// A curve that rises to 255 and falls back through the same values.
void ExpectRiseAndFall(std::span<const uint8_t> curve, uint8_t first) {
  const std::size_t half = curve.size() / 2;
  EXPECT_EQ(curve.front(), first);
  // The second half mirrors the first, so in a curve of even length the peak of 255 fills the two
  // middle entries.
  EXPECT_EQ(curve[half - 1], 255);
  EXPECT_TRUE(std::is_sorted(curve.begin(), curve.begin() + static_cast<std::ptrdiff_t>(half)));
  EXPECT_TRUE(
      std::equal(curve.begin(), curve.begin() + static_cast<std::ptrdiff_t>(half), curve.rbegin()));
}

TEST(PreviewTablesTest, LevelCurves) {
  {
    SCOPED_TRACE("W96");
    ExpectRiseAndFall(W96, 22);
  }
  {
    SCOPED_TRACE("B128");
    ExpectRiseAndFall(B128, 3);
    // B128 has the same rise as W96 in its entries 16 to 63. The 16 entries before them lead in
    // from 3 up to at most 22, where W96 starts.
    EXPECT_TRUE(std::equal(W96.begin(), W96.begin() + 48, B128.begin() + 16));
  }
  // T129 flashes up to 255 at index 16, fades and stays dark from index 80 to its last entry.
  EXPECT_EQ(T129[0], 0);
  EXPECT_EQ(T129[16], 255);
  EXPECT_EQ(T129[17], 248);
  EXPECT_EQ(T129[79], 1);
  EXPECT_TRUE(std::is_sorted(T129.begin(), T129.begin() + 17));
  // Read from the back, this range ends with index 16, the peak, so sorted order here means that
  // the level does not rise again once the fade has begun.
  EXPECT_TRUE(std::is_sorted(T129.rbegin(), T129.rend() - 16));
  EXPECT_TRUE(
      std::all_of(T129.begin() + kT129FirstDark, T129.end(), [](uint8_t v) { return v == 0; }));
}

TEST(PreviewTablesTest, DecayFallsByBandAndEndsAtZero) {
  // The cases sit at both ends of each band. Table A takes off 20, 16, 10, 5 and then 1, table B
  // 30, 20, 10, 5 and then 1. At a band's edge the higher level can therefore end up lower: by
  // table A 128 falls to 108 but 127 to 111.
  const struct {
    uint8_t level;
    uint8_t a;
    uint8_t b;
  } cases[] = {
      {255, 235, 225}, {128, 108, 98}, {127, 111, 107}, {64, 48, 44}, {63, 53, 53}, {32, 22, 22},
      {31, 26, 26},    {17, 12, 12},   {16, 15, 15},    {1, 0, 0},    {0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Decay(c.level, kDecayA), c.a) << int{c.level};
    EXPECT_EQ(Decay(c.level, kDecayB), c.b) << int{c.level};
  }
  for (const DecayTable* table : {&kDecayA, &kDecayB}) {
    for (int level = 1; level <= 255; ++level) {
      // The fall must be strict for each level above 0. A level that mapped to itself would leave
      // a key glowing for ever.
      EXPECT_LT(Decay(static_cast<uint8_t>(level), *table), level);
    }
  }
}

TEST(PreviewTablesTest, TheGridPlacesKeysWhereTheEffectsExpectThem) {
  // Effects derive their phase from these cells, so moving a key changes its colour: Esc in column
  // 2 is what puts it at 9 + 9 * 2 = 27 in mode 1.
  const struct {
    PreviewKey key;
    int column;
    int row;
  } cases[] = {
      {Key("Esc"), 2, 0},        {Key("F5"), 8, 0},     {Key("Pause"), 18, 0},
      {Key("`"), 1, 1},          {Key("Num -"), 22, 1}, {Key("O"), 10, 2},
      {Key("P"), 11, 2},         {Key("Num 9"), 21, 2}, {Key("Caps Lock"), 1, 3},
      {Key("Num +"), 22, 3},     {Key("Shift"), 0, 4},  {Key("↑"), 17, 4},
      {Key("Num Enter"), 22, 4}, {Key("Ctrl"), 1, 5},   {Key("Space"), 6, 5},
      {Key("Fn"), 9, 5},         {Key("Num ."), 21, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.Control());
    const std::optional<GridCell> cell = GridCellOf(c.key);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->column, c.column);
    EXPECT_EQ(cell->row, c.row);
  }
}

TEST(PreviewTablesTest, EveryButtonButRightWinHasCellsAndWideKeysTwoSideBySide) {
  std::map<int, std::vector<GridCell>> cells;
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const PreviewKey key = PreviewGrid[row][column];
      // The scan goes from left to right within a row, so the left cell of a wide key is stored
      // first; the check on neighbouring columns below counts on that order.
      if (!key.IsEmpty()) cells[key.Slot()].push_back({column, row});
    }
  }
  const std::set<int> wide = {Key("Backspace").Slot(),   Key("Enter").Slot(),
                              Key("Right Shift").Slot(), Key("Right Alt").Slot(),
                              Key("Right Ctrl").Slot(),  Key("Num 0").Slot()};
  for (int slot = 0; slot <= kFnSlot; ++slot) {
    SCOPED_TRACE(PreviewButtonControl(slot));
    if (slot == Key("Right Win").Slot()) {
      EXPECT_FALSE(cells.contains(slot));
      continue;
    }
    // Indexing the map adds an empty list for a slot that has no cell, so a button missing from
    // the grid fails the size check that follows.
    const std::vector<GridCell>& at = cells[slot];
    ASSERT_EQ(at.size(), wide.contains(slot) ? 2u : 1u);
    if (at.size() == 2) {
      EXPECT_EQ(at[1].row, at[0].row);
      EXPECT_EQ(at[1].column, at[0].column + 1);
    }
  }
}

TEST(PreviewTablesTest, TheSpiralHoldsEveryKeyButtonOnceFromPauseToKeypadFive) {
  std::set<int> slots;
  for (PreviewKey key : SnakeOrder) EXPECT_TRUE(slots.insert(key.Slot()).second) << key.Control();
  EXPECT_EQ(slots.size(), 106u);
  // The highest slot is the last key position, so neither Fn nor the G keys are part of the
  // spiral.
  EXPECT_EQ(*slots.rbegin(), kKeyPositionCount - 1);
  EXPECT_EQ(SnakeOrder[0], Key("Pause"));
  EXPECT_EQ(SnakeOrder[15], Key("Esc"));
  EXPECT_EQ(SnakeOrder[20], Key("Ctrl"));
  EXPECT_EQ(SnakeOrder[32], Key("Num ."));
  EXPECT_EQ(SnakeOrder[38], Key("Num Lock"));
  EXPECT_EQ(SnakeOrder[104], Key("Num 4"));
  EXPECT_EQ(SnakeOrder[105], Key("Num 5"));
  // Each key of the spiral lies next to the one before it on the LED grid (21 to a row), but for
  // the steps round Right Win and Fn, from the bottom row to the keypad's tall keys, and from the
  // home row into the keypad.
  int jumps = 0;
  for (std::size_t i = 1; i < SnakeOrder.size(); ++i) {
    const int a = SnakeOrder[i - 1].Led();
    const int b = SnakeOrder[i].Led();
    // The remainder by 21 is the LED's column and the quotient its row. A move counts as a jump
    // when it spans more than three columns or more than one row, so LEDs 20 and 21, at opposite
    // ends of two rows, count although their numbers are adjacent.
    jumps += std::abs(a % 21 - b % 21) > 3 || std::abs(a / 21 - b / 21) > 1;
  }
  EXPECT_EQ(jumps, 5);
}

TEST(PreviewTablesTest, TwinkleVisitsTheFirst104KeysOfTheSpiralThenTheFirstTwice) {
  const std::array<uint8_t, 10> start = {88, 24, 101, 57, 16, 69, 35, 34, 36, 51};
  EXPECT_TRUE(std::equal(start.begin(), start.end(), TwinkleOrder.begin()));
  // Once sorted, these entries must equal 0 to 103, which proves that each occurs once. Spiral
  // keys 104 and 105, Num 4 and Num 5, are therefore not among them.
  std::vector<int> first(TwinkleOrder.begin(), TwinkleOrder.begin() + 104);
  std::sort(first.begin(), first.end());
  std::vector<int> expected(104);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(first, expected);
  EXPECT_EQ(TwinkleOrder[104], 0);
  EXPECT_EQ(TwinkleOrder[105], 0);
}

TEST(PreviewTablesTest, RingsRunFromOOutwardsWithEveryKeyButtonOnce) {
  std::map<int, std::set<int>> groups;
  std::set<int> slots;
  int previous = 0;
  for (const RingKey& ring : RingTable) {
    // Equal groups may follow one another, but a step back to a lower group fails: the table has
    // to be ordered from the centre outwards.
    EXPECT_GE(ring.group, previous);
    EXPECT_LT(ring.group, kRingGroups);
    previous = ring.group;
    groups[ring.group].insert(ring.key.Slot());
    EXPECT_TRUE(slots.insert(ring.key.Slot()).second) << ring.key.Control();
  }
  EXPECT_EQ(slots.size(), 106u);
  const auto slotsOf = [](std::initializer_list<PreviewKey> keys) {
    std::set<int> s;
    for (PreviewKey key : keys) s.insert(key.Slot());
    return s;
  };
  EXPECT_EQ(groups[0], slotsOf({Key("O")}));
  EXPECT_EQ(groups[1], slotsOf({Key("9"), Key("I"), Key("K"), Key("L"), Key("P"), Key("0")}));
  EXPECT_EQ(groups[10], slotsOf({Key("Esc"), Key("`"), Key("Ctrl"), Key("Num ."), Key("Num 3"),
                                 Key("Num 6"), Key("Num 9"), Key("Num *"), Key("Right Shift")}));
  EXPECT_EQ(groups[11], slotsOf({Key("Num Enter"), Key("Num +"), Key("Num -")}));
  // The groups in between are not pinned key by key, but each needs at least one key, or the wave
  // would have a step at which no ring shows its colour. A missing group is created empty by the
  // lookup and so fails as well.
  for (int g = 2; g < 10; ++g) EXPECT_FALSE(groups[g].empty()) << g;
}

}  // namespace
}  // namespace model
