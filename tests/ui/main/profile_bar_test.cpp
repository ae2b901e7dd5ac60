/*
 * Drives the main window's profile buttons, Apply, Default, Backup and Restore against a virtual
 * keyboard, and checks what each leaves behind. An assignment lives in three places: the window's
 * model, the keyboard's record and the working profile file. A test usually edits the model
 * directly, clicks a button, then compares the other two places with it. Answers and file names
 * for prompts are queued before the click that asks for them, and the request log is cleared just
 * before a step whose traffic is checked.
 */
#include "ui/main/profile_bar.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "app/main_messages.hpp"
#include "main_window_harness.hpp"
#include "model/device_matrix.hpp"
#include "model/models.hpp"
#include "model/profile_file.hpp"
#include "store/user_folder.hpp"
#include "support/file_size_limit.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/main_controls.hpp"

namespace {

using hidserv::virt::Store;
using platform::PromptAnswer;
using zelvor_test::ActiveProfileOnKeyboard;
using zelvor_test::Button;
using zelvor_test::KeyboardRecord;
using zelvor_test::MainWindowHarness;
using zelvor_test::WaitUntil;

// Index of A's record within a profile's table. Bank 0 starts at 0 and bank 1 at 256, so 0x01E
// (30) is in bank 0.
constexpr int kRowA = 0x01E;
// The control number of A's button in the window, unrelated to the record index above.
constexpr int kKeyA = 1058;

// As the assignment dialog's Apply leaves things: A does a left click, and changes are pending.
void AssignAToTheLeftButton(MainWindowHarness& h, int profile = 0) {
  // Changes the model alone: the keyboard and the working file keep their old record until Apply.
  // Profiles count from 0 here, while the buttons count from 1.
  model::SetAssignment(h.Window().Models(), profile, kRowA, model::kKindKey, 0, 0x171);
}

// Command bytes in the order they were sent, since the log was last cleared. An empty result
// therefore shows that nothing at all was sent, reads included.
std::vector<uint8_t> CommandsSent(MainWindowHarness& h) {
  std::vector<uint8_t> sent;
  for (const auto& r : h.Keyboard().Keyboard().RequestLog()) sent.push_back(r.Command());
  return sent;
}

// Googletest builds a new fixture for each test, so each one starts with its own window, keyboard
// and prompts.
class ProfileBarTest : public testing::Test {
 protected:
  // Lets the start-up traffic finish first, so that it can't land in a log that a test has just
  // cleared.
  void SetUp() override { h_.WaitUntilSettled(); }
  // A record of a profile as the working profile file holds it.
  static model::KeyAssignment WorkingFileRecord(int profile, int record) {
    // Loads the file into a model of its own, so the result shows what is on disk and not what the
    // window holds in memory.
    model::Models file;
    EXPECT_EQ(model::LoadProfileFile(file, store::WorkingProfilePath(0)),
              model::ProfileFileProblem::None);
    const auto lock = file.LockModel();
    // The record is copied out before the lock and the local model are destroyed.
    return file.Working().image.tables[profile][record];
  }
  MainWindowHarness h_;
};

TEST_F(ProfileBarTest, ApplyWritesTheActiveProfileAndClearsPending) {
  AssignAToTheLeftButton(h_);
  EXPECT_TRUE(Button(h_, ui::control::kApply).isEnabled());
  Button(h_, ui::control::kApply).click();
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).kind, model::kKindKey);
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).value, 0x171u);
  EXPECT_FALSE(Button(h_, ui::control::kApply).isEnabled());
  EXPECT_FALSE(h_.Window().ChangesPending());
  EXPECT_EQ(WorkingFileRecord(0, kRowA).value, 0x171u);
}

// Apply writes to both the keyboard and the working file. Success on the keyboard alone must not
// clear the pending state, or the edit would be missing from the file with nothing left to apply.
TEST_F(ProfileBarTest, AWorkingFileThatCannotBeWrittenLeavesTheChangesPending) {
  AssignAToTheLeftButton(h_);
  {
    const zelvor_test::FileSizeLimit full(1024);  // the working file is 32 KiB and more
    ASSERT_TRUE(full.Ok());
    Button(h_, ui::control::kApply).click();
  }
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).value, 0x171u);  // the keyboard took it all the same
  EXPECT_NE(WorkingFileRecord(0, kRowA).value, 0x171u);
  EXPECT_TRUE(h_.Window().ChangesPending());

  // The size limit ended with the block above, so the same Apply, repeated without a new edit, now
  // reaches the file.
  Button(h_, ui::control::kApply).click();
  EXPECT_FALSE(h_.Window().ChangesPending());
  EXPECT_EQ(WorkingFileRecord(0, kRowA).value, 0x171u);
}

TEST_F(ProfileBarTest, ApplyWithNothingPendingShowsTheAnimationAndWritesNothing) {
  h_.Keyboard().Keyboard().ClearRequestLog();
  h_.Window().Messages().Post(app::kMessageApplyShortcut);  // the queue's Apply
  QWidget* progress = h_.Window().Control(ui::control::kProgress);
  // This wait has to succeed before the next one means anything: the bar is also hidden before the
  // animation starts, so waiting only for it to vanish could pass at once.
  ASSERT_TRUE(WaitUntil([&] { return progress->isVisible(); }));
  EXPECT_TRUE(WaitUntil([&] { return !progress->isVisible(); }));
  EXPECT_TRUE(CommandsSent(h_).empty());
}

TEST_F(ProfileBarTest, AKeyboardUnpluggedDuringApplyKeepsTheChangesThroughItsReturn) {
  AssignAToTheLeftButton(h_);
  // Set before the click, so the keyboard disappears while Apply is talking to it.
  h_.Keyboard().Keyboard().InjectFault(hidserv::virt::FaultKind::Unplug);
  Button(h_, ui::control::kApply).click();
  EXPECT_TRUE(h_.Window().ChangesPending());
  // The expected text is built by putting the profile's name in place of the two characters "%s".
  EXPECT_EQ(h_.Prompts().MessagesSoFar(),
            std::vector<std::string>{h_.Text("CHANGES_NOT_TAKEN").replace(
                h_.Text("CHANGES_NOT_TAKEN").find("%s"), 2, h_.Text("PROFILE_1"))});

  h_.Keyboard().Plug();
  ASSERT_TRUE(WaitUntil([&] { return h_.Tray().IconId() == ui::kIconKeyboard; }));
  // The arrival reads the keyboard and makes the edit again on top of it, still to be applied,
  // and says so in passing.
  EXPECT_TRUE(WaitUntil([&] {
    return h_.Window().Status().Text().toStdString() == h_.Text("CHANGES_KEPT_ARRIVAL");
  }));
  // The notice of the kept changes goes to the status line, so the only prompt is still the one
  // from the failed Apply.
  EXPECT_EQ(h_.Prompts().MessagesSoFar().size(), 1u);
  EXPECT_TRUE(h_.Window().ChangesPending());
  // The arrival must not write the edit by itself; only the Apply below does.
  EXPECT_NE(KeyboardRecord(h_, 0, kRowA).value, 0x171u);
  Button(h_, ui::control::kApply).click();
  EXPECT_FALSE(h_.Window().ChangesPending());
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).value, 0x171u);
}

TEST_F(ProfileBarTest, TheReportRateButtonWritesItsIndexToTheLightingProfile) {
  Button(h_, ui::control::kReport4).click();
  // Each profile has 42 bytes of settings, with the report rate at offset 15. For profile 0 that
  // is byte 0 * 42 + 15 = 15, and the fourth button stores the index 3.
  EXPECT_EQ(h_.Keyboard().Keyboard().Dump(Store::Settings)[0 * 42 + 15], 3);
  // Counting over the whole group shows that the button checked before was released.
  int checked = 0;
  for (const int id : ui::control::kReportButtons) checked += Button(h_, id).IsChecked() ? 1 : 0;
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(Button(h_, ui::control::kReport4).IsChecked());
}

TEST_F(ProfileBarTest, TheActiveProfilesButtonOnlyReadsTheLightingAgain) {
  h_.Keyboard().Keyboard().ClearRequestLog();
  // Sixteen commands are expected: six for the read, then ten for the upload, which is eight
  // chunks between a begin and an end. No command that selects a profile may appear among them.
  Button(h_, ui::control::kProfile1).click();
  // The lighting read, then the profile's current user lighting mode uploaded in eight chunks.
  EXPECT_EQ(CommandsSent(h_),
            (std::vector<uint8_t>{3, 1, 5, 5, 5, 2, 1, 17, 17, 17, 17, 17, 17, 17, 17, 2}));
}

TEST_F(ProfileBarTest, SwitchingWithPendingChangesAsksAndYesAppliesThem) {
  AssignAToTheLeftButton(h_);
  h_.Prompts().AnswerNext(PromptAnswer::Yes);
  Button(h_, ui::control::kProfile2).click();
  EXPECT_EQ(h_.Prompts().MessagesSoFar(),
            std::vector<std::string>{h_.Text("PROFILE_SELECT_PROMPT")});
  // The edit goes to profile 0, the one being left, although profile 1 is active afterwards.
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).value, 0x171u);
  EXPECT_EQ(ActiveProfileOnKeyboard(h_), 1);
  EXPECT_TRUE(Button(h_, ui::control::kProfile2).IsChecked());
  EXPECT_FALSE(Button(h_, ui::control::kProfile1).IsChecked());
}

TEST_F(ProfileBarTest, NoDiscardsThePendingChangesFromTheWorkingFile) {
  AssignAToTheLeftButton(h_);
  h_.Prompts().AnswerNext(PromptAnswer::No);
  Button(h_, ui::control::kProfile2).click();
  EXPECT_FALSE(h_.Window().ChangesPending());
  EXPECT_EQ(ActiveProfileOnKeyboard(h_), 1);
  auto lock = h_.Window().Models().LockModel();
  // Looks at profile 0, where the edit was made, and not at the profile now active.
  EXPECT_EQ(h_.Window().Models().Working().image.tables[0][kRowA].kind, model::kKindDefault);
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).kind, model::kKindDefault);  // never written
}

TEST_F(ProfileBarTest, NoSwitchWhileAConfigurationDialogIsOpen) {
  // The flag stands in for an open assignment dialog, which would otherwise hold up the test.
  h_.Assignments().dialogOpen = true;
  Button(h_, ui::control::kProfile3).click();
  EXPECT_EQ(h_.Prompts().MessagesSoFar(),
            std::vector<std::string>{h_.Text("PROFILE_SEELCT_PROMPT2")});
  EXPECT_EQ(ActiveProfileOnKeyboard(h_), 0);
  // A refused click must not leave its button checked, as profile 0 is still the active one.
  EXPECT_FALSE(Button(h_, ui::control::kProfile3).IsChecked());
}

TEST_F(ProfileBarTest, DefaultsResetTheShownKeysAndApply) {
  AssignAToTheLeftButton(h_);
  // Record 256 + 9 = 265 lies in bank 1, which is not shown, so Default has to leave it alone.
  model::SetAssignment(h_.Window().Models(), 0, 256 + 9, model::kKindKey, 0, 0x172);  // bank 1's G1
  Button(h_, ui::control::kApply).click();
  // Default asks before it resets anything. Here it acts on the keys; in the lighting view the
  // same button resets the lighting.
  h_.Prompts().AnswerNext(PromptAnswer::Yes);
  Button(h_, ui::control::kDefault).click();
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).kind, model::kKindDefault);
  EXPECT_FALSE(Button(h_, kKeyA).IsChecked());
  EXPECT_FALSE(h_.Window().ChangesPending());
  auto lock = h_.Window().Models().LockModel();
  // Bank 1's assignment survives, while A in the shown bank 0 went back to its default.
  EXPECT_EQ(h_.Window().Models().Working().image.tables[0][256 + 9].kind, model::kKindKey);
}

TEST_F(ProfileBarTest, RestoreWritesAGoodFileEverywhereAndRefusesABadOne) {
  const std::filesystem::path backup = h_.ProgramDir() / "mine.zvp";
  h_.Prompts().ChooseFileNext(QString::fromStdString(backup.string()));
  h_.Window().Profiles().Backup();  // the keyboard as it is: A default in profile 2
  ASSERT_TRUE(std::filesystem::exists(backup));
  AssignAToTheLeftButton(h_, 2);
  // Profile 2 is not active, yet Apply writes its edit too, as the next check shows. From here the
  // keyboard differs from the backup, so a later restore has a visible effect.
  Button(h_, ui::control::kApply).click();
  ASSERT_EQ(KeyboardRecord(h_, 2, kRowA).kind, model::kKindKey);

  const std::filesystem::path bad = h_.ProgramDir() / "bad.zvp";
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // Restore reads it.
  std::ofstream(bad) << "not a profile";
  h_.Keyboard().Keyboard().ClearRequestLog();
  h_.Prompts().ChooseFileNext(QString::fromStdString(bad.string()));
  h_.Window().Profiles().Restore();
  EXPECT_EQ(h_.Prompts().MessagesSoFar().back(), h_.Text("MAIN_PROMPT_INPORT"));
  EXPECT_TRUE(CommandsSent(h_).empty());
  {
    // The lock is confined to this block, so the test no longer holds it when the next Restore
    // runs.
    auto lock = h_.Window().Models().LockModel();
    EXPECT_EQ(h_.Window().Models().Working().image.tables[2][kRowA].kind, model::kKindKey);
  }

  h_.Prompts().ChooseFileNext(QString::fromStdString(backup.string()));
  h_.Window().Profiles().Restore();
  EXPECT_EQ(KeyboardRecord(h_, 2, kRowA).kind, model::kKindDefault);
  EXPECT_FALSE(h_.Window().ChangesPending());
  // The file dialogs say what they are for.
  std::vector<std::string> titles;
  // The list mixes messages with file dialogs, and only the dialogs count here: one backup and two
  // restores, the refused one included.
  for (const auto& asked : h_.Prompts().AskedSoFar()) {
    if (asked.kind != "message") titles.push_back(asked.caption);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{h_.Text("FILE_TITLE_BACKUP"),
                                              h_.Text("FILE_TITLE_RESTORE"),
                                              h_.Text("FILE_TITLE_RESTORE")}));
  auto lock = h_.Window().Models().LockModel();
  EXPECT_EQ(h_.Window().Models().Working().image.tables[2][kRowA].kind, model::kKindDefault);
}

// The second file type of the dialogs: a name ending in .json backs up and restores the text.
TEST_F(ProfileBarTest, BackUpAndRestoreTakeTheConfigurationTextToo) {
  AssignAToTheLeftButton(h_, 0);
  Button(h_, ui::control::kApply).click();
  const std::filesystem::path text = h_.ProgramDir() / "mine.json";
  h_.Prompts().ChooseFileNext(QString::fromStdString(text.string()));
  h_.Window().Profiles().Backup();
  std::ifstream in(text);
  const std::string written((std::istreambuf_iterator<char>(in)), {});
  // The match includes the six spaces of indentation and the line end, so a change in the text's
  // layout fails here too.
  EXPECT_NE(written.find("      \"A\": \"MouseLeft\"\n"), std::string::npos) << written;

  // A fault in the text: said with its place, and nothing written.
  const std::filesystem::path bad = h_.ProgramDir() / "bad.json";
  std::ofstream(bad) << "{\"format\": \"zelvor-configuration\", \"version\": 1, "
                        "\"profiles\": {\"1\": {\"A\": \"Nope\"}}}";
  h_.Keyboard().Keyboard().ClearRequestLog();
  h_.Prompts().ChooseFileNext(QString::fromStdString(bad.string()));
  h_.Window().Profiles().Restore();
  const auto& messages = h_.Prompts().MessagesSoFar();
  // Guards the index below: with fewer than two messages, size() - 2 would wrap round to a huge
  // number.
  ASSERT_GE(messages.size(), 2u);
  // Two messages come in order: first the exact place of the fault, then the general refusal.
  EXPECT_NE(messages[messages.size() - 2].find(bad.string() +
                                               ": profiles.1.A: unknown key name \"Nope\""),
            std::string::npos)
      << messages[messages.size() - 2];
  EXPECT_EQ(messages.back(), h_.Text("MAIN_PROMPT_INPORT"));
  EXPECT_TRUE(CommandsSent(h_).empty());

  // Profile 2 gets A back from the text, written to the keyboard and the working file.
  std::ofstream(text) << "{\"format\": \"zelvor-configuration\", \"version\": 1, "
                         "\"profiles\": {\"2\": {\"A\": \"B\"}}}";
  h_.Prompts().ChooseFileNext(QString::fromStdString(text.string()));
  h_.Window().Profiles().Restore();
  // Profiles count from 1 in the text, so its "2" is index 1 here.
  EXPECT_EQ(KeyboardRecord(h_, 1, kRowA).kind, model::kKindKey);
  // The text says nothing of the first profile, so the left click applied at the start gives way
  // to the default.
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).kind, model::kKindDefault);
  EXPECT_EQ(WorkingFileRecord(1, kRowA), (model::KeyAssignment{model::kKindKey, 0, 0x030}));
  EXPECT_FALSE(h_.Window().ChangesPending());
}

TEST_F(ProfileBarTest, ABackupThatCannotBeWrittenSaysWhere) {
  h_.Prompts().ChooseFileNext("/no/such/folder/x.zvp");
  h_.Window().Profiles().Backup();
  ASSERT_EQ(h_.Prompts().MessagesSoFar().size(), 1u);
  EXPECT_NE(h_.Prompts().MessagesSoFar()[0].find("/no/such/folder/x.zvp"), std::string::npos);
}

// Builds its own harness instead of using the fixture, because the window has to start without a
// keyboard.
TEST(ProfileBarReload, AWorkingFileThatCannotBeWrittenIsToldAndTheKeyboardsConfigurationKept) {
  MainWindowHarness h({.keyboardAttached = false});
  h.WaitUntilSettled();
  const std::filesystem::path working = store::WorkingProfilePath(0);
  // Set after start-up and before the plug, so that the arrival's write is the one that fails.
  // Declared after the harness, it is also destroyed before it.
  zelvor_test::FileSizeLimit full(1024);  // the working file is 32 KiB and more
  ASSERT_TRUE(full.Ok());
  h.Keyboard().Plug();
  ASSERT_TRUE(WaitUntil([&] { return h.Tray().IconId() == ui::kIconKeyboard; }));
  ASSERT_EQ(h.Prompts().MessagesSoFar().size(), 1u);
  EXPECT_NE(h.Prompts().MessagesSoFar()[0].find(working.string()), std::string::npos);
}

}  // namespace
