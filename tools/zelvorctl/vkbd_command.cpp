// zelvorctl vkbd: controls of the virtual keyboard, acting on the keyboard every program of the
// user shares, also while they run.
#include <iostream>
#include <optional>

#include "commands.hpp"
#include "hex_dump.hpp"
#include "hidserv/virtual/socket_endpoint.hpp"
#include "hidserv/virtual/virtual_keyboard.hpp"
#include "platform/program_dir.hpp"

namespace zelvorctl {
namespace {

using hidserv::virt::wire::Type;

std::optional<long> ParseNumber(const std::string& text, long max) {
  try {
    std::size_t used = 0;
    const long value = std::stol(text, &used, 0);
    if (used != text.size() || value < 0 || value > max) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int Usage(const std::string& why) {
  std::cerr << "zelvorctl vkbd: " << why << "\n"
            << "usage: zelvorctl vkbd plug|unplug|reset|consumer CODE|dump STORE\n"
            << "STORE: info, settings, matrix, default-matrix, macros, colors\n";
  return kExitUsage;
}

}  // namespace

int VkbdCommand(const Args& args) {
  if (args.empty()) return Usage("which control?");
  const std::string& control = args[0];
  std::optional<Type> type;
  int32_t value = 0;
  if (control == "plug" || control == "unplug" || control == "reset") {
    if (args.size() != 1) return Usage(control + " takes no arguments");
    type = control == "plug" ? Type::Plug : control == "unplug" ? Type::Unplug : Type::Reset;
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
  } else {
    return Usage("unknown control '" + control + "'");
  }

  hidserv::virt::SocketEndpoint endpoint(platform::ProgramDir() / "zelvor-vkbd");
  if (!endpoint.Start(nullptr)) {
    std::cerr << "zelvorctl: cannot reach or start the virtual keyboard: " << endpoint.Problem()
              << '\n';
    return kExitFailed;
  }
  const auto answer = endpoint.Request(*type, value);
  if (!answer) {
    std::cerr << "zelvorctl: the virtual keyboard did not answer '" << control << "'\n";
    return kExitFailed;
  }
  if (answer->value <= 0) {
    std::cerr << "zelvorctl: the virtual keyboard refused '" << control << "'\n";
    return kExitFailed;
  }
  if (*type == Type::Dump) HexDump(std::cout, answer->payload);
  return kExitOk;
}

}  // namespace zelvorctl
