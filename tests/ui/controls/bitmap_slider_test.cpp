/*
 * Drives a CBitmapSlider with made-up mouse, key and wheel events, and checks both its position
 * and the kSliderMoved messages it posts to the dialog that owns it. A handler in the fixture
 * collects the messages, and Posted delivers, returns and clears them, so each check sees only
 * what came since the one before. The slider is 100 pixels long with a range of 0 to 5, which
 * makes a step 20 pixels; the coordinates in the tests rest on that.
 */
#include "ui/controls/bitmap_slider.hpp"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <utility>
#include <vector>

#include "tests/support/qt_application.hpp"
#include "ui/controls/base_dialog.hpp"

namespace ui {
namespace {

constexpr int kSliderId = 1172;

class BitmapSliderTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { zelvor_test::TestApplication(); }

  void SetUp() override {
    QPixmap picture(100, 12);
    picture.fill(Qt::gray);
    slider_.SetPicture(picture);
    slider_.SetRange(0, 5);
    dialog_.Messages().Handle(kSliderMoved, [this](platform::WParam id, platform::LParam pos) {
      posted_.emplace_back(static_cast<int>(id), static_cast<int>(pos));
      return 0;
    });
  }

  // The positions posted since the last call.
  std::vector<int> Posted() {
    // The messages wait in the event queue, so without this the handler would not have run yet.
    QApplication::processEvents();
    std::vector<int> positions;
    for (const auto& [id, position] : posted_) {
      EXPECT_EQ(id, kSliderId);
      positions.push_back(position);
    }
    posted_.clear();
    return positions;
  }

  // A release must pass NoButton for `held`, as must a move without a drag.
  void Mouse(QEvent::Type type, int x, Qt::MouseButtons held = Qt::LeftButton) {
    const QPointF at(x, 5);
    QMouseEvent event(type, at, slider_.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&slider_, &event);
  }
  void Key(int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&slider_, &event);
  }
  // 120 is one step of a wheel; negative values move the slider up its range.
  void Wheel(int delta) {
    const QPointF at(50, 5);
    QWheelEvent event(at, slider_.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider_, &event);
  }

  // The dialog is never opened, so its absent files do no harm. It must be declared before
  // slider_, which refers to a control that it creates.
  CBaseDialog dialog_{nullptr, "absent.ini", "absent"};
  CBitmapSlider& slider_ = dialog_.AddControl<CBitmapSlider>(kSliderId);
  std::vector<std::pair<int, int>> posted_;
};

TEST_F(BitmapSliderTest, PositionsComeFromPointsAndGoBackToPoints) {
  EXPECT_EQ(slider_.size(), QSize(100, 12));
  // The position is (x + 10) * 5 / 100 rounded down, at most 5: x = 9 gives 0.95 and so 0, x = 10
  // gives 1, and x = 99 gives 5.
  const std::pair<int, int> horizontal[] = {{0, 0},  {9, 0},  {10, 1}, {29, 1},
                                            {30, 2}, {89, 4}, {90, 5}, {99, 5}};
  for (const auto& [x, position] : horizontal) {
    EXPECT_EQ(slider_.PositionFromPoint(QPoint(x, 0)), position) << "x = " << x;
  }
  EXPECT_EQ(slider_.PointFromPosition(0), 0);
  // The way back has no lead: 1 * 100 / 5 = 20.
  EXPECT_EQ(slider_.PointFromPosition(1), 20);
  EXPECT_EQ(slider_.PointFromPosition(5), 100);

  slider_.SetVertical(true);  // vertical: y / height, without the 10-pixel lead
  slider_.resize(12, 100);
  slider_.SetPicture(QPixmap(12, 100));
  EXPECT_EQ(slider_.PositionFromPoint(QPoint(0, 19)), 0);
  EXPECT_EQ(slider_.PositionFromPoint(QPoint(0, 20)), 1);
}

TEST_F(BitmapSliderTest, AClickADragAndTheReleasePostTheirPositions) {
  Mouse(QEvent::MouseButtonPress, 0);
  EXPECT_TRUE(Posted().empty());  // already at 0
  Mouse(QEvent::MouseButtonPress, 10);
  EXPECT_EQ(Posted(), std::vector<int>{1});
  // 12 and 25 are still position 1, 30 and 31 are 2, 70 is 4, and 200 is held at 5. Only changes
  // are posted, hence three messages for six moves.
  for (int x : {12, 25, 30, 31, 70, 200}) Mouse(QEvent::MouseMove, x);
  EXPECT_EQ(Posted(), (std::vector<int>{2, 4, 5}));
  Mouse(QEvent::MouseButtonRelease, 200, Qt::NoButton);
  // The release posts the final position even though it did not change.
  EXPECT_EQ(Posted(), std::vector<int>{5});
  Mouse(QEvent::MouseMove, 0, Qt::NoButton);
  EXPECT_TRUE(Posted().empty());
  EXPECT_EQ(slider_.Position(), 5);
}

TEST_F(BitmapSliderTest, KeysMoveWithinTheRangeAndPostEveryTime) {
  const std::pair<int, int> cases[] = {
      {Qt::Key_Right, 3}, {Qt::Key_Down, 3}, {Qt::Key_Left, 1},   {Qt::Key_Up, 1},
      {Qt::Key_Home, 0},  {Qt::Key_End, 5},  {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, 5},
  };
  for (const auto& [key, expected] : cases) {
    // Puts each key on the same start and posts nothing itself, or the list below would have two
    // entries.
    slider_.SetPosition(2);
    Key(key);
    EXPECT_EQ(slider_.Position(), expected) << key;
    EXPECT_EQ(Posted(), std::vector<int>{expected}) << key;
  }
  slider_.SetPosition(5);
  Key(Qt::Key_Right);
  // A key at the end of the range moves nothing but still posts.
  EXPECT_EQ(Posted(), std::vector<int>{5});
}

TEST_F(BitmapSliderTest, TheWheelMovesOnlyAfterAClickAndUntilThePointerLeaves) {
  slider_.SetPosition(2);
  Wheel(-120);
  EXPECT_EQ(slider_.Position(), 2);
  EXPECT_TRUE(Posted().empty());

  Mouse(QEvent::MouseButtonPress, 50);  // position 3
  Mouse(QEvent::MouseButtonRelease, 50, Qt::NoButton);
  // Drops the messages of the click, so that the list checked below holds only the wheel's.
  Posted();
  Wheel(-120);
  EXPECT_EQ(slider_.Position(), 4);
  Wheel(120);
  Wheel(120);
  EXPECT_EQ(slider_.Position(), 2);
  Wheel(60);  // half a step moves nothing yet
  EXPECT_EQ(slider_.Position(), 2);
  Wheel(60);
  EXPECT_EQ(slider_.Position(), 1);
  // Nine steps from 1 would reach 10 and stop at 5. They arrive as one event and post one message.
  Wheel(-120 * 9);
  EXPECT_EQ(slider_.Position(), 5);
  EXPECT_EQ(Posted(), (std::vector<int>{4, 3, 2, 1, 5}));

  // Leaving takes away what the click allowed, so the next turn of the wheel is ignored.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&slider_, &leave);
  Wheel(120);
  EXPECT_EQ(slider_.Position(), 5);
  EXPECT_TRUE(Posted().empty());
}

}  // namespace
}  // namespace ui
