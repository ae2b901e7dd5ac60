// What the assignment dialog is given by the main window: the models it edits, where the active
// profile comes from, the prompt service, the program's folders and language, and what the main
// window does when the dialog changes the model. The dialog never talks to the keyboard.
#pragma once

#include <cstdint>
#include <functional>

#include "app/program_paths.hpp"
#include "device/command_set.hpp"
#include "model/models.hpp"
#include "platform/clock.hpp"
#include "platform/qt/prompt_service.hpp"

class QWidget;

namespace ui {

struct AssignmentContext {
  model::Models& models;
  // GetActiveProfile: the profile whose key matrix the dialog edits (the link answers it from what
  // it already knows).
  device::CommandSet& commands;
  platform::PromptService& prompts;
  const app::ProgramPaths& paths;
  // The main window's language index.
  std::function<int()> languageIndex;
  // Every key button's caption and assigned look from the active profile.
  std::function<void()> refreshKeyCaptions;
  // The key button showing this record of the active profile's key matrix gets the caption of an
  // unassigned key.
  std::function<void(int record)> clearKeyCaption;
  // The key button the dialog was opened for gets its standard pictures back.
  std::function<void(int controlId)> restoreKeyButton;
  // Monotonic milliseconds: the timing of macro recording.
  std::function<uint64_t()> clock = platform::TickCount;
};

// What one opening of the dialog edits.
struct AssignmentTarget {
  int row = 0;                   // the record in the active profile's key matrix
  int controlId = 0;             // the main window's key button; G9's opens the macro editor
  QWidget* keyButton = nullptr;  // the dialog opens beside it; none: in the middle of the screen
};

// The control the main window's macro button passes: the dialog opens in macro-edit mode.
inline constexpr int kMacroEditControl = 1143;

}  // namespace ui
