#include "assignment_harness.hpp"

#include <sys/stat.h>

#include <QTimer>
#include <QWindow>
#include <map>

#include "app/language.hpp"
#include "app/program_paths.hpp"
#include "hidserv/virtual/keyboard_stores.hpp"
#include "model/apply.hpp"
#include "model/device_matrix.hpp"
#include "model/key_positions.hpp"
#include "model/macro_image.hpp"
#include "support/qt_application.hpp"

namespace zelvor_test {
namespace {

using hidserv::virt::Store;

// Bytes per key position in the matrix dumps: position 10 starts at byte 30.
constexpr int kEntrySize = 3;

// The Qt keys of the scan codes the tests press; the dialog reads only the scan code, but Qt's
// own handling of Enter, Escape and F1 goes by the key.
int QtKeyOf(uint32_t scanCode) {
  static const std::map<uint32_t, int> keys = {
      {x11::kEscape, Qt::Key_Escape},
      {x11::kTab, Qt::Key_Tab},
      {x11::kEnter, Qt::Key_Return},
      {x11::kF1, Qt::Key_F1},
      {x11::kA, Qt::Key_A},
      {x11::kB, Qt::Key_B},
      {x11::kS, Qt::Key_S},
      {x11::kLeftSuper, Qt::Key_Meta},
      {x11::kRightSuper, Qt::Key_Meta},
      {x11::kMenu, Qt::Key_Menu},
      {x11::kMute, Qt::Key_VolumeMute},
      {x11::kVolumeUp, Qt::Key_VolumeUp},
      {x11::kPrintScreen, Qt::Key_Print},
      {x11::kLeftShift, Qt::Key_Shift},
      {x11::kRightAlt, Qt::Key_AltGr},
  };
  const auto found = keys.find(scanCode);
  return found == keys.end() ? Qt::Key_unknown : found->second;
}

// Sees the key events the dialog leaves to the windows: it is asked after the dialog's capture.
class KeyWitness final : public QObject {
 public:
  explicit KeyWitness(bool& passedOn) : passedOn_(passedOn) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // Qt offers a key to the QWindow and then to widgets inside it; only the first counts here.
    // Returning false lets the event continue either way.
    if (key && watched->isWindowType()) passedOn_ = true;
    return false;
  }

 private:
  bool& passedOn_;
};

}  // namespace

AssignmentHarness::AssignmentHarness() : launcherScope_(launcher_) {
  // Every test draws from the same folder, so that each picture is decoded once per run.
  Build(GeneratedSkins());
}

AssignmentHarness::AssignmentHarness(const std::string& missingPicture)
    : launcherScope_(launcher_) {
  const std::filesystem::path skins = home_.ProgramDir() / "Skins";
  // Works on a copy, because the other tests share the generated folder. Without the recursive
  // option, files directly in the folder are copied but not the contents of subfolders.
  std::filesystem::copy(GeneratedSkins(), skins);
  std::filesystem::remove(skins / missingPicture);
  Build(skins);
}

AssignmentHarness::~AssignmentHarness() {
  if (dialog_) dialog_->CloseIfOpen();
  // Destroyed here, the dialog goes before the key witness; the order of the members alone would
  // destroy the witness first.
  dialog_.reset();
}

void AssignmentHarness::Build(const std::filesystem::path& skins) {
  TestApplication();
  const std::filesystem::path run = home_.Root() / "run";
  std::filesystem::create_directories(run);
  chmod(run.c_str(), 0700);
  home_.Set("XDG_RUNTIME_DIR", run.string());
  for (const char* file : {"Lang0409.ini", "Lang1046.ini"}) {
    std::filesystem::copy_file(std::filesystem::path(ZELVOR_SOURCE_DIR) / "assets" / file,
                               home_.ProgramDir() / file);
  }
  std::filesystem::create_directories(home_.ProgramDir() / "Help");
  paths_ = app::ResolveProgramPaths(home_.ProgramDir());
  paths_.skinsDir = skins;
  paths_.compositeSkin = skins / "Composite.ini";
  ReadFacts();

  context_ = std::make_unique<ui::AssignmentContext>(ui::AssignmentContext{
      models_, prompts_, paths_, [] { return app::CurrentLanguageIndex(); },
      [this] { return now_; }});
  keyWitness_ = std::make_unique<KeyWitness>(lastPassedOn_);
  qApp->installEventFilter(keyWitness_.get());
  dialog_ = std::make_unique<ui::Zelvor_DlgComposite>(*context_);
}

// As the main window does when the keyboard arrives. A machine busy with other work can keep the
// keyboard's thread from answering in time once; a second try finds it.
void AssignmentHarness::ReadFacts() {
  constexpr int kTries = 3;
  bool read = false;
  for (int t = 0; t < kTries && !read; ++t) {
    read = model::ReadKeyboardFacts(keyboard_.Commands(), facts_).defaultMatrixRead;
  }
  // A failed read marks the test as failed, but Build still goes on to make the dialog.
  EXPECT_TRUE(read);
}

int AssignmentHarness::OpenForKey(model::KeyCode key, const std::function<void()>& script) {
  int control = 0;
  for (const model::KeyPosition& position : model::KeyPositionTable) {
    if (position.Code == key) control = position.ControlId;
  }
  return Open({model::KeyCodeToRow(key), control, nullptr, ShownProfile()}, script);
}

int AssignmentHarness::OpenForGKey(int g, int bank, const std::function<void()>& script) {
  const int row = model::kFirstGKeyRecord + (g - 1) + 9 * bank;
  return Open(
      {row, model::GKeyButtonControls[static_cast<std::size_t>(g - 1)], nullptr, ShownProfile()},
      script);
}

int AssignmentHarness::OpenMacroEditor(int bank, const std::function<void()>& script) {
  return Open(
      {model::kFirstGKeyRecord + 8 + 9 * bank, ui::kMacroEditControl, nullptr, ShownProfile()},
      script);
}

int AssignmentHarness::Open(const ui::AssignmentTarget& target,
                            const std::function<void()>& script) {
  QTimer whileOpen;
  whileOpen.setSingleShot(true);
  QObject::connect(&whileOpen, &QTimer::timeout, [&] {
    script();
    dialog_->CloseIfOpen();
  });
  // Started before Open, which does not return while the dialog is up; the shot fires once an
  // event loop runs.
  whileOpen.start(0);
  const int result = dialog_->Open(target);
  // If Open came back without running an event loop, the script has not run, and this drops the
  // pending shot.
  whileOpen.stop();
  return result;
}

void AssignmentHarness::Click(int id) {
  auto* button = qobject_cast<QAbstractButton*>(dialog_->Control(id));
  // Leaves only this helper: the test goes on after a missing control or one that is not a button.
  ASSERT_NE(button, nullptr) << id;
  button->click();
}

void AssignmentHarness::Press(uint32_t scanCode, int repeats) {
  KeyDown(scanCode);
  // With repeats 2 the dialog gets four events: a press, two auto-repeats and a release.
  // LastKeyPassedOn then tells of the release.
  for (int r = 0; r < repeats; ++r) KeyDown(scanCode, true);
  KeyUp(scanCode);
}

void AssignmentHarness::KeyDown(uint32_t scanCode, bool autoRepeat) {
  SendKey(QEvent::KeyPress, scanCode, autoRepeat);
}

void AssignmentHarness::KeyUp(uint32_t scanCode) {
  SendKey(QEvent::KeyRelease, scanCode, false);
}

void AssignmentHarness::SendKey(QEvent::Type type, uint32_t scanCode, bool autoRepeat) {
  // Cleared for each event, so the flag never carries over from an earlier key.
  lastPassedOn_ = false;
  QKeyEvent event(type, QtKeyOf(scanCode), Qt::NoModifier, scanCode, 0, 0, QString(), autoRepeat);
  QWindow* window = dialog_->windowHandle();
  // The window handle exists only once the native window has been made, so keys belong in a script
  // run while the dialog is open.
  ASSERT_NE(window, nullptr);
  QApplication::sendEvent(window, &event);
}

model::KeyAssignment AssignmentHarness::Record(int row, int profile) {
  const auto lock = models_.LockModel();
  return models_.Working()
      .image.tables[static_cast<std::size_t>(profile)][static_cast<std::size_t>(row)];
}

void AssignmentHarness::SetRecord(int row, model::KeyAssignment record, int profile) {
  const auto lock = models_.LockModel();
  models_.Working().image.tables[static_cast<std::size_t>(profile)][static_cast<std::size_t>(row)] =
      record;
}

void AssignmentHarness::AddMacro(uint16_t id, std::u16string_view name,
                                 std::vector<model::MacroAction> actions) {
  model::MacroRecord macro{};
  macro.id = id;
  macro.SetName(name);
  macro.loopCount = 1;
  macro.actionCount = static_cast<uint16_t>(actions.size());
  // The copy does not check sizes: the caller must pass no more actions than macro.actions has
  // room for.
  std::copy(actions.begin(), actions.end(), macro.actions.begin());
  const auto lock = models_.LockModel();
  models_.Working().macros.push_back(macro);
}

// As the main window does: the profile it shows is the one the command set last read.
int AssignmentHarness::ShownProfile() {
  return keyboard_.Commands().GetActiveProfile();
}

void AssignmentHarness::SetActiveProfile(int profile) {
  keyboard_.Commands().SetActiveProfile(profile);
}

model::ApplyOutcome AssignmentHarness::ApplyToKeyboard() {
  const auto lock = models_.LockModel();
  return model::CommitAndApply(models_, facts_, keyboard_.Commands(), false);
}

std::array<uint8_t, 3> AssignmentHarness::KeyboardEntry(model::KeyCode key, int profile) {
  const std::vector<uint8_t> defaults = keyboard_.Keyboard().Dump(Store::DefaultMatrix);
  const std::vector<uint8_t> matrices = keyboard_.Keyboard().Dump(Store::Matrix);
  for (int k = 0; k < device::kDeviceKeyMatrixPositions; ++k) {
    // The default matrix tells which position holds the key; the first match counts.
    const auto at = static_cast<std::size_t>(k * kEntrySize);
    if (model::KeyCodeOfDefaultEntry({defaults[at], defaults[at + 1], defaults[at + 2]}) != key) {
      continue;
    }
    // Profiles follow one another in the matrix store, each as long as the default matrix. With
    // 300 bytes per profile, position 10 of profile 2 would start at 630.
    const std::size_t entry = static_cast<std::size_t>(profile) * defaults.size() + at;
    return {matrices[entry], matrices[entry + 1], matrices[entry + 2]};
  }
  ADD_FAILURE() << "no position of the keyboard holds key " << key;
  // The failure above does not stop the test; the caller gets three zero bytes.
  return {};
}

std::vector<model::MacroRecord> AssignmentHarness::KeyboardMacros() {
  return model::ReadMacroImage(keyboard_.Keyboard().Dump(Store::Macros), "Macro ");
}

}  // namespace zelvor_test
