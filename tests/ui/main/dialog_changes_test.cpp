// The main window's key buttons after its own assignment dialog: what the dialog writes into the
// model is an entry of the ledger, and the buttons show it from there, the dialog calling nothing
// of the window. The key the dialog was opened for gets its own pictures back however the dialog
// ends.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>

#include "main_window_harness.hpp"
#include "model/key_assignment.hpp"
#include "model/macro_record.hpp"
#include "model/models.hpp"
#include "support/generated_skins.hpp"
#include "support/qt_application.hpp"
#include "ui/dialogs/assignment_dlg.hpp"
#include "ui/dialogs/composite_controls.hpp"
#include "ui/main/main_controls.hpp"

namespace {

namespace c = ui::composite;
using zelvor_test::Button;
using zelvor_test::MainWindowHarness;

constexpr int kKeyA = 1058;  // A: record 0x01E
constexpr int kRowA = 0x01E;
constexpr int kKeyS = 1059;  // S: record 0x01F
constexpr int kRowS = 0x01F;
constexpr int kKeyF = 1061;  // never clicked here
constexpr uint32_t kScanB = 56;  // X11: evdev code + 8

class DialogChangesTest : public testing::Test {
 protected:
  void SetUp() override { h_.WaitUntilSettled(); }

  // Clicks a main-window button and runs the script in the dialog it opens; a script that
  // leaves the dialog open has it cancelled. False when no dialog opened.
  bool InDialogOf(int button, const std::function<void(ui::Zelvor_DlgComposite&)>& script) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = dynamic_cast<ui::Zelvor_DlgComposite*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      ran = true;
      script(*dialog);
      if (dialog->IsOpen()) dialog->CloseIfOpen();
    });
    Button(h_, button).click();
    return ran;
  }
  static void Click(ui::Zelvor_DlgComposite& dialog, int id) {
    dialog.ControlAs<QAbstractButton>(id)->click();
  }
  static void PressB(ui::Zelvor_DlgComposite& dialog) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, Qt::Key_B, Qt::NoModifier, kScanB, 0, 0, QString());
      QApplication::sendEvent(dialog.windowHandle(), &event);
    }
  }
  // The look of a key no dialog was opened for.
  bool LooksAsEveryKey(int id) {
    return Button(h_, id).Pictures().normal == Button(h_, kKeyF).Pictures().normal;
  }
  model::Models& Models() { return h_.Window().Models(); }

  MainWindowHarness h_{{.ownAssignmentDialog = true, .wholeSkin = zelvor_test::GeneratedSkins()}};
};

// The dialog's Apply and OK show at once on the key's button; Cancel leaves it as it was; the key
// looks as every key again after each.
TEST_F(DialogChangesTest, TheKeysButtonShowsTheDialogsEditAndItsOwnLookAfter) {
  ASSERT_FALSE(Button(h_, kKeyA).IsChecked());
  const QString unassigned = Button(h_, kKeyA).TooltipText();
  ASSERT_TRUE(InDialogOf(kKeyA, [&](ui::Zelvor_DlgComposite& dialog) {
    PressB(dialog);
    Click(dialog, c::kCancel);
  }));
  EXPECT_FALSE(Button(h_, kKeyA).IsChecked());
  EXPECT_TRUE(LooksAsEveryKey(kKeyA));

  ASSERT_TRUE(InDialogOf(kKeyA, [&](ui::Zelvor_DlgComposite& dialog) {
    PressB(dialog);
    Click(dialog, c::kApply);
    EXPECT_TRUE(Button(h_, kKeyA).IsChecked());  // while the dialog is still open
    EXPECT_FALSE(LooksAsEveryKey(kKeyA));         // marked as the key being edited
    Click(dialog, c::kOk);
  }));
  EXPECT_TRUE(Button(h_, kKeyA).IsChecked());
  EXPECT_EQ(Button(h_, kKeyA).TooltipText(), "A → Key (B)");
  EXPECT_TRUE(LooksAsEveryKey(kKeyA));
  EXPECT_FALSE(Button(h_, kKeyS).IsChecked());  // no other key changed

  // Ctrl+Z takes the edit back, and the button follows.
  ASSERT_TRUE(h_.Window().Undoing().Undo());
  EXPECT_FALSE(Button(h_, kKeyA).IsChecked());
  EXPECT_EQ(Button(h_, kKeyA).TooltipText(), unassigned);
}

// A macro the editor deletes leaves the keys that were given it at the editor's Apply, and only
// then: the key of the profile shown stops showing it; the key of another profile changes no
// button.
TEST_F(DialogChangesTest, AKeyStopsShowingAMacroTheEditorDeletes) {
  {
    const auto lock = Models().LockModel();
    model::MacroRecord macro{};
    macro.id = 1;
    macro.SetName(u"Shared");
    macro.loopCount = 1;
    Models().Working().macros.push_back(macro);
  }
  model::SetAssignment(Models(), 0, kRowA, model::kKindMacro, 1, 1);
  model::SetAssignment(Models(), 2, kRowS, model::kKindMacro, 1, 1);
  ASSERT_TRUE(Button(h_, kKeyA).IsChecked());
  ASSERT_EQ(Button(h_, kKeyA).TooltipText(), "A → Macro (Shared)");
  ASSERT_FALSE(Button(h_, kKeyS).IsChecked());

  ASSERT_TRUE(InDialogOf(ui::control::kMacro, [&](ui::Zelvor_DlgComposite& dialog) {
    auto* list = dialog.ControlAs<QComboBox>(c::kMacroList);
    list->setCurrentIndex(0);
    emit list->activated(0);
    h_.Prompts().AnswerNext(platform::PromptAnswer::Yes);
    Click(dialog, c::kDeleteMacro);
    EXPECT_TRUE(Button(h_, kKeyA).IsChecked());  // not yet applied
    Click(dialog, c::kApply);
    EXPECT_FALSE(Button(h_, kKeyA).IsChecked());
    EXPECT_EQ(Button(h_, kKeyA).TooltipText(), "A");
    Click(dialog, c::kCancel);
  }));
  EXPECT_FALSE(Button(h_, kKeyA).IsChecked());
  EXPECT_FALSE(Button(h_, kKeyS).IsChecked());
  const auto lock = Models().LockModel();
  EXPECT_EQ(Models().Working().image.tables[2][kRowS].kind, model::kKindDefault);
}

// A dialog whose pictures are missing says so and does not open; the key it was to open for
// looks as every key again.
TEST_F(DialogChangesTest, AKeyWhoseDialogCannotOpenGetsItsLookBack) {
  std::filesystem::remove(h_.ProgramDir() / "Skins" / "media_over.jpg");
  EXPECT_FALSE(InDialogOf(kKeyA, [](ui::Zelvor_DlgComposite&) {}));
  ASSERT_EQ(h_.Prompts().MessagesSoFar().size(), 1u);
  EXPECT_NE(h_.Prompts().MessagesSoFar()[0].find("media_over.jpg"), std::string::npos);
  EXPECT_TRUE(LooksAsEveryKey(kKeyA));
}

}  // namespace
