// zelvorctl vkbd: controls of the virtual keyboard, acting on the keyboard every program of the
// user shares, also while they run.
#include <iostream>
#include <optional>
#include <vector>

#include "commands.hpp"
#include "hex_dump.hpp"
#include "hidserv/virtual/socket_endpoint.hpp"
#include "hidserv/virtual/virtual_keyboard.hpp"
#include "platform/little_endian.hpp"
#include "platform/program_dir.hpp"

namespace zelvorctl {
namespace {

using hidserv::virt::wire::Type;

// The count travels as a single payload byte, so it cannot be larger.
constexpr long kMaxFaultReports = 255;

// Base 0 lets the prefix choose the base: "0x10" is 16, "010" is 8 and "10" is 10. std::stol
// throws both for text without a number and for one too large for a long, and both end as an empty
// result.
std::optional<long> ParseNumber(const std::string& text, long max) {
  try {
    std::size_t used = 0;
    const long value = std::stol(text, &used, 0);
    // For "12x" std::stol stops after two of three characters, so comparing the lengths refuses
    // trailing text.
    if (used != text.size() || value < 0 || value > max) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int Usage(const std::string& why) {
  std::cerr << "zelvorctl vkbd: " << why << "\n"
            << "usage: zelvorctl vkbd plug|unplug|reset|consumer CODE|dump STORE|reports|"
               "fault KIND [N]|fault clear\n"
            << "STORE: info, settings, matrix, default-matrix, macros, colors\n"
            << "KIND: none, no-reply, late-reply, wrong-echo, refuse-ff, refuse-fe, unplug\n";
  return kExitUsage;
}

}  // namespace

// Works in two stages: the arguments become a request type, a value and a payload, then one
// request is sent and its answer judged. Wrong arguments return before the endpoint is made, so a
// typing error never starts the virtual keyboard.
int VkbdCommand(const Args& args) {
  if (args.empty()) return Usage("which control?");
  const std::string& control = args[0];
  // Each branch below either sets this or returns, so it holds a type by the time it is
  // dereferenced.
  std::optional<Type> type;
  int32_t value = 0;
  std::vector<uint8_t> payload;
  if (control == "plug" || control == "unplug" || control == "reset" || control == "reports") {
    if (args.size() != 1) return Usage(control + " takes no arguments");
    type = control == "plug"     ? Type::Plug
           : control == "unplug" ? Type::Unplug
           : control == "reset"  ? Type::Reset
                                 : Type::ReportsTaken;
  } else if (control == "consumer") {
    const auto code = args.size() == 2 ? ParseNumber(args[1], 0xFFFF) : std::nullopt;
    if (!code) return Usage("consumer takes one code from 0 to 0xFFFF, e.g. 0x02FF");
    type = Type::Consumer;
    value = static_cast<int32_t>(*code);
  } else if (control == "dump") {
    const auto store = args.size() == 2 ? hidserv::virt::StoreFromName(args[1]) : std::nullopt;
    if (!store) return Usage("dump takes one store");
    type = Type::Dump;
    value = static_cast<int32_t>(*store);
  } else if (control == "fault" && args.size() >= 2 && args[1] == "clear") {
    // Only the faults still waiting go; the stores are kept, unlike a reset.
    if (args.size() != 2) return Usage("fault clear takes no count");
    // This branch has to stay ahead of the general fault branch, which would look up "clear" as a
    // kind of fault.
    type = Type::ClearFaults;
  } else if (control == "fault") {
    // The next N command reports, of whichever program, meet the fault.
    const auto fault = args.size() >= 2 ? hidserv::virt::FaultFromName(args[1]) : std::nullopt;
    // Without a count the fault is meant for one report. Any other number of arguments gives 0,
    // which the check below refuses together with a typed 0; 256 is already refused by
    // ParseNumber.
    const auto times = args.size() == 3 ? ParseNumber(args[2], kMaxFaultReports)
                                        : std::optional<long>(args.size() == 2 ? 1 : 0);
    if (!fault || !times || *times < 1) return Usage("fault takes a kind and a count, 1 to 255");
    type = Type::InjectFault;
    value = static_cast<int32_t>(*fault);
    // The check above keeps the count within 1 to 255, so the cast loses nothing.
    payload.push_back(static_cast<uint8_t>(*times));
  } else {
    return Usage("unknown control '" + control + "'");
  }

  hidserv::virt::SocketEndpoint endpoint(platform::ProgramDir() / "zelvor-vkbd");
  if (!endpoint.Start(nullptr)) {
    std::cerr << "zelvorctl: cannot reach or start the virtual keyboard: " << endpoint.Problem()
              << '\n';
    return kExitFailed;
  }
  const auto answer = endpoint.Request(*type, value, payload);
  if (!answer) {
    std::cerr << "zelvorctl: the virtual keyboard did not answer '" << control << "'\n";
    return kExitFailed;
  }
  // An answer alone is not success: only a positive value means that the control was carried out.
  if (answer->value <= 0) {
    std::cerr << "zelvorctl: the virtual keyboard refused '" << control << "'\n";
    return kExitFailed;
  }
  if (*type == Type::Dump) HexDump(std::cout, answer->payload);
  // The count comes as eight bytes, lowest first: 00 01 followed by six zeros prints 256. The size
  // is checked before Get64 reads them.
  if (*type == Type::ReportsTaken && answer->payload.size() == 8) {
    std::cout << platform::le::Get64(answer->payload, 0) << '\n';
  }
  return kExitOk;
}

}  // namespace zelvorctl
