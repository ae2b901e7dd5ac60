// Undo and redo of the changes not yet applied, in the main window: Ctrl+Z, and Ctrl+Shift+Z or
// Ctrl+Y, while the main window has the focus (the assignment dialog, where every key is an
// assignment, is a window of its own), and the two entries of the button menu. The ledger tells
// the other parts what changed.
#pragma once

#include <QString>

#include "app/text_keys.hpp"
#include "ui/main/main_context.hpp"

class QMenu;

namespace ui {

class UndoRedo {
 public:
  // Makes the window's shortcuts.
  explicit UndoRedo(const MainContext& context);

  // False when there was nothing to take back or to make again.
  bool Undo();
  bool Redo();
  // "Undo …" and "Redo …" with the description of the change each would take back or make
  // again; disabled when there is none.
  void AddMenuEntries(QMenu& menu);

 private:
  QString EntryText(app::TextKey key, bool undo) const;

  const MainContext& context_;
};

}  // namespace ui
