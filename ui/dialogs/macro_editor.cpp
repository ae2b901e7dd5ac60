#include "ui/dialogs/macro_editor.hpp"

#include <QComboBox>
#include <QLineEdit>

#include "model/macro_edit_rules.hpp"
#include "ui/controls/report_ctrl.hpp"
#include "ui/dialogs/action_rows.hpp"
#include "ui/dialogs/composite_controls.hpp"

namespace ui {
namespace {

constexpr double kMacroListPoints = 12;
constexpr double kActionListPoints = 8;

// Usable exactly while a macro is being edited.
constexpr int kActionControls[] = {
    composite::kRecord, composite::kDeleteAction, composite::kClearActions, composite::kMoveToTop,
    composite::kMoveUp, composite::kMoveDown,     composite::kMoveToBottom,
};

}  // namespace

MacroEditor::MacroEditor(const CompositeContext& context) : context_(context) {
  CreateCompositeControls(context.controls,
                          {CompositeOwner::MacroEditor, context.services.paths.compositeSkin,
                           context.pictures, context.onCommand});
  ControlHost& c = context.controls;
  if (auto* list = c.ControlAs<QComboBox>(composite::kMacroList)) {
    list->setFont(DialogFont(kMacroListPoints));
    QObject::connect(list, &QComboBox::activated, list, [this](int index) { SelectMacro(index); });
  }
  if (CReportCtrl* actions = Actions()) {
    actions->setFont(DialogFont(kActionListPoints));
    actions->SetOwnerWindow(&c.Surface());
  }
}

void MacroEditor::Relabel() {
  const DialogLanguage& l = context_.language;
  ControlHost& c = context_.controls;
  SetLabelText(c, composite::kLoopLabel, l.Text("MACRO_CYCLES"));
  SetLabelText(c, composite::kMacroNameLabel, l.Text("MACRO_NAME_SETTING"));
  struct Caption {
    int id;
    const char* key;
  };
  constexpr Caption kCaptions[] = {
      {composite::kMoveToTop, "A_TOP"},      {composite::kMoveUp, "A_UP"},
      {composite::kMoveDown, "A_DOWN"},      {composite::kMoveToBottom, "A_BOTTOM"},
      {composite::kClearActions, "A_CLEAR"}, {composite::kDeleteAction, "A_DELETE"},
  };
  for (const Caption& caption : kCaptions) {
    const QString text = l.Text(caption.key);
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
      list->addItem(QString::fromStdU16String(std::u16string(m.Name())));
    }
    list->setCurrentIndex(-1);
  }
  if (auto* box = context_.controls.ControlAs<QLineEdit>(composite::kLoopCount)) {
    box->setText(QStringLiteral("1"));
  }
  pending_ = true;
  EnableActionControls();
}

void MacroEditor::OnPageShown(bool initialising, uint32_t recordValue) {
  if (initialising) {
    pending_ = false;
    SelectMacro(std::max(model::MacroPositionOfId(working_.Macros(), recordValue), 0));
    return;
  }
  if (!pending_) return;
  pending_ = false;
  if (recordValue == 0) SelectMacro(0);
}

model::MacroCommitResult MacroEditor::Commit() {
  return working_.Commit(context_.services.models);
}

void MacroEditor::Free() {
  if (CReportCtrl* actions = Actions()) actions->DeleteRows(kRowAny);
  if (auto* list = context_.controls.ControlAs<QComboBox>(composite::kMacroList)) list->clear();
  working_.Clear();
}

uint8_t MacroEditor::LoopCount() const {
  const auto* box = context_.controls.ControlAs<QLineEdit>(composite::kLoopCount);
  return model::ParseLoopCount(box ? box->text().toStdString() : std::string()).loopCount;
}

void MacroEditor::SelectMacro(int position) {
  working_.Select(position);
  if (auto* list = context_.controls.ControlAs<QComboBox>(composite::kMacroList)) {
    list->setCurrentIndex(working_.Current());
  }
  ShowMacro();
}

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

void MacroEditor::EnableActionControls() {
  const bool current = working_.CurrentMacro() != nullptr;
  for (int id : kActionControls) {
    if (QWidget* control = context_.controls.Control(id)) control->setEnabled(current);
  }
}

CReportCtrl* MacroEditor::Actions() const {
  return context_.controls.ControlAs<CReportCtrl>(composite::kActionList);
}

}  // namespace ui
