// What the profile manager is given by the main window: where the active profile comes from, the
// prompt service, the program's folders and language, and what the main window does when the
// user applies the list. The manager switches profiles only through the main window.
#pragma once

#include <functional>

#include "app/program_paths.hpp"
#include "device/command_set.hpp"
#include "platform/qt/prompt_service.hpp"

namespace ui {

struct ProfileManagerContext {
  // GetActiveProfile: the row that carries the active mark when the list is filled.
  device::CommandSet& commands;
  platform::PromptService& prompts;
  const app::ProgramPaths& paths;
  // The main window's language index.
  std::function<int()> languageIndex;
  // The main window's profile switch: asks what becomes of its pending changes, then makes the
  // profile active (3 and above mean 0; a negative one switches nothing). False when it refused
  // (the assignment dialog is open).
  std::function<bool(int profile)> selectProfile;
  // The working model becomes the keyboard's configuration again, with the window's unapplied
  // changes on top.
  std::function<void()> reloadProfileFromKeyboard;
  // The profiles button names the working profile file again.
  std::function<void()> updateProfileButton;
};

}  // namespace ui
