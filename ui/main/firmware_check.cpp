/*
 * Reads the firmware version over the link and lets the program go on unless the user declines the
 * upgrade prompt. A version that cannot be read counts as 0 and passes without a question, so a
 * missing or silent keyboard does not end the program.
 */
#include "ui/main/firmware_check.hpp"

#include "app/program_paths.hpp"
#include "device/result_codes.hpp"
#include "platform/launcher.hpp"

namespace ui {
namespace {

constexpr platform::Milliseconds kAroundPrompt{10};

}  // namespace

bool CheckFirmwareVersion(device::KeyboardLink& link, platform::PromptService& prompts,
                          const std::filesystem::path& helpDir) {
  device::DeviceInfo::Bytes block{};
  const uint16_t version = link.Commands().CmdReadInfo(block) == device::kOk
                               ? device::DeviceInfo::Decode(block).firmwareVersion
                               : uint16_t{0};
  // With 0x0109 expected, 0x0108 leads to the prompt, while 0x0109 and 0x0110 return here.
  if (version == 0 || version >= kExpectedFirmware) return true;
  link.Timing().sleep(kAroundPrompt);
  const platform::PromptAnswer answer =
      prompts.Message(nullptr, "The current version is too low!", "Version update",
                      platform::PromptButtons::OkCancel, platform::PromptIcon::Warning);
  if (answer != platform::PromptAnswer::Ok) return false;
  link.Timing().sleep(kAroundPrompt);
  // Opened by the desktop; a package it cannot open leaves the program as it is.
  platform::CurrentLauncher().Open((helpDir / app::kUpgradePackage).string(), helpDir);
  return true;
}

}  // namespace ui
