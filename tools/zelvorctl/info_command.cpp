// zelvorctl info: what the keyboard says about itself.
#include <cstdio>
#include <iostream>

#include "commands.hpp"
#include "device/device_info.hpp"
#include "device/result_codes.hpp"
#include "hex_dump.hpp"
#include "keyboard_session.hpp"
#include "result_text.hpp"

namespace zelvorctl {
namespace {

// Prints the decoded fields first and then the raw bytes they came from, so that the two can be
// compared.
void PrintInfo(const device::DeviceInfo& info, std::span<const uint8_t> block) {
  char version[32];
  // The high byte is printed in decimal and the low byte as two hexadecimal digits: 0x0A15 reads
  // "10.15 (0x0A15)".
  std::snprintf(version, sizeof version, "%u.%02x (0x%04X)", info.firmwareVersion >> 8,
                info.firmwareVersion & 0xFF, info.firmwareVersion);
  std::cout << "Firmware version: " << version << '\n'
            << "Active profile:   " << info.activeProfile + 1 << '\n'
            << "Macro capacity:   " << info.MacroCapacityBytes() << " bytes ("
            << int{info.macroCapacityUnits} << " x 128)\n"
            << "Lighting modes:  ";
  for (uint8_t mode : info.offeredModes) {
    // Zero entries are skipped. Without the conversion to int, a uint8_t would be printed as a
    // character.
    if (mode != 0) std::cout << ' ' << int{mode};
  }
  std::cout << "\nInformation block:\n";
  HexDump(std::cout, block);
}

}  // namespace

// A session that cannot be opened and a missing keyboard end with different exit codes, which
// scripts can tell apart.
int InfoCommand(const Args& args) {
  if (!args.empty()) {
    std::cerr << "zelvorctl info: takes no arguments\n";
    return kExitUsage;
  }
  std::string error;
  auto session = KeyboardSession::Open(error);
  if (!session) {
    std::cerr << "zelvorctl: " << error << '\n';
    return kExitNoLibrary;
  }
  if (!session->KeyboardPresent()) {
    std::cerr << "zelvorctl: no keyboard is attached\n";
    return kExitFailed;
  }
  device::DeviceInfo::Bytes block{};
  // The block is decoded only after a successful read; otherwise its initial zeros would be
  // printed as if the keyboard had sent them.
  if (const int result = session->Commands().CmdReadInfo(block); result != device::kOk) {
    std::cerr << "zelvorctl: the keyboard's information block could not be read: "
              << ResultText(result) << '\n';
    return kExitFailed;
  }
  PrintInfo(device::DeviceInfo::Decode(block), block);
  return kExitOk;
}

}  // namespace zelvorctl
