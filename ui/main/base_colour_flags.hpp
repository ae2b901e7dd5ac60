// Which key buttons follow the base colour of the per-key colour mode, for each profile: a key
// whose flag is set shows the base colour and takes every later change of it.
#pragma once

#include <bitset>

#include "device/command_numbers.hpp"

namespace ui {

class BaseColourFlags {
 public:
  // False for a profile or control out of range.
  bool Follows(int profile, int controlId) const {
    return InRange(profile, controlId) && flags_[profile][Bit(controlId)];
  }
  // Ignored for a profile or control out of range.
  void Set(int profile, int controlId, bool follows) {
    if (InRange(profile, controlId)) flags_[profile][Bit(controlId)] = follows;
  }

 private:
  // The main window's control ids run from 1000 to 1221; the key buttons lie among them.
  static constexpr int kFirstControl = 1000;
  static constexpr int kControlSpan = 222;

  static bool InRange(int profile, int controlId) {
    return profile >= 0 && profile < device::kProfileCount && controlId >= kFirstControl &&
           controlId < kFirstControl + kControlSpan;
  }
  static std::size_t Bit(int controlId) {
    return static_cast<std::size_t>(controlId - kFirstControl);
  }

  std::bitset<kControlSpan> flags_[device::kProfileCount];
};

}  // namespace ui
