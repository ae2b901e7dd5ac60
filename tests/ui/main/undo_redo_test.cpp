// Undo and redo in the main window, by its shortcuts and its button menu, checked against the key
// buttons and what the keyboard holds after Apply.
#include "ui/main/undo_redo.hpp"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "main_window_harness.hpp"
#include "model/models.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/main/main_controls.hpp"

namespace {

using zelvor_test::Button;
using zelvor_test::KeyboardRecord;
using zelvor_test::MainWindowHarness;
using zelvor_test::WaitUntil;

// Table row of the A key, while kKeyA is the id of its button in the window, so a test edits kRowA
// and looks at the button kKeyA.
constexpr int kRowA = 0x01E;
constexpr int kRowB = 0x030;
constexpr int kKeyA = 1058;
constexpr uint32_t kLeftButton = 0x171;
constexpr uint32_t kRightButton = 0x172;

class UndoRedoTest : public testing::Test {
 protected:
  // Qt delivers shortcuts only to an active window, so it must be shown and active before Keys()
  // sends anything. A failed ASSERT here also keeps the test body from running.
  void SetUp() override {
    h_.WaitUntilSettled();
    h_.Window().OnCommand(ui::kCommandOpen);
    ASSERT_TRUE(WaitUntil([&] { return h_.Window().isVisible(); }));
    h_.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h_.Window()));
  }
  // As the assignment dialog's Apply leaves it.
  void Assign(int record, uint32_t value) {
    model::SetAssignment(h_.Window().Models(), 0, record, model::kKindKey, 0, value);
  }
  void Keys(Qt::KeyboardModifiers modifiers, Qt::Key key) {
    QTest::keyClick(&h_.Window(), key, modifiers);
  }
  // The lock is held until the value has been copied into the return, so the record isn't read
  // while something else holds the model.
  uint32_t WorkingValue(int record) {
    auto lock = h_.Window().Models().LockModel();
    return h_.Window().Models().Working().image.tables[0][record].value;
  }
  // The button menu's entries, as the menu shows them now.
  std::vector<std::pair<std::string, bool>> MenuEntries() {
    Button(h_, ui::control::kMenu).click();
    QMenu* menu = h_.Window().findChild<QMenu*>();
    // ASSERT_NE needs a function returning void, so a missing menu is recorded with EXPECT and
    // answered with an empty list.
    EXPECT_NE(menu, nullptr);
    std::vector<std::pair<std::string, bool>> entries;
    if (menu == nullptr) return entries;
    for (QAction* action : menu->actions()) {
      // Separators are skipped, so the indices used by the tests count real entries alone.
      if (!action->isSeparator())
        entries.emplace_back(action->text().toStdString(), action->isEnabled());
    }
    menu->close();
    // Deleted at once, so that findChild in the next call can't return this closed menu with its
    // old texts.
    delete menu;
    return entries;
  }

  MainWindowHarness h_;
};

TEST_F(UndoRedoTest, TheShortcutsWalkTheChangesAndUndoingAllLeavesNothingToApply) {
  Assign(kRowA, kLeftButton);
  Assign(kRowB, kRightButton);
  ASSERT_TRUE(Button(h_, kKeyA).IsChecked());

  // Undo goes newest first: row B returns to 0 while row A keeps its value, and a second press
  // clears row A.
  Keys(Qt::ControlModifier, Qt::Key_Z);
  EXPECT_EQ(WorkingValue(kRowB), 0u);
  EXPECT_EQ(WorkingValue(kRowA), kLeftButton);
  Keys(Qt::ControlModifier, Qt::Key_Z);
  EXPECT_EQ(WorkingValue(kRowA), 0u);
  EXPECT_FALSE(Button(h_, kKeyA).IsChecked());  // the captions follow
  EXPECT_FALSE(h_.Window().ChangesPending());
  EXPECT_FALSE(Button(h_, ui::control::kApply).isEnabled());

  // Redo has two shortcuts, and each takes one of the two steps here, oldest first: row A, then
  // row B.
  Keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
  EXPECT_EQ(WorkingValue(kRowA), kLeftButton);
  EXPECT_TRUE(Button(h_, kKeyA).IsChecked());
  Keys(Qt::ControlModifier, Qt::Key_Y);
  EXPECT_EQ(WorkingValue(kRowB), kRightButton);
  EXPECT_TRUE(Button(h_, ui::control::kApply).isEnabled());
}

TEST_F(UndoRedoTest, AnUndoneAssignmentNeverReachesTheKeyboard) {
  Assign(kRowA, kLeftButton);
  Keys(Qt::ControlModifier, Qt::Key_Z);
  Assign(kRowB, kRightButton);
  EXPECT_FALSE(h_.Window().Undoing().Redo());  // the new edit dropped the redo
  Button(h_, ui::control::kApply).click();
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowB).value, kRightButton);
  // Still the default kind on the keyboard, so Apply wrote the state after the undo and not the
  // edits leading up to it.
  EXPECT_EQ(KeyboardRecord(h_, 0, kRowA).kind, model::kKindDefault);
  EXPECT_FALSE(h_.Window().ChangesPending());
}

TEST_F(UndoRedoTest, TheButtonMenuNamesWhatUndoAndRedoWouldDo) {
  const std::string undo = h_.Text("MENU_UNDO");
  const std::string redo = h_.Text("MENU_REDO");
  // Needs "%s" in the text, since replace throws when find returns npos. bare() cuts from the
  // space before it, so "X %s" becomes "X" without a trailing blank.
  const auto named = [](std::string text, const std::string& description) {
    return text.replace(text.find("%s"), 2, description);
  };
  const auto bare = [](std::string text) { return text.substr(0, text.find(" %s")); };
  std::vector<std::pair<std::string, bool>> entries = MenuEntries();
  // An ASSERT, because entries[2] and entries[3] are read next and a shorter list would be indexed
  // past its end.
  ASSERT_EQ(entries.size(), 6u);  // restore, back up, undo, redo, the rules window, language
  EXPECT_EQ(entries[2], std::make_pair(bare(undo), false));
  EXPECT_EQ(entries[3], std::make_pair(bare(redo), false));

  Assign(kRowA, kLeftButton);
  // Assign() edits profile index 0, which the description names with PROFILE_1, followed by the
  // key, the kind of assignment and its value.
  const std::string description = h_.Text("PROFILE_1") + ": A" + h_.Text("KEY_PROMPT_SET") +
                                  h_.Text("KEY_PROMPT_SINGLE") + h_.Text("IDS_KEYBOARD_MOU_LEFT") +
                                  ")";
  entries = MenuEntries();
  EXPECT_EQ(entries[2], std::make_pair(named(undo, description), true));
  EXPECT_EQ(entries[3], std::make_pair(bare(redo), false));

  // The single change moves from one stack to the other, so the same description now belongs to
  // redo and undo falls back to its bare, disabled text.
  h_.Window().Undoing().Undo();
  entries = MenuEntries();
  EXPECT_EQ(entries[2], std::make_pair(bare(undo), false));
  EXPECT_EQ(entries[3], std::make_pair(named(redo, description), true));
}

}  // namespace
