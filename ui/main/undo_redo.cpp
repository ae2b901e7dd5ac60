/*
 * Offers undo and redo through window shortcuts and menu entries, which both end in the same two
 * methods. These let the ledger change the working model under the model lock, while the menu
 * reads the ledger's next entries for its texts and enabled states.
 */
#include "ui/main/undo_redo.hpp"

#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

#include "app/text_format.hpp"
#include "model/ledger_description.hpp"

namespace ui {

UndoRedo::UndoRedo(const MainContext& context) : context_(context) {
  QWidget& window = context.controls.Surface();
  const auto shortcut = [&window](QKeySequence keys, auto action) {
    QObject::connect(new QShortcut(keys, &window), &QShortcut::activated, &window, action);
  };
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Undo(); });
  shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { Redo(); });
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { Redo(); });
}

bool UndoRedo::Undo() {
  // Held until the ledger has changed the working model and given its result.
  const auto lock = context_.models.LockModel();
  return context_.models.Changes().Undo(context_.models.Working());
}

bool UndoRedo::Redo() {
  const auto lock = context_.models.LockModel();
  return context_.models.Changes().Redo(context_.models.Working());
}

void UndoRedo::AddMenuEntries(QMenu& menu) {
  // One lock over both entries makes texts and enabled states match the same ledger state. It ends
  // with this method, so a chosen entry takes the lock afresh and may by then find nothing to
  // undo.
  const auto lock = context_.models.LockModel();
  const model::Ledger& ledger = context_.models.Changes();
  QAction* undo = menu.addAction(EntryText("MENU_UNDO", true));
  // The window's shortcuts, shown beside the entries; within the menu they only name them.
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  // With a window-wide context Ctrl+Z would match twice, and Qt would then report it as ambiguous
  // instead of activating the window's shortcut.
  undo->setShortcutContext(Qt::WidgetShortcut);
  undo->setEnabled(ledger.NextUndo() != nullptr);
  QObject::connect(undo, &QAction::triggered, &menu, [this] { Undo(); });
  QAction* redo = menu.addAction(EntryText("MENU_REDO", false));
  redo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  redo->setShortcutContext(Qt::WidgetShortcut);
  redo->setEnabled(ledger.NextRedo() != nullptr);
  QObject::connect(redo, &QAction::triggered, &menu, [this] { Redo(); });
}

// Under the model lock.
QString UndoRedo::EntryText(app::TextKey key, bool undo) const {
  const model::Ledger& ledger = context_.models.Changes();
  const model::LedgerEntry* entry = undo ? ledger.NextUndo() : ledger.NextRedo();
  const std::string description =
      entry ? model::DescribeEntry(*entry, context_.models.Working().macros,
                                   context_.language.Index())
            : std::string();
  const std::string text =
      app::FormatText(context_.language.Text(key).toStdString(), {std::string_view(description)});
  // Without an entry the description is empty, and trimming drops the space left beside it.
  return QString::fromStdString(text).trimmed();
}

}  // namespace ui
