// zelvorctl doctor --record FILE: the attached keyboard as a developer needs it to reproduce what
// a user sees: its hidraw nodes (sysfs identity and report descriptor) and its replies to the
// reads the program and zelvorctl make. Only read commands are sent, and only their exchanges are
// kept: recording never changes the keyboard.
#include "doctor_record.hpp"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/version.hpp"
#include "attached_keyboard.hpp"
#include "commands.hpp"
#include "device/command_numbers.hpp"
#include "device/hidserv_binding.hpp"
#include "device/report_packet.hpp"
#include "display_names.hpp"
#include "hidserv/abi/unit_id.hpp"
#include "hidserv/hidraw/keyboard_recording.hpp"
#include "hidserv/hidraw/sysfs_enumeration.hpp"
#include "model/keyboard_backup.hpp"
#include "model/keyboard_facts.hpp"
#include "model/light_settings.hpp"
#include "platform/atomic_file.hpp"
#include "platform/program_dir.hpp"

namespace zelvorctl {
namespace {

namespace fs = std::filesystem;
using hidserv::hidraw::KeyboardRecording;

constexpr uint8_t kReadCommands[] = {device::command::kBegin,
                                     device::command::kEnd,
                                     device::command::kReadInfo,
                                     device::command::kReadSettings,
                                     device::command::kReadKeyMatrix,
                                     device::command::kReadMacros,
                                     device::command::kReadDefaultMatrix};

bool IsReadCommand(std::span<const uint8_t> request) {
  return request.size() > device::report_offset::kCommand &&
         std::find(std::begin(kReadCommands), std::end(kReadCommands),
                   request[device::report_offset::kCommand]) != std::end(kReadCommands);
}

std::string UeventValue(const std::string& uevent, const std::string& key) {
  std::istringstream lines(uevent);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return {};
}

// The keyboard's nodes as sysfs shows them. The HID device's unique id (often a serial number)
// is left out: a recording is meant to be shared.
void AddNodes(const hidserv::hidraw::DeviceTree& tree, KeyboardRecording& recording) {
  for (const auto& node :
       hidserv::hidraw::EnumerateHidrawNodes(tree, hidserv::kVendorId, hidserv::kProductId)) {
    std::ifstream in(tree.HidrawClassDir() / node.name / "device/uevent");
    const std::string uevent{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    recording.nodes.push_back({node.name, UeventValue(uevent, "HID_ID"),
                               UeventValue(uevent, "HID_NAME"), node.reportDescriptor});
  }
}

// The reads of the program at the keyboard's arrival and of info, lighting and backup, so that a
// replay answers each of them.
bool ReadEverything(device::CommandSet& commands) {
  device::DeviceInfo::Bytes block{};
  if (commands.CmdReadInfo(block) != device::kOk) return false;
  model::KeyboardFacts facts;
  const model::ArrivalFacts arrival = model::ReadKeyboardFacts(commands, facts);
  model::LightSettings settings;
  if (!arrival.infoRead || model::ReadLightingSettings(settings, commands, false) != 0)
    return false;
  // The backup's reads, into a file thrown away at once.
  const fs::path scratch =
      fs::temp_directory_path() / ("zelvorctl-record-" + std::to_string(getpid()) + ".zvp");
  const model::BackupResult backup =
      model::BackupKeyboard(commands, facts, scratch, DisplayNames().LanguageIndex());
  std::error_code ignored;
  fs::remove(scratch, ignored);
  return backup == model::BackupResult::Written;
}

}  // namespace

int RecordKeyboard(const fs::path& root, const fs::path& file) {
  int exitCode = kExitOk;
  auto session = OpenAttachedKeyboard(exitCode);
  if (!session) return exitCode;
  const fs::path library = device::HidServLibraryPath(platform::ProgramDir());
  KeyboardRecording recording;
  recording.comment = "Recorded by zelvorctl " + std::string(app::kVersion) +
                      " doctor --record through " + library.filename().string() +
                      ".\nThe replies of the keyboard to read commands only.";
  if (library.filename() == device::kHidServLibrary) AddNodes({root}, recording);
  session->Engine().ObserveExchanges([&](std::span<const uint8_t> request,
                                         std::span<const uint8_t> reply) {
    if (!IsReadCommand(request)) return;
    recording.exchanges.push_back({{request.begin(), request.end()}, {reply.begin(), reply.end()}});
  });
  if (!ReadEverything(session->Commands())) {
    std::cerr << "zelvorctl: the keyboard did not answer every read; nothing was recorded\n";
    return kExitFailed;
  }
  const std::string text = hidserv::hidraw::FormatRecording(recording);
  if (!platform::WriteFileAtomically(
          file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()))) {
    std::cerr << "zelvorctl: cannot write " << file.string() << '\n';
    return kExitFailed;
  }
  std::cout << "Recorded " << recording.nodes.size() << " hidraw nodes and "
            << recording.exchanges.size() << " exchanges in " << file.string() << '\n';
  return kExitOk;
}

}  // namespace zelvorctl
