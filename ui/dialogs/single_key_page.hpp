// The assignment dialog's single-key page: the key the user presses, captured while the page is
// shown, or a mouse function picked from the mouse list. The keyboard box and the mouse box say
// which of the two the key is given; they act as a pair of radio buttons.
//
// A key is captured while the capture is armed: from the page's showing, or the capture box's
// taking the focus or being clicked, to the next key captured or the box's losing the focus. So
// any key can be given, Tab and Esc too, and the next Tab still leaves the box.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

#include "model/key_capture.hpp"
#include "platform/key_message.hpp"
#include "ui/dialogs/composite_context.hpp"

namespace ui {

class SingleKeyPage {
 public:
  // Creates the page's controls.
  explicit SingleKeyPage(const CompositeContext& context);

  void Relabel();
  // A new opening: the mouse list filled in the dialog's language at its first entry, nothing
  // captured.
  void Reset();
  // Shows the page for a record of the page kind: a key (kind 2) in the capture box, or a mouse
  // function in the mouse list; a disabled key (kind 1) as the word for it in the capture box;
  // anything else as nothing captured, with the keyboard box checked.
  void Show(uint16_t pageKind);
  // Takes the record's value as the captured key, for a key assignment only.
  void ShowRecord(uint16_t kind, uint32_t value);

  // A key event while the page is shown.
  model::KeyCapture OnKey(const platform::KeyMessage& message);
  // The keyboard box (true) or the mouse box (false) was clicked.
  void Choose(bool keyboard);
  // Nothing captured, the keyboard box checked.
  void Clear();
  // Nothing captured, the capture box saying the key is disabled, the keyboard box checked.
  void ShowDisabled();
  // Gives the capture box the focus, which arms the capture.
  void Focus();

  model::KeyCode Captured() const { return captured_; }
  bool KeyboardChosen() const;
  // What the page stands for at the target row (see SingleKeyAssignment).
  model::SingleKeyChoice Choice(int targetRow) const;

 private:
  void ShowCaptured();

  const CompositeContext& context_;
  model::KeyCode captured_ = model::kNoKey;
  bool armed_ = false;
  uint32_t disarmedBy_ = 0;  // the virtual key of the key that disarmed the capture
  std::unique_ptr<QObject> arming_;
};

}  // namespace ui
