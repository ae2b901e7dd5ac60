// The keyboard as the window shows it: a button per key, the nine G buttons, Fn, the D keys of
// the flipped key area, the lock, bank and flip indicators and the flip buttons. It owns the
// G-key bank: the keyboard's bank switch toggles it, the keyboard's LED unit is told, and the G
// buttons and the AB indicator follow.
#pragma once

#include <atomic>
#include <cstdint>

#include "ui/main/main_context.hpp"

namespace ui {

class KeyboardView {
 public:
  // Creates the view's controls and hears the bank switch from the context's events.
  explicit KeyboardView(const MainContext& context);

  void Relabel();

  // The bank changed (message 20549): the G buttons and the AB indicator show it.
  void ShowBankLabels();
  int Bank() const { return bankByte_ & kBankBit; }

 private:
  static constexpr uint8_t kLedReport = 0x05;
  static constexpr uint8_t kBankBit = 0x01;

  void SwitchBank();

  const MainContext& context_;
  // The LED unit's second byte: 0x02 with bit 0 set while bank 1 is selected. Every run starts
  // at bank 0; the keyboard is told only when the bank changes.
  std::atomic<uint8_t> bankByte_{0x02};
};

}  // namespace ui
