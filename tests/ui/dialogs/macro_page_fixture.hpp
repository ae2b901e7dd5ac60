// The assignment dialog's macro page driven as a user would: typing into the macro list and the
// loop count box, picking macros and cells, and reading back the rows of the action list.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "assignment_harness.hpp"
#include "model/key_name.hpp"
#include "support/qt_application.hpp"
#include "ui/controls/combo_box_4_list_ctrl.hpp"
#include "ui/controls/report_ctrl.hpp"
#include "ui/dialogs/action_rows.hpp"
#include "ui/dialogs/composite_controls.hpp"

namespace ui {

class MacroPageTest : public testing::Test {
 protected:
  // One action as its row shows it: key, press or release, delay.
  struct Row {
    model::KeyCode key;
    uint16_t type;
    uint32_t delay;
    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Row& r) {
      return out << "{0x" << std::hex << r.key << std::dec << ", " << r.type << ", " << r.delay
                 << "}";
    }
  };
  static constexpr model::KeyCode kA = 0x01E;
  static constexpr model::KeyCode kB = 0x030;
  static constexpr model::KeyCode kS = 0x01F;

  MacroPageTest() {
    EXPECT_EQ(h_.Keyboard().Commands().GetActiveProfile(), 0);
    h_.Keyboard().Keyboard().ClearRequestLog();
  }

  ui::Zelvor_DlgComposite& Dialog() { return h_.Dialog(); }
  QComboBox& MacroList() { return *Dialog().ControlAs<QComboBox>(composite::kMacroList); }
  QLineEdit& LoopBox() { return *Dialog().ControlAs<QLineEdit>(composite::kLoopCount); }
  CReportCtrl& Actions() { return *Dialog().ControlAs<CReportCtrl>(composite::kActionList); }
  bool Enabled(int id) { return Dialog().Control(id)->isEnabled(); }

  std::vector<std::string> MacroNames() {
    std::vector<std::string> names;
    for (int i = 0; i < MacroList().count(); ++i)
      names.push_back(MacroList().itemText(i).toStdString());
    return names;
  }
  // The rows as they read, turned back into actions through the key names they show.
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (int r = 0; r < Actions().RowCount(); ++r) {
      rows.push_back({KeyOfName(Actions().CellText(r, kKeyColumn)),
                      static_cast<uint16_t>(Actions().CellText(r, kDirectionColumn) ==
                                            DirectionText(model::kActionRelease)),
                      Actions().CellText(r, kDelayColumn).toUInt()});
    }
    return rows;
  }
  // Key names are read from the language file; each is looked up once per test.
  model::KeyCode KeyOfName(const QString& name) {
    if (keysByName_.empty()) {
      for (model::KeyCode key = 0x1FF; key > 0; --key) {
        keysByName_[QString::fromStdU16String(model::KeyName(key, 0))] = key;
      }
    }
    const auto found = keysByName_.find(name);
    return found == keysByName_.end() ? 0 : found->second;
  }
  static std::vector<Row> RowsOf(const model::MacroRecord& macro) {
    std::vector<Row> rows;
    for (const model::MacroAction& a : macro.UsedActions())
      rows.push_back({a.key, a.type, a.delay});
    return rows;
  }
  model::MacroRecord ModelMacro(std::size_t position) {
    const auto lock = h_.Models().LockModel();
    return h_.Models().Working().macros.at(position);
  }
  std::size_t ModelMacroCount() {
    const auto lock = h_.Models().LockModel();
    return h_.Models().Working().macros.size();
  }

  // The user's hand.
  void TypeName(const QString& text) {
    MacroList().lineEdit()->selectAll();
    QTest::keyClicks(MacroList().lineEdit(), text);
  }
  void TypeLoopCount(const QString& text) {
    LoopBox().selectAll();
    QTest::keyClicks(&LoopBox(), text);
  }
  void PickMacro(int position) {
    MacroList().setCurrentIndex(position);
    emit MacroList().activated(position);
  }
  // A click on the row: it alone is selected.
  void SelectRow(int row) {
    for (int r = 0; r < Actions().RowCount(); ++r) Actions().SetRowState(r, kRowUnselected);
    Actions().SetRowState(row, kRowSelected | kRowFocused);
  }
  void EditDelay(int row, const QString& text) {
    ASSERT_TRUE(Actions().StartCellEdit(row, kDelayColumn));
    QLineEdit* box = Actions().EditBox();
    ASSERT_NE(box, nullptr);
    box->selectAll();
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // Picks an entry of the drop-down the key or direction cell opens.
  void PickInCell(int row, int column, int entry) {
    ASSERT_TRUE(Actions().StartCellEdit(row, column));
    CComboBox4ListCtrl* dropDown = nullptr;
    for (auto* shown : Actions().viewport()->findChildren<CComboBox4ListCtrl*>()) {
      if (shown->isVisible()) dropDown = shown;
    }
    ASSERT_NE(dropDown, nullptr);
    dropDown->hidePopup();
    dropDown->setCurrentIndex(entry);
    emit dropDown->activated(entry);
    EXPECT_TRUE(zelvor_test::WaitUntil([&] { return !Actions().Editing(); }));
  }

  zelvor_test::AssignmentHarness h_;

 private:
  std::map<QString, model::KeyCode> keysByName_;  // the lowest key of each name
};

}  // namespace ui
