#include "model/preview/wavefront_planes.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace model {
namespace {

using Cells = std::set<std::pair<int, int>>;  // column, row (0 to 7)

Cells LitCells(const WavefrontPlanes& planes) {
  Cells cells;
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < 8; ++row) {
      if (planes.ColumnBits(column) >> row & 1) cells.insert({column, row});
    }
  }
  return cells;
}

TEST(WavefrontPlanesTest, SpreadingGrowsASeedIntoFourDiagonalLines) {
  WavefrontPlanes planes;
  planes.Seed(10, 2);
  planes.Spread();
  EXPECT_EQ(LitCells(planes), (Cells{{10, 3}, {9, 2}, {11, 2}, {10, 1}}));
  planes.Spread();
  // Down-left, down-right, up-right, up-left: each line has one end running along the seed's
  // row and the other along its column.
  EXPECT_EQ(LitCells(planes), (Cells{{10, 4},
                                     {9, 3},
                                     {8, 2},  //
                                     {11, 3},
                                     {12, 2},  //
                                     {10, 0},
                                     {11, 1},  //
                                     {9, 1}}));
}

TEST(WavefrontPlanesTest, SpreadingDropsWhatLeavesTheBytesOrTheColumns) {
  WavefrontPlanes top;
  top.Seed(0, 0);
  top.Spread();
  // Up out of row 0 and left out of column 0 are gone; down and right stay.
  EXPECT_EQ(LitCells(top), (Cells{{0, 1}, {1, 0}}));

  WavefrontPlanes bottom;
  bottom.Seed(kGridColumns - 1, 7);
  bottom.Spread();
  EXPECT_EQ(LitCells(bottom), (Cells{{kGridColumns - 1, 6}, {kGridColumns - 2, 7}}));
}

TEST(WavefrontPlanesTest, FallingMovesEachPlaneOneRowWithoutSpreading) {
  WavefrontPlanes drop;
  drop.Seed(5, 0);
  drop.Fall();
  EXPECT_EQ(LitCells(drop), (Cells{{5, 1}}));  // the up planes lose it at once
  drop.Fall();
  EXPECT_EQ(LitCells(drop), (Cells{{5, 2}}));

  WavefrontPlanes rising;
  rising.Seed(9, kBelowGridRow);
  rising.Fall();
  EXPECT_EQ(LitCells(rising), (Cells{{9, 5}, {9, 7}}));
  EXPECT_TRUE(rising.IsLit(9, 5));
  EXPECT_FALSE(rising.IsLit(9, 4));
}

}  // namespace
}  // namespace model
