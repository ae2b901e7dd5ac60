// Every key button and G button shows whether its key does something else in the active profile
// (its checked look) and says what in its tooltip. The captions hear every change of the ledger,
// whoever made it, and bring the keys it touched up to date; they follow the profile shown and the
// view too. The reset of the shown keys to their defaults is here, because it works button by
// button.
#pragma once

#include "model/key_assignment.hpp"
#include "ui/main/keyboard_view.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

class CPngButton;

class KeyCaptions {
 public:
  KeyCaptions(const MainContext& context, KeyboardView& view);

  // One button's look and tooltip from its record.
  void ComposeKeyCaption(CPngButton& button, model::KeyCode code,
                         const model::KeyAssignment& record);
  void ComposeGKeyCaption(CPngButton& button, int gIndex, const model::KeyAssignment& record);

  // Every G button (in the bank shown) and key button from the active profile, then the flip.
  void RefreshKeyButtons();
  // The bank changed: the G buttons show the new bank's records.
  void RefreshGKeyLooks();
  // Every shown key of the active profile back to its default, record and caption, as one entry
  // of the ledger. False when nothing changed (or the active profile cannot be read).
  bool ResetProfileKeys();

 private:
  void ShowLedgerChange(const model::LedgerNotice& notice);
  void ShowWindowChange(const WindowNotice& notice);
  // Every G button (in the bank shown) and key button from the active profile.
  void RefreshKeyCaptions();
  // The button showing the row of the active profile, if any, shows the record.
  void ShowRecord(int row, const model::KeyAssignment& record);
  // The active profile's table (under the model lock); none when the profile cannot be read.
  model::KeyMatrix* ActiveTable();
  void RefreshGKeys(const model::KeyMatrix& table);
  void RefreshKeys(const model::KeyMatrix& table);
  int GKeyRow(int gIndex) const;

  const MainContext& context_;
  KeyboardView& view_;
  model::Ledger::Subscription ledgerNotices_;
  WindowNotices::Subscription windowNotices_;
};

}  // namespace ui
