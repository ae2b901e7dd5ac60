// The firmware check made each time the window opens: a keyboard older than the program expects
// is offered the upgrade package from the help folder.
#pragma once

#include <cstdint>
#include <filesystem>

#include "device/keyboard_link.hpp"
#include "platform/qt/prompt_service.hpp"

namespace ui {

inline constexpr uint16_t kExpectedFirmware = 0x0109;

// Reads the firmware version (none when the information cannot be read) and, when it is older
// than expected, asks; OK opens the upgrade package. False when the user cancelled: the program
// then ends at once.
bool CheckFirmwareVersion(device::KeyboardLink& link, platform::PromptService& prompts,
                          const std::filesystem::path& helpDir);

}  // namespace ui
