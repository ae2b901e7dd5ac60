// The assignment dialog on Qt's offscreen platform with the skin the generator draws, the
// program's language files, the virtual keyboard in this process, the user's answers scripted,
// a clock the test moves. The dialog's changes are the ledger's entries; the keyboard's matrices
// and macro store show what an apply in the main window would write.
#pragma once

#include <QKeyEvent>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "in_process_keyboard.hpp"
#include "model/apply.hpp"
#include "model/keyboard_facts.hpp"
#include "model/models.hpp"
#include "platform/launcher.hpp"
#include "support/generated_skins.hpp"
#include "support/scripted_prompts.hpp"
#include "support/temp_home.hpp"
#include "ui/dialogs/assignment_dlg.hpp"

namespace zelvor_test {

class RecordingLauncher final : public platform::Launcher {
 public:
  bool Open(const std::string& target, const std::filesystem::path&) override {
    opened.push_back(target);
    return true;
  }
  bool Start(const std::filesystem::path& program, const std::vector<std::string>&,
             const std::filesystem::path&) override {
    started.push_back(program.string());
    return true;
  }
  std::vector<std::string> opened;
  std::vector<std::string> started;
};

// Native scan codes of X11 and Wayland: the evdev code + 8.
namespace x11 {
inline constexpr uint32_t kEscape = 9;
inline constexpr uint32_t kTab = 23;
inline constexpr uint32_t kB = 56;
inline constexpr uint32_t kA = 38;
inline constexpr uint32_t kS = 39;
inline constexpr uint32_t kEnter = 36;
inline constexpr uint32_t kLeftShift = 50;
inline constexpr uint32_t kRightAlt = 108;
inline constexpr uint32_t kPrintScreen = 107;
inline constexpr uint32_t kMute = 121;
inline constexpr uint32_t kVolumeUp = 123;
inline constexpr uint32_t kLeftSuper = 133;
inline constexpr uint32_t kRightSuper = 134;
inline constexpr uint32_t kMenu = 135;
inline constexpr uint32_t kF1 = 67;
}  // namespace x11

class AssignmentHarness {
 public:
  AssignmentHarness();
  // A program folder whose skin lacks one of its pictures.
  explicit AssignmentHarness(const std::string& missingPicture);
  ~AssignmentHarness();

  ui::Zelvor_DlgComposite& Dialog() { return *dialog_; }
  device::testing::InProcessKeyboard& Keyboard() { return keyboard_; }
  model::Models& Models() { return models_; }
  ScriptedPrompts& Prompts() { return prompts_; }
  RecordingLauncher& Launcher() { return launcher_; }
  const app::ProgramPaths& Paths() const { return paths_; }

  // Opens the dialog for a key (by its key code) or a G key of a bank, or the macro editor, runs
  // the script once the dialog is shown and returns when the dialog has closed. A script that
  // leaves the dialog open has it cancelled.
  int OpenForKey(model::KeyCode key, const std::function<void()>& script);
  int OpenForGKey(int g, int bank, const std::function<void()>& script);
  int OpenMacroEditor(int bank, const std::function<void()>& script);
  int Open(const ui::AssignmentTarget& target, const std::function<void()>& script);
  // Makes the dialog belong to a window, as the main window's own does (none: to no window).
  void GiveOwner(QWidget* owner) { dialog_->setParent(owner, dialog_->windowFlags()); }

  // The user's hand: a click on a control, key events with X11 scan codes (press, the given
  // number of auto-repeats, release) and typing into a field.
  void Click(int id);
  void Press(uint32_t scanCode, int repeats = 0);
  void KeyDown(uint32_t scanCode, bool autoRepeat = false);
  void KeyUp(uint32_t scanCode);
  // Whether the last key event went on to the windows (seen by a filter installed before the
  // dialog's, as the desktop would see a key the program leaves alone).
  bool LastKeyPassedOn() const { return lastPassedOn_; }

  // The clock behind the recording's timing, in milliseconds.
  void Advance(uint64_t ms) { now_ += ms; }

  // The record of the active profile (profile 0 unless set).
  model::KeyAssignment Record(int row, int profile = 0);
  void SetRecord(int row, model::KeyAssignment record, int profile = 0);
  void AddMacro(uint16_t id, std::u16string_view name, std::vector<model::MacroAction> actions);
  void SetActiveProfile(int profile);
  // The profile the openings above hand the dialog: the one the link knows as active.
  int ShownProfile();

  // The main window's Apply for the active profile; then the keyboard's three bytes at the
  // position its default matrix gives the key (a key code, or 0x1FF + n for G-key slot n).
  model::ApplyOutcome ApplyToKeyboard();
  std::array<uint8_t, 3> KeyboardEntry(model::KeyCode key, int profile = 0);
  // The macros the keyboard holds, decoded.
  std::vector<model::MacroRecord> KeyboardMacros();

  // The changes the dialog entered in the ledger.
  std::size_t LedgerEntries() {
    const auto lock = models_.LockModel();
    return models_.Changes().Entries().size();
  }

 private:
  void Build(const std::filesystem::path& skins);
  void ReadFacts();
  void SendKey(QEvent::Type type, uint32_t scanCode, bool autoRepeat);

  TempHome home_;
  ScriptedPrompts prompts_;
  RecordingLauncher launcher_;
  platform::ScopedLauncher launcherScope_;
  device::testing::InProcessKeyboard keyboard_;
  model::KeyboardFacts facts_;
  model::Models models_;
  app::ProgramPaths paths_;
  uint64_t now_ = 1000;
  bool lastPassedOn_ = false;
  std::unique_ptr<ui::AssignmentContext> context_;
  std::unique_ptr<ui::Zelvor_DlgComposite> dialog_;
  std::unique_ptr<QObject> keyWitness_;
};

}  // namespace zelvor_test
