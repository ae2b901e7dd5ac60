// The frame around the assignment dialog's pages: the four tabs, the page backdrop, the title, the
// heading, Clear, the on-screen keyboard button, OK, Cancel and Apply. It shows one page at a
// time, in that page's pictures, and takes the look of the macro-edit mode.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/dialogs/composite_context.hpp"

namespace ui {

// The page of an assignment kind: kind 0 and the kinds without a page show the single-key page.
Page PageOfKind(uint16_t kind);
// The kind a tab button stands for; none for any other control.
std::optional<uint16_t> TabKind(int id);

class PageFrame {
 public:
  // Creates the frame's controls.
  explicit PageFrame(const CompositeContext& context);

  void Relabel(bool macroEditMode);
  // The macro-edit mode leaves only the macro tab usable. The dialog is reused, so every opening
  // sets the frame for its mode.
  void SetMacroEditMode(bool on);
  // The backdrop in the page's pictures, the page's controls and the checked look on its tab.
  void Show(Page page);
  void EnableApply(bool on);
  // Starts the on-screen keyboard named in the settings, with no arguments and no shell.
  void StartOnScreenKeyboard();

 private:
  const CompositeContext& context_;
};

}  // namespace ui
