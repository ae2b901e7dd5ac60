/*
 * Clicks through the colour swatch button and checks its colour, its callback and its popup. A
 * click opens a popup of standard colours; a cell, or the colour dialog behind the other button,
 * then sets the swatch's colour and calls the handler, whose colours the fixture collects. The
 * dialog's answers are scripted, so a test queues one before it clicks.
 */
#include "ui/controls/skin_color_btn.hpp"

#include <gtest/gtest.h>

#include <QPushButton>

#include "tests/support/qt_application.hpp"
#include "tests/support/scripted_prompts.hpp"

namespace ui {
namespace {

class SkinColorBtnTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { zelvor_test::TestApplication(); }

  void SetUp() override {
    swatch_.resize(60, 24);
    swatch_.SetOnPicked([this](const QColor& colour) { picked_.push_back(colour); });
    swatch_.show();
  }

  // Reads the middle of the swatch and drops the alpha byte, so the value compares with a plain
  // 0xRRGGBB number.
  QRgb SwatchPixel() {
    return swatch_.grab().toImage().pixel(swatch_.SwatchRect().center()) & 0xFFFFFF;
  }

  zelvor_test::ScriptedPrompts prompts_;
  CSkinColorBtn swatch_;
  std::vector<QColor> picked_;
};

TEST_F(SkinColorBtnTest, APopupOfTenColumnsWithAnOtherButtonOpensOnClick) {
  swatch_.click();
  ColorPopup* popup = swatch_.Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Columns(), 10);
  const auto& cells = popup->Cells();
  ASSERT_EQ(cells.size(), ColorPopup::StandardColours().size());
  // Guards cells[10], the first cell of the second row, before it is indexed.
  ASSERT_GT(cells.size(), 10u);
  EXPECT_EQ(cells[9]->y(), cells[0]->y());
  EXPECT_GT(cells[10]->y(), cells[0]->y());
  EXPECT_EQ(cells[10]->x(), cells[0]->x());
  EXPECT_EQ(popup->OtherButton()->text(), "other");

  cells[4]->click();
  EXPECT_EQ(swatch_.Color(), ColorPopup::StandardColours()[4]);
  ASSERT_EQ(picked_.size(), 1u);
  EXPECT_EQ(picked_[0], ColorPopup::StandardColours()[4]);
  // The popup may outlive the click that chose a colour, so its end is awaited, not checked at
  // once.
  EXPECT_TRUE(zelvor_test::WaitUntil([&] { return swatch_.Popup() == nullptr; }));
}

TEST_F(SkinColorBtnTest, OtherAsksTheColourDialogAndACancelChangesNothing) {
  swatch_.SetColor(Qt::white);
  prompts_.ChooseColourNext(QColor(1, 2, 3));
  swatch_.OpenPopup()->OtherButton()->click();
  EXPECT_EQ(swatch_.Color(), QColor(1, 2, 3));
  EXPECT_EQ(picked_, std::vector<QColor>{QColor(1, 2, 3)});

  swatch_.OpenPopup()->OtherButton()->click();  // nothing scripted: the dialog is cancelled
  EXPECT_EQ(swatch_.Color(), QColor(1, 2, 3));
  EXPECT_EQ(picked_.size(), 1u);
  const auto asked = prompts_.AskedSoFar();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].kind, "colour");
}

TEST_F(SkinColorBtnTest, TheSwatchShowsItsColourOrTheAutomaticOneAndNothingWhileDisabled) {
  swatch_.SetAutomaticColor(QColor(0, 128, 0));
  EXPECT_EQ(SwatchPixel(), 0x008000u);
  swatch_.SetColor(QColor(200, 10, 20));
  EXPECT_EQ(SwatchPixel(), 0xC80A14u);
  swatch_.setEnabled(false);
  EXPECT_NE(SwatchPixel(), 0xC80A14u);
}

}  // namespace
}  // namespace ui
