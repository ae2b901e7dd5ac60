/*
 * Edits a working copy of the macros inside the assignment dialog. Load() fills the copy from the
 * models, the handlers change it together with the controls and report the change through
 * setModified, and Commit() hands it back. The working copy decides which macro is current; the
 * macro list's index and the action rows follow it, so row n of the action list must stay action n
 * of that macro. Load() itself chooses no macro: that is left to OnPageShown().
 */
#include "ui/dialogs/macro_editor.hpp"

#include <QComboBox>
#include <QLineEdit>

#include "model/macro_action_list.hpp"
#include "model/macro_edit_rules.hpp"
#include "ui/controls/report_ctrl.hpp"
#include "ui/dialogs/action_cell_editor.hpp"
#include "ui/dialogs/action_rows.hpp"
#include "ui/dialogs/composite_controls.hpp"

namespace ui {
namespace {

constexpr double kMacroListPoints = 12;
constexpr double kActionListPoints = 8;

// Usable exactly while a macro is being edited, with the record button.
constexpr int kActionControls[] = {
    composite::kDeleteAction, composite::kClearActions, composite::kMoveToTop,
    composite::kMoveUp,       composite::kMoveDown,     composite::kMoveToBottom,
};

// The macro list and its buttons.
constexpr int kMacroChoice[] = {composite::kMacroList, composite::kAddMacro,
                                composite::kDeleteMacro};

struct Move {
  int id;
  model::ActionMove move;
};

// OnCommand() searches this table first, so a button listed here needs no case in its switch.
constexpr Move kMoves[] = {
    {composite::kMoveToTop, model::ActionMove::ToTop},
    {composite::kMoveUp, model::ActionMove::Up},
    {composite::kMoveDown, model::ActionMove::Down},
    {composite::kMoveToBottom, model::ActionMove::ToBottom},
};

struct Caption {
  int id;
  app::TextKey key;
};

constexpr Caption kCaptions[] = {
    {composite::kMoveToTop, "A_TOP"},      {composite::kMoveUp, "A_UP"},
    {composite::kMoveDown, "A_DOWN"},      {composite::kMoveToBottom, "A_BOTTOM"},
    {composite::kClearActions, "A_CLEAR"}, {composite::kDeleteAction, "A_DELETE"},
};

}  // namespace

// The controls have to be created first, since everything below looks them up by id. The
// connections belong to the controls and not to the editor, so the editor must still exist
// whenever the user can reach them.
MacroEditor::MacroEditor(const CompositeContext& context, Hooks hooks)
    : context_(context), hooks_(std::move(hooks)) {
  CreateCompositeControls(context.controls,
                          {CompositeOwner::MacroEditor, context.services.paths.compositeSkin,
                           context.pictures, context.onCommand});
  ControlHost& c = context.controls;
  if (auto* list = c.ControlAs<QComboBox>(composite::kMacroList)) {
    list->setFont(DialogFont(kMacroListPoints));
    // Only the user's own picks and typing count: the editor changes the list quietly.
    QObject::connect(list, &QComboBox::activated, list, [this](int index) {
      SelectMacro(index);
      context_.setModified();
    });
    // The macro list has to be editable: otherwise it has no line edit to connect to.
    QObject::connect(list->lineEdit(), &QLineEdit::textEdited, list,
                     [this](const QString& text) { EditName(text); });
  }
  if (auto* box = c.ControlAs<QLineEdit>(composite::kLoopCount)) {
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [this](const QString& text) { EditLoopCount(text); });
  }
  if (CReportCtrl* actions = Actions()) {
    actions->setFont(DialogFont(kActionListPoints));
    actions->SetOwnerWindow(&c.Surface());
    cellEditor_ = std::make_unique<ActionCellEditor>(
        *actions, context,
        ActionCellEditor::Hooks{[this] { return working_.CurrentMacro(); }, hooks_.stopRecording,
                                context.setModified});
  }
}

MacroEditor::~MacroEditor() = default;

// The headings of the action list are not among these texts: Load() sets them together with the
// columns.
void MacroEditor::Relabel() {
  const DialogLanguage& l = context_.language;
  ControlHost& c = context_.controls;
  SetLabelFor(c, composite::kLoopLabel, composite::kLoopCount, l.Text("MACRO_CYCLES"));
  SetLabelFor(c, composite::kMacroNameLabel, composite::kMacroList, l.Text("MACRO_NAME_SETTING"));
  SetDialogTooltip(c, composite::kAddMacro, l.Text("MACRO_ADD_PROMPT"));
  SetDialogTooltip(c, composite::kDeleteMacro, l.Text("MACRO_DELETE_PROMPT"));
  if (QWidget* actions = c.Control(composite::kActionList)) {
    actions->setAccessibleName(l.Text("ACC_MACRO_ACTIONS"));
  }
  for (const Caption& caption : kCaptions) {
    const QString text = l.Text(caption.key);
    // The same text serves as the caption and as the tool tip.
    SetDialogCaption(c, caption.id, text, kCaptionPoints, text);
  }
}

void MacroEditor::Load() {
  if (CReportCtrl* actions = Actions()) {
    const DialogLanguage& l = context_.language;
    actions->DeleteRows(kRowAny);
    SetUpActionColumns(*actions, l.Text("MACRO_KEYS_TISHI"), l.Text("MACRO_ACTION_TISHI"),
                       l.Text("MACRO_DELAY_MS"));
  }
  working_.Load(context_.services.models);
  if (auto* list = context_.controls.ControlAs<QComboBox>(composite::kMacroList)) {
    list->clear();
    for (const model::MacroRecord& m : working_.Macros()) {
      // Entries are added in the order of the working copy, so an index in the list is also a
      // macro's position there.
      list->addItem(QString::fromStdU16String(std::u16string(m.Name())));
    }
    // Adding to an empty box selects its first entry; -1 takes that back, so the list shows no
    // macro before one is chosen.
    list->setCurrentIndex(-1);
  }
  if (auto* box = context_.controls.ControlAs<QLineEdit>(composite::kLoopCount)) {
    box->setText(QStringLiteral("1"));
  }
  // Marks that the choice of a macro is still open. The first OnPageShown() clears it, so coming
  // back to the page later keeps the macro the user was editing.
  pending_ = true;
  EnableMacroChoice(true);
  EnableActionControls();
}

void MacroEditor::OnPageShown(bool initialising, uint32_t recordValue) {
  if (initialising) {
    pending_ = false;
    // recordValue is looked up as a macro's id. A negative position becomes 0, so the first macro
    // is shown instead.
    SelectMacro(std::max(model::MacroPositionOfId(working_.Macros(), recordValue), 0));
    return;
  }
  if (!pending_) return;
  pending_ = false;
  // After a load outside initialisation, the first macro is chosen only for a record value of 0;
  // with another value the choice is left alone.
  if (recordValue == 0) SelectMacro(0);
}

void MacroEditor::OnCommand(int id) {
  for (const Move& move : kMoves) {
    if (move.id == id) return MoveAction(move.move);
  }
  switch (id) {
    case composite::kAddMacro:
      return AddMacro();
    case composite::kDeleteMacro:
      return DeleteMacro();
    case composite::kDeleteAction:
      return DeleteAction();
    case composite::kClearActions:
      return ClearActions();
    default:
      return;
  }
}

// The model inserts first and tells where the action went; the list then gets a row at that same
// index, which keeps rows and actions in step. Without a current macro the action is dropped.
void MacroEditor::InsertRecorded(const model::MacroAction& action, bool measuredDelays) {
  model::MacroRecord* macro = working_.CurrentMacro();
  CReportCtrl* actions = Actions();
  if (macro == nullptr || actions == nullptr) return;
  // This is -1 when no row is selected.
  const int before = SelectedRow();
  const std::optional<int> row =
      model::InsertRecordedAction(*macro, before, action, measuredDelays);
  if (!row) return;  // the macro holds all the actions it may
  ActionKeyNames names(context_.language.Index());
  InsertActionRow(*actions, *row, macro->actions[static_cast<std::size_t>(*row)], names);
  // The row above is written again from the macro, so it is right even if the insertion changed
  // that action. Row 0 has none above it.
  if (*row > 0) {
    const int previous = *row - 1;
    ShowActionRow(*actions, previous, macro->actions[static_cast<std::size_t>(previous)], names);
  }
  // The next recorded action is placed relative to the selected row, so selecting the new one lets
  // a recording continue from it.
  SelectRow(*row);
  context_.setModified();
}

void MacroEditor::EnableMacroChoice(bool on) {
  for (int id : kMacroChoice) {
    if (QWidget* control = context_.controls.Control(id)) control->setEnabled(on);
  }
}

// The delay edit that ends here may ask a question; a dialog closing under it commits nothing.
void MacroEditor::Commit() {
  // An open cell edit is ended and kept before the working copy is handed over, so that a delay
  // still being typed is included.
  if (CReportCtrl* actions = Actions()) actions->EndCellEdit(true);
  if (platform::ClosingAfterQuestions(context_.controls.Surface())) return;
  working_.Commit(context_.services.models);
}

void MacroEditor::Free() {
  if (CReportCtrl* actions = Actions()) {
    // The edit is ended, its value discarded, before the rows it belongs to are deleted.
    actions->EndCellEdit(false);
    actions->DeleteRows(kRowAny);
  }
  if (auto* list = context_.controls.ControlAs<QComboBox>(composite::kMacroList)) list->clear();
  working_.Clear();
}

// Reads the box, not the macro; a missing box counts as empty text, which the parser turns into a
// count.
uint8_t MacroEditor::LoopCount() const {
  const auto* box = context_.controls.ControlAs<QLineEdit>(composite::kLoopCount);
  return model::ParseLoopCount(box ? box->text().toStdString() : std::string()).loopCount;
}

void MacroEditor::SelectMacro(int position) {
  working_.Select(position);
  if (auto* list = context_.controls.ControlAs<QComboBox>(composite::kMacroList)) {
    // The index is read back from the working copy instead of taken from the argument, so the list
    // shows what was really selected.
    list->setCurrentIndex(working_.Current());
  }
  ShowMacro();
}

// Without a current macro the action list is emptied by an empty span, while the loop count box
// keeps its text.
void MacroEditor::ShowMacro() {
  CReportCtrl* actions = Actions();
  const model::MacroRecord* macro = working_.CurrentMacro();
  if (actions) {
    FillActionRows(*actions, macro ? macro->UsedActions() : std::span<const model::MacroAction>(),
                   context_.language.Index());
  }
  if (macro) {
    if (auto* box = context_.controls.ControlAs<QLineEdit>(composite::kLoopCount)) {
      box->setText(QString::number(macro->loopCount));
    }
  }
  EnableActionControls();
}

// Recording is switched along with the action buttons, since a recorded action needs a current
// macro to go into.
void MacroEditor::EnableActionControls() {
  const bool current = working_.CurrentMacro() != nullptr;
  for (int id : kActionControls) {
    if (QWidget* control = context_.controls.Control(id)) control->setEnabled(current);
  }
  hooks_.enableRecording(current);
}

void MacroEditor::AddMacro() {
  const std::string prefix = context_.language.Text("MACRO_NEW_PREFIX").toStdString();
  // A notice means that nothing was added; the user is told why and the list stays as it was.
  if (const std::optional<model::Notice> notice = working_.Add(prefix)) {
    ShowNotice(*notice);
    return;
  }
  if (auto* list = context_.controls.ControlAs<QComboBox>(composite::kMacroList)) {
    // The entry goes to the end of the list, so the new macro must also be the last in the working
    // copy, or index and position would part.
    list->addItem(QString::fromStdU16String(std::u16string(working_.CurrentMacro()->Name())));
  }
  SelectMacro(working_.Current());
  context_.setModified();
}

// A macro that keys are given is deleted only when the user says so; the keys lose it at Apply.
void MacroEditor::DeleteMacro() {
  if (working_.CurrentMacro() == nullptr) return;
  if (working_.CurrentNeedsDeleteConfirmation(context_.services.models)) {
    const platform::PromptAnswer answer = context_.prompts.Message(
        &context_.controls.Surface(), context_.language.Text("MACRO_DELETE_CONFIRM_OF_KEYS"),
        QString(), platform::PromptButtons::YesNoDefaultNo, platform::PromptIcon::Question);
    if (answer != platform::PromptAnswer::Yes) return;
  }
  // The position is taken before the deletion, which changes what Current() returns, and is still
  // needed to remove the right entry.
  const int deleted = working_.Current();
  working_.DeleteCurrent();
  if (auto* list = context_.controls.ControlAs<QComboBox>(composite::kMacroList)) {
    list->removeItem(deleted);
  }
  // Removing an entry can move the list's own index, so the selection is set again from the
  // working copy, and the action rows with it.
  SelectMacro(working_.Current());
  context_.setModified();
}

// The text typed into the macro list renames the macro being edited, or, into an empty list,
// makes the first macro.
void MacroEditor::EditName(const QString& text) {
  auto* list = context_.controls.ControlAs<QComboBox>(composite::kMacroList);
  const model::NameEdit edit = working_.EditName(text.toStdU16String());
  if (list != nullptr && edit == model::NameEdit::Renamed) {
    // Setting the entry's text puts it into the field again: the cursor stays where it was.
    const int cursor = list->lineEdit()->cursorPosition();
    list->setItemText(working_.Current(), text);
    list->lineEdit()->setCursorPosition(cursor);
  } else if (list != nullptr && edit == model::NameEdit::Created) {
    list->addItem(text);
    // The first macro has no rows shown and its buttons are still disabled; selecting it fills the
    // list and enables them.
    SelectMacro(working_.Current());
  }
  context_.setModified();
}

// Below 1 is 1 and above 255 is 255, and the box shows it.
void MacroEditor::EditLoopCount(const QString& text) {
  const model::LoopCountEntry entry = model::ParseLoopCount(text.toStdString());
  // The box is written only when the parser asks for it, so ordinary typing keeps its cursor.
  // Typing 300 stores 255 and shows 255. setText() does not emit textEdited, so this does not call
  // itself.
  if (entry.rewrite) {
    if (auto* box = context_.controls.ControlAs<QLineEdit>(composite::kLoopCount)) {
      box->setText(QString::number(entry.loopCount));
    }
  }
  working_.SetLoopCount(entry.loopCount);
  context_.setModified();
}

void MacroEditor::DeleteAction() {
  model::MacroRecord* macro = working_.CurrentMacro();
  CReportCtrl* actions = Actions();
  const int row = SelectedRow();
  // The model decides: the row is deleted only when the action was, so a refusal leaves both
  // alone.
  if (macro == nullptr || actions == nullptr || !model::DeleteAction(*macro, row)) return;
  actions->DeleteRow(row, true);
  context_.setModified();
}

void MacroEditor::ClearActions() {
  model::MacroRecord* macro = working_.CurrentMacro();
  CReportCtrl* actions = Actions();
  // With no rows there is nothing to lose, so the question is not asked.
  if (macro == nullptr || actions == nullptr || actions->RowCount() == 0) return;
  const platform::PromptAnswer answer = context_.prompts.Message(
      &context_.controls.Surface(), context_.language.Text("MACRO_ACTION_CLEAR_CONFIRM"), QString(),
      platform::PromptButtons::YesNoDefaultNo, platform::PromptIcon::Question);
  if (answer != platform::PromptAnswer::Yes) return;
  model::ClearActions(*macro);
  actions->DeleteRows(kRowAny);
  context_.setModified();
}

// The selected action moves with its delay.
void MacroEditor::MoveAction(model::ActionMove move) {
  model::MacroRecord* macro = working_.CurrentMacro();
  CReportCtrl* actions = Actions();
  const int row = SelectedRow();
  if (macro == nullptr || actions == nullptr || row < 0) return;
  // The model returns the action's new index and the row is moved to that same place.
  const int moved = model::MoveAction(*macro, row, move);
  actions->MoveRow(row, moved);
  actions->EnsureRowVisible(moved);
  // The click on a move button may have taken the focus, so it is given back to the list.
  actions->setFocus();
  context_.setModified();
}

// The row becomes the only selected one and is scrolled into view.
void MacroEditor::SelectRow(int row) {
  // The action list must exist here; InsertRecorded() has tested it before calling.
  CReportCtrl* actions = Actions();
  // The search starts before the first row and goes on from the row just unselected, until -1 says
  // that no selected row is left.
  for (int selected = actions->FindNextRow(kRowSelected, -1); selected >= 0;
       selected = actions->FindNextRow(kRowSelected, selected)) {
    actions->SetRowState(selected, kRowUnselected);
  }
  actions->SetRowState(row, kRowSelected | kRowFocused);
  actions->EnsureRowVisible(row);
}

// The first selected row, or -1 when there is none or no action list.
int MacroEditor::SelectedRow() const {
  const CReportCtrl* actions = Actions();
  return actions ? actions->FindNextRow(kRowSelected, -1) : -1;
}

void MacroEditor::ShowNotice(const model::Notice& notice) {
  context_.prompts.Message(
      &context_.controls.Surface(),
      QString::fromStdString(model::NoticeText(notice, context_.language.Index())), QString(),
      platform::PromptButtons::Ok, platform::PromptIcon::Warning);
}

// Looked up at each use and possibly null, so callers test it or, like SelectRow(), rely on a
// caller that has.
CReportCtrl* MacroEditor::Actions() const {
  return context_.controls.ControlAs<CReportCtrl>(composite::kActionList);
}

}  // namespace ui
