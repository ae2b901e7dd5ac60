// The report list's in-place editing: how clicks and keys start and end it, the owner's
// callbacks, the edit box's limits, and an owner's drop-down editor standing in for the box.
#include <QLineEdit>
#include <QWheelEvent>

#include "tests/ui/controls/report_ctrl_fixture.hpp"
#include "ui/controls/combo_box_4_list_ctrl.hpp"

namespace ui {
namespace {

class ReportEditingTest : public ReportListTest {
 protected:
  ReportEditingTest() { list_->SetEditable(true); }

  // Records every end of an edit and lets the list go on.
  void WatchEnds() {
    list_->SetEditCallbacks(nullptr, [this](QWidget*, CReportCtrl&, bool commit, bool&) {
      ends_.push_back(commit);
      return true;
    });
  }

  std::vector<bool> ends_;  // the commit flag of every end of an edit
};

TEST_F(ReportEditingTest, AFirstClickSelectsASecondEditsAndAClickElsewhereCommits) {
  Click(1, 2);
  EXPECT_EQ(Matching(kRowSelected | kRowFocused), Rows{1});
  EXPECT_FALSE(list_->Editing());

  Click(1, 2, Qt::RightButton);  // only the left button edits
  EXPECT_FALSE(list_->Editing());
  Click(1, 2);
  ASSERT_EQ(list_->EditCell(), (ReportCell{1, 2}));
  QLineEdit* box = list_->EditBox();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isHidden());
  EXPECT_EQ(box->text(), "50");
  EXPECT_EQ(box->selectedText(), "50");
  EXPECT_TRUE(box->alignment() & Qt::AlignRight);
  EXPECT_TRUE(list_->CellRect(1, 2).contains(box->geometry().center()));

  Retype("70");
  Click(3, 0);
  EXPECT_FALSE(list_->Editing());
  EXPECT_TRUE(box->isHidden());
  EXPECT_EQ(list_->CellText(1, 2), "70");
  EXPECT_EQ(Notices(), (std::vector<Notice>{{kReportCellEdited, 1, 2}}));
  EXPECT_EQ(Matching(kRowSelected | kRowFocused), Rows{3});

  // A double click on a row edits it: its first press selects the row.
  Press(list_->CellRect(0, 1).center());
  Press(list_->CellRect(0, 1).center(), Qt::LeftButton, true);
  EXPECT_EQ(list_->EditCell(), (ReportCell{0, 1}));
  EXPECT_TRUE(list_->EditBox()->alignment() & Qt::AlignHCenter);  // a box for another alignment
}

TEST_F(ReportEditingTest, EnterCommitsEscCancelsAndTabStays) {
  const struct {
    const char* name;
    int key;
    QString typed;
    QString cell;
    bool notified;
    bool stillEditing;
  } cases[] = {
      {"Enter, changed", Qt::Key_Return, "120", "120", true, false},
      {"keypad Enter, changed", Qt::Key_Enter, "130", "130", true, false},
      {"Enter, unchanged", Qt::Key_Return, "50", "50", false, false},
      {"Esc", Qt::Key_Escape, "120", "50", false, false},
      {"Tab", Qt::Key_Tab, "120", "50", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    list_->SetCellText(2, 2, "50");
    Notices();
    EditByMouse(2, 2);
    Retype(c.typed);
    Key(list_->EditBox(), c.key);
    EXPECT_EQ(list_->Editing(), c.stillEditing);
    if (c.stillEditing) list_->EndCellEdit(false);
    EXPECT_EQ(list_->CellText(2, 2), c.cell);
    const std::vector<Notice> told = {{kReportCellEdited, 2, 2}};
    EXPECT_EQ(Notices(), c.notified ? told : std::vector<Notice>{});
    EXPECT_TRUE(dialog_->isVisible());  // Esc and Enter never reach the window
    list_->SetRowState(2, kRowUnselected | kRowUnfocused);
  }
}

TEST_F(ReportEditingTest, TheValidateCallbackDecidesWhatTheCellTakes) {
  std::vector<QString> asked;
  list_->SetValidateCallback([&](QLineEdit& box, CReportCtrl&) {
    asked.push_back(box.text());
    if (box.text().isEmpty()) return false;
    box.setText(QString::number(box.text().toInt() / 10 * 10));  // as the delay column does
    return true;
  });
  const struct {
    QString typed;
    QString cell;
    bool differed;
    bool notified;
  } cases[] = {
      {"1234", "1230", true, true},
      {"", "1230", true, false},  // refused: the old text stays, yet the text differed
      {"1230", "1230", false, false},
  };
  for (const auto& c : cases) {
    asked.clear();
    Notices();
    ASSERT_TRUE(list_->StartCellEdit(0, 2));
    Retype(c.typed);
    EXPECT_EQ(list_->EndCellEdit(true), c.differed) << c.typed.toStdString();
    EXPECT_EQ(list_->CellText(0, 2), c.cell);
    EXPECT_EQ(asked, c.differed ? std::vector<QString>{c.typed} : std::vector<QString>{});
    const std::vector<Notice> told = {{kReportCellEdited, 0, 2}};
    EXPECT_EQ(Notices(), c.notified ? told : std::vector<Notice>{});
  }
  EXPECT_FALSE(list_->EndCellEdit(true));  // no edit running
}

TEST_F(ReportEditingTest, TheBoxTakesAtMostAHundredCharactersAndCutsNothing) {
  ASSERT_TRUE(list_->StartCellEdit(0, 0));
  Retype(QString(100, 'x'));
  Type("y");
  EXPECT_EQ(list_->EditBox()->text(), QString(100, 'x'));
  list_->EndCellEdit(true);
  EXPECT_EQ(list_->CellText(0, 0), QString(100, 'x'));

  // A longer text put in by the owner is shown whole and may only shrink.
  const QString longText(150, 'z');
  list_->SetCellText(1, 0, longText);
  ASSERT_TRUE(list_->StartCellEdit(1, 0));
  EXPECT_EQ(list_->EditBox()->text(), longText);
  list_->EditBox()->end(false);
  Type("y");
  EXPECT_EQ(list_->EditBox()->text(), longText);
  Key(list_->EditBox(), Qt::Key_Backspace);
  Type("y");
  EXPECT_EQ(list_->EditBox()->text().size(), 149);
  EXPECT_FALSE(list_->EndCellEdit(false));
  EXPECT_EQ(list_->CellText(1, 0), longText);
}

TEST_F(ReportEditingTest, OperationsOnTheListEndARunningEditFirst) {
  WatchEnds();
  const struct {
    const char* name;
    std::function<void(CReportCtrl&)> operation;
    bool commit;
  } cases[] = {
      {"insert a row", [](CReportCtrl& l) { l.InsertRow(0, "E"); }, true},
      {"set a cell's text", [](CReportCtrl& l) { l.SetCellText(3, 1, "up"); }, true},
      {"insert a column", [](CReportCtrl& l) { l.InsertColumn(3, "More"); }, true},
      {"change the check style", [](CReportCtrl& l) { l.SetCheckStyle(CheckStyle::Normal); }, true},
      {"switch editing off", [](CReportCtrl& l) { l.SetEditable(false); }, true},
      {"move a row", [](CReportCtrl& l) { l.MoveRowToTop(3); }, true},
      {"delete another row", [](CReportCtrl& l) { l.DeleteRow(3, false); }, true},
      {"delete the edited row", [](CReportCtrl& l) { l.DeleteRow(l.EditCell().row, false); },
       false},
      {"delete rows", [](CReportCtrl& l) { l.DeleteRows(kRowChecked); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    list_->DeleteRows(kRowAny);
    for (const char* key : {"A", "B", "C", "D"}) AddRow(key, "down", "50");
    list_->SetEditable(true);
    ASSERT_TRUE(list_->StartCellEdit(1, 2));
    Retype("77");
    ends_.clear();
    c.operation(*list_);
    EXPECT_EQ(ends_, std::vector<bool>{c.commit});
    EXPECT_FALSE(list_->Editing());
    const int edited = RowWith(kFirstData + 1);
    if (edited >= 0) {
      EXPECT_EQ(list_->CellText(edited, 2), c.commit ? "77" : "50");
    }
  }
}

// Arrows and page keys typed into the box move neither the selection nor the rows, and Enter
// then commits into the row edited, still the selected one.
TEST_F(ReportEditingTest, WhileAnEditRunsTheListTakesNoMovingKeys) {
  for (int row = 0; row < 40; ++row) AddRow("K", "down", "0");
  QApplication::processEvents();
  const int top = list_->verticalScrollBar()->value();
  EditByMouse(1, 2);
  Retype("77");
  for (int key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Down}) {
    Key(list_->EditBox(), key);
  }
  EXPECT_TRUE(list_->Editing());
  EXPECT_EQ(list_->FindNextRow(kRowSelected, -1), 1);
  EXPECT_EQ(list_->verticalScrollBar()->value(), top);
  Notices();
  Key(list_->EditBox(), Qt::Key_Return);
  EXPECT_EQ(list_->CellText(1, 2), "77");
  EXPECT_EQ(Notices(), (std::vector<Notice>{{kReportCellEdited, 1, 2}}));
  EXPECT_EQ(list_->FindNextRow(kRowSelected, -1), 1);
  EXPECT_EQ(list_->FindNextRow(kRowSelected, 1), -1);
}

TEST_F(ReportEditingTest, AVerticalScrollRequestDropsTheEditAndDoesNotScroll) {
  for (int row = 0; row < 40; ++row) AddRow("K", "down", "0");
  QApplication::processEvents();
  QScrollBar* bar = list_->verticalScrollBar();
  const int top = bar->value();
  const QPoint inside = list_->CellRect(1, 2).center();

  ASSERT_TRUE(list_->StartCellEdit(1, 2));
  Retype("99");
  QWheelEvent wheel(inside, list_->viewport()->mapToGlobal(inside), {}, QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list_->viewport(), &wheel);
  EXPECT_FALSE(list_->Editing());
  EXPECT_EQ(list_->CellText(1, 2), "50");
  EXPECT_EQ(bar->value(), top);

  ASSERT_TRUE(list_->StartCellEdit(1, 2));
  Retype("99");
  const QPoint arrow(bar->width() / 2, bar->height() - 3);
  QMouseEvent press(QEvent::MouseButtonPress, arrow, bar->mapToGlobal(arrow), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &press);
  EXPECT_FALSE(list_->Editing());
  EXPECT_EQ(list_->CellText(1, 2), "50");
  EXPECT_EQ(bar->value(), top);

  QApplication::sendEvent(list_->viewport(), &wheel);  // no edit: the wheel scrolls
  EXPECT_GT(bar->value(), top);
}

TEST_F(ReportEditingTest, AnEditStyleAppliesToTheBoxItWasAskedFor) {
  list_->SetEditCallbacks(
      [](QWidget*, CReportCtrl& list, EditStyle& style) {
        if (list.EditCell().column == 2) style = kEditDigitsOnly;
        return true;
      },
      nullptr);
  ASSERT_TRUE(list_->StartCellEdit(0, 2));
  Retype("4a2");
  EXPECT_EQ(list_->EditBox()->text(), "42");
  list_->EndCellEdit(true);

  list_->InsertColumn(3, "Note", ColumnAlign::Right, 60);  // aligned as the delay, but plain
  ASSERT_TRUE(list_->StartCellEdit(0, 3));
  Retype("4a2");
  EXPECT_EQ(list_->EditBox()->text(), "4a2");
  list_->EndCellEdit(true);
  EXPECT_EQ(list_->CellText(0, 3), "4a2");
}

TEST_F(ReportEditingTest, TheEndEditCallbackCanTakeTheEditOver) {
  QWidget owner;
  list_->SetOwnerWindow(&owner);
  std::vector<QWidget*> owners;
  list_->SetEditCallbacks(nullptr, [&](QWidget* window, CReportCtrl&, bool, bool& result) {
    owners.push_back(window);
    result = true;
    return false;
  });
  ASSERT_TRUE(list_->StartCellEdit(0, 2));
  Retype("61");
  EXPECT_TRUE(list_->EndCellEdit(true));
  EXPECT_FALSE(list_->Editing());
  EXPECT_EQ(list_->CellText(0, 2), "50");
  EXPECT_EQ(list_->EditBox()->text(), "61");  // the box keeps its text, hidden
  EXPECT_TRUE(list_->EditBox()->isHidden());
  EXPECT_EQ(owners, std::vector<QWidget*>{&owner});
  EXPECT_TRUE(Notices().empty());
}

// The macro editor's key column: the owner's drop-down list stands in for the edit box and ends
// the edit by posting Enter to the list.
TEST_F(ReportEditingTest, AnOwnersDropDownListEndsTheEditWhenAnEntryIsPicked) {
  QPointer<CComboBox4ListCtrl> combo;
  list_->SetEditCallbacks(
      [&](QWidget*, CReportCtrl& list, EditStyle&) {
        const ReportCell cell = list.EditCell();
        combo = new CComboBox4ListCtrl(list.viewport());
        combo->addItems({"A", "B", "C", "D", "E"});
        combo->setCurrentText(list.CellText(cell.row, cell.column));
        combo->setGeometry(list.CellRect(cell.row, cell.column));
        combo->SetTarget(&list.Messages(), kMessageKeyDown, kVirtualKeyReturn, kEnterKeyData);
        combo->show();
        return false;
      },
      [&](QWidget*, CReportCtrl& list, bool commit, bool& result) {
        if (list.EditCell().column != 0) return true;
        const ReportCell cell = list.EditCell();
        result = commit && combo->currentText() != list.CellText(cell.row, cell.column);
        // Setting the cell's text would end an edit first: here, inside the end, it must not.
        if (result) list.SetCellText(cell.row, cell.column, combo->currentText());
        combo->deleteLater();
        return false;
      });

  EditByMouse(1, 0);
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(list_->EditBox() == nullptr || list_->EditBox()->isHidden());
  Key(combo, Qt::Key_Down);       // picks "C"
  EXPECT_TRUE(list_->Editing());  // the Enter is posted, not sent
  EXPECT_TRUE(zelvor_test::WaitUntil([&] { return combo == nullptr; }));
  EXPECT_FALSE(list_->Editing());
  EXPECT_EQ(list_->CellText(1, 0), "C");

  // Closing the drop-down without a pick leaves the edit running; a click on the list ends it.
  EditByMouse(2, 0);
  ASSERT_NE(combo, nullptr);
  combo->showPopup();
  combo->setCurrentIndex(4);  // "E", not picked by the user: nothing is posted
  combo->hidePopup();
  QApplication::processEvents();
  EXPECT_TRUE(list_->Editing());
  Click(3, 1);
  EXPECT_FALSE(list_->Editing());
  EXPECT_EQ(list_->CellText(2, 0), "E");

  CComboBox4ListCtrl untargeted;  // no target: a pick posts nothing
  untargeted.addItems({"x", "y"});
  Key(&untargeted, Qt::Key_Down);
  EXPECT_EQ(untargeted.Target(), nullptr);
}

}  // namespace
}  // namespace ui
