// The main window's texts and looks that follow the language and the G-key bank.
#pragma once

#include <QStringList>

namespace ui {

class CBaseDialog;
struct SkinImageSet;

// Captions, tooltips and lighting labels of the main window's controls in the language.
void ApplyMainTexts(CBaseDialog& window, int languageIndex);

// The tray menu's items: Open, About, Exit.
QStringList TrayMenuTexts(int languageIndex);

// Hides every control of the lighting panel (the assignment view).
void HideLightingPanel(CBaseDialog& window);

// The AB indicator (the window's hover picture for bank 1) and the G buttons' captions for the
// bank: "A1" … "A5" or "B1" … "B5", G6 to G9 without text.
void ShowBankLabels(CBaseDialog& window, const SkinImageSet& pictures, int bank);

}  // namespace ui
