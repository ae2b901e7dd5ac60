/*
 * Drives a link label with synthetic mouse and enter events and checks what it opens, reports and
 * shows. A click goes to the launcher put in place for the scope, so a recording one stands in for
 * the desktop, and the scripted prompts collect the message of a failed open. Hovering starts with
 * an event but ends when a timer looks at the cursor, so that test also moves the real cursor.
 */
#include "ui/controls/hyper_link.hpp"

#include <gtest/gtest.h>

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "platform/launcher.hpp"
#include "tests/support/qt_application.hpp"
#include "tests/support/scripted_prompts.hpp"

namespace ui {
namespace {

// Keeps the target of each Open call and answers with the result fixed at construction, so a test
// picks the success or the failure path up front.
class RecordingLauncher final : public platform::Launcher {
 public:
  explicit RecordingLauncher(bool succeeds) : succeeds_(succeeds) {}
  bool Open(const std::string& target, const std::filesystem::path&) override {
    opened.push_back(target);
    return succeeds_;
  }
  bool Start(const std::filesystem::path&, const std::vector<std::string>&,
             const std::filesystem::path&) override {
    return false;
  }
  std::vector<std::string> opened;

 private:
  bool succeeds_;
};

class HyperLinkTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { zelvor_test::TestApplication(); }

  void SetUp() override {
    // A position other than the origin lets a test see that fitting the label to its text leaves
    // it in place.
    link_.move(20, 30);
    link_.SetAddress("https://example.org/keyboard");
  }

  void Click() {
    const QPointF at(2, 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // The held buttons are those after the event, as Qt reports them: left during the press,
      // none at the release.
      QMouseEvent event(type, at, link_.mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(&link_, &event);
    }
  }

  // Declared before the link, so it exists before the link does and outlives it.
  zelvor_test::ScriptedPrompts prompts_;
  CHyperLink link_;
};

TEST_F(HyperLinkTest, AnEmptyTextShowsTheAddressAndTheLabelFitsIt) {
  EXPECT_EQ(link_.text(), "https://example.org/keyboard");
  EXPECT_EQ(link_.toolTip(), "https://example.org/keyboard");
  EXPECT_EQ(link_.width(), link_.fontMetrics().horizontalAdvance(link_.text()));
  EXPECT_EQ(link_.pos().x(), 20);
  EXPECT_EQ(link_.CurrentColour(), QColor(0, 0, 238));

  // The fallback also works the other way round: with an empty address the link takes its text as
  // the address.
  CHyperLink titled;
  titled.setText("Our web site");
  titled.SetAddress("");
  EXPECT_EQ(titled.Address(), "Our web site");
}

TEST_F(HyperLinkTest, AClickOpensTheAddressThroughTheLauncherAndMarksItVisited) {
  RecordingLauncher launcher(true);
  // Declared after the launcher, so the scope ends while the launcher still exists.
  platform::ScopedLauncher scope(launcher);
  Click();
  EXPECT_EQ(launcher.opened, std::vector<std::string>{"https://example.org/keyboard"});
  EXPECT_TRUE(link_.Visited());
  EXPECT_EQ(link_.CurrentColour(), QColor(85, 26, 139));
  EXPECT_TRUE(prompts_.AskedSoFar().empty());
}

TEST_F(HyperLinkTest, AnAddressThatCannotBeOpenedIsReportedWithItsReason) {
  RecordingLauncher launcher(false);
  platform::ScopedLauncher scope(launcher);
  Click();
  EXPECT_FALSE(link_.Visited());
  const auto asked = prompts_.AskedSoFar();
  // Must stop the test on failure, since asked[0] is read below.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text,
            "Unable to open hyperlink:\n\n"
            "There is no application associated\nwith the given filename extension.");
  EXPECT_EQ(asked[0].buttons, platform::PromptButtons::Ok);
}

TEST(HyperlinkErrorMessage, NamesKnownCodesAndNumbersUnknownOnes) {
  EXPECT_EQ(HyperlinkErrorMessage(2).toStdString(),
            "Unable to open hyperlink:\n\nThe specified file was not found.");
  // The space after the full stop is part of the expected message.
  EXPECT_EQ(HyperlinkErrorMessage(26).toStdString(),
            "Unable to open hyperlink:\n\nA sharing violation occurred. ");
  EXPECT_EQ(HyperlinkErrorMessage(99).toStdString(),
            "Unable to open hyperlink:\n\nUnknown Error (99) occurred.");
}

TEST_F(HyperLinkTest, HoveringUnderlinesUntilTheTimerFindsThePointerGone) {
  link_.SetHoverCheckInterval(5);
  link_.show();
  // The enter event alone starts the hovering, but the timer goes by the cursor's real position
  // and would end it at once.
  QCursor::setPos(link_.mapToGlobal(QPoint(2, 2)));
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(link_.mapToGlobal(QPoint(2, 2))));
  QApplication::sendEvent(&link_, &enter);
  EXPECT_TRUE(link_.Hovering());
  EXPECT_TRUE(link_.Underlined());
  EXPECT_EQ(link_.CurrentColour(), QColor(255, 0, 0));

  QApplication::processEvents();
  QThread::msleep(20);
  QApplication::processEvents();
  EXPECT_TRUE(link_.Hovering());  // the pointer is still over it

  QCursor::setPos(link_.mapToGlobal(QPoint(-50, -50)));
  // The test sends no leave event, so the change shows only after a later timer check and has to
  // be waited for.
  EXPECT_TRUE(zelvor_test::WaitUntil([&] { return !link_.Hovering(); }));
  EXPECT_FALSE(link_.Underlined());
  EXPECT_EQ(link_.CurrentColour(), QColor(0, 0, 238));
}

}  // namespace
}  // namespace ui
