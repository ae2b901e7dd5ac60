// The per-key colour mode of the lighting panel: the colour of every key of the lighting profile,
// the paint and base colours, the painting tool, the base-colour flags and the ten named user
// lighting modes of each profile, kept in the profiles' user lighting files. Its controls are the
// paint and base colour swatches, the two tool pictures and the user-mode list. What a file could
// not take is told once and kept here for the run, so the user modes still show it.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "model/key_color_table.hpp"
#include "model/user_mode_colours.hpp"
#include "store/user_lighting_file.hpp"
#include "ui/main/base_colour_flags.hpp"
#include "ui/main/lighting_file_notices.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

// When the keyboard is given the colours of a user mode loaded at its arrival.
enum class KeyboardColours { Now, OnceTheWindowHasDrawn };

class PerKeyColouring {
 public:
  // `showsColours` tells whether the keys show their colours now: the lighting view is on in the
  // per-key mode. The controls exist already; their handlers are connected here, but for the tool
  // pictures, whose clicks come through SelectTool.
  PerKeyColouring(const MainContext& context, std::function<bool()> showsColours);

  const model::KeyColorTable& KeyColours() const { return colours_; }
  const BaseColourFlags& Flags() const { return flags_; }

  // A key clicked in the per-key mode takes the paint colour (tool 0) or the base colour (tool 1)
  // on the keyboard, in the table and in the current user mode's file.
  void PaintKeyColor(int controlId);
  // Every key following the base colour takes the colour, and the keyboard all of them.
  void ApplyBaseColor(uint32_t colour);
  // All 126 colours of the lighting profile to the keyboard.
  void UploadKeyColors();

  // The profile's ten user modes fill the list, and its current one is loaded.
  void ShowUserModesOf(int profile);
  // The same for user modes read already (with an arriving keyboard); the keyboard takes their
  // colours now, or once the window that opens has drawn itself.
  void ShowUserModes(const model::ProfileUserModes& modes, KeyboardColours when);
  // The profile's user modes go back to the template's, and are shown.
  void ResetUserModes(int profile);
  // After an attach: in every profile, a key follows the base colour exactly when it shows it.
  void RecomputeBaseColourFlags();

  void SelectTool(int tool);
  // Sets the list, both swatches and the tool pictures from the current user mode.
  void Refresh();

 private:
  void SelectUserMode();
  void RenameUserMode(const QString& text);
  void PickPaintColour(uint32_t colour);
  void PickBaseColour(uint32_t colour);
  void PaintKey(int profile, int controlId, int led, uint32_t colour, bool followsBase);
  void RecordColourChange(model::EditKind kind, const model::ColourChange& change);
  void ReplayColourChange(const model::LedgerNotice& notice);
  std::vector<store::LedColour> RecolourFollowers(uint32_t colour);
  // Loads the user mode's colours, flags and tools, and uploads the colours.
  void LoadUserMode(int profile, int mode);
  // Takes in a user mode's colours, flags and tools, and shows them.
  void TakeUserMode(int profile, const model::UserModeColours& loaded);
  void UploadKeyColorsOf(int profile);
  void SaveTools();
  int Profile() const;

  // After a write of the current user mode: one that failed keeps the mode as shown, and so does
  // every later one of a mode kept already (its file lacks what failed).
  void Saved(bool written, int profile);
  model::UserModeColours ShownUserMode(int profile) const;
  model::UserModeColours UserModeOf(int profile, int mode) const;
  void PutKeptInto(model::ProfileUserModes& modes) const;
  // A write of colours the keyboard refused is sent once more; a second refusal is told once,
  // until the keyboard takes colours again, and the next write it takes is followed by all of
  // them.
  void KeyboardTook(const std::function<int()>& write);

  const MainContext& context_;
  std::function<bool()> showsColours_;
  model::KeyColorTable colours_;
  BaseColourFlags flags_;
  int userMode_ = 0;
  store::UserModeTools tools_;
  LightingFileNotices files_;
  std::map<std::pair<int, int>, model::UserModeColours> keptModes_;  // by profile and mode
  std::map<std::pair<int, int>, std::string> keptNames_;
  std::map<int, int> keptCurrent_;  // by profile
  bool refusalTold_ = false;
  bool coloursOwed_ = false;  // the keyboard may hold other colours than the table
  bool replaying_ = false;    // an undo or redo: nothing new for the ledger
  model::Ledger::Subscription ledgerNotices_;
};

}  // namespace ui
