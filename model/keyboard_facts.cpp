/*
 * Keeps the default key matrix and the macro capacity behind one mutex, starting from a built-in
 * matrix that holds until a keyboard's own has been read. An arrival reads into local copies and
 * stores each part that succeeded. Every accessor locks for itself, so a matrix and a capacity
 * fetched in two calls can stem from different arrivals.
 */
#include "model/keyboard_facts.hpp"

#include "device/exchanges.hpp"
#include "device/result_codes.hpp"

namespace model {
namespace {

// A key entry and its index in the matrix, counted column by column in steps of eight: position 17
// is 2 * 8 + 1, the second place of the third column, and holds usage 0x1E, the "1" key.
struct Placed {
  int position;
  DeviceKeyEntry entry;
};

// clang-format off
constexpr Placed kInitialEntries[] = {
    {0, {5, 0, 0}}, {1, {5, 0, 0}}, {2, {5, 0, 0}}, {3, {5, 0, 0}}, {4, {5, 0, 0}}, {5, {5, 0, 0}},
    {8, {2, 2, 0x29}}, {9, {2, 2, 0x35}}, {10, {2, 2, 0x2B}}, {11, {2, 2, 0x39}},
    {12, {2, 1, 0x02}}, {13, {2, 1, 0x01}},
    {16, {2, 2, 0x3A}}, {17, {2, 2, 0x1E}}, {18, {2, 2, 0x14}}, {19, {2, 2, 0x04}},
    {20, {2, 2, 0x1D}}, {21, {2, 1, 0x08}},
    {24, {2, 2, 0x3B}}, {25, {2, 2, 0x1F}}, {26, {2, 2, 0x1A}}, {27, {2, 2, 0x16}},
    {28, {2, 2, 0x1B}}, {29, {2, 1, 0x04}},
    {32, {2, 2, 0x3C}}, {33, {2, 2, 0x20}}, {34, {2, 2, 0x08}}, {35, {2, 2, 0x07}},
    {36, {2, 2, 0x06}}, {37, {2, 2, 0x2C}}, {38, {2, 2, 0x46}},
    {40, {2, 2, 0x3D}}, {41, {2, 2, 0x21}}, {42, {2, 2, 0x15}}, {43, {2, 2, 0x09}},
    {44, {2, 2, 0x19}}, {45, {2, 1, 0x40}}, {46, {2, 2, 0x47}},
    {48, {2, 2, 0x3E}}, {49, {2, 2, 0x22}}, {50, {2, 2, 0x17}}, {51, {2, 2, 0x0A}},
    {52, {2, 2, 0x05}}, {53, {5, 2, 0x02}}, {54, {2, 2, 0x2E}},
    {56, {2, 2, 0x3F}}, {57, {2, 2, 0x23}}, {58, {2, 2, 0x1C}}, {59, {2, 2, 0x0B}},
    {60, {2, 2, 0x11}}, {61, {2, 2, 0x65}}, {62, {2, 2, 0x48}},
};
// clang-format on

}  // namespace

device::DeviceKeyMatrix InitialDefaultMatrix() {
  // Positions missing from the list, such as 6, 7, 14 and 15, keep this value-initialised entry.
  device::DeviceKeyMatrix matrix{};
  for (const Placed& p : kInitialEntries) PutEntry(matrix, p.position, p.entry);
  return matrix;
}

device::DeviceKeyMatrix KeyboardFacts::DefaultMatrix() const {
  std::lock_guard lock(mutex_);
  return defaultMatrix_;
}

void KeyboardFacts::SetDefaultMatrix(const device::DeviceKeyMatrix& matrix) {
  std::lock_guard lock(mutex_);
  defaultMatrix_ = matrix;
}

int KeyboardFacts::MacroCapacity() const {
  std::lock_guard lock(mutex_);
  return macroCapacity_;
}

void KeyboardFacts::SetMacroCapacity(int bytes) {
  std::lock_guard lock(mutex_);
  macroCapacity_ = bytes;
}

ArrivalFacts ReadKeyboardFacts(device::CommandSet& commands, KeyboardFacts& facts) {
  ArrivalFacts arrival;
  // Works on a copy, so a read that fails halfway cannot damage the stored matrix and the mutex is
  // not held during the exchange.
  device::DeviceKeyMatrix matrix = facts.DefaultMatrix();
  const device::ArrivalReads reads = device::ReadOnArrival(commands, matrix, arrival.info);
  arrival.defaultMatrixRead = reads.defaultMatrixResult == device::kOk;
  arrival.infoRead = reads.infoResult == device::kOk;
  if (arrival.defaultMatrixRead) facts.SetDefaultMatrix(matrix);
  if (arrival.infoRead) facts.SetMacroCapacity(arrival.info.MacroCapacityBytes());
  return arrival;
}

}  // namespace model
