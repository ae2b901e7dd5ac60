// The assignment dialog: what one key of the active profile does, on four pages behind tab
// buttons (a single key or mouse function, a macro, a multimedia function, a keyboard function),
// and the program's macro editor. One instance lives with the main window and is reused for every
// opening. It edits the working model only: Apply and OK write the shown page's assignment and the
// edited macros into the model, and the main window's Apply takes them to the keyboard.
//
// The dialog keeps its life, its pages and Apply; the pages' work is done by its parts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/key_message.hpp"
#include "ui/controls/base_dialog.hpp"
#include "ui/dialogs/assignment_context.hpp"
#include "ui/dialogs/capture_pausing_prompts.hpp"
#include "ui/dialogs/composite_context.hpp"
#include "ui/dialogs/composite_controls.hpp"

namespace ui {

class ChoicePages;
class MacroEditor;
class MacroRecorder;
class PageFrame;
class SingleKeyPage;

class Zelvor_DlgComposite final : public CBaseDialog {
 public:
  Zelvor_DlgComposite(const AssignmentContext& context, QWidget* parent = nullptr);
  ~Zelvor_DlgComposite() override;

  // Starts decoding the dialog's pictures on a thread of their own, so that its first opening
  // finds them ready. For a time when the program has nothing else to do.
  static void Preload(const app::ProgramPaths& paths);

  // Opens the dialog for the target and returns when it has closed: Accepted after OK, Rejected
  // after Cancel, or at once when a picture of the dialog is missing (the user is told which).
  int Open(const AssignmentTarget& target);
  // Runs Cancel when the dialog is open (the keyboard went away, the program ends); while the
  // dialog asks a question, that question is closed and Cancel runs once it has returned.
  bool CloseIfOpen();
  // Above 0 while the dialog is open.
  int OpenCount() const { return openCount_; }
  bool IsOpen() const { return openCount_ > 0; }

  // The state of the opening.
  uint16_t PageKind() const { return pageKind_; }
  bool Modified() const { return modified_; }
  bool MacroEditMode() const { return macroEditMode_; }
  bool Capturing() const { return keyboard_.Active(); }

 protected:
  std::optional<std::filesystem::path> LoadPictures() override;
  void OnInitDialog() override;
  // OK: Apply, then close.
  void accept() override;
  // Cancel and the window's close: close without applying.
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateParts();
  void OnCommand(int id);
  void ReadTarget();
  void PlaceBesideTarget();
  void Relabel(int languageIndex);

  void SwitchTab(uint16_t kind);
  void ShowPage(bool initialising);
  void Clear();
  void Disable();
  bool OnKey(const platform::KeyMessage& message);

  void Apply();
  void WriteAssignment(int profile);
  // The dialog closes once the question it asked returns: its handler stops there.
  bool Closing() const;
  void CloseSteps();
  void SetModified(bool on);
  void OpenHelp();

  const AssignmentContext& context_;
  DialogLanguage language_;
  CompositePictures pictures_;
  KeyboardCapture keyboard_;
  CapturePausingPrompts prompts_;
  std::unique_ptr<CompositeContext> partContext_;
  std::unique_ptr<PageFrame> frame_;
  std::unique_ptr<SingleKeyPage> singleKey_;
  std::unique_ptr<ChoicePages> choices_;
  std::unique_ptr<MacroEditor> macroEditor_;
  std::unique_ptr<MacroRecorder> recorder_;

  AssignmentTarget target_;
  bool macroEditMode_ = false;
  uint16_t pageKind_ = 0;      // the kind the shown page stands for (see model::PageState)
  uint32_t initialValue_ = 0;  // the record's value at the opening
  int openCount_ = 0;
  bool modified_ = false;  // Apply is enabled
};

}  // namespace ui
