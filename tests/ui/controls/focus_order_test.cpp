#include "ui/controls/focus_order.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <map>
#include <memory>

#include "tests/support/qt_application.hpp"
#include "ui/controls/png_button.hpp"

namespace ui {
namespace {

// A small keyboard: a row of three, a wide key below the first two, a tall key at the right of
// both rows, made in no particular order; the second row sits a few pixels lower on the right.
//
//   [Esc][F1]      [Ins]
//   [   Tab  ][Q]  [   ]
class KeyboardFixture : public testing::Test {
 protected:
  static void SetUpTestSuite() { zelvor_test::TestApplication(); }
  KeyboardFixture() {
    window_.resize(300, 120);
    Add("Q", {90, 44, 30, 30});
    Add("Ins", {200, 0, 30, 74});
    Add("Tab", {0, 40, 80, 30});
    Add("F1", {40, 0, 30, 30});
    Add("Esc", {0, 0, 30, 30});
    window_.show();
  }
  void Add(const char* name, QRect place) {
    auto* key = new CPngButton(&window_);
    key->setObjectName(QString::fromLatin1(name));
    key->setGeometry(place);
    keys_[name] = key;
    group_.push_back(key);
  }
  QWidget* Key(const char* name) { return keys_.at(name); }
  std::string NameOf(const QWidget* w) { return w ? w->objectName().toStdString() : "none"; }

  QWidget window_;
  std::map<std::string, QWidget*> keys_;
  std::vector<QWidget*> group_;
};

TEST_F(KeyboardFixture, ReadingOrderIsRowsTopDownEachLeftToRight) {
  std::vector<std::string> names;
  for (QWidget* w : InReadingOrder(group_)) names.push_back(NameOf(w));
  // Ins's middle lies between the rows: it follows the first row's.
  EXPECT_EQ(names, (std::vector<std::string>{"Esc", "F1", "Tab", "Q", "Ins"}));
}

TEST_F(KeyboardFixture, ArrowsMoveToTheNearestKeyThatWayAndStopAtTheEdge) {
  const struct {
    const char* from;
    int key;
    const char* to;
  } moves[] = {
      {"Esc", Qt::Key_Right, "F1"}, {"F1", Qt::Key_Right, "Ins"}, {"Esc", Qt::Key_Down, "Tab"},
      {"F1", Qt::Key_Down, "Tab"},  {"Tab", Qt::Key_Right, "Q"},  {"Q", Qt::Key_Up, "F1"},
      {"Q", Qt::Key_Right, "Ins"},  {"Ins", Qt::Key_Left, "Q"},   {"Esc", Qt::Key_Left, "none"},
      {"Esc", Qt::Key_Up, "none"},  {"Tab", Qt::Key_Down, "none"},
  };
  for (const auto& m : moves) {
    EXPECT_EQ(NameOf(ArrowTarget(group_, *Key(m.from), m.key)), m.to) << m.from << " " << m.key;
  }
  // A disabled key is passed over.
  Key("F1")->setEnabled(false);
  EXPECT_EQ(NameOf(ArrowTarget(group_, *Key("Esc"), Qt::Key_Right)), "Ins");
}

TEST_F(KeyboardFixture, TheArrowKeysMoveTheFocusAndTabFollowsTheChain) {
  new ArrowMoves(group_, &window_);
  ChainTabOrder(InReadingOrder(group_));
  QApplication::setActiveWindow(&window_);
  Key("Esc")->setFocus(Qt::TabFocusReason);
  const auto press = [](int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  };
  press(Qt::Key_Down);
  EXPECT_EQ(NameOf(QApplication::focusWidget()), "Tab");
  press(Qt::Key_Right);
  EXPECT_EQ(NameOf(QApplication::focusWidget()), "Q");
  EXPECT_EQ(NameOf(Key("Q")->nextInFocusChain()), "Ins");
  EXPECT_EQ(NameOf(Key("F1")->nextInFocusChain()), "Tab");
}

}  // namespace
}  // namespace ui
