/*
 * Builds the dialog's widgets from one table and switches their visibility by page. Each part of
 * the dialog calls CreateCompositeControls with its owner value; the matching rows become widgets
 * of the row's kind, are placed by the row's skin key and registered in the ControlHost under the
 * row's id. ShowPageControls later walks the same table and finds the widgets by those ids. A new
 * control therefore needs a row here with the right owner and page, and no further creation code
 * unless its kind is new.
 */
#include "ui/dialogs/composite_controls.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "app/skin_layout.hpp"
#include "ui/controls/accessible_controls.hpp"
#include "ui/controls/color_static.hpp"
#include "ui/controls/control_host.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/report_ctrl.hpp"
#include "ui/controls/skin_placement.hpp"
#include "ui/dialogs/composite_pictures.hpp"
#include "ui/dialogs/composite_texts.hpp"

namespace ui {
namespace {

// The labels' text colour over the dark skin.
constexpr QColor kLabelColour{0xE4, 0xE4, 0xE4};

// Owner and page are independent: the owner decides which call creates the control, the page when
// it is visible. Rows that name no picture set draw from PictureSet::Key. Within one owner, the
// row order is also the order of creation.
std::vector<CompositeControl> BuildControls() {
  using K = CompositeKind;
  using O = CompositeOwner;
  using P = PictureSet;
  namespace c = composite;
  return {
      {c::kBackdrop, K::Picture, "CONTROL_MASK", Page::Frame, O::Dialog},
      {c::kTitle, K::Picture, "CONTROL_TITLE", Page::Frame, O::Dialog},
      {c::kOnScreenKeyboard, K::Button, "CONTROL_OSK", Page::Frame, O::Dialog},
      {c::kDisable, K::Button, "CONTROL_DISABLE", Page::Frame, O::Dialog},
      {c::kClear, K::Button, "CONTROL_CLEAR", Page::Frame, O::Dialog},
      {c::kSingleKeyTab, K::Button, "CONTROL_KEY", Page::Frame, O::Dialog},
      {c::kMacroTab, K::Button, "CONTROL_MACRO", Page::Frame, O::Dialog},
      {c::kMediaTab, K::Button, "CONTROL_MEDIA", Page::Frame, O::Dialog},
      {c::kFunctionTab, K::Button, "CONTROL_FUNCTION", Page::Frame, O::Dialog},
      {c::kOk, K::Button, "CONTROL_OK", Page::Frame, O::Dialog},
      {c::kCancel, K::Button, "CONTROL_CANCEL", Page::Frame, O::Dialog},
      // The skin names the place Apply has always had.
      {c::kApply, K::Button, "CONTROL_APPLY", Page::Frame, O::Dialog},
      {c::kHeading, K::Label, "KEY_SETTING", Page::Frame, O::Dialog},

      {c::kSingleKeyLabel, K::Label, "TISHI_SINGLE_STATIC", Page::SingleKey, O::SingleKey},
      {c::kKeyboardBox, K::CheckBox, "FUNC_KEY_RADIO_KB", Page::SingleKey, O::SingleKey},
      {c::kKeyboardBoxLabel, K::Label, "FUNC_KEY_RADIO_KB_STATIC", Page::SingleKey, O::SingleKey},
      {c::kCaptureBox, K::Field, "FUNC_KEY_INPUT", Page::SingleKey, O::SingleKey},
      {c::kMouseBox, K::CheckBox, "FUNC_KEY_RADIO_MOU", Page::SingleKey, O::SingleKey},
      {c::kMouseBoxLabel, K::Label, "FUNC_KEY_RADIO_MOU_STATIC", Page::SingleKey, O::SingleKey},
      // The skin names the place the mouse list has always had.
      {c::kMouseList, K::List, "FUNC_MOUSE_SELECT", Page::SingleKey, O::SingleKey},

      {c::kMediaLabel, K::Label, "MEDIA_SETTING_TISHI", Page::Media, O::Choices},
      {c::kMediaList, K::List, "FUNC_MEDIA_SELECT", Page::Media, O::Choices},
      {c::kFunctionLabel, K::Label, "FUNCTION_KEY_SETTING_TISHI", Page::Function, O::Choices},
      {c::kFunctionList, K::List, "FUNC_FUNCTION_SELECT", Page::Function, O::Choices},

      {c::kMacroNameLabel, K::Label, "MARCO_NAME_SETTING", Page::Macro, O::MacroEditor},
      {c::kMacroList, K::NameList, "FUNC_MACRO_LIST", Page::Macro, O::MacroEditor},
      {c::kAddMacro, K::Button, "FUNC_MACRO_ADD", Page::Macro, O::MacroEditor, P::Macro},
      {c::kDeleteMacro, K::Button, "FUNC_MACRO_DELETE", Page::Macro, O::MacroEditor, P::Macro},
      {c::kActionList, K::Report, "FUNC_MACRO_LIST2", Page::Macro, O::MacroEditor},
      {c::kMoveToTop, K::Button, "FUNC_MACRO_UP_TOP", Page::Macro, O::MacroEditor, P::Macro},
      {c::kMoveUp, K::Button, "FUNC_MACRO_UP", Page::Macro, O::MacroEditor, P::Macro},
      {c::kMoveDown, K::Button, "FUNC_MACRO_DOWN", Page::Macro, O::MacroEditor, P::Macro},
      {c::kMoveToBottom, K::Button, "FUNC_MACRO_DOWN_BOTTOM", Page::Macro, O::MacroEditor,
       P::Macro},
      {c::kDeleteAction, K::Button, "FUNC_MACRO_DELETE2", Page::Macro, O::MacroEditor, P::Macro},
      {c::kClearActions, K::Button, "FUNC_MACRO_CLEAR", Page::Macro, O::MacroEditor, P::Macro},
      // The loop caption shows on every page; the skin keeps its place clear of the others.
      {c::kLoopLabel, K::Label, "FUNC_MACRO_CYCLES_PROMPT", Page::Frame, O::MacroEditor},
      {c::kLoopCount, K::Field, "FUNC_MACRO_CYCLES", Page::Macro, O::MacroEditor},

      {c::kRecord, K::Button, "FUNC_MACRO_RECORD", Page::Macro, O::Recorder, P::Macro},
      {c::kRecordDelay, K::CheckBox, "FUNC_MACRO_RECORD_DELAY", Page::Macro, O::Recorder},
      {c::kRecordDelayLabel, K::Label, "FUNC_MACRO_RECORD_DELAY2", Page::Macro, O::Recorder},
  };
}

// Serves both Button and Picture rows, since a picture is a button that never gets its click
// connected.
void CreateButton(ControlHost& controls, const CompositeControl& c,
                  const CompositeCreation& creation) {
  auto& button = controls.AddControl<CPngButton>(c.id);
  PlaceSkinned(button, creation.skinFile, app::kSkinButtons, c.skinKey,
               creation.pictures.ButtonLook(c.pictures));
  if (c.kind == CompositeKind::Picture) {
    // Disabled, it takes no clicks or focus. It does not turn grey, because the Picture rows use
    // the Key set, whose disabled file is its normal one.
    button.setEnabled(false);
    SetAccessibleRole(button, AccessibleRole::Picture);
    return;
  }
  // Calling an empty std::function throws, so without a handler nothing is connected.
  if (creation.onClick) {
    // The lambda copies the handler and the id because the creation struct may be a temporary that
    // is gone once the constructor calling it returns. The button as context object ends the
    // connection when the button is destroyed.
    QObject::connect(&button, &QAbstractButton::clicked, &button,
                     [onClick = creation.onClick, id = c.id] { onClick(id); });
  }
}

// The box gets no caption here; its text is a separate Label row. The clicked signal comes from
// the user's clicks and not from setChecked, so code may set the box without triggering a command.
void CreateCheckBox(ControlHost& controls, const CompositeControl& c,
                    const CompositeCreation& creation) {
  auto& box = controls.AddControl<QCheckBox>(c.id);
  PlaceControl(box, creation.skinFile, app::kSkinButtons, c.skinKey);
  if (creation.onClick) {
    QObject::connect(&box, &QAbstractButton::clicked, &box,
                     [onClick = creation.onClick, id = c.id] { onClick(id); });
  }
}

// Creates the kinds that need neither pictures nor a click handler, and leaves the placing to the
// caller.
QWidget& CreateField(ControlHost& controls, const CompositeControl& c) {
  switch (c.kind) {
    case CompositeKind::Label: {
      auto& label = controls.AddControl<ColorStatic>(c.id);
      label.SetTextColor(kLabelColour);
      label.setFont(DialogFont(kLabelPoints));
      return label;
    }
    case CompositeKind::Field:
      return controls.AddControl<QLineEdit>(c.id);
    case CompositeKind::NameList: {
      auto& list = controls.AddControl<QComboBox>(c.id);
      // This must come before setCompleter: a combo box has no line edit until it is editable, and
      // becoming editable installs the default completer that is removed below.
      list.setEditable(true);
      // The list's entries change only as the editor says; Enter adds nothing. The name is what
      // is typed: no other entry is completed into it.
      list.setInsertPolicy(QComboBox::NoInsert);
      list.setCompleter(nullptr);
      return list;
    }
    case CompositeKind::Report:
      return controls.AddControl<CReportCtrl>(c.id);
    // Only List rows arrive here, as the caller handles buttons, pictures and check boxes itself.
    default:
      return controls.AddControl<QComboBox>(c.id);
  }
}

}  // namespace

// The table is built on the first call and stays unchanged afterwards, so references to its rows
// remain valid.
const std::vector<CompositeControl>& CompositeControls() {
  static const std::vector<CompositeControl> controls = BuildControls();
  return controls;
}

// Call it once per owner, before anything looks up that owner's controls.
void CreateCompositeControls(ControlHost& controls, const CompositeCreation& creation) {
  for (const CompositeControl& c : CompositeControls()) {
    if (c.owner != creation.owner) continue;
    switch (c.kind) {
      case CompositeKind::Button:
      case CompositeKind::Picture:
        CreateButton(controls, c, creation);
        break;
      case CompositeKind::CheckBox:
        CreateCheckBox(controls, c, creation);
        break;
      default:
        PlaceControl(CreateField(controls, c), creation.skinFile, app::kSkinButtons, c.skinKey);
        break;
    }
  }
  // Runs after every part's creation, so the backdrop ends up beneath its siblings whichever part
  // is created first. It is null as long as the Dialog's own rows have not been created.
  if (QWidget* backdrop = controls.Control(composite::kBackdrop)) backdrop->lower();
}

// Frame rows are skipped rather than shown, so they keep the visibility they have. For Page::Media
// the media label and list appear, the single-key, macro and function rows are hidden, and the
// loop caption, a Frame row owned by the macro editor, is left alone. Passing Page::Frame would
// hide every page's controls, since no remaining row matches it.
void ShowPageControls(ControlHost& controls, Page page) {
  for (const CompositeControl& c : CompositeControls()) {
    if (c.page == Page::Frame) continue;
    if (QWidget* control = controls.Control(c.id)) control->setVisible(c.page == page);
  }
}

}  // namespace ui
