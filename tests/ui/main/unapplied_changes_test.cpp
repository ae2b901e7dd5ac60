// The user's unapplied changes through everything that can happen to them in the window: a
// backup, a restore or a switch the keyboard does not take, the question's No, another program's
// change, the keyboard going and coming back. Each case checks what the keyboard then holds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include "app/main_messages.hpp"
#include "device/device_info.hpp"
#include "device/exchanges.hpp"
#include "main_window_harness.hpp"
#include "model/apply_journal.hpp"
#include "model/device_matrix.hpp"
#include "model/key_positions.hpp"
#include "model/models.hpp"
#include "model/profile_file.hpp"
#include "store/user_folder.hpp"
#include "support/generated_skins.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/dialogs/assignment_dlg.hpp"
#include "ui/dialogs/composite_controls.hpp"
#include "ui/main/main_controls.hpp"

namespace {

using hidserv::virt::FaultKind;
using platform::PromptAnswer;
using zelvor_test::ActiveProfileOnKeyboard;
using zelvor_test::Button;
using zelvor_test::KeyboardRecord;
using zelvor_test::MainWindowHarness;
using zelvor_test::WaitUntil;

constexpr int kRowA = 0x01E;
constexpr int kRowB = 0x030;
constexpr uint32_t kLeftButton = 0x171;
constexpr uint32_t kRightButton = 0x172;

void Assign(MainWindowHarness& h, int profile, int record, uint32_t value) {
  model::SetAssignment(h.Window().Models(), profile, record, model::kKindKey, 0, value);
}

model::KeyAssignment WorkingRecord(MainWindowHarness& h, int profile, int record) {
  auto lock = h.Window().Models().LockModel();
  return h.Window().Models().Working().image.tables[profile][record];
}

// The text with its %s filled.
std::string Filled(MainWindowHarness& h, app::TextKey key, const std::string& with) {
  std::string text = h.Text(key);
  return text.replace(text.find("%s"), 2, with);
}

class UnappliedChangesTest : public testing::Test {
 protected:
  void SetUp() override { h_.WaitUntilSettled(); }
  MainWindowHarness h_{{.keyboardGoneNotice = std::chrono::milliseconds(200)}};
};

TEST_F(UnappliedChangesTest, BackupWritesTheWorkingModelWithoutAKeyboardAndGivesTheExtension) {
  Assign(h_, 1, kRowA, kLeftButton);
  model::SetAssignment(h_.Window().Models(), 2, kRowB, model::kKindText, 0, 0, u"hello");
  h_.Keyboard().Unplug();
  ASSERT_TRUE(WaitUntil([&] { return h_.Window().Presence().LastDeviceCount() == 0; }));
  const std::filesystem::path typed = h_.ProgramDir() / "mine";
  h_.Prompts().ChooseFileNext(QString::fromStdString(typed.string()));
  h_.Window().Profiles().Backup();

  model::Models file;
  ASSERT_EQ(model::LoadProfileFile(file, h_.ProgramDir() / "mine.zvp"),
            model::ProfileFileProblem::None);
  EXPECT_FALSE(std::filesystem::exists(typed));
  auto lock = file.LockModel();
  EXPECT_EQ(file.Working().image.tables[1][kRowA].value, kLeftButton);
  EXPECT_EQ(file.Working().texts.Text(model::TextSlotOf(2, kRowB)), u"hello");
  EXPECT_TRUE(h_.Prompts().MessagesSoFar().empty());
}

TEST_F(UnappliedChangesTest, ARestoreTheKeyboardRefusesStaysForTheNextApply) {
  Assign(h_, 0, kRowA, kLeftButton);
  Assign(h_, 2, kRowB, kRightButton);
  const std::filesystem::path backup = h_.ProgramDir() / "mine.zvp";
  h_.Prompts().ChooseFileNext(QString::fromStdString(backup.string()));
  h_.Window().Profiles().Backup();
  {
    auto lock = h_.Window().Models().LockModel();
    h_.Window().Models().Changes().Discard(h_.Window().Models().Working());
  }

  // The macros and the first profile go through, then the keyboard stops answering.
  h_.Keyboard().Keyboard().InjectFault(FaultKind::None, 14);
  h_.Keyboard().Keyboard().InjectFault(FaultKind::RefuseFF, 60);
  h_.Prompts().ChooseFileNext(QString::fromStdString(backup.string()));
  h_.Window().Profiles().Restore();
  h_.Keyboard().Keyboard().ClearFaults();
  EXPECT_TRUE(h_.Window().ChangesPending());
  ASSERT_FALSE(h_.Prompts().MessagesSoFar().empty());
  EXPECT_NE(h_.Prompts().MessagesSoFar().back().find(h_.Text("PROFILE_3")), std::string::npos);
  EXPECT_EQ(WorkingRecord(h_, 2, kRowB).value, kRightButton);

  Button(h_, ui::control::kApply).click();
  EXPECT_FALSE(h_.Window().ChangesPending());
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).value, kLeftButton);
  EXPECT_EQ(KeyboardRecord(h_, 2, kRowB).value, kRightButton);
}

TEST_F(UnappliedChangesTest, YesWhoseApplyFailsKeepsTheChangesAndTheProfile) {
  Assign(h_, 0, kRowA, kLeftButton);
  h_.Keyboard().Keyboard().InjectFault(FaultKind::RefuseFE, 200);
  h_.Prompts().AnswerNext(PromptAnswer::Yes);
  Button(h_, ui::control::kProfile2).click();
  h_.Keyboard().Keyboard().ClearFaults();
  EXPECT_EQ(h_.Prompts().MessagesSoFar(),
            (std::vector<std::string>{h_.Text("PROFILE_SELECT_PROMPT"),
                                      Filled(h_, "CHANGES_NOT_TAKEN", h_.Text("PROFILE_1"))}));
  EXPECT_EQ(ActiveProfileOnKeyboard(h_), 0);
  EXPECT_TRUE(h_.Window().ChangesPending());
  EXPECT_TRUE(Button(h_, ui::control::kProfile1).IsChecked());

  Button(h_, ui::control::kApply).click();
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).value, kLeftButton);
}

TEST_F(UnappliedChangesTest, NoTakesTheChangesBackWhateverTheWorkingFile) {
  Assign(h_, 0, kRowA, kLeftButton);
  Assign(h_, 1, kRowB, kLeftButton);
  std::filesystem::remove(store::WorkingProfilePath(0));
  h_.Prompts().AnswerNext(PromptAnswer::No);
  Button(h_, ui::control::kProfile3).click();
  EXPECT_EQ(ActiveProfileOnKeyboard(h_), 2);
  EXPECT_FALSE(h_.Window().ChangesPending());
  EXPECT_EQ(WorkingRecord(h_, 0, kRowA), KeyboardRecord(h_, 0, kRowA));
  EXPECT_EQ(WorkingRecord(h_, 1, kRowB), KeyboardRecord(h_, 1, kRowB));
  Button(h_, ui::control::kApply).click();  // nothing left to write
  EXPECT_NE(KeyboardRecord(h_, 0, kRowA).value, kLeftButton);
}

TEST_F(UnappliedChangesTest, AnotherProgramsChangeIsShownWithTheChangesOnTop) {
  Assign(h_, 1, kRowA, kLeftButton);
  {
    // Another program gives profile 2's B the right button and makes profile 3 active.
    device::CommandSet& commands = h_.Window().Link().Commands();
    model::KeyMatrix table = model::ClearedKeyMatrix();
    table[kRowB] = {model::kKindKey, 0, kRightButton};
    const std::vector<uint8_t> defaults =
        h_.Keyboard().Keyboard().Dump(hidserv::virt::Store::DefaultMatrix);
    const device::DeviceKeyMatrix entries = model::EncodeDeviceMatrix(
        table, {}, device::DeviceKeyMatrixView(defaults.data(), device::kDeviceKeyMatrixSize));
    ASSERT_EQ(device::WriteKeyMatrix(commands, {1, entries}), device::kOk);
    ASSERT_EQ(commands.SetActiveProfile(2), device::kOk);
  }
  h_.Window().Messages().Send(app::kMessageKeyboardChanged, app::kTagSync, app::kSyncConfiguration);

  EXPECT_EQ(WorkingRecord(h_, 1, kRowB).value, kRightButton);
  EXPECT_EQ(WorkingRecord(h_, 1, kRowA).value, kLeftButton);
  EXPECT_TRUE(h_.Window().ChangesPending());
  EXPECT_EQ(h_.Window().Status().Text().toStdString(), h_.Text("CHANGES_KEPT_ELSEWHERE"));
  EXPECT_TRUE(h_.Prompts().MessagesSoFar().empty());

  Button(h_, ui::control::kApply).click();
  EXPECT_EQ(KeyboardRecord(h_, 1, kRowB).value, kRightButton);  // the script's, not overwritten
  EXPECT_EQ(KeyboardRecord(h_, 1, kRowA).value, kLeftButton);
  EXPECT_EQ(ActiveProfileOnKeyboard(h_), 2);
}

TEST_F(UnappliedChangesTest, AWindowOnScreenSaysTheKeyboardWentBeforeItGoes) {
  h_.Window().OnCommand(ui::kCommandOpen);
  ASSERT_TRUE(WaitUntil([&] { return h_.Window().isVisible(); }));
  h_.Keyboard().Unplug();
  ASSERT_TRUE(WaitUntil([&] { return !h_.Window().Status().Text().isEmpty(); }));
  EXPECT_EQ(h_.Window().Status().Text().toStdString(), h_.Text("KEYBOARD_GONE"));
  EXPECT_TRUE(h_.Window().isVisible());
  EXPECT_TRUE(WaitUntil([&] { return !h_.Window().isVisible(); }));
}

TEST_F(UnappliedChangesTest, ARefusedProfileSwitchOrReportRateSaysSo) {
  const struct {
    const char* name;
    int button;
  } cases[] = {{"profile", ui::control::kProfile2}, {"report rate", ui::control::kReport3}};
  for (const auto& c : cases) {
    const std::size_t before = h_.Prompts().MessagesSoFar().size();
    h_.Keyboard().Keyboard().InjectFault(FaultKind::RefuseFF, 200);
    Button(h_, c.button).click();
    h_.Keyboard().Keyboard().ClearFaults();
    const std::vector<std::string> messages = h_.Prompts().MessagesSoFar();
    ASSERT_EQ(messages.size(), before + 1) << c.name;
    EXPECT_EQ(messages.back(), h_.Text("KEYBOARD_NOT_ANSWERING")) << c.name;
  }
  EXPECT_EQ(ActiveProfileOnKeyboard(h_), 0);
  EXPECT_TRUE(Button(h_, ui::control::kProfile1).IsChecked());
}

TEST_F(UnappliedChangesTest, AWriteCutOffAtAnEarlierRunIsAskedAboutAtTheNextStart) {
  const struct {
    PromptAnswer answer;
    int record;               // of profile 2, which the cut-off write gave the left button
    uint16_t kindOnKeyboard;  // afterwards
  } cases[] = {{PromptAnswer::Yes, kRowA, model::kKindKey},
               {PromptAnswer::No, kRowB, model::kKindDefault}};
  for (const auto& c : cases) {
    {
      // What a killed Apply left: the record of the configuration it was writing.
      model::Models cutOff;
      {
        auto lock = cutOff.LockModel();
        cutOff.Working() = [&] {
          auto windowLock = h_.Window().Models().LockModel();
          return h_.Window().Models().Working();
        }();
      }
      model::SetAssignment(cutOff, 1, c.record, model::kKindKey, 0, kLeftButton);
      ASSERT_TRUE(model::SaveModelAs(cutOff, model::ApplyJournalPath()));
    }
    h_.Prompts().AnswerNext(c.answer);
    h_.RestartWindow();
    h_.WaitUntilSettled();
    ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(model::ApplyJournalPath()); }));
    ASSERT_FALSE(h_.Prompts().MessagesSoFar().empty());
    EXPECT_EQ(h_.Prompts().MessagesSoFar().back(), h_.Text("APPLY_INTERRUPTED"));
    EXPECT_EQ(KeyboardRecord(h_, 1, c.record).kind, c.kindOnKeyboard);
    EXPECT_EQ(WorkingRecord(h_, 1, c.record), KeyboardRecord(h_, 1, c.record));
    EXPECT_FALSE(h_.Window().ChangesPending());
  }
}

// An Apply the keyboard refused part way may have left it part new, part old. Ended without an
// Apply that is taken, the program asks at its next start, and Yes writes what the Apply meant to;
// the record goes only once the keyboard takes that write.
TEST_F(UnappliedChangesTest, AnApplyRefusedPartWayIsAskedAboutAtTheNextStart) {
  Assign(h_, 1, kRowA, kLeftButton);
  Assign(h_, 2, kRowB, kRightButton);
  // The macros and profile 2 go through, then profile 3's second matrix write is refused.
  h_.Keyboard().Keyboard().InjectFault(FaultKind::None, 3 + 9 + 2);
  h_.Keyboard().Keyboard().InjectFault(FaultKind::RefuseFF, 60);
  Button(h_, ui::control::kApply).click();
  h_.Keyboard().Keyboard().ClearFaults();
  ASSERT_TRUE(h_.Window().ChangesPending());
  ASSERT_EQ(h_.Prompts().MessagesSoFar(),
            std::vector<std::string>{Filled(h_, "CHANGES_NOT_TAKEN", h_.Text("PROFILE_3"))});
  EXPECT_EQ(KeyboardRecord(h_, 1, kRowA).value, kLeftButton);
  EXPECT_NE(KeyboardRecord(h_, 2, kRowB).value, kRightButton);
  ASSERT_TRUE(std::filesystem::exists(model::ApplyJournalPath()));

  // A replug in the same run asks nothing: the changes kept for Apply write it all again.
  h_.Keyboard().Unplug();
  ASSERT_TRUE(WaitUntil([&] { return h_.Window().Presence().LastDeviceCount() == 0; }));
  h_.Keyboard().Plug();
  ASSERT_TRUE(WaitUntil([&] {
    return h_.Window().Status().Text().toStdString() == h_.Text("CHANGES_KEPT_ARRIVAL");
  }));
  WaitUntil([] { return false; }, 100);
  EXPECT_EQ(h_.Prompts().MessagesSoFar().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(model::ApplyJournalPath()));

  // Ended without an Apply. Yes at the next start, and the keyboard refuses that write too: the record stays, and the changes with it.
  bool refuse = true;
  h_.Prompts().WhileAsking([&] {
    if (refuse) h_.Keyboard().Keyboard().InjectFault(FaultKind::RefuseFF, 200);
    if (!refuse) h_.Keyboard().Keyboard().ClearFaults();
    refuse = false;
  });
  h_.Prompts().AnswerNext(PromptAnswer::Yes);
  h_.RestartWindow();
  h_.WaitUntilSettled();
  ASSERT_TRUE(WaitUntil([&] { return h_.Prompts().MessagesSoFar().size() == 3; }));
  h_.Prompts().WhileAsking({});
  EXPECT_EQ(h_.Prompts().MessagesSoFar()[1], h_.Text("APPLY_INTERRUPTED"));
  EXPECT_TRUE(h_.Window().ChangesPending());
  EXPECT_TRUE(std::filesystem::exists(model::ApplyJournalPath()));

  h_.Prompts().AnswerNext(PromptAnswer::Yes);
  h_.RestartWindow();
  h_.WaitUntilSettled();
  ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(model::ApplyJournalPath()); }));
  ASSERT_EQ(h_.Prompts().MessagesSoFar().size(), 4u);
  EXPECT_EQ(h_.Prompts().MessagesSoFar().back(), h_.Text("APPLY_INTERRUPTED"));
  EXPECT_EQ(KeyboardRecord(h_, 1, kRowA).value, kLeftButton);
  EXPECT_EQ(KeyboardRecord(h_, 2, kRowB).value, kRightButton);
  EXPECT_EQ(WorkingRecord(h_, 2, kRowB), KeyboardRecord(h_, 2, kRowB));
  EXPECT_FALSE(h_.Window().ChangesPending());
}

// The assignment dialog edits the profile the window showed when it opened. A script switching
// the keyboard to another profile while the dialog is up (the SYNC notice) leaves the dialog open,
// and its OK writes the user's edit into the profile it was opened for, as a ledger entry of that
// profile; Apply then writes it there and nothing into the profile the script chose.
TEST(AssignmentDialogProfile, AnEditStaysInTheProfileItWasOpenedForOverAScriptsSwitch) {
  MainWindowHarness h{{.ownAssignmentDialog = true, .wholeSkin = zelvor_test::GeneratedSkins()}};
  h.WaitUntilSettled();
  constexpr uint32_t kScanB = 56;  // X11: evdev code + 8
  int controlA = 0;
  for (const model::KeyPosition& key : model::KeyPositionTable) {
    if (model::KeyCodeToRow(key.Code) == kRowA) controlA = key.ControlId;
  }
  ASSERT_NE(controlA, 0);
  const model::KeyAssignment secondBefore = KeyboardRecord(h, 1, kRowA);
  ASSERT_EQ(ActiveProfileOnKeyboard(h), 0);

  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<ui::Zelvor_DlgComposite*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ran = true;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, Qt::Key_B, Qt::NoModifier, kScanB, 0, 0, QString());
      QApplication::sendEvent(dialog->windowHandle(), &event);
    }
    const uint8_t second = 1;
    h.Keyboard().Keyboard().Patch(hidserv::virt::Store::Info,
                                  device::device_info_offset::kActiveProfile, {&second, 1});
    h.Window().Messages().Send(app::kMessageKeyboardChanged, app::kTagSync, 0);
    EXPECT_TRUE(dialog->IsOpen());
    dialog->ControlAs<QAbstractButton>(ui::composite::kOk)->click();
    if (dialog->IsOpen()) dialog->CloseIfOpen();
  });
  Button(h, controlA).click();
  ASSERT_TRUE(ran);

  EXPECT_EQ(h.Window().Link().Commands().GetActiveProfile(), 1);
  EXPECT_TRUE(Button(h, ui::control::kProfile2).IsChecked());
  const model::KeyAssignment edited = WorkingRecord(h, 0, kRowA);
  EXPECT_EQ(edited.kind, model::kKindKey);
  EXPECT_EQ(WorkingRecord(h, 1, kRowA), secondBefore);
  // The key's button shows the profile shown, where the edit did not go.
  EXPECT_EQ(Button(h, controlA).IsChecked(), secondBefore.kind != model::kKindDefault);
  {
    auto lock = h.Window().Models().LockModel();
    const auto& entries = h.Window().Models().Changes().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().profile, 0);
  }
  EXPECT_TRUE(h.Prompts().MessagesSoFar().empty());

  Button(h, ui::control::kApply).click();
  EXPECT_FALSE(h.Window().ChangesPending());
  EXPECT_EQ(KeyboardRecord(h, 0, kRowA), edited);
  EXPECT_EQ(KeyboardRecord(h, 1, kRowA), secondBefore);
  EXPECT_EQ(ActiveProfileOnKeyboard(h), 1);
}

}  // namespace
