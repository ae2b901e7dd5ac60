// The keyboard as the window shows it: a button per key, the nine G buttons, Fn, the D keys of
// the flipped key area, the lock, bank and flip indicators and the flip buttons. A click on a key
// opens the assignment dialog for it, or paints it in the lighting view. The view owns the G-key
// bank: the keyboard's bank switch toggles it, the keyboard's LED unit is told, and the G buttons
// and the AB indicator follow.
#pragma once

#include <atomic>
#include <cstdint>

#include "ui/main/assignment_opener.hpp"
#include "ui/main/lighting_control.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

// G button j stands for G-key slot j + 1 + 9 * bank.
inline constexpr int kGKeysPerBank = 9;

class KeyboardView {
 public:
  // Creates the view's controls and hears the bank switch from the context's events.
  KeyboardView(const MainContext& context, LightingControl& lighting, AssignmentOpener& opener);

  void Relabel();

  // Every key, G, Fn and D button's click, and the macro button's.
  void RouteKeyClick(int controlId);
  // Opens the assignment dialog for the key of a G button or a key button; -1 for any other
  // control, which then does nothing.
  int OpenAssignmentForKey(int controlId);

  // The bank changed (message 20549): the AB indicator and the G buttons' texts show it.
  void ShowBankLabels();
  int Bank() const { return bankByte_ & kBankBit; }

  // F1 to F4 or the D keys, as the key area's flip says; the flip indicator and arrows follow.
  void ApplyFlip();

 private:
  static constexpr uint8_t kLedReport = 0x05;
  static constexpr uint8_t kBankBit = 0x01;

  void SwitchBank();
  void ToggleFlip();
  void ShowSelected(int controlId);
  // A key button's own pictures again, after the dialog opened for it has closed (or could not
  // open).
  void RestoreKeyLook(int controlId);

  const MainContext& context_;
  LightingControl& lighting_;
  AssignmentOpener& opener_;
  // The LED unit's second byte: 0x02 with bit 0 set while bank 1 is selected. Every run starts
  // at bank 0; the keyboard is told only when the bank changes.
  std::atomic<uint8_t> bankByte_{0x02};
};

}  // namespace ui
