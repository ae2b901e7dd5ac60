// What the main window's controls are called and what they are, for assistive technologies, where
// neither a caption nor a tooltip says it: in the window's language, set again at each relabel.
#pragma once

namespace ui {

class ControlHost;
class MainLanguage;

// Roles and names of every control of the window that needs them.
void PresentMainControls(ControlHost& controls, const MainLanguage& language);
// The bank indicator says its bank (0 for A, 1 for B).
void PresentBank(ControlHost& controls, const MainLanguage& language, int bank);
// The flip indicator says which keys the top row shows.
void PresentFlip(ControlHost& controls, const MainLanguage& language, bool dKeys);

}  // namespace ui
