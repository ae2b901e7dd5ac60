/*
 * Drives the profile manager from the main window's profiles button and checks what ends up in its
 * list, the stored settings, the working model and the keyboard. The dialog runs its own event
 * loop inside the button's click, so a test hands its steps to WithManager, which schedules them
 * to run once that loop is up. File choices and answers to questions are queued on the harness's
 * prompts before the click that asks for them. What must outlast the dialog is checked after
 * WithManager returns. The last test builds its own harnesses, because it needs one with no
 * keyboard attached.
 */
#include "ui/main/profile_manager.hpp"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QHeaderView>
#include <QRawFont>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/lang_text.hpp"
#include "app/main_messages.hpp"
#include "main_window_harness.hpp"
#include "model/device_matrix.hpp"
#include "model/models.hpp"
#include "model/profile_file.hpp"
#include "platform/registry_store.hpp"
#include "store/app_settings.hpp"
#include "store/user_folder.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/main_controls.hpp"

namespace {

using hidserv::virt::Store;
using platform::PromptAnswer;
using ui::CReportCtrl;
using ui::CZelvor_DlgProfile;
using zelvor_test::ActiveProfileOnKeyboard;
using zelvor_test::KeyboardRecord;
using zelvor_test::MainWindowHarness;
using zelvor_test::WaitUntil;
namespace pm = ui::profile_manager;

// The A key's record within a profile's table. 0x01E is 30, the evdev code of A.
constexpr int kRowA = 0x01E;
// Columns count from 0. Column 0 is the one headed by PROFILE_LIST_ACTIVE, so the name and the
// folder follow at 1 and 2.
constexpr int kNameColumn = 1;
constexpr int kFolderColumn = 2;

ui::CPngButton& MainButton(MainWindowHarness& h, int id) {
  return *h.Window().ControlAs<ui::CPngButton>(id);
}

// Returns a copy made under the model lock. The lock is released on return, so a caller can
// compare the record without holding it.
model::KeyAssignment WorkingRecord(MainWindowHarness& h, int profile, int record) {
  auto lock = h.Window().Models().LockModel();
  return h.Window().Models().Working().image.tables[profile][record];
}

// As the assignment dialog's Apply leaves things: A of profile 1 does a left click, pending.
void EditAInTheFirstProfile(MainWindowHarness& h) {
  // Profile indices count from 0, so index 0 is the profile that the rows and buttons call 1.
  model::SetAssignment(h.Window().Models(), 0, kRowA, model::kKindKey, 0, 0x171);
}

// Reads the settings store rather than the dialog, so it shows what would outlast the window. An
// empty result for PROFILE00 is how the tests recognise a list that was not kept.
std::optional<std::string> StoredSetting(std::string_view name) {
  return platform::RegistryStore::ForCurrentUser().ReadString(store::kSettingsKeyPath, name);
}

// The trailing slash matches the text of the folder column and lets a file name be appended
// directly.
std::string UserFolder() {
  return store::CurrentUserPaths().userDir.string() + "/";
}

// GoogleTest builds a new fixture for each test, so no test inherits the harness object of
// another.
class ProfileManagerTest : public testing::Test {
 protected:
  void SetUp() override { h_.WaitUntilSettled(); }

  // Clicks the profiles button and runs the script while the manager is open; a manager the
  // script leaves open is cancelled.
  void WithManager(const std::function<void(CZelvor_DlgProfile&)>& script) {
    // A failed ASSERT inside the lambda leaves only the lambda. The flag then stays false and the
    // check after the click reports it.
    bool ran = false;
    // A zero timer fires when an event loop next runs, which here is the dialog's own. It has to
    // be set before the click, since the click returns only after the dialog has closed.
    QTimer::singleShot(0, [&] {
      CZelvor_DlgProfile* dialog = h_.Window().findChild<CZelvor_DlgProfile*>();
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(dialog->IsOpen());
      ran = true;
      script(*dialog);
      // Ends the dialog's event loop, without which the click below would not return. It has
      // nothing to do when the script has already closed the dialog by OK or Cancel.
      dialog->CloseIfOpen();
    });
    MainButton(h_, ui::control::kProfiles).click();
    EXPECT_TRUE(ran) << "the manager did not open";
  }
  static CReportCtrl& List(CZelvor_DlgProfile& dialog) {
    return *dialog.ControlAs<CReportCtrl>(pm::kList);
  }
  static void Click(CZelvor_DlgProfile& dialog, int id) {
    dialog.ControlAs<ui::CPngButton>(id)->click();
  }
  static bool ApplyEnabled(CZelvor_DlgProfile& dialog) {
    return dialog.Control(pm::kApply)->isEnabled();
  }

  MainWindowHarness h_;
};

TEST_F(ProfileManagerTest, OpensWithTheThreeProfileRowsAndTheActiveProfilesMarked) {
  // Index 1 is the second profile. Starting there puts the expected mark on a row other than the
  // first, which is the one active when a test selects nothing.
  ASSERT_EQ(h_.Window().Link().Commands().SetActiveProfile(1), 1);
  for (int opening = 0; opening < 2; ++opening) {  // the list is filled afresh at each opening
    WithManager([&](CZelvor_DlgProfile& dialog) {
      CReportCtrl& list = List(dialog);
      ASSERT_EQ(list.RowCount(), 3);
      for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list.CellText(row, kNameColumn).toStdString(),
                  h_.Text(app::TextKey::Formed("PROFILE_" + std::to_string(row + 1))));
        EXPECT_EQ(list.CellText(row, kFolderColumn).toStdString(), UserFolder());
        // The mask is applied before the conditional, so other state bits, such as selection, do
        // not count. Both sides reduce to 1 for row 1 and to 0 for rows 0 and 2.
        EXPECT_EQ(list.GetRowState(row) & ui::kRowChecked ? 1 : 0, row == 1 ? 1 : 0) << row;
      }
      EXPECT_FALSE(ApplyEnabled(dialog));
      EXPECT_FALSE(dialog.ChangesUnapplied());
      Click(dialog, pm::kNew);  // cancelled: nothing changes
    });
  }
}

TEST_F(ProfileManagerTest, HeadingsAndProfileRowsFollowTheLanguageAndShowWhole) {
  const char* const headingKeys[] = {"PROFILE_LIST_ACTIVE", "PROFILE_LIST_NAME",
                                     "PROFILE_LIST_FOLDER"};
  const std::filesystem::path longName = "/tmp/a profile with a rather long name for its row.zvp";
  // The manager is opened again after the second switch, so headings or names kept from the first
  // pass would show up in the wrong language.
  for (int language : {1, 0}) {
    SCOPED_TRACE(language);
    h_.Window().Messages().Send(app::kMessageLanguage, app::kLanguageTag, language);
    // Taken by the click on Load below. The file need not exist, because Load only lists it.
    h_.Prompts().ChooseFileNext(QString::fromStdString(longName.string()));
    WithManager([&](CZelvor_DlgProfile& dialog) {
      Click(dialog, pm::kLoad);
      CReportCtrl& list = List(dialog);
      const QAbstractItemModel& headings = *list.model();
      int widths = 0;
      for (int column = 0; column < 3; ++column) {
        const QString heading = headings.headerData(column, Qt::Horizontal).toString();
        EXPECT_EQ(heading.toStdString(),
                  app::LangText(app::TextKey::Formed(headingKeys[column]), language));
        EXPECT_GE(list.columnWidth(column), list.fontMetrics().horizontalAdvance(heading));
        widths += list.columnWidth(column);
      }
      for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(
            list.CellText(row, kNameColumn).toStdString(),
            app::LangText(app::TextKey::Formed("PROFILE_" + std::to_string(row + 1)), language));
      }
      // Row 3 is the loaded file, after the three profile rows 0 to 2. Its long name puts the
      // column's width to the test.
      EXPECT_GE(list.columnWidth(kNameColumn),
                list.fontMetrics().horizontalAdvance(list.CellText(3, kNameColumn)));
      EXPECT_GE(widths, list.viewport()->width());  // no room left empty
    });
  }
}

TEST_F(ProfileManagerTest, ALanguageFileWithoutHeadingsShowsTheFixedOnesInAFontThatDrawsThem) {
  // The file is read whole before it is rewritten, because opening it for output below truncates
  // it.
  std::ifstream in(h_.ProgramDir() / "Lang0409.ini", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {}), kept;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // rfind with position 0 matches only at the start of the line, so it works as a prefix test.
    // getline strips the newline, which is why one is added back.
    if (line.rfind("PROFILE_LIST_", 0) != 0) kept += line + "\n";
  }
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the manager opens.
  std::ofstream(h_.ProgramDir() / "Lang0409.ini", std::ios::binary) << kept;
  WithManager([&](CZelvor_DlgProfile& dialog) {
    const QAbstractItemModel& headings = *List(dialog).model();
    const char* const expected[] = {"激活", "名称", "路径"};
    ASSERT_EQ(headings.columnCount(), 3);
    QString all;
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(headings.headerData(column, Qt::Horizontal).toString(),
                QString::fromUtf8(expected[column]));
      all += QString::fromUtf8(expected[column]);
    }
    // The desktop's font falls back to an installed font that has the characters (setup
    // installs one); without such a font the headings would show empty boxes.
    bool drawn = false;
    // One family has to cover all six characters by itself. Two families with three each would
    // leave drawn false.
    for (const QString& family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
      const QRawFont font = QRawFont::fromFont(QFont(family), QFontDatabase::SimplifiedChinese);
      drawn = drawn || std::all_of(all.begin(), all.end(),
                                   [&](QChar ch) { return font.supportsCharacter(ch); });
    }
    EXPECT_TRUE(drawn) << "no installed font draws the headings";
  });
}

TEST_F(ProfileManagerTest, FileDialogsHaveTitlesInTheLanguage) {
  h_.Window().Messages().Send(app::kMessageLanguage, app::kLanguageTag, 1);
  WithManager([&](CZelvor_DlgProfile& dialog) {
    Click(dialog, pm::kNew);
    Click(dialog, pm::kLoad);
  });
  // No file was queued, so both file dialogs came back without a choice, yet each is recorded with
  // its caption in the order asked.
  const auto asked = h_.Prompts().AskedSoFar();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].caption, app::LangText("FILE_TITLE_NEW_PROFILE", 1));
  EXPECT_EQ(asked[1].caption, app::LangText("FILE_TITLE_ADD_PROFILE", 1));
  // Guards the two comparisons above, which would also hold if the text and the caption were both
  // empty.
  EXPECT_FALSE(asked[0].caption.empty());
}

TEST_F(ProfileManagerTest, ApplyWithNoMarkKeepsTheListAndReloadsButKeepsTheProfile) {
  {
    // A model the keyboard no longer matches, with nothing pending.
    auto lock = h_.Window().Models().LockModel();
    // Written straight into the tables instead of through SetAssignment, so no change is recorded
    // and only a reload from the keyboard can take it out again.
    h_.Window().Models().Working().image.tables[0][kRowA] = {model::kKindKey, 0, 0x171};
  }
  WithManager([&](CZelvor_DlgProfile& dialog) {
    // Row 0 carries the only mark, so clearing it leaves none for Apply to act on.
    ASSERT_TRUE(List(dialog).SetRowState(0, ui::kRowUnchecked));
    EXPECT_TRUE(ApplyEnabled(dialog));
    Click(dialog, pm::kApply);
    EXPECT_FALSE(ApplyEnabled(dialog));
    EXPECT_TRUE(dialog.IsOpen());
  });
  EXPECT_EQ(ActiveProfileOnKeyboard(h_), 0);
  EXPECT_EQ(WorkingRecord(h_, 0, kRowA).kind, model::kKindDefault);  // the keyboard's again
  // PROFILE00 holds the number of rows as text, and PROFILE01 onwards hold one path per row. The
  // three profile rows share the same working file.
  EXPECT_EQ(StoredSetting("PROFILE00"), "3");
  for (const char* row : {"PROFILE01", "PROFILE02", "PROFILE03"}) {
    EXPECT_EQ(StoredSetting(row), UserFolder() + "$Profile0.zvp") << row;
  }
  EXPECT_TRUE(h_.Prompts().MessagesSoFar().empty());
}

// A mark moved to the third row and OK: the pending edit is asked about as at every switch, then
// profile 3 is active, the model is the keyboard's and nothing is pending.
TEST_F(ProfileManagerTest, OkWithTheThirdRowMarkedMakesProfileThreeActive) {
  const struct {
    PromptAnswer answer;
    uint16_t editOnKeyboard;  // what profile 1's A holds on the keyboard afterwards
  } cases[] = {{PromptAnswer::No, 0},
               {PromptAnswer::Yes, 0x171}};  // No first: it leaves A as it was
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer == PromptAnswer::Yes ? "Yes" : "No");
    // The previous pass ended with profile 3 active. Without this reset the second pass would have
    // no switch to make.
    ASSERT_EQ(h_.Window().Link().Commands().SetActiveProfile(0), 1);
    EditAInTheFirstProfile(h_);
    h_.Prompts().AnswerNext(c.answer);
    int result = -1;
    WithManager([&](CZelvor_DlgProfile& dialog) {
      ASSERT_TRUE(List(dialog).SetRowState(2, ui::kRowChecked));
      // Marks exclude one another: checking row 2 has cleared the mark on row 0.
      EXPECT_EQ(List(dialog).CountRows(ui::kRowChecked), 1);
      Click(dialog, pm::kOk);
      // -1 is neither Accepted nor Rejected, so a dialog still open fails the check below instead
      // of passing on an old result.
      result = dialog.IsOpen() ? -1 : dialog.result();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(h_.Prompts().MessagesSoFar().back(), h_.Text("PROFILE_SELECT_PROMPT"));
    EXPECT_EQ(ActiveProfileOnKeyboard(h_), 2);
    // The edit belongs to index 0 although index 2 is active by now. Yes wrote 0x171 there before
    // the switch, while No dropped the edit and left 0.
    EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).value, c.editOnKeyboard);
    EXPECT_EQ(WorkingRecord(h_, 0, kRowA), KeyboardRecord(h_, 0, kRowA));
    EXPECT_FALSE(h_.Window().ChangesPending());
    EXPECT_TRUE(MainButton(h_, ui::control::kProfile3).IsChecked());
    EXPECT_FALSE(MainButton(h_, ui::control::kProfile1).IsChecked());
    EXPECT_EQ(h_.Window().Lighting().lightingProfile, 2);
    // The choice is the working model's: a later Apply writes nothing back.
    MainButton(h_, ui::control::kApply).click();
    EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).value, c.editOnKeyboard);
  }
}

TEST_F(ProfileManagerTest, AMarkBeyondTheThirdRowMakesTheFirstProfileActive) {
  // Starting from the second profile makes the final 0 an effect of OK, not the state the test
  // began with. Row 3 is a file with no profile of that index on the keyboard.
  ASSERT_EQ(h_.Window().Link().Commands().SetActiveProfile(1), 1);
  const std::filesystem::path other = h_.ProgramDir() / "other.zvp";
  h_.Prompts().ChooseFileNext(QString::fromStdString(other.string()));
  WithManager([&](CZelvor_DlgProfile& dialog) {
    Click(dialog, pm::kLoad);
    ASSERT_EQ(List(dialog).RowCount(), 4);
    EXPECT_EQ(List(dialog).CellText(3, kNameColumn), "other");
    ASSERT_TRUE(List(dialog).SetRowState(3, ui::kRowChecked));
    Click(dialog, pm::kOk);
  });
  EXPECT_EQ(ActiveProfileOnKeyboard(h_), 0);
  EXPECT_EQ(StoredSetting("PROFILE00"), "4");
  EXPECT_EQ(StoredSetting("PROFILE04"), other.string());
  EXPECT_FALSE(std::filesystem::exists(other));  // only named, never read or written
}

TEST_F(ProfileManagerTest, NewWritesAnEmptyProfileFileOrSaysWhyNotAndAddsNoRow) {
  const std::filesystem::path made = h_.ProgramDir() / "mine.zvp";
  // Queued choices are used in order: the first New gets the folder that does not exist, the
  // second gets "mine".
  h_.Prompts().ChooseFileNext("/no/such/folder/x.zvp");
  // Typed without its extension, which the file is given.
  h_.Prompts().ChooseFileNext(QString::fromStdString((h_.ProgramDir() / "mine").string()));
  WithManager([&](CZelvor_DlgProfile& dialog) {
    Click(dialog, pm::kNew);
    ASSERT_EQ(h_.Prompts().MessagesSoFar().size(), 1u);
    EXPECT_NE(h_.Prompts().MessagesSoFar()[0].find("/no/such/folder/x.zvp"), std::string::npos);
    EXPECT_EQ(List(dialog).RowCount(), 3);
    EXPECT_FALSE(ApplyEnabled(dialog));

    Click(dialog, pm::kNew);
    ASSERT_EQ(List(dialog).RowCount(), 4);
    EXPECT_EQ(List(dialog).CellText(3, kNameColumn), "mine");
    EXPECT_EQ(List(dialog).CellText(3, kFolderColumn).toStdString(),
              h_.ProgramDir().string() + "/");
    EXPECT_TRUE(ApplyEnabled(dialog));
  });
  // The file stays although the manager was cancelled. Only the row added for it is lost.
  ASSERT_TRUE(std::filesystem::exists(made));
  EXPECT_EQ(std::filesystem::file_size(made), 32832u);
  EXPECT_EQ(model::ValidateProfileFile(made), model::ProfileFileProblem::None);
  EXPECT_FALSE(StoredSetting("PROFILE00"));  // cancelled: the list is not kept
}

TEST_F(ProfileManagerTest, DeleteRemovesTheSelectedRowOnly) {
  WithManager([&](CZelvor_DlgProfile& dialog) {
    // With no row selected, Delete has nothing to act on and must not count as a change.
    List(dialog).clearSelection();
    Click(dialog, pm::kDelete);
    EXPECT_EQ(List(dialog).RowCount(), 3);
    EXPECT_FALSE(ApplyEnabled(dialog));
    // Delete goes by selection, not by the mark: row 1 is selected here while the mark is still on
    // row 0.
    ASSERT_TRUE(List(dialog).SetRowState(1, ui::kRowSelected));
    Click(dialog, pm::kDelete);
    EXPECT_EQ(List(dialog).RowCount(), 2);
    EXPECT_TRUE(ApplyEnabled(dialog));
    EXPECT_TRUE(dialog.ChangesUnapplied());
    Click(dialog, pm::kCancel);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_FALSE(dialog.ChangesUnapplied());
  });
  EXPECT_FALSE(StoredSetting("PROFILE00"));
}

TEST_F(ProfileManagerTest, NoSwitchWhileTheAssignmentDialogIsOpen) {
  // The flag alone plays the part of an open assignment dialog; the test opens none.
  h_.Assignments().dialogOpen = true;
  WithManager([&](CZelvor_DlgProfile& dialog) {
    ASSERT_TRUE(List(dialog).SetRowState(2, ui::kRowChecked));
    Click(dialog, pm::kOk);
    // Comparing the whole list shows that the refusal is the only message, with no question about
    // a switch before or after it.
    EXPECT_EQ(h_.Prompts().MessagesSoFar(),
              std::vector<std::string>{h_.Text("PROFILE_SEELCT_PROMPT2")});
    EXPECT_TRUE(dialog.IsOpen());  // nothing applied: the list waits
    EXPECT_TRUE(ApplyEnabled(dialog));
  });
  EXPECT_EQ(ActiveProfileOnKeyboard(h_), 0);
}

TEST_F(ProfileManagerTest, TheKeyboardGoingAwayClosesTheManager) {
  WithManager([&](CZelvor_DlgProfile& dialog) {
    h_.Keyboard().Unplug();
    // The unplug is noticed through later events, hence the wait. It has to happen inside the
    // script, because WithManager closes a dialog that is still open.
    EXPECT_TRUE(WaitUntil([&] { return !dialog.IsOpen(); }));
  });
}

// Does not use the fixture, whose harness is built with default options, since each pass chooses
// whether a keyboard is attached.
TEST(ProfilesButtonTest, NamesTheWorkingFileOrTheDefaultProfileWithoutAKeyboard) {
  for (const bool attached : {true, false}) {
    SCOPED_TRACE(attached ? "keyboard" : "no keyboard");
    MainWindowHarness h({.keyboardAttached = attached});
    h.WaitUntilSettled();
    // With a keyboard the caption is the working file's name without its .zvp extension. The
    // tooltip is the tip text followed by that same caption.
    const QString caption = attached ? QStringLiteral("$Profile0")
                                     : QString::fromStdString(h.Text("DEFAULT_PROFILE_NAME"));
    EXPECT_EQ(MainButton(h, ui::control::kProfiles).Text(), caption);
    EXPECT_EQ(MainButton(h, ui::control::kProfiles).TooltipText(),
              QString::fromStdString(h.Text("PROFILE_TIP")) + caption);
  }
}

}  // namespace
