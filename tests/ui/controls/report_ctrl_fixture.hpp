// A report list in a shown skinned window, laid out like the macro editor's action list (key,
// direction, delay), with rows A to D whose data words are 10, 11, 12, 13. It records what the
// list tells its window and its owner, and drives the list with the mouse and the keyboard as a
// user would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <memory>
#include <tuple>
#include <vector>

#include "tests/support/qt_application.hpp"
#include "tests/support/temp_home.hpp"
#include "ui/controls/base_dialog.hpp"
#include "ui/controls/report_ctrl.hpp"

namespace ui {

class ReportListTest : public testing::Test {
 protected:
  using Notice = std::tuple<uint32_t, platform::WParam, platform::LParam>;
  using Rows = std::vector<int>;
  // (row, whether it is checked) for each call of the check-change callback.
  using Changes = std::vector<std::pair<int, bool>>;
  static constexpr int kListId = 1019;
  static constexpr RowData kFirstData = 10;

  static void SetUpTestSuite() { zelvor_test::TestApplication(); }

  ReportListTest() {
    QImage background(400, 300, QImage::Format_RGB32);
    background.fill(Qt::white);
    const std::filesystem::path skins = home_.ProgramDir() / "Skins";
    std::filesystem::create_directories(skins);
    EXPECT_TRUE(background.save(QString::fromStdString((skins / "bg.bmp").string()), "BMP"));
    zelvor_test::WriteFile(skins / "List.ini", "[SCREEN]\r\nMain=bg.bmp\r\n");
    dialog_ = std::make_unique<CBaseDialog>(nullptr, skins / "List.ini", skins);
    list_ = &dialog_->AddControl<CReportCtrl>(kListId);
    list_->setGeometry(10, 10, 320, 200);
    for (uint32_t message : {kReportCheckClicked, kReportCellEdited}) {
      dialog_->Messages().Handle(message, [this, message](platform::WParam w, platform::LParam l) {
        notices_.emplace_back(message, w, l);
        return 0;
      });
    }
    list_->SetCheckChangeCallback([this](int row, CReportCtrl& list) {
      checkChanges_.emplace_back(row, (list.GetRowState(row) & kRowChecked) != 0);
    });
    list_->InsertColumn(0, "Key", ColumnAlign::Left, 80);
    list_->InsertColumn(1, "Direction", ColumnAlign::Centre, 80);
    list_->InsertColumn(2, "Delay", ColumnAlign::Right, 80);
    for (const char* key : {"A", "B", "C", "D"}) AddRow(key, "down", "50");
    dialog_->show();
  }

  int AddRow(const QString& key, const QString& direction, const QString& delay) {
    const int row = list_->InsertRow(list_->RowCount(), key);
    list_->SetCellText(row, 1, direction);
    list_->SetCellText(row, 2, delay);
    list_->SetRowData(row, kFirstData + static_cast<RowData>(row));
    return row;
  }

  // The row carrying a data word, or -1.
  int RowWith(RowData data) const {
    for (int row = 0; row < list_->RowCount(); ++row) {
      if (list_->GetRowData(row) == data) return row;
    }
    return -1;
  }
  // The rows' data words, top to bottom.
  std::vector<RowData> Order() const {
    std::vector<RowData> order;
    for (int row = 0; row < list_->RowCount(); ++row) order.push_back(list_->GetRowData(row));
    return order;
  }
  std::vector<int> Matching(RowStates question) const {
    std::vector<int> rows;
    for (int row = list_->FindNextRow(question, -1); row >= 0;
         row = list_->FindNextRow(question, row)) {
      rows.push_back(row);
    }
    return rows;
  }

  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton, bool doubleClick = false) {
    QWidget* viewport = list_->viewport();
    const QEvent::Type type = doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
    QMouseEvent press(type, at, viewport->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
  }
  void Click(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
    Press(list_->CellRect(row, column).center(), button);
  }
  // A click in the middle of the row's check box.
  void ClickCheckBox(int row) {
    QStyle* style = list_->style();
    const QRect cell = list_->CellRect(row, 0);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list_);
    Press(QPoint(cell.left() + margin + width / 2, cell.center().y()));
  }

  void Key(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
  }
  void Type(const QString& text) {
    for (const QChar c : text) Key(list_->EditBox(), 0, QString(c));
  }
  // Replaces the edit box's text as typing would.
  void Retype(const QString& text) {
    list_->EditBox()->selectAll();
    Key(list_->EditBox(), Qt::Key_Delete);
    Type(text);
  }
  // Starts editing a cell the way the user does: a click selects the row, a second one edits.
  void EditByMouse(int row, int column) {
    Click(row, column);
    Click(row, column);
    ASSERT_EQ(list_->EditCell(), (ReportCell{row, column}));
  }

  // What the window heard since the last call.
  std::vector<Notice> Notices() {
    QApplication::processEvents();
    return std::exchange(notices_, {});
  }

  zelvor_test::TempHome home_;
  std::unique_ptr<CBaseDialog> dialog_;
  CReportCtrl* list_ = nullptr;
  std::vector<Notice> notices_;
  Changes checkChanges_;
};

}  // namespace ui
