// What the program learns about the attached keyboard at each arrival and keeps between
// arrivals: its default key matrix (which key sits at which position) and its macro capacity.
// Read by the apply and the backup, written by the arrival worker; safe from any thread.
#pragma once

#include <mutex>

#include "device/command_set.hpp"
#include "device/device_info.hpp"
#include "model/device_matrix.hpp"

namespace model {

// The default matrix before the first successful read: eight positions per keyboard column, six
// keys from top to bottom and two empty.
device::DeviceKeyMatrix InitialDefaultMatrix();

class KeyboardFacts {
 public:
  device::DeviceKeyMatrix DefaultMatrix() const;
  void SetDefaultMatrix(const device::DeviceKeyMatrix& matrix);

  // Bytes of macro storage; 0 until a keyboard's information block has been read.
  int MacroCapacity() const;
  void SetMacroCapacity(int bytes);

 private:
  mutable std::mutex mutex_;
  device::DeviceKeyMatrix defaultMatrix_ = InitialDefaultMatrix();
  int macroCapacity_ = 0;
};

struct ArrivalFacts {
  bool defaultMatrixRead = false;  // false: show "MAIN_DEFAULT_MATRIX_PROMPT"; the old one stays
  bool infoRead = false;           // false: the old capacity stays
  device::DeviceInfo info;
};

// The arrival's reads: the default matrix, then the information block, each kept when it could be
// read.
ArrivalFacts ReadKeyboardFacts(device::CommandSet& commands, KeyboardFacts& facts);

}  // namespace model
