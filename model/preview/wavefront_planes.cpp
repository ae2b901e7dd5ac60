#include "model/preview/wavefront_planes.hpp"

namespace model {
namespace {

bool MovesDown(PlaneMotion motion) {
  return motion == PlaneMotion::DownLeft || motion == PlaneMotion::DownRight;
}

bool MovesLeft(PlaneMotion motion) {
  return motion == PlaneMotion::DownLeft || motion == PlaneMotion::UpLeft;
}

// The column's byte one row further down or up: a bit leaving the byte is dropped.
uint8_t Shifted(uint8_t bits, PlaneMotion motion) {
  return static_cast<uint8_t>(MovesDown(motion) ? bits << 1 : bits >> 1);
}

constexpr PlaneMotion kMotions[kPlaneCount] = {PlaneMotion::DownLeft, PlaneMotion::DownRight,
                                               PlaneMotion::UpRight, PlaneMotion::UpLeft};

}  // namespace

void WavefrontPlanes::Seed(int column, int row) {
  for (Plane& plane : planes_) plane[static_cast<std::size_t>(column)] |= 1 << row;
}

uint8_t WavefrontPlanes::ColumnBits(int column) const {
  uint8_t bits = 0;
  for (const Plane& plane : planes_) bits |= plane[static_cast<std::size_t>(column)];
  return bits;
}

void WavefrontPlanes::Spread() {
  for (PlaneMotion motion : kMotions) {
    Plane& plane = PlaneOf(motion);
    const Plane old = plane;
    // A left plane takes in its right neighbour's old byte, a right plane its left one's.
    const int from = MovesLeft(motion) ? 1 : -1;
    for (int c = 0; c < kGridColumns; ++c) {
      uint8_t bits = Shifted(old[static_cast<std::size_t>(c)], motion);
      const int neighbour = c + from;
      if (neighbour >= 0 && neighbour < kGridColumns)
        bits |= old[static_cast<std::size_t>(neighbour)];
      plane[static_cast<std::size_t>(c)] = bits;
    }
  }
}

void WavefrontPlanes::Fall() {
  for (PlaneMotion motion : kMotions) {
    for (uint8_t& bits : PlaneOf(motion)) bits = Shifted(bits, motion);
  }
}

}  // namespace model
