#include "ui/dialogs/assignment_dlg.hpp"

#include <QKeyEvent>

#include "app/language.hpp"
#include "device/command_numbers.hpp"
#include "model/key_assignment.hpp"
#include "model/page_assignment.hpp"
#include "platform/launcher.hpp"
#include "ui/dialogs/choice_pages.hpp"
#include "ui/dialogs/dialog_placement.hpp"
#include "ui/dialogs/macro_editor.hpp"
#include "ui/dialogs/macro_recorder.hpp"
#include "ui/dialogs/page_frame.hpp"
#include "ui/dialogs/single_key_page.hpp"

namespace ui {
namespace {

// Guards the casts to std::size_t where the profile indexes the model's tables: a negative one
// would become a huge index.
bool IsProfile(int profile) {
  return profile >= 0 && profile < device::kProfileCount;
}

}  // namespace

Zelvor_DlgComposite::Zelvor_DlgComposite(const AssignmentContext& context, QWidget* parent)
    : CBaseDialog(parent, context.paths.compositeSkin, context.paths.skinsDir,
                  MissingPicture::Refuse),
      context_(context),
      keyboard_(*this, context.clock),
      prompts_(context.prompts, keyboard_) {
  Messages().Handle(app::kLanguageMessage, [this](platform::WParam w, platform::LParam l) {
    // Before the first opening there is nothing to relabel, so the answer is 0. No change is lost
    // by that, as OnInitDialog asks for the language index itself.
    if (w != app::kLanguageTag || !singleKey_) return platform::LResult{0};
    Relabel(static_cast<int>(l));
    return platform::LResult{1};
  });
}

// Defined here because the unique_ptr members need the complete part classes to delete them.
// Members go in reverse order of declaration: the recorder before the editor it refers to, and the
// parts before partContext_.
Zelvor_DlgComposite::~Zelvor_DlgComposite() = default;

void Zelvor_DlgComposite::Preload(const app::ProgramPaths& paths) {
  CompositePictures::Preload(paths);
}

int Zelvor_DlgComposite::Open(const AssignmentTarget& target) {
  if (IsOpen()) return Rejected;
  target_ = target;
  macroEditMode_ = target.controlId == kMacroEditControl;
  return exec();
}

bool Zelvor_DlgComposite::CloseIfOpen() {
  platform::CloseAfterQuestions(*this, platform::WhoseQuestions::OfTheWindow, [this] {
    if (IsOpen()) reject();
  });
  return true;
}

// Pictures not decoded ahead are decoded now, on two threads.
std::optional<std::filesystem::path> Zelvor_DlgComposite::LoadPictures() {
  CompositePictures::Preload(context_.paths);
  if (auto missing = CBaseDialog::LoadPictures()) return missing;
  pictures_ = CompositePictures::Load(context_.paths.skinsDir);
  return pictures_.Missing(context_.paths.skinsDir);
}

// The opening, in order. The controls are made at the first opening and kept; everything they
// show is set afresh at each.
void Zelvor_DlgComposite::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  ++openCount_;
  if (!singleKey_) CreateParts();
  language_.SetIndex(context_.languageIndex());
  macroEditor_->Load();
  recorder_->Load();
  singleKey_->Reset();
  choices_->Reset();
  ReadTarget();
  frame_->SetMacroEditMode(macroEditMode_);
  if (macroEditMode_) pageKind_ = model::kKindMacro;
  singleKey_->ShowRecord(pageKind_, initialValue_);
  ShowPage(true);
  SetModified(false);
  PlaceBesideTarget();
  Messages().Send(app::kLanguageMessage, app::kLanguageTag, context_.languageIndex());
}

void Zelvor_DlgComposite::CreateParts() {
  setPalette(DialogPalette());
  partContext_ = std::make_unique<CompositeContext>(
      CompositeContext{*this, context_, prompts_, pictures_, language_, keyboard_,
                       [this](int id) { OnCommand(id); }, [this] { SetModified(true); }});
  frame_ = std::make_unique<PageFrame>(*partContext_);
  singleKey_ = std::make_unique<SingleKeyPage>(*partContext_);
  choices_ = std::make_unique<ChoicePages>(*partContext_);
  // The hooks look up recorder_ when called, not now, which lets the editor be made before the
  // recorder that needs it. They must not be called until recorder_ is set.
  macroEditor_ = std::make_unique<MacroEditor>(
      *partContext_, MacroEditor::Hooks{[this] { recorder_->Stop(); },
                                        [this](bool on) { recorder_->Enable(on); }});
  recorder_ = std::make_unique<MacroRecorder>(*partContext_, *macroEditor_);
}

void Zelvor_DlgComposite::OnCommand(int id) {
  if (const std::optional<uint16_t> kind = TabKind(id)) return SwitchTab(*kind);
  switch (id) {
    case composite::kClear:
      return Clear();
    case composite::kDisable:
      return Disable();
    case composite::kOnScreenKeyboard:
      return frame_->StartOnScreenKeyboard();
    case composite::kKeyboardBox:
    case composite::kMouseBox:
      singleKey_->Choose(id == composite::kKeyboardBox);
      pageKind_ = model::kKindKey;
      return;
    case composite::kRecord:
      return recorder_->Toggle();
    case composite::kRecordDelay:
      return recorder_->ToggleRecordDelay();
    case composite::kApply:
      return Apply();
    case composite::kOk:
      return accept();
    case composite::kCancel:
      return reject();
    default:
      macroEditor_->OnCommand(id);
      return;
  }
}

// The record of the profile the dialog was opened for; without a profile, an unassigned key.
void Zelvor_DlgComposite::ReadTarget() {
  pageKind_ = model::kKindDefault;
  initialValue_ = 0;
  const int profile = target_.profile;
  if (!IsProfile(profile) || target_.row < 0 || target_.row >= model::kKeyMatrixRecords) return;
  const model::Models::Lock lock = context_.models.LockModel();
  const model::KeyAssignment& record =
      context_.models.Working()
          .image.tables[static_cast<std::size_t>(profile)][static_cast<std::size_t>(target_.row)];
  pageKind_ = record.kind;
  initialValue_ = record.value;
}

void Zelvor_DlgComposite::PlaceBesideTarget() {
  if (!ProgramPlacesDialogs()) return;
  if (const std::optional<QPoint> at =
          DialogPosition(macroEditMode_ ? nullptr : target_.keyButton, size())) {
    move(*at);
  }
}

void Zelvor_DlgComposite::Relabel(int languageIndex) {
  language_.SetIndex(languageIndex);
  frame_->Relabel(macroEditMode_);
  singleKey_->Relabel();
  choices_->Relabel();
  macroEditor_->Relabel();
  recorder_->Relabel();
}

void Zelvor_DlgComposite::SwitchTab(uint16_t kind) {
  // The single-key page stands for a key whether or not one is captured yet, or disabled.
  const bool shown = kind == model::kKindKey
                         ? pageKind_ == model::kKindKey || pageKind_ == model::kKindDefault ||
                               pageKind_ == model::kKindDisabled
                         : pageKind_ == kind;
  if (shown) return;
  pageKind_ = kind;
  ShowPage(false);
  SetModified(true);
}

void Zelvor_DlgComposite::ShowPage(bool initialising) {
  const Page page = PageOfKind(pageKind_);
  // Capture and recording are stopped before a page that does not use them appears.
  if (page != Page::SingleKey) keyboard_.Stop();
  if (page != Page::Macro) recorder_->Stop();
  frame_->Show(page);
  switch (page) {
    case Page::Macro:
      macroEditor_->OnPageShown(initialising, initialValue_);
      break;
    case Page::Media:
    case Page::Function:
      // The record's value is selected only at the opening; a later tab switch keeps what the list
      // has selected.
      if (initialising) choices_->Select(pageKind_, initialValue_);
      choices_->Focus(pageKind_);
      break;
    default:
      keyboard_.Start([this](const platform::KeyMessage& message) { return OnKey(message); });
      singleKey_->Show(pageKind_);
      singleKey_->Focus();
      break;
  }
}

void Zelvor_DlgComposite::Clear() {
  SwitchTab(model::kKindKey);
  if (pageKind_ == model::kKindDefault) return;
  singleKey_->Clear();
  pageKind_ = model::kKindDefault;
}

// The single-key page says the key is disabled until a key is captured or a box is clicked.
void Zelvor_DlgComposite::Disable() {
  SwitchTab(model::kKindKey);
  singleKey_->ShowDisabled();
  if (pageKind_ == model::kKindDisabled) return;
  pageKind_ = model::kKindDisabled;
  SetModified(true);
}

bool Zelvor_DlgComposite::OnKey(const platform::KeyMessage& message) {
  const model::KeyCapture capture = singleKey_->OnKey(message);
  if (capture.captured != model::kNoKey) {
    pageKind_ = model::kKindKey;
    SetModified(true);
  }
  return !capture.passOn;
}

// Apply writes the model only. The macros go first: a key given a macro is given it by its id in
// the committed list.
void Zelvor_DlgComposite::Apply() {
  recorder_->Stop();
  macroEditor_->Commit();
  if (Closing()) return;
  const int profile = target_.profile;
  if (!IsProfile(profile)) {
    prompts_.Message(this, language_.Text("APPLY_PROMPT"), QString(), platform::PromptButtons::Ok,
                     platform::PromptIcon::Warning);
    return;
  }
  WriteAssignment(profile);
  SetModified(false);
}

void Zelvor_DlgComposite::WriteAssignment(int profile) {
  model::PageState page;
  page.pageKind = pageKind_;
  page.singleKey = singleKey_->Choice(target_.row);
  page.macrosListed = macroEditor_->HasMacros();
  page.macroId = model::MacroIdAt(context_.models, macroEditor_->Current());
  page.loopCount = macroEditor_->LoopCount();
  // A list that selects nothing (the record held a value outside it) keeps the record's value.
  const auto listed = [this](uint16_t kind) {
    return choices_->Selected(kind).value_or(static_cast<int>(initialValue_));
  };
  page.mediaIndex = listed(model::kKindMedia);
  page.functionIndex = listed(model::kKindFunction);
  // No result leaves the record as it is.
  if (const auto write = model::AssignmentOfPage(target_.row, page)) {
    model::SetAssignment(context_.models, profile, target_.row, write->kind, write->aux,
                         write->value);
  }
}

// A dialog closed while Apply asked a question is closed by that close, as Cancel.
void Zelvor_DlgComposite::accept() {
  if (!IsOpen()) return CBaseDialog::accept();
  Apply();
  if (Closing()) return;
  CloseSteps();
  CBaseDialog::accept();
}

void Zelvor_DlgComposite::reject() {
  if (IsOpen()) CloseSteps();
  CBaseDialog::reject();
}

bool Zelvor_DlgComposite::Closing() const {
  return platform::ClosingAfterQuestions(*this);
}

void Zelvor_DlgComposite::CloseSteps() {
  keyboard_.Stop();
  recorder_->Stop();
  macroEditor_->Free();
  SetModified(false);
  --openCount_;
}

// Needs frame_, so it may be called only once CreateParts has run.
void Zelvor_DlgComposite::SetModified(bool on) {
  modified_ = on;
  frame_->EnableApply(on);
}

// Enter and Escape never close the dialog; F1 is help, except while a recording runs.
void Zelvor_DlgComposite::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->accept();
      return;
    case Qt::Key_F1:
      // The recorder is null until the first opening.
      if (!recorder_ || !recorder_->Recording()) OpenHelp();
      event->accept();
      return;
    default:
      CBaseDialog::keyPressEvent(event);
  }
}

void Zelvor_DlgComposite::OpenHelp() {
  // A help page that cannot be opened leaves nothing to tell: the desktop says so itself.
  platform::CurrentLauncher().Open((context_.paths.helpDir / app::kHelpPage).string(),
                                   context_.paths.helpDir);
}

}  // namespace ui
