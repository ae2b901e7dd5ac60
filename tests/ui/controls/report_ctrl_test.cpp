// The report list's rows: states and the questions that find rows by them, check styles, moves,
// deletion with neighbour selection, colours and columns.
#include "ui/controls/report_ctrl.hpp"

#include <QHeaderView>

#include "tests/ui/controls/report_ctrl_fixture.hpp"

namespace ui {
namespace {

// The bits of a question must all hold at once, so selected together with unselected finds no row.
// kRowAny is the exception: it matches each row whatever it is joined with.
TEST_F(ReportListTest, QuestionsFindTheRowsInThatState) {
  list_->SetCheckStyle(CheckStyle::Normal);
  list_->SetRowState(0, kRowSelected | kRowFocused);
  list_->SetRowState(1, kRowChecked);
  list_->SetRowState(2, kRowSelected | kRowChecked);
  const struct {
    RowStates question;
    Rows rows;
  } cases[] = {
      {kRowAny, {0, 1, 2, 3}},
      {kRowAny | kRowFocused, {0, 1, 2, 3}},
      {kRowSelected, {0, 2}},
      {kRowUnselected, {1, 3}},
      {kRowChecked, {1, 2}},
      {kRowUnchecked, {0, 3}},
      {kRowFocused, {0}},
      {kRowUnfocused, {1, 2, 3}},
      {kRowSelected | kRowChecked, {2}},
      {kRowUnselected | kRowUnchecked, {3}},
      {kRowSelected | kRowUnselected, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Matching(c.question), c.rows) << "question " << c.question;
    EXPECT_EQ(list_->CountRows(c.question), static_cast<int>(c.rows.size()));
  }
  // The search starts after the given row. A start of -7 acts like -1 and finds row 0, while 2 is
  // itself the last selected row, so nothing follows it.
  EXPECT_EQ(list_->FindNextRow(kRowSelected, -7), 0);
  EXPECT_EQ(list_->FindNextRow(kRowSelected, 2), -1);
  EXPECT_EQ(list_->GetRowState(3), kRowUnselected | kRowUnchecked | kRowUnfocused);
  // A row in the list has one bit of each pair, as row 3 shows with its three negative ones; a row
  // that does not exist has no bits at all.
  EXPECT_EQ(list_->GetRowState(4), 0u);
}

// When a change holds both bits of a pair, the positive one is applied first and its opposite
// wins. Checked with unchecked therefore calls back with true, then false, and leaves the row
// unchecked.
TEST_F(ReportListTest, SetRowStateAppliesItsChangesInOrderAndTellsOfEveryCheck) {
  list_->SetCheckStyle(CheckStyle::Normal);
  const struct {
    RowStates change;
    RowStates state;
    Changes told;
  } cases[] = {
      {kRowSelected | kRowUnselected, kRowUnselected, {}},
      {kRowChecked | kRowUnchecked, kRowUnchecked, {{1, true}, {1, false}}},
      {kRowFocused | kRowUnfocused, kRowUnfocused, {}},
      {kRowSelected | kRowChecked | kRowFocused,
       kRowSelected | kRowChecked | kRowFocused,
       {{1, true}}},
  };
  for (const auto& c : cases) {
    // Brings row 1 back to a plain state before each case. The record is cleared only afterwards,
    // because unchecking calls back as well.
    list_->SetRowState(1, kRowUnselected | kRowUnfocused);
    list_->SetRowState(1, kRowUnchecked);
    checkChanges_.clear();
    EXPECT_TRUE(list_->SetRowState(1, c.change));
    // Only the bits the case is about are compared; the rest of the row's state is masked out.
    EXPECT_EQ(list_->GetRowState(1) & c.state, c.state) << "change " << c.change;
    EXPECT_EQ(checkChanges_, c.told) << "change " << c.change;
  }
  list_->SetRowState(2, kRowChecked);
  checkChanges_.clear();
  list_->SetRowState(2, kRowChecked);  // already checked: the owner hears of it all the same
  EXPECT_EQ(checkChanges_, (Changes{{2, true}}));

  EXPECT_FALSE(list_->SetRowState(9, kRowSelected));
  list_->SetCheckStyle(CheckStyle::None);
  // Without check boxes a row cannot be checked, so that request fails, while unchecking asks for
  // what already holds and succeeds.
  EXPECT_FALSE(list_->SetRowState(1, kRowChecked));
  EXPECT_TRUE(list_->SetRowState(1, kRowUnchecked));
  EXPECT_EQ(list_->CountRows(kRowChecked), 0);
}

TEST_F(ReportListTest, TheSingleStyleKeepsOneMarkAndTellsOnlyOfTheRowChanged) {
  list_->SetCheckStyle(CheckStyle::Normal);
  list_->SetRowState(0, kRowChecked);
  list_->SetRowState(2, kRowChecked);
  list_->SetCheckStyle(CheckStyle::Single);
  EXPECT_EQ(list_->CountRows(kRowChecked), 0);  // unchecked at once

  checkChanges_.clear();
  list_->SetRowState(1, kRowChecked);
  // Row 1 loses its mark here without a callback, so the record has no (1, false). A click on a
  // check box differs: it does tell of the mark it removes.
  list_->SetRowState(3, kRowChecked);
  EXPECT_EQ(Matching(kRowChecked), Rows{3});
  EXPECT_EQ(checkChanges_, (Changes{{1, true}, {3, true}}));

  list_->SetCheckStyle(CheckStyle::None);
  EXPECT_EQ(list_->CountRows(kRowChecked), 0);
  list_->SetCheckStyle(CheckStyle::Normal);
  EXPECT_EQ(list_->CountRows(kRowChecked), 0);  // marks do not come back with the boxes
}

// In the normal style a click calls back once, with the new state. In the single style, clicking
// row 3 while row 1 is marked gives (1, false), (3, false), (3, true): the old mark goes, then the
// clicked row is told as unchecked before it is checked. The read-only style calls back with the
// unchanged state and sends the window no notice.
TEST_F(ReportListTest, AClickOnACheckBoxDoesWhatTheStyleSays) {
  const struct {
    const char* name;
    CheckStyle style;
    Rows checkedBefore;
    int clicked;
    Rows checkedAfter;
    Changes told;
    bool notified;
  } cases[] = {
      {"normal, check", CheckStyle::Normal, {0}, 2, {0, 2}, {{2, true}}, true},
      {"normal, uncheck", CheckStyle::Normal, {0, 2}, 0, {2}, {{0, false}}, true},
      {"single, check", CheckStyle::Single, {1}, 3, {3}, {{1, false}, {3, false}, {3, true}}, true},
      {"single, uncheck", CheckStyle::Single, {1}, 1, {}, {{1, false}}, true},
      {"read-only", CheckStyle::ReadOnly, {1}, 2, {1}, {{2, false}}, false},
      {"read-only, checked", CheckStyle::ReadOnly, {1}, 1, {1}, {{1, true}}, false},
      {"no boxes", CheckStyle::None, {}, 2, {}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    list_->SetCheckStyle(CheckStyle::Normal);
    list_->DeleteRows(kRowAny);
    for (const char* key : {"A", "B", "C", "D"}) AddRow(key, "down", "50");
    // The style comes before the marks, because switching to the single style would clear marks
    // set earlier.
    list_->SetCheckStyle(c.style);
    for (int row : c.checkedBefore) list_->SetRowState(row, kRowChecked);
    list_->SetRowState(0, kRowSelected);
    checkChanges_.clear();
    // Called for its side effect: it runs pending events and empties the record, so nothing from
    // the preparation counts as an answer to the click.
    Notices();

    ClickCheckBox(c.clicked);
    EXPECT_EQ(Matching(kRowChecked), c.checkedAfter);
    EXPECT_EQ(checkChanges_, c.told);
    const std::vector<Notice> expected = {
        {kReportCheckClicked, static_cast<platform::WParam>(c.clicked), kMouseLeftDown}};
    EXPECT_EQ(Notices(), c.notified ? expected : std::vector<Notice>{});
    // A click that notifies the window also moves selection and focus to its row, away from row 0
    // selected above.
    if (c.notified) {
      EXPECT_EQ(Matching(kRowSelected), Rows{c.clicked});
      EXPECT_EQ(Matching(kRowFocused), Rows{c.clicked});
    }
  }
}

TEST_F(ReportListTest, TheSpaceBarChangesNoMark) {
  list_->SetCheckStyle(CheckStyle::Normal);
  // Selects row 1 first, so that the key has a row to act on and a lost selection would show too.
  Click(1, 1);
  Key(list_, Qt::Key_Space, " ");
  EXPECT_EQ(list_->CountRows(kRowChecked), 0);
  EXPECT_EQ(Matching(kRowSelected), Rows{1});
}

TEST_F(ReportListTest, AMovedRowTakesEverythingItCarries) {
  list_->SetCheckStyle(CheckStyle::Normal);
  // Row 2, with data word 12, gets two colours and three states, which identify it through all the
  // moves below.
  list_->SetCellTextColor(2, 0, QColor(255, 0, 0));
  list_->SetCellBackColor(2, 2, QColor(0, 0, 255));
  list_->SetRowState(2, kRowSelected | kRowFocused | kRowChecked);

  EXPECT_EQ(list_->MoveRowToTop(2), 0);
  EXPECT_EQ(Order(), (std::vector<RowData>{12, 10, 11, 13}));
  EXPECT_EQ(list_->CellText(0, 0), "C");
  EXPECT_EQ(list_->CellText(0, 2), "50");
  EXPECT_EQ(list_->CellTextColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(list_->CellBackColor(0, 2), QColor(0, 0, 255));
  // Row 2 now holds the row with data word 11, which never had a colour, so the colour went with
  // its row and did not stay at the index.
  EXPECT_EQ(list_->CellTextColor(2, 0), list_->palette().color(QPalette::Text));
  EXPECT_EQ(list_->GetRowState(0), kRowSelected | kRowFocused | kRowChecked);
  // Exactly one row has these states, so they were moved and not copied.
  EXPECT_EQ(list_->CountRows(kRowSelected | kRowChecked), 1);

  const auto bottom = [](CReportCtrl& list, int row) { return list.MoveRowToBottom(row); };
  const auto top = [](CReportCtrl& list, int row) { return list.MoveRowToTop(row); };
  const struct {
    const char* name;
    std::function<int(CReportCtrl&, int)> move;
    int row;
    int index;
    std::vector<RowData> order;
  } moves[] = {
      {"to the bottom", bottom, 0, 3, {10, 11, 13, 12}},
      {"to the bottom from there", bottom, 3, 3, {10, 11, 13, 12}},
      {"to the top", top, 2, 0, {13, 10, 11, 12}},
      {"to the top from there", top, 0, 0, {13, 10, 11, 12}},
      {"a row that does not exist", top, 4, -1, {13, 10, 11, 12}},
  };
  // The moves build on each other: each starts from the order the one before left, beginning with
  // 12, 10, 11, 13. A move that changes nothing still returns the row's index, and a missing row
  // gives -1.
  for (const auto& m : moves) {
    EXPECT_EQ(m.move(*list_, m.row), m.index) << m.name;
    EXPECT_EQ(Order(), m.order) << m.name;
  }
  // Two steps up from 3 is 1: the row with 12 passes 11 and 10.
  EXPECT_EQ(list_->MoveRowUp(3, 2), 1);
  EXPECT_EQ(Order(), (std::vector<RowData>{13, 12, 10, 11}));
  // The row with 13 goes from the top to the last index, giving 12, 10, 11, 13; the next move then
  // takes 10 from index 1 to the top.
  EXPECT_EQ(list_->MoveRowDown(0, 100), 3);  // kept within the rows
  EXPECT_EQ(list_->MoveRowUp(1, 100), 0);
  EXPECT_EQ(Order(), (std::vector<RowData>{10, 12, 11, 13}));
  // The row with 12 ends at index 1 and still has its states and its colour after all the moves.
  EXPECT_EQ(Matching(kRowSelected | kRowFocused | kRowChecked), Rows{1});
  EXPECT_EQ(list_->CellBackColor(1, 2), QColor(0, 0, 255));
}

// Two different deletions select the row with 12: when row 1 goes, 12 slides into its place, and
// when row 3 goes, 12 is the new last row.
TEST_F(ReportListTest, DeletingARowCanSelectItsNeighbour) {
  const struct {
    const char* name;
    int rows;
    int deleted;
    bool selectNeighbour;
    std::vector<RowData> selected;
  } cases[] = {
      {"the next one", 4, 1, true, {12}},
      {"the new last one", 4, 3, true, {12}},
      {"none asked", 4, 1, false, {}},
      {"none left", 1, 0, true, {}},
  };
  for (const auto& c : cases) {
    list_->DeleteRows(kRowAny);
    for (int row = 0; row < c.rows; ++row) AddRow("K", "down", "0");
    list_->SetRowState(c.deleted, kRowSelected | kRowFocused);
    EXPECT_TRUE(list_->DeleteRow(c.deleted, c.selectNeighbour)) << c.name;
    std::vector<RowData> selected;
    // Compared by data word, since the indexes below a deleted row shift and would not tell which
    // row was selected.
    for (int row : Matching(kRowSelected | kRowFocused)) selected.push_back(list_->GetRowData(row));
    EXPECT_EQ(selected, c.selected) << c.name;
    EXPECT_EQ(list_->RowCount(), c.rows - 1) << c.name;
  }
  // The last case left the list empty, so row 5 does not exist: nothing is deleted and its data
  // word reads as 0.
  EXPECT_FALSE(list_->DeleteRow(5, true));
  EXPECT_EQ(list_->GetRowData(5), 0u);
}

TEST_F(ReportListTest, DeleteRowsTakesTheRowsThatMatchedBeforeAnyWent) {
  list_->SetCheckStyle(CheckStyle::Normal);
  list_->SetRowState(1, kRowChecked);
  list_->SetRowState(3, kRowChecked);
  // Once row 1 is gone the second checked row sits at index 2, so a walk over the old indexes from
  // the top would miss it.
  EXPECT_EQ(list_->DeleteRows(kRowChecked), 2);
  EXPECT_EQ(Order(), (std::vector<RowData>{10, 12}));

  // Deleting the focused row moves the focus to another row, which stays.
  list_->SetRowState(1, kRowFocused);
  EXPECT_EQ(list_->DeleteRows(kRowFocused), 1);
  EXPECT_EQ(Order(), (std::vector<RowData>{10}));
  // The row that is left received the focus but not the selection, so this question finds nothing.
  EXPECT_EQ(list_->DeleteRows(kRowSelected), 0);
  EXPECT_EQ(list_->DeleteRows(kRowAny), 1);
  EXPECT_EQ(list_->RowCount(), 0);
}

TEST_F(ReportListTest, CellColoursSpreadOverRowsAndColumnsAndAreDrawn) {
  const QColor red(255, 0, 0);
  const QColor blue(0, 0, 255);
  list_->SetCellTextColor(-1, 1, red);  // every row
  // Column 9 lies past the last column, 2, and stands for all columns, just as row -1 stands for
  // all rows above.
  list_->SetCellBackColor(2, 9, blue);  // every column
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(list_->CellTextColor(row, 1), red);
    EXPECT_EQ(list_->CellTextColor(row, 0), list_->palette().color(QPalette::Text));
    EXPECT_EQ(list_->CellBackColor(row, 1),
              row == 2 ? blue : list_->palette().color(QPalette::Base));
  }
  const QRect cell = list_->CellRect(2, 1);
  const QImage drawn = list_->viewport()->grab().toImage();
  // The text is centred, so near the cell's corner only the background is drawn.
  EXPECT_EQ(drawn.pixelColor(cell.left() + 2, cell.top() + 2), blue);

  // An invalid colour removes the cell's own one, after which the palette's base colour is
  // reported. Only this cell changes; its neighbour in column 0 stays blue.
  list_->SetCellBackColor(2, 1, QColor());  // the default again
  EXPECT_EQ(list_->CellBackColor(2, 1), list_->palette().color(QPalette::Base));
  EXPECT_EQ(list_->CellBackColor(2, 0), blue);

  // A new column starts with default colours in every row; the others keep theirs.
  EXPECT_EQ(list_->InsertColumn(1, "New", ColumnAlign::Left, 40), 1);
  EXPECT_EQ(list_->CellTextColor(0, 1), list_->palette().color(QPalette::Text));
  // The insertion at 1 pushes the red column to 2 and the delays to 3; deleting column 1 brings
  // both back, cell texts included.
  EXPECT_EQ(list_->CellTextColor(0, 2), red);
  EXPECT_EQ(list_->CellText(0, 3), "50");
  EXPECT_TRUE(list_->DeleteColumn(1));
  EXPECT_EQ(list_->CellTextColor(0, 1), red);
  EXPECT_EQ(list_->CellText(0, 1), "down");
}

TEST_F(ReportListTest, ColumnHeadingsKeepTheirTextAndClicksOnThemSelectNothing) {
  CReportCtrl profiles(dialog_.get());
  const char* const headings[] = {"激活", "名称", "路径"};
  // Position 99 is past the end, so each heading is appended and they stay in the order of the
  // array.
  for (const char* heading : headings) profiles.InsertColumn(99, QString::fromUtf8(heading));
  for (int column = 0; column < 3; ++column) {
    EXPECT_EQ(profiles.model()->headerData(column, Qt::Horizontal).toString(),
              QString::fromUtf8(headings[column]));
    EXPECT_GT(profiles.columnWidth(column), 0);
  }
  // An empty text still makes a row, and its index is returned.
  EXPECT_EQ(profiles.InsertRow(0, ""), 0);

  QHeaderView* header = list_->horizontalHeader();
  EXPECT_TRUE(header->sectionsClickable());
  // In a Qt table view this signal normally selects the whole column, so emitting it directly
  // shows that the list does not react that way.
  emit header->sectionPressed(1);
  EXPECT_EQ(list_->CountRows(kRowSelected), 0);
  list_->SetHeaderClickable(false);
  EXPECT_FALSE(header->sectionsClickable());

  CReportCtrl empty;
  EXPECT_EQ(empty.InsertRow(0, "no column to hold it"), -1);
}

}  // namespace
}  // namespace ui
