// The four planes a wavefront effect moves across the grid. In a plane each column is one byte
// whose bit r stands for grid row r; bits 6 and 7 lie below the grid and are never shown.
#pragma once

#include <array>
#include <cstdint>

#include "model/preview/preview_grid.hpp"

namespace model {

// The planes are named by the way they move.
enum class PlaneMotion { DownLeft, DownRight, UpRight, UpLeft };
inline constexpr int kPlaneCount = 4;
inline constexpr int kBelowGridRow = 6;  // a seed here shows only once it has moved up
inline constexpr uint8_t kTopRowOnly = 0x01;
inline constexpr uint8_t kBelowGridOnly = 0x40;

class WavefrontPlanes {
 public:
  void Clear() { planes_ = {}; }
  // Sets the row's bit in the column of all four planes.
  void Seed(int column, int row);
  // The four planes' bytes of a column, ORed.
  uint8_t ColumnBits(int column) const;
  // Whether any plane has the cell's bit set.
  bool IsLit(int column, int row) const { return (ColumnBits(column) >> row) & 1; }

  // One row down or up, each plane growing sideways as it goes: a single bit becomes a
  // diagonal line whose one end runs along its row and the other along its column.
  void Spread();
  // One row down (the down planes) or up (the up planes), nothing else.
  void Fall();

 private:
  using Plane = std::array<uint8_t, kGridColumns>;
  Plane& PlaneOf(PlaneMotion motion) { return planes_[static_cast<std::size_t>(motion)]; }

  std::array<Plane, kPlaneCount> planes_{};
};

}  // namespace model
