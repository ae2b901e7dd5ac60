// What the assignment dialog is given by the main window: the models it edits, the prompt service,
// the program's folders and language. The dialog never talks to the keyboard, nor to the window:
// every change it makes is an entry of the models' ledger, which the window's parts hear.
#pragma once

#include <cstdint>
#include <functional>

#include "app/program_paths.hpp"
#include "model/models.hpp"
#include "platform/clock.hpp"
#include "platform/qt/prompt_service.hpp"

class QWidget;

namespace ui {

struct AssignmentContext {
  model::Models& models;
  platform::PromptService& prompts;
  const app::ProgramPaths& paths;
  // The main window's language index.
  std::function<int()> languageIndex;
  // Monotonic milliseconds: the timing of macro recording.
  std::function<uint64_t()> clock = platform::TickCount;
};

// What one opening of the dialog edits.
// The profile is the one the window showed when the dialog opened: the dialog reads and writes
// that profile's key matrix until it closes, whatever becomes active meanwhile (a script's profile
// change). Outside 0 to 2 (the window knew no profile) the dialog shows an unassigned key and its
// Apply says it cannot write.
struct AssignmentTarget {
  int row = 0;                   // the record in the profile's key matrix
  int controlId = 0;             // the main window's key button; G9's opens the macro editor
  QWidget* keyButton = nullptr;  // the dialog opens beside it; none: in the middle of the screen
  int profile = 0;
};

// The control the main window's macro button passes: the dialog opens in macro-edit mode.
inline constexpr int kMacroEditControl = 1143;

}  // namespace ui
