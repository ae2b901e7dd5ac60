/*
 * Drives the key assignment dialog from opening to the bytes the keyboard ends up holding. A test
 * puts a record into the model by row and opens the dialog for a key; the harness runs the test's
 * callback while the dialog is open. Clicking OK or Apply there writes the choice to the model's
 * record of the active profile, and a separate ApplyToKeyboard() turns records into the three-byte
 * entries that KeyboardEntry() reads back. So checks on controls belong inside the callback, and
 * checks on what OK left behind come after it.
 */
#include "ui/dialogs/assignment_dlg.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "assignment_harness.hpp"
#include "model/key_assignment.hpp"
#include "model/key_name.hpp"
#include "platform/qt/window_system.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/report_ctrl.hpp"
#include "ui/dialogs/composite_controls.hpp"

namespace ui {
namespace {

using model::KeyAssignment;
using Entry = std::array<uint8_t, 3>;
using zelvor_test::AssignmentHarness;
namespace c = composite;
namespace x11 = zelvor_test::x11;

// These equal the PC set 1 scan codes. Extended keys further down add 0x100, as right Alt does
// with 0x138 against 0x038 for the left one.
constexpr model::KeyCode kKeyA = 0x01E;
constexpr model::KeyCode kKeyS = 0x01F;
constexpr model::KeyCode kKeyB = 0x030;
// The model's records are found by row and the keyboard's entries by key code, so a test that
// follows S all the way needs both kRowS and kKeyS.
constexpr int kRowS = model::KeyCodeToRow(kKeyS);

// Each test gets a fresh fixture from gtest, so macros, records and the ledger never carry over
// from one test to the next.
class AssignmentDialogTest : public testing::Test {
 protected:
  AssignmentDialogTest() {
    // The main window has read the active profile when the keyboard arrived.
    EXPECT_EQ(h_.Keyboard().Commands().GetActiveProfile(), 0);
    // Emptied after the profile has been read, so that a test which expects no requests at all
    // sees only those of its own steps.
    h_.Keyboard().Keyboard().ClearRequestLog();
  }

  ui::Zelvor_DlgComposite& Dialog() { return h_.Dialog(); }
  template <class T>
  T* Find(int id) {
    // T must be the control's real type, as the helpers below use the pointer at once.
    return Dialog().ControlAs<T>(id);
  }
  QString CaptureBox() { return Find<QLineEdit>(c::kCaptureBox)->text(); }
  bool Checked(int id) { return Find<QCheckBox>(id)->isChecked(); }
  int ListIndex(int id) { return Find<QComboBox>(id)->currentIndex(); }
  // Qt calls a widget visible only when its parents are too, so this tells one page from another
  // only while the dialog itself is open.
  bool Shown(int id) { return Dialog().Control(id)->isVisible(); }
  bool Enabled(int id) { return Dialog().Control(id)->isEnabled(); }
  bool TabChecked(int id) { return Find<CPngButton>(id)->IsChecked(); }
  static QString Name(model::KeyCode key) {
    return QString::fromStdU16String(model::KeyName(key, 0));
  }

  AssignmentHarness h_;
};

// Each case pairs a stored record with the page it must open on and a check of that page's
// controls.
TEST_F(AssignmentDialogTest, OpensOnThePageOfTheRecordsKindWithItsValueChosen) {
  h_.AddMacro(3, u"Three", {});
  h_.AddMacro(5, u"Five", {{20, kKeyA, 0}, {30, kKeyA, 1}});
  const struct {
    const char* what;
    KeyAssignment record;
    int tab;
    std::function<void()> check;
  } cases[] = {
      {"a mouse button",
       {2, 0, 0x172},
       c::kSingleKeyTab,
       [&] {
         // Kind 2 holds keys and mouse buttons alike, and the value alone decides which box is
         // checked. The mouse list starts at 0x171, so 0x172 is index 1.
         EXPECT_TRUE(Checked(c::kMouseBox));
         EXPECT_FALSE(Checked(c::kKeyboardBox));
         EXPECT_EQ(ListIndex(c::kMouseList), 1);
         EXPECT_FALSE(Enabled(c::kCaptureBox));
         EXPECT_TRUE(Enabled(c::kMouseList));
       }},
      {"a key",
       {2, 0, kKeyB},
       c::kSingleKeyTab,
       [&] {
         EXPECT_TRUE(Checked(c::kKeyboardBox));
         EXPECT_FALSE(Checked(c::kMouseBox));
         EXPECT_EQ(CaptureBox(), Name(kKeyB));
         EXPECT_FALSE(Enabled(c::kMouseList));
       }},
      {"the default",
       {0, 0, 0},
       c::kSingleKeyTab,
       [&] {
         EXPECT_TRUE(Checked(c::kKeyboardBox));
         EXPECT_EQ(CaptureBox(), QString());
       }},
      {"a macro",
       {4, 1, 5},
       c::kMacroTab,
       [&] {
         // The record holds the macro's id, the list its position: with macros 3 and 5 defined, id
         // 5 sits at index 1. Its two actions make the two rows checked next.
         EXPECT_EQ(ListIndex(c::kMacroList), 1);
         EXPECT_EQ(Find<CReportCtrl>(c::kActionList)->RowCount(), 2);
         EXPECT_TRUE(Shown(c::kActionList));
         EXPECT_FALSE(Shown(c::kCaptureBox));
       }},
      {"a media function",
       {7, 0, 6},
       c::kMediaTab,
       [&] {
         // Media and keyboard functions need no such conversion, since their record value is the
         // list index itself.
         EXPECT_EQ(ListIndex(c::kMediaList), 6);
         EXPECT_TRUE(Shown(c::kMediaList));
         EXPECT_FALSE(Shown(c::kFunctionList));
       }},
      {"a keyboard function",
       {8, 0, 10},
       c::kFunctionTab,
       [&] { EXPECT_EQ(ListIndex(c::kFunctionList), 10); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    h_.SetRecord(kRowS, k.record);
    h_.OpenForKey(kKeyS, [&] {
      EXPECT_EQ(Dialog().PageKind(), k.record.kind);
      for (int tab : {c::kSingleKeyTab, c::kMacroTab, c::kMediaTab, c::kFunctionTab}) {
        EXPECT_EQ(TabChecked(tab), tab == k.tab) << tab;
      }
      // Filling the controls from the record must not count as an edit, or Apply would be enabled
      // before the user has done anything.
      EXPECT_FALSE(Dialog().Modified());
      EXPECT_FALSE(Enabled(c::kApply));
      k.check();
    });
  }
}

// Kinds without a page of their own open as an unassigned key, and Apply leaves their record
// (and its text) as it is.
TEST_F(AssignmentDialogTest, AKindWithoutAPageOpensWithNothingCapturedAndStaysAsItWas) {
  for (const KeyAssignment record :
       {KeyAssignment{3, 0, 0x1E}, KeyAssignment{5, 0, 0}, KeyAssignment{6, 0, 0x40}}) {
    SCOPED_TRACE(record.kind);
    h_.SetRecord(kRowS, record);
    h_.OpenForKey(kKeyS, [&] {
      EXPECT_EQ(CaptureBox(), QString());
      EXPECT_TRUE(Checked(c::kKeyboardBox));
      // The capture is armed from the start, so a key pressed now would replace the record; only
      // an untouched dialog must leave it alone.
      EXPECT_TRUE(Dialog().Capturing());
      h_.Click(c::kApply);
    });
    // Saving the empty capture box would have turned the record into {0, 0, 0}, which is what
    // Clear followed by OK gives.
    EXPECT_EQ(h_.Record(kRowS), record);
  }
}

// In the table, shown is the code expected in the capture box, with 0 for nothing captured, and
// passedOn tells whether the stroke went on past the capture.
TEST_F(AssignmentDialogTest, KeyStrokesAreCapturedAsTheUserMeansThem) {
  const struct {
    const char* what;
    std::function<void()> keys;
    model::KeyCode shown;
    bool passedOn;
  } cases[] = {
      {"A", [&] { h_.Press(x11::kA); }, kKeyA, false},
      {"B held down", [&] { h_.Press(x11::kB, 8); }, kKeyB, false},
      {"Print Screen, released only", [&] { h_.Press(x11::kPrintScreen); }, 0x137, false},
      {"left Windows", [&] { h_.Press(x11::kLeftSuper); }, 0x15B, false},
      {"right Windows", [&] { h_.Press(x11::kRightSuper); }, 0x15C, false},
      {"Menu", [&] { h_.Press(x11::kMenu); }, 0x15D, false},
      {"Enter", [&] { h_.Press(x11::kEnter); }, 0x01C, false},
      {"Escape", [&] { h_.Press(x11::kEscape); }, 0x001, false},
      {"right Alt", [&] { h_.Press(x11::kRightAlt); }, 0x138, false},
      {"Mute, which is the desktop's", [&] { h_.Press(x11::kMute); }, 0, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Back to the default before each case, so that a key captured by the case before cannot pass
    // for this one's.
    h_.SetRecord(kRowS, {});
    h_.OpenForKey(kKeyS, [&] {
      k.keys();
      EXPECT_EQ(h_.LastKeyPassedOn(), k.passedOn);
      // Enter and Escape normally end a QDialog, so a dialog that is still visible shows that the
      // capture kept them to itself.
      EXPECT_TRUE(Dialog().isVisible());
      EXPECT_EQ(CaptureBox(), k.shown ? Name(k.shown) : QString());
      EXPECT_EQ(Dialog().Modified(), k.shown != 0);
      h_.Click(c::kOk);
    });
    // A captured A is stored as {kKindKey, 0, 0x01E}. Mute captures nothing, so OK stores
    // kKindDefault with the value 0.
    EXPECT_EQ(h_.Record(kRowS),
              (KeyAssignment{k.shown ? model::kKindKey : model::kKindDefault, 0, k.shown}));
  }
}

// By keyboard alone: the capture is armed while the capture box has the focus and one captured
// key disarms it, so Tab and Esc can be given and the next Tab or Esc goes on to the dialog; a
// click in the box arms it again.
TEST_F(AssignmentDialogTest, AnyKeyIsGivenByKeyboardAndTheNextKeyGoesOnToTheDialog) {
  constexpr model::KeyCode kTab = 0x00F;
  constexpr model::KeyCode kEscape = 0x001;
  h_.OpenForKey(kKeyS, [&] {
    h_.Press(x11::kTab, 3);  // held: its repeats stay with it
    EXPECT_FALSE(h_.LastKeyPassedOn());
    EXPECT_EQ(CaptureBox(), Name(kTab));
    // The first stroke disarmed the capture, so this second Tab goes on to the dialog and the box
    // keeps the name it already shows.
    h_.Press(x11::kTab);
    EXPECT_TRUE(h_.LastKeyPassedOn());
    EXPECT_EQ(CaptureBox(), Name(kTab));
    QTest::mouseClick(Dialog().Control(c::kCaptureBox), Qt::LeftButton);
    h_.Press(x11::kEscape);
    EXPECT_FALSE(h_.LastKeyPassedOn());
    EXPECT_EQ(CaptureBox(), Name(kEscape));
    h_.Press(x11::kEscape);
    EXPECT_TRUE(h_.LastKeyPassedOn());
    // Even an Escape that is passed on does not close this dialog.
    EXPECT_TRUE(Dialog().isVisible());
    h_.Click(c::kOk);
  });
  // The later capture replaces the earlier one, so Escape is stored and not Tab.
  EXPECT_EQ(h_.Record(kRowS), (KeyAssignment{model::kKindKey, 0, kEscape}));
}

TEST_F(AssignmentDialogTest, AHeldKeyIsCapturedOnceAndItsRepeatsChangeNothing) {
  h_.OpenForKey(kKeyS, [&] {
    h_.KeyDown(x11::kB);
    // Apply comes while B is still down. The repeats that follow belong to a stroke already
    // captured and must not mark the dialog as modified again.
    h_.Click(c::kApply);
    EXPECT_FALSE(Dialog().Modified());
    for (int r = 0; r < 5; ++r) h_.KeyDown(x11::kB, true);
    h_.KeyUp(x11::kB);
    EXPECT_FALSE(Dialog().Modified());
    // The release belongs to the captured stroke as well, so it is held back like the press.
    EXPECT_FALSE(h_.LastKeyPassedOn());
  });
}

TEST_F(AssignmentDialogTest, CapturingTheEditedKeyItselfGivesItsDefault) {
  h_.SetRecord(kRowS, {2, 0, kKeyB});
  h_.OpenForKey(kKeyS, [&] {
    h_.Press(x11::kS);
    EXPECT_EQ(CaptureBox(), Name(kKeyS));
    h_.Click(c::kOk);
  });
  // The box shows S, but S assigned to S is stored as the plain default and not as {2, 0, 0x01F}.
  EXPECT_EQ(h_.Record(kRowS), (KeyAssignment{}));
  ASSERT_TRUE(h_.ApplyToKeyboard().Ok());
  EXPECT_EQ(h_.KeyboardEntry(kKeyS), (Entry{2, 2, 0x16}));  // S's own usage
}

// The Windows key is caught whichever box is checked, so the desktop never opens its menu; with
// the mouse box checked, Apply still takes the mouse list.
TEST_F(AssignmentDialogTest, TheWindowsKeyShowsEvenWithTheMouseBoxChecked) {
  h_.OpenForKey(kKeyS, [&] {
    h_.Click(c::kMouseBox);
    Find<QComboBox>(c::kMouseList)->setCurrentIndex(2);
    h_.KeyDown(x11::kLeftSuper);
    EXPECT_FALSE(h_.LastKeyPassedOn());
    EXPECT_EQ(CaptureBox(), Name(0x15B));
    // Showing the Windows key does not move the choice back to the keyboard box, and that is why
    // OK still reads the mouse list.
    EXPECT_TRUE(Checked(c::kMouseBox));
    h_.Click(c::kOk);
  });
  // Index 2 counted from 0x171 gives 0x173; the captured 0x15B is dropped.
  EXPECT_EQ(h_.Record(kRowS), (KeyAssignment{2, 0, 0x173}));
}

TEST_F(AssignmentDialogTest, TheMouseBoxAloneDoesNotEnableApplyButOkAppliesIt) {
  h_.OpenForKey(kKeyS, [&] {
    h_.Click(c::kMouseBox);
    EXPECT_FALSE(Dialog().Modified());
    EXPECT_FALSE(Enabled(c::kApply));
    // The page kind stays kKindKey because a mouse button is stored under the same kind as a key.
    EXPECT_EQ(Dialog().PageKind(), model::kKindKey);
    h_.Click(c::kOk);
  });
  // OK writes even though nothing was marked as modified: the list stands at index 0, hence 0x171.
  EXPECT_EQ(h_.Record(kRowS), (KeyAssignment{2, 0, 0x171}));
  EXPECT_EQ(h_.LedgerEntries(), 1u);
}

TEST_F(AssignmentDialogTest, ClearLeavesTheKeyAtItsDefault) {
  h_.SetRecord(kRowS, {2, 0, kKeyB});
  h_.OpenForKey(kKeyS, [&] {
    h_.Click(c::kClear);
    EXPECT_EQ(CaptureBox(), QString());
    EXPECT_EQ(Dialog().PageKind(), model::kKindDefault);
    // A key box checked again after Clear has nothing captured.
    h_.Click(c::kKeyboardBox);
    // With the keyboard box checked and nothing captured, OK must store the default and not bring
    // back the B of the old record.
    h_.Click(c::kOk);
  });
  EXPECT_EQ(h_.Record(kRowS), (KeyAssignment{}));
}

TEST_F(AssignmentDialogTest, DisableTurnsTheKeyOffOnTheKeyboardUntilAKeyIsCaptured) {
  const QString disabled = QString::fromStdString(app::LangText("KEY_PROMPT_DISABLED", 0));
  h_.SetRecord(kRowS, {2, 0, kKeyB});
  // From another page too: the single-key page comes back saying so.
  h_.OpenForKey(kKeyS, [&] {
    h_.Click(c::kMediaTab);
    h_.Click(c::kDisable);
    EXPECT_TRUE(Shown(c::kCaptureBox));
    EXPECT_EQ(CaptureBox(), disabled);
    EXPECT_EQ(Dialog().PageKind(), model::kKindDisabled);
    EXPECT_TRUE(Enabled(c::kApply));
    // A click on the tab of the page already shown must change nothing; resetting the page here
    // would lose the disabled state.
    h_.Click(c::kSingleKeyTab);  // the page already shown
    EXPECT_EQ(Dialog().PageKind(), model::kKindDisabled);
    h_.Click(c::kOk);
  });
  EXPECT_EQ(h_.Record(kRowS), (KeyAssignment{model::kKindDisabled, 0, 0}));
  ASSERT_TRUE(h_.ApplyToKeyboard().Ok());
  // All zeros turns the key off. A default would have given S its own entry {2, 2, 0x16}, so the
  // two kinds differ on the keyboard although both have the value 0.
  EXPECT_EQ(h_.KeyboardEntry(kKeyS), (Entry{0, 0, 0}));
  // A disabled key opens saying so; a key captured, or Clear, ends it.
  h_.OpenForKey(kKeyS, [&] {
    EXPECT_EQ(CaptureBox(), disabled);
    EXPECT_EQ(Dialog().PageKind(), model::kKindDisabled);
    h_.Click(c::kClear);
    EXPECT_EQ(CaptureBox(), QString());
    EXPECT_EQ(Dialog().PageKind(), model::kKindDefault);
    h_.Click(c::kDisable);
    // The capture is armed after Disable too, so a single key press is enough to end the disabled
    // state.
    h_.Press(x11::kB);
    EXPECT_EQ(CaptureBox(), Name(kKeyB));
    h_.Click(c::kOk);
  });
  EXPECT_EQ(h_.Record(kRowS), (KeyAssignment{2, 0, kKeyB}));
}

TEST_F(AssignmentDialogTest, TabsSwitchPagesAndEnableApply) {
  h_.OpenForKey(kKeyS, [&] {
    EXPECT_TRUE(Dialog().Capturing());
    h_.Click(c::kSingleKeyTab);  // already there
    EXPECT_FALSE(Dialog().Modified());
    h_.Click(c::kMediaTab);
    EXPECT_EQ(Dialog().PageKind(), model::kKindMedia);
    // Changing the page changes the kind, which is an edit in itself, before anything is chosen in
    // the list.
    EXPECT_TRUE(Dialog().Modified());
    EXPECT_FALSE(Dialog().Capturing());
    EXPECT_TRUE(Shown(c::kMediaList));
    EXPECT_FALSE(Shown(c::kCaptureBox));
    EXPECT_TRUE(Shown(c::kLoopLabel));  // never switched
    Find<QComboBox>(c::kMediaList)->setCurrentIndex(7);
    // Keys are no longer captured: Escape reaches the dialog, which stays open.
    h_.Press(x11::kEscape);
    EXPECT_TRUE(h_.LastKeyPassedOn());
    EXPECT_TRUE(Dialog().isVisible());
    h_.Click(c::kSingleKeyTab);
    EXPECT_TRUE(Dialog().Capturing());
    // The list still stands at index 7 from the first visit, and the record below depends on that.
    h_.Click(c::kMediaTab);
    h_.Click(c::kApply);
    EXPECT_FALSE(Enabled(c::kApply));
  });
  EXPECT_EQ(h_.Record(kRowS), (KeyAssignment{7, 0, 7}));
}

// Every kind the dialog makes, on a key and on the G keys of both banks, as the keyboard ends up
// holding it after the main window's Apply.
TEST_F(AssignmentDialogTest, EveryKindTheDialogMakesReachesTheKeyboardInBothBanks) {
  h_.AddMacro(4, u"Macro 4", {{10, kKeyA, 0}});
  h_.AddMacro(9, u"Macro 9", {{10, kKeyB, 0}});
  const struct {
    const char* what;
    std::function<void()> choose;
    Entry entry;
  } choices[] = {
      {"a key", [&] { h_.Press(x11::kB); }, {2, 2, 0x05}},
      {"a modifier", [&] { h_.Press(x11::kLeftShift); }, {2, 1, 0x02}},
      {"the Windows key", [&] { h_.Press(x11::kRightSuper); }, {2, 1, 0x80}},
      {"the middle button",
       [&] {
         h_.Click(c::kMouseBox);
         Find<QComboBox>(c::kMouseList)->setCurrentIndex(2);
       },
       {1, 1, 4}},
      {"a wheel step down",
       [&] {
         h_.Click(c::kMouseBox);
         Find<QComboBox>(c::kMouseList)->setCurrentIndex(4);
       },
       {1, 5, 0xFF}},
      {"the second macro",
       [&] {
         h_.Click(c::kMacroTab);
         Find<QComboBox>(c::kMacroList)->setCurrentIndex(1);
         // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
         // user, so the test sends it by hand.
         Find<QComboBox>(c::kMacroList)->activated(1);
       },
       {5, 1, 1}},
      {"Volume Up",
       [&] {
         h_.Click(c::kMediaTab);
         Find<QComboBox>(c::kMediaList)->setCurrentIndex(6);
       },
       {3, 0xE9, 0}},
      {"a keyboard function",
       [&] {
         h_.Click(c::kFunctionTab);
         Find<QComboBox>(c::kFunctionList)->setCurrentIndex(3);
       },
       {5, 5, 3}},
  };
  for (int bank : {0, 1}) {
    for (int g : {1, 7}) {
      // The slots of both banks are numbered in one run of nine each: G7 is 7 in bank 0 and 16 in
      // bank 1.
      const model::KeyCode slot = model::GKeySlotCode(g + 9 * bank);
      // Read before the first choice, as the entry that Clear must bring back at the end.
      const Entry untouched = h_.KeyboardEntry(slot);
      // The order matters. Each opening starts from the record the choice before it left, and the
      // first three press a key without clicking a tab, so they need the single-key page with its
      // keyboard box checked. After a media record the press would not be captured.
      for (const auto& choice : choices) {
        SCOPED_TRACE(testing::Message() << choice.what << " on G" << g << " of bank " << bank);
        h_.OpenForGKey(g, bank, [&] {
          choice.choose();
          h_.Click(c::kOk);
        });
        ASSERT_TRUE(h_.ApplyToKeyboard().Ok());
        EXPECT_EQ(h_.KeyboardEntry(slot), choice.entry);
      }
      h_.OpenForGKey(g, bank, [&] {
        h_.Click(c::kClear);
        h_.Click(c::kOk);
      });
      ASSERT_TRUE(h_.ApplyToKeyboard().Ok());
      EXPECT_EQ(h_.KeyboardEntry(slot), untouched);
    }
  }
}

TEST_F(AssignmentDialogTest, WithBankOneAGKeyEditsItsRecordOfTheSecondNine) {
  h_.OpenForGKey(1, 1, [&] {
    h_.Click(c::kFunctionTab);
    h_.Click(c::kOk);
  });
  // G1 has row 256 in bank 0 and row 256 + 9 = 265 in bank 1. The middle field tells the two
  // apart, 0x301 and 0x1301, and stays in place when the kind changes.
  EXPECT_EQ(h_.Record(265), (KeyAssignment{8, 0x1301, 0}));
  EXPECT_EQ(h_.Record(256), (KeyAssignment{0, 0x301, 0}));
}

TEST_F(AssignmentDialogTest, TheMacroEditorOpensInTheMiddleOnTheMacroPageAlone) {
  QWidget keyButton;
  keyButton.setGeometry(20, 20, 40, 40);
  keyButton.show();
  // kMacroEditControl in place of a key's control number is what asks for macro-edit mode. Row 273
  // is 256 + 9 + 8, the G9 key of bank 1.
  h_.Open({273, kMacroEditControl, &keyButton}, [&] {
    EXPECT_TRUE(Dialog().MacroEditMode());
    EXPECT_EQ(Dialog().PageKind(), model::kKindMacro);
    for (int id : {c::kSingleKeyTab, c::kMediaTab, c::kFunctionTab, c::kClear}) {
      EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_TRUE(Enabled(c::kMacroTab));
    EXPECT_FALSE(Dialog().Capturing());
    const QRect screen = Dialog().screen()->geometry();
    // The key button is given but does not decide the position in this mode.
    EXPECT_EQ(Dialog().pos(), QPoint((screen.width() - Dialog().width()) / 2,
                                     (screen.height() - Dialog().height()) / 2));
    h_.Click(c::kOk);
  });
  // No macro defined: the G9 entry of bank 1 becomes the default.
  EXPECT_EQ(h_.Record(273), (KeyAssignment{0, 0x1309, 0}));
  // The next opening for a key is not in macro-edit mode any more.
  h_.Open({kRowS, 1059, &keyButton}, [&] {
    EXPECT_FALSE(Dialog().MacroEditMode());
    EXPECT_TRUE(Enabled(c::kSingleKeyTab));
    // For a key, the dialog's corner goes just past the bottom right of the 40 by 40 button.
    EXPECT_EQ(Dialog().pos(), keyButton.mapToGlobal(QPoint(40, 40)));
  });
}

// Where the desktop alone places windows, the dialog is left to it as a dialog of the main window,
// which desktops open over it; also once the main window's own window was made anew, as it is
// when it gets its taskbar button.
TEST_F(AssignmentDialogTest, WhereTheDesktopPlacesWindowsTheDialogOpensOverTheMainWindow) {
  const platform::ScopedWindowSystem wayland(
      {.masksCutWindows = false, .windowsGoWhereAsked = false});
  QWidget main;
  main.setWindowFlags(Qt::Tool);
  main.show();
  QWidget keyButton(&main);
  keyButton.setGeometry(20, 20, 40, 40);
  h_.GiveOwner(&main);
  // This first opening ties the dialog to the main window's first native window, so that the next
  // one has an outdated parent to replace.
  h_.Open({kRowS, 1059, &keyButton}, [] {});
  // Changing the flags makes a native window anew and hides the widget, so show() has to follow.
  main.setWindowFlags(Qt::Window);
  main.show();
  QWindow* parent = nullptr;
  h_.Open({kRowS, 1059, &keyButton}, [&] {
    // Read while the dialog is open and compared afterwards with the handle the main window has by
    // then.
    if (Dialog().windowHandle()) parent = Dialog().windowHandle()->transientParent();
  });
  // The harness outlives this local window and must let go of it before the test returns.
  h_.GiveOwner(nullptr);
  // Without this check, two null pointers would pass the comparison below.
  EXPECT_NE(main.windowHandle(), nullptr);
  EXPECT_EQ(parent, main.windowHandle());
}

// Only the main window's Apply writes to the keyboard; Cancel and a keyboard that goes away while
// the dialog is open leave the model as it was.
TEST_F(AssignmentDialogTest, TheDialogNeverTalksToTheKeyboardAndCancelChangesNothing) {
  h_.SetRecord(kRowS, {7, 0, 2});
  const int cancelled = h_.OpenForKey(kKeyS, [&] {
    h_.Click(c::kFunctionTab);
    h_.Click(c::kCancel);
  });
  EXPECT_EQ(cancelled, QDialog::Rejected);
  h_.OpenForKey(kKeyS, [&] {
    h_.Press(x11::kB);
    EXPECT_EQ(Dialog().OpenCount(), 1);
    // Closing this way drops the captured B, just as Cancel does.
    Dialog().CloseIfOpen();  // the keyboard went away
  });
  EXPECT_EQ(Dialog().OpenCount(), 0);
  EXPECT_EQ(h_.Record(kRowS), (KeyAssignment{7, 0, 2}));
  EXPECT_EQ(h_.LedgerEntries(), 0u);
  h_.OpenForKey(kKeyS, [&] {
    h_.Click(c::kSingleKeyTab);
    h_.Press(x11::kB);
    h_.Click(c::kOk);
  });
  // OK has changed the record below, yet not one request has gone out: the dialog stops at the
  // model.
  EXPECT_TRUE(h_.Keyboard().Requests().empty());
  EXPECT_EQ(h_.Record(kRowS), (KeyAssignment{2, 0, kKeyB}));
}

TEST_F(AssignmentDialogTest, WithoutAnActiveProfileApplyTellsTheUserAndWritesNothing) {
  // The keyboard went away before its active profile could be read.
  h_.Keyboard().Commands().ForgetActiveProfile();
  // Forgetting the profile forces a new read, and unplugging makes that read fail. Either step
  // alone would leave a profile to be had.
  h_.Keyboard().Host().Unplug();
  h_.OpenForKey(kKeyS, [&] {
    EXPECT_EQ(CaptureBox(), QString());
    h_.Press(x11::kB);
    h_.Click(c::kOk);
  });
  EXPECT_EQ(h_.Prompts().MessagesSoFar(),
            (std::vector<std::string>{app::LangText("APPLY_PROMPT", 0)}));
  // Looks through every profile, so that a write to some fallback profile would show as well.
  for (int profile = 0; profile < model::kTableCount; ++profile) {
    EXPECT_EQ(h_.Record(kRowS, profile), (KeyAssignment{})) << profile;
  }
  EXPECT_EQ(h_.LedgerEntries(), 0u);
}

TEST_F(AssignmentDialogTest, TheDialogEditsTheActiveProfile) {
  h_.SetActiveProfile(2);
  h_.Keyboard().Keyboard().ClearRequestLog();
  h_.OpenForKey(kKeyS, [&] {
    h_.Press(x11::kB);
    h_.Click(c::kOk);
  });
  EXPECT_EQ(h_.Record(kRowS, 2), (KeyAssignment{2, 0, kKeyB}));
  EXPECT_EQ(h_.Record(kRowS, 0), (KeyAssignment{}));
  ASSERT_TRUE(h_.ApplyToKeyboard().Ok());
  // The choice must land in the same profile on the keyboard as in the model, hence the entry of
  // profile 2.
  EXPECT_EQ(h_.KeyboardEntry(kKeyS, 2), (Entry{2, 2, 0x05}));
}

TEST_F(AssignmentDialogTest, ItsTextsFollowTheLanguageMessage) {
  h_.OpenForKey(kKeyS, [&] {
    EXPECT_EQ(Find<CPngButton>(c::kSingleKeyTab)->Text(),
              QString::fromStdString(app::LangText("SINGLE_KEY", 0)));
    Dialog().Messages().Send(app::kLanguageMessage, app::kLanguageTag, 1);
    EXPECT_EQ(Find<CPngButton>(c::kSingleKeyTab)->Text(),
              QString::fromStdString(app::LangText("SINGLE_KEY", 1)));
    EXPECT_EQ(Find<QLabel>(c::kSingleKeyLabel)->text(),
              QString::fromStdString(app::LangText("SINGLE_STATIC", 1)));
    EXPECT_EQ(Find<CPngButton>(c::kClear)->TooltipText(),
              QString::fromStdString(app::LangText("COMPOSITE_PROMPT_CLEAR", 1)));
    // Another tag is not the language message.
    Dialog().Messages().Send(app::kLanguageMessage, 0, 0);
    // Had the tag been ignored, the value 0 sent above would have brought back the texts of
    // language 0.
    EXPECT_EQ(Find<CPngButton>(c::kSingleKeyTab)->Text(),
              QString::fromStdString(app::LangText("SINGLE_KEY", 1)));
  });
}

TEST_F(AssignmentDialogTest, TheOnScreenKeyboardAndHelpAreStartedWithoutAShell) {
  h_.OpenForKey(kKeyS, [&] {
    h_.Click(c::kOnScreenKeyboard);
    // Leaves the single-key page first, because F1 would be captured there as the key to assign
    // and not open the help.
    h_.Click(c::kMediaTab);
    h_.Press(x11::kF1);
  });
  EXPECT_EQ(h_.Launcher().started, (std::vector<std::string>{"onboard"}));
  EXPECT_EQ(h_.Launcher().opened,
            (std::vector<std::string>{(h_.Paths().helpDir / "index.html").string()}));
}

// Builds its own harness because the fixture's has all its pictures, while this one must lack the
// file named here.
TEST(AssignmentDialogPictures, AMissingPageTellsTheUserAndTheDialogDoesNotOpen) {
  AssignmentHarness h("media_over.jpg");
  bool ran = false;
  EXPECT_EQ(h.OpenForKey(kKeyS, [&] { ran = true; }), QDialog::Rejected);
  // The callback runs only in an open dialog, so the flag shows that the dialog was never opened,
  // not even briefly.
  EXPECT_FALSE(ran);
  EXPECT_FALSE(h.Dialog().isVisible());
  EXPECT_EQ(h.Dialog().OpenCount(), 0);
  const std::vector<std::string> messages = h.Prompts().MessagesSoFar();
  ASSERT_EQ(messages.size(), 1u);
  // The message must name the full path, so that the user can tell which picture is missing.
  EXPECT_NE(messages[0].find((h.Paths().skinsDir / "media_over.jpg").string()), std::string::npos);
}

}  // namespace
}  // namespace ui
